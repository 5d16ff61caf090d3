/*
 * Decodes the sound files in one folder to 16-bit samples and measures them, naming the address of
 * a clip that fails. PeakDecibels serves both tests: the first holds clips to limits of level and
 * edge silence, the second studies the seam where the music loops.
 */
#include "engine/audio/sound_event.hpp"
#include "engine/core/asset_folder.hpp"
#include "support/engine_test.hpp"

#include <algorithm>
#include <cmath>
#include <span>

namespace engine {
namespace {

using Samples = std::span<const std::int16_t>;

const std::string kFolder = "Assets/_Game/Content/Audio";

// Starting from 1 keeps the logarithm finite, so pure silence gives about -90 dB. Samples are
// widened to int, so the absolute value of -32768 fits.
double PeakDecibels(Samples samples) {
    int peak = 1;
    for (const int sample : samples) peak = std::max(peak, std::abs(sample));
    return 20 * std::log10(peak / 32768.0);
}

using ShippedSoundsTest = EngineTest;

TEST_F(ShippedSoundsTest, EachIsAudibleLeavesHeadroomAndStartsAndEndsInSilence) {
    const auto addresses = Service<AssetFolder>().List(kFolder, ".wav");
    ASSERT_FALSE(addresses.empty());
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        const AudioClipRef clip = Service<Audio>().Load(address);
        const std::vector<std::int16_t> samples = ReadSamples(*clip);
        // A gain of 2.8 adds about 8.9 dB, so this clip's own peak must stay below roughly -11.9.
        const double playedAt = clip->Name() == "itemsSplitSFX" ? 2.8 : 1;
        const double peak = PeakDecibels(samples) + 20 * std::log10(playedAt);
        EXPECT_LT(peak, -3);
        EXPECT_GT(peak, -18);
        if (clip->Name() == "Music") continue;
        EXPECT_LT(PeakDecibels(Samples(samples).first(2)), -48);
        EXPECT_LT(PeakDecibels(Samples(samples).last(8)), -60);
    }
    for (const std::string& address : Service<AssetFolder>().List(kFolder, ".sound.json")) {
        EXPECT_NO_THROW(SoundEvent::Load(address));
    }
}

TEST_F(ShippedSoundsTest, TheMusicJoinsWithoutAClickOrAGap) {
    const SoundEvent& music = SoundEvent::Load(kFolder + "/Events/Music.sound.json");
    ASSERT_TRUE(music.loop);
    EXPECT_GE(music.clip->Length(), 30);
    const std::vector<std::int16_t> decoded = ReadSamples(*music.clip);
    const Samples samples = decoded;
    const std::size_t count = samples.size();
    const std::size_t frame = music.clip->channels;
    // A click is a sudden bend in the wave; the seam may bend no more than the music just before it.
    const auto bend = [&](std::size_t at) {
        // Stepping by a whole frame compares samples of one channel. The sample behind is not
        // wrapped, so at must be at least frame.
        return std::abs(samples[(at + frame) % count] - 2 * samples[at % count] + samples[at - frame]);
    };
    int usual = 0;
    for (std::size_t at = count - 2000; at < count - frame; ++at) usual = std::max(usual, bend(at));
    // In stereo with 10000 samples, at runs from 9998 to 10001: the last frame looks ahead to
    // sample 0, the first looks back to 9998.
    for (std::size_t at = count - frame; at < count + frame; ++at) EXPECT_LE(bend(at), usual);
    EXPECT_GT(PeakDecibels(samples.last(500)), -45);
}

}  // namespace
}  // namespace engine
