#pragma once

#include "engine/core/delegate.hpp"
#include "engine/core/reflect.hpp"

#include <memory>
#include <vector>

namespace Zarnik::Tavrin::Data {

/// Base of every cloud-saved record. A record lists what is saved with `FIELDS`; its class name is its key, which
/// names its file and its cloud object.
///
/// The cloud's copy can take an instance's place at any time, so ask the manager for the record at each use.
class ServerBaseData : public engine::Reflected {
public:
    REFLECT(ServerBaseData, engine::Reflected)

    /// A hook for the game; the backend does not call it.
    virtual bool ShouldReplaceWith(const ServerBaseData& /*other*/) const { return true; }
    /// Runs when the record is registered. One that began from its defaults asks to be saved.
    virtual void OnLoaded();
    /// Sets the starting values of a player who has no saved copy.
    virtual void InitFromDefaults() {}
    /// 1 or more when this record is further on than the other, which is of the same type.
    virtual int CompareTo(const ServerBaseData& /*other*/) const { return 0; }
    /// How much this record counts when two accounts are weighed against each other.
    virtual int GetArbitratingWeight() const { return 0; }

    /// Announces a change. The record is written at the data manager's next tick.
    void Save() { OnSave(*this); }
    void Init();

    const std::string& Key() const { return GetType().name; }

    /// Attached by the data manager while this instance is the current one.
    engine::Delegate<void(ServerBaseData&)> OnSave;

protected:
    ServerBaseData() = default;

private:
    friend class TavrinStorageReader;

    bool _hasBeenInitializedFromDefault = false;
};

using Record = std::shared_ptr<ServerBaseData>;
using Records = std::vector<Record>;

/// A record of that type, as its constructor leaves it.
Record NewRecord(const engine::TypeInfo& type);

}  // namespace Zarnik::Tavrin::Data
