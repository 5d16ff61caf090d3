#include "engine/render/camera.hpp"
#include "engine/render/model_renderer.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/label.hpp"
#include "foundation/save/progress.hpp"
#include "publisher/localization.hpp"
#include "puzzle/game/game_controller.hpp"
#include "puzzle/input/input_manager.hpp"
#include "scenarios/hud_scenario.hpp"
#include "screens/hud/tutorial_hint.hpp"

#include <algorithm>
#include <ranges>

using namespace engine;

namespace playtest {
namespace {

using LevelHud = HudScenario;

TEST_F(LevelHud, TheBarWordsAndCoinsAnswerEachDropAndResetStartsThemAfresh) {
    Play();
    const Object& word = Hud().gameInfo.encouragementText->GetObject();
    // At 17, 33, 50, 67 and 83 %.
    for (int bars = 0; const bool cheers : {false, true, true, false, true}) {
        EXPECT_FALSE(Offers(kNext));
        PackBars(++bars);
        Wait(0.3);
        EXPECT_FLOAT_EQ(Hud().gameInfo.progressBar->fillAmount, static_cast<float>(bars) / 6);
        // Rounded down, so that 79.6 % never reads as the 80 % that finishes.
        EXPECT_EQ(Hud().gameInfo.progressText->ShownText(), fmt::format("{}%", bars * 100 / 6));
        EXPECT_EQ(word.IsActive(), cheers) << bars;
        EXPECT_EQ(TextOf("count"), "+10");
        Wait(1);
        EXPECT_FALSE(word.IsActive() || Shows("+10"));
    }
    EXPECT_TRUE(Offers(kNext));
    EXPECT_EQ(Progress::Gold(), 0);

    Click(kReset);
    Wait(0.5);
    const Object& loading = *Hud().GetObject().Find("PropsLoading/Sign");
    EXPECT_TRUE(loading.IsActive());
    Hand().WaitUntilPlayable();
    Wait(0.5);
    EXPECT_FALSE(loading.IsActive() || Offers(kNext));
    EXPECT_EQ(Hud().gameInfo.progressBar->fillAmount, 0);
    EXPECT_EQ(Hud().gameInfo.progressText->ShownText(), "0%");
    EXPECT_EQ(TakeEvents("analytics", "Reset_button_Click").size(), 1U);
    PackBars(2);
    EXPECT_TRUE(word.IsActive());
}

TEST_F(LevelHud, UndoClearsWhatIsOverTheRoofOrWithItsFlagTheLastMove) {
    for (const bool always : {false, true}) {
        SCOPED_TRACE(always);
        Play(1, fmt::format(R"("CancelButtonAllTime": {})", always));
        EXPECT_EQ(Offers(kUndo), always);
        for (int index = 0; index < 3; ++index) Hand().Place(ItemAt(index), 0, 0);
        WaitForText("Over the roof!");
        const Object& eraser = *Hud().gameInfo.chehuiItemBtn->Find("Erase");
        EXPECT_TRUE(eraser.IsActiveInHierarchy());

        Click(kUndo);
        EXPECT_EQ(LevelInPlay().InTheCarItemRoot->ChildCount(), 2);
        EXPECT_FALSE(ItemAt(2)->isCheLi || Shows("Over the roof!") || eraser.IsActiveInHierarchy());
        ASSERT_EQ(Offers(kUndo), always);
    }
    Click(kUndo);
    EXPECT_EQ(LevelInPlay().InTheCarItemRoot->ChildCount(), 1);
}

TEST_F(LevelHud, ALossRestartsTheLevelOnceAndCostsNothing) {
    const std::string column = Block(1, 3, 1);
    ProvideLevel("2_2_2", {column, column, column});
    Play();
    for (const char* tap : {"", "MainUi.dieInfo.chongxinStart"}) {
        const Handle<SceneData> lost = &LevelInPlay();
        for (int index = 0; index < 3; ++index) Hand().Place(ItemAt(index), 0, 0);
        WaitForText("Stacked too high!");
        // As the meta flow's buttons and a late video would.
        Hud().NextButtonClicked();
        Hud().ShowEndGameAfterRV(true);
        if (*tap != 0) Click(tap);
        WaitUntil([&] { return !lost; }, "the restart", *tap != 0 ? 0.2 : 1.1);

        const Handle<SceneData> again = &LevelInPlay();
        Hand().WaitUntilPlayable();
        EXPECT_TRUE(again);
        EXPECT_FALSE(Shows("Stacked too high!"));
    }
    EXPECT_TRUE(TakeEvents("analytics", "game_finished").empty());
    EXPECT_EQ(std::pair(Progress::Level(), Progress::Gold()), std::pair(1, 0));
}

TEST_F(LevelHud, ALevelEndsOnceWhateverIsPressedAfterwards) {
    Play(1, R"("CancelButtonAllTime": true)");
    // An interstitial that takes its time, so that no end screen covers the buttons.
    Run("ads ready 0.9");
    PackBars(5);
    Click(kNext);
    const Handle<SceneData> won = &LevelInPlay();
    Hud().NextButtonClicked();
    Hud().ShowEndGameAfterRV(true);
    Hud().ShowEndGameAfterRV(false);
    Hud().RestartLevel();
    Hud().Undo();
    Wait(0.5);
    ASSERT_TRUE(won);
    EXPECT_EQ(won->InTheCarItemRoot->ChildCount(), 5);
    EXPECT_EQ(GameController::instance().state(), GameController::GameState::GameplayEnd);

    LeaveEndScreen();
    Wait(3);
    EXPECT_EQ(std::tuple(Progress::Level(), Progress::CompleteLevel(), Progress::Gold()), std::tuple(2, 2, 50));
    EXPECT_EQ(TakeEvents("analytics", "game_finished").size(), 1U);
}

TEST_F(LevelHud, ItsTimersAndListenersStayOutOfTheNextScene) {
    Play(1, R"("AdBeforeEndGameUIEnabled": false)");
    PackBars(6);
    Service<Scenes>().LoadAsync("mainScene");
    Wait(4);
    EXPECT_EQ(Progress::Level(), 1);
    PackBars(5);
    EXPECT_TRUE(Offers(kNext));
}

/// Whether a rectangle and the smallest convex shape round some points meet: they do unless a line parts them, across
/// one of the rectangle's sides or across a line through two of the points.
bool Meet(const Rect& rect, const std::vector<Vec2>& points) {
    std::vector<Vec2> axes{{1, 0}, {0, 1}};
    for (const Vec2 from : points) {
        for (const Vec2 to : points) {
            if (from != to) axes.emplace_back(to.y - from.y, from.x - to.x);
        }
    }
    const std::vector<Vec2> corners{rect.min, rect.max, {rect.min.x, rect.max.y}, {rect.max.x, rect.min.y}};
    const auto span = [](const std::vector<Vec2>& shape, Vec2 axis) {
        const auto [low, high] =
            std::ranges::minmax(shape | std::views::transform([&](Vec2 p) { return glm::dot(p, axis); }));
        return std::pair(low, high);
    };
    return std::ranges::none_of(axes, [&](Vec2 axis) {
        const auto [shapeLow, shapeHigh] = span(points, axis);
        const auto [rectLow, rectHigh] = span(corners, axis);
        return shapeHigh < rectLow || rectHigh < shapeLow;
    });
}

// The skip button stood over the truck's front corner for most of a job, there where the last items go; the next
// button, which stands in its place, did too.
TEST_F(LevelHud, TheSkipAndNextButtonsCoverNoCellOfAnyTruck) {
    // Of each width, for the front corner, and the deepest and tallest trucks, under a raised roof.
    for (const char* size : {"2_2_3", "3_4_8", "4_4_9", "4_3_9", "5_4_7", "5_3_8"}) {
        SCOPED_TRACE(size);
        ProvideLevel(size, {Block(1, 1, 1)});
        Play();
        // The camera settles at the truck's distance.
        Wait(1.5);
        const SceneData& level = LevelInPlay();
        const Vec3 nearest = InputManager::instance().basePoint - 0.5F;
        const Vec3 extent(level.xxxx, level.yyyy + 1, level.zzzz);
        std::vector<Vec2> bay;
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 pick(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1);
            bay.emplace_back(Camera::Main()->WorldToScreenPoint(nearest + (extent * pick)));
        }
        for (const Handle<Object> button : {Handle(&Hud().gameInfo.skipBtn->GetObject()), Hud().gameInfo.nextBtn}) {
            button->SetActive(true);
            Wait(0.1);
            const Rect rect{Vec2(button->Position()) + button->LocalRect().min,
                            Vec2(button->Position()) + button->LocalRect().max};
            EXPECT_FALSE(Meet(rect, bay)) << button->name;
            button->SetActive(false);
        }
    }
}

TEST_F(LevelHud, TheSliderMirrorsTheShelfAndMovesItForGood) {
    Play();
    const Slider& slider = *Hud().gameInfo.slider;
    Hand().Reach(ItemAt(5));
    Wait(2);
    EXPECT_GT(slider.value, 0.5F);
    EXPECT_EQ(slider.value, LevelInPlay().ShelfPosition());

    Click("MainUi.gameInfo.slider");
    Wait(0.5);
    Hand().Turn(ItemAt(2));
    EXPECT_NEAR(LevelInPlay().ShelfPosition(), 0.5F, 0.01F);
}

class Hints : public HudScenario {
protected:
    /// The names of the hints on the screen, once any that is due has come.
    std::string ShownHints() {
        Wait(1.5);
        std::string names;
        for (const Seen& label : ReadScreen().labels) {
            if (label.HasPathEnding("Caption/Label")) names += label.object->Parent()->Parent()->name;
        }
        return names;
    }

