#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/renderer.hpp"
#include "engine/ui/canvas_list.hpp"

namespace engine {

class Painter;

/// Paints the layers that belong after that camera, or with none those over all cameras, and flushes the painter.
void PaintCanvases(Painter& painter, std::span<const CanvasLayer> layers, const Camera* camera);

/// The service that draws the canvases into the renderer's frames. It touches GL only from the first frame on.
class CanvasRenderer final : public Overlay {
public:
    CanvasRenderer();
    ~CanvasRenderer() override;

    void DrawAfter(Renderer& renderer, const Camera& camera) override;
    void Draw(Renderer& renderer) override;

private:
    struct Resources;

    void Paint(const Camera* camera);

    Renderer& _renderer;
    std::unique_ptr<Resources> _resources;
    /// Listed once for a frame, however many cameras it has.
    std::optional<std::vector<CanvasLayer>> _layers;
};

}  // namespace engine
