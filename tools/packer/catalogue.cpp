/*
 * Turns the item templates into the catalogue. Each item template names a shape template, whose
 * children give the cubes, and PosesOf makes the poses from these. A broken item stops the whole
 * reading with an error.
 */
#include "packer/catalogue.hpp"

#include "engine/core/asset_folder.hpp"

using namespace engine;

namespace packer {
namespace {

constexpr std::string_view kItemFolder = "Assets/_Game/Content/Item";
constexpr std::string_view kTemplateEnding = ".template.json";

std::string NameOf(std::string_view address) {
    // The address must have the ending, which is cut off unchecked. Without a slash, rfind gives
    // npos, and adding 1 wraps to 0, so the whole name stays.
    address.remove_suffix(kTemplateEnding.size());
    return std::string(address.substr(address.rfind('/') + 1));
}

Cubes CubesOf(const Json& shape) {
    Cubes cubes;
    for (const Json& child : shape.At("children").Items()) {
        // Only children with this component are cubes; others do not count towards the shape.
        if (child.Find("ItemBoxInfo") == nullptr) continue;
        const Json::Array& position = child.At("position").Items();
        cubes.push_back({position.at(0).AsInt(), position.at(1).AsInt(), position.at(2).AsInt()});
    }
    return cubes;
}

Item ReadItem(const AssetFolder& assets, const std::string& address) {
    const Json document = assets.ReadJson(address);
    const std::string& shape = document.At("template").AsString();
    Item item{.name = NameOf(address), .shape = NameOf(shape), .poses = PosesOf(CubesOf(assets.ReadJson(shape)))};
    if (item.name.find_first_of("_,") != std::string::npos) {
        throw AssetError(address, "the name is the item's id, and \"_\" and \",\" divide a level's entries");
    }
    if (const Json* splittable = document.Find("SplittableItem")) {
        for (const Json& part : splittable->At("itemsAfterSplit").Items()) item.parts.push_back(part.AsString());
    }
    return item;
}

}  // namespace

Catalogue ReadCatalogue(const AssetFolder& assets) {
    Catalogue catalogue;
    for (const std::string& address : assets.List(kItemFolder, kTemplateEnding)) {
        try {
            catalogue.push_back(ReadItem(assets, address));
        } catch (const JsonError& error) {
            // Names the item, even when the bad JSON is in its shape.
            throw AssetError(address, error.what());
        }
    }
    if (catalogue.empty()) throw AssetError(kItemFolder, "there are no item templates");
    return catalogue;
}

}  // namespace packer
