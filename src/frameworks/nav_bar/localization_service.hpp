#pragma once

#include "engine/core/event.hpp"

#include <string>
#include <string_view>

namespace Ostrel::UIFramework::Components::NavBar {

/// Where the nav bar gets its labels.
class ILocalizationService {
public:
    virtual ~ILocalizationService() = default;

    virtual void Init() = 0;
    virtual std::string Localize(std::string_view id) const = 0;
    /// Raises `OnLanguageChange`.
    virtual void ChangeLanguage() = 0;

    engine::Event<> OnLanguageChange;
};

}  // namespace Ostrel::UIFramework::Components::NavBar
