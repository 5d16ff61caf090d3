#pragma once

#include "engine/scene/object.hpp"

// Small components that decide when their object, or a child of it, is there.

/// Hides its object when it wakes, and shows it again after the delay.
class ActiveAfterDelay : public engine::Component {
public:
    REFLECT(ActiveAfterDelay, engine::Component)

    float delay = 0;

private:
    void OnWake() override;
    void ActiveNow() { GetObject().SetActive(true); }
};

/// Shortly after it starts, puts a copy of the target at its object's origin.
class CopyObjectInside : public engine::Component {
public:
    REFLECT(CopyObjectInside, engine::Component)

    engine::Handle<engine::Object> target;

private:
    void OnStart() override;
    void CopyGameObejct();
};

class DestroySelfAfterDelay : public engine::Component {
public:
    REFLECT(DestroySelfAfterDelay, engine::Component)

    float DelayTillDestroy = 2;

private:
    void OnStart() override { GetObject().DestroyAfter(DelayTillDestroy); }
};

/// Keeps its object across scene loads.
class dontDistroy : public engine::Component {
public:
    REFLECT(dontDistroy, engine::Component)

private:
    void OnStart() override { GetObject().KeepAcrossScenes(); }
};
