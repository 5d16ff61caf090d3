#pragma once

#include "engine/core/color.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/sprite.hpp"

class GameDataMeta;

namespace engine {
class Image;
class Label;
}  // namespace engine

/// How far the present home is furnished. Each list has one entry for each room.
class ProgressBar : public engine::Component {
public:
    REFLECT(ProgressBar, engine::Component)

    void UpdateProgressBar();

    engine::Sprite completeSectionSprite;
    engine::Sprite incompleteSectionSprite;
    std::vector<engine::Handle<engine::Image>> fillSections;
    std::vector<engine::Handle<engine::Image>> backGroundSections;
    std::vector<engine::Handle<engine::Image>> milestones;
    std::vector<engine::Handle<engine::Label>> roomNumber;
    engine::Sprite milstoneInactive;
    engine::Sprite milestoneActive;
    engine::Sprite mileStoneFinished;
    engine::Color deactivatedRoomNumberColor;

private:
    engine::Handle<GameDataMeta> _GameData;
};
