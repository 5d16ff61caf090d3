/*
 * Commands that prepare or change what the game finds around it: its two stores, the connection,
 * the supply of ads and the paused state. `pref` and `save` share `ReadOrWrite` and differ in that
 * `pref` first converts values to what its store can hold. The other commands set a state on a
 * service or the host and add nothing to the answer. None of them steps a frame itself.
 */
#include "playtest/commands.hpp"

#include "engine/platform/device.hpp"
#include "engine/platform/stores.hpp"
#include "publisher/local/ads.hpp"

using namespace engine;

namespace playtest {
namespace {

// Writing null deletes the key.
void ReadOrWrite(Store& store, const std::string& key, const std::optional<Json>& value, Json& answer) {
    if (value && value->IsNull()) {
        store.DeleteKey(key);
    } else if (value) {
        store.Put(key, *value);
    }
    // Read back after the write, so the answer shows what the store now holds. An absent or just
    // deleted key gives null.
    const Json* stored = store.Find(key);
    answer.Set("value", stored != nullptr ? *stored : Json());
}

// No text means a read, and the text `null` means a delete, so the two must stay distinct: an
// empty optional against an optional that holds a null.
std::optional<Json> ValueIn(Arguments& arguments) {
    return arguments.IsEmpty() ? std::nullopt : std::optional(Json::Parse(arguments.Rest()));
}

void Preference(Driver&, Arguments& arguments, Json& answer) {
    const std::string key = arguments.Word();
    std::optional<Json> value = ValueIn(arguments);
    // The store holds whole numbers and texts; the game keeps a flag as 0 or 1, and a record as its JSON text.
    if (value && value->IsBool()) value = value->AsBool() ? 1 : 0;
    // An array such as [1, 2] is stored as one string, and the answer then shows that string
    // rather than an array. Null passes both conversions untouched, so it still deletes.
    if (value && (value->IsObject() || value->IsArray())) value = value->Dump();
    ReadOrWrite(Service<Preferences>(), key, value, answer);
}

void Save(Driver&, Arguments& arguments, Json& answer) {
    const std::string key = arguments.Word();
    ReadOrWrite(Service<SaveFile>(), key, ValueIn(arguments), answer);
}

void Online(Driver&, Arguments& arguments, Json&) {
    const std::string state = arguments.Word();
    // The count check before the command sees just the number of words, so their spelling is
    // checked here.
    if (state != "on" && state != "off") throw std::invalid_argument("usage: online on|off");
    // The flag is the reverse of the argument: "off" turns flight mode on.
    Service<Device>().SetFlightMode(state == "off");
}

void Ads(Driver&, Arguments& arguments, Json&) {
    using Supply = Brelkit::Local::Ads::Supply;
    constexpr double kBriefAdSeconds = 0.1;
    const std::string word = arguments.Word();
    if (word != "ready" && word != "none" && word != "fail")
        throw std::invalid_argument("usage: ads ready|none|fail [S]");
    // "none" also yields `Failing` here, but the call below replaces it with `Supply::None`.
    const Supply showing = word == "ready" ? Supply::Ready : Supply::Failing;
    const double seconds = arguments.IsEmpty() ? kBriefAdSeconds : arguments.Seconds();
    Service<Brelkit::Local::Ads>().Script(word == "none" ? Supply::None : showing, seconds);
}

void Pause(Driver& driver, Arguments&, Json&) { driver.GetHost().SetPaused(true); }
void Resume(Driver& driver, Arguments&, Json&) { driver.GetHost().SetPaused(false); }

// The span handed out below points into this array, which has static storage and so outlasts the
// call.
constexpr Command kCommands[] = {
    {"pref", "KEY [JSON...]", "read or write the preference store; null deletes", Preference},
    {"save", "KEY [JSON...]", "read or write the save file; null deletes", Save},
    {"ads", "ready|none|fail [S]", "what ad requests meet; an ad closes after S seconds (0.1)", Ads},
    {"online", "on|off", "set the connectivity", Online},
    {"pause", "", "tell the game that it is paused", Pause},
    {"resume", "", "tell the game that it is back", Resume},
};

}  // namespace

std::span<const Command> DeviceCommands() { return kCommands; }

}  // namespace playtest
