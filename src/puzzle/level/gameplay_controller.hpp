#pragma once

#include "engine/motion/tween.hpp"
#include "engine/scene/object.hpp"
#include "foundation/singletons/singleton.hpp"
#include "puzzle/level/level_records.hpp"

#include <map>

class SceneBg;
class SceneData;

/// Loads levels and takes them down, and keeps the street under them. It lives for the run; all that it holds of the
/// puzzle scene goes with that scene.
class GameplayController : public Singleton<GameplayController> {
public:
    REFLECT(GameplayController, Singleton<GameplayController>)
    static constexpr int maximumSceneId = 1;

    /// At each start of the puzzle scene, once the tables are in. Without customers it loads the saved level.
    void Init();
    /// The level exists a frame later. It replaces the one in play, or else slides in along the street.
    void LoadScene(int levelId, bool isDestroyScene);
    /// Takes the level in play down, in the way of the last load.
    void Clear();
    void ResetSceneBg();
    void NextBackground();

    engine::Handle<engine::Object> sceneGO;
    /// The number of the level's template.
    int sceneId = 0;
    /// The level in play, if any.
    engine::Handle<SceneData> sceneData;
    /// The item records by shape, and the shapes in the order of the table.
    std::map<std::string, std::vector<const ItemConfigInfoJsonData*>> itemConfig;
    std::vector<std::string> itemConfigKey;
    bool isDestroyScene = false;
    /// The level before, while it drives away.
    engine::Handle<SceneData> lastSceneData;
    std::vector<engine::Handle<SceneBg>> sceneBgList;
    int indexCurrentBg = 0;
    /// The last fill ratio, as the HUD recorded it.
    float clearanceRatio = 0;

private:
    engine::Routine Load(std::string address);
    void OnSceneLoaded(engine::Handle<engine::Object> original);
    void OnArrived();
    void RecycleSegmentsBehind(float levelZ);

    engine::Tween _slideIn;
};
