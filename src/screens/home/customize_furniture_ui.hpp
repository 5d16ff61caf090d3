#pragma once

#include "engine/scene/object.hpp"

class Furniture;
class GameDataMeta;

namespace engine {
class Image;
}

/// One variant's button in the picker.
class CustomizeMenuButton : public engine::Component {
public:
    REFLECT(CustomizeMenuButton, engine::Component)

    engine::Handle<engine::Object> selectedIcon;
    engine::Handle<engine::Object> adIcon;
    int index = 0;
    engine::Handle<engine::Image> myImage;
};

/// The picker for the colours of the room's one customisable piece. The first is free; a video unlocks each other.
class CustomizeFurnitureUI : public engine::Component {
public:
    REFLECT(CustomizeFurnitureUI, engine::Component)

    /// Also shows the piece in its chosen variant.
    void Init(engine::Handle<Furniture> fur);
    /// It does not open while the player is choosing a placeholder.
    void SwitchThisPanal(bool flag);
    void OnClickButton(int index);
    void OnClickTryToUnlockVariant();
    void UnlockFurnitureVariant(bool success);

    std::vector<engine::Handle<CustomizeMenuButton>> buttons;
    /// The panel.
    engine::Handle<engine::Object> parent;

private:
    void Choose(int index);
    void ShowChoice();

    engine::Handle<GameDataMeta> _GameData;
    engine::Handle<Furniture> customizableFurniture;
    /// The variant whose video is under way.
    int tempIndex = 0;
};
