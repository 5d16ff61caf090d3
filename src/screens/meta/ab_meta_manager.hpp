#pragma once

#include "foundation/singletons/scene_singleton.hpp"

namespace Ostrel::UIFramework {
class UIFrame;
}

/// Marks the meta flow: while it lives, the puzzle scene plays one level, for stars, and then returns to the menu.
/// ("AB" is for the remote test that chooses the flow.)
class ABMetaManager : public SceneSingleton<ABMetaManager> {
public:
    REFLECT(ABMetaManager, SceneSingleton<ABMetaManager>)

    /// Opens the level-complete screen.
    void OpenLeaderBoardWindow();

private:
    void OnStart() override;

    engine::Handle<Ostrel::UIFramework::UIFrame> _uiFrame;
};

/// With `GameMeta`, brings the meta flow's objects to life while the scene wakes. Without it they never wake.
class ABMetaTrigger : public engine::Component {
public:
    REFLECT(ABMetaTrigger, engine::Component)

    /// `GameMeta`, as it was when this woke.
    bool metaAb = false;
    engine::Handle<engine::Object> metaObjectsContainer;

private:
    void OnWake() override;
};
