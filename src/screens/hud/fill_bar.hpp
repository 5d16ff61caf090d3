#pragma once

namespace engine {
class Image;
class Label;
}  // namespace engine

/// Moves a level's fill bar to `ratio` and writes the share on it, so that a bar just short of its goal does not look
/// as if it were there. Both HUDs show their bars so; a level starts at once from an empty one (`seconds` 0).
void ShowFill(engine::Image& fill, engine::Label& share, float ratio, float seconds = 0.1F);
