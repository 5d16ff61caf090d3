#include "backend/samples/example_main_canvas.hpp"

#include "backend/samples/example_save_system.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/pointer_events.hpp"

using namespace engine;
using namespace Corvith::TavrinExample;
using namespace Zarnik::Tavrin;

DESCRIBE(ExampleMainCanvas) {
    FIELDS(NotConnectedScreen, ConnectedScreen, LeaderboardUI, CloudSaveAccountResolutionPopup, GenericPopup);
}

namespace {

// The sample is an app of its own, and this is its first scene.
constexpr const char* kSampleScene = "CloudSample";
constexpr const char* kClickSound = "Assets/_Game/Content/Audio/Ui/Click.wav";

std::vector<CloudSaveAccountDisplay::ItemData> Summary(int level, int soft) {
    return {{.Value = fmt::format("Level {}", level)}, {.Value = fmt::format("Soft {}", soft)}};
}

template <class T>
int FirstValue(const Data::Records& records, int T::* member) {
    for (const Data::Record& record : records) {
        if (const auto* match = dynamic_cast<const T*>(record.get())) return match->*member;
    }
    return 0;
}

}  // namespace

Handle<ExampleMainCanvas> ExampleMainCanvas::Instance() {
    if (!*_instance) *_instance = Service<World>().FindFirst<ExampleMainCanvas>();
    return *_instance;
}

void ExampleMainCanvas::OnWake() {
    *_instance = this;
    NotConnectedScreen->Show();
    ConnectedScreen->Hide();
    CloudSaveAccountResolutionPopup->Hide();
    GenericPopup->Hide();
    LeaderboardUI->Hide();
    // The game's own installer, which does this for its screens, does not run in the sample.
    Service<PointerEvents>().onControlPressed.Add({this, [](Control&) { PlaySound(kClickSound); }});
}

void ExampleMainCanvas::ShowConnectedScreen() {
    NotConnectedScreen->Hide();
    ConnectedScreen->Show();
}

void ExampleCloudDataConfig::InstallData(Managers::TavrinManager& tavrinManager) {
    tavrinManager.CreateData<LevelSaveData>();
    tavrinManager.CreateData<CurrenciesSaveData>();
}

void ExampleCloudDataConfig::OpenCloudSaveSelectAccountPopUp(const Data::Records& otherData,
                                                             Server::MergeChoice closeCallback) {
    Log::Error("cloud save choice");
    ExampleMainCanvas::Instance()->CloudSaveAccountResolutionPopup->Show(
        Summary(ExampleSaveSystem::GetCurrentLevel(), ExampleSaveSystem::GetCurrentSoft()),
        Summary(FirstValue(otherData, &LevelSaveData::level), FirstValue(otherData, &CurrenciesSaveData::soft)),
        std::move(closeCallback));
}

void ExampleCloudDataConfig::ReloadGame() {
    ExampleMainCanvas::Instance()->ConnectedScreen->Hide();
    Service<Scenes>().LoadAsync(kSampleScene);
}

void ExampleCloudDataConfig::OnDataLoaded(bool isReloading) {
    Log::Info("On Data Loaded, isReloading: {}", isReloading ? "True" : "False");
}
