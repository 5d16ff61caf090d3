#include "engine/render/renderer.hpp"

#include "engine/core/asset_folder.hpp"
#include "engine/motion/particle_system.hpp"
#include "engine/platform/input.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/gpu.hpp"
#include "engine/render/lighting.hpp"
#include "engine/render/live_batch.hpp"
#include "engine/render/model.hpp"
#include "engine/render/model_renderer.hpp"
#include "engine/render/outline.hpp"
#include "engine/render/quality.hpp"
#include "engine/render/static_batch.hpp"
#include "engine/scene/templates.hpp"
#include "support/engine_test.hpp"

#include <GLES3/gl3.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

constexpr gpu::Size kSize{135, 240};
constexpr Int3 kWhite(255);
constexpr Int3 kRed(255, 0, 0);
constexpr Int3 kBlue(0, 0, 255);
constexpr Vec3 kBoxTop(0, 2, 0);
constexpr Vec3 kOpenFloor(3, 0, -3);
constexpr Vec3 kShadedFloor(-1.7F, 0, 0.4F);

// Allows for the highlight.
MATCHER_P(IsAbout, color, "") { return glm::distance(Vec3(arg), Vec3(color)) < 20; }

// A base of the fixture, so that the context outlives the run.
struct WithContext {
    Window window{Window::Kind::Offscreen};
};

// A red box on a white floor under a blue sky, seen from straight above.
class RendererTest : public WithContext, public EngineTest {
protected:
    RendererTest() {
        Provide("Assets/yard.template.json", R"({"children": [
          {"name": "Main Camera", "position": [0, 10, 0], "rotation": [90, 0, 0],
           "Camera": {"orthographic": true, "orthographicSize": 8, "background": "#0000FF"}},
          {"name": "Floor", "ModelRenderer": {"model": {"box": [8, 1, 8], "at": [0, -0.5, 0]}}},
          {"name": "Box", "ModelRenderer": {"model": {"box": 2, "at": [0, 1, 0], "color": "#FF0000"}}}]})");
        yard = Instantiate("Assets/yard.template.json");
        box = yard->Find("Box")->Get<ModelRenderer>();
    }

    static Pixels Shot() { return Service<Renderer>().Screenshot(kSize); }

    static Int3 OnScreen(Vec2 point) {
        const gpu::Size pixel(point / kScreenSize * Vec2(kSize));
        const Pixels pixels = Shot();
        const int first = ((kSize.y - 1 - pixel.y) * kSize.x + pixel.x) * 4;
        return {pixels.rgba.at(first), pixels.rgba.at(first + 1), pixels.rgba.at(first + 2)};
    }

    static Int3 At(Vec3 point) { return OnScreen(Camera::Main()->WorldToScreenPoint(point)); }

    static int Draws() {
        Service<Renderer>().DrawFrame(kSize);
        return Service<Renderer>().Stats().draws;
    }

    /// After each change, the picture drawn with the batch on is the one drawn without it.
    static void ExpectEachChangeDrawnAsWithoutTheBatch(Component& batch,
                                                       std::initializer_list<std::function<void()>> changes) {
        for (const auto& change : changes) {
            batch.SetEnabled(true);
            Draws();
            change();
            const Pixels batched = Shot();
            batch.SetEnabled(false);
            EXPECT_TRUE(batched.rgba == Shot().rgba);
        }
    }

    // A camera drawn after the main one, over its picture without clearing it, that sees layer 3 alone.
    void AddSecondCamera() {
        const Handle<Camera> second = Instantiate(Camera::Main(), yard);
        second->GetObject().name = "Second";
        second->depth = 1;
        second->clears = false;
        second->layers = {3};
    }

    Handle<Object> yard;
    Handle<ModelRenderer> box;
};

class TestOverlay : public Overlay {
public:
    explicit TestOverlay(std::function<void(Renderer&)> draw) : _draw(std::move(draw)) {
        Service<Renderer>().AddOverlay(*this);
    }
    ~TestOverlay() override { Service<Renderer>().RemoveOverlay(*this); }

    void Draw(Renderer& renderer) override { _draw(renderer); }

private:
    std::function<void(Renderer&)> _draw;
};

TEST_F(RendererTest, SunlitFacesShowTheirColourAndShadowsAreCool) {
    for (int level = 0; level < Quality::kLevelCount; ++level) {
        SCOPED_TRACE(level);
        Service<Quality>().SetLevel(level);
        EXPECT_THAT(At(kBoxTop), IsAbout(kRed));
        EXPECT_THAT(At(kOpenFloor), IsAbout(kWhite));
        EXPECT_THAT(At({0, 0, 7}), IsAbout(kBlue));
        const Int3 shade = At(kShadedFloor);
        EXPECT_EQ(shade.r < 215 && shade.b > shade.r, level > 0);
    }
    box->GetObject().SetLocalScale({-1, 1, 1});
    box->GetObject().SetPosition({3, 0, -3});
    EXPECT_THAT(At(kShadedFloor), IsAbout(kWhite));
    EXPECT_THAT(At(kOpenFloor), IsAbout(kRed));
}

