/*
 * Moves levels along the street relative to a marker, and picks the houses that line it. A new
 * level is placed behind the marker's present position and slides to a rest derived from the
 * marker's target, so the two agree even while the marker is still moving. Driving off advances
 * that target, which is why it has to come before the next level's slide.
 */
#include "puzzle/level/street.hpp"

#include "engine/core/random.hpp"
#include "engine/render/static_batch.hpp"
#include "puzzle/generator/level_generator.hpp"

#include <fmt/core.h>

using namespace engine;

namespace {

constexpr Vec3 kMarkerStart{0, -4, 7};
/// A departing level covers this many levels' distances, in this many of their times.
constexpr float kDriveOffDistances = 10;
constexpr float kDriveOffTimes = 5;

float LevelDistance(const test& settings) { return settings.time * static_cast<float>(settings.sudu); }

}  // namespace

DESCRIBE(SceneBg) { FIELDS(fangzi1, fangzi2); }

// Plots that the template has not set are looked up by name. The batch is rebuilt last, once the
// choice of active houses is final.
void SceneBg::SuijiShow() {
    if (!fangzi1) fangzi1 = GetObject().Find("fangzi1");
    if (!fangzi2) fangzi2 = GetObject().Find("fangzi2");
    for (const Handle<Object>& plot : {fangzi1, fangzi2}) {
        const int chosen = Service<Random>().Range(0, plot->ChildCount());
        for (int house = 0; house < plot->ChildCount(); ++house) plot->Child(house)->SetActive(house == chosen);
    }
    GetObject().GetOrAdd<StaticBatch>()->Rebuild();
}

void SceneBg::MoveTo(float z) {
    GetObject().SetPosition({0, 0, z});
    GetObject().name = fmt::format("{}", z);
}

void Street::ResetMarker() {
    test& settings = *test::testcccc();
    KillTweens(*settings.lingdian);
    settings.lingdian->SetPosition(kMarkerStart);
    settings.lingdianTargetPosZ = kMarkerStart.z;
}

void Street::PlaceAtEntry(Object& level) {
    const test& settings = *test::testcccc();
    level.SetPosition({0, 0, settings.lingdian->Position().z - LevelDistance(settings)});
}

Tween Street::SlideIn(Object& level) {
    const test& settings = *test::testcccc();
    // The marker starts at 7, so a target of 7 gives a rest at 0, and a target of 27 gives 20.
    return TweenPosition(level, Axis::Z, settings.lingdianTargetPosZ - kMarkerStart.z, settings.time);
}

void Street::DriveOff(Object& level) {
    test& settings = *test::testcccc();
    const float distance = LevelDistance(settings);
    settings.lingdianTargetPosZ += distance;
    TweenPosition(*settings.lingdian, Axis::Z, settings.lingdianTargetPosZ, settings.time);
    KillTweens(level);
    // With a `time` of 2 and a `sudu` of 10 the distance is 20: the marker moves on 20 in 2
    // seconds, the level 200 in 10.
    TweenPosition(level, Axis::Z, level.Position().z + kDriveOffDistances * distance, kDriveOffTimes * settings.time)
        .OnComplete({&level, &Object::Destroy});
}
