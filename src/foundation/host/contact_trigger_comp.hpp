#pragma once

#include "engine/scene/box_collider.hpp"

/// Reports the colliders that enter and leave the box collider of its object.
class ContactTriggerComp : public engine::Component {
public:
    REFLECT(ContactTriggerComp, engine::Component)
    using Contact = engine::Delegate<void(int layer, bool isEnter, engine::Handle<engine::Object> go)>;

    void SetContactTriggerCallback(Contact callback) { contact_trigger_action = std::move(callback); }
    void ContactTriggerCallback(int layer, bool isEnter, engine::Handle<engine::Object> go) const;

private:
    void OnUpdate() override;

    Contact contact_trigger_action;
    std::vector<engine::Handle<engine::BoxCollider>> _touching;
};
