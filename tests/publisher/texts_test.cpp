/*
 * Checks the localised texts from both ends: how a label resolves a caption in the current
 * language, and whether the shipped tables cover the languages and the keys that the sources use.
 * The tables are read straight from the asset folder and compared with what a label shows, since
 * the label alone would hide a gap behind its fallback.
 */
#include "engine/core/asset_folder.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/files.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/text/captions.hpp"
#include "publisher/localization.hpp"
#include "support/engine_test.hpp"

#include <filesystem>
#include <regex>
#include <set>

using namespace engine;
using Zarnik::Distribution::Localization;

namespace {

/// The first group of each match.
std::set<std::string> Matches(const std::string& text, const std::regex& pattern) {
    std::set<std::string> found;
    // The iterator keeps pointing into the text and the pattern, so both have to outlive the loop.
    // Repeated matches collapse in the set.
    for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
        found.insert((*match)[1]);
    }
    return found;
}

class Texts : public EngineTest {
protected:
    static Handle<Localization> Start() {
        return Instantiate("Assets/Resources/Localization.template.json")->Get<Localization>();
    }

    static std::map<std::string, Json> Shipped() {
        std::map<std::string, Json> texts;
        for (const std::string& address : Service<AssetFolder>().List(Localization::kFolder, ".json")) {
            const Json table = Service<AssetFolder>().ReadJson(address);
            for (const JsonMember& entry : table.Members()) {
                // The first entry stays when a key turns up again, so a duplicate across two files
                // is reported and does not replace the earlier text.
                EXPECT_TRUE(texts.emplace(entry.key, entry.value).second) << entry.key << " is there twice";
            }
        }
        return texts;
    }

    Handle<Label> label = Object::Create("Label")->Add<Label>();
};

TEST_F(Texts, ALabelFollowsTheLanguageAndFallsBack) {
    Provide("Assets/Texts/test.json", R"({"t.of": {"EN": "{0} of {1}", "DE": "{1}, davon nicht weniger als {0}"}})");
    Service<Device>().language = "de";
    const auto localization = Start();
    label->text = Caption("t.of", 2, "five");
    EXPECT_EQ(label->ShownText(), "five, davon nicht weniger als 2");

    const float german = label->PreferredSize().x;
    localization->SetLanguage("FR", true);
    // The table has no FR column, so the English pattern "{0} of {1}" is used with the same
    // values: "2 of five".
    EXPECT_EQ(label->ShownText(), "2 of five");
    EXPECT_LT(label->PreferredSize().x, german);
    EXPECT_EQ(Start()->Language(), "FR") << "the choice holds over the device's language";

    EXPECT_EQ(Translate("t.none"), "t.none");
    EXPECT_EQ(log.TakeErrors("t.none"), 1);
    label->richText = false;
    // With rich text off, the label shows the caption as it is stored: an @, the key, then the
    // values divided by bars.
    EXPECT_EQ(label->ShownText(), "@t.of|2|five");
}

TEST_F(Texts, EveryKeyIsThereInEveryLanguageWithItsValuesAndGlyphs) {
    const std::regex placeholder(R"(\{(\d+)\})");
    const auto localization = Start();
    const auto texts = Shipped();
    ASSERT_FALSE(texts.empty());
    for (const std::string_view language : Localization::kLanguages) {
        localization->SetLanguage(language, true);
        for (const auto& [key, byLanguage] : texts) {
            SCOPED_TRACE(fmt::format("{} in {}", key, language));
            // No values are given, so placeholders such as {0} stay in the shown text and can be
            // compared with the English ones.
            label->text = Caption(key);
            // The table is asked directly, because the label would fall back to English and look
            // complete.
            EXPECT_NE(byLanguage.Find(language), nullptr);
            EXPECT_NE(label->ShownText(), "");
            EXPECT_TRUE(label->MissingGlyphs().empty());
            EXPECT_EQ(Matches(label->ShownText(), placeholder), Matches(byLanguage.At("EN").AsString(), placeholder));
        }
    }
}

// A key that is put together at run time is not seen here, but logs an error in any scenario that shows it.
TEST_F(Texts, EveryKeyThatIsUsedExists) {
    // A key has to end in a letter or digit right before a quote or a bar. "@t.of|2|five" gives
    // t.of, while a prefix such as "shop." that is joined to a name is passed over.
    const std::regex use(R"re((?:"@|Caption\("|Translate\(")([A-Za-z][\w.-]*[A-Za-z0-9])["|])re");
    const auto texts = Shipped();
    std::size_t uses = 0;
    // The paths are relative, so the test has to run from the folder that holds both; a missing
    // one throws. Tests lie outside, so their made-up keys are not looked up.
    for (const char* folder : {"Assets", "src"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
            if (file.path().extension() != ".json" && file.path().extension() != ".cpp") continue;
            const std::string content = Files::Read(file.path()).value_or("");
            const auto has = [&](const char* mark) { return content.find(mark) != std::string::npos; };
            // The pattern cannot match without one of these marks, so this cheap search spares the
            // other files the slow regular expression.
            if (!has("\"@") && !has("Caption(") && !has("Translate(")) continue;
            for (const std::string& key : Matches(content, use)) {
                ++uses;
                EXPECT_TRUE(texts.contains(key)) << key << " in " << file.path();
            }
        }
    }
    // Without a single use found, the loop above would have checked nothing and still passed.
    EXPECT_GT(uses, 0);
}

}  // namespace