    static Vec2 PointOf(std::string_view path) { return {Hud().gameInfo.rootGo->Find(path)->Position()}; }
};

TEST_F(Hints, TheCaptionKeepsItsPlaceUnlessItWouldMeetThePressOrTheButtonsOrHideTheRing) {
    Play();
    ASSERT_EQ(ShownHints(), "DragHint");
    TutorialHint& hint = *Hud().gameInfo.tutorialItemDragGo->Get<TutorialHint>();
    hint.followsItem = false;
    const float rest = hint.captionPoint.y;
    // Over a press at its place, the caption would stand among the buttons over the shelf, and above them it would
    // hide the ring by the doors. The ring stays over its cell in the truck, which the last would reach.
    for (const auto& [press, captionAt] :
         {std::pair(rest - 400, rest), {rest, hint.captionHighPoint.y}, {rest + 300, hint.captionHighPoint.y}}) {
        hint.GetObject().SetPosition({540, press, 0});
        Wait(0.1);
        EXPECT_EQ(hint.caption->Position().y, captionAt) << press;
    }
}

/// The levels of the tables, with their own furniture.
using TableHints = PuzzleScenario;

// On level 20 it covered the tops of a doghouse and a bookcase, which a newcomer has to see to choose one.
TEST_F(TableHints, TheCaptionStandsClearOfTheItemsBelowIt) {
    Play(20);
    Wait(1.5);
    const TutorialHint& hint = *Find<MainUi>()->gameInfo.tutorialItemDragGo->Get<TutorialHint>();
    ASSERT_EQ(hint.group->alpha, 1);
    const Object& caption = *hint.caption;
    const Rect covered{Vec2(caption.Position()) + caption.LocalRect().min,
                       Vec2(caption.Position()) + caption.LocalRect().max};
    const Camera& camera = *Camera::Main();
    for (const Item& item : LevelInPlay().itemDataList) {
        if (item->isCheLi) continue;
        const Bounds bounds = item->mr->WorldBounds();
        for (const float x : {bounds.min.x, bounds.max.x}) {
            for (const float z : {bounds.min.z, bounds.max.z}) {
                const Vec2 top(camera.WorldToScreenPoint({x, bounds.max.y, z}));
                if (top.x < covered.min.x || top.x > covered.max.x) continue;
                EXPECT_LT(top.y, covered.min.y) << item->GetObject().name;
            }
        }
    }
}

TEST_F(Hints, DoingAsTheHandDoesTeachesAllThreeForGood) {
    Play();
    ASSERT_EQ(ShownHints(), "DragHint");
    Game().Drag(PointOf("DragHint"), PointOf("DragHint/Marks/Target"));
    EXPECT_TRUE(ItemAt(0)->isCheLi);
    ASSERT_EQ(ShownHints(), "TurnHint");
    Game().Tap(PointOf("TurnHint"));
    ASSERT_EQ(ShownHints(), "ScrollHint");
    Game().Drag(PointOf("ScrollHint") + Vec2(280, 0), PointOf("ScrollHint") - Vec2(280, 0));
    EXPECT_EQ(ShownHints(), "");

    Play();
    EXPECT_EQ(ShownHints(), "");
}

// The skip button comes after 45 s, maybe while a hint shows, and it covered the turn hint's caption.
TEST_F(Hints, NoCaptionStandsWhereTheButtonsOverTheShelfCome) {
    const auto rectOf = [](const Object& object) {
        return Rect{Vec2(object.Position()) + object.LocalRect().min, Vec2(object.Position()) + object.LocalRect().max};
    };
    const auto expectClear = [&](std::string_view hintName) {
        ASSERT_EQ(ShownHints(), hintName);
        const Rect caption = rectOf(*Hud().gameInfo.rootGo->Find(fmt::format("{}/Caption", hintName)));
        for (const Object* button :
             {&Hud().gameInfo.skipBtn->GetObject(), &*Hud().gameInfo.nextBtn, &*Hud().gameInfo.chehuiItemBtn}) {
            EXPECT_TRUE(caption.Intersection(rectOf(*button)).IsEmpty()) << hintName << " " << button->name;
        }
    };
    Play();
    expectClear("DragHint");
    Game().Drag(PointOf("DragHint"), PointOf("DragHint/Marks/Target"));
    expectClear("TurnHint");
    Game().Tap(PointOf("TurnHint"));
    expectClear("ScrollHint");
}

// The praise words came over the turn hint's caption under the level's bar, and neither could be read. The word is
// laid out by its box and the caption's, whatever they say; the caption's text fits it in every language.
TEST_F(Hints, APraiseWordStandsClearOfTheHintsCaptionInEveryLanguage) {
    // The box round what is drawn of a turned object, at its present scale.
    const auto drawnBox = [](const Object& object) {
        const Rect rect = object.LocalRect();
        Rect box{Vec2(1e9F), Vec2(-1e9F)};
        for (const Vec2 corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
            const Vec2 point(object.Position() + object.Rotation() * (Vec3(corner, 0) * object.LocalScale()));
            box = {glm::min(box.min, point), glm::max(box.max, point)};
        }
        return box;
    };
    for (const std::string_view language : Zarnik::Distribution::Localization::kLanguages) {
        SCOPED_TRACE(language);
        LaunchPuzzle(R"("ClientFeature": false)");
        Run(fmt::format(R"(pref Zarnik.Localization.Language "{}")", language));
        Run("save Level 1");
        // Dragging learnt, and nothing else.
        Run("save tutorial_ItemDrag true");
        Run("save tutorial_ItemClickOn false");
        Hand().WaitUntilPlayable();
        ASSERT_EQ(ShownHints(), "TurnHint");
        const Object& caption = *Hud().gameInfo.tutorialItemClickOnGo->Get<TutorialHint>()->caption;
        EXPECT_FALSE(caption.FindDescendant("Label")->Get<Label>()->Overflows());

        // A third of the truck: a word.
        PackBars(2);
        const Object& word = Hud().gameInfo.encouragementText->GetObject();
        ASSERT_TRUE(word.IsActive());
        int frames = 0;
        int met = 0;
        for (; word.IsActive(); Wait(0.05), ++frames) {
            met += drawnBox(caption).Intersection(drawnBox(word)).IsEmpty() ? 0 : 1;
        }
        EXPECT_EQ(met, 0) << "of " << frames << " frames";
    }
}

TEST_F(Hints, TheRotateButtonIsTaughtFirstAndAHintOvertakenByThePlayerNeverComes) {
    Play();
    EXPECT_FALSE(Offers("SpinButton.OnButtonClick"));

    Play(1, R"("RotateButton": true)");
    ASSERT_EQ(ShownHints(), "TurnHint");
    Game().Tap(PointOf("RotateHalo/TurnHint"));
    EXPECT_EQ(ItemAt(0)->GuanqianSpin, 1);
    Game().Drag(PickPoint(*ItemAt(0)).value(), {540, 900});
    EXPECT_EQ(ShownHints(), "ScrollHint");
}

// Each kind of controls, from the hint on: the hand's tap turns the item that it taps, and its sweep scrolls the shelf.
TEST_F(Hints, DoingAsTheTurnAndScrollHandsDoTeachesThemUnderEachKindOfControls) {
    for (const char* controls : {"", R"(, "BetterControls": true)", R"(, "AddRemoveItem": true)"}) {
        SCOPED_TRACE(controls);
        LaunchPuzzle(fmt::format(R"("ClientFeature": false{})", controls));
        // Dragging learnt, and nothing else.
        Run("save tutorial_ItemDrag true");
        Run("save tutorial_ItemClickOn false");
        Run("save tutorial_Tiaodrag false");
        Hand().WaitUntilPlayable();
        ASSERT_EQ(ShownHints(), "TurnHint");
        const Vec2 tap(Hud().gameInfo.tutorialItemClickOnGo->Find("Hand")->Position());
        const Handle<ItemData> tapped = InputManager::ObjectAt(tap)->Get<ItemData>();
        ASSERT_TRUE(tapped && !tapped->isCheLi);
        Game().Tap(tap);
        EXPECT_EQ(tapped->GuanqianSpin, 1);

        ASSERT_EQ(ShownHints(), "ScrollHint");
        // The hand's way, from the frame that it sets off to the frame that it stops.
        const Object& hand = *Hud().gameInfo.tutorialDraggingGo->Find("Hand");
        std::vector<Vec2> frames;
        for (int frame = 0; frame < 240; ++frame, Wait(1.0 / 60)) frames.emplace_back(hand.Position());
        std::size_t start = 1;
        while (start + 1 < frames.size() &&
               !(frames[start] == frames[start - 1] && frames[start + 1].x < frames[start].x))
            ++start;
        std::vector<Vec2> way{frames[start]};
        for (std::size_t frame = start + 1; frame < frames.size() && frames[frame] != way.back(); ++frame)
            way.push_back(frames[frame]);
        ASSERT_GT(way.size(), 10U);
        Game().Down(way.front());
        for (const Vec2 point : way) Game().Move(point);
        Game().Up();
        EXPECT_GT(LevelInPlay().ShelfPosition(), 0.1F);
        EXPECT_EQ(ShownHints(), "");
    }
}

}  // namespace
}  // namespace playtest
