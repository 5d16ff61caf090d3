/*
 * Walks the addresses listed under "Assets" and loads each with the first table entry whose ending
 * fits. An asset that no entry fits ends the test, while one whose load throws is recorded and the
 * walk goes on. Compound endings must stay above the plain one: "x.scene.json" also ends in
 * ".json" and would otherwise be read as bare JSON.
 */
#include "engine/audio/sound_event.hpp"
#include "engine/core/asset_folder.hpp"
#include "engine/motion/animation.hpp"
#include "engine/render/models.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/sprite_library.hpp"
#include "frameworks/screens/ui_settings.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

void LoadScene(const std::string& address) {
    const std::string pattern = Scenes::AddressOf("*");
    const std::size_t nameStart = pattern.find('*');
    // The pattern less its '*' is the prefix and suffix together, so what remains of the address
    // is the name: with a prefix of 3 and a suffix of 4, an address of 12 gives 5 characters from
    // index 3.
    Scenes::Build(address.substr(nameStart, address.size() - (pattern.size() - 1)));
}

struct Loader {
    std::string_view ending;
    // A plain function pointer, so the table's lambdas can capture nothing.
    void (*load)(const std::string& address);
};

// The first ending that fits decides. Tables are checked for their meaning by the tests of the code that reads them.
constexpr Loader kLoaders[] = {
    {".scene.json", LoadScene},
    {".template.json", [](const std::string& address) { LoadTemplate(address); }},
    {".model.json", [](const std::string& address) { Service<Models>().Load(address); }},
    {".ui.json", [](const std::string& address) { LoadRecord<Ostrel::UIFramework::UISettings>(address); }},
    {".anim.json", [](const std::string& address) { Animation::Load(address); }},
    {".sound.json", [](const std::string& address) { SoundEvent::Load(address); }},
    {".wav", [](const std::string& address) { Service<Audio>().Load(address); }},
    {".svg", [](const std::string& address) { Service<SpriteLibrary>().Load(Sprite(address)); }},
    {".json", [](const std::string& address) { Service<AssetFolder>().ReadJson(address); }},
    {".txt", [](const std::string& address) { Service<AssetFolder>().Read(address); }},
};

using AssetsTest = EngineTest;

TEST_F(AssetsTest, EveryAssetLoads) {
    const std::vector<std::string> addresses = Service<AssetFolder>().List("Assets");
    // With an empty list the loop would check nothing and the test would pass.
    ASSERT_FALSE(addresses.empty());
    for (const std::string& address : addresses) {
        const auto fits = [&](const Loader& loader) { return address.ends_with(loader.ending); };
        const Loader* loader = std::find_if(std::begin(kLoaders), std::end(kLoaders), fits);
        // Must stop here, since the end pointer is dereferenced next.
        ASSERT_NE(loader, std::end(kLoaders)) << "Nothing reads " << address;
        EXPECT_NO_THROW(loader->load(address)) << address;
    }
}

}  // namespace
}  // namespace engine
