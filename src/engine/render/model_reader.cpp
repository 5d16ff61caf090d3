/*
 * Turns the Json description of a part into a flat list of solids. Reading is recursive: a part
 * combines its own pose, colour, detail and shadow with those of its parent, then either adds a
 * solid or hands them to the parts or the model file inside it. Errors gather the key, the part
 * number and the file address on their way out. One reader serves one call, since its list and
 * counters run through the whole recursion.
 */
#include "engine/render/model_reader.hpp"

#include "engine/core/asset_folder.hpp"
#include "engine/core/parameters.hpp"
#include "engine/core/runtime.hpp"
#include "engine/render/material.hpp"

#include <algorithm>

namespace engine {
namespace {

// A chain of 12 files is read and the 13th is refused, which ends a file that refers to itself,
// directly or through others.
constexpr int kMostNestedFiles = 12;
// Counts every copy, groups and model references included: 100 copies of a "parts" that holds 5
// plain shapes come to 100 * (1 + 5) = 600.
constexpr int kMostParts = 20'000;

// A new kind also needs a branch in ReadPart or ReadShape, where a kind that matches none is built
// as a cylinder.
constexpr std::array<std::string_view, 8> kKinds{"box",   "cylinder", "cone",  "sphere",
                                                 "torus", "prism",    "model", "parts"};
constexpr std::array<std::string_view, 8> kCommonKeys{"at",     "turn",   "scale",  "color",
                                                      "mirror", "repeat", "detail", "shadow"};
// The keys that only one kind of part takes.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kOptions{
    {{"box", "round"}, {"cylinder", "round"}, {"cylinder", "top"}, {"torus", "arc"}, {"model", "with"}}};

struct Repeat {
    int count = 1;
    Vec3 step{0};
    Vec3 turn{0};
    RECORD(Repeat, count, step, turn)
};

// What a part hands down to the parts inside it.
struct Inherited {
    Mat4 pose{1};
    Color color;
    float detail = 1;
    bool castsShadow = true;
};

std::string Quoted(std::string_view text) { return '"' + std::string(text) + '"'; }

void Require(bool holds, std::string_view key, std::string_view what) {
    if (!holds) throw JsonError(Quoted(key) + " must be " + std::string(what));
}

// A missing key gives `value` back as it came. Unknown names inside the value, as in "repeat", are
// refused just as KindOf refuses them on the part.
template <class T>
T Get(const Json& part, std::string_view key, T value = {}) {
    const Json* given = part.Find(key);
    if (given == nullptr) return value;
    try {
        FromJson(*given, value, {.unknownKeys = ReadOptions::UnknownKeys::Refuse});
    } catch (const JsonError& error) {
        throw JsonError(Quoted(key) + ": " + error.what());
    }
    return value;
}

// A missing key reads as 0 and is refused like one.
template <class V>
V Size(const Json& part, std::string_view key) {
    const V size = Get(part, key, V(0));
    Require(glm::all(glm::greaterThan(size, V(0))), key, "above 0 in every direction");
    return size;
}

float Radius(const Json& part, std::string_view key, float otherwise) {
    const float radius = Get(part, key, otherwise);
    Require(radius >= 0, key, "0 or more");
    return radius;
}

// The order of kKinds decides, not that of the file: a part with both "sphere" and "box" is a box,
// and "sphere" is then the unexpected key. The loop runs before the test for no kind, so a
// misspelt shape is reported by its name.
std::string_view KindOf(const Json& part) {
    const auto kind = std::ranges::find_if(kKinds, [&](std::string_view key) { return part.Find(key) != nullptr; });
    for (const JsonMember& member : part.Members()) {
        const std::string_view key = member.key;
        const bool belongs =
            kind != kKinds.end() && (key == *kind || std::ranges::count(kOptions, std::pair(*kind, key)) > 0);
        if (!belongs && std::ranges::count(kCommonKeys, key) == 0) throw JsonError("unexpected key " + Quoted(key));
    }
    if (kind == kKinds.end()) throw JsonError("a part needs a shape, a \"model\" or \"parts\"");
    return *kind;
}

shapes::Shape ReadShape(const Json& part, std::string_view kind) {
    if (kind == "box") return shapes::Box{Size<Vec3>(part, kind), Radius(part, "round", 0)};
    if (kind == "sphere") return shapes::Sphere{Size<Vec3>(part, kind)};
    if (kind == "prism") return shapes::Prism{Size<Vec3>(part, kind)};

    const Vec2 size = Size<Vec2>(part, kind);
    if (kind == "torus") {
        const float arc = Get(part, "arc", 360.0F);
        Require(arc > 0 && arc <= 360, "arc", "above 0 and at most 360");
        return shapes::Torus{size.x, size.y, arc};
    }
    // A cone can have neither "top" nor "round", as KindOf refuses them, so it gets 0 for both. A
    // cylinder of [2, 5] becomes {2, 2, 5, 0}, and {2, 1, 5, 0} with a "top" of 1.
    return shapes::Cylinder{size.x, Radius(part, "top", kind == "cone" ? 0 : size.x), size.y, Radius(part, "round", 0)};
}

// A list of names is one colour for each repeat; a list of numbers is a single colour.
std::vector<Color> ReadColors(const Json& part, Color inherited) {
    // Only the first item is looked at. An empty list is left to the single-colour read, so the
    // result has an entry for ReadPart to pick.
    const Json* given = part.Find("color");
    if (given != nullptr && given->IsArray() && !given->Items().empty() && !given->Items().front().IsNumber()) {
        return Get<std::vector<Color>>(part, "color");
    }
    return {Get(part, "color", inherited)};
}

std::vector<Vec3> ReadReflections(const Json& part) {
    const auto axes = Get<std::string>(part, "mirror");
    Require(axes.empty() || axes == "x" || axes == "z" || axes == "xz", "mirror", R"("x", "z" or "xz")");
    // The unmirrored part comes first. "xz" passes both tests below and adds the double
    // reflection, four in all.
    std::vector<Vec3> reflections{Vec3(1)};
    if (axes.starts_with('x')) reflections.emplace_back(-1, 1, 1);
    if (axes.ends_with('z')) reflections.emplace_back(1, 1, -1);
    if (axes == "xz") reflections.emplace_back(-1, 1, -1);
    return reflections;
}

class Reader {
public:
    std::vector<Solid> Take() { return std::move(_solids); }

