#pragma once

#include "engine/scene/component.hpp"

namespace engine {
class Image;
class Label;
}  // namespace engine

/// A line of text that fades in, floats up, fades out and destroys its object.
class MessageEffect : public engine::Component {
public:
    REFLECT(MessageEffect, engine::Component)

    void ChangeText(std::string newMessage);

    engine::Handle<engine::Image> bg;
    engine::Handle<engine::Label> text;

private:
    void OnStart() override;
    void FadeAway();
};
