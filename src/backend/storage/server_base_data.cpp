/*
 * Starting values raise a flag that makes the record announce a save once it is registered; the
 * storage reader lowers it after applying saved text.
 */
#include "backend/storage/server_base_data.hpp"

#include <stdexcept>

DESCRIBE(Zarnik::Tavrin::Data::ServerBaseData) {}

namespace Zarnik::Tavrin::Data {

void ServerBaseData::OnLoaded() {
    if (_hasBeenInitializedFromDefault) Save();
}

void ServerBaseData::Init() {
    InitFromDefaults();
    _hasBeenInitializedFromDefault = true;
}

Record NewRecord(const engine::TypeInfo& type) {
    // The static cast below checks nothing, so this test has to precede it.
    if (type.create == nullptr || !type.Is(ServerBaseData::Type())) {
        throw std::invalid_argument(type.fullName + " is not a save record that can be made without arguments");
    }
    return std::static_pointer_cast<ServerBaseData>(std::shared_ptr<engine::Reflected>(type.create()));
}

}  // namespace Zarnik::Tavrin::Data
