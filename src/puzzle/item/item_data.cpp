#include "puzzle/item/item_data.hpp"

#include "engine/scene/templates.hpp"
#include "foundation/boot/pre_loader.hpp"
#include "foundation/sound/audio_manager.hpp"
#include "puzzle/boosters/boosters_logic.hpp"
#include "puzzle/game/game_config.hpp"
#include "puzzle/level/gameplay_controller.hpp"
#include "puzzle/level/scene_data.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace engine;

namespace {

constexpr float kTurnDegrees = -90;
constexpr float kHighlightWidth = 8;
constexpr Color kHighlightColor{1, 1, 1};
/// Over the roof the item in the hand goes red all over, line and body: a blush of its own colours was lost at a
/// phone's size, and a blue or green item cannot be made red by tinting. The body beats between two reds, so that it
/// still reads red at its palest, and the beat shows on a red truck where a red line alone would not.
constexpr Color kOverRoofLine{0.95F, 0.2F, 0.16F};
constexpr Color kOverRoofBody{0.95F, 0.3F, 0.25F};
constexpr Color kOverRoofPale{1, 0.5F, 0.44F};
constexpr float kOverRoofBeatSeconds = 0.35F;
constexpr float kAccentWidth = 10;
constexpr Color kAccentColor{1, 168 / 255.0F, 0};

constexpr float kSwingSeconds = 0.22F;
constexpr float kGlideSeconds = 0.08F;
constexpr float kBumpSeconds = 0.2F;
constexpr float kFlyBackSeconds = 0.5F;
constexpr float kFlyBackRise = 1.5F;
constexpr Vec3 kBumpStretch{0.04F, -0.12F, 0.04F};

Handle<Outline> AddOutline(Object& mesh, Color color, float width, bool overAll = false) {
    return mesh.Add<Outline>([&](Outline& outline) {
        outline.color = color;
        outline.width = width;
        outline.overAll = overAll;
        outline.SetEnabled(false);
    });
}

Int3 Rounded(Vec3 point) { return {RoundToInt(point.x), RoundToInt(point.y), RoundToInt(point.z)}; }

/// In the hand, and on the shelf, where they only hint over every item in view. Opaque, they cost no pass of their own.
constexpr float kCellEdgeWidth = 0.035F;
constexpr float kFaintCellEdgeWidth = 0.016F;

bool IsAnyFace(Int3 /*normal*/) { return true; }
/// On the shelf, which is turned to the camera, the top and the front of an item face it squarely: there the lines
/// count the cells, where on the sides, seen aslant, they crossed into a tangle.
bool IsFaceToCamera(Int3 normal) { return normal == Int3(0, 1, 0) || normal == Int3(0, 0, -1); }

/// The edges of the cells that lie on the outside of the cubes, as thin boxes, those in one line joined. An edge is
/// between four cells: inside when all four are the item's, and on its faces, at a seam or a corner otherwise. Only
/// those on a face that `isShownFace` takes by its outward normal are drawn.
Json CellEdgesModel(const std::vector<Int3>& cubes, float width, bool (*isShownFace)(Int3 normal)) {
    const auto isCube = [&](Int3 cell) { return std::ranges::find(cubes, cell) != cubes.end(); };
    Int3 farthest(0);
    for (const Int3 cube : cubes) farthest = glm::max(farthest, cube);
    Json::Array parts;
    for (int axis = 0; axis < 3; ++axis) {
        // The other two axes, which the edge's four cells straddle.
        const int first = (axis + 1) % 3;
        const int second = (axis + 2) % 3;
        for (int a = 0; a <= farthest[first] + 1; ++a) {
            for (int b = 0; b <= farthest[second] + 1; ++b) {
                std::optional<int> runStart;
                for (int along = 0; along <= farthest[axis] + 1; ++along) {
                    int around = 0;
                    bool isOnShownFace = false;
                    for (const int da : {-1, 0}) {
                        for (const int db : {-1, 0}) {
                            Int3 cell(0);
                            cell[axis] = along;
                            cell[first] = a + da;
                            cell[second] = b + db;
                            if (!isCube(cell)) continue;
                            ++around;
                            // The two faces of this cube that meet at the edge, and whether either is bare.
                            for (const auto& [across, side] : {std::pair(first, da), std::pair(second, db)}) {
                                Int3 normal(0);
                                normal[across] = side < 0 ? 1 : -1;
                                isOnShownFace = isOnShownFace || (!isCube(cell + normal) && isShownFace(normal));
                            }
                        }
                    }
                    const bool isEdge = around > 0 && around < 4 && isOnShownFace;
                    if (isEdge && !runStart) runStart = along;
                    if (isEdge || !runStart) continue;
                    Vec3 size(width);
                    size[axis] = static_cast<float>(along - *runStart) + width;
                    Vec3 at(0);
                    at[axis] = static_cast<float>(*runStart + along - 1) / 2;
                    at[first] = static_cast<float>(a) - 0.5F;
                    at[second] = static_cast<float>(b) - 0.5F;
                    Json part = Json::Object{};
                    part.Set("box", Json::Array{size.x, size.y, size.z});
                    part.Set("at", Json::Array{at.x, at.y, at.z});
                    parts.push_back(std::move(part));
                    runStart.reset();
                }
            }
        }
    }
    Json model = Json::Object{};
    model.Set("shadow", false);
    model.Set("parts", std::move(parts));
    return model;
}

}  // namespace

