#include "foundation/save/game_data_meta.hpp"
#include "foundation/save/preferences_data_handler.hpp"
#include "support/engine_test.hpp"

using namespace engine;

namespace {

class Note : public Ostrel::DataFramework::BaseData {
public:
    REFLECT(Note, Ostrel::DataFramework::BaseData)

    std::string text;
    int count = 0;
};

}  // namespace

DESCRIBE(Note) { FIELDS(text, count); }

namespace {

using SaveRecords = EngineTest;

// A text cut in the middle of a character, as a substring can be, must not cost the members after it.
TEST_F(SaveRecords, ComeBackFromThePreferencesAsTheyWereWritten) {
    PreferencesDataHandler handler;
    Note note;
    note.text = std::string("caf\xC3\xA9").substr(0, 4);
    note.count = 3;
    handler.Save(note, {});
    Note read;
    handler.Load(read, {});
    EXPECT_EQ(read.text, "caf\xEF\xBF\xBD");
    EXPECT_EQ(read.count, 3);

    GameDataMeta record;
    record.coins = 120;
    record.furniturePositions[4] = 2;
    record.unlockedCustomizanlesInRoom[1] = true;
    record.dateWhenNeededAlife = *DateTime::Parse("2026-12-29T10:15:00");
    handler.Save(record, {});
    GameDataMeta back;
    handler.Load(back, {});
    EXPECT_EQ(ToJson(back), ToJson(record));
}

}  // namespace
