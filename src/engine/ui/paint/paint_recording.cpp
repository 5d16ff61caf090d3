/*
 * Stores a frame's device calls with their own copies of vertices and indices, then makes them
 * slot by slot on the device beneath, or passes them straight on while live. A kept call's number
 * is its position in the list, and the painter's pieces carry the same count, which is how a
 * replay finds what each call painted. Begin therefore has to go with the start of the painter's
 * frame, where that count returns to zero. The atlas is held by address, so it must outlive the
 * replay.
 */
#include "engine/ui/paint/paint_recording.hpp"

namespace engine {
namespace {

/// Whether a piece may touch a pixel of the rectangle. Its edges are smoothed half a pixel beyond it.
bool Reaches(const PaintedPiece& piece, const Viewport& area) {
    // A piece ending at 9.5 still counts for an area that starts at 10, since 9.5 + 1 > 10.
    constexpr float kMargin = 1;
    return piece.pixels.max.x + kMargin > static_cast<float>(area.x) &&
           piece.pixels.min.x - kMargin < static_cast<float>(area.x + area.width) &&
           piece.pixels.max.y + kMargin > static_cast<float>(area.y) &&
           piece.pixels.min.y - kMargin < static_cast<float>(area.y + area.height);
}

}  // namespace

void PaintRecording::Begin(bool live) {
    _live = live;
    _slot = 0;
    _calls.clear();
}

const Preview* PaintRecording::PreviewOf(int call) const {
    const auto& preview = _calls.at(call).preview;
    return preview ? &*preview : nullptr;
}

void PaintRecording::Replay(int slot, std::span<const PaintedPiece> pieces, const std::optional<Viewport>& within) {
    auto piece = pieces.begin();
    for (int index = 0; index < static_cast<int>(_calls.size()); ++index) {
        Call& call = _calls[index];
        // The pieces come in the order of their calls.
        const auto first = piece;
        while (piece != pieces.end() && piece->call == index) ++piece;
        // This test comes after the walk over the pieces: were another slot's pieces not passed,
        // the iterator would stop at them and later calls would find none.
        if (call.slot != slot) continue;
        const std::span<const PaintedPiece> own(first, piece);
        const auto reaches = [&](const PaintedPiece& each) { return !within || Reaches(each, *within); };
        if (call.blur) {
            _device.Blur(*call.blur);
        } else if (call.preview) {
            if (std::ranges::any_of(own, reaches)) _device.DrawPreview(*call.preview, call.pixelClip);
        } else if (!within) {
            _device.Draw(call.vertices, call.indices, *call.atlas);
        } else {
            // The indices point into the call's whole vertex list, so that goes along uncut. The
            // stretches stay in painted order, on which blending depends.
            _chosen.clear();
            for (const PaintedPiece& each : own) {
                if (reaches(each)) {
                    _chosen.insert(_chosen.end(), call.indices.begin() + each.firstIndex,
                                   call.indices.begin() + each.endIndex);
                }
            }
            if (!_chosen.empty()) _device.Draw(call.vertices, _chosen, *call.atlas);
        }
    }
}

void PaintRecording::Draw(const std::vector<PaintVertex>& vertices, std::span<const std::uint32_t> indices,
                          Atlas& atlas) {
    if (_live) {
        _device.Draw(vertices, indices, atlas);
        return;
    }
    _calls.push_back(
        {.slot = _slot, .vertices = vertices, .indices = {indices.begin(), indices.end()}, .atlas = &atlas});
}

void PaintRecording::Blur(float radius) {
    if (_live) {
        _device.Blur(radius);
        return;
    }
    _calls.push_back({.slot = _slot, .blur = radius});
}

void PaintRecording::DrawPreview(const Preview& preview, const std::optional<Rect>& pixelClip) {
    if (_live) {
        _device.DrawPreview(preview, pixelClip);
        return;
    }
    _calls.push_back({.slot = _slot, .preview = preview, .pixelClip = pixelClip});
}

}  // namespace engine
