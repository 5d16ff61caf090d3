#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/renderer.hpp"
#include "engine/ui/canvas_list.hpp"
#include "engine/ui/paint/painted_pieces.hpp"

namespace engine {

class Painter;

/// Paints the layers that belong after that camera, or with none those over all cameras, and flushes the painter.
void PaintCanvases(Painter& painter, std::span<const CanvasLayer> layers, const Camera* camera);

/// The service that draws the canvases into the renderer's frames. It touches GL only from the first frame on.
///
/// A frame's canvases are painted before any camera draws, and kept; what they paint is compared with the last
/// frame's, and only what reaches into the part of the frame that is drawn anew is sent to GL. A frame in which
/// nothing that they are painted from changed (the objects, as `SceneChanges` counts them, the graphics' looks, the
/// groups, looks and canvases, the cameras) paints nothing, and keeps the last frame's calls.
class CanvasRenderer final : public Overlay {
public:
    CanvasRenderer();
    ~CanvasRenderer() override;

    OverlayChanges Prepare(Renderer& renderer, std::span<Camera* const> cameras) override;
    void DrawAfter(Renderer& renderer, const Camera& camera) override;
    void Draw(Renderer& renderer) override;

private:
    struct Resources;
    struct Sources;

    void Paint(int slot);
    /// Whether this frame would paint what the last painted, which `_sources` were taken from.
    bool PaintsAsBefore(const Renderer& renderer, std::span<Camera* const> cameras) const;

    Renderer& _renderer;
    std::unique_ptr<Resources> _resources;
    /// The cameras of this frame, in order, and a last slot for the canvases over them all.
    std::vector<const Camera*> _slots;
    /// Kept only for a frame in which the atlas filled up, which is painted as it is drawn.
    std::optional<std::vector<CanvasLayer>> _layers;
    /// What the last frame painted, and how often the atlas had been cleared by then; none when it cannot be told.
    std::optional<std::vector<PaintedPiece>> _painted;
    int _atlasClears = 0;
    /// What the last frame painted was painted from; none when it cannot be told.
    std::unique_ptr<Sources> _sources;
};

}  // namespace engine
