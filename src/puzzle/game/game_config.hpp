#pragma once

#include "foundation/singletons/singleton.hpp"

/// The addresses of the puzzle's content, and the app's screen set-up.
class GameConfig : public Singleton<GameConfig> {
public:
    REFLECT(GameConfig, Singleton<GameConfig>)

    /// At each start of the puzzle scene.
    void Init();

    /// The address of a template from its path under the content folder, such as "Item/sofa".
    static std::string ContentTemplate(std::string_view path);

    static constexpr const char* kContentPath = "Assets/_Game/Content/";
    static constexpr const char* levelDesignDataPath = "Assets/_Game/Content/LevelDesignData/";
    static constexpr const char* level_done = "Assets/_Game/Content/Audio/LevelDone.wav";
    static constexpr const char* dragItem = "Assets/_Game/Content/Audio/ItemDropped.wav";
    static constexpr const char* itemMoved = "Assets/_Game/Content/Audio/ItemMoved.wav";
    static constexpr const char* OverTheRoofWarning = "Assets/_Game/Content/Audio/OverTheRoofWarning.wav";
    static constexpr const char* crunchSFX = "Assets/_Game/Content/Audio/crunchSFX.wav";
    static constexpr const char* extendSFX = "Assets/_Game/Content/Audio/extendSFX.wav";
    static constexpr const char* placeFurnitureSFX = "Assets/_Game/Content/Audio/placeFurnitureSFX.wav";
    static constexpr const char* openPackageSFX = "Assets/_Game/Content/Audio/openPackageSFX.wav";
    static constexpr const char* splitItemsSFX = "Assets/_Game/Content/Audio/splitItemsSFX.wav";
    static constexpr const char* itemsSplitSFX = "Assets/_Game/Content/Audio/itemsSplitSFX.wav";
};
