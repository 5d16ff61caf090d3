#pragma once

#include "backend/storage/server_base_data.hpp"

#include <string>
#include <string_view>

// The two JSON forms of a save record. All throw `engine::JsonError`.
namespace Zarnik::Tavrin::Data {

/// Every member.
std::string LocalForm(ServerBaseData& record);
/// Without the members that are zero, false or absent both here and in a new instance.
std::string CloudForm(ServerBaseData& record);
/// The local form of a new player's record.
std::string DefaultForm(const engine::TypeInfo& type);

/// Members that the text lacks keep their values; those it has are replaced whole.
void ApplyJson(ServerBaseData& record, std::string_view text);

}  // namespace Zarnik::Tavrin::Data
