/*
 * Plays sounds through an AudioComponent and looks up entries in an AudioDatabase. The player may
 * report only the end of its latest one-shot, and the database must find its entries by clip name
 * once CacheLookUp has run.
 */
#include "engine/scene/object.hpp"
#include "frameworks/audio/audio_component.hpp"
#include "support/engine_test.hpp"

#include <gmock/gmock.h>

using namespace engine;
using namespace Ostrel::AudioFramework;

namespace {

using AudioFramework = EngineTest;

AudioData TwoSeconds(std::string address) {
    // 200 samples at 100 a second last two seconds.
    return {.Clip = std::make_shared<AudioClip>(AudioClip{std::move(address), 1, 100, 200})};
}

TEST_F(AudioFramework, OnlyTheLatestOneShotReportsItsEnd) {
    const Handle<Object> object = Object::Create("Speaker");
    object->Add<AudioSource>();
    const Handle<AudioComponent> player = object->Add<AudioComponent>();
    const AudioData thud = TwoSeconds("Assets/Thud.wav");
    std::vector<int> finished;
    const auto report = [&](int id) { finished.push_back(id); };

    player->InitOneShot(thud, 1, report);
    Advance(1);
    // The first sound would have ended at 2 seconds. This one replaces it at 1 and ends at 3, so
    // nothing is reported at 2.9 and only id 2 at 3.1.
    player->InitOneShot(thud, 2, report);
    Advance(1.9);
    EXPECT_THAT(finished, testing::IsEmpty());
    Advance(0.2);
    player->InitOneShot(thud, 1, report);
    // The loop replaces the one-shot at once, so id 1 is never reported.
    player->InitLoop(thud, 1);
    Advance(3);
    EXPECT_THAT(finished, testing::ElementsAre(2));
    EXPECT_TRUE(object->Get<AudioSource>()->IsPlaying());
}

TEST_F(AudioFramework, TheDatabaseFindsEntriesByTheirClipsName) {
    AudioDatabase database;
    database.audioList.Add(TwoSeconds("Assets/Thud.wav"));
    database.CacheLookUp();
    // The key is the file name without folder and extension.
    EXPECT_TRUE(database.GetAudioData("Thud"));
    EXPECT_FALSE(database.GetAudioData("Chime"));
    EXPECT_EQ(log.TakeErrors("AudioClip not found in database: Chime"), 1);

    database.audioList.Add(database.audioList[0]);
    EXPECT_THROW(database.CacheLookUp(), std::invalid_argument);
    // Two entries of one name cannot be cached. Validate keeps the first and clears the clip and
    // count of the repeat.
    database.Validate();
    EXPECT_TRUE(database.audioList[0].Clip && !database.audioList[1].Clip);
    EXPECT_EQ(database.audioList[1].MaxCount, 0);
}

}  // namespace
