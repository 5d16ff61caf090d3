#pragma once

#include "engine/scene/object.hpp"
#include "frameworks/screens/ui_screen.hpp"

/// Offers one more package for a video when the stored ones have run out.
class GetAnotherFurniturePopup : public Ostrel::UIFramework::UIScreen<> {
public:
    REFLECT(GetAnotherFurniturePopup, UIScreen)

    void OnClickOpenAnotherPackageRV();
    void OnClickClosePopup() { UI_Close(); }

    engine::Handle<engine::Object> skipRVButton;

private:
    void OnOpening() override;
    void OnOpened() override;
};
