#pragma once

#include "engine/core/delegate.hpp"
#include "foundation/singletons/singleton.hpp"

/// The game state of the run, with the reports and ads that go with each change. It outlives the puzzle scene.
class GameController : public Singleton<GameController> {
public:
    REFLECT(GameController, Singleton<GameController>)

    enum class GameState {
        Initialization,
        StartView,  ///< a level waits for the first move
        Gameplay,
        GameplayEnd,
        VictoryScreenView,
    };
    enum class GameEndReason { LevelCompleted, SkipRV, NextLevelButton, Unknown };

    /// Loads the tables unless they are in, and then runs `JsonLoadCallback`.
    void Init();
    /// Brings up all of the puzzle scene that needs the tables.
    void JsonLoadCallback();

    GameState state() const { return _state; }
    /// False only when the offline guard refuses a start of play.
    bool SetState(GameState newState);

    /// Scaled time of the last guarded start of play.
    float levelStartTime = 0;
    /// Goes out with the next report of a finished game.
    GameEndReason gameEndReason = GameEndReason::Unknown;

private:
    bool StartPlay();
    void EndPlay();
    void OnDisconnected();
    void OnReconnected();

    GameState _state = GameState::Initialization;
};
ENUM_NAMES(GameController::GameState, Initialization, StartView, Gameplay, GameplayEnd, VictoryScreenView)
ENUM_NAMES(GameController::GameEndReason, LevelCompleted, SkipRV, NextLevelButton, Unknown)

/// Starts the load of the level-design tables, once a run.
class JsonController : public Singleton<JsonController> {
public:
    REFLECT(JsonController, Singleton<JsonController>)

    /// A later call runs `GameController::JsonLoadCallback` at once instead.
    void Init(engine::Callback LoadCallback);

    bool Initialized = false;
};
