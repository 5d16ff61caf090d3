#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/renderer.hpp"
#include "engine/ui/paint/painter.hpp"

namespace engine {

/// Keeps a frame's calls to a paint device, so that they are made once the frame knows which of its pixels it
/// draws anew; or, while live, passes them on at once.
class PaintRecording final : public PaintDevice {
public:
    explicit PaintRecording(PaintDevice& device) : _device(device) {}

    /// Forgets the calls kept, and keeps those that follow unless `live`.
    void Begin(bool live);
    /// The calls that follow belong to this slot.
    void BeginSlot(int slot) { _slot = slot; }
    int SlotOf(int call) const { return _calls.at(call).slot; }
    /// The preview of a kept call, if it is one.
    const Preview* PreviewOf(int call) const;

    /// Makes the slot's calls. With `within`, a rectangle of the target's pixels, it leaves out what lies wholly
    /// outside that, by the pieces that the painter painted.
    void Replay(int slot, std::span<const PaintedPiece> pieces, const std::optional<Viewport>& within);

    void Draw(const std::vector<PaintVertex>& vertices, std::span<const std::uint32_t> indices, Atlas& atlas) override;
    void Blur(float radius) override;
    void DrawPreview(const Preview& preview, const std::optional<Rect>& pixelClip) override;

private:
    struct Call {
        int slot = 0;
        std::vector<PaintVertex> vertices;
        std::vector<std::uint32_t> indices;
        Atlas* atlas = nullptr;
        std::optional<float> blur;
        std::optional<Preview> preview;
        std::optional<Rect> pixelClip;
    };

    PaintDevice& _device;
    bool _live = true;
    int _slot = 0;
    std::vector<Call> _calls;
    std::vector<std::uint32_t> _chosen;
};

}  // namespace engine
