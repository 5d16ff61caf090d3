#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/sprite.hpp"

namespace engine {
class Image;
class Label;
}  // namespace engine
class GameDataMeta;

/// One row of the menu's rank list.
class LeaderboardBanner : public engine::Component {
public:
    REFLECT(LeaderboardBanner, engine::Component)

    /// `level` is the number of stars. A bot gets a random flag, whatever the country.
    void SetData(int rank, int level, std::string name, std::string_view countryCode, bool isPlayer);

    engine::Handle<engine::Label> rankText;
    engine::Handle<engine::Image> profilePic;
    engine::Handle<engine::Label> nameText;
    engine::Handle<engine::Label> levelText;
    engine::Handle<engine::Image> bannerImage;
    /// Behind the rank.
    engine::Handle<engine::Image> bannerTag;
    engine::Sprite bannerPlayerRankTag;
    engine::Sprite bannerPlayer;
    engine::Sprite bannerOther;
};

/// The menu's view of the race: the saved rank and score among nine bots, made up anew for each visit to the menu.
class PlayerLeaderboard : public engine::Component {
public:
    REFLECT(PlayerLeaderboard, engine::Component)

    /// The template of a row: the first child of the list.
    engine::Handle<engine::Object> tempLeaderW;
    /// The address of the `Rivals`.
    std::string namePool;
    std::vector<std::string> m_BotsNames;

private:
    void OnStart() override;
    void Rebuild();

    engine::Handle<GameDataMeta> _gameData;
};
