/*
 * Passes the publisher's language changes on to its own listeners, and looks up every text afresh,
 * without a cache.
 */
#include "screens/menu/game_loc_service.hpp"

#include "frameworks/injection/lifecycle.hpp"
#include "publisher/localization.hpp"

DESCRIBE(GameLocService) { INJECTED(_localization); }

void GameLocService::Init() { _localization->OnLanguageChange.Add({this, &GameLocService::ChangeLanguage}); }

std::string GameLocService::Localize(std::string_view id) const { return _localization->GetTranslation(id); }
