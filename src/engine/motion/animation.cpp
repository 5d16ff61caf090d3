/*
 * Turns animation JSON into shared `Animation` objects and evaluates their tracks. `Load` answers
 * from the run's cache or reads the file through `ReadAnimation`, while the Codec passes addresses
 * to `Load` and reads an object in place, uncached. Reading goes from `FileForm` through states to
 * tracks, which refer by index to one list of properties that the states share. A `JsonError` from
 * a track gains its state, object and property in `ReadState`, and `Load` turns it into an
 * `AssetError`.
 */
#include "engine/motion/animation.hpp"

#include "engine/core/asset_folder.hpp"
#include "engine/core/ordered_map.hpp"
#include "engine/core/runtime.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Kind = AnimatedProperty::Kind;

// `length` and `fade` are optional so that a missing one can be told from a zero. The tracks stay
// raw JSON because `ReadTrack` decides by their shape between a curve and a wave.
struct StateForm {
    std::optional<float> length;
    bool loop = false;
    std::string next;
    std::optional<float> fade;
    OrderedMap<OrderedMap<Json>> tracks;  // by object, then by property
    RECORD(StateForm, length, loop, next, fade, tracks)
};

struct FileForm {
    std::string start;
    float fade = 0;
    OrderedMap<StateForm> states;
    std::vector<AnimationTransition> transitions;
    RECORD(FileForm, start, fade, states, transitions)
};

// `std::less<>` lets `find` take a `string_view` without making a string.
RunLocal<std::map<std::string, AnimationRef, std::less<>>> loadedAnimations;

template <class T>
T ReadStrictly(const Json& json) {
    T value;
    // Asks for unknown keys to be refused, so that a misspelt one is reported and not passed over.
    FromJson(json, value, {.unknownKeys = ReadOptions::UnknownKeys::Refuse});
    return value;
}

/// Takes an ending such as ".y" or ".a" off the name.
ChannelMask TakeChannel(std::string_view& name) {
    constexpr std::string_view kLetters = "xyzwrgba";
    if (name.size() < 2 || name[name.size() - 2] != '.') return kAllChannels;
    const std::size_t letter = kLetters.find(name.back());
    if (letter == std::string_view::npos) return kAllChannels;
    name.remove_suffix(2);
    // The two sets of letters share four bits: "b" is at 6, and 6 % 4 = 2 gives the same bit as
    // "z".
    return 1U << letter % 4;
}

AnimatedProperty ReadProperty(std::string_view object, std::string_view name) {
    constexpr std::pair<std::string_view, Kind> kOwn[] = {{"position", Kind::Position},
                                                          {"rotation", Kind::Rotation},
                                                          {"scale", Kind::Scale},
                                                          {"size", Kind::Size},
                                                          {"active", Kind::Active}};
    // "tail?" becomes the object "tail" with `optional` set.
    AnimatedProperty property{.object = std::string(object), .optional = object.ends_with('?')};
    if (property.optional) property.object.pop_back();
    for (const auto& [ownName, kind] : kOwn) {
        if (name == ownName) property.kind = kind;
    }
    // `Field` is the default, so it is still there only if none of the names above matched.
    if (property.kind != Kind::Field) return property;
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        throw JsonError("expected position, rotation, scale, size, active or Type.field");
    property.component = name.substr(0, dot);
    property.field = name.substr(dot + 1);
    return property;
}

AnimationTrack ReadTrack(std::string_view object, std::string_view name, const Json& json, Animation& animation) {
    // Must come before `ReadProperty`, as it shortens `name`. So "position.x" and "position.y"
    // become two tracks of one property with different masks.
    AnimationTrack track{.channels = TakeChannel(name)};
    const AnimatedProperty property = ReadProperty(object, name);
    // If nothing matches, the index equals the old size, which is where `push_back` puts the new
    // property. The comparison covers `optional` too, so "tail" and "tail?" get separate entries.
    track.property = std::ranges::find(animation.properties, property) - animation.properties.begin();
    if (track.property == animation.properties.size()) animation.properties.push_back(property);
    if (json.IsObject()) {
        track.wave = ReadStrictly<AnimationWave>(json);
    } else {
        FromJson(json, track.curve);
        if (track.curve.IsEmpty()) throw JsonError("it has no keys");
    }
    return track;
}

