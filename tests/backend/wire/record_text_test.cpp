/*
 * Pins down the exact JSON and printed text of records, and which input the reader accepts,
 * ignores or refuses. Most tests read a literal and compare fields or the text written back; the
 * first builds records in code and compares both output forms. The last test covers the Base64
 * functions by themselves.
 */
#include "backend/catalogue/ab_tests.hpp"
#include "backend/catalogue/diagnostics.hpp"
#include "backend/catalogue/guild_chat.hpp"
#include "backend/catalogue/guilds.hpp"
#include "backend/catalogue/leaderboards.hpp"
#include "backend/catalogue/scheduled_race.hpp"
#include "backend/console/records/server.hpp"
#include "backend/records/accounts.hpp"
#include "backend/records/diagnostics.hpp"
#include "backend/records/gifts.hpp"
#include "backend/wire/encoding.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace Tavrin {
namespace {

using namespace engine;
using TavrinHttp::CodegenEchoMessage;

// Converts implicitly from any record, so that one table can hold rows of different record types.
// Both texts are made at once and the record itself is not kept.
struct Forms {
    template <class Record>
    Forms(const Record& record) : json(ToJson(record).Dump()), printed(record.ToString()) {}

    std::string json;
    std::string printed;
};

// Reads and writes again, which shows what the reader kept, defaulted or dropped.
template <class Record>
std::string Reread(std::string_view text) {
    return ToJson(ReadMessage<Record>(text)).Dump();
}

TEST(RecordText, WritesAndPrintsEveryKindOfField) {
    // An absent optional is left out of the JSON but still prints its name with nothing after it,
    // and an absent list prints as "[]", just like an empty one. Inside a list or map an absent
    // item is written as null, so positions and keys are kept. Map entries keep their given order,
    // "y" before "x", and a printed map has no separator after it. An enumerator without a name,
    // such as 9, is written as its number.
    const struct {
        Forms actual;
        std::string_view json;
        std::string_view printed;
    } cases[] = {
        {ApiAbTestDeleteAllDebugReq{}, "{}", ""},
        {ApiAbTestSyncReq{}, R"({"ab_test_names":[],"num_game_rounds":0})",
         "AbTestNames: [], NumGameRounds: 0, FenwarpConfigId: , "},
        {ApiAbTestSyncReq{.ab_test_names = std::nullopt, .fenwarp_config_id = ""},
         R"({"num_game_rounds":0,"fenwarp_config_id":""})", "AbTestNames: [], NumGameRounds: 0, FenwarpConfigId: , "},
        {ApiCodegenEchoSubMessage{7, -9007199254740993, {"a", std::nullopt, "b"}, {{"y", 1}, {"x", 2}}},
         R"({"int32_field":7,"int64_field":-9007199254740993,"repeated_string":["a",null,"b"],)"
         R"("string_int64_map":{"y":1,"x":2}})",
         "Int32Field: 7, Int64Field: -9007199254740993, RepeatedString: [a, , b], StringInt64Map: [{y=1}{x=2}]"},
        {ApiAbTestVersion{{{"k", ApiAbTestCase{.case_name = "c1"}}, {"n", std::nullopt}}, 5, "s"},
         R"({"ab_test_cases":{"k":{"case_name":"c1","range_end_inclusive":0,"range_start_inclusive":0},"n":null},)"
         R"("creation_seconds":5,"salt":"s"})",
         "AbTestCases: [{k=CaseName: c1, RangeEndInclusive: 0, RangeStartInclusive: 0, }{n=}]"
         "CreationSeconds: 5, Salt: s, "},
        {ApiGuildSearchResponse{{ApiGuildSearchResult{.guild = ApiGuild{}}, ApiGuildSearchResult{}}},
         R"({"results":[{"guild":{"activity":"LOW","members":[],"team_points":0},"state":"STATE_NOT_IN_GUILD"},)"
         R"({"state":"STATE_NOT_IN_GUILD"}]})",
         "Results: [Guild: Activity: LOW, Id: , Info: , Members: [], TeamPoints: 0, , State: STATE_NOT_IN_GUILD, , "
         "Guild: , State: STATE_NOT_IN_GUILD, ], "},
        {ApiNonMemberGuildInfo{ApiNonMemberState{9}, true}, R"({"state":9,"state_change_acked":true})",
         "State: 9, StateChangeAcked: True, "},
        {ApiLeaderboard{.operator_ = ApiOperator::BEST}, R"({"operator":"BEST","sort_order":0})",
         "Id: , Operator: BEST, SortOrder: 0, Title: , "},
        {ApiAbTestAssignment{.case_ = "\x1b\n\"é"}, R"({"case":"\u001B\n\"é","version":0})",
         "Case: \x1b\n\"é, Name: , Version: 0, "},
        {ApiScheduledRaceRewards{3, {{"1", ApiRewardItems{{{"coins", 5}}}}}},
         R"({"number_of_streak_winners":3,"position_to_reward":{"1":{"reward_to_count":{"coins":5}}}})",
         "NumberOfStreakWinners: 3, PositionToReward: [{1=RewardToCount: [{coins=5}]}]StreakReward: , "},
        {ApiGuildEventStreamRequestData{{ApiGuildEventType::PLAYER_LEFT, ApiGuildEventType::FREE_TEXT_MESSAGE},
                                        4294967296},
         R"({"event_types":["PLAYER_LEFT","FREE_TEXT_MESSAGE"],"last_sync_timestamp":4294967296,"max_events":0,)"
         R"("max_predefined_message_id":0})",
         "EventTypes: [PLAYER_LEFT, FREE_TEXT_MESSAGE], LastSyncTimestamp: 4294967296, MaxEvents: 0, "
         "MaxPredefinedMessageId: 0, "},
        {Console::ConsoleStatusListStatus{.avg_input_kbs = 1.5, .avg_rate_sec = -0.25, .name = "n"},
         R"({"avg_input_kbs":1.5,"avg_latency_ms":0,"avg_output_kbs":0,"avg_rate_sec":-0.25,"goroutine_count":0,)"
         R"("health":0,"match_count":0,"name":"n","presence_count":0,"session_count":0})",
         "AvgInputKbs: 1.5, AvgLatencyMs: 0, AvgOutputKbs: 0, AvgRateSec: -0.25, GoroutineCount: 0, Health: 0, "
         "MatchCount: 0, Name: n, PresenceCount: 0, SessionCount: 0, "},
    };
    for (const auto& [actual, json, printed] : cases) {
        EXPECT_EQ(actual.json, json);
        EXPECT_EQ(actual.printed, printed);
    }
}

