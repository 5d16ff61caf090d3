/*
 * Runs a message's whole life from OnStart, with no call needed to end it: 1.4 s of rising, then a
 * 0.3 s fade.
 */
#include "screens/menu/message_effect.hpp"

#include "engine/scene/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_tweens.hpp"

using namespace engine;

namespace {

constexpr float kFadeSeconds = 0.3F;
constexpr float kRise = 200;
constexpr float kRiseSeconds = 1.4F;

}  // namespace

DESCRIBE(MessageEffect) { FIELDS(bg, text); }

void MessageEffect::ChangeText(std::string newMessage) { text->text = std::move(newMessage); }

void MessageEffect::OnStart() {
    // Both start clear, or the fades to 1 would have nothing to show.
    bg->color.a = 0;
    text->color.a = 0;
    TweenFade(*bg, 1, kFadeSeconds);
    TweenFade(*text, 1, kFadeSeconds);
    TweenLocalPosition(GetObject(), Axis::Y, kRise, kRiseSeconds)
        .SetRelative()
        .OnComplete({this, &MessageEffect::FadeAway});
}

void MessageEffect::FadeAway() {
    TweenFade(*bg, 0, kFadeSeconds);
    // Only the text's fade destroys the object; the background's takes equally long and must not
    // outlast it.
    TweenFade(*text, 0, kFadeSeconds).OnComplete({&GetObject(), &Object::Destroy});
}
