#pragma once

#include "engine/scene/component.hpp"

#include <optional>

/// Keeps a card's tail, which points down at the shelf, over a real item: of those in view that it can reach along the
/// card's edge, the bulkiest, the nearer to its own place of two as bulky. The card can only say "an item", and at the
/// card's middle the tail stood over the gap between two items on some shelves, where a tap picked nothing. With no
/// item in reach it goes back to its place.
class ShelfPointer : public engine::Component {
public:
    REFLECT(ShelfPointer, engine::Component)

    /// How far it may go either way from its place, within the card's straight edge.
    float reach = 0;

private:
    void OnLateUpdate() override;

    /// Its anchored x as the card placed it.
    std::optional<float> _home;
};
