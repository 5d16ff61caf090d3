/*
 * Finds a truck's pieces by name, lets a visual variant replace some of them, and animates roof,
 * doors and wheels with tweens. Init has to come first, because the other methods work on the
 * handles it fills. SetCarVisual then swaps handles, so that later opening and closing move the
 * variant's pieces. A new fade or turn kills the tweens on its target before it starts, and
 * completion callbacks carry out the step that has to wait for the end of a movement.
 */
#include "puzzle/truck/car_data.hpp"

#include "puzzle/truck/truck_skin.hpp"

using namespace engine;

namespace {

constexpr int kMostWheels = 6;
constexpr float kDoorSeconds = 1;
constexpr float kRoofSeconds = 1;
constexpr float kPulseSeconds = 0.5F;
constexpr float kWheelTurnSeconds = 1;

constexpr Vec3 kSwungOpen{0, 145, 0};
constexpr Vec3 kTiltedOpen{-90, 0, 0};
constexpr Vec3 kWheelTurn{360, 0, 0};

constexpr Color kRoofShown{1, 1, 1, 1};
constexpr Color kRoofHidden{1, 1, 1, 0};
constexpr Color kWarningOn{1, 0, 0, 0.5F};
constexpr Color kWarningOff{1, 0, 0, 0};

void SetActive(std::initializer_list<Handle<Object>> pieces, bool active) {
    for (const Handle<Object>& piece : pieces) {
        if (piece) piece->SetActive(active);
    }
}

Tween TurnDoor(Handle<Object> door, Vec3 angles, Turn turn) {
    if (!door) return {};
    KillTweens(*door);
    return TweenLocalRotation(*door, angles, kDoorSeconds, turn);
}

}  // namespace

DESCRIBE(CarData) {
    FIELDS(carRoof, carRoofMaterial, chemen1, chemen2, bian1, bian2, guluList, carVisualsList, specialOpen);
}

// The frame and its child "ding" must exist, since both are used unchecked; doors and side panels
// may be missing. Wheels are looked for in the frame itself when it has no "WheelParent".
void CarData::Init() {
    const Handle<Object> frame = Frame();
    TakeRoof(frame->Find("ding"));
    carRoofMaterial->material.color = kRoofShown;

    chemen1 = frame->Find("men1");
    chemen2 = frame->Find("men2");
    bian1 = frame->Find("bian1");
    bian2 = frame->Find("bian2");
    SetActive({chemen1, chemen2, bian1, bian2}, true);
    for (const Handle<Object>& door : {chemen1, chemen2}) {
        if (door) door->SetLocalRotation(kNoRotation);
    }

    const Handle<Object> wheelParent = frame->Find("WheelParent");
    TakeWheels(wheelParent ? *wheelParent : *frame);
}

void CarData::SetCarVisual(int index) {
    const Handle<Object> variant = carVisualsList.at(index);
    // Only the renderers are switched off: deactivating the frame would also take down everything
    // that hangs under it. This has to happen before the handles are swapped below, or the old
    // pieces would stay visible.
    for (const Handle<Object>& piece : {Frame(), carRoof, chemen1, chemen2, bian1, bian2}) {
        if (piece) piece->Get<ModelRenderer>()->SetEnabled(false);
    }
    variant->SetActive(true);

    const Handle<TruckSkin> skin = variant->Get<TruckSkin>();
    if (skin->Door1) chemen1 = skin->Door1;
    if (skin->Door2) chemen2 = skin->Door2;
    if (skin->Side1) bian1 = skin->Side1;
    if (skin->Side2) bian2 = skin->Side2;
    if (skin->Top) TakeRoof(skin->Top);
    specialOpen = skin->SpecialOpen;

    // TakeWheels appends, so the old wheels are hidden and dropped first; otherwise turnAround
    // would go on turning them too.
    for (const Handle<Object>& wheel : guluList) wheel->SetActive(false);
    guluList.clear();
    TakeWheels(*variant);
}

void CarData::openTheDoor() {
    hideCarRoof();
    // The view is cleared only once the first door has finished its turn, so that the movement is
    // seen.
    TurnDoor(chemen1, specialOpen ? kTiltedOpen : kSwungOpen, Turn::Beyond360)
        .OnComplete({this, &CarData::ClearTheView});
    TurnDoor(chemen2, -kSwungOpen, Turn::Beyond360);
}

void CarData::Clearance() {
    // ClearTheView left the doors and the near side inactive, so they come back before they turn
    // shut.
    SetActive({chemen1, chemen2, bian1, bian2}, true);
    TurnDoor(chemen1, Vec3(0), Turn::Shortest);
    TurnDoor(chemen2, Vec3(0), Turn::Shortest);
    showCarRoof();
}

void CarData::hideCarRoof() {
    // The roof is deactivated after the fade, not before, or there would be no fade to see.
    FadeRoof(kRoofHidden, kRoofSeconds).OnComplete({this, [this] { carRoof->SetActive(false); }});
}

void CarData::showCarRoof() {
    if (specialOpen) return;
    carRoof->SetActive(true);
    FadeRoof(kRoofShown, kRoofSeconds);
}

void CarData::CarRoofWarning() {
    carRoof->SetActive(true);
    // One pulse takes a second: half a second to half-opaque red, half a second back to clear,
    // then the method calls itself again.
    const auto fadeOut = [this] { FadeRoof(kWarningOff, kPulseSeconds).OnComplete({this, &CarData::CarRoofWarning}); };
    FadeRoof(kWarningOn, kPulseSeconds).OnComplete({this, fadeOut});
}

void CarData::turnAround(bool bo) {
    for (const Handle<Object>& wheel : guluList) {
        KillTweens(*wheel);
        if (!bo) continue;
        wheel->SetLocalRotation(kNoRotation);
        // A finished turn calls turnAround again, which sets the wheels back to no rotation and
        // starts the next round. The loop runs until turnAround(false) kills the tweens.
        TweenLocalRotation(*wheel, kWheelTurn, kWheelTurnSeconds, Turn::Beyond360).OnComplete({this, [this] {
                                                                                                   turnAround(true);
                                                                                               }});
    }
}

Handle<Object> CarData::Frame() const { return GetObject().Find("Frame"); }

void CarData::TakeRoof(Handle<Object> roof) {
    carRoof = roof;
    carRoofMaterial = roof->Get<ModelRenderer>();
}

void CarData::TakeWheels(const Object& parent) {
    // Takes Wheel_1 to Wheel_6; a missing number is skipped and does not end the search.
    for (int number = 1; number <= kMostWheels; ++number) {
        if (const Handle<Object> wheel = parent.Find("Wheel_" + std::to_string(number))) guluList.push_back(wheel);
    }
}

Tween CarData::FadeRoof(Color to, float seconds) {
    KillTweens(*carRoofMaterial);
    return TweenColor(*carRoofMaterial, to, seconds);
}

void CarData::ClearTheView() { SetActive({chemen1, chemen2, bian1}, false); }
