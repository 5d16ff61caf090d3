#include "backend/samples/not_connected_screen.hpp"

#include "backend/accounts/tavrin_manager.hpp"
#include "backend/samples/example_main_canvas.hpp"
#include "engine/scene/object.hpp"

using Zarnik::Tavrin::Managers::TavrinManager;

DESCRIBE(NotConnectedScreen) {
    FIELDS(_loadingText);
    STATE(loading);
    OPERATIONS(OnLoadClicked);
}

void NotConnectedScreen::Show() {
    loading = false;
    GetObject().SetActive(true);
    _loadingText->SetActive(false);
}

void NotConnectedScreen::Hide() {
    GetObject().SetActive(false);
    loading = false;
    _loadingText->SetActive(true);
}

void NotConnectedScreen::OnLoadClicked() {
    if (loading) return;
    loading = true;
    TavrinManager::Instance()->StartServer(std::make_shared<ExampleCloudDataConfig>(),
                                           {this, &NotConnectedScreen::OnTavrinComplete});
}

void NotConnectedScreen::OnTavrinComplete() {
    loading = false;
    ExampleMainCanvas::Instance()->ShowConnectedScreen();
}
