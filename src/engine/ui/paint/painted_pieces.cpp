#include "engine/ui/paint/painted_pieces.hpp"

#include <cmath>
#include <unordered_map>

namespace engine {
namespace {

// A pixel is drawn when its centre lies in a shape, so a rectangle that holds no centre along one side, as a shape
// clipped to the edge of a page scrolled away, touches none.
bool HoldsPixelCentres(const Rect& pixels) {
    const auto holds = [](float low, float high) { return std::floor(high - 0.5F) >= std::ceil(low - 0.5F); };
    return !pixels.IsEmpty() && holds(pixels.min.x, pixels.max.x) && holds(pixels.min.y, pixels.max.y);
}

}  // namespace

std::vector<Rect> ChangedPixels(std::span<const PaintedPiece> before, std::span<const PaintedPiece> after) {
    std::vector<Rect> changed;
    const auto include = [&](const Rect& pixels) {
        if (HoldsPixelCentres(pixels)) changed.push_back(pixels);
    };
    // Each owner's pieces of the last frame, in order.
    std::unordered_map<const void*, std::vector<std::size_t>> earlier;
    for (std::size_t i = 0; i < before.size(); ++i) earlier[before[i].owner].push_back(i);
    std::unordered_map<const void*, std::size_t> turns;
    std::vector<bool> matched(before.size());
    // The unchanged pieces must keep their order, or one may now cover another that it lay under.
    std::optional<std::size_t> lastKept;
    for (const PaintedPiece& piece : after) {
        const std::size_t turn = turns[piece.owner]++;
        const auto found = earlier.find(piece.owner);
        if (found != earlier.end() && turn < found->second.size()) {
            const std::size_t index = found->second[turn];
            const PaintedPiece& old = before[index];
            matched[index] = true;
            if (old.look == piece.look && old.pixels == piece.pixels && (!lastKept || index > *lastKept)) {
                lastKept = index;
                continue;
            }
            include(old.pixels);
        }
        include(piece.pixels);
    }
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (!matched[i]) include(before[i].pixels);
    }
    return changed;
}

}  // namespace engine
