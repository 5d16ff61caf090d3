// How the HUD answers the puzzle's reports of the truck's fill.

#include "screens/hud/main_ui.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/box_collider.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/ui_tweens.hpp"
#include "foundation/boot/pre_loader.hpp"
#include "foundation/camera/camera_manager.hpp"
#include "foundation/host/game_instance.hpp"
#include "puzzle/game/game_controller.hpp"
#include "puzzle/item/item_data.hpp"
#include "puzzle/level/gameplay_controller.hpp"
#include "screens/hud/fill_bar.hpp"
#include "screens/hud/tutorial_hint.hpp"
#include "screens/hud/undo_button_visual_changes.hpp"

#include <algorithm>
#include <functional>
#include <limits>

using namespace engine;

namespace {

constexpr float kPopSeconds = 0.5F;
constexpr float kLeaveSeconds = 0.25F;
constexpr float kWordHoldSeconds = 0.3F;
constexpr float kMetaWordScale = 1.5F;
constexpr float kCoinHoldSeconds = 0.1F;
constexpr float kCoinRise = 150;
/// Between a praise word and a hint's caption.
constexpr float kWordGap = 16;

/// The box round the object's rectangle at that scale, turned as the object is, about its position.
Rect TurnedBox(const Object& object, float scale) {
    const Rect rect = object.LocalRect();
    Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2 corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
        const Vec2 turned(object.LocalRotation() * Vec3(corner * scale, 0));
        box = {glm::min(box.min, turned), glm::max(box.max, turned)};
    }
    return box;
}

/// Over the top of the item, where it lands.
constexpr float kBackOnShelfAbove = 0.9F;
constexpr float kBackOnShelfHoldSeconds = 0.9F;
/// Between a word and the screen's side.
constexpr float kScreenMargin = 24;

}  // namespace

bool IsSkipOnOffer(bool canFinish) {
    const SkipLevelRVConfig& config = *PreLoader::skipLevelRvConfig;
    const GameController& game = GameController::instance();
    // Until the first move, the start time is that of the level before.
    if (game.state() == GameController::GameState::StartView) return false;
    const float played = static_cast<float>(Service<Clock>().Time()) - game.levelStartTime;
    return config.enabled && !canFinish && played > config.delayToDisplaySkipRV;
}

void MainUi::UpdateUiProgressBar(bool isClearance, float bili, bool isCarRoof, Handle<ItemData> addgoldItem) {
    // What the level was won with stands.
    if (_phase == Phase::Won) return;
    const bool ownsButtons = !IsMetaFlow();

    ShowFill(*gameInfo.progressBar, *gameInfo.progressText, bili);
    if (PreLoader::abTestsConfig->GameMeta) ForwardProgressToMetaHud(bili, isClearance, isCarRoof);
    SetEncouragementText(bili);
    if (ownsButtons) gameInfo.nextBtn->SetActive(isClearance);
    gameInfo.skipBtn->GetObject().SetActive(ownsButtons && IsPlaying() && IsSkipOnOffer(isClearance));
    clearanceRatio = bili;
    GameplayController::instance().clearanceRatio = bili;
    if (ownsButtons) ShowUndo(isCarRoof);
    gameInfo.carRoofShengyin->SetActive(isCarRoof);
    if (addgoldItem) PopCoins(*addgoldItem);
    if (bili >= 1) NextButtonClicked();
}

void MainUi::ShowUndo(bool isCarRoof) {
    gameInfo.chehuiItemBtn->SetActive(isCarRoof || PreLoader::abTestsConfig->CancelButtonAllTime);
    gameInfo.chehuiItemBtn->Get<UndoButtonVisualChanges>()->UpdateVisuals();
}

void MainUi::SetEncouragementText(float ratio) {
    const auto passes = [ratio](bool& passed, float threshold) {
        return ratio >= threshold && !std::exchange(passed, true);
    };
    // All three are asked, so that one big item earns one word and leaves none owing.
    const bool quarter = passes(bili25, 0.25F);
    const bool half = passes(bili50, 0.5F);
    const bool most = passes(bili80, 0.8F);
    if (quarter || half || most) ShowEncouragement();
}