TEST(RecordText, TellsAnAbsentCollectionFromAnEmptyOneButWalksBoth) {
    using TavrinHttp::Account;
    // Names match by case, so "Email" does not set email, and an unknown field is skipped with all
    // it contains. The devices were not mentioned and keep their default, an empty list.
    EXPECT_EQ(Reread<Account>(R"({"Email":"case matters","newer":[{"a":1}]})"), R"({"devices":[]})");
    // A null document reads as a record with its defaults.
    EXPECT_EQ(Reread<Account>("null"), R"({"devices":[]})");
    // An explicit null makes the list absent, unlike leaving it out, so nothing is written for it.
    EXPECT_EQ(Reread<Account>(R"({"devices":null,"email":null,"user":null})"), "{}");

    // An absent list can still be walked and appended to, and the first item makes it present
    // again.
    auto account = ReadMessage<Account>(R"({"devices":null})");
    EXPECT_TRUE(account.devices.empty());
    account.devices.push_back({.id = "d"});
    EXPECT_EQ(ToJson(account).Dump(), R"({"devices":[{"id":"d"}]})");
}

TEST(RecordText, TakesQuotedScalarsAndNumberedEnumerators) {
    // 9007199254740993 is 2^53 + 1, so it would come out one lower if the quoted number passed
    // through a double.
    const auto echo = ReadMessage<CodegenEchoMessage>(
        R"({"filled_int32":"-5","filled_int64":"9007199254740993","filled_bool":"true","filled_double":"1.5",)"
        R"("enum_list_multi_item":[1,"1","ENUM_VAL_2"],"bool_list_multi_item":[true,false]})");
    EXPECT_EQ(echo.filled_int32, -5);
    EXPECT_EQ(echo.filled_int64, 9007199254740993);
    EXPECT_TRUE(echo.filled_bool);
    EXPECT_EQ(echo.filled_double, 1.5);
    // The number 1, the quoted "1" and the name all stand for the same enumerator.
    EXPECT_EQ(echo.enum_list_multi_item, std::vector(3, TavrinHttp::EnumValue::ENUM_VAL_2));
    EXPECT_EQ(echo.bool_list_multi_item, (std::vector{true, false}));
}

