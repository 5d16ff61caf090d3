/*
 * Builds small objects from JSON served from memory and checks what their components wrote
 * elsewhere: to cameras, or to a picture, a preference and the mixer. Make lets a frame pass
 * first, so the checks see the state after it.
 */
#include "engine/audio/audio.hpp"
#include "engine/platform/stores.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/image.hpp"
#include "screens/leftovers/settings_ui.hpp"
#include "support/engine_test.hpp"

using namespace engine;

namespace {

class MenuComponents : public EngineTest {
protected:
    // A new number in the address gives each call its own template, so one test can build several
    // objects.
    Handle<Object> Make(const std::string& json) {
        const std::string address = fmt::format("Assets/fixture{}.template.json", ++_made);
        Provide(address, json);
        const Handle<Object> object = Instantiate(address);
        Step();
        return object;
    }

private:
    int _made = 0;
};

TEST_F(MenuComponents, TheCameraIsFittedToTheScreensShape) {
    struct Case {
        const char* fields;
        float fieldOfView;
        float viewportBottom;
        float orthographicSize;
    };
    // The screen's own aspect is 0.5625: 1.125 makes it half as wide as the design, and 0.28125 twice.
    for (const Case& fit : {
             // In the second case the screen has 0.5625 / 1.125 = 0.5 of the wanted aspect: the
             // view's bottom lies at (1 - 0.5) / 2 = 0.25, and the orthographic size is 10, twice
             // the 5 of the unscaled case.
             Case{R"("isAdjustFovOnly": true, "isTargetPortrait": true)", 40, 0, 5},
             Case{R"("targetaspect": 1.125)", 40, 0.25F, 10},
             Case{R"("targetaspect": 1.125, "isAdjustFovOnly": true)", 60, 0, 10},
             Case{R"("targetaspect": 1.125, "isAdjustFovOnly": true, "isHasVirtualCam": true)", 40, 0, 10},
             Case{R"("targetaspect": 0.28125, "isAdjustFovOnly": true)", 20, 0, 5},
             Case{R"("targetaspect": 0.28125, "isAdjustFovOnly": true, "isTargetPortrait": true)", 30, 0, 5},
         }) {
        SCOPED_TRACE(fit.fields);
        // The flat camera starts at size 1, so a result of 5 or 10 must have been written by the
        // fitting.
        const Handle<Object> root = Make(fmt::format(
            R"({{"Camera": {{"fieldOfView": 40}}, "CameraScale": {{"mainCamera": ".", "secondaryCamera": "Flat", {}}},
                 "children": [{{"name": "Flat", "Camera": {{"orthographic": true, "orthographicSize": 1}}}}]}})",
            fit.fields));
        EXPECT_FLOAT_EQ(root->Get<Camera>()->fieldOfView, fit.fieldOfView);
        EXPECT_FLOAT_EQ(root->Get<Camera>()->viewport.min.y, fit.viewportBottom);
        EXPECT_FLOAT_EQ(root->Find("Flat")->Get<Camera>()->orthographicSize, fit.orthographicSize);
    }
}

TEST_F(MenuComponents, TheLegacyPanelFlipsItsPreferenceItsPictureAndTheMixer) {
    Service<Preferences>().SetInt("effectsMuted", 1);
    const Handle<Object> panel = Make(R"({
        "SettingsUI": {"soundToggle": ".", "musicToggle": "Other", "hapticToggle": "Other",
                       "myFirstImageEff": "sound", "mySecondImageEff": "sound_off"},
        "Image": {}, "children": [{"name": "Other", "Image": {}}]})");
    EXPECT_EQ(panel->Get<Image>()->sprite, Sprite("sound"));
    panel->Get<SettingsUI>()->effectChange();
    EXPECT_EQ(panel->Get<Image>()->sprite, Sprite("sound_off"));
    // The default of -1 tells a stored 0 from a missing key. Here 1 goes with the picture "sound",
    // and 0 with "sound_off" and -100 decibels.
    EXPECT_EQ(Service<Preferences>().GetInt("effectsMuted", -1), 0);
    EXPECT_EQ(Service<Audio>().Decibels(SoundGroup::volEff), -100);
}

}  // namespace
