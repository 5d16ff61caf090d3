/*
 * Checks the WAV reader on files built byte by byte, then playback, first without a device and
 * then through a loopback device whose mix can be measured. All of playback uses one generated
 * tone, so expected loudness and frequency follow from simple sums. The loopback tests render
 * sound and advance the frames by the same amount of time.
 */
#include "engine/audio/audio.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/audio/sound_device.hpp"
#include "engine/audio/sound_event.hpp"
#include "engine/core/activity.hpp"
#include "engine/core/asset_folder.hpp"
#include "engine/core/clock.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/world.hpp"
#include "support/engine_test.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr const char* kTone = "Assets/Tone.wav";

// Lowest byte first, as WAV stores numbers. A negative sample converts to a large unsigned value
// whose low bytes are its two's complement, so -16384 gives 00 C0.
std::string Bytes(std::size_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

std::string Wav(const std::string& data, int bits = 16, int encoding = 1, int channels = 1, int rate = 8000) {
    // The six zero bytes stand where the byte rate and block size belong, so the reader has to
    // work out the frame size from channels and bits.
    const std::string format = Bytes(encoding, 2) + Bytes(channels, 2) + Bytes(rate, 4) + Bytes(0, 6) + Bytes(bits, 2);
    // A chunk of odd length is followed by a padding byte that its length does not count. A reader
    // that skips only the stated one byte would miss the start of "fmt ".
    const std::string oddChunk = "note" + Bytes(1, 4) + "x ";
    return "RIFF....WAVE" + oddChunk + "fmt " + Bytes(16, 4) + format + "data" + Bytes(data.size(), 4) + data;
}

/// Half a second of 400 Hz at a fifth of full scale.
std::string Tone() {
    std::string data;
    // At 18 degrees a sample a cycle takes 20 samples, and 8000 / 20 is 400 Hz.
    for (int i = 0; i < 4000; ++i) data += Bytes(std::lround(6553 * std::sin(i * 18 * kRadiansPerDegree)), 2);
    return Wav(data);
}

TEST(WavTest, ReadsEverySampleSize) {
    // Each size has its own form of minus a half. Eight-bit samples are unsigned around 128, so
    // 0x40 gives (64 - 128) * 256 = -16384; 0xC00000 is the same value with eight more low bits,
    // and 0xBF000000 is -0.5 as a float.
    const std::vector<std::int16_t> minusHalf{-16384};
    EXPECT_EQ(DecodeWav(Wav(Bytes(0x40, 1), 8), "a"), minusHalf);
    EXPECT_EQ(DecodeWav(Wav(Bytes(0xC000, 2)), "a"), minusHalf);
    EXPECT_EQ(DecodeWav(Wav(Bytes(0xC00000, 3), 24), "a"), minusHalf);
    EXPECT_NEAR(DecodeWav(Wav(Bytes(0xBF000000, 4), 32, 3), "a").at(0), -16384, 1);
    const AudioClip stereo = ReadWav(Wav(Bytes(0xC000, 2) + Bytes(0x4000, 2), 16, 1, 2, 4000), "a");
    EXPECT_EQ(stereo.channels, 2);
    EXPECT_EQ(stereo.frames, 1);
    EXPECT_FLOAT_EQ(stereo.Length(), 1.0F / 4000);
}

TEST(WavTest, RefusesBrokenFiles) {
    const std::string whole = Wav("abcd");
    // No samples, unsupported bit counts, an unsupported encoding, floats of 16 bits, no channels,
    // and a rate of zero, which would leave the length undefined.
    std::vector<std::string> broken{Wav(""),
                                    Wav("abcd", 0),
                                    Wav("abcd", 12),
                                    Wav("abcd", 16, 2),
                                    Wav("abcd", 16, 3),
                                    Wav("abcd", 16, 1, 0),
                                    Wav("abcd", 16, 1, 1, 0)};
    // Every shorter beginning of a good file must fail too, even one that lacks only the last byte
    // of its samples.
    for (std::size_t size = 0; size < whole.size(); ++size) broken.push_back(whole.substr(0, size));
    for (const std::string& file : broken) {
        EXPECT_THROW(ReadWav(file, "a"), AssetError) << file.size();
        EXPECT_THROW(DecodeWav(file, "a"), AssetError) << file.size();
    }
}

class AudioTest : public EngineTest {
protected:
    AudioTest() { Provide(kTone, Tone()); }

    Audio& audio = Service<Audio>();
};

TEST_F(AudioTest, WithoutADeviceASoundIsReportedAndLastsItsLengthInRealTime) {
    std::vector<Activity::Entry> heard;
    Service<Activity>().onEntry.Add([&](const Activity::Entry& entry) { heard.push_back(entry); });
    // Game time stands still, so only real time can end the sounds.
    Service<Clock>().SetTimeScale(0);
    // Double pitch halves the half second to 0.25, so this one has ended at 0.3 and the plain one
    // only by 0.6.
    const Sound quick = PlaySound(kTone, {.pitch = 2});
    const Sound plain = PlaySound(kTone);
    Advance(0.3);
    EXPECT_FALSE(quick.IsPlaying());
    EXPECT_TRUE(plain.IsPlaying());
    Advance(0.3);
    EXPECT_FALSE(plain.IsPlaying());
    ASSERT_EQ(heard.size(), 2);
    EXPECT_EQ(heard[0].kind + " " + heard[0].name, "sound Tone");
    EXPECT_EQ(heard[0].properties.At("pitch").AsFloat(), 2);
}

TEST_F(AudioTest, BrokenAssetsAreNamedAndPlayNothing) {
    Provide("Assets/Broken.wav", "RIFF");
    // The misspelt key is the point: an unknown one is reported under the asset's name, not
    // ignored.
    Provide("Assets/Typo.sound.json", R"({"clip": "Assets/Tone.wav", "volme": 1})");
    EXPECT_FALSE(PlaySound("Assets/Broken.wav").IsPlaying());
    SoundEventInstance("Assets/Typo.sound.json").Start();
    SoundEventInstance("").Start();
    EXPECT_EQ(log.TakeErrors("Assets/Broken.wav"), 1);
    EXPECT_EQ(log.TakeErrors("Assets/Typo.sound.json"), 1);
}

TEST_F(AudioTest, TheOldestInstanceGivesWay) {
    const Sound first = PlaySound(kTone);
    const Sound second = PlaySound(kTone);
    // Two instances already play, so a limit of two makes room by stopping the first.
    PlaySound(kTone, {.maxInstances = 2});
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_TRUE(second.IsPlaying());
}

class LoopbackTest : public AudioTest {
protected:
    struct Heard {
        float peak = 0;
        int hertz = 0;
    };

    /// Lets a change settle, then measures a tenth of a second of the left channel.
    Heard Listen() {
        device.Render(0.05F);
        const std::vector<float> mix = device.Render(0.1F);
        // Frames catch up with the 0.15 seconds just rendered.
        Advance(0.15);
        Heard heard;
        // Samples of left and right alternate, so steps of two stay on the left, and starting at 2
        // leaves an earlier one to compare with.
        for (std::size_t i = 2; i < mix.size(); i += 2) {
            heard.peak = std::max(heard.peak, std::abs(mix[i]));
            // Counts upward zero crossings. In a tenth of a second each is worth 10 Hz, so 40 of
            // them mean 400; one crossing at the edge explains the tolerance of 10.
            if (mix[i - 2] < 0 && mix[i] >= 0) heard.hertz += 10;
        }
        return heard;
    }

    SoundDevice& device = audio.OpenLoopback();
};

TEST_F(LoopbackTest, VolumePitchAndGroupsShapeTheSamples) {
    const Sound sound = PlaySound(kTone, {.loop = true, .group = SoundGroup::volMusic});
    const Heard plain = Listen();
    EXPECT_GT(plain.peak, 0.1);
    EXPECT_NEAR(plain.hertz, 400, 10);

    // A fifth of full scale times 2.8 is 0.56, which leaves the peak unclipped and the ratio
    // measurable.
    sound.SetVolume(2.8F);
    sound.SetPitch(1.5F);
    // Silencing the other group must leave this sound alone.
    audio.SetDecibels(SoundGroup::volEff, -100);
    const Heard loud = Listen();
    EXPECT_NEAR(loud.peak / plain.peak, 2.8, 0.05);
    EXPECT_NEAR(loud.hertz, 600, 10);

    audio.SetDecibels(SoundGroup::volMusic, -20);
    // -20 decibels is a factor of 10^(-20/20), or 0.1.
    EXPECT_NEAR(Listen().peak / loud.peak, 0.1, 0.005);
    audio.SetDecibels(SoundGroup::volMusic, -100);
    EXPECT_LT(Listen().peak, 1e-5);
    audio.SetDecibels(SoundGroup::volMusic, 0);
    // Four earlier measurements took 0.6 seconds, longer than the clip.
    EXPECT_GT(Listen().peak, 0.1) << "a loop outlasts its clip";
}

TEST_F(LoopbackTest, AnEventFollowsItsDataAndFallsSilentWhileTheAppIsPaused) {
    Provide("Assets/Link.sound.json", R"({"clip": "Assets/Tone.wav", "loop": true, "semitonesPer": {"links": 4}})");
    SoundEventInstance link("Assets/Link.sound.json");
    // Three links at four semitones each make 12, one octave, which doubles 400 Hz to 800.
    link.SetParameter("links", 3);
    link.Start();
    EXPECT_NEAR(Listen().hertz, 800, 10);
    Service<World>().Pause(true);
    EXPECT_LT(Listen().peak, 1e-5);
    Service<World>().Pause(false);
    EXPECT_GT(Listen().peak, 0.1);
    link.Stop();
    EXPECT_LT(Listen().peak, 1e-5);
}

TEST_F(LoopbackTest, ASourceEndsWithItsObjectAndItsChannelsAreUsedAgain) {
    // Sounds that kept their channels after stopping would pile up here and could leave none for
    // the radio.
    for (int i = 0; i < 400; ++i) {
        PlaySound(kTone).Stop();
        Step();
    }
    const Handle<Object> radio = Object::Create("Radio");
    // Nothing below asks the source to play; playOnEnable alone has to start it.
    radio->Add<AudioSource>([](AudioSource& source) {
        FromJson(Json::Parse(R"({"clip": "Assets/Tone.wav", "loop": true, "playOnEnable": true})"), source);
    });
    EXPECT_GT(Listen().peak, 0.1);
    radio->Destroy();
    Step();
    EXPECT_LT(Listen().peak, 1e-5);
}

}  // namespace
}  // namespace engine
