#pragma once

#include "engine/scene/scene.hpp"

// Other ways to bring a scene up, which the game's own boot does not use.

class BlackoutFader;

namespace Game {

class LevelManager;

/// Hands over from its own scene to "Loading".
class InitialScene : public engine::Component {
public:
    REFLECT(InitialScene, engine::Component)

private:
    void OnStart() override;
    engine::Routine HandOver();
};

}  // namespace Game

/// For trying a scene out: whenever one is loaded, "Game" becomes the active scene and the one before it goes.
class GameLoader : public engine::Component {
public:
    REFLECT(GameLoader, engine::Component)

    void LoadGamecene();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnSceneLoaded(engine::Scene& scene);

    engine::Handle<Game::LevelManager> _levelManager;
    engine::Handle<BlackoutFader> _blackoutFader;
};

/// A splash that sets the first run's sound preferences, applies them to the mixer and moves on.
class SplashSceneMaster : public engine::Component {
public:
    REFLECT(SplashSceneMaster, engine::Component)

    engine::Handle<BlackoutFader> fader;
    std::string nextScene;

private:
    void OnStart() override;
    void replaceGameScene();
};
