#pragma once

#include "engine/motion/tween.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Animator;
}

/// A customer's figure: any one of its bodies with any one of its faces. It is invisible until it is dressed.
/// Positions are in its parent.
class ClientModel : public engine::Component {
public:
    REFLECT(ClientModel, engine::Component)

    /// Dresses it at random, and has it walk in and greet.
    void ShuffleCharacter(bool isVip);

    /// Both turn it the way that it goes; one that steps up then turns back to face the player.
    void StepUpTo(engine::Vec3 position, float seconds);
    engine::Tween LeaveFor(engine::Vec3 position, float seconds);
    /// Ends any walk, and stands there unseen.
    void WaitAt(engine::Vec3 position);

private:
    void OnWake() override;

    void Undress();
    /// The angles at which it faces that position.
    engine::Vec3 Heading(engine::Vec3 position) const;

    engine::Handle<engine::Animator> m_animator;
    engine::Handle<engine::Object> m_bodyParent;
    engine::Handle<engine::Object> m_faceParent;
    /// What a VIP wears and carries.
    engine::Handle<engine::Object> m_locker;
    /// The money in an ordinary customer's hand.
    engine::Handle<engine::Object> m_monay;
    engine::Vec3 _restAngles{0};
};
