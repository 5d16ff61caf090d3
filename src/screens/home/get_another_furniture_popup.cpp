/*
 * Hides the skip button as the popup opens and shows it one second after opening has finished;
 * accepting asks HomeDecorationManager for the video and then closes the popup.
 */
#include "screens/home/get_another_furniture_popup.hpp"

#include "screens/home/home_decoration_manager.hpp"

namespace {

constexpr float kSkipDelay = 1;

}  // namespace

DESCRIBE(GetAnotherFurniturePopup) {
    FIELDS(skipRVButton);
    OPERATIONS(OnClickOpenAnotherPackageRV, OnClickClosePopup);
}

void GetAnotherFurniturePopup::OnOpening() { skipRVButton->SetActive(false); }

void GetAnotherFurniturePopup::OnOpened() {
    Invoke([this] { skipRVButton->SetActive(true); }, kSkipDelay);
}

void GetAnotherFurniturePopup::OnClickOpenAnotherPackageRV() {
    HomeDecorationManager::sharedInstace()->OnClickGetAnotherFurniture();
    UI_Close();
}