DESCRIBE(ItemData) {
    STATE(width, hight, length, isCheLi, addGold, itemOffsetX, isStaticItem, GuanqianSpin, isCrunched,
          crunchedItemsCount);
}

void ItemData::Init(const ItemConfigInfoJsonData* record) {
    itemConfigInfoJsonData = record;
    bc = GetObject().Get<BoxCollider>();
    SetMesh(GetObject().Child(0)->Get<ModelRenderer>());
    goList.clear();
    for (const auto& child : GetObject().ChildList()) {
        if (const Handle<ItemBoxInfo> cube = child->Get<ItemBoxInfo>()) goList.push_back(cube);
    }
    FitToCubes();
}

void ItemData::SetLevelInfoJsonData(const LevelEntry& entry) {
    levelInfoJsonDataX = entry.cell.x;
    levelInfoJsonDataY = entry.cell.y;
    levelInfoJsonDataZ = entry.cell.z;
    levelInfoJsonDataSpin = entry.spin;
    levelInfoJsonDataDingsi = entry.fixed;
    if (entry.fixed == LevelEntry::kFixed) bc->SetEnabled(false);
}

void ItemData::SetMesh(Handle<ModelRenderer> mesh) {
    SettleMesh();
    mr = mesh;
    _meshRest = Vec3(0);
    _meshRestYaw = 0;
    // The dragged item's line shows through the taller items in front of it, which would otherwise hide where it is.
    outlinable = AddOutline(mr->GetObject(), kHighlightColor, kHighlightWidth, /*overAll=*/true);
    if (PreLoader::abTestsConfig->GameMeta || PreLoader::abTestsConfig->SplittableItems) {
        outlineComponent = AddOutline(mr->GetObject(), kAccentColor, kAccentWidth);
    }
}

void ItemData::FitToCubes() {
    Int3 farthest(0);
    for (const Handle<ItemBoxInfo>& cube : goList) {
        const Int3 offset = Rounded(cube->GetObject().LocalPosition());
        cube->GetObject().name = fmt::format("{}_{}_{}", offset.x, offset.y, offset.z);
        farthest = glm::max(farthest, offset);
    }
    width = farthest.x;
    hight = farthest.y;
    length = farthest.z;
    bc->size = Vec3(farthest + 1);
    bc->center = Vec3(farthest) / 2.0F;
}

void ItemData::Spin(bool isItemDataMove) {
    AudioManager::instance().Haptic(HapticPreset::MediumImpact);
    AudioManager::instance().PlayOneAudio(GameConfig::itemMoved);
    Turn();
    GetObject().SetLocalPosition(ShelfSlot() + kUp * GetObject().LocalPosition().y);
    if (!isItemDataMove) return;

    const auto swing = [this](float done) { PoseMesh(Vec3(0), -kTurnDegrees * (1 - done)); };
    swing(0);
    _meshMotion = TweenProgress(*this, kSwingSeconds, swing).SetEase(Ease::OutBack);
    GameplayController::instance().sceneData->ItemDataMove(SceneData::kQuickShelfSeconds, false);
}

// By arithmetic and not through world poses, which an item that has yet to grow from scale 0 does not have.
void ItemData::Turn() {
    SettleMesh();
    GuanqianSpin = 1 - GuanqianSpin;
    for (const Handle<ItemBoxInfo>& cube : goList) {
        cube->GetObject().SetLocalPosition(Turned(cube->GetObject().LocalPosition()));
    }
    _meshRest = Turned(_meshRest);
    _meshRestYaw = DeltaAngle(0, _meshRestYaw + kTurnDegrees);
    FitToCubes();
    PoseMesh(Vec3(0));
}

void ItemData::SetOutlinable(bool isShow) {
    if (outlinable) outlinable->SetEnabled(isShow);
    if (isShow) {
        ShowCellEdges(EdgeLook::Whole);
    } else {
        ShowEdgesAtRest();
    }
    if (!isShow) ShowOverRoof(false);
}

void ItemData::ShowCellEdges(EdgeLook look) {
    if (look == EdgeLook::Hidden) {
        if (_cellEdges) _cellEdges->GetObject().SetActive(false);
        return;
    }
    if (!_cellEdges) {
        const Handle<SceneData> level = GameplayController::instance().sceneData;
        if (!level || !level->cellEdges) return;
        _cellEdges = Instantiate(level->cellEdges, &GetObject())->Get<ModelRenderer>();
    }
    const std::pair drawn(Offsets(), look);
    if (drawn != _cellEdgesDrawn) {
        _cellEdges->SetModel(look == EdgeLook::Faint ? CellEdgesModel(drawn.first, kFaintCellEdgeWidth, &IsFaceToCamera)
                                                     : CellEdgesModel(drawn.first, kCellEdgeWidth, &IsAnyFace));
        _cellEdgesDrawn = drawn;
    }
    _cellEdges->GetObject().SetActive(true);
}

