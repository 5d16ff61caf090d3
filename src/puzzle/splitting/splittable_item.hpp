#pragma once

#include "engine/scene/component.hpp"

#include <string>
#include <vector>

/// On the template of an item that the saw can turn into smaller ones.
class SplittableItem : public engine::Component {
public:
    REFLECT(SplittableItem, engine::Component)

    /// Names of item templates, in shelf order.
    std::vector<std::string> itemsAfterSplit;
};

/// The hint that asks for the item to split.
class SplitUIManager : public engine::Component {
public:
    REFLECT(SplitUIManager, engine::Component)

    void HintMode(bool enableHint);

    engine::Handle<engine::Object> hintInfo;

private:
    void OnWake() override { HintMode(false); }
};
