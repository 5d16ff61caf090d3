// How a level makes its items.

#include "engine/render/model_renderer.hpp"
#include "engine/scene/templates.hpp"
#include "foundation/boot/pre_loader.hpp"
#include "puzzle/game/game_config.hpp"
#include "puzzle/generator/level_generator.hpp"
#include "puzzle/item/item_data.hpp"
#include "puzzle/level/level_choice.hpp"
#include "puzzle/level/scene_data.hpp"
#include "puzzle/screens_port.hpp"

#include <algorithm>
#include <numeric>

using namespace engine;

namespace {

constexpr float kGrowSeconds = 0.2F;
constexpr float kSecondsBetweenItems = 0.05F;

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
    const Handle<Object> object = Instantiate(original, entry.fixed == 1 ? InTheCarItemRoot : itemRoot);
    object->name = record.id + "___" + record.path;
    object->SetLocalScale(0);
    const Item item = object->Get<ItemData>();
    item->Init(&record);
    item->SetLevelInfoJsonData(entry);
    item->entryIndex = entryIndex;
    if (entry.fixed == 1 && !PrePlace(*item, entry)) {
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

// Its collider is off, so nothing would answer a newcomer who tries to drag it: its look has to say that it stays.
void SceneData::MarkFixed(ItemData& item) const {
    for (const auto& renderer : item.GetObject().GetAllInChildren<ModelRenderer>())
        renderer->material.color = renderer->material.color * fixedTint;
    if (!fixedMark || !item.mr) return;
    const Bounds bounds = item.mr->LocalBounds();
    const Handle<Object> mark = Instantiate(fixedMark, &item.mr->GetObject());
    mark->SetLocalPosition({bounds.Center().x, bounds.max.y, bounds.Center().z});
    ShowFixedMarks(nullptr);
}

// The mark is drawn over the world, so an item standing on the fixed one would seem to wear it.
void SceneData::ShowFixedMarks(Item held) const {
    if (!fixedMark) return;
    const std::vector<Int3> heldCells = held ? CellsOf(*held) : std::vector<Int3>{};
    const auto isTaken = [&](Int3 cell) {
        return sceneBox.IsOccupied(cell) || std::ranges::find(heldCells, cell) != heldCells.end();
    };
    for (const Item& item : itemDataList) {
        if (!item->isStaticItem || !item->mr) continue;
        const Handle<Object> mark = item->mr->GetObject().Find(fixedMark->name);
        const std::vector<Int3> cells = CellsOf(*item);
        if (!mark || cells.empty()) continue;
        Int3 low = cells.front();
        Int3 high = cells.front();
        for (const Int3 cell : cells) {
            low = glm::min(low, cell);
            high = glm::max(high, cell);
        }
        // The mark stands over the middle of the top, on the one or two columns there.
        const Vec3 middle = Vec3(low + high) / 2.0F;
        bool isCovered = false;
        for (int x = low.x; x <= high.x; ++x) {
            for (int z = low.z; z <= high.z; ++z) {
                if (std::abs(static_cast<float>(x) - middle.x) > 0.5F ||
                    std::abs(static_cast<float>(z) - middle.z) > 0.5F)
                    continue;
                for (int y = high.y + 1; y < offsetYY && !isCovered; ++y) isCovered = isTaken({x, y, z});
            }
        }
        mark->SetActive(!isCovered);
    }
}
