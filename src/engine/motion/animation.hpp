#pragma once

#include "engine/motion/channels.hpp"
#include "engine/motion/curve.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a `*.anim.json` file holds. See docs/motion.md.
namespace engine {

/// Something that an animation moves, named from the animator's object.
struct AnimatedProperty {
    enum class Kind { Position, Rotation, Scale, Size, Active, Field };

    friend bool operator==(const AnimatedProperty&, const AnimatedProperty&) = default;

    std::string object;
    /// A figure may lack the object, so that one walk serves pets with and without a tail.
    bool optional = false;
    Kind kind = Kind::Field;
    std::string component;
    std::string field;
};

/// A sine over the state's length, which spares a swinging limb its keys.
struct AnimationWave {
    float wave = 0;  ///< the reach to either side
    std::optional<float> around;
    float cycles = 1;
    float phase = 0;  ///< in cycles
    RECORD(AnimationWave, wave, around, cycles, phase)
};

struct AnimationTrack {
    /// `value` with this track's channels as they are at that time.
    Vec4 Over(Vec4 value, float time, float stateLength) const;

    std::size_t property = 0;  ///< its place in `Animation::properties`
    ChannelMask channels = kAllChannels;
    Curve curve;
    std::optional<AnimationWave> wave;
};

struct AnimationState {
    std::string name;
    float length = 0;
    bool loop = false;
    std::string next;
    /// Seconds over which it is blended in.
    float fade = 0;
    std::vector<AnimationTrack> tracks;
};

/// An empty member asks nothing.
struct AnimationTransition {
    std::string from;
    std::string to;
    std::string trigger;
    std::string when;
    std::string unless;
    RECORD(AnimationTransition, from, to, trigger, when, unless)
};

/// The states of one kind of figure and the ways between them. It never changes, and its animators share it.
struct Animation {
    /// Read once for the run. Throws `AssetError`.
    static std::shared_ptr<const Animation> Load(std::string_view address);

    const AnimationState* FindState(std::string_view name) const;

    std::string address;  ///< empty for one written inside a scene
    std::string start;
    std::vector<AnimatedProperty> properties;
    std::vector<AnimationState> states;
    /// The file's own, then one for each state, by a trigger of its name.
    std::vector<AnimationTransition> transitions;
};

using AnimationRef = std::shared_ptr<const Animation>;

/// A field takes an address, or the animation itself.
template <>
struct Codec<AnimationRef> {
    static void Read(const Json& json, AnimationRef& animation, const ReadOptions& options);
    static Json Write(const AnimationRef& animation);
};

}  // namespace engine
