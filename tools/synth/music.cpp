/*
 * Holds a piece of music as a table of verses, bars and chords and plays it into a stereo track
 * bar by bar. For a bar, Band lets its players add their notes in a fixed order through Strike,
 * which turns an eighth of the bar into seconds. They share the bar counter and one Dice, so an
 * extra note in one part shifts the random draws of what follows.
 */
#include "music.hpp"

#include "instruments.hpp"

#include <array>
#include <sstream>

namespace synth {
namespace {

constexpr double kBeatSeconds = 60.0 / 96;
// At 96 beats a minute a beat lasts 0.625 s and a bar 2.5 s, so the 24 bars below make 60 s.
constexpr double kBarSeconds = 4 * kBeatSeconds;
constexpr double kSwing = 0.57;  // how far into the beat its second eighth falls
constexpr double kPeakDecibels = -7;

struct Chord {
    const char* root;
    const char* fifth;
    // From low to high: Strum sweeps them in this order and Hum takes the lowest three.
    std::array<const char*, 4> strings;
};

// Voiced so that each string moves by a step or stays, and all lie under the tune.
constexpr Chord kC{"C2", "G2", {"G3", "C4", "E4", "G4"}};
constexpr Chord kC7{"C2", "G2", {"G3", "Bb3", "E4", "G4"}};
constexpr Chord kDm7{"D2", "A2", {"A3", "C4", "F4", "A4"}};
constexpr Chord kEm7{"E2", "B2", {"G3", "B3", "D4", "G4"}};
constexpr Chord kF{"F2", "C3", {"A3", "C4", "F4", "A4"}};
constexpr Chord kFm6{"F2", "C3", {"Ab3", "C4", "D4", "F4"}};
constexpr Chord kG{"G2", "D2", {"G3", "B3", "D4", "G4"}};
constexpr Chord kGsus{"G2", "D2", {"G3", "C4", "D4", "G4"}};
constexpr Chord kAm7{"A2", "E2", {"A3", "C4", "E4", "G4"}};

enum class Mood { Strolling, Dreaming, Bright };

struct Bar {
    // A reference, so the chord must outlive the table, as the constants above do.
    const Chord& chord;
    const char* tune;  // eight eighths; a dot strikes nothing
};

struct Verse {
    Mood mood;
    std::array<Bar, 8> bars;
};

// clang-format off
constexpr std::array kVerses{
    Verse{Mood::Strolling, {{
        {kC,    "E5 .  G5 E5 .  D5 C5 . "},
        {kEm7,  "D5 .  .  B4 G4 .  .  . "},
        {kF,    "A4 .  C5 A4 .  C5 F5 . "},
        {kC,    "E5 .  .  .  .  .  C5 D5"},
        {kAm7,  "E5 .  G5 E5 .  D5 C5 . "},
        {kDm7,  "D5 .  .  F5 A5 .  F5 . "},
        {kG,    "G5 .  D5 B4 .  G4 D5 . "},
        {kC7,   "C5 .  .  .  .  .  E5 G5"}}}},
    Verse{Mood::Dreaming, {{
        {kF,    "A5 .  .  G5 A5 .  C6 . "},
        {kG,    "B5 .  .  G5 D5 .  .  . "},
        {kEm7,  "G5 .  .  E5 G5 .  B5 . "},
        {kAm7,  "A5 .  .  E5 C5 .  .  . "},
        {kDm7,  "F5 .  .  E5 F5 .  A5 . "},
        {kFm6,  "Ab5 . .  F5 D5 .  C5 . "},
        {kGsus, "D5 .  .  .  G5 .  .  . "},
        {kG,    ".  .  G4 A4 B4 .  D5 . "}}}},
    Verse{Mood::Bright, {{
        {kC,    "E5 .  G5 E5 .  D5 C5 . "},
        {kEm7,  "D5 .  .  E5 G5 .  .  . "},
        {kF,    "A5 .  C6 A5 .  G5 F5 . "},
        {kC,    "G5 .  .  E5 .  .  C5 D5"},
        {kAm7,  "E5 .  G5 E5 .  D5 C5 . "},
        {kDm7,  "A4 .  .  C5 F5 .  E5 . "},
        {kG,    "D5 .  .  G4 B4 .  D5 . "},
        {kC,    "C5 .  .  .  .  .  .  . "}}}},
};
// clang-format on

/// The players. Each call plays one player's share of the current bar.
class Band {
public:
    explicit Band(Track& track) : _track(track) {}

    void Play(const Bar& bar, Mood mood) {
        Tune(bar.tune, mood);
        BassLine(bar.chord, mood);
        if (mood == Mood::Dreaming) {
            Pick(bar.chord);
        } else {
            Strum(bar.chord);
        }
        Hum(bar.chord, mood == Mood::Strolling ? 0.022 : 0.04);
        Percussion(mood);
        // Comes last, because Strike and Percussion read the counter while the bar is played.
        ++_bar;
    }

    // Where the current bar starts and, once the last has been played, the length of the whole
    // piece, which MusicLoop relies on.
    double Seconds() const { return _bar * kBarSeconds; }

private:
    /// No player is exact, in time or in strength.
    void Strike(int eighth, const Samples& note, double gain, double pan, double late = 0) {
        const int beat = eighth / 2;
        // First eighths fall on the beat and second ones late: eighth 3 is beat 1 plus 0.57, so
        // 0.98 s into the bar.
        const double time = Seconds() + (beat + (eighth % 2) * kSwing) * kBeatSeconds + late;
        // Never negative, so that the first note of the piece can't land before 0, where a track
        // has no samples.
        const double drag = _dice.Between(0, 0.007);
        _track.Add(time + drag, note, gain * _dice.Between(0.88, 1.05), pan);
    }

