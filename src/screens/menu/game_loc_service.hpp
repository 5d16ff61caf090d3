#pragma once

#include "engine/core/reflect.hpp"
#include "frameworks/nav_bar/localization_service.hpp"

namespace Zarnik::Distribution {
class Localization;
}

/// Gives the nav bar the publisher's translations. One for each scene that binds it.
class GameLocService : public engine::Reflected, public Ostrel::UIFramework::Components::NavBar::ILocalizationService {
public:
    REFLECT(GameLocService, engine::Reflected)

    void Init() override;
    std::string Localize(std::string_view id) const override;
    void ChangeLanguage() override { OnLanguageChange.Raise(); }

private:
    engine::Handle<Zarnik::Distribution::Localization> _localization;
};
