#pragma once

#include "foundation/save/data_framework.hpp"

/// Keeps each save record as one JSON text in the preference store. Both operations complete inside the call.
class PreferencesDataHandler : public engine::Reflected, public Ostrel::DataFramework::IDataHandler {
public:
    REFLECT(PreferencesDataHandler, engine::Reflected)

    static std::string GetPath(const engine::TypeInfo& type) { return type.name; }

    /// Keeps all that can be read: a mistyped member keeps its default, and a text that breaks off gives the
    /// members before the break.
    void Load(Ostrel::DataFramework::BaseData& record, engine::Callback onComplete) override;
    void Save(Ostrel::DataFramework::BaseData& record, engine::Callback onComplete) override;
};
