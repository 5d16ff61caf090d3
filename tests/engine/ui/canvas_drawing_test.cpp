/*
 * Draws canvases into a small offscreen picture and compares single points of it with rough
 * colours, and asks the listed canvases what a pointer would hit. Each test writes its objects as
 * JSON, which becomes a template file and is instantiated. The picture is taken at the first look
 * and kept, so a test that changes something must call Redraw before it looks again. Points for
 * colours count from the middle of a 1080 by 1920 screen with y upwards, while hits take screen
 * points, which differ by (540, 960).
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "engine/core/asset_folder.hpp"
#include "engine/platform/window.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/canvas_list.hpp"
#include "engine/ui/control_look.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite_library.hpp"
#include "engine/ui/sunburst.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;

/// Pictures are a quarter of the screen's size.
constexpr gpu::Size kShot{270, 480};

class CanvasTest : public EngineTest {
protected:
    CanvasTest() { runtime.Emplace<Window>(Window::Kind::Offscreen); }

    // Every call gets a numbered address of its own, so no test text replaces an earlier one.
    Handle<Object> Make(std::string json) {
        const std::string address = fmt::format("Assets/{}.template.json", ++_made);
        Provide(address, std::move(json));
        return Instantiate(address);
    }

    /// The objects on a black canvas.
    Handle<Object> Show(std::string_view children) {
        return Make(fmt::format(R"({{"Canvas": {{}}, "Image": {{"color": "#000000"}}, "children": [{}]}})", children));
    }

    /// "#RRGGBB" at a point given from the middle of the screen, each channel rounded to 00, 80 or FF.
    std::string At(float x, float y) {
        // Taken once and reused, so looking at several points costs one drawing and they all come
        // from the same frame.
        if (_shot.rgba.empty()) _shot = Service<Renderer>().Screenshot(kShot);
        // The picture's rows run downwards, so y is subtracted: (0, 90) becomes column 540 / 4 =
        // 135 and row 870 / 4 = 217.
        const int column = static_cast<int>(540 + x) / 4;
        const int row = static_cast<int>(960 - y) / 4;
        std::string color = "#";
        for (int channel = 0; channel < 3; ++channel) {
            // Four bytes make a pixel, and the loop leaves out the fourth.
            const int value = _shot.rgba.at(4 * (row * kShot.x + column) + channel);
            // Below 64 counts as 00, 64 to 191 as 80, and the rest as FF, so small differences in
            // blending do not matter.
            color += value < 64 ? "00" : value < 192 ? "80" : "FF";
        }
        return color;
    }

    void Redraw() { _shot = {}; }

    /// The name of the nearest object that catches the pointer.
    static std::string HitAt(Vec2 screenPoint) {
        std::string name;
        for (const CanvasLayer& layer : ListCanvases()) {
            for (const CanvasItem& item : layer.items) {
                // Does not stop at the first hit: the lists run from back to front, so the last
                // match is the nearest.
                if (layer.Hits(item, screenPoint)) name = item.graphic->GetObject().name;
            }
        }
        return name;
    }

private:
    int _made = 0;
    Pixels _shot;
};

TEST_F(CanvasTest, OrderMasksAndGroupsHoldForTheEyeAndThePointerAlike) {
    // Made before the other canvas, so it is its order of 5 and not its age that puts it in front.
    Make(R"({"Canvas": {"sortingOrder": 5}, "children": [
        {"name": "Top", "rect": {"at": [0, 400], "size": 100}, "Image": {"color": "#FFFF00"}}]})");
    Show(R"(
        {"name": "Window", "rect": {"size": 200}, "Mask": {}, "children": [
            {"name": "Masked", "rect": {"size": 1000}, "rotation": [0, 0, 30], "Image": {"color": "#FF0000"}},
            {"name": "Raised", "rect": {"at": [300, 0], "size": 100}, "Image": {"color": "#00FF00"},
             "Canvas": {"overrideSorting": true, "sortingOrder": 1}}]},
        {"name": "Later", "rect": {"at": [300, 0], "size": 200}, "Image": {"color": "#0000FF"}},
        {"CanvasGroup": {"alpha": 0.5, "blocksRaycasts": false}, "children": [
            {"name": "Ghost", "rect": {"at": [-300, 0], "size": 100}, "Image": {}}]})")
        ->name = "Ground";

    // Window reaches 100 from the middle, so Masked is seen and hit at 90 but not at 110. Raised
    // has a canvas of its own with order 1, which frees it from the mask and lifts it over Later.
    // Ghost shows as half white but lets the pointer through to Ground.
    const struct {
        Vec2 point;
        const char* color;
        const char* hit;
    } kCases[] = {{{0, 90}, "#FF0000", "Masked"},  {{0, 110}, "#000000", "Ground"},  {{300, 0}, "#00FF00", "Raised"},
                  {{300, 80}, "#0000FF", "Later"}, {{-300, 0}, "#808080", "Ground"}, {{0, 400}, "#FFFF00", "Top"}};
    for (const auto& [point, color, hit] : kCases) {
        EXPECT_EQ(At(point.x, point.y), color) << hit;
        EXPECT_EQ(HitAt(point + Vec2{540, 960}), hit);
    }
    // Masks, groups and all three canvases still go out in a single draw.
    EXPECT_EQ(Service<Renderer>().Stats().draws, 1);
}

TEST_F(CanvasTest, FillsShowTheirPart) {
    const Handle<Image> image = Show(R"({"rect": {"size": 400}, "Image": {}})")->Child(0)->Get<Image>();
    // The quarters that are lit, clockwise from the top right.
    const struct {
        Fill fill;
        float amount;
        const char* lit;
    } kCases[] = {{Fill::Rightward, 0.5F, "--##"},  {Fill::Leftward, 0.5F, "##--"},
                  {Fill::Upward, 0.5F, "-##-"},     {Fill::Downward, 0.5F, "#--#"},
                  {Fill::Clockwise, 0.25F, "#---"}, {Fill::Clockwise, 0.75F, "###-"},
                  {Fill::Clockwise, 0, "----"},     {Fill::Anticlockwise, 0.75F, "-###"}};
    for (const auto& [fill, amount, lit] : kCases) {
        image->fill = fill;
        image->fillAmount = amount;
        Redraw();
        std::string seen;
        // The middles of the four quarters, in the same order as the marks in the table. A
        // rightward half lights the left side, the third and fourth points, hence "--##".
        for (const Vec2 point : {Vec2{100, 100}, Vec2{100, -100}, Vec2{-100, -100}, Vec2{-100, 100}}) {
            seen += At(point.x, point.y) == "#FFFFFF" ? '#' : '-';
        }
        EXPECT_EQ(seen, lit) << EnumName(fill) << ' ' << amount;
    }
}

TEST_F(CanvasTest, SpritesStandUprightKeepTheirAspectAndTheirSlices) {
    Provide("Assets/flag.svg", R"(<svg width="80" height="80"><rect width="80" height="80" fill="#FFFFFF"/>
        <rect width="20" height="20" fill="#FF0000"/></svg>)");
    // The first flag keeps its square shape: 400 by 400 within x of -200 to 200 and y of 200 to
    // 600, with its red corner 100 wide at the top left. The second is stretched, but its sliced
    // corners keep their size, so the red there stays 20 wide.
    Show(R"({"rect": {"at": [0, 400], "size": [800, 400]}, "Image": {"sprite": "Assets/flag.svg"}},
            {"rect": {"at": [0, -400], "size": [800, 400]},
             "Image": {"sprite": "Assets/flag.svg", "slices": 24, "color": "#FFFF00"}})");
    EXPECT_EQ(At(-150, 550), "#FF0000");
    EXPECT_EQ(At(-150, 250), "#FFFFFF");
    // Inside the rectangle but beside the square picture, so the black ground shows.
    EXPECT_EQ(At(-300, 400), "#000000");
    EXPECT_EQ(At(-390, -210), "#FF0000");
    // This is 40 in from the left edge, past the red, where white tinted yellow is yellow; 10 in,
    // red tinted yellow is still red.
    EXPECT_EQ(At(-360, -210), "#FFFF00");
}

TEST_F(CanvasTest, AFlatColourOverMostOfTheScreenIsDrawnApartAndLooksTheSame) {
    Provide("Assets/flag.svg", R"(<svg width="80" height="80"><rect width="80" height="80" fill="#FFFFFF"/>
        <rect width="20" height="20" fill="#FF0000"/></svg>)");
    Provide("Assets/blank.svg", R"(<svg width="8" height="8"></svg>)");
    // Ink over a flag, as one shape over the whole screen, and as three thirds of it parted by pictures that show
    // nothing, each too small to be drawn apart.
    const auto drawn = [&](std::string_view ink) {
        const Handle<Object> screen =
            Show(fmt::format(R"({{"rect": {{"size": 600}}, "Image": {{"sprite": "Assets/flag.svg"}}}}, {})", ink));
        std::pair shot(Service<Renderer>().Screenshot(kShot), Service<Renderer>().Stats().draws);
        // Hides this screen so that it cannot show in the next picture.
        screen->SetActive(false);
        return shot;
    };
    const auto [whole, drawsOfWhole] = drawn(R"({"rect": "fill", "Image": {"color": "#304080@0.6"}})");
    // The doubled braces are literal ones to fmt, and the single pair takes the height at which
    // the third stands. At 640, 0 and -640 the strips of 640 meet without gap or overlap.
    const std::string third =
        R"({{"rect": {{"at": [0, {}], "size": [1080, 640]}}, "Image": {{"color": "#304080@0.6"}}}})";
    const std::string blank = R"({"rect": {"size": 40}, "Image": {"sprite": "Assets/blank.svg"}})";
    const auto [thirds, drawsOfThirds] =
        drawn(fmt::format(fmt::runtime(third), 640) + ", " + blank + ", " + fmt::format(fmt::runtime(third), 0) + ", " +
              blank + ", " + fmt::format(fmt::runtime(third), -640));
    // Compares every byte, without the rounding that At does.
    EXPECT_TRUE(whole.rgba == thirds.rgba);
    // The full-screen shape costs one draw of its own, which the thirds do not.
    EXPECT_EQ(drawsOfWhole, drawsOfThirds + 1);
}

TEST_F(CanvasTest, PicturesSurviveTheAtlasGrowing) {
    Provide("Assets/flag.svg", R"(<svg width="80" height="80"><rect width="80" height="80" fill="#FFFFFF"/>
        <rect width="20" height="20" fill="#FF0000"/></svg>)");
    Provide("Assets/post.svg", R"(<svg width="20" height="100"><rect width="20" height="100" fill="#0000FF"/></svg>)");
    const Handle<Object> ground = Show(R"({"rect": {"at": [0, 400], "size": [800, 400]},
                                           "Image": {"sprite": "Assets/flag.svg"}})");
    // This look also draws the first frame, which puts the flag into the atlas before the tall
    // picture arrives.
    EXPECT_EQ(At(-150, 550), "#FF0000");
    // Taller than the rows that the atlas's texture first holds, so that it must grow under the flag.
    Make(R"({"rect": {"at": [0, -400], "size": [200, 1100]}, "Image": {"sprite": "Assets/post.svg"}})")
        ->SetParent(ground);
    Redraw();
    EXPECT_EQ(At(-150, 550), "#FF0000");
    EXPECT_EQ(At(-150, 250), "#FFFFFF");
    // The post keeps its shape of 1 to 5, so it is 200 by 1000 and spans y from -900 to 100; both
    // points lie on it, one near its lower end.
    EXPECT_EQ(At(0, -400), "#0000FF");
    EXPECT_EQ(At(0, -850), "#0000FF");
}

TEST_F(CanvasTest, APlateHasItsLayersInTheirPlaces) {
    Show(R"({"rect": {"size": [800, 400]}, "Plate": {"color": "#00FF00", "radius": 100, "border": 20,
        "borderColor": "#FF0000", "lip": 40, "lipShade": "#808080", "gloss": 20}})");
    // The plate reaches 400 sideways and 200 up and down. Its border covers the outer 20, so -390
    // is red. Inside that the lip fills the lowest 40, from -180 to -140, and the gloss the top
    // 20, from 160 to 180.
    EXPECT_EQ(At(0, 0), "#00FF00");
    EXPECT_EQ(At(-390, 0), "#FF0000");
    EXPECT_EQ(At(0, -160), "#008000");
    EXPECT_EQ(At(0, 170), "#80FF80");
    // The corner's circle is centred at (300, 100) with radius 100; this point is about 127 away,
    // so it lies outside the plate.
    EXPECT_EQ(At(390, 190), "#000000");
}

TEST_F(CanvasTest, ASunburstTurnsOnTheBeatOfItsRateAndTheFramesBetweenDrawNothing) {
    const Handle<Object> shine =
        Show(R"({"rect": {"size": [600, 600]}, "Sunburst": {"color": "#FFFF00", "speed": 90}})");
    Renderer& renderer = Service<Renderer>();
    // Counts the frames that DrawFrame reports as drawn among 120 steps, which make two seconds.
    const auto framesDrawn = [&] {
        int drawn = 0;
        for (int frame = 0; frame < 120; ++frame) {
            Step();
            drawn += renderer.DrawFrame(kShot) ? 1 : 0;
        }
        return drawn;
    };
    EXPECT_EQ(framesDrawn(), 120);
    shine->Child(0)->Get<Sunburst>()->rate = 4;
    // Four turns a second make eight in two seconds, give or take one for where in a beat the
    // count begins.
    EXPECT_THAT(framesDrawn(), testing::AllOf(testing::Ge(7), testing::Le(9))) << "in two seconds";
}

// A frame in which nothing changed paints nothing and keeps the last frame's calls, so each kind of change must be
// told from the still frame before it.
TEST_F(CanvasTest, AStillInterfaceIsPaintedAnewForEachKindOfChangeToIt) {
    // The change is made to a red square reaching 200 from the middle; "at" is then a point whose
    // colour must have become "seen".
    struct Case {
        const char* what;
        std::function<void(Object& group, Image& box)> change;
        Vec2 at;
        const char* seen;
    };
    const Case cases[] = {
        {"a colour", [](Object&, Image& box) { box.color = Color::Parse("#0000FF"); }, {0, 0}, "#0000FF"},
        {"a fill", [](Object&, Image& box) { box.fillAmount = 0.5F; }, {150, 0}, "#000000"},
        {"a group's alpha", [](Object& group, Image&) { group.Get<CanvasGroup>()->alpha = 0; }, {0, 0}, "#000000"},
        {"a look's squash",
         [](Object& group, Image&) { group.Get<ControlLook>()->squash = 0.1F; },
         {150, 0},
         "#000000"},
        {"a position",
         [](Object&, Image& box) { box.GetObject().SetLocalPosition({300, 0, 0}); },
         {-150, 0},
         "#000000"},
        {"a size", [](Object& group, Image&) { group.SetSizeDelta({100, 100}); }, {150, 0}, "#000000"},
        {"an object deactivated", [](Object&, Image& box) { box.GetObject().SetActive(false); }, {0, 0}, "#000000"},
        {"a graphic disabled", [](Object&, Image& box) { box.SetEnabled(false); }, {0, 0}, "#000000"},
    };
    for (const Case& tried : cases) {
        const Handle<Object> screen = Show(R"({"name": "Group", "rect": {"size": [400, 400]}, "CanvasGroup": {},
            "ControlLook": {}, "children": [{"rect": {"anchor": "fill"}, "Image": {"color": "#FF0000"}}]})");
        Object& group = *screen->Child(0);
        // The first round paints the new screen, and the second looks at a frame in which nothing
        // changed, so the change below starts from kept calls.
        for (int still = 0; still < 2; ++still) {
            Redraw();
            ASSERT_EQ(At(150, 0), "#FF0000") << tried.what;
        }
        tried.change(group, *group.Child(0)->Get<Image>());
        Redraw();
        EXPECT_EQ(At(tried.at.x, tried.at.y), tried.seen) << tried.what;
        screen->Destroy();
        // Destruction waits for the end of the frame, so without this step the old screen would
        // still be there for the next case.
        Step();
    }
}

TEST_F(CanvasTest, ALabelFollowsItsTextAndIsOutlined) {
    const Handle<Label> label = Show(R"({"rect": {"size": [1000, 600]},
        "Label": {"text": "I", "size": 500, "outline": 60, "outlineColor": "#0000FF"}})")
                                    ->Child(0)
                                    ->Get<Label>();
    EXPECT_EQ(At(0, 0), "#FFFFFF");
    // 215 above or below the middle lies beyond the ends of the stroke but within the outline of
    // 60.
    EXPECT_EQ(At(0, 215), "#0000FF");
    EXPECT_EQ(At(0, -215), "#0000FF");

    label->text = "<color=#FF0000><link=terms>I</link></color>";
    Redraw();
    EXPECT_EQ(At(0, 0), "#FF0000");
    EXPECT_EQ(label->LinkAt({0, 0}), "terms");
    EXPECT_EQ(label->LinkAt({300, 0}), "");
    // The tags do not count as characters, so carets 0 and 1 enclose the letter. The preferred
    // width adds the outline of 60 on both sides.
    EXPECT_NEAR(label->CaretPosition(1).x - label->CaretPosition(0).x + 2 * 60, label->PreferredSize().x, 0.01);
}

TEST_F(CanvasTest, AWorldCanvasIsSeenAndHitThroughItsCamera) {
    const Handle<Object> world = Make(R"({"children": [
        {"position": [0, 0, -10], "Camera": {}},
        {"name": "Sign", "position": [1, 2, 0], "rotation": [20, 40, 0], "scale": 0.01, "rect": {"size": 200},
         "Canvas": {"renderMode": "World", "worldCamera": "*"}, "Image": {"color": "#FF00FF"}}]})");
    const Object& sign = *world->Find("Sign");
    // The sign reaches 100 from its middle in its own units, so 90 is just inside its edge and 110
    // just outside.
    const Vec2 inside = ScreenPointOf(sign, {90, 90}).value();
    const Vec2 outside = ScreenPointOf(sign, {110, 90}).value();
    EXPECT_GT(inside.x, 540);
    EXPECT_GT(inside.y, 960);
    EXPECT_LT(glm::distance(ScreenToLocal(sign, inside).value(), Vec2{90, 90}), 0.01F);
    EXPECT_EQ(HitAt(inside), "Sign");
    EXPECT_EQ(HitAt(outside), "");
    // At counts from the middle, so the screen point is shifted back by (540, 960).
    EXPECT_EQ(At(inside.x - 540, inside.y - 960), "#FF00FF");
    EXPECT_NE(At(outside.x - 540, outside.y - 960), "#FF00FF");
}

TEST_F(CanvasTest, AScalerKeepsWorldPositionsOnTheScreen) {
    const Handle<Object> root = Make(R"({"Canvas": {},
        "CanvasScaler": {"referenceResolution": [540, 540], "screenMatchMode": "Expand"},
        "children": [{"rect": {"anchor": "top-right", "at": [-10, -20]}}]})");
    // Expand takes the smaller ratio, 1080 / 540 = 2 rather than 1920 / 540, so the canvas
    // measures 540 by 960. The offset of (-10, -20) then becomes 20 and 40 on the screen, giving
    // 1060 and 1880.
    EXPECT_EQ(root->Size(), Vec2(540, 960));
    EXPECT_EQ(root->Child(0)->Position(), Vec3(1060, 1880, 0));
}

TEST_F(CanvasTest, ABrokenSpriteIsNamedAndNeverStopsTheFrame) {
    Provide("Assets/torn.svg", R"(<svg width="8" height="8"><rect wid)");
    // A torn sprite in an Image stops the instantiation, with an error naming both the object and
    // the file.
    EXPECT_THAT([&] { Show(R"({"name": "Logo", "Image": {"sprite": "Assets/torn.svg"}})"); },
                testing::ThrowsMessage<AssetError>(AllOf(HasSubstr("Logo"), HasSubstr("torn.svg"))));

    Show(R"({"rect": {"size": 200}, "Label": {"text": "<sprite name=absent>"}})");
    // A sprite named within a text is missed only on drawing; two frames must still log a single
    // error.
    for (int frame = 0; frame < 2; ++frame) Service<Renderer>().Screenshot(kShot);
    EXPECT_EQ(log.TakeErrors("absent.svg"), 1);
}

TEST_F(CanvasTest, TheWholeKitLoads) {
    const AssetFolder& assets = Service<AssetFolder>();
    // There is nothing to compare: an exception from any load fails the test.
    for (const std::string& address : assets.List("Assets/UI", ".svg")) Service<SpriteLibrary>().Load(Sprite(address));
    // Two slashes mean a file directly in Assets/UI; one in a subfolder has at least three and is
    // passed over.
    for (const std::string& address : assets.List("Assets/UI", kTemplateEnding)) {
        // Those in folders of their own use components of the layers above.
        if (std::ranges::count(address, '/') == 2) LoadTemplate(address);
    }
}

TEST_F(CanvasTest, TheGalleryDrawsWithAllItsTextWhole) {
    Service<Scenes>().LoadNow("Gallery");
    Advance(0.5);
    Service<Renderer>().Screenshot(kShot);
    int labels = 0;
    for (const CanvasLayer& layer : ListCanvases()) {
        for (const CanvasItem& item : layer.items) {
            const auto* label = dynamic_cast<const Label*>(item.graphic);
            if (!label) continue;
            ++labels;
            EXPECT_FALSE(label->Overflows()) << label->Path();
            EXPECT_EQ(label->MissingGlyphs(), U"") << label->Path();
        }
    }
    // Without this the test would pass even if the loop met no label at all.
    EXPECT_GT(labels, 10);
}

}  // namespace
}  // namespace engine
