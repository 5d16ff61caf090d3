/*
 * Declares the wire records of several timed features as plain data, with no logic of its own. The
 * story and collect records nest: a list reply holds events, and an event holds its episodes or
 * its configuration. A vote refers to its target by values that StoryEvent and StoryEventEpisode
 * also carry, the story's id and the episode's number.
 */
#pragma once

#include "backend/records/common.hpp"
#include "backend/wire/schema.hpp"

// Timed features: story votes, collect events, achievements and the schedule of feature rounds.
namespace TavrinHttp {

MESSAGE(StoryEventListReq);

// The argument of Map is the type of the values, so `results` holds a number under each text key.
// The timing may be absent and has to be tested before use.
MESSAGE(StoryEventEpisode,
        (Optional<TimingData>, vote_timing_data),
        (Map<Int32>, results),
        (Int32, number),
        (Int32, total_votes),
        (Int32, voted_option));

MESSAGE(StoryEvent, (List<StoryEventEpisode>, episodes), (String, id));

MESSAGE(StoryEventListResp, (List<StoryEvent>, story_events));

MESSAGE(StoryEventSyncReq, (String, id));

MESSAGE(StoryEventSyncResp, (Optional<StoryEvent>, story_event), (bool, story_active));

MESSAGE(StoryEventVoteReq, (String, id), (Int32, episode_number), (Int32, option));

// `success` and `story_event` are separate: a reader tests the event for presence whatever the
// flag says.
MESSAGE(StoryEventVoteResp, (Optional<StoryEvent>, story_event), (bool, success));

MESSAGE(CollectListReq);

MESSAGE(CollectConfiguration,
        (String, title),
        (String, challenge_name),
        (String, reward_name),
        (String, resource_name),
        (String, event_config),
        (String, reward_type),
        (String, icon),
        (String, background),
        (String, gradient1),
        (String, gradient2),
        (Int32, min_diorama_index),
        (Int32, forced_small_challenges_amount));

// Running is split in two, so a test for a running event has to accept both values.
ENUMERATION(CollectStatus, ANTICIPATION, RUNNING_WITHOUT_PLAYER, RUNNING_WITH_PLAYER, FINISHED);

MESSAGE(CollectEvent,
        (Optional<TimingData>, timing_data),
        (Optional<CollectConfiguration>, configuration),
        (String, id),
        (CollectStatus, event_status));

MESSAGE(CollectListResp, (List<CollectEvent>, events));

MESSAGE(QexAchievement, (Int32, id), (Int32, unlock_epoch_secs));

MESSAGE(QexAchievementSection, (List<QexAchievement>, achievements), (Int32, section_type));

MESSAGE(QexAchievementsData, (List<QexAchievementSection>, sections));

// The start is relative and the length is a duration, whereas FeatureRound gives both ends as
// epochs: 60 and 3600, taken at epoch 1000, span 1060 to 4660.
MESSAGE(FeatureRoundOptions,
        (String, feature_id),
        (Int32, start_in_seconds_from_now),
        (Int32, duration_in_seconds),
        (String, data));

MESSAGE(FeatureRound,
        (String, feature_id),
        (String, round_id),
        (Int32, start_epoch),
        (Int32, end_epoch),
        (String, round_data));

MESSAGE(FeatureRoundsResp, (List<FeatureRound>, rounds));

MESSAGE(FeatureRoundDeleteReq, (String, feature_id), (String, round_id));

MESSAGE(FeatureId, (String, id));

MESSAGE(GetCompetitiveEventsMinVersionReq);

// Both versions are text, and plain string order is not version order: "1.10" sorts before "1.9".
MESSAGE(GetCompetitiveEventsMinVersionResp, (String, min_version_feature_enabled), (String, min_version_to_join));

MESSAGE(ResetCompetitiveEventsMinVersionReq);

MESSAGE(ResetCompetitiveEventsMinVersionResp);

}  // namespace TavrinHttp
