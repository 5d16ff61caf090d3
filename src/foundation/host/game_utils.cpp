/*
 * Helpers that parent scene objects, set their layers and measure a signed angle. Those that take
 * objects do nothing when one is missing.
 */
#include "foundation/host/game_utils.hpp"

#include "engine/core/log.hpp"

#include <cmath>

using namespace engine;

namespace GameUtils {
namespace {

constexpr float kZeroLength = 1e-5F;

bool IsZero(Vec3 vector) { return glm::length(vector) <= kZeroLength; }

}  // namespace

void SetParent(Handle<Object> child, Handle<Object> parent, bool isShow) {
    if (!child || !parent || child == parent) return;
    child->SetParent(parent);
    child->ResetLocalPose();
    child->SetActive(isShow);
}

void SetLayer(Handle<Object> go, int layer) {
    if (go) go->Visit([layer](Object& object) { object.layer = layer; });
}

void SetLayerFromParent(Handle<Object> go) {
    if (go && go->Parent()) SetLayer(go, go->Parent()->layer);
}

float GetAngle(Vec3 a, Vec3 b, bool isYgnoreY) {
    if (IsZero(a) || IsZero(b))
        Log::Error("Seeking angle parameters error:Vector3.zero not allowed，v1={{v1}} v2={{v2}}");
    // The flattening follows the check above, so a vertical direction is not logged; it becomes
    // zero here and gives 0 below.
    if (isYgnoreY) a.y = b.y = 0;
    const Vec3 onward = b - a;
    if (IsZero(a) || IsZero(onward)) return 0;
    const float cosine = glm::dot(glm::normalize(a), glm::normalize(onward));
    // Rounding can push the cosine just past 1, where acos would give NaN.
    const float angle = std::acos(glm::clamp(cosine, -1.0F, 1.0F)) / kRadiansPerDegree;
    // With a = (0, 0, 1) and b = (1, 0, 1) the onward direction is (1, 0, 0), and the result is
    // +90; with b = (-1, 0, 1) it is -90.
    return a.z * onward.x - a.x * onward.z >= 0 ? angle : -angle;
}

}  // namespace GameUtils
