/*
 * Lists every record type that the headers below declare, then sends a fully set sample of each
 * through reading and writing. The list fills itself before main: SCHEMA_DECLARED is redefined
 * ahead of the record headers, so each use of it there becomes a constant whose initialiser calls
 * Declare. The test then walks the list through type-erased functions.
 */
#include "backend/stub/samples.hpp"
#include "backend/wire/schema.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using Owned = std::unique_ptr<void, void (*)(void*)>;

struct Declared {
    std::string_view file;
    const engine::ValueType& (*type)();
    Owned (*create)();
};

// Must be defined above the record headers: objects in one source file are initialised in order of
// definition, and the constants there push into this one.
std::vector<Declared> declared;

// Plain function pointers: a shared_ptr for each of the 549 records took a third of this file's compile time.
template <class Record>
bool Declare(std::string_view file) {
    // The deleter casts back to the record's type, because deleting through a void pointer would
    // run no destructor.
    const auto create = +[] { return Owned(new Record, +[](void* record) { delete static_cast<Record*>(record); }); };
    declared.push_back({file, &engine::ValueTypeOf<Record>, create});
    return true;
}

}  // namespace

#undef SCHEMA_DECLARED
// __FILE__ names the header that uses the macro, not this file, which is what lets CountIn sort
// records by folder.
#define SCHEMA_DECLARED(Name) const bool kDeclared##Name = Declare<Name>(__FILE__)

#include "backend/catalogue/ab_tests.hpp"
#include "backend/catalogue/accounts.hpp"
#include "backend/catalogue/artifacts.hpp"
#include "backend/catalogue/champions_league.hpp"
#include "backend/catalogue/configuration.hpp"
#include "backend/catalogue/diagnostics.hpp"
#include "backend/catalogue/global_tournament.hpp"
#include "backend/catalogue/god_tier.hpp"
#include "backend/catalogue/guild_chat.hpp"
#include "backend/catalogue/guild_chest.hpp"
#include "backend/catalogue/guild_gifts.hpp"
#include "backend/catalogue/guild_leaderboard.hpp"
#include "backend/catalogue/guilds.hpp"
#include "backend/catalogue/leaderboards.hpp"
#include "backend/catalogue/live_ops.hpp"
#include "backend/catalogue/marble_game.hpp"
#include "backend/catalogue/notifications.hpp"
#include "backend/catalogue/piggy_race.hpp"
#include "backend/catalogue/profiles.hpp"
#include "backend/catalogue/pvp.hpp"
#include "backend/catalogue/rewards.hpp"
#include "backend/catalogue/rounds.hpp"
#include "backend/catalogue/scheduled_race.hpp"
#include "backend/catalogue/social.hpp"
#include "backend/catalogue/storage.hpp"
#include "backend/catalogue/team_event.hpp"
#include "backend/console/records/accounts.hpp"
#include "backend/console/records/guilds.hpp"
#include "backend/console/records/leaderboards.hpp"
#include "backend/console/records/live_ops.hpp"
#include "backend/console/records/server.hpp"
#include "backend/console/records/storage.hpp"
#include "backend/console/records/users.hpp"
#include "backend/records/accounts.hpp"
#include "backend/records/common.hpp"
#include "backend/records/configuration.hpp"
#include "backend/records/diagnostics.hpp"
#include "backend/records/gifts.hpp"
#include "backend/records/leaderboards.hpp"
#include "backend/records/live_events.hpp"
#include "backend/records/messaging.hpp"
#include "backend/records/profiles.hpp"
#include "backend/records/storage.hpp"

namespace Tavrin {
namespace {

using namespace engine;

auto CountIn(std::string_view folder) {
    return std::ranges::count_if(
        declared, [&](const Declared& record) { return record.file.find(folder) != std::string_view::npos; });
}

TEST(EveryRecord, SurvivesJsonWithAllItsFieldsSet) {
    // Exact counts, 549 together, so a record added, removed or no longer included here must
    // change a number. The first folder does not match console records, whose path has "console/"
    // after "backend/".
    EXPECT_EQ(CountIn("backend/records/"), 142);
    EXPECT_EQ(CountIn("backend/catalogue/"), 332);
    EXPECT_EQ(CountIn("backend/console/records/"), 75);

    for (const Declared& entry : declared) {
        const ValueType& type = entry.type();
        SCOPED_TRACE(type.type().name);
        const std::string json = SampleJson(type).Dump();
        const Owned record = entry.create();
        // Taken before the read, as the same object is printed again afterwards.
        const std::string printedNew = PrintValue(type, record.get());

        ReadMessage(json, type, record.get());

        // Comparing text also checks the order of fields and every digit of a large integer.
        EXPECT_EQ(WriteValue(type, record.get()).Dump(), json);
        // The printed text must change through the read, except for a type without fields, where
        // it must not.
        EXPECT_EQ(PrintValue(type, record.get()) == printedNew, type.type().fields.empty());
    }
}

}  // namespace
}  // namespace Tavrin
