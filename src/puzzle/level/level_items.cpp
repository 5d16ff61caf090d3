// How a level makes its items.

#include "engine/render/model_renderer.hpp"
#include "engine/scene/templates.hpp"
#include "foundation/boot/pre_loader.hpp"
#include "foundation/camera/camera_manager.hpp"
#include "puzzle/game/game_config.hpp"
#include "puzzle/generator/level_generator.hpp"
#include "puzzle/input/input_manager.hpp"
#include "puzzle/item/item_data.hpp"
#include "puzzle/level/fixed_straps.hpp"
#include "puzzle/level/level_choice.hpp"
#include "puzzle/level/scene_data.hpp"
#include "puzzle/screens_port.hpp"

#include <algorithm>
#include <array>
#include <numeric>

#include <glm/ext/quaternion_common.hpp>

using namespace engine;

namespace {

constexpr float kGrowSeconds = 0.2F;
constexpr float kSecondsBetweenItems = 0.05F;
/// The middle of the fixed items' mark above their top, half its width, and the step of a look along a line from it.
constexpr float kMarkRise = 0.3F;
constexpr float kMarkHalfWidth = 0.35F;
constexpr float kSightStep = 0.05F;

}  // namespace

// The generator's routines are awaited and not started, so that they end with this level.
Routine SceneData::GenerateItems() {
    test& generator = *test::testcccc();
    generator.levelInfoJsonData.clear();
    generator.CleanItem();
    co_await generator.CreateAllItem(false);
    co_await generator.CreateGuanqianItem();
    generator.CleanItem();
    if (const auto generated = CacheGeneratedLevel(sceneId, generator.levelInfoJsonData)) {
        levelInfoJsonData = *generated;
    } else {
        Log::Error("Could not generate level {}", sceneId);
    }
}

Routine SceneData::CreateItemsAsync() {
    const std::vector<std::string> entries = SplitText(levelInfoJsonData.item, ',');
    std::vector<int> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    if (sceneId == 1 && PreLoader::abTestsConfig->RotateButton && order.size() > 1) std::swap(order[0], order[1]);

    for (const int index : order) {
        // The generator ends a list of fixed items with a comma.
        if (entries[index].empty()) continue;
        const std::optional<LevelEntry> entry = LevelEntry::Parse(entries[index]);
        const auto* record = entry ? JsonManager::instance().GetJson<ItemConfigInfoJsonData>(entry->id) : nullptr;
        if (!entry || record == nullptr) {
            Log::Error("Invalid entry \"{}\" in level {}", entries[index], sceneId);
            continue;
        }
        const std::string address = GameConfig::ContentTemplate(record->path);
        const Handle<Object> original = co_await LoadTemplateAsync(address);
        if (!original || !original->Get<ItemData>()) {
            Log::Error("Could not load item {}", address);
            continue;
        }
        CreateItem(original, *record, *entry, index);
        co_await Seconds(kSecondsBetweenItems);
    }
    if (PreLoader::abTestsConfig->HouseBuildMeta) ScreensPort::Current().DealGoldenItem(*this);
}

void SceneData::CreateItem(Handle<Object> original, const ItemConfigInfoJsonData& record, const LevelEntry& entry,
                           int entryIndex) {
    const Handle<Object> object =
        Instantiate(original, entry.fixed == LevelEntry::kFixed ? InTheCarItemRoot : itemRoot);
    object->name = record.id + "___" + record.path;
    object->SetLocalScale(0);
    const Item item = object->Get<ItemData>();
    item->Init(&record);
    item->SetLevelInfoJsonData(entry);
    item->entryIndex = entryIndex;
    if (entry.fixed == LevelEntry::kFixed && !PrePlace(*item, entry)) {
        Log::Error("Invalid entry \"{}\" in level {}: there is no room for it", entry.ToString(), sceneId);
        object->Destroy();
        return;
    }
    itemDataList.push_back(item);
    TweenScale(*object, 1, kGrowSeconds).SetEase(Ease::OutBack);
    ItemDataMove(0, false);
}

