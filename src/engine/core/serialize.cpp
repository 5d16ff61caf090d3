/*
 * Fills values from JSON, writes them as JSON and copies them, led by the type tables instead of
 * by code for each type. Reading goes back and forth between ReadValue and ReadFields, writing
 * between WriteValue and WriteMembers, one level deeper each time, until a scalar, a reference or
 * a custom type ends the descent. A fault travels up as a JsonError, and each record it passes
 * puts its key in front, unless a problem callback takes it first.
 */
#include "engine/core/serialize.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

using Kind = ValueType::Kind;

// The cast is unchecked: the kind in the table is the only evidence of what the pointer refers to,
// so a table must match its value exactly.
template <class T>
T& As(void* value) {
    return *static_cast<T*>(value);
}

template <class T>
const T& As(const void* value) {
    return *static_cast<const T*>(value);
}

/// Reads a number or a boolean, which may stand inside quotes if that is allowed.
template <class T>
T ReadScalar(const Json& json, T (Json::*as)() const, bool mayBeQuoted) {
    // Quoted text is parsed as a JSON document of its own, so the string "12" becomes the number
    // 12 before the conversion is applied to it.
    return mayBeQuoted && json.IsString() ? (Json::Parse(json.AsString()).*as)() : (json.*as)();
}

void ReadEnum(const Json& json, const ValueType& type, void* value, bool mayBeQuoted) {
    int number = 0;
    // The first character decides between number and name: "-3" matches at position 0 and is a
    // number, while "Layer2" matches only at 5 and is looked up as a name. A number is stored even
    // if no member has it.
    if (json.IsInteger() || (mayBeQuoted && json.AsString().find_first_of("-0123456789") == 0)) {
        number = ReadScalar(json, &Json::AsInt, mayBeQuoted);
    } else {
        const auto member = std::ranges::find(type.members, json.AsString(), &EnumMember::name);
        if (member == type.members.end()) throw JsonError(fmt::format("unknown name \"{}\"", json.AsString()));
        number = member->value;
    }
    // The enum's C++ type is unknown here, so its bytes are copied as those of an int, which is
    // how each described enum has to be stored.
    std::memcpy(value, &number, sizeof number);
}

// If two members share a number, the first in the table gives the name. A number without a name is
// written as it is, and ReadEnum takes it back.
Json WriteEnum(const ValueType& type, const void* value) {
    int number = 0;
    std::memcpy(&number, value, sizeof number);
    const auto member = std::ranges::find(type.members, number, &EnumMember::value);
    return member != type.members.end() ? Json(member->name) : Json(number);
}

void ReadNull(const ValueType& type, void* value, const ReadOptions& options) {
    if (type.clear != nullptr) type.clear(value);
    if (type.kind == Kind::String) As<std::string>(value).clear();
    if (type.kind == Kind::Reference) type.setTarget(value, nullptr);
    // Null is a value in its own right for a Json field, so it is passed on to be stored. Other
    // custom types keep what they had. Tables are compared by address, as there is one for each
    // type.
    if (&type == &ValueTypeOf<Json>()) type.read(Json(), value, options);
}

void ReadMember(const JsonMember& member, Instance instance, const ReadOptions& options) {
    const FieldValue found = FindField(instance, member.key);
    // State and injected fields count as unknown, so JSON can never set them even though they are
    // in the table.
    if (!found || found.field->role != Field::Role::Data) {
        if (options.unknownKeys == ReadOptions::UnknownKeys::Ignore) return;
        throw JsonError(fmt::format("{} has no such field", instance.type->name));
    }
    const ValueType& type = found.field->type();
    // A container is emptied before it is read, so a forgiving read must be able to put it back.
    const bool restores = options.onProblem && type.clear != nullptr;
    // The copy costs a full write of the container, so it is made only if reading will go on after
    // a fault. Otherwise the exception ends the read and the container may stay partly filled.
    const Json before = restores ? WriteValue(type, found.value) : Json();
    try {
        ReadValue(member.value, type, found.value, options);
    } catch (const JsonError&) {
        if (restores) ReadValue(before, type, found.value);
        // Still thrown after the value is put back, because ReadFields adds the key and reports
        // the problem.
        throw;
    }
}

Json WriteMembers(Instance instance, bool everyRole) {
    Json::Object members;
    ForEachField(instance, [&](const Field& field, const void* value) {
        if (!everyRole && field.role != Field::Role::Data) return;
        Json written = WriteValue(field.type(), value);
        // Inspect keeps the empty optional as null, so that a viewer sees the field exists.
        if (!everyRole && written.IsNull() && field.type().kind == Kind::Optional) return;
        members.push_back({std::string(field.name), std::move(written)});
    });
    return members;
}

// Works in place on a value that has already been copied, descending through records and
// containers to each reference. Numbers, texts and enums match no branch and stay as they are.
void Relink(const ValueType& type, void* value, Remap remap) {
    if (type.kind == Kind::Reference) {
        type.setTarget(value, remap(type.target(value)));
    } else if (type.kind == Kind::Record) {
        ForEachField({&type.type(), value},
                     [&](const Field& field, void* member) { Relink(field.type(), member, remap); });
    } else if (type.forEach != nullptr) {
        type.forEach(value, [&](std::string_view, const void* element) {
            // The visitor hands out const elements because writing uses it too. The container
            // itself is mutable here, so its elements may be changed.
            Relink(type.element(), const_cast<void*>(element), remap);
        });
    } else if (type.relink != nullptr) {
        type.relink(value, remap);
    }
}

}  // namespace

