#pragma once

#include "frameworks/injection/lifecycle.hpp"

#include <map>

namespace Game {

/// The player's three switches, for the run. With the meta-game they are loaded and applied when the boot completes.
class SettingsManager : public engine::Reflected, public Ostrel::InjectionFramework::IInitializable {
public:
    REFLECT(SettingsManager, engine::Reflected)
    enum class Option { SFX, Music, Vibration };

    void Init() override;

    /// Before the options are loaded it gives the stored preference or the default.
    bool Get(Option option) const;
    /// Applies the value; only with `write` is it kept for the next run.
    void Set(Option option, bool value, bool write);
    /// Applies every option again, for when something else has reset the switches that they drive.
    void ApplyAll();

    static std::string GetPrefsKey(Option option);

private:
    void BrelkitInitialized();
    static void HandleSubSystemOnChange(Option option, bool value);

    std::map<Option, bool> _settings;
};
ENUM_NAMES(SettingsManager::Option, SFX, Music, Vibration)

}  // namespace Game
