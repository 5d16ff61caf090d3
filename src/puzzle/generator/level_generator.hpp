#pragma once

#include "engine/scene/object.hpp"
#include "puzzle/level/level_records.hpp"

class ItemData;
class SceneData;

/// The random level generator, which fills the truck of the level in play cell by cell and writes the result as a
/// level record. It also holds the puzzle scene's shared settings, and lives on that scene's camera rig.
class test : public engine::Component {
public:
    REFLECT(test, engine::Component)
    using Item = engine::Handle<ItemData>;

    /// The one of the puzzle scene.
    static engine::Handle<test> testcccc() { return *_instance; }

    /// Clears the present generation and, with `isCreateAllItem`, starts loading the samples.
    void CreateGuanqianItemInit(bool isCreateAllItem, bool isShowCreateAllItemGo);
    /// Empties the truck and its grid, and hides the level's own items.
    void CleanItem();
    void ClearSceneBoxType();
    void ClearDingsiItem();
    /// Loads one sample item of each shape.
    engine::Routine CreateAllItem(bool isShowCreateAllItemGo);
    /// Generates a level from the samples, into `levelInfoJsonData`; again until `levelToGenerate` are done.
    engine::Routine CreateGuanqianItem();
    /// Whether all the item's cubes are in free cells under the roof.
    bool checkSceneBoxItemIsOk(const ItemData& itemData, const SceneData& sd);
    /// Enters the designer's mode: the samples are laid out beside the truck, and the street is hidden.
    void GeneratebuttonClicked();

    /// Switched off on waking.
    engine::Handle<engine::Object> scene;
    /// The templates of a stretch of street and of a floor marker.
    engine::Handle<engine::Object> SceneBg;
    engine::Handle<engine::Object> gridLineModel;
    /// The street's marker, and the z at which its last move ends.
    engine::Handle<engine::Object> lingdian;
    float lingdianTargetPosZ = 0;
    /// The street's speed, and the seconds of one move.
    int sudu = 20;
    float time = 1.5F;

    /// Nothing is generated without it.
    bool isCreateGuanqiaItem = true;
    /// The designer's mode, in which every item dropped in the truck joins `dingsiItemList`.
    bool isSceneEditor = false;
    /// Items placed by hand, which the generated level holds as fixed ones.
    std::vector<Item> dingsiItemList;
    /// The last generated level, as JSON.
    std::string levelInfoJsonData;
    /// The items of the present generation, and the cycles that it has taken.
    std::vector<Item> createItemGoList;
    int createItemXunhuanCishu = 0;
    engine::Handle<engine::Object> CreateAllItemGo;
    engine::OrderedMap<Item> shapeTypeDic;
    int currentLevelGenerated = 0;
    int levelToGenerate = 1;

private:
    void OnWake() override;
    void OnStart() override;

    engine::Routine FillAnchor(engine::Handle<SceneData> level, engine::Int3 anchor);
    engine::Routine TryShape(engine::Handle<SceneData> level, std::string shape, engine::Int3 anchor, bool isLogged);
    void WriteLevel(const SceneData& level);

    static inline engine::RunLocal<engine::Handle<test>> _instance;
};
