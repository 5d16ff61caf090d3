/*
 * Opens, covers and closes panels through UIPanelManager and checks what is loaded and visible. A
 * panel counts as open at once, but its template loads during later steps, so the tests step
 * before they look at the result. The panels share one template, and its BaseUIData component lets
 * LoadedCount find each loaded copy.
 */
#include "engine/scene/world.hpp"
#include "foundation/host/game_instance.hpp"
#include "foundation/ui/ui_panel_manager.hpp"
#include "support/engine_test.hpp"

using namespace engine;
using Dovrel::UI::Window::UIPanelManager;

namespace {

// The manager tells panels apart by type, so each pair of flags becomes a class of its own.
template <bool IsFullScreen, bool ShowsOverFullScreen>
struct Panel : BaseUIPanel {
    Panel() {
        Path = "Assets/Panel.template.json";
        m_bFullScreen = IsFullScreen;
        m_bCanShowFullScreen = ShowsOverFullScreen;
    }
};
using Plain = Panel<false, false>;
using Cover = Panel<true, false>;
using Toast = Panel<false, true>;

class UiPanels : public EngineTest {
protected:
    UiPanels() { Provide("Assets/Panel.template.json", R"({"BaseUIData": {}})"); }

    template <class T>
    bool IsVisible() const {
        return manager.GetOpenWindowModule<T>()->IsVisible;
    }
    static std::size_t LoadedCount() { return Service<World>().FindAll<BaseUIData>().size(); }

    // Loaded panels are placed under the object of this name, so it has to exist before one loads.
    Handle<Object> canvas = Object::Create("MediumCanvas");
    UIPanelManager& manager = UIPanelManager::instance();
};

TEST_F(UiPanels, APanelLoadsOnceAndNotAtAllWhenClosedMeanwhile) {
    std::vector<std::any> received;
    const auto receive = [&](const std::any& value) { received.push_back(value); };
    manager.Open<Plain>(receive, 1);
    // The load is still pending, so this call only replaces the parameter: 2 arrives and 1 never
    // does.
    manager.Open<Plain>(receive, 2);
    manager.Open<Toast>(receive);
    // Closed before its load ends, the toast creates no object and its callback stays silent.
    manager.Close<Toast>();
    Step(5);
    EXPECT_EQ(LoadedCount(), 1);
    EXPECT_TRUE(manager.GetOpenWindowModule<Plain>()->IsCanUpdate());
    // The callback hears the parameter first and then the loaded object.
    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(std::any_cast<int>(received[0]), 2);
    EXPECT_EQ(std::any_cast<Handle<Object>>(received[1])->Parent(), canvas);

    manager.Close<Plain>();
    EXPECT_EQ(LoadedCount(), 0);
}

TEST_F(UiPanels, AFullScreenPanelHidesOthersUntilItIsClosedByItsClass) {
    manager.Open<Plain>();
    manager.Open<Toast>();
    for (const bool byClass : {true, false}) {
        manager.Open<Cover>();
        Step(5);
        // None of these three calls may bring the plain panel back while the cover is open; the
        // toast is allowed above it.
        manager.ShowOrHideAllWindow(true);
        manager.Visible<Plain>(true);
        manager.Open<Plain>();
        EXPECT_TRUE(IsVisible<Cover>() && IsVisible<Toast>() && !IsVisible<Plain>());
        // Closing by class shows the hidden panel again, while closing by type id leaves it
        // hidden.
        byClass ? manager.Close<Cover>() : manager.Close(typeid(Cover));
        EXPECT_FALSE(manager.IsOpen<Cover>());
        EXPECT_EQ(IsVisible<Plain>(), byClass);
    }
}

TEST_F(UiPanels, AMissingTemplateLeavesThePanelOpenAndEmpty) {
    BaseUIPanel panel;
    panel.Path = "Assets/None.template.json";
    panel.Open();
    Step(5);
    // A failed load does not close the panel, so an open panel may have no object.
    EXPECT_TRUE(panel.IsOpened && !panel.getGo());
    EXPECT_EQ(log.TakeErrors("Could not load panel Assets/None"), 1);
    log.TakeErrors("no such asset");
}

}  // namespace
