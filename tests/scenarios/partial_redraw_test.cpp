#include "engine/render/renderer.hpp"
#include "puzzle/boosters/boosters_logic.hpp"
#include "puzzle/splitting/clickable_split.hpp"
#include "puzzle/splitting/split_items_manager.hpp"
#include "scenarios/hud_scenario.hpp"

#include <GLES3/gl3.h>

using namespace engine;

namespace playtest {
namespace {

// Large enough that what changes is a small part of the picture, small enough to be read quickly.
constexpr gpu::Size kSize{270, 480};

/// The dearest moments of a level, each drawn in part frame after frame and compared with the same frame drawn whole.
class PartialRedraw : public HudScenario {
protected:
    void SetUp() override {
        const std::string stack = LevelEntry{"box-stack"}.ToString();
        const std::string bar = Block(2, 1, 1);
        ProvideLevel("3_3_6", {stack, stack, bar, bar, bar, bar}, /*copies=*/8);
    }

    void Start(int quality) {
        LaunchPuzzle(R"("ClientFeature": false, "GameMeta": true, "SplittableItems": true)");
        Run(fmt::format("pref Zarnik.Quarnel.QualityTuner.QualityLevel {}", quality));
        Run("save Level 6");
        Run("save Gold 1000");
        for (int booster = 1; booster <= 3; ++booster) Run(fmt::format("pref Booster{}Tutorial 1", booster));
        Game().GetHost().Graphics();
    }

    static Pixels Drawn() {
        Renderer& renderer = Service<Renderer>();
        renderer.DrawFrame(kSize);
        Pixels pixels{renderer.TargetSize(), std::vector<std::uint8_t>(std::size_t{4} * kSize.x * kSize.y)};
        glReadPixels(0, 0, kSize.x, kSize.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
        return pixels;
    }

    /// Steps and draws every frame for that long, and compares every few with the same frame drawn whole.
    void Compare(double seconds, std::string_view moment) {
        SCOPED_TRACE(moment);
        constexpr int kEvery = 5;
        const int frames = static_cast<int>(seconds / Game().StepSeconds());
        bool due = false;
        for (int frame = 0; frame < frames; ++frame) {
            Game().Step();
            const Pixels partly = Drawn();
            due = due || frame % kEvery == 0;
            // A view drawn roughly as it moves is never the frame drawn whole; the first after it that is not is.
            _rough += Service<Renderer>().Stats().roughViews;
            if (!due || Service<Renderer>().Stats().roughViews > 0) continue;
            due = false;
            const int triangles = Service<Renderer>().Stats().triangles;
            Service<Renderer>().Forget();
            const Pixels whole = Drawn();
            ASSERT_TRUE(partly.rgba == whole.rgba) << "frame " << frame;
            if (triangles < Service<Renderer>().Stats().triangles) ++_partial;
        }
    }

    /// Buys a booster, which opens it.
    void Buy(const char* booster) {
        Click(booster);
        Click("InGameBoostersUIManager.OnClickBuyBooster");
        Wait(0.3);
    }

    int _partial = 0;
    int _rough = 0;
};

TEST_F(PartialRedraw, EachMomentDrawnInPartIsTheFrameDrawnWhole) {
    for (const int quality : {2, 4}) {
        SCOPED_TRACE(quality);
        _partial = 0;
        _rough = 0;
        Start(quality);
        Compare(3, "the level slides in");
        Hand().WaitUntilPlayable();
        Drawn();
        Drawn();

        SplitItemsManager::Instance()->ShowButton();
        Compare(2, "the carpenter comes and saws");
        Find<ClickableSplit>()->HideCharacter();
        Compare(1.5, "the carpenter leaves");

        Buy("InGameBoostersUIManager.OnClickBooster1");
        Game().Tap(*PickPoint(*ItemAt(2)));
        Compare(3.6, "the crunch");

        // The crunched package, which is in view.
        const Item fitted = ItemAt(2);
        Buy("InGameBoostersUIManager.OnClickBooster2");
        Game().Tap(*PickPoint(*fitted));
        Compare(3.5, "the auto-fit flies in and lands");
        EXPECT_TRUE(fitted->isCheLi);
        EXPECT_GT(_partial, 10) << "frames are drawn in part";
        EXPECT_EQ(_rough > 0, Renderer::DrawsInSoftware()) << "the slide and the flight are rough";
        Quit();
    }
}

// The places that stand still but for what decorates them: the saga map, where the current stage glows and pulses,
// the Play button beats and the truck bobs by less than a pixel; and a room, where the pet walks.
TEST_F(PartialRedraw, TheMapAndARoomWithItsPetDrawnInPartAreTheFramesDrawnWhole) {
    for (const int quality : {2, 4}) {
        SCOPED_TRACE(quality);
        _partial = 0;
        Launch();
        Run(fmt::format("pref Zarnik.Quarnel.QualityTuner.QualityLevel {}", quality));
        Game().GetHost().Graphics();
        WaitForScene("MainMenu");
        Wait(1);
        Compare(3.2, "the saga map");
        EXPECT_GT(_partial, 10) << "frames are drawn in part";
        Quit();

        _partial = 0;
        Launch("HomeDecoration");
        Run(fmt::format("pref Zarnik.Quarnel.QualityTuner.QualityLevel {}", quality));
        Run(R"(pref GameDataMeta {"furnitureCurrentIndex":11,"roomCurrentIndex":2,"petBought":true})");
        Game().GetHost().Graphics();
        WaitForScene("HomeDecoration");
        Wait(1);
        // The room's view starts from the picture that it keeps even when the frame is drawn whole, so the
        // triangles cannot tell a frame drawn in part here.
        Compare(3, "the pet walks round the room");
        Quit();
    }
}

}  // namespace
}  // namespace playtest
