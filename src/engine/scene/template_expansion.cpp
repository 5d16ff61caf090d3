/*
 * Expands a file into a plain tree: arguments are substituted into the parsed JSON, a node's
 * template is expanded first, and the node's own keys are then applied over the result. Expand and
 * ExpandFile call each other for templates within templates. Two stores save work: parsed files,
 * which last while a KeepParsedFiles lives, and whole trees expanded ahead, each of which is
 * handed out once.
 */
#include "engine/scene/template_expansion.hpp"

#include "engine/core/asset_folder.hpp"
#include "engine/core/parameters.hpp"
#include "engine/core/runtime.hpp"

#include <fmt/core.h>

#include <map>

namespace engine {
namespace {

// Counts templates within templates, not the depth of children, which share the nesting of their
// file.
constexpr int kMaxNesting = 24;

/// A screen uses the same few templates many times over. They are kept while anyone keeps them.
struct ParsedFiles {
    const Json& Get(std::string_view address) {
        const auto found = files.find(address);
        if (found != files.end()) return found->second;
        // Adding to a map moves none of its entries, so references given out earlier stay valid
        // until the files are cleared.
        return files.emplace(address, Service<AssetFolder>().ReadJson(address)).first->second;
    }

    std::map<std::string, Json, std::less<>> files;
    int keepers = 0;
};

/// Files expanded ahead of a load.
struct ExpandedAhead {
    std::map<std::string, Json, std::less<>> files;
};

Json ExpandFile(std::string_view address, const Json& arguments, int nesting);
Json Expand(const Json& node, int nesting);

std::string NameOf(const Json& node) {
    const Json* name = node.Find("name");
    return name != nullptr && name->IsString() ? name->AsString() : "";
}

/// Objects merge member by member; anything else replaces what was there.
void Merge(Json& base, const Json& patch) {
    if (!base.IsObject() || !patch.IsObject()) {
        base = patch;
        return;
    }
    for (const auto& [key, value] : patch.Members()) {
        Json* present = base.Find(key);
        // A missing key starts as an empty value, which the patch then replaces. Arrays are
        // replaced whole: patching {"size": 20, "text": "a"} with {"text": "b"} keeps the size.
        Merge(present != nullptr ? *present : base.Set(key, Json()), value);
    }
}

// Direct children come before deeper ones; after that the first branch with a match wins, and
// duplicates raise no error.
Json* FindNamed(Json& node, std::string_view name) {
    Json* children = node.Find("children");
    if (children == nullptr) return nullptr;
    for (Json& child : children->Items()) {
        if (NameOf(child) == name) return &child;
    }
    for (Json& child : children->Items()) {
        if (Json* deeper = FindNamed(child, name)) return deeper;
    }
    return nullptr;
}

// Each step may skip levels: "Card/Label" takes a "Card" anywhere below the node, then a "Label"
// anywhere below that.
Json& FindOverridden(Json& node, std::string_view path) {
    const std::size_t slash = path.find('/');
    Json* found = FindNamed(node, path.substr(0, slash));
    if (found == nullptr) throw JsonError(fmt::format("there is no \"{}\" to override", path));
    return slash == std::string_view::npos ? *found : FindOverridden(*found, path.substr(slash + 1));
}

void Apply(Json& object, const Json& patch, int nesting) {
    for (const auto& [key, value] : patch.Members()) {
        if (key == "children") {
            if (object.Find(key) == nullptr) object.Set(key, Json::Array());
            // Children are added after those the template brought, not merged with them by name.
            for (const Json& child : value.Items()) object.Find(key)->Append(Expand(child, nesting));
        } else if (key == "overrides") {
            for (const auto& [path, inner] : value.Members()) {
                // The target's template is already expanded here, and Apply would pass over both
                // keys without a word.
                if (inner.Find("template") != nullptr || inner.Find("with") != nullptr) {
                    throw JsonError(fmt::format("the override of \"{}\" cannot change its template", path));
                }
                Apply(FindOverridden(object, path), inner, nesting);
            }
        } else if (key == "rect" && value.IsString()) {
            // A bare place name also resets the inset, so one from the template does not carry
            // over; its size and pivot stay.
            Merge(object, Json::Object{{key, Json::Object{{"anchor", value}, {"inset", 0}}}});
        } else if (key != "template" && key != "with") {
            Merge(object, Json::Object{{key, value}});
        }
    }
}

Json Expand(const Json& node, int nesting) {
    try {
        Json object = Json::Object();
        const Json* arguments = node.Find("with");
        if (const Json* address = node.Find("template")) {
            object = ExpandFile(address->AsString(), arguments != nullptr ? *arguments : Json(), nesting + 1);
        } else if (arguments != nullptr) {
            throw JsonError("\"with\" needs a \"template\"");
        }
        // Applied last, so that the node's own values win over the template's.
        Apply(object, node, nesting);
        return object;
    } catch (const std::runtime_error& error) {
        // Each named node puts its name in front, so an error deep down reads like "Card: Label:
        // ...". Unnamed ones pass it on unchanged.
        if (NameOf(node).empty()) throw;
        throw JsonError(fmt::format("{}: {}", NameOf(node), error.what()));
    }
}

Json ExpandFile(std::string_view address, const Json& arguments, int nesting) {
    // The file asked for is at 0, so 24 templates may nest and the next throws. Without this a
    // template that contains itself would recurse without end.
    if (nesting > kMaxNesting) throw AssetError(address, "the template contains itself");
    try {
        return Expand(Substitute(Service<ParsedFiles>().Get(address), arguments), nesting);
    } catch (const JsonError& error) {
        throw AssetError(address, error.what());
    }
}

}  // namespace

Json ExpandObjectFile(std::string_view address) {
    auto& ahead = Service<ExpandedAhead>().files;
    if (const auto kept = ahead.find(address); kept != ahead.end()) {
        Json tree = std::move(kept->second);
        // The tree was moved out, so the entry must go; a second request expands the file afresh.
        ahead.erase(kept);
        return tree;
    }
    // Lives through the whole expansion, so a template used ten times in it is parsed once.
    const KeepParsedFiles keep;
    return ExpandFile(address, Json(), 0);
}

KeepParsedFiles::KeepParsedFiles() { ++Service<ParsedFiles>().keepers; }

KeepParsedFiles::~KeepParsedFiles() {
    auto& parsed = Service<ParsedFiles>();
    // Keepers may overlap: an inner one that ends leaves the files to the outer.
    if (--parsed.keepers == 0) parsed.files.clear();
}

void KeepExpanded(std::string_view address, Json tree) {
    Service<ExpandedAhead>().files.insert_or_assign(std::string(address), std::move(tree));
}

void DropExpanded() { Service<ExpandedAhead>().files.clear(); }

}  // namespace engine
