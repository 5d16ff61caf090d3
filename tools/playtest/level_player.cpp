#include "playtest/level_player.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/pointer_events.hpp"
#include "foundation/boot/pre_loader.hpp"
#include "foundation/camera/camera_manager.hpp"
#include "playtest/level_solution.hpp"
#include "playtest/screen_reader.hpp"
#include "puzzle/boosters/in_game_boosters_ui_manager.hpp"
#include "puzzle/input/input_manager.hpp"
#include "puzzle/item/item_data.hpp"
#include "puzzle/level/gameplay_controller.hpp"
#include "puzzle/level/scene_data.hpp"
#include "screens/home/furniture_place_holder.hpp"
#include "screens/home/home_decoration_manager.hpp"

#include <algorithm>
#include <vector>

using namespace engine;

namespace playtest {
namespace {

constexpr double kPatienceSeconds = 60;
/// Of any loop that watches what its moves do.
constexpr int kMostMoves = 400;
constexpr int kTurnsInACircle = 4;

constexpr float kEdge = 20;
constexpr float kShelfLine = InputManager::kShelfShare * kScreenSize.y;
/// An item between these can be reached without scrolling.
constexpr float kReachLeft = 150;
constexpr float kReachRight = 930;
/// Enough to begin a scroll, a drag, and a drag under the scroll-first controls.
constexpr float kScrollStart = 60;
constexpr float kDragStart = 45;
constexpr float kRiseToDrag = 200;
constexpr float kScrollStep = 30;
constexpr float kSteerStep = InputManager::kPixelsPerCell / 2.0F;

// Those furthest along first.
constexpr std::array kRoadToALevel{
    "InGameBoostersUIManager.OnClickExitBooster",
    "ClientManager.SelectClient",
    "MainUi.oldEndGameInfo.btnGo",
    "MainUi.endGameInfo.btnGo",
    "LevelPass.OnClickNextLevel",
    "Continue",
    "GetGoldenItemScreen.OnClickLeaveToHomeDeco",
    "GetGoldenItemScreen.OnClickLeaveToMainMenu",
    "GiftPanal.OnClickExitGiftPanal",
    "GiftPanal.OnClickOpenGift",
    "GetAnotherFurniturePopup.OnClickClosePopup",
    "RoomClearScreen.OnclickOpenGift",
    "HomeNavBarScreen.OnClickLoadGameScene",
    "menu.home",
    "HomeDecorationManager.OnClickOpenPackage",
    "HomeDecorationManager.GoBackToMainMenu",
};

[[noreturn]] void Fail(std::string_view what, const ItemData& item) {
    throw std::runtime_error(fmt::format("could not {} {}", what, item.GetObject().name));
}

Vec2 OnScreen(Vec3 point) { return {CameraManager::instance().MainCamera->WorldToScreenPoint(point)}; }

Vec2 MiddleOnScreen(const ItemData& item) { return OnScreen(item.GetObject().ToWorld(item.bc->center)); }

bool IsFreeOfUi(Vec2 point) { return !PointerEvents::ObjectAt(point); }

bool Picks(const ItemData& item, Vec2 point) {
    return Rect{Vec2(kEdge), kScreenSize - kEdge}.Contains(point) && IsFreeOfUi(point) &&
           InputManager::ObjectAt(point).Get() == &item.GetObject();
}

/// Beside the shelf's items if need be: a scroll may begin anywhere below the shelf line.
Vec2 PointToScrollFrom(float x) {
    for (float y = kShelfLine - kEdge; y > 0; y -= kEdge) {
        if (IsFreeOfUi({x, y})) return {x, y};
    }
    throw std::runtime_error("the shelf is covered");
}

constexpr std::array kBoosterButtons{"InGameBoostersUIManager.OnClickBooster1",
                                     "InGameBoostersUIManager.OnClickBooster2",
                                     "InGameBoostersUIManager.OnClickBooster3"};

std::optional<Vec2> UsablePointOf(std::string_view control) {
    const std::optional<SeenControl> seen = FindControl(control);
    if (!seen || !seen->IsUsable()) return std::nullopt;
    return seen->point;
}

/// Where to tap to go on with a booster's first-use card, which holds the shelf until the booster has been tried: its
/// button, and then an item on the shelf, or "use" for the roof.
std::optional<Vec2> NextOnBoosterCard() {
    const Handle<InGameBoostersUIManager> bar = InGameBoostersUIManager::sharedInstance();
    if (!bar || !bar->hasTutorial || !GameplayController::instance().sceneData) return std::nullopt;
    const InGameBooster booster = bar->currentTutorial;
    const auto index = static_cast<std::size_t>(booster);
    if (!bar->tutorials.at(index)->step2->IsActive()) return UsablePointOf(kBoosterButtons.at(index));
    if (booster == InGameBooster::booster3) return UsablePointOf("InGameBoostersUIManager.OnClickUsePowerUp");
    for (const Handle<ItemData>& item : LevelInPlay().itemDataList) {
        if (item->isCheLi || item->isStaticItem) continue;
        if (const std::optional<Vec2> point = PickPoint(*item)) return point;
    }
    return std::nullopt;
}

/// At home, the piece out of a package waits for a tap on one of its placeholders in the room.
std::optional<Vec2> SpotToPick() {
    const Handle<HomeDecorationManager> home = HomeDecorationManager::sharedInstace();
    if (!home || !home->choosingPosition) return std::nullopt;
    for (const Handle<FurniturePlaceHolder>& place : Service<World>().FindAll<FurniturePlaceHolder>()) {
        // The arrow floats over the ghost, and is the part that no other piece stands in front of.
        const Vec3 tip = place->arrow->Position();
        for (const Vec3 point : {tip + kUp * 0.6F, tip, place->GetObject().Position()}) {
            const Vec2 onScreen = glm::round(Vec2(Camera::Main()->WorldToScreenPoint(point)));
            if (Rect{Vec2(0), kScreenSize}.Contains(onScreen) && IsFreeOfUi(onScreen) &&
                home->PlaceHolderAt(onScreen) == place)
                return onScreen;
        }
    }
    return std::nullopt;
}

}  // namespace

SceneData& LevelInPlay() {
    const Handle<SceneData> level = GameplayController::instance().sceneData;
    if (!level) throw std::runtime_error("no level is in play");
    return *level;
}

bool IsLevelPlayable() { return GameplayController::instance().sceneData && InputManager::instance().GetHandleInput(); }

Int3 CellOf(const ItemData& item) {
    return {glm::round(item.GetObject().Position() - LevelInPlay().sceneBoxRoot->Position())};
}

std::optional<Vec2> PickPoint(const ItemData& item) {
    if (!item.bc->IsRunning()) return std::nullopt;
    std::vector<Vec2> candidates{MiddleOnScreen(item)};
    for (const Vec3 toFace : {Vec3(0), kUp * 0.45F, kForward * -0.45F, kRight * 0.45F}) {
        for (const Int3 cube : item.Offsets())
            candidates.push_back(OnScreen(item.GetObject().ToWorld(Vec3(cube) + toFace)));
    }
    for (const Vec2 candidate : candidates) {
        const Vec2 point = glm::round(candidate);
        if (Picks(item, point) && (item.isCheLi || point.y < kShelfLine)) return point;
    }
    return std::nullopt;
}

void StepTowardsALevel(Driver& driver) {
    for (const auto next : {&NextOnBoosterCard, &SpotToPick}) {
        if (const std::optional<Vec2> point = next()) {
            driver.Tap(*point);
            return;
        }
    }
    for (const char* name : kRoadToALevel) {
        const std::optional<SeenControl> control = FindControl(name);
        if (control && control->IsUsable()) {
            driver.Tap(control->point);
            return;
        }
    }
    driver.Press(Key::Escape);
}

void LevelPlayer::WaitUntilPlayable() {
    if (!_driver.WaitUntil(&IsLevelPlayable, kPatienceSeconds)) throw std::runtime_error("no level became playable");
}

Vec2 LevelPlayer::Reach(Item item) {
    // An ad or a message may lie over the shelf for a moment.
    _driver.WaitUntil([] { return IsFreeOfUi({kScreenSize.x / 2, kShelfLine}); }, kPatienceSeconds);
    WaitForRest(item);
    const auto isWithinReach = [&] {
        const float x = MiddleOnScreen(*item).x;
        const float scrolled = LevelInPlay().propBarDraw;
        return item->isCheLi || ((x >= kReachLeft || scrolled == 0) && (x <= kReachRight || scrolled == 1));
    };
    constexpr int kMostSwipes = 20;
    for (int swipes = 0; swipes < kMostSwipes && !isWithinReach(); ++swipes) {
        ScrollTowards(item);
        WaitForRest(item);
    }
    const std::optional<Vec2> point = PickPoint(*item);
    if (!point) Fail("reach", *item);
    return *point;
}

void LevelPlayer::ScrollTowards(Item item) {
    const auto offCentre = [&] { return MiddleOnScreen(*item).x - kScreenSize.x / 2; };
    const float way = offCentre() > 0 ? -1 : 1;
    _pointer = PointToScrollFrom(way < 0 ? kReachRight : kReachLeft);
    _driver.Down(_pointer);
    MoveBy({way * kScrollStart, 0});
    // The shelf lags behind the pointer, so stop while the item is still on its way to the middle.
    const auto isFar = [&] { return offCentre() * -way > kReachRight - kScreenSize.x / 2; };
    while (isFar() && _pointer.x > kEdge && _pointer.x < kScreenSize.x - kEdge) MoveBy({way * kScrollStep, 0});
    // Held still before the release, or the shelf would coast.
    constexpr int kStillFrames = 8;
    for (int frame = 0; frame < kStillFrames; ++frame) _driver.Step();
    _driver.Up();
}

void LevelPlayer::WaitForRest(Item item) {
    const auto isAtRest = [&] {
        return !IsTweening(item->GetObject()) && !IsTweening(*LevelInPlay().itemRoot) &&
               InputManager::instance().inputState() == InputManager::InputState::Idle;
    };
    if (!_driver.WaitUntil(isAtRest, kPatienceSeconds)) Fail("wait for", *item);
}

void LevelPlayer::Turn(Item item, int taps) {
    for (; taps > 0; --taps) {
        const int before = item->GuanqianSpin;
        _driver.Tap(Reach(item));
        if (item->GuanqianSpin == before) Fail("turn", *item);
    }
}

void LevelPlayer::MoveBy(Vec2 pixels) {
    _pointer += pixels;
    _driver.Move(_pointer);
}

void LevelPlayer::Lift(Item item) {
    _pointer = Reach(item);
    _driver.Down(_pointer);
    // In steps, as a finger moves: one long jump could leave the item behind in the first frame.
    constexpr int kSteps = 3;
    const float rise = PreLoader::abTestsConfig->AddRemoveItem && !item->isCheLi ? kRiseToDrag : kDragStart;
    for (int step = 0; step < kSteps; ++step) MoveBy({0, rise / kSteps});
    if (LevelInPlay().liftedItem == item) return;
    _driver.Up();
    Fail("lift", *item);
}

void LevelPlayer::Hold(Item item, int x, int z) {
    Lift(item);
    Steer(item, x, z);
}

void LevelPlayer::Steer(Item item, int x, int z) {
    for (int moves = 0; moves < kMostMoves && item->isCheLi; ++moves) {
        const Vec2 left(x - CellOf(*item).x, z - CellOf(*item).z);
        if (left == Vec2(0)) return;
        // One axis at a time: the scroll-first controls forget a part of a cell on the other.
        MoveBy(glm::sign(left.x != 0 ? Vec2(left.x, 0) : left) * kSteerStep);
    }
    _driver.Up();
    Fail(fmt::format("steer to column {}, {} the item", x, z), *item);
}

void LevelPlayer::Place(Item item, int x, int z) {
    Hold(item, x, z);
    _driver.Up();
}

void LevelPlayer::TakeOut(Item item) {
    Lift(item);
    for (int moves = 0; moves < kMostMoves && item->isCheLi; ++moves) MoveBy({0, -kSteerStep});
    _driver.Up();
    if (item->isCheLi) Fail("take out", *item);
}

int LevelPlayer::Solve(int most) {
    WaitUntilPlayable();
    const Handle<SceneData> level = GameplayController::instance().sceneData;
    const std::vector<SolutionStep> solution = SolutionOf(*level);
    // A saw or a crunch under the hand destroys an item of the solution, and what is left of it no longer fills the
    // level. That is no fault of the game, and the caller may start the level again.
    const auto checkSolution = [&] {
        if (std::ranges::any_of(solution, [](const SolutionStep& step) { return !step.item; }))
            throw std::runtime_error("the items no longer match the level's solution");
    };
    int placed = 0;
    try {
        for (const auto& [item, pose, cell] : solution) {
            if (placed == most || !IsLevelPlayable()) break;
            checkSolution();
            if (item->isCheLi) continue;
            for (int taps = 0; taps < kTurnsInACircle && item->Offsets() != pose; ++taps) Turn(item);
            Place(item, cell.x, cell.z);
            if (!item->isCheLi || CellOf(*item) != cell) Fail("find the solution's place free for", *item);
            ++placed;
        }
    } catch (const std::exception&) {
        // A level can end under the hand, skipped by a video say, and leave with its items.
        if (level && level == GameplayController::instance().sceneData && IsLevelPlayable()) {
            checkSolution();
            throw;
        }
    }
    return placed;
}

}  // namespace playtest