bool SceneData::PrePlace(ItemData& item, const LevelEntry& entry) {
    if (entry.spin == 1) item.Spin(false);
    item.GetObject().SetLocalPosition(Vec3(entry.cell));
    if (!sceneBox.HasRoomFor(CellsOf(item), offsetYY)) return false;
    item.isCheLi = true;
    item.isStaticItem = true;
    SetSceneBoxType(&item, BoxInfo::kOccupied);
    gridsFixedItemsCount += static_cast<int>(item.goList.size());
    MarkFixed(item);
    return true;
}

// Its collider is off, so nothing would answer a newcomer who tries to drag it: its look has to say that it stays,
// as a load does that is strapped to the floor. The straps throw no shadow, so the hold draws them with its markers.
void SceneData::MarkFixed(ItemData& item) const {
    for (const auto& renderer : item.GetObject().GetAllInChildren<ModelRenderer>())
        renderer->material.color = renderer->material.color * fixedTint;
    if (!item.mr) return;
    // The model's box in the item's space, by arithmetic: an item that has yet to grow from scale 0 has no world pose.
    const Object& mesh = item.mr->GetObject();
    const Bounds local = item.mr->LocalBounds();
    Bounds body;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 pick(corner & 1, (corner >> 1) & 1, (corner >> 2) & 1);
        body.Include(mesh.LocalPosition() + mesh.LocalRotation() * glm::mix(local.min, local.max, pick));
    }
    const Handle<Object> straps = Object::Create("Straps", &item.GetObject());
    straps->Add<ModelRenderer>([&](ModelRenderer& renderer) {
        renderer.castShadows = false;
        renderer.SetModel(StrapsModel(item.Offsets(), body));
    });
    if (!fixedMark) return;
    const Bounds bounds = item.mr->LocalBounds();
    const Handle<Object> mark = Instantiate(fixedMark, &item.mr->GetObject());
    mark->SetLocalPosition({bounds.Center().x, bounds.max.y, bounds.Center().z});
    // Turned to the camera however the item's mesh is turned: nothing above the mesh turns.
    mark->SetLocalRotation(glm::conjugate(mesh.LocalRotation()) * fixedMark->LocalRotation());
    ShowFixedMarks(nullptr);
}

// What stands in front of the mark hides it, as it hides any model; but one standing on the fixed item, or a taller
// one before it, would seem to wear what shows of it above. It hides while an item lies on a line from it to the
// camera: from its middle, or from either side.
void SceneData::ShowFixedMarks(Item held) const {
    if (!fixedMark || !CameraManager::instance().IsMainCameraExist()) return;
    const std::vector<Int3> heldCells = held ? CellsOf(*held) : std::vector<Int3>{};
    const Vec3 origin = InputManager::instance().basePoint;
    // Along the view, which keeps its angle while the camera follows the street.
    const Vec3 step = -CameraManager::instance().MainCamera->GetObject().Forward() * kSightStep;
    for (const Item& item : itemDataList) {
        if (!item->isStaticItem || !item->mr) continue;
        const Handle<Object> mark = item->mr->GetObject().Find(fixedMark->name);
        if (!mark) continue;
        const std::vector<Int3> own = CellsOf(*item);
        const auto isTaken = [&](Int3 cell) {
            if (std::ranges::find(own, cell) != own.end()) return false;
            return sceneBox.IsOccupied(cell) || std::ranges::find(heldCells, cell) != heldCells.end();
        };
        const auto isHidden = [&](Vec3 from) {
            for (Vec3 point = from - origin; point.y < static_cast<float>(offsetYY); point += step) {
                const Int3 cell(RoundToInt(point.x), RoundToInt(point.y), RoundToInt(point.z));
                if (cell.x < 0 || cell.z < 0 || cell.x >= xxxx || cell.z >= zzzz) return false;
                if (isTaken(cell)) return true;
            }
            return false;
        };
        const Vec3 middle = mark->Position() + Vec3(0, kMarkRise, 0);
        mark->SetActive(!std::ranges::any_of(std::array{-kMarkHalfWidth, 0.0F, kMarkHalfWidth},
                                             [&](float side) { return isHidden(middle + Vec3(side, 0, 0)); }));
    }
}