void MainUi::ShowEncouragement() {
    const std::vector<std::string> words = SplitText(encouragementStr, ',');
    gameInfo.encouragementText->text = Service<Random>().Pick(words);

    Object& word = gameInfo.encouragementText->GetObject();
    _encouragement.Kill();
    word.SetLocalScale(0);
    word.SetActive(true);
    KeepEncouragementClear();
    _encouragement =
        Sequence(word)
            .Append(TweenScale(word, IsMetaFlow() ? kMetaWordScale : 1, kPopSeconds).SetEase(Ease::OutBack))
            .AppendInterval(kWordHoldSeconds)
            .Append(TweenScale(word, 0, kLeaveSeconds).SetEase(Ease::Linear))
            .OnComplete({&word, [&word] { word.SetActive(false); }});
}

void MainUi::KeepEncouragementClear() {
    Object& word = gameInfo.encouragementText->GetObject();
    if (!_encouragementHome) _encouragementHome = Vec2(word.Position());
    // At its full size, so that it does not move as it grows.
    const Rect box = TurnedBox(word, IsMetaFlow() ? kMetaWordScale : 1);
    std::vector<Rect> captions;
    for (const auto& hint :
         {gameInfo.tutorialItemDragGo, gameInfo.tutorialItemClickOnGo, gameInfo.tutorialDraggingGo}) {
        if (hint->IsActiveInHierarchy()) captions.push_back(hint->Get<TutorialHint>()->CaptionRect());
    }
    // From the highest caption down, so that one moved below a caption is then held clear of those under it.
    std::ranges::sort(captions, std::greater{}, [](const Rect& caption) { return caption.max.y; });
    Vec2 at = *_encouragementHome;
    for (const Rect& caption : captions) {
        const Rect covered{at + box.min - kWordGap, at + box.max + kWordGap};
        if (!covered.Intersection(caption).IsEmpty()) at.y = caption.min.y - kWordGap - box.max.y;
    }
    word.SetPosition({at, word.Position().z});
}

void MainUi::PopCoins(const ItemData& item) {
    int cubes = static_cast<int>(item.goList.size());
    if (PreLoader::abTestsConfig->GameMeta) cubes += item.crunchedItemsCount;
    const Vec3 centre = item.GetObject().Position() - 0.5F + item.bc->size / 2.0F;

    Object& popup = *Instantiate(gameInfo.addGoldModel, gameInfo.rootGo);
    popup.FindDescendant("count")->Get<Label>()->text = "+" + std::to_string(goldBeishu * cubes);
    popup.SetAnchoredPosition(CameraManager::instance().WorldToScreenPoint(centre));
    popup.SetLocalScale(0);
    Sequence(popup)
        .Append(TweenScale(popup, 1, kPopSeconds).SetEase(Ease::OutBack))
        .AppendInterval(kCoinHoldSeconds)
        .Append(TweenAnchoredPosition(popup, Axis::Y, kCoinRise, kLeaveSeconds).SetRelative())
        .OnComplete({&popup, &Object::Destroy});
}

void MainUi::SayBackOnShelf(Handle<ItemData> item) {
    if (!item) return;
    Object& word = *gameInfo.backOnShelfWord;
    // Its slot, and not where it is now: it is on its way there.
    const Vec3 slot = item->GetObject().Parent()->ToWorld(item->ShelfSlot());
    const Vec3 top = slot + (item->GetObject().Rotation() *
                             Vec3(item->bc->center.x, item->bc->size.y - 0.5F + kBackOnShelfAbove, item->bc->center.z));
    _backOnShelf.Kill();
    // Over an item at the screen's edge it would be cut in half: it slides in until it is whole. Its place is taken
    // from the middle of the canvas.
    Vec2 at = CameraManager::instance().WorldToScreenPoint(top);
    const Rect rect = word.LocalRect();
    const float half = GameInstance::instance().CanvasMediumTransform()->Size().x / 2;
    at.x = std::clamp(at.x, kScreenMargin - half - rect.min.x, half - kScreenMargin - rect.max.x);
    word.SetAnchoredPosition(at);
    word.SetLocalScale(0);
    word.SetActive(true);
    _backOnShelf = Sequence(word)
                       .Append(TweenScale(word, 1, kPopSeconds).SetEase(Ease::OutBack))
                       .AppendInterval(kBackOnShelfHoldSeconds)
                       .Append(TweenScale(word, 0, kLeaveSeconds).SetEase(Ease::Linear))
                       .OnComplete({&word, [&word] { word.SetActive(false); }});
}
