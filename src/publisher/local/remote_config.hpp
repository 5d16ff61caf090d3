#pragma once

#include "engine/core/reflect.hpp"

#include <set>
#include <span>
#include <string>

namespace Brelkit::Local {

/// The remote configuration, which is a file here: {record type's name: {field: value}}. A service; empty until loaded.
class RemoteConfig {
public:
    /// What a file that is no JSON object does: one that a developer chose stops the start, while the preset that a
    /// player never chose is logged as an error and leaves every record at its defaults.
    enum class Damage { Refuse, UseDefaults };
    /// Throws, naming the file, when it is missing, or damaged and to be refused.
    void Load(const std::string& path, Damage damage);
    void Use(engine::Json document) { _document = std::move(document); }

    /// Takes the configuration that a launcher fetched before the start, if it did, in place of the file's, and the
    /// address that gave it for the next run's. Whatever went wrong with it leaves the file's.
    void TakeOffloadedAnswer();

    /// False when there is no such record. An unknown or mistyped field is warned of once and changes nothing.
    bool Read(engine::Instance record);
    /// Warns of each record that has none of these types.
    void WarnOfOthers(std::span<const engine::TypeInfo::Getter> known);
    /// Where the next run would fetch it from; empty when nothing was loaded.
    const std::string& Url() const { return _url; }

private:
    void Warn(std::string_view record, std::string_view problem);

    std::string _url;
    engine::Json _document = engine::Json::Object();
    std::set<std::string> _warnings;
};

}  // namespace Brelkit::Local