void ItemData::ShowOverRoof(bool isOver) {
    if (outlinable) outlinable->color = isOver ? kOverRoofLine : kHighlightColor;
    if (_materialUnderRoof.has_value() == isOver || !mr) return;
    _overRoofBeat.Kill();
    if (isOver) {
        _materialUnderRoof = mr->material;
        // Plain, since the colours of its own would tint away from red; it keeps its shape by the light.
        mr->material = {.color = kOverRoofBody, .look = Look::Plain};
        _overRoofBeat = TweenColor(*mr, kOverRoofPale, kOverRoofBeatSeconds)
                            .SetEase(Ease::InOutSine)
                            .SetLoops(Tween::kForever, LoopType::Yoyo);
    } else {
        mr->material = *std::exchange(_materialUnderRoof, std::nullopt);
    }
}

void ItemData::EditCrunchedItemsValue(bool placed) {
    const Handle<BoostersLogic> boosters = BoostersLogic::sharedInstance();
    if (isCrunched && boosters) boosters->crunshedExtraItemsCount += placed ? crunchedItemsCount : -crunchedItemsCount;
}

void ItemData::GlideFrom(Vec3 worldPosition) {
    const Vec3 lag = _meshMotion ? mr->GetObject().LocalPosition() - _meshRest : Vec3(0);
    const Vec3 shift = worldPosition - GetObject().Position() + lag;
    _meshMotion.Kill();
    PoseMesh(shift);
    _meshMotion = TweenValue(*this, shift, Vec3(0), kGlideSeconds, [this](Vec3 left) { PoseMesh(left); });
}

void ItemData::FlyBackFrom(Vec3 worldPosition) {
    SettleMesh();
    // The edges stand at the slot, and would wait there for a mesh still on its way.
    ShowCellEdges(EdgeLook::Hidden);
    // The item itself is at its slot sooner, and the shelf may still be sliding: the way ends where it is now.
    const auto fly = [this, worldPosition](float done) {
        const Vec3 slot = GetObject().Position();
        const float rise = kFlyBackRise * std::sin(done * std::numbers::pi_v<float>);
        PoseMesh(GetObject().ToLocal(Lerp(worldPosition, slot, done) + (kUp * rise)));
    };
    _meshMotion = TweenProgress(*this, kFlyBackSeconds, fly)
                      .SetEase(Ease::InOutSine)
                      .OnComplete({this, &ItemData::ShowEdgesAtRest});
}

void ItemData::ShowEdgesAtRest() { ShowCellEdges(isCheLi ? EdgeLook::Hidden : EdgeLook::Faint); }

void ItemData::Bump() {
    SettleMesh();
    _meshMotion = TweenProgress(*this, kBumpSeconds, [this](float done) {
        const float depth = done < 1 ? std::sin(done * std::numbers::pi_v<float>) : 0;
        PoseMesh(Vec3(0), 0, 1.0F + kBumpStretch * depth);
    });
}

void ItemData::SettleMesh() { _meshMotion.Complete(); }

std::vector<Int3> ItemData::Offsets() const {
    std::vector<Int3> offsets;
    for (const Handle<ItemBoxInfo>& cube : goList) offsets.push_back(Rounded(cube->GetObject().LocalPosition()));
    return offsets;
}

std::vector<Int3> ItemData::TurnedOffsets() const {
    std::vector<Int3> offsets;
    for (const Handle<ItemBoxInfo>& cube : goList)
        offsets.push_back(Rounded(Turned(cube->GetObject().LocalPosition())));
    return offsets;
}

Vec3 ItemData::Turned(Vec3 point) const { return {static_cast<float>(length) - point.z, point.y, point.x}; }

std::vector<Int3> ItemData::CellsFrom(Vec3 origin) const {
    std::vector<Int3> cells;
    for (const Handle<ItemBoxInfo>& cube : goList) {
        cells.push_back(Rounded(GetObject().Position() + cube->GetObject().LocalPosition() - origin));
    }
    return cells;
}

Vec3 ItemData::Foot() const { return {bc->center.x, -0.5F, bc->center.z}; }

void ItemData::PoseMesh(Vec3 shift, float yaw, Vec3 stretch) {
    Object& mesh = mr->GetObject();
    const Vec3 fromFoot = _meshRest - Foot();
    mesh.SetLocalPosition(_meshRest + shift + (AngleAxis(yaw, kUp) * (fromFoot * stretch) - fromFoot));
    mesh.SetLocalEuler({0, _meshRestYaw + yaw, 0});
    mesh.SetLocalScale(stretch);
}