    void Tune(const char* tune, Mood mood) {
        std::istringstream notes(tune);
        int eighth = 0;
        for (std::string note; notes >> note; ++eighth) {
            if (note == ".") continue;
            const double hertz = Pitch(note);
            const double gain = eighth % 2 == 0 ? 0.42 : 0.34;
            if (mood == Mood::Dreaming) {
                Strike(eighth, Kalimba(hertz), gain * 0.8, 0.1);
                // A faint echo half a beat later, far to the left of the note.
                Strike(eighth, Kalimba(hertz), gain * 0.12, -0.7, kBeatSeconds / 2);
            } else {
                Strike(eighth, Marimba(hertz), gain, 0.1);
            }
            // Doubles the tune an octave up on the first and third beats, if a note is struck
            // there.
            if (mood == Mood::Bright && eighth % 4 == 0) Strike(eighth, Chime(hertz * 2, 1.8), 0.07, 0.55);
        }
    }

    void BassLine(const Chord& chord, Mood mood) {
        constexpr double kGain = 0.27;
        if (mood == Mood::Dreaming) {
            Strike(0, Bass(Pitch(chord.root), 2.8 * kBeatSeconds), kGain, 0);
            Strike(6, Bass(Pitch(chord.fifth), 0.8 * kBeatSeconds), kGain * 0.7, 0);
            return;
        }
        Strike(0, Bass(Pitch(chord.root), 1.3 * kBeatSeconds), kGain, 0);
        Strike(3, Bass(Pitch(chord.root), 0.25 * kBeatSeconds), kGain * 0.6, 0);
        Strike(4, Bass(Pitch(chord.fifth), 1.6 * kBeatSeconds), kGain * 0.85, 0);
    }

    void Strum(const Chord& chord) {
        struct Stroke {
            int eighth;
            double beats;
            double gain;
        };
        // More than the 7 ms by which Strike may delay a note, so the strings keep their order;
        // the fourth sounds about 39 ms after the first.
        constexpr double kStringToString = 0.013;
        for (const Stroke& stroke : {Stroke{2, 1.2, 0.1}, Stroke{5, 0.2, 0.05}, Stroke{6, 0.8, 0.085}}) {
            double late = 0;
            for (const char* string : chord.strings) {
                Strike(stroke.eighth, Pluck(Pitch(string), stroke.beats * kBeatSeconds), stroke.gain, -0.4, late);
                late += kStringToString;
            }
        }
    }

    void Pick(const Chord& chord) {
        int eighth = 0;
        for (const std::size_t string : {0, 1, 2, 3, 1, 2, 3, 2}) {
            const double beats = eighth < 6 ? 1.3 : 0.6;  // nothing rings into the next chord
            Strike(eighth, Pluck(Pitch(chord.strings.at(string)), beats * kBeatSeconds), 0.14, -0.4);
            ++eighth;
        }
    }

    void Hum(const Chord& chord, double gain) {
        // Pad adds a fade of 0.7 s, so the chord sounds for 2.9 s and dies away under the first
        // 0.4 s of the next bar.
        Strike(0, Pad(Pitch(chord.strings[0]), kBarSeconds - 0.3), gain, -0.6);
        Strike(0, Pad(Pitch(chord.strings[1]), kBarSeconds - 0.3), gain, 0.3);
        Strike(0, Pad(Pitch(chord.strings[2]), kBarSeconds - 0.3), gain, 0.7);
    }

    void Percussion(Mood mood) {
        constexpr Hiss kShaker{.fromHertz = 5200, .toHertz = 6400, .seconds = 0.1, .swell = 0.22, .sharpness = 1.4};
        const double shake = mood == Mood::Dreaming ? 0.03 : 0.05;
        for (int eighth = 0; eighth < 8; ++eighth) {
            // The offbeats are the louder ones: 0.05 against 0.0275 outside the dreaming verse.
            Strike(eighth, Noise(kShaker, _dice), eighth % 2 == 0 ? shake * 0.55 : shake, 0.5);
        }
        Strike(0, Glide(120, 55, 0.18), 0.16, 0);
        if (mood == Mood::Dreaming) return;
        Strike(4, Glide(120, 55, 0.18), 0.12, 0);
        Strike(2, Knock(Pitch("G5"), 0.06), 0.07, -0.2);
        Strike(6, Knock(Pitch("G5"), 0.06), 0.07, -0.2);
        // Bars 3, 7 and so on, counted from 0, get a knock on the last eighth that leads into the
        // next four.
        if (_bar % 4 == 3) Strike(7, Knock(Pitch("C5"), 0.08), 0.08, 0.3);
    }

    Track& _track;
    Dice _dice;
    int _bar = 0;
};

}  // namespace

Track MusicLoop() {
    Track track(Track::Layout::Stereo);
    Band band(track);
    for (const Verse& verse : kVerses) {
        for (const Bar& bar : verse.bars) band.Play(bar, verse.mood);
    }
    track.AddRoom(0.55, 1.7);
    // The room comes before this so that its tail is folded onto the start along with the last
    // notes. Scaling comes after, since the folded samples add up and can raise the peak.
    track.CloseLoop(band.Seconds());
    track.Normalise(kPeakDecibels);
    return track;
}

}  // namespace synth
