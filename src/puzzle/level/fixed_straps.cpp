#include "puzzle/level/fixed_straps.hpp"

#include <algorithm>
#include <map>
#include <vector>

using namespace engine;

namespace {

/// A cargo strap's band, the standing-off of its buckle, and the lift of what lies on the floor.
constexpr float kWidth = 0.21F;
constexpr float kThickness = 0.035F;
constexpr float kLift = 0.005F;
/// Below this front the buckle sits on the top.
constexpr float kLowestFrontForABuckle = 0.35F;
constexpr float kCubeHalf = 0.5F;
constexpr const char* kBand = "yellow";
constexpr const char* kMetal = "steel";
constexpr const char* kLever = "slate";

Json Vector(Vec3 value) { return Json(Json::Array{Json(value.x), Json(value.y), Json(value.z)}); }

Json Box(Vec3 size, Vec3 at, const char* color, float round = 0) {
    Json part{Json::Object{}};
    part.Set("box", Vector(size));
    if (round > 0) part.Set("round", Json(round));
    part.Set("at", Vector(at));
    part.Set("color", Json(color));
    return part;
}

/// The straps that run over a column: two at the outer columns of a wide item, one over a narrow one, inside the body.
std::vector<float> StrapLines(int lowest, int highest, const Bounds& body) {
    std::vector<float> lines{static_cast<float>(lowest)};
    if (highest > lowest) lines.push_back(static_cast<float>(highest));
    if (body.Size().x > 2 * kWidth) {
        for (float& line : lines) line = std::clamp(line, body.min.x + kWidth, body.max.x - kWidth);
    }
    if (lines.size() == 2 && lines[1] - lines[0] < 2 * kWidth) lines = {(lines[0] + lines[1]) / 2};
    return lines;
}

void AddStrap(Json::Array& parts, float x, const std::map<int, float>& tops, const Bounds& body) {
    const float base = -kCubeHalf;
    const int first = tops.begin()->first;
    const int last = tops.rbegin()->first;
    const float front = std::max(static_cast<float>(first) - kCubeHalf, body.min.z) - kThickness / 2;
    const float back = std::min(static_cast<float>(last) + kCubeHalf, body.max.z) + kThickness / 2;
    const auto heightAt = [&](int z) {
        const auto found = tops.find(z);
        return found == tops.end() ? base + kLift : found->second;
    };
    const auto rise = [&](float z, float from, float to) {
        const float low = std::min(from, to);
        const float high = std::max(from, to) + kThickness;
        parts.push_back(Box({kWidth, high - low, kThickness}, {x, (low + high) / 2, z}, kBand));
    };

    // Over the top, a run of equal heights at a time, and down at each step between them.
    rise(front, base, heightAt(first));
    for (int z = first; z <= last;) {
        int end = z;
        while (end < last && heightAt(end + 1) == heightAt(z)) ++end;
        const float from = z == first ? front : static_cast<float>(z) - kCubeHalf;
        const float to = end == last ? back : static_cast<float>(end) + kCubeHalf;
        const float height = heightAt(z);
        parts.push_back(
            Box({kWidth, kThickness, to - from + kThickness}, {x, height + kThickness / 2, (from + to) / 2}, kBand));
        if (end < last) {
            const float next = heightAt(end + 1);
            const float step = static_cast<float>(end) + kCubeHalf + (next < height ? kThickness : -kThickness) / 2;
            rise(step, height, next);
        }
        z = end + 1;
    }
    rise(back, base, heightAt(last));

    // Where it meets the floor, a plate that holds it.
    for (const float foot : {front, back})
        parts.push_back(Box({kWidth + 0.08F, 0.05F, 0.1F}, {x, base + 0.025F, foot}, kMetal, 0.015F));

    // The ratchet, where the camera sees it: halfway up the front, or on the top of a low item.
    const float frontTop = heightAt(first);
    Vec3 buckle{x, base + (frontTop - base) * 0.5F, front - kThickness / 2 - 0.02F};
    Vec3 size{kWidth + 0.07F, 0.15F, 0.05F};
    Vec3 lever{0, 0, -0.03F};
    if (frontTop - base < kLowestFrontForABuckle) {
        buckle = {x, frontTop + kThickness + 0.02F, std::min(front + 0.25F, back)};
        size = {kWidth + 0.07F, 0.05F, 0.15F};
        lever = {0, 0.03F, 0};
    }
    parts.push_back(Box(size, buckle, kMetal, 0.02F));
    parts.push_back(Box({kWidth - 0.03F, 0.04F, 0.04F}, buckle + lever, kLever, 0.01F));
}

}  // namespace

Json StrapsModel(std::span<const Int3> offsets, const Bounds& body) {
    Json::Array parts;
    if (!offsets.empty() && !body.IsEmpty()) {
        const auto [lowest, highest] = std::ranges::minmax(offsets, {}, [](Int3 cell) { return cell.x; });
        for (const float line : StrapLines(lowest.x, highest.x, body)) {
            // The top of the column under the strap, cell by cell from front to back, no higher than the model.
            const int column = static_cast<int>(std::lround(line));
            std::map<int, float> tops;
            for (const Int3 cell : offsets) {
                if (cell.x != column) continue;
                const float top = std::min(static_cast<float>(cell.y) + kCubeHalf, body.max.y);
                const auto [place, fresh] = tops.try_emplace(cell.z, top);
                if (!fresh) place->second = std::max(place->second, top);
            }
            if (!tops.empty()) AddStrap(parts, line, tops, body);
        }
    }
    Json model{Json::Object{}};
    model.Set("shadow", Json(false));
    model.Set("parts", Json(std::move(parts)));
    return model;
}