AnimationState ReadState(const std::string& name, const StateForm& form, float fade, Animation& animation) {
    AnimationState state{.name = name, .loop = form.loop, .next = form.next, .fade = form.fade.value_or(fade)};
    for (const auto& [object, tracks] : form.tracks) {
        for (const auto& [property, json] : tracks) {
            try {
                state.tracks.push_back(ReadTrack(object, property, json, animation));
            } catch (const JsonError& error) {
                throw JsonError(fmt::format("{}: {}: {}: {}", name, object, property, error.what()));
            }
            state.length = std::max(state.length, state.tracks.back().curve.End());
        }
    }
    // A length in the file wins, even a shorter one: with curves that end at 0.5 and 0.8 the state
    // lasts 0.8, but a given 0.6 stands.
    state.length = form.length.value_or(state.length);
    const bool waves = std::ranges::any_of(state.tracks, [](const auto& track) { return track.wave.has_value(); });
    // `Over` divides by the length for a wave, so zero is refused there. A state of plain curves
    // that does not loop may have length 0.
    if (state.length <= 0 && (state.loop || waves)) throw JsonError(name + ": a loop or a wave needs a length");
    return state;
}

void CheckStateNames(const Animation& animation) {
    // An empty name passes where it is optional, but a transition's `to` is looked up even when
    // empty.
    const auto check = [&](const std::string& name, bool required = false) {
        if (name.empty() && !required) return;
        if (animation.FindState(name) == nullptr) throw JsonError(fmt::format("there is no state \"{}\"", name));
    };
    check(animation.start);
    for (const AnimationState& state : animation.states) check(state.next);
    for (const AnimationTransition& transition : animation.transitions) {
        check(transition.from);
        check(transition.to, true);
    }
}

AnimationRef ReadAnimation(const Json& json, std::string_view address) {
    const auto form = ReadStrictly<FileForm>(json);
    Animation animation{.address = std::string(address), .start = form.start, .transitions = form.transitions};
    for (const auto& [name, state] : form.states) {
        animation.states.push_back(ReadState(name, state, form.fade, animation));
        animation.transitions.push_back({.to = name, .trigger = name});
    }
    // Waits until all the states are in, since a `next` may name one that comes later in the file.
    CheckStateNames(animation);
    return std::make_shared<Animation>(std::move(animation));
}

}  // namespace

Vec4 AnimationTrack::Over(Vec4 value, float time, float stateLength) const {
    if (!wave) return Overlaid(value, curve.At(time), channels);
    // At 0.5 seconds of a 2 second state, with one cycle and no phase, this is 90 degrees, the
    // full reach. Without `around` the wave swings about the incoming value.
    const float degrees = 360 * (time / stateLength * wave->cycles + wave->phase);
    const Vec4 middle = wave->around ? Vec4(*wave->around) : value;
    return Overlaid(value, middle + wave->wave * std::sin(degrees * kRadiansPerDegree), channels);
}

AnimationRef Animation::Load(std::string_view address) {
    if (const auto found = loadedAnimations->find(address); found != loadedAnimations->end()) return found->second;
    try {
        const Json json = Service<AssetFolder>().ReadJson(address);
        // Reading comes before the insertion, so a failed load leaves no entry and the next call
        // tries again.
        return loadedAnimations->emplace(address, ReadAnimation(json, address)).first->second;
    } catch (const JsonError& error) {
        throw AssetError(address, error.what());
    }
}

// The result points into `states`, so it is valid only as long as the animation is held.
const AnimationState* Animation::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &AnimationState::name);
    return found != states.end() ? &*found : nullptr;
}

void Codec<AnimationRef>::Read(const Json& json, AnimationRef& animation, const ReadOptions&) {
    try {
        animation = json.IsObject() ? ReadAnimation(json, {}) : Animation::Load(json.AsString());
    } catch (const AssetError& error) {
        // Gives the reader of the enclosing document the same kind of error for a bad file as for
        // a bad animation written in place.
        throw JsonError(error.what());
    }
}

Json Codec<AnimationRef>::Write(const AnimationRef& animation) { return animation ? Json(animation->address) : Json(); }

}  // namespace engine
