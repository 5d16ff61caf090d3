#include "frameworks/screens/popup_background_blocker.hpp"

#include "engine/scene/object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_tweens.hpp"

using namespace engine;

DESCRIBE(Ostrel::UIFramework::PopupBackgroundBlocker) {}

namespace Ostrel::UIFramework {
namespace {

constexpr Color kDim{0, 0, 0, 0.75F};
constexpr float kFadeSeconds = 0.15F;

}  // namespace

void PopupBackgroundBlocker::Init(Object& parent) {
    Object& object = GetObject();
    object.SetParent(&parent);
    object.layer = parent.layer;
    object.StretchOverParent();
    object.Add<Image>()->color = kDim;
    object.Add<CanvasGroup>();
    Hide();
}

void PopupBackgroundBlocker::Show() {
    GetObject().SetActive(true);
    FadeTo(1);
}

void PopupBackgroundBlocker::FadeOut() { FadeTo(0); }

void PopupBackgroundBlocker::Hide() {
    CanvasGroup& group = *GetObject().Get<CanvasGroup>();
    KillTweens(group);
    group.alpha = 0;
    GetObject().SetActive(false);
}

void PopupBackgroundBlocker::FadeTo(float alpha) {
    TweenFade(*GetObject().Get<CanvasGroup>(), alpha, kFadeSeconds).SetUnscaled();
}

}  // namespace Ostrel::UIFramework
