/*
 * Turns records into JSON text and back by walking their reflected fields, of which only those
 * with the data role are written. The cloud form and the reading of text both measure against a
 * newly constructed record, so a constructor's values are part of the format.
 */
#include "backend/storage/record_json.hpp"

#include <cstring>

using namespace engine;

namespace Zarnik::Tavrin::Data {
namespace {

// An enum is judged by its number, read as an int, whatever its JSON looks like. An empty string
// is not zero, so it is written.
bool IsZero(const Field& field, const void* value) {
    if (field.type().kind == ValueType::Kind::Enum) {
        int number = 0;
        std::memcpy(&number, value, sizeof number);
        return number == 0;
    }
    const Json json = WriteValue(field.type(), value);
    return json.IsNull() || json == Json(false) || (json.IsNumber() && json.AsDouble() == 0);
}

// Unlike `WriteFields` this writes an empty optional, as null: left out, it would come back as constructed.
std::string WriteForm(ServerBaseData& record, FunctionRef<bool(const Field&, const void*)> leaveOut) {
    Json form = Json::Object();
    ForEachField(record.Reflect(), [&](const Field& field, const void* value) {
        if (field.role != Field::Role::Data || leaveOut(field, value)) return;
        form.Set(field.name, WriteValue(field.type(), value));
    });
    return form.Dump();
}

}  // namespace

std::string LocalForm(ServerBaseData& record) {
    return WriteForm(record, [](const Field&, const void*) { return false; });
}

std::string CloudForm(ServerBaseData& record) {
    const Record fresh = NewRecord(record.GetType());
    // A count constructed as 5 and now 0 is written, since a reader that missed it would keep the
    // 5.
    return WriteForm(record, [&](const Field& field, const void* value) {
        const void* constructed = FindField(fresh->Reflect(), field.name).value;
        return IsZero(field, value) && WriteValue(field.type(), value) == WriteValue(field.type(), constructed);
    });
}

std::string DefaultForm(const TypeInfo& type) {
    const Record record = NewRecord(type);
    record->Init();
    return LocalForm(*record);
}

void ApplyJson(ServerBaseData& record, std::string_view text) {
    // Parsing comes first, so malformed text throws before a member has changed.
    const Json json = Json::Parse(text);
    const Record fresh = NewRecord(record.GetType());
    // The walker would merge a nested record into the one that is there.
    ForEachField(record.Reflect(), [&](const Field& field, void* value) {
        if (field.role == Field::Role::Data && field.type().kind == ValueType::Kind::Record && json.Find(field.name)) {
            // If the nested record holds a=1, b=2 and the text gives only a=7, b returns to its
            // constructed value and does not stay 2.
            field.type().assign(value, FindField(fresh->Reflect(), field.name).value);
        }
    });
    ReadFields(json, record.Reflect());
}

}  // namespace Zarnik::Tavrin::Data