    void ReadPart(const Json& part, const Inherited& parent) {
        const std::string_view kind = KindOf(part);
        const Vec3 scale = Get(part, "scale", Vec3(1));
        // One zero axis would flatten the part and leave its pose without an inverse. Negative
        // factors pass, and mirror it.
        Require(scale.x * scale.y * scale.z != 0, "scale", "other than 0");
        const Mat4 pose = Compose(Get(part, "at", Vec3(0)), FromEuler(Get(part, "turn", Vec3(0))), scale);
        const auto repeat = Get<Repeat>(part, "repeat");
        Require(repeat.count >= 0, "count", "0 or more");
        const std::vector<Color> colors = ReadColors(part, parent.color);
        // Read once, before the loops, and shared by all copies. It is read even for a count of 0,
        // so a broken file is still an error.
        const Json file = kind == "model" ? ReadFile(part) : Json();

        // Detail multiplies down the tree, so 0.5 inside 2 gives 1, while "shadow" replaces what
        // the parent says.
        Inherited own{.detail = parent.detail * Get(part, "detail", 1.0F),
                      .castsShadow = Get(part, "shadow", parent.castsShadow)};
        Require(own.detail > 0, "detail", "above 0");
        for (const Vec3 reflection : ReadReflections(part)) {
            for (int copy = 0; copy < repeat.count; ++copy) {
                if (++_partsRead > kMostParts) throw JsonError("the model has too many parts");
                const auto times = static_cast<float>(copy);
                // The rightmost applies first: the part's own pose, then the repeat, then the
                // mirror, then the parent. Steps and mirrors thus follow the parent's axes. With
                // "at" x = 1 and a step of x = 2, copy 2 stands at 1 + 2 * 2 = 5, and its
                // reflection in "x" at -5. Copy 0 stays at the part's own pose.
                own.pose = parent.pose * Compose(Vec3(0), kNoRotation, reflection) *
                           Compose(repeat.step * times, FromEuler(repeat.turn * times), Vec3(1)) * pose;
                // Colours start again for each reflection, so mirrored twins match. Three colours
                // over five copies go 0, 1, 2, 0, 1.
                own.color = colors[copy % colors.size()];
                if (kind == "model") {
                    ReadNested(part.At("model").AsString(), file, own);
                } else if (kind == "parts") {
                    ReadParts(part.At("parts"), own);
                } else {
                    _solids.push_back(
                        {ReadShape(part, kind), own.pose, ToVec4(own.color), own.detail, own.castsShadow});
                }
            }
        }
    }

private:
    static Json ReadFile(const Json& part) {
        const auto address = Get<std::string>(part, "model");
        try {
            return Substitute(Service<AssetFolder>().ReadJson(address), Get<Json>(part, "with"));
        } catch (const JsonError& error) {
            // ReadNested has not started yet, so the address is added here.
            throw JsonError(address + ": " + error.what());
        } catch (const AssetError& error) {
            // The file that refers to it is named too.
            throw JsonError(error.what());
        }
    }

    void ReadNested(const std::string& address, const Json& file, const Inherited& parent) {
        if (++_depth > kMostNestedFiles) throw AssetError(address, "the model contains itself");
        try {
            ReadPart(file, parent);
        } catch (const JsonError& error) {
            throw AssetError(address, error.what());
        }
        // Not reached when reading throws, which does no harm: no handler here resumes reading,
        // and the reader goes with the call.
        --_depth;
    }

    void ReadParts(const Json& parts, const Inherited& parent) {
        int number = 0;
        for (const Json& part : parts.Items()) {
            ++number;
            try {
                ReadPart(part, parent);
            } catch (const JsonError& error) {
                // Nested groups add up from the outside in, as "part 2: part 1: ...", counted from
                // 1.
                throw JsonError("part " + std::to_string(number) + ": " + error.what());
            }
        }
    }

    std::vector<Solid> _solids;
    int _partsRead = 0;
    int _depth = 0;
};

}  // namespace

std::vector<Solid> ReadSolids(const Json& part) {
    Reader reader;
    reader.ReadPart(part, {});
    return reader.Take();
}

}  // namespace engine
