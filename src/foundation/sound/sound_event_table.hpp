/*
 * Holds the event addresses that `EventAudioManager` looks up when it plays, as one reflected
 * record. Most entries are played once and forgotten, while the two background entries take turns
 * in one lasting music instance.
 */
#pragma once

#include "engine/core/reflect.hpp"

/// The address of each sound event. One that is empty is never heard.
struct SoundEventTable {
    // Gets the parameters "melody_number" and "link_number" before it starts, as well as a
    // position.
    std::string LinkEvent;
    // Gets "link_number" and a position, but no melody.
    std::string BurstEvent;
    std::string ShootBallEvent;
    std::string BoosterButtonClickEvent;
    std::string RocketPlacementEvent;
    std::string RocketPopEvent;
    std::string RocketFeverEvent;
    std::string BombPlacementEvent;
    std::string BombPopEvent;
    std::string SwapEvent;
    std::string WinEvent;
    std::string StarCollectEvent;
    std::string LeaderboardScrollEvent;
    std::string LeaderboardScrollStopEvent;
    std::string LeaderboardStarEvent;
    // While this is empty, neither starting nor stopping the in-game music has an effect.
    std::string InGameBackgroundEvent;
    // Shares one running pitch with `DeselectEventLegacy`.
    std::string SelectEventLegacy;
    std::string DeselectEventLegacy;
    // Has a running pitch of its own, which a timer resets.
    std::string BallBreakEventLegacy;
    std::string BoxBreakEventLegacy;
    std::string DropEventLegacy;
    std::string SwapEventLegacy;
    std::string CoinEventLegacy;
    std::string ClaimEventLegacy;
    std::string ScrollEventLegacy;
    std::string LevelCompleteEventLegacy;
    std::string PiggyBankEventLegacy;
    std::string PiggyCoinEventLegacy;
    std::string FortuneWheelEventLegacy;
    std::string BackgroundEventLegacy;

    // Repeats each field by name, so a new event has to be added here as well as above.
    RECORD(SoundEventTable, LinkEvent, BurstEvent, ShootBallEvent, BoosterButtonClickEvent, RocketPlacementEvent,
           RocketPopEvent, RocketFeverEvent, BombPlacementEvent, BombPopEvent, SwapEvent, WinEvent, StarCollectEvent,
           LeaderboardScrollEvent, LeaderboardScrollStopEvent, LeaderboardStarEvent, InGameBackgroundEvent,
           SelectEventLegacy, DeselectEventLegacy, BallBreakEventLegacy, BoxBreakEventLegacy, DropEventLegacy,
           SwapEventLegacy, CoinEventLegacy, ClaimEventLegacy, ScrollEventLegacy, LevelCompleteEventLegacy,
           PiggyBankEventLegacy, PiggyCoinEventLegacy, FortuneWheelEventLegacy, BackgroundEventLegacy)
};
