/*
 * Measures how fast JSON text is read back into typed records, with two made-up replies. One
 * builder fills a page of leaderboard rows, the other a save whose values are JSON themselves.
 * ReadRecord turns the record into text once and times only the reading.
 */
#include "backend/records/leaderboards.hpp"
#include "backend/records/storage.hpp"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

// From the text of a reply to its finished record, in bytes of JSON a second.

namespace {

using namespace TavrinHttp;

// Zeros pad the number to twelve digits, so ids keep one length: 7 ends in 000000000007.
std::string UserId(int number) { return fmt::format("7c1f09a2-55e3-4b8d-9a61-{:012}", number); }

/// Many short members: the hard case.
LeaderboardPlayerDataRecordList LeaderboardPage() {
    constexpr int kRows = 100;
    LeaderboardPlayerDataRecordList page{.total = 48211};
    for (int rank = 1; rank <= kRows; ++rank) {
        // Points fall as the rank grows, from 89863 for rank 1 to 76300 for rank 100, so the rows
        // are in ranking order.
        const PlayerData player{
            .badge = Badge{.best_position = rank, .counter = 3},
            .user_id = UserId(rank),
            .display_name = fmt::format("Mover {}", rank),
            .avatar_url = fmt::format("https://example.com/avatars/{}.png", rank),
            .avatar_id = "fox",
            .points = 90000 - 137 * rank,
            .position_in_ranking = rank,
            .country_code = "SE",
        };
        page.records.push_back({.player_data = player, .leaderboard_id = "weekly"});
    }
    return page;
}

/// JSON inside strings, so full of escapes.
StorageObjects CloudSave() {
    constexpr int kObjects = 8;
    constexpr int kLevels = 200;
    engine::Json levels;
    for (int level = 1; level <= kLevels; ++level) {
        // The stars go round 1, 2, 3, 0 as the level rises.
        levels.Append(engine::Json::Object{{"Level", level}, {"Stars", level % 4}, {"Truck", "small"}});
    }
    StorageObjects save;
    for (int i = 0; i < kObjects; ++i) {
        // Dump makes the whole list one string here. Its quotes are escaped when ReadRecord dumps
        // the outer record.
        save.objects.push_back(
            {"PlayerData", fmt::format("Record{}", i), UserId(1), levels.Dump(), "41", "2027-01-01T12:00:00Z"});
    }
    return save;
}

template <class Record>
void ReadRecord(benchmark::State& state, const Record& record) {
    const std::string text = engine::ToJson(record).Dump();
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(Tavrin::ReadMessage<Record>(text));
    // The total is the length of the text times the number of readings, from which the library
    // works out the rate.
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
}

// The macro puts the builder's call into the benchmark's body, ahead of the timed loop, so
// building the record is not counted.
BENCHMARK_CAPTURE(ReadRecord, leaderboard_page, LeaderboardPage());
BENCHMARK_CAPTURE(ReadRecord, cloud_save, CloudSave());

}  // namespace
