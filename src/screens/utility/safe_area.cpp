/*
 * Turns the safe area into anchors, which are fractions of the screen: the full screen gives (0,
 * 0) to (1, 1).
 */
#include "screens/utility/safe_area.hpp"

#include "engine/platform/input.hpp"
#include "engine/scene/object.hpp"

using namespace engine;

DESCRIBE(SafeArea) {}

void SafeArea::Refresh() {
    if (GetSafeArea() != LastSafeArea) ApplySafeArea(GetSafeArea());
}

Rect SafeArea::GetSafeArea() { return {Vec2(0), Vec2(kScreenSize)}; }

void SafeArea::ApplySafeArea(const Rect& area) {
    LastSafeArea = area;
    GetObject().SetAnchors(area.min / Vec2(kScreenSize), area.max / Vec2(kScreenSize));
}