void ReadValue(const Json& json, const ValueType& type, void* value, const ReadOptions& options) {
    // Null is dealt with before the switch, so no case below has to expect it.
    if (json.IsNull()) return ReadNull(type, value, options);
    const auto addElement = [&](std::string_view key, const Json& item) {
        // The table's add supplies the place for a new element and this callback fills it by
        // recursion. For [[1,2],[3]] the outer list adds twice and the inner lists three times in
        // total.
        type.add(value, key, [&](void* element) { ReadValue(item, type.element(), element, options); });
    };
    switch (type.kind) {
        case Kind::Bool: As<bool>(value) = ReadScalar(json, &Json::AsBool, options.quotedScalars); break;
        case Kind::Int: As<int>(value) = ReadScalar(json, &Json::AsInt, options.quotedScalars); break;
        // Servers quote 64-bit integers, which their clients might otherwise round.
        case Kind::Int64: As<std::int64_t>(value) = ReadScalar(json, &Json::AsInt64, true); break;
        case Kind::Float: As<float>(value) = ReadScalar(json, &Json::AsFloat, options.quotedScalars); break;
        case Kind::Double: As<double>(value) = ReadScalar(json, &Json::AsDouble, options.quotedScalars); break;
        case Kind::String: As<std::string>(value) = json.AsString(); break;
        case Kind::Enum: ReadEnum(json, type, value, options.quotedScalars); break;
        case Kind::Record: ReadFields(json, {&type.type(), value}, options); break;
        case Kind::Optional: addElement({}, json); break;
        case Kind::List:
            type.clear(value);
            for (const Json& item : json.Items()) addElement({}, item);
            break;
        case Kind::Map:
            type.clear(value);
            for (const auto& [key, item] : json.Members()) addElement(key, item);
            break;
        case Kind::Reference:
            if (!options.resolve) throw JsonError("a reference cannot be read here");
            type.setTarget(value, options.resolve(json.AsString(), type.type()));
            break;
        case Kind::Custom: type.read(json, value, options); break;
    }
}

// A fault in "speed" inside "unit" is thrown as "unit: speed: ..." if there is no problem
// callback. With one, the inner record reports "speed: ..." itself and goes on, so the outer
// record sees no failure. A fault in a list element that is not inside a record fails the whole
// list, as only records catch.
void ReadFields(const Json& json, Instance instance, const ReadOptions& options) {
    for (const JsonMember& member : json.Members()) {
        try {
            ReadMember(member, instance, options);
        } catch (const JsonError& error) {
            const std::string problem = fmt::format("{}: {}", member.key, error.what());
            if (!options.onProblem) throw JsonError(problem);
            options.onProblem(problem);
        }
    }
}

Json WriteValue(const ValueType& type, const void* value) {
    // Starts as null and stays so for an empty optional or reference. ReadNull turns that null
    // back into an empty value.
    Json out;
    const auto writeElements = [&](FunctionRef<void(std::string_view, Json)> keep) {
        type.forEach(value,
                     [&](std::string_view key, const void* item) { keep(key, WriteValue(type.element(), item)); });
    };
    switch (type.kind) {
        case Kind::Bool: return As<bool>(value);
        case Kind::Int: return As<int>(value);
        case Kind::Int64: return As<std::int64_t>(value);
        case Kind::Float: return As<float>(value);
        case Kind::Double: return As<double>(value);
        case Kind::String: return As<std::string>(value);
        case Kind::Enum: return WriteEnum(type, value);
        // An Instance holds a mutable pointer because reading shares it; writing does not change
        // the object.
        case Kind::Record: return WriteFields({&type.type(), const_cast<void*>(value)});
        case Kind::Optional: writeElements([&](std::string_view, Json item) { out = std::move(item); }); break;
        case Kind::List:
            out = Json::Array();
            writeElements([&](std::string_view, Json item) { out.Append(std::move(item)); });
            break;
        case Kind::Map:
            out = Json::Object();
            // Members are appended in the order the map visits them, with no search for an equal
            // key.
            writeElements(
                [&](std::string_view key, Json item) { out.Members().push_back({std::string(key), std::move(item)}); });
            break;
        case Kind::Reference:
            if (const Reflected* target = type.target(value)) return target->Path();
            break;
        case Kind::Custom: return type.write(value);
    }
    return out;
}

Json WriteFields(Instance instance) { return WriteMembers(instance, false); }

Json Inspect(Instance instance) { return WriteMembers(instance, true); }

// Both objects must have the same type, since the table is walked on the target alone and the
// source field is found by its distance from the start: a field 24 bytes into one is 24 bytes into
// the other.
void CopyFields(Instance from, Instance to, Remap remap) {
    ForEachField(to, [&](const Field& field, void* value) {
        if (field.role != Field::Role::Data) return;
        const std::ptrdiff_t offset = static_cast<char*>(value) - static_cast<char*>(to.object);
        field.type().assign(value, static_cast<const char*>(from.object) + offset);
        // Has to follow the assignment, which copies references that still point to the source's
        // objects.
        Relink(field.type(), value, remap);
    });
}

std::string EnumName(std::span<const EnumMember> members, int value) {
    const auto member = std::ranges::find(members, value, &EnumMember::value);
    return member != members.end() ? std::string(member->name) : std::to_string(value);
}

}  // namespace engine
