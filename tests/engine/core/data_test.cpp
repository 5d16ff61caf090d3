/*
 * Pins down how data is read, written and resolved: JSON text, records, parameter substitution,
 * palette colours, asset addresses and angles. Parcel is the sample record that FromJson and
 * ToJson carry both ways, with members of different kinds and defaults that show what an absent
 * key leaves alone. Many cases compare dumped text, so order, number format and escapes are part
 * of the expected result.
 */
#include "engine/core/asset_folder.hpp"
#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ordered_map.hpp"
#include "engine/core/parameters.hpp"
#include "engine/core/reflect.hpp"
#include "support/engine_test.hpp"

namespace engine {
namespace {

enum class Rarity { Common, Rare };
ENUM_NAMES(Rarity, Common, Rare)

struct Parcel {
    int coins = 5;
    std::int64_t id = 0;
    float weight = 0.6F;
    Rarity rarity = Rarity::Common;
    std::optional<std::string> note;
    // The default is not empty, so a test can tell a list that was kept from one that was cleared
    // or half read.
    std::vector<bool> seals{true};
    OrderedMap<Vec2> stops;
    std::vector<Parcel> inner;
    RECORD(Parcel, coins, id, weight, rarity, note, seals, stops, inner)
};

using Data = EngineTest;

TEST_F(Data, ARecordRoundTripsInOrderAndKeepsWhatIsAbsent) {
    // The id is 2^53 + 1, which a double cannot hold, so it must pass through as an integer, here
    // even from a string. A single number fills both parts of a Vec2, the unknown key is ignored,
    // and the stops keep z before a.
    const auto parcel = FromJson<Parcel>(Json::Parse(
        R"({"stops":{"z":[1,2],"a":3},"id":"9007199254740993","rarity":"Rare","note":"\u001f","other":1})"));
    EXPECT_EQ(ToJson(parcel).Dump(), R"({"coins":5,"id":9007199254740993,"weight":0.6,"rarity":"Rare",)"
                                     R"("note":"\u001F","seals":[true],"stops":{"z":[1,2],"a":[3,3]},"inner":[]})");
}

TEST_F(Data, BadInputIsAnErrorAndNeverACrash) {
    // The numbers lie just outside their types: 2147483648 is one past int, 9223372036854775808
    // one past the 64-bit id, and 1e99 is too large for a float. The 100,000 brackets check that
    // deep nesting ends in an error and not in a stack overflow.
    for (const std::string& text : std::vector<std::string>{
             "", "{", "[]", R"({"coins":2147483648})", R"({"coins":1.5})", R"({"id":9223372036854775808})",
             R"({"rarity":"Epic"})", R"({"weight":1e99})", R"({"inner":[{"note":1}]})", std::string(100'000, '[')}) {
        EXPECT_THROW(FromJson<Parcel>(Json::Parse(text)), JsonError) << text.substr(0, 40);
    }
    EXPECT_THROW(Json(std::numeric_limits<double>::quiet_NaN()).Dump(), JsonError);
}

TEST(JsonText, IsReadByTheGrammarAndNothingLooser) {
    // A leading byte order mark is skipped, an integer past 64 bits becomes a double, and 1e-400
    // underflows to 0. Duplicate keys are both kept, and a surrogate pair joins into one four-byte
    // character.
    const std::pair<std::string, std::string> read[] = {
        {"\xEF\xBB\xBF [ -0 , 1E2, 9223372036854775808, 1e-400, true, null ]\n",
         "[0,100,9.223372036854776e+18,0,true,null]"},
        {R"({"a":1,"a":"\u00e9\uD83D\uDE00\/"})", "{\"a\":1,\"a\":\"\xC3\xA9\xF0\x9F\x98\x80/\"}"},
        {"\"\xE2\x82\xAC\xF4\x8F\xBF\xBF\"", "\"\xE2\x82\xAC\xF4\x8F\xBF\xBF\""},
    };
    for (const auto& [text, dump] : read) EXPECT_EQ(Json::Parse(text).Dump(), dump) << text;
    EXPECT_EQ(Json::Parse("// a\n[1, /* b */ 2]", Json::Comments::Allow).Dump(), "[1,2]");

    // The byte cases cover an overlong form (C0 80), an encoded surrogate (ED A0 80), a code point
    // past U+10FFFF (F4 90 80 80) and characters cut short. A comment is refused here because it
    // needs Comments::Allow.
    for (const std::string text : {"01",
                                   "1.",
                                   ".5",
                                   "+1",
                                   "1e",
                                   "-",
                                   "1e999",
                                   "[1,]",
                                   "{\"a\":1,}",
                                   "{a:1}",
                                   "tru",
                                   "nul",
                                   "[1 2]",
                                   "1 // a",
                                   "\"\t\"",
                                   "\"\\x\"",
                                   "\"\\uD800\"",
                                   "\"\\uDC00x\"",
                                   "\"\\u12G4\"",
                                   "\"\xC0\x80\"",
                                   "\"\xED\xA0\x80\"",
                                   "\"\xF4\x90\x80\x80\"",
                                   "\"\xE2\x82\"",
                                   "\"abc",
                                   "\xEF\xBB"}) {
        EXPECT_THROW(Json::Parse(text), JsonError) << text;
    }
    EXPECT_THROW(Json::Parse("[1, /* b", Json::Comments::Allow), JsonError);
    // The explicit length of 4 keeps the NUL in the view; without it the text would end at the
    // bracket and parse.
    EXPECT_THROW(Json::Parse(std::string_view("[1]\0", 4)), JsonError) << "a NUL does not end the text";
}

// A text cut in the middle of a character, or bytes of another encoding, would make a file that no reader takes back.
TEST(JsonText, IsWrittenAsUtf8ThatReadsBackWithEachBadSequenceReplaced) {
    const std::string r = "\xEF\xBF\xBD";
    // A valid beginning that breaks off becomes one replacement, so E2 82 gives one. Bytes that
    // can begin no valid character are replaced one by one, so ED A0 80 gives three. Reading goes
    // on at the byte that broke the sequence, which keeps the é after F0 9F 98.
    const std::pair<std::string, std::string> written[] = {
        {"a\x80z", "a" + r + "z"},
        {"\xE2\x82", r},
        {"\xE2\x82z", r + "z"},
        {"\xF0\x9F\x98\xC3\xA9", r + "\xC3\xA9"},
        {"\xC3", r},
        {"\xC0\x80", r + r},
        {"\xED\xA0\x80", r + r + r},
        {"\xF4\x90\x80\x80", r + r + r + r},
        {"\xFE\xFF", r + r},
        {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
    };
    for (const auto& [text, replaced] : written) {
        // The same text serves as key and value, since both have to be repaired.
        const std::string dump = Json(Json::Object{{text, text}}).Dump();
        EXPECT_EQ(dump, "{\"" + replaced + "\":\"" + replaced + "\"}") << text;
        EXPECT_EQ(Json::Parse(dump).Dump(), dump) << text;
    }
}

TEST_F(Data, AForgivingReadKeepsTheOldValueOfEachBadMember) {
    Parcel parcel;
    int problems = 0;
    FromJson(Json::Parse(R"({"seals":[false,"x"],"weight":"heavy","typo":1,"coins":9})"), parcel,
             {.unknownKeys = ReadOptions::UnknownKeys::Refuse, .onProblem = [&](const std::string&) { ++problems; }});
    // The three are the bad seal, the weight that is no number and the unknown key. The seals stay
    // as they were, without the false that was read before the error, and coins is still read
    // after the failures.
    EXPECT_EQ(problems, 3);
    EXPECT_EQ(parcel.seals, std::vector<bool>{true});
    EXPECT_EQ(parcel.coins, 9);
}

TEST_F(Data, ParametersFillWholeValuesAndTexts) {
    // The override reaches parameters built on others, so lip becomes "blue-20". "$size" alone
    // yields the whole array, braces end a name inside a word, and "$5" stays because it names no
    // parameter.
    const Json document = Json::Parse(
        R"({"parameters":{"color":"red","lip":"$color-20","size":[1,2]},"a":"$size","b":["$lip","${color}ish $5"]})");
    EXPECT_EQ(Substitute(document, Json::Parse(R"({"color":"blue"})")).Dump(),
              R"({"a":[1,2],"b":["blue-20","blueish $5"]})");
    // An override must name a declared parameter, so a misspelt one is an error and not silently
    // ignored.
    EXPECT_THROW(Substitute(document, Json::Parse(R"({"colour":"blue"})")), JsonError);
}

TEST(Parameters, FormulasAreWorkedOut) {
    const auto fill = [](const char* formula) {
        const Json document = Json::Object{{"parameters", Json::Object{{"w", 3}, {"text", "a"}}}, {"x", formula}};
        return Substitute(document, Json()).At("x").Dump();
    };
    // Subtraction groups from the left: (3 - 1) - 1 is 1, where grouping from the right would give
    // 3.
    EXPECT_EQ(fill("$(w - 1 - 1)"), "1");
    // Division is not cut to whole numbers: 1 + 1.5 * -3.5 is -4.25.
    EXPECT_EQ(fill("$(1 + w / 2 * -(w + 0.5))"), "-4.25");
    for (const char* broken : {"$(w", "$(w +)", "$(h)", "$(text)", "$(w / 0)", "$(w) w", "$(1.2.3)"}) {
        EXPECT_THROW(fill(broken), JsonError) << broken;
    }
}

TEST_F(Data, ColoursComeFromThePalette) {
    EXPECT_EQ(Color::Parse("ink@0.5"), Color::Parse("#27304D").WithAlpha(0.5F));
    EXPECT_LT(Color::Parse("red-20").r, Color::Parse("red").r);
    EXPECT_GT(Color::Parse("red+20").g, Color::Parse("red").g);
    EXPECT_THROW(Color::Parse("reddish"), JsonError);
}

TEST_F(Data, AnAddressCannotLeaveTheAssetFolder) {
    EXPECT_TRUE(Service<AssetFolder>().Exists("Assets/palette.json"));
    // The address begins inside the folder and climbs out with "..", so checking the prefix alone
    // would let it through.
    EXPECT_THROW(Service<AssetFolder>().Read("Assets/../CMakeLists.txt"), AssetError);
}

TEST(Math, AnglesAreLeftHandedAndSurviveARoundTrip) {
    // A yaw of -90 turns +z to -x and +x to +z, so (1, 2, 3) becomes (-3, 2, 1).
    EXPECT_LT(glm::distance(FromEuler({0, -90, 0}) * Vec3(1, 2, 3), Vec3(-3, 2, 1)), 1e-5F);
    EXPECT_LT(glm::distance(LookRotation({0, -1, 1}) * kForward, glm::normalize(Vec3(0, -1, 1))), 1e-5F);
    // Angles come back between 0 and 360, so 347 must not return as -13. At a pitch of 270 yaw and
    // roll turn about the same axis, and the turn has to be reported as yaw with no roll.
    for (const Vec3& angles : {Vec3(0, 145, 0), Vec3(45, 347, 10), Vec3(270, 30, 0)}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.01F) << ToJson(angles).Dump();
    }
}

}  // namespace
}  // namespace engine