// Where a mesh has too many corners for 16-bit indices, it is drawn with 32: a row of thin boxes whose right end lies
// past the 65,536th corner, which 16 bits would draw over the left end.
TEST_F(RendererTest, AMeshOfMoreCornersThanSixteenBitsCountIsDrawnWhole) {
    box->SetModel(Json::Parse(R"({"box": [0.0028, 0.5, 2], "at": [-4, 0.25, 0], "color": "#FF0000",
                                  "repeat": {"count": 2800, "step": [0.002857, 0, 0]}})"));
    ASSERT_GT(box->GetModel()->MeshAt(Detail::Fine)->vertices.size(), 65536U);
    EXPECT_THAT(At({3.9F, 0.5F, 0}), IsAbout(kRed));
    EXPECT_THAT(At({-3.9F, 0.5F, 0}), IsAbout(kRed));
}

TEST_F(RendererTest, AGhostShowsOneSkinAndFadesByTween) {
    box->SetModel(Json::Parse(R"({"box": 2, "color": "#00FF00", "repeat": {"count": 3, "step": [0, 2.5, 0]}})"));
    box->material = {.color = {1, 0, 0}, .look = Look::Plain};
    TweenAlpha(*box, 0.5F, 0.1F);
    Advance(0.2);
    EXPECT_THAT(At(kBoxTop), IsAbout(Int3(255, 128, 128)));
}

TEST_F(RendererTest, AnOutlineGoesRoundTheWholeGroup) {
    const Handle<Object> wing = Instantiate(Handle(&box->GetObject()), &box->GetObject());
    wing->SetLocalPosition({2, 0, 0});
    const Handle<Outline> outline = box->GetObject().Add<Outline>();
    outline->color = {0, 0, 1};
    outline->width = 40;
    EXPECT_THAT(At({-1.12F, 2, 0}), IsAbout(kBlue));
    EXPECT_THAT(At({3.12F, 2, 0}), IsAbout(kBlue));
    EXPECT_THAT(At({1.12F, 2, 0}), IsAbout(kRed));
    outline->SetEnabled(false);
    EXPECT_THAT(At({3.12F, 2, 0}), IsAbout(kWhite));
}

TEST_F(RendererTest, AnOutlineOverAllShowsWhereItsModelsAreHidden) {
    const Handle<Object> lid = Instantiate(Handle(&box->GetObject()), yard.Get());
    lid->Get<ModelRenderer>()->SetModel(Json::Parse(R"({"box": [6, 1, 6], "color": "#00FF00"})"));
    lid->SetPosition({0, 4, 0});
    const Handle<Outline> outline = box->GetObject().Add<Outline>();
    outline->color = {0, 0, 1};
    outline->width = 40;
    const Vec3 besideTheBox(-1.12F, 4.5F, 0);
    EXPECT_THAT(At(besideTheBox), IsAbout(Int3(0, 255, 0)));
    outline->overAll = true;
    EXPECT_THAT(At(besideTheBox), IsAbout(kBlue));
    EXPECT_THAT(At({0, 4.5F, 0}), IsAbout(Int3(0, 255, 0)));
}

TEST_F(RendererTest, ABatchSavesDrawsAndNeverChangesThePicture) {
    Service<Quality>().SetLevel(0);
    EXPECT_EQ(Draws(), 2);
    const Handle<StaticBatch> batch = yard->Add<StaticBatch>();
    EXPECT_EQ(Draws(), 1);
    yard->SetPosition({100, 0, 0});
    // The camera moves with the yard: in software that frame is drawn at half its size and laid over, one draw more.
    EXPECT_EQ(Draws(), Renderer::DrawsInSoftware() ? 2 : 1);
    EXPECT_EQ(Draws(), 1);

    Service<Quality>().SetLevel(2);
    EXPECT_LT(At(kShadedFloor + yard->Position()).r, 215);

    // Without shadows, whose map is fitted to other boxes in a batch.
    Service<Quality>().SetLevel(0);
    ExpectEachChangeDrawnAsWithoutTheBatch(
        *batch, {[&] { box->GetObject().SetLocalPosition(kRight); }, [&] { box->material.color = {0.5F, 1, 1}; },
                 [&] { box->GetObject().layer = 3; }, [&] { box->GetObject().SetActive(false); }});
}

// The surface pass keeps only the indices of a batch's merged surface once it has uploaded it; another renderer, made
// beside it or after it, has none of what it uploaded.
TEST_F(RendererTest, ABatchIsDrawnAsBeforeByAnotherRenderer) {
    yard->Add<StaticBatch>();
    for (const int level : {0, 4}) {
        SCOPED_TRACE(level);
        Service<Quality>().SetLevel(level);
        const Pixels before = Shot();
        {
            Renderer beside;
            EXPECT_TRUE(beside.Screenshot(kSize).rgba == before.rgba);
            EXPECT_TRUE(Shot().rgba == before.rgba);
        }
        EXPECT_TRUE(Shot().rgba == before.rgba);
        Service<Renderer>().Forget();
        EXPECT_TRUE(Shot().rgba == before.rgba);
        EXPECT_THAT(At(kBoxTop), IsAbout(kRed));
    }
}

TEST_F(RendererTest, ABatchDrawsOnlyTheModelsThatHaveComeIntoView) {
    // A second box beside the view, in the same square of the batch.
    const Handle<Object> aside = Instantiate(Handle(&box->GetObject()), yard.Get());
    aside->SetPosition({7, 0, 0});
    const Handle<StaticBatch> batch = yard->Add<StaticBatch>();
    for (const int level : {0, 2}) {
        SCOPED_TRACE(level);
        Service<Quality>().SetLevel(level);
        batch->SetEnabled(false);
        Draws();
        const int alone = Service<Renderer>().Stats().triangles;
        batch->SetEnabled(true);
        Draws();
        EXPECT_EQ(Service<Renderer>().Stats().triangles, alone);

        Camera::Main()->GetObject().SetPosition({4, 10, 0});
        EXPECT_THAT(At({7, 2, 0}), IsAbout(kRed));
        // With shadows the sun's map is fitted to the batch's squares, and so differs.
        if (level == 0) {
            const Pixels batched = Shot();
            batch->SetEnabled(false);
            EXPECT_TRUE(batched.rgba == Shot().rgba);
        }
        Camera::Main()->GetObject().SetPosition({0, 10, 0});
    }
}

TEST_F(RendererTest, ALiveBatchDrawsItsTilesAtOnceAsTheyMoveAndChangeColour) {
    Service<Quality>().SetLevel(0);
    // A box that throws a shadow is drawn alone, as the sun's map must have it. Unlit, a tile shows no shadow, whether
    // it would receive one or not.
    Provide("Assets/tiles.template.json", R"({"children": [
      {"position": [-3, 0.1, 3], "ModelRenderer": {"model": {"box": [1, 0.1, 1]}, "material": {"look": "Unlit"}}},
      {"position": [-1, 0.1, 3], "ModelRenderer": {"model": {"box": [1, 0.1, 1]}, "material": {"look": "Unlit"}}},
      {"position": [1, 0.1, 3], "ModelRenderer": {"model": {"box": [1, 0.1, 1]}, "material": {"look": "Unlit"},
                                                  "receiveShadows": false}},
      {"position": [3, 0.5, -3], "ModelRenderer": {"model": {"box": 1}}}]})");
    const Handle<Object> tiles = Instantiate("Assets/tiles.template.json", yard);
    EXPECT_EQ(Draws(), 6);
    const Handle<LiveBatch> batch = tiles->Add<LiveBatch>();
    EXPECT_EQ(Draws(), 4);

    Service<Quality>().SetLevel(2);
    const auto first = tiles->Child(0)->Get<ModelRenderer>();
    ExpectEachChangeDrawnAsWithoutTheBatch(
        *batch,
        {[&] { first->material.color = {0, 1, 0}; }, [&] { first->GetObject().SetLocalPosition({-3, 0.1F, 1}); },
         [&] { tiles->Child(1)->SetActive(false); }, [&] { tiles->SetPosition({0, 0, -1}); }});
    EXPECT_THAT(At({-3, 0.1F, 0}), IsAbout(Int3(0, 255, 0)));
}

TEST_F(RendererTest, WhatIsOutOfViewOrOnAHiddenLayerCostsNothing) {
    Service<Quality>().SetLevel(0);  // drawn in one pass: no sun's map, no bands of samples
    box->GetObject().SetPosition({50, 0, 0});
    Draws();
    EXPECT_EQ(Draws(), 1);
    Camera::Main()->hiddenLayers = {kDefaultLayer};
    EXPECT_EQ(Draws(), 0);
}

TEST_F(RendererTest, ALaterCameraDrawsOverAnEarlierOne) {
    AddSecondCamera();
    box->GetObject().layer = 3;
    box->GetObject().SetPosition({0, -5, 0});
    EXPECT_THAT(At(kBoxTop), IsAbout(kRed));
    EXPECT_THAT(At(kOpenFloor), IsAbout(kWhite));
}

TEST_F(RendererTest, AStillViewIsCopiedUntilWhatItShowsChanges) {
    const auto drawsOfAStillFrame = [] {
        Shot();
        const Pixels drawn = Shot();
        const Pixels copied = Shot();
        EXPECT_TRUE(copied.rgba == drawn.rgba);
        return Service<Renderer>().Stats().draws;
    };
    for (const int level : {0, 2, 4}) {
        SCOPED_TRACE(level);
        Service<Quality>().SetLevel(level);
        EXPECT_EQ(drawsOfAStillFrame(), 1);
        Service<Renderer>().DrawFrame(kSize);
        Service<Renderer>().DrawFrame(kSize);
        EXPECT_FALSE(Service<Renderer>().DrawFrame(kSize)) << "the frame holds the last, which is the same";
        EXPECT_EQ(Service<Renderer>().Stats().draws, 0);
    }

    const Handle<Lighting> lighting = yard->Add<Lighting>();
    for (const auto& change : std::initializer_list<std::function<void()>>{
             [&] { box->GetObject().SetPosition({1, 0, 0}); }, [&] { box->material.color = {0, 1, 0}; },
             [&] { box->castShadows = false; }, [&] { box->receiveShadows = false; }, [&] { lighting->sunYaw = 30; },
             [&] { Camera::Main()->backgroundBottom = Color{1, 0, 0}; },
             [&] { Camera::Main()->GetObject().SetPosition({0, 9, 0}); }, [&] { box->GetObject().Add<Outline>(); }}) {
        drawsOfAStillFrame();
        change();
        Shot();
        EXPECT_GT(Service<Renderer>().Stats().draws, 1);
    }
    box->material.look = Look::Gold;
    EXPECT_GT(drawsOfAStillFrame(), 1) << "gold shines as time passes";
}

// The frame that a renderer has just drawn.
Pixels Drawn(Renderer& renderer) {
    renderer.DrawFrame(kSize);
    Pixels pixels{kSize, std::vector<std::uint8_t>(std::size_t{4} * kSize.x * kSize.y)};
    glReadPixels(0, 0, kSize.x, kSize.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
    return pixels;
}

// The driver's compiler holds megabytes while it is built: a frame links what it will draw before it makes its
// pictures, and the models that come later, as a large one comes near or a marker that loaded unseen shows, find their
// programs linked.
TEST_F(RendererTest, AFrameLinksItsProgramsBeforeItMakesItsPicturesAndLaterOnesLinkNone) {
    Service<Quality>().SetLevel(4);
    Provide("Assets/marker.template.json", R"({"layer": 3, "position": [2, 1, 2],
        "ModelRenderer": {"model": {"box": 1}, "material": {"look": "Unlit"}, "receiveShadows": false}})");
    Instantiate("Assets/marker.template.json", yard);
    Camera::Main()->layers = {kDefaultLayer};  // the marker is not seen yet
    Camera::Main()->orthographicSize = 40;     // the floor is small, and drawn whole
    Shot();
    EXPECT_EQ(gpu::Counted().compilerBuilds, 1);
    EXPECT_EQ(gpu::Counted().targetsBesideCompiler, 0);

    Camera::Main()->orthographicSize = 8;  // the floor fills the view, and its flat faces are drawn apart
    Shot();
    Camera::Main()->layers = {kDefaultLayer, 3};
    const Pixels withMarker = Shot();
    EXPECT_EQ(gpu::Counted().compilerBuilds, 1);
    EXPECT_EQ(gpu::Counted().targetsBesideCompiler, 0);
    Renderer fresh;
    EXPECT_TRUE(fresh.Screenshot(kSize).rgba == withMarker.rgba);
}

// A view that changes on beats is drawn in every other frame while the interface changes in those between; its
// bands of samples are kept, not made anew each time.
TEST_F(RendererTest, AViewDrawnInEveryOtherFrameKeepsItsBands) {
    class Ticking : public Overlay {
    public:
        Ticking() { Service<Renderer>().AddOverlay(*this); }
        ~Ticking() override { Service<Renderer>().RemoveOverlay(*this); }
        OverlayChanges Prepare(Renderer& /*renderer*/, std::span<Camera* const> /*cameras*/) override {
            return {.areas = {{0, 0, 4, 4}}, .everywhere = false};
        }
        void Draw(Renderer& /*renderer*/) override {}
    } ticking;
    Service<Quality>().SetLevel(4);
    const auto beat = [&](int beats) {
        for (int step = 0; step < beats; ++step) {
            box->GetObject().SetPosition({0.1F * static_cast<float>(step % 2), 0, 0});
            Service<Renderer>().DrawFrame(kSize);
            Service<Renderer>().DrawFrame(kSize);
        }
    };
    beat(3);
    const int made = gpu::Counted().targetsMade;
    beat(5);
    EXPECT_EQ(gpu::Counted().targetsMade, made);
}

// A view drawn small as its camera moves lets go of its bands of samples at once, and the first frame that draws it
// at its size of its small layer and sun's map, where either would stay for thirty more painted frames beside the
// other, and at rest few frames paint.
TEST_F(RendererTest, AViewDrawnSmallAsItMovesHoldsOnlyWhatDrawsItSo) {
    if (!Renderer::DrawsInSoftware()) GTEST_SKIP() << "a graphics card draws every frame with all its pixels";
    Service<Quality>().SetLevel(4);
    Camera::Main()->GetObject().SetPosition({0, 10, 0});
    Drawn(Service<Renderer>());
    Drawn(Service<Renderer>());
    const int still = gpu::Counted().framebuffers;
    Camera::Main()->GetObject().SetPosition({0.31F, 10, 0.17F});
    Drawn(Service<Renderer>());
    ASSERT_EQ(Service<Renderer>().Stats().smallViews, 1);
    // A layer and a sun's map of half the size, without the band of samples, the band it is resolved into and the
    // picture kept of the view, which moved.
    EXPECT_EQ(gpu::Counted().framebuffers, still - 1);
    Drawn(Service<Renderer>());
    EXPECT_EQ(Service<Renderer>().Stats().smallViews, 0);
    EXPECT_EQ(gpu::Counted().framebuffers, still);
}

// The address sanitizer holds freed blocks in a heap of its own, which glibc cannot give back.
#if defined(__SANITIZE_ADDRESS__)
#define HEAP_OF_A_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HEAP_OF_A_SANITIZER
#endif
#endif

#if defined(__GLIBC__) && !defined(HEAP_OF_A_SANITIZER)
std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    std::size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// A picture is mapped apart from the heap, which keeps the pages of blocks freed in it, as a scene's load and the
// merges of a street leave them, unless it is asked to give them back.
TEST_F(RendererTest, APictureIsMadeOnceTheHeapHasGivenBackWhatWasFreedInIt) {
    constexpr std::size_t kBlock = std::size_t{64} << 10;
    constexpr std::size_t kFreed = std::size_t{16} << 20;
    std::vector<char*> blocks;
    for (std::size_t made = 0; made < kFreed; made += kBlock) {
        blocks.push_back(static_cast<char*>(std::malloc(kBlock)));
        std::memset(blocks.back(), 1, kBlock);
    }
    // Held above them, so that the heap cannot shrink from its top.
    char* above = static_cast<char*>(std::malloc(kBlock));
    std::memset(above, 1, kBlock);
    for (char* block : blocks) std::free(block);
    const std::size_t before = ResidentBytes();
    const gpu::Target picture({16, 16}, gpu::Target::Layout::Color);
    EXPECT_LT(ResidentBytes() + kFreed / 2, before);
    std::free(above);
}
#endif

// Whether the renderer's next frame is the picture that a fresh one draws; or, when most of it was drawn roughly as it
// moved, the frame after it.
bool DrawnAsFresh(Renderer& renderer) {
    Pixels drawn = Drawn(renderer);
    if (renderer.Stats().roughViews > 0) drawn = Drawn(renderer);
    Renderer fresh;
    return drawn.rgba == Drawn(fresh).rgba;
}

TEST_F(RendererTest, AnAntialiasedPictureIsWholeAndInPlaceAcrossItsBands) {
    Service<Quality>().SetLevel(3);
    const Pixels plain = Drawn(Service<Renderer>());
    Service<Quality>().SetLevel(4);
    const Pixels smooth = Drawn(Service<Renderer>());
    // Up the middle column, through the floor and the box, whose edges lie between rows of pixels: the two pictures
    // agree in every row, those on either side of a band's edge among them, so no band is moved nor left out.
    const int x = kSize.x / 2;
    const auto at = [&](const Pixels& pixels, int y) {
        const auto first = pixels.rgba.begin() + (std::ptrdiff_t{y} * kSize.x + x) * 4;
        return std::vector<int>(first, first + 3);
    };
    for (int y = 0; y < kSize.y; ++y) {
        SCOPED_TRACE(y);
        for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(at(smooth, y)[channel], at(plain, y)[channel], 2);
    }
}

TEST_F(RendererTest, InSoftwareAMovingViewIsDrawnSmallAndWholeAtItsSizeOnceItStops) {
    if (!Renderer::DrawsInSoftware()) GTEST_SKIP() << "a graphics card draws every frame with all its pixels";
    const Handle<Object> ball = Instantiate(Handle(&box->GetObject()), yard);
    ball->Get<ModelRenderer>()->SetModel(Json::Parse(R"({"sphere": 0.25, "color": "#00FF00"})"));
    for (const int level : {2, 4}) {
        SCOPED_TRACE(level);
        ball->SetPosition({3, 0, -3});
        box->GetObject().SetPosition({0, 0, 0});
        Camera::Main()->GetObject().SetPosition({0, 10, 0});
        Service<Quality>().SetLevel(level);
        Drawn(Service<Renderer>());
        Drawn(Service<Renderer>());
        const auto drawnWhole = [&](int at) {
            Service<Quality>().SetLevel(at);
            Renderer fresh;
            Pixels pixels = Drawn(fresh);
            Service<Quality>().SetLevel(level);
            return pixels;
        };
        const auto centre = [](const Pixels& pixels) {
            const auto first = pixels.rgba.begin() + (std::ptrdiff_t{kSize.y / 2} * kSize.x + kSize.x / 2) * 4;
            return Int3(first[0], first[1], first[2]);
        };
        // As the camera moves, the view is drawn whole at half its width and height with one sample a pixel, and
        // stretched; as most of it changes, with the camera still, at its size, with one sample at the highest level.
        struct Move {
            std::function<void()> make;
            bool small;
        };
        for (const Move& move : {Move{[&] { Camera::Main()->GetObject().SetPosition({0.31F, 10, 0.17F}); }, true},
                                 Move{[&] { box->GetObject().SetPosition({-2.03F, 0, 1.97F}); }, false}}) {
            move.make();
            const int builds = gpu::Counted().compilerBuilds;
            const Pixels moving = Drawn(Service<Renderer>());
            EXPECT_EQ(gpu::Counted().compilerBuilds, builds) << "its programs were linked before it";
            EXPECT_EQ(Service<Renderer>().Stats().roughViews, move.small || level == 4 ? 1 : 0);
            EXPECT_EQ(Service<Renderer>().Stats().smallViews, move.small ? 1 : 0);
            if (move.small) {
                EXPECT_FALSE(moving.rgba == drawnWhole(3).rgba) << "drawn at its size with one sample a pixel";
                EXPECT_THAT(centre(moving), IsAbout(centre(drawnWhole(3))));
            } else if (level == 4) {
                EXPECT_TRUE(moving.rgba == drawnWhole(3).rgba) << "as one sample a pixel draws it";
            }
            const Pixels stopped = Drawn(Service<Renderer>());
            EXPECT_EQ(Service<Renderer>().Stats().roughViews, 0);
            EXPECT_TRUE(stopped.rgba == drawnWhole(level).rgba);
            // A small change is drawn in part, from the picture at its size with all its samples.
            ball->Get<ModelRenderer>()->material.color = {1, 0, 1};
            const Pixels changed = Drawn(Service<Renderer>());
            EXPECT_EQ(Service<Renderer>().Stats().roughViews, 0);
            EXPECT_TRUE(changed.rgba == drawnWhole(level).rgba);
            ball->Get<ModelRenderer>()->material.color = {1, 1, 1};
            Drawn(Service<Renderer>());
        }
        // A large part drawn anew keeps its size, and at the highest level is drawn with one sample, and with all of
        // them once the view changes less: that part, and the small one that changes then.
        ball->SetPosition({0.8F, 0, 0.2F});
        const Pixels moving = Drawn(Service<Renderer>());
        EXPECT_EQ(Service<Renderer>().Stats().roughViews, level == 4 ? 1 : 0);
        EXPECT_EQ(Service<Renderer>().Stats().smallViews, 0);
        if (level == 4) EXPECT_FALSE(moving.rgba == drawnWhole(3).rgba) << "in part";
        ball->Get<ModelRenderer>()->material.color = {1, 0, 1};
        const Pixels stopped = Drawn(Service<Renderer>());
        EXPECT_EQ(Service<Renderer>().Stats().roughViews, 0);
        EXPECT_TRUE(stopped.rgba == drawnWhole(level).rgba);
        if (level == 4) EXPECT_FALSE(stopped.rgba == moving.rgba);
        ball->Get<ModelRenderer>()->material.color = {1, 1, 1};
        // One that never stops, as a camera that circles, has all its pixels and samples again after a while.
        for (int frame = 0; frame < 400; ++frame) {
            Camera::Main()->GetObject().SetPosition({0.01F * static_cast<float>(frame % 2), 10, 0});
            Drawn(Service<Renderer>());
        }
        EXPECT_EQ(Service<Renderer>().Stats().roughViews, 0);
    }
}

TEST_F(RendererTest, WhatChangesInAStillViewIsDrawnAnewAsIfAllWereDrawn) {
    const Handle<Object> ball = Instantiate(Handle(&box->GetObject()), yard);
    ball->Get<ModelRenderer>()->SetModel(Json::Parse(R"({"sphere": 0.6, "color": "#00FF00"})"));
    const Handle<Object> puff = Object::Create("Puff", yard);
    puff->SetPosition({2.5F, 1, -2.5F});
    const Handle<ParticleSystem> system = puff->Add<ParticleSystem>();
    FromJson(Json::Parse(R"({"size": 0.5, "speed": 2, "colors": ["#0000FF"], "look": "Star"})"), *system);
    for (const int level : {0, 2, 4}) {
        SCOPED_TRACE(level);
        Service<Quality>().SetLevel(level);
        ball->SetPosition({-3, 2, 3});
        box->GetObject().SetPosition({0, 0, 0});
        Drawn(Service<Renderer>());
        Drawn(Service<Renderer>());
        // Each moves a model, or its shadow, across what was drawn before.
        for (const auto& change : std::initializer_list<std::function<void()>>{
                 [&] { ball->SetPosition(ball->Position() + Vec3(0.4F, 0, -0.3F)); },
                 [&] { ball->SetPosition(ball->Position() + Vec3(0.3F, -0.5F, 0)); },
                 [&] { ball->Get<ModelRenderer>()->material.color = {1, 0, 1}; },
                 [&] { box->GetObject().SetPosition({0.2F, 0, 0}); }, [&] { system->Emit(3); }, [&] { Advance(0.1); },
                 [&] { system->Clear(); }}) {
            change();
            EXPECT_TRUE(DrawnAsFresh(Service<Renderer>()));
        }
        Drawn(Service<Renderer>());
        EXPECT_EQ(Service<Renderer>().Stats().draws, 0) << "nothing has changed";
        ball->Get<ModelRenderer>()->material.color = {1, 1, 1};
    }
}

TEST_F(RendererTest, AViewLaidOverAnotherIsDrawnAnewWhereEitherChanges) {
    AddSecondCamera();
    const Handle<Object> puff = Object::Create("Puff", yard);
    puff->layer = 3;
    puff->SetPosition({2.5F, 1, -2.5F});
    const Handle<ParticleSystem> system = puff->Add<ParticleSystem>();
    FromJson(Json::Parse(R"({"size": 0.5, "speed": 2, "colors": ["#0000FF"], "look": "Star"})"), *system);
    for (const int level : {0, 2, 4}) {
        SCOPED_TRACE(level);
        Service<Quality>().SetLevel(level);
        box->GetObject().SetPosition({0, 0, 0});
        Drawn(Service<Renderer>());
        Drawn(Service<Renderer>());
        for (const auto& change : std::initializer_list<std::function<void()>>{
                 [&] { system->Emit(3); }, [&] { Advance(0.1); },
                 [&] { box->GetObject().SetPosition({-2.5F, 0, 2.5F}); }, [&] { system->Clear(); }}) {
            change();
            EXPECT_TRUE(DrawnAsFresh(Service<Renderer>()));
        }
        EXPECT_FALSE(Service<Renderer>().DrawFrame(kSize)) << "nothing has changed";
    }
}

TEST_F(RendererTest, AChangeCostsNothingForWhatIsFarFromIt) {
    const Handle<Object> ball = Instantiate(Handle(&box->GetObject()), yard);
    ball->Get<ModelRenderer>()->SetModel(Json::Parse(R"({"sphere": 0.6})"));
    ball->SetPosition({3, 1, -3});
    // The triangles of a frame in which the box has moved, with the ball beside it or not there at all.
    const auto afterAStep = [&](bool ballThere) {
        ball->SetActive(ballThere);
        box->GetObject().SetPosition({0, 0, 0});
        Draws();
        Draws();
        box->GetObject().SetPosition({-0.2F, 0, 0.1F});
        Draws();
        return Service<Renderer>().Stats().triangles;
    };
    for (const int level : {0, 2, 4}) {
        SCOPED_TRACE(level);
        Service<Quality>().SetLevel(level);
        EXPECT_EQ(afterAStep(true), afterAStep(false)) << "neither the ball nor its shadow is drawn";
    }
}

TEST_F(RendererTest, ALargeModelSetsUpOnlyItsTrianglesNearAChange) {
    // A row of stones along the far edge, one model of many triangles that throws no shadow.
    const Handle<Object> row = Instantiate(Handle(&box->GetObject()), yard);
    row->Get<ModelRenderer>()->SetModel(Json::Parse(
        R"({"sphere": 0.4, "at": [-3.5, 0.4, 3.5], "repeat": {"count": 8, "step": [1, 0, 0]}, "color": "#00FF00"})"));
    row->Get<ModelRenderer>()->castShadows = false;
    const Handle<Object> ball = Instantiate(Handle(&box->GetObject()), yard);
    ball->Get<ModelRenderer>()->SetModel(Json::Parse(R"({"sphere": 0.3})"));
    // The triangles of a frame drawn by a new renderer, or after the ball has stepped beside the first stone.
    const auto triangles = [&](bool rowThere, bool stepped) {
        row->SetActive(rowThere);
        ball->SetPosition({-2.6F, 1, 2.6F});
        Drawn(Service<Renderer>());
        Drawn(Service<Renderer>());
        Renderer fresh;
        if (!stepped) {
            Drawn(fresh);
            return fresh.Stats().triangles;
        }
        ball->SetPosition({-2.5F, 1, 2.6F});
        const Pixels partly = Drawn(Service<Renderer>());
        EXPECT_TRUE(partly.rgba == Drawn(fresh).rgba);
        return Service<Renderer>().Stats().triangles;
    };
    Service<Quality>().SetLevel(2);
    const int all = triangles(true, false) - triangles(false, false);
    for (const int level : {0, 2, 4}) {
        SCOPED_TRACE(level);
        Service<Quality>().SetLevel(level);
        const int near = triangles(true, true) - triangles(false, true);
        EXPECT_GT(near, 0) << "the first stone is drawn anew";
        EXPECT_LT(near, all / 2) << "the stones far from the ball are not";
    }
}

TEST_F(RendererTest, FogAndGradient) {
    const Handle<Lighting> lighting = yard->Add<Lighting>();
    lighting->fog = {0, 0, 1};
    lighting->fogStart = 8;
    lighting->fogEnd = 10;
    Camera::Main()->backgroundBottom = Color{1, 0, 0};
    EXPECT_THAT(At(kBoxTop), IsAbout(kRed));
    EXPECT_THAT(At(kOpenFloor), IsAbout(kBlue));
    EXPECT_THAT(OnScreen({540, 1915}), IsAbout(kBlue));
    EXPECT_THAT(OnScreen({540, 5}), IsAbout(kRed));
}

TEST_F(RendererTest, ParticlesAreDrawnUnlessACanvasHoldsThem) {
    const Handle<Object> puff = Object::Create("Puff", yard);
    puff->SetPosition(kOpenFloor + kUp);
    const Handle<ParticleSystem> system = puff->Add<ParticleSystem>();
    FromJson(Json::Parse(R"({"size": 1, "speed": 0, "colors": ["#0000FF"], "look": "Star"})"), *system);
    system->Emit(3);
    EXPECT_THAT(At(kOpenFloor), IsAbout(kBlue));
    yard->SetSize(kScreenSize);
    EXPECT_THAT(At(kOpenFloor), IsAbout(kWhite));
}

TEST_F(RendererTest, AnOverlayCanBlurAndPreview) {
    const Vec3 besideBox(1.1F, 0, 0);
    const Handle<Object> subject = LoadTemplate("Assets/yard.template.json")->Find("Box");
    const TestOverlay overlay([&](Renderer& renderer) {
        renderer.Blur(60);
        renderer.DrawPreview({.subject = subject.Get(), .area = {{0, 1600}, {320, 1920}}, .pitch = 70});
    });
    EXPECT_THAT(At(besideBox).g, testing::AllOf(testing::Gt(100), testing::Lt(220)));
    EXPECT_THAT(OnScreen({160, 1780}), IsAbout(kRed));
    EXPECT_THAT(OnScreen({4, 1916}), IsAbout(kBlue));
    subject->Get<ModelRenderer>()->material = {.look = Look::Plain};
    EXPECT_THAT(OnScreen({160, 1780}), IsAbout(kWhite));
}

TEST_F(RendererTest, APreviewIsPaintedInOneDrawAndKeptAtItsQuality) {
    Service<Quality>().SetLevel(0);
    Camera::Main()->hiddenLayers = {kDefaultLayer};
    const Handle<Object> subject = LoadTemplate("Assets/yard.template.json");
    const TestOverlay overlay(
        [&](Renderer& renderer) { renderer.DrawPreview({.subject = subject.Get(), .area = {{0, 0}, {1080, 1080}}}); });
    EXPECT_EQ(Draws(), 2) << "the floor and the box at once, and the picture laid on the frame";
    EXPECT_EQ(Draws(), 1);
    Shot();
    EXPECT_EQ(Service<Renderer>().Stats().draws, 3) << "a screenshot is anti-aliased, a band of rows at a time";
    EXPECT_THAT(OnScreen({540, 540}), IsAbout(kRed));
}

TEST_F(RendererTest, APreviewThatGrowsIsStretchedUntilItKeepsItsSizeAndAFewArePaintedAFrame) {
    Service<Quality>().SetLevel(0);
    Camera::Main()->hiddenLayers = {kDefaultLayer};
    std::vector<Handle<Object>> subjects;
    for (const char* model : {R"({"box": 1, "color": "#FF0000"})", R"({"box": [2, 1, 1], "color": "#FF0000"})",
                              R"({"sphere": 0.6, "color": "#FF0000"})"}) {
        subjects.push_back(Object::Create("Subject", yard));
        subjects.back()->Add<ModelRenderer>()->SetModel(Json::Parse(model));
    }
    // Whole pixels, eight screen units each, so that a preview keeps its shape as it grows.
    std::vector<float> sides{400, 400, 400};
    const TestOverlay overlay([&](Renderer& renderer) {
        for (std::size_t i = 0; i < sides.size(); ++i) {
            const Vec2 corner(0, 600 * static_cast<float>(i));
            renderer.DrawPreview({.subject = subjects[i].Get(), .area = {corner, corner + Vec2(sides[i])}});
        }
    });
    // A picture laid on the frame is a draw, and painting it one more.
    EXPECT_EQ(Draws(), 6) << "a preview first seen is painted at once";
    EXPECT_EQ(Draws(), 3);
    sides = {496, 496, 496};
    EXPECT_EQ(Draws(), 3) << "stretched while they grow";
    sides = {560, 560, 560};
    EXPECT_EQ(Draws(), 3);
    EXPECT_EQ(Draws(), 5) << "once they keep their size, two are painted anew in a frame";
    EXPECT_EQ(Draws(), 4);
    EXPECT_EQ(Draws(), 3);
    sides = {1000, 560, 560};
    EXPECT_EQ(Draws(), 4) << "stretched to half as large again at most";
    Shot();
    sides = {1000, 560, 400};
    const Pixels shot = Shot();
    Shot();
    EXPECT_TRUE(Shot().rgba == shot.rgba) << "a screenshot shows each picture painted at its size, none stretched";
}

TEST_F(RendererTest, APreviewIsFramedAnewWhenItsModelsChange) {
    Service<Quality>().SetLevel(2);
    Camera::Main()->hiddenLayers = {kDefaultLayer};
    const Handle<Object> subject = Object::Create("Subject", yard);
    subject->Add<ModelRenderer>()->SetModel(Json::Parse(R"({"box": 1, "color": "#FF0000"})"));
    const TestOverlay overlay([&](Renderer& renderer) {
        renderer.DrawPreview({.subject = subject.Get(), .area = {{0, 0}, {1080, 1080}}, .yaw = 0, .pitch = 0});
    });
    const Vec2 middle(540, 540);
    const Vec2 nearTheSide(12, 540);
    EXPECT_THAT(OnScreen(middle), IsAbout(kRed));
    EXPECT_THAT(OnScreen(nearTheSide), IsAbout(kBlue));
    subject->Get<ModelRenderer>()->SetModel(Json::Parse(R"({"box": [3, 1, 1], "color": "#FF0000"})"));
    EXPECT_THAT(OnScreen(middle), IsAbout(kRed));
    EXPECT_THAT(OnScreen(nearTheSide), IsAbout(kBlue)) << "the longer box still fits";
}

TEST_F(RendererTest, ATurningPreviewIsPaintedAsIfItWereNew) {
    Service<Quality>().SetLevel(2);
    Camera::Main()->hiddenLayers = {kDefaultLayer};
    const Handle<Object> subject = LoadTemplate("Assets/yard.template.json");
    float yaw = 0;
    TestOverlay overlay([&](Renderer& renderer) {
        renderer.DrawPreview({.subject = subject.Get(), .area = {{0, 0}, {1080, 1080}}, .yaw = yaw, .turning = true});
    });
    for (; yaw < 90; yaw += 30) {
        SCOPED_TRACE(yaw);
        const Pixels turned = Drawn(Service<Renderer>());
        Renderer fresh;
        fresh.AddOverlay(overlay);
        EXPECT_TRUE(turned.rgba == Drawn(fresh).rgba);
        fresh.RemoveOverlay(overlay);
    }
}

TEST_F(RendererTest, TheResolutionFactorShrinksOnlyTheTarget) {
    Service<Quality>().SetResolutionFactor(0.5F);
    Service<Renderer>().DrawFrame({200, 400});
    EXPECT_EQ(Service<Renderer>().TargetSize(), gpu::Size(100, 200));
    EXPECT_EQ(Shot().size, kSize);
}

TEST_F(RendererTest, FailuresAreReported) {
    EXPECT_THROW(Shot().SavePng("/nowhere/shot.png"), std::runtime_error);
    Provide("Assets/bad.template.json", R"({"name": "Lamp", "ModelRenderer": {"model": {"boxx": 1}}})");
    EXPECT_THAT([] { LoadTemplate("Assets/bad.template.json"); },
                testing::ThrowsMessage<AssetError>(testing::ContainsRegex("bad.template.json.*Lamp.*boxx")));
}

}  // namespace
}  // namespace engine