TEST(RecordText, InvitationRewardsHaveDecimalKeys) {
    const auto data = ReadMessage<TavrinHttp::InvitationData>(R"({"rewards":{"10":{"items":{"coins":5}}}})");
    // The key is text in JSON but a number in the record, so "10" is found as 10, and a key such
    // as "ten" makes the whole read fail.
    EXPECT_EQ(data.rewards.at(10).items.at("coins"), 5);
    EXPECT_EQ(ToJson(data.rewards).Dump(), R"({"10":{"items":{"coins":5}}})");
    EXPECT_THROW(ReadMessage<TavrinHttp::InvitationData>(R"({"rewards":{"ten":{}}})"), JsonError);
}

TEST(RecordText, RefusesWhatItCannotReadOrWriteFaithfully) {
    // The integers lie one past the largest value of their type, 2147483647 and
    // 9223372036854775807, and the quoted form gets the same range check. Quoting does not loosen
    // other types either: "true" is a bool but 1 is not. The last text hides its depth in an
    // unknown field, which is skipped when shallow; 100,000 nested lists must end in a JsonError
    // rather than exhaust the stack.
    const std::string unreadable[] = {
        "",
        "[]",
        "<html>",
        R"({"filled_enum":"ENUM_VAL_3"})",
        R"({"filled_int32":2147483648})",
        R"({"filled_int32":"2147483648"})",
        R"({"filled_int32":1.5})",
        R"({"filled_int64":9223372036854775808})",
        R"({"filled_double":"NaN"})",
        R"({"filled_bool":1})",
        R"({"filled_string":5})",
        R"({"int32_list_empty":{}})",
        R"({"filled_message":[]})",
        R"({"unknown":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
    };
    for (const std::string& text : unreadable) {
        // Only the start of the text is shown on failure, as the last one is over 200,000
        // characters long.
        EXPECT_THROW(ReadMessage<CodegenEchoMessage>(text), JsonError) << text.substr(0, 60);
    }
    // JSON has no form for NaN, so writing must fail instead of producing text no reader accepts.
    EXPECT_THROW(ToJson(CodegenEchoMessage{.filled_double = std::nan("")}).Dump(), JsonError);
}

TEST(Base64, GoesBothWaysAndRefusesOtherText) {
    // One, two and three left-over bytes need two, one and no padding signs. The last bytes, fb ff
    // fe, split into the six-bit values 62, 63, 63, 62, which reach the two digits that are not
    // letters or numbers.
    const std::pair<std::string_view, std::string_view> pairs[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\xfe", "+//+"}};
    for (const auto& [bytes, text] : pairs) {
        EXPECT_EQ(Base64Encode(bytes), text);
        EXPECT_EQ(Base64Decode(text), bytes);
    }
    // In turn: padding left out, a single digit that holds only six bits, text after the padding,
    // and the URL alphabet. Refusal is nullopt, which differs from the empty result for empty
    // text.
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm-_"}) EXPECT_EQ(Base64Decode(text), std::nullopt) << text;
}

}  // namespace
}  // namespace Tavrin
