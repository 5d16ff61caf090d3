#include "engine/scene/scenes.hpp"

#include "engine/core/asset_folder.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/frame_loop.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/object_loader.hpp"
#include "engine/scene/template_expansion.hpp"
#include "engine/scene/templates.hpp"
#include "engine/scene/world.hpp"

#include <algorithm>
#include <array>
#include <chrono>

namespace engine {
namespace {

constexpr std::string_view kSceneEnding = ".scene.json";
constexpr std::string_view kRecordEnding = ".json";
constexpr std::string_view kModelEnding = ".model.json";

// What a frame of the menu or of a fade can spare while it waits.
constexpr std::chrono::microseconds kPreparingEachFrame{6'000};

// What the loader reads as a component: a capitalised key, or the name of a type that is no property of the object.
const TypeInfo* ComponentTypeOf(std::string_view key) {
    constexpr std::array<std::string_view, 9> kProperties{"name",     "active", "tag",  "layer",   "position",
                                                          "rotation", "scale",  "rect", "children"};
    if (std::ranges::count(kProperties, key) > 0) return nullptr;
    try {
        return FindType(key.substr(0, key.find('#')));
    } catch (const std::exception&) {
        return nullptr;
    }
}

const Field* FieldNamed(const TypeInfo& type, std::string_view name) {
    for (const TypeInfo* at = &type; at != nullptr; at = at->base != nullptr ? &at->base() : nullptr) {
        for (const Field& field : at->fields) {
            if (field.name == name) return &field;
        }
    }
    return nullptr;
}

// Whether the loader itself may follow an address in a value of this type. A plain text is for the component to
// load when it likes, if ever.
bool MayRefer(const ValueType& type) {
    using enum ValueType::Kind;
    switch (type.kind) {
        case Record:
        case Reference:
        case Custom: return true;
        case Optional:
        case List:
        case Map: return MayRefer(type.element());
        default: return false;
    }
}

}  // namespace

float SceneLoad::Progress() const {
    constexpr float kBuilt = 0.9F;
    if (IsDone()) return 1;
    return _state->built ? kBuilt : 0;
}

Scenes::Scenes() { Service<FrameLoop>().Add(Phase::SceneSwitch, {this, &Scenes::Step}); }

std::string Scenes::AddressOf(std::string_view name) { return fmt::format("Assets/Scenes/{}.scene.json", name); }

std::unique_ptr<Scene> Scenes::Build(const std::string& name) {
    auto scene = std::make_unique<Scene>(name);
    ObjectLoader::Load(AddressOf(name), scene->Root());
    return scene;
}

SceneLoad Scenes::LoadAsync(std::string name, LoadMode mode) {
    SceneLoad& load = _loads.emplace_back();
    load._state = std::make_shared<SceneLoad::State>(SceneLoad::State{std::move(name), mode, Service<Clock>().Frame()});
    return load;
}

Task<> Scenes::UnloadAsync(std::string name) { return _unloads.emplace_back(Unload{std::move(name)}).done.GetTask(); }

Scene& Scenes::LoadNow(const std::string& name, LoadMode mode) { return Activate(Build(name), mode); }

void Scenes::Prepare(const std::string& name) {
    StopPreparing();
    DropExpanded();
    _unexpanded = {AddressOf(name)};
    _expandedAddresses = {AddressOf(name)};
}

void Scenes::StopPreparing() {
    _unexpanded.clear();
    _expandedAddresses.clear();
    _preparing.clear();
    HandOverExpanded();
}

// Only once nothing points into them, since whatever expands one of them next takes it away.
void Scenes::HandOverExpanded() {
    for (auto& [address, tree] : _expanded) KeepExpanded(address, std::move(tree));
    _expanded.clear();
}

void Scenes::PrepareSome() {
    if (_preparing.empty() && _unexpanded.empty()) return;
    using Stopwatch = std::chrono::steady_clock;
    const Stopwatch::time_point end = Stopwatch::now() + kPreparingEachFrame;
    // The files that this frame's expansions share are parsed once; none are kept from one frame to the next.
    const KeepParsedFiles keep;
    while (!_preparing.empty() || !_unexpanded.empty()) {
        if (Stopwatch::now() >= end) return;
        if (!_preparing.empty()) {
            const Preparing next = _preparing.front();
            _preparing.pop_front();
            try {
                next.prepare(*next.fields, next.active);
            } catch (const std::exception&) {
                // The load will say what is wrong, in its own words.
            }
        } else {
            HandOverExpanded();
            Expand(_unexpanded.front());
            _unexpanded.pop_front();
        }
    }
    StopPreparing();
}

void Scenes::Expand(const std::string& address) {
    const bool isTemplate = address.ends_with(kTemplateEnding) || address.ends_with(kSceneEnding);
    Json tree;
    try {
        tree = isTemplate ? ExpandObjectFile(address) : Service<AssetFolder>().ReadJson(address);
    } catch (const std::exception&) {
        return;
    }
    if (isTemplate) {
        Visit(_expanded.emplace_back(address, std::move(tree)).second, true);
    } else {
        FindTemplates(tree);
    }
}

void Scenes::Visit(const Json& node, bool active) {
    if (!node.IsObject()) return;
    const Json* written = node.Find("active");
    active = active && (written == nullptr || !written->IsBool() || written->AsBool());
    for (const JsonMember& member : node.Members()) {
        if (member.key == "children" && member.value.IsArray()) {
            for (const Json& child : member.value.Items()) Visit(child, active);
        } else if (const TypeInfo* type = ComponentTypeOf(member.key); type != nullptr && member.value.IsObject()) {
            if (type->prepare != nullptr) _preparing.push_back({type->prepare, &member.value, active});
            for (const auto& [name, value] : member.value.Members()) {
                const Field* field = FieldNamed(*type, name);
                if (field == nullptr || MayRefer(field->type())) FindTemplates(value);
            }
        }
    }
}

// A template that a field refers to is loaded along with the scene, to be copied later, and so are those that a
// record that it refers to names, such as a list of screens.
void Scenes::FindTemplates(const Json& value) {
    if (value.IsString()) {
        const std::string& address = value.AsString();
        const bool refers = address.ends_with(kTemplateEnding) ||
                            (address.ends_with(kRecordEnding) && !address.ends_with(kModelEnding));
        if (refers && _expandedAddresses.insert(address).second) _unexpanded.push_back(address);
    } else if (value.IsArray()) {
        for (const Json& item : value.Items()) FindTemplates(item);
    } else if (value.IsObject()) {
        for (const JsonMember& member : value.Members()) FindTemplates(member.value);
    }
}

Scene& Scenes::Activate(std::unique_ptr<Scene> scene, LoadMode mode) {
    auto& world = Service<World>();
    if (mode == LoadMode::Single) world.RemoveAll();
    Scene& added = world.Add(std::move(scene));
    Guarded("a scene-loaded handler", [&] { onLoaded.Raise(added); });
    return added;
}

bool Scenes::Advance(SceneLoad::State& load) {
    if (load.frame == Service<Clock>().Frame()) return false;
    try {
        if (!load.built) {
            load.built = Build(load.name);
            DropExpanded();
            if (priority != LoadPriority::High) return false;
        }
    } catch (const AssetError& error) {
        DropExpanded();
        Log::Error("{}", error.what());
        load.done.Complete(nullptr);
        return true;
    }
    if (!load.mayActivate) return false;
    load.done.Complete(&Activate(std::move(load.built), load.mode));
    // The new scene is drawn in this very frame, so it must have set itself up.
    Service<World>().Start();
    return true;
}

void Scenes::Step() {
    auto& world = Service<World>();
    for (const Unload& unload : std::exchange(_unloads, {})) {
        if (const Handle<Scene> scene = world.FindScene(unload.name)) world.Remove(*scene);
        unload.done.Complete();
    }
    if (!_loads.empty()) StopPreparing();
    for (auto load = _loads.begin(); load != _loads.end();) {
        load = Advance(*load->_state) ? _loads.erase(load) : std::next(load);
    }
    PrepareSome();
}

}  // namespace engine
