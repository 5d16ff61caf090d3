/*
 * Builds short sounds by layering synthesised voices at hand-set times, in seconds from the start
 * of the sound. A recipe adds its dry layers first and, if it wants reverberation, calls AddRoom
 * last, because the echoes are made from what the track holds at that moment. Gains matter only
 * against one another, since the caller scales the finished track to the peak listed beside the
 * recipe. The Dice are drawn from in order, so moving a noisy layer changes the result.
 */
#include "effects.hpp"

#include <array>
#include <initializer_list>

namespace synth {
namespace {

using Notes = std::initializer_list<const char*>;

// Run calls its voice with a pitch alone, and a function pointer can't use Chime's default
// argument, so these wrappers fix the ring length.
Samples ShortChime(double hertz) { return Chime(hertz, 0.5); }

Samples LongChime(double hertz) { return Chime(hertz, 1.6); }

void Run(Track& track, double start, double step, Samples (*voice)(double), Notes notes, double gain) {
    for (const char* note : notes) {
        track.Add(start, voice(Pitch(note)), gain);
        start += step;
    }
}

/// Something with weight meets a wooden floor.
void Thud(Track& track, Dice& dice, double start, double hertz, double gain) {
    // The pitch falls through the given one: for 115 Hz the glide runs from 195.5 down towards
    // 80.5, with the knock at 241.5 and a brief puff of noise for the contact.
    track.Add(start, Glide(hertz * 1.7, hertz * 0.7, 0.2), gain * 0.8);
    track.Add(start, Knock(hertz * 2.1, 0.18), gain * 0.9);
    track.Add(start, Noise({.fromHertz = 1300, .toHertz = 500, .seconds = 0.06}, dice), gain * 0.25);
}

/// Many small snaps: splinters, or cardboard giving way.
void Crackle(Track& track, Dice& dice, double start, double seconds, int snaps, double gain) {
    for (int i = 0; i < snaps; ++i) {
        // The time is cut into equal slots and a snap starts in the first nine tenths of its own,
        // so they stay in order but uneven. With 10 snaps in 0.22 s, number 3 falls between 0.066
        // and 0.0858 s after the start.
        const double time = start + seconds * (i + dice.Between(0, 0.9)) / snaps;
        const double hertz = dice.Between(900, 2800);
        const double strength = gain * dice.Between(0.4, 1);
        track.Add(time, Noise({.fromHertz = hertz, .toHertz = hertz * 0.6, .seconds = 0.035}, dice), strength);
        track.Add(time, Knock(hertz / 3, 0.05), strength * 0.6);
    }
}

void LevelDone(Track& track, Dice&) {
    Run(track, 0, 0.085, Marimba, {"G4", "C5", "E5", "G5"}, 0.8);
    Run(track, 0.42, 0.012, Marimba, {"F4", "C5", "A5"}, 0.5);
    Run(track, 0.56, 0.012, Marimba, {"G4", "D5", "B5"}, 0.5);
    Run(track, 0.74, 0.014, Kalimba, {"C4", "G4", "E5", "C6"}, 0.55);
    track.Add(0.74, Bass(Pitch("C3"), 0.8), 0.4);
    Run(track, 0.74, 0.075, LongChime, {"C6", "E6", "G6", "C7"}, 0.28);
    track.AddRoom(0.5, 1.3);
}

void ItemDropped(Track& track, Dice& dice) {
    Thud(track, dice, 0, 115, 1);
    track.Add(0.075, Knock(310, 0.09), 0.2);
    track.AddRoom(0.2, 0.25);
}

void ItemMoved(Track& track, Dice& dice) {
    track.Add(0, Knock(Pitch("G5"), 0.06));
    track.Add(0, Noise({.fromHertz = 2400, .toHertz = 1800, .seconds = 0.015}, dice), 0.15);
}

void OverTheRoofWarning(Track& track, Dice&) {
    Run(track, 0, 0.16, Marimba, {"F4", "D4"}, 0.8);
    // Same start and step as the run above, so the notes sound in pairs: F4 with B4, then D4 with
    // Ab4, both of them tense tritones.
    Run(track, 0, 0.16, Marimba, {"B4", "Ab4"}, 0.55);
    track.Add(0, Knock(260, 0.1), 0.4);
    track.Add(0.16, Knock(220, 0.12), 0.4);
    track.AddRoom(0.2, 0.4);
}

void Crunch(Track& track, Dice& dice) {
    Thud(track, dice, 0, 100, 0.7);
    // Three bursts, each with fewer and weaker snaps than the last. They span 0.01 to 0.23, 0.3 to
    // 0.5 and 0.58 to 0.74 s, so the glide at 0.8 follows the last snap.
    Crackle(track, dice, 0.01, 0.22, 10, 0.6);
    Crackle(track, dice, 0.3, 0.2, 8, 0.5);
    Crackle(track, dice, 0.58, 0.16, 6, 0.4);
    track.Add(0.05, Noise({.fromHertz = 1500, .toHertz = 300, .seconds = 0.8, .swell = 0.3, .sharpness = 3}, dice),
              0.3);
    track.Add(0.8, Glide(260, 700, 0.14), 0.7);
    track.AddRoom(0.25, 0.4);
}

void Extend(Track& track, Dice& dice) {
    constexpr int kRatchetTeeth = 12;
    // The clicks climb evenly from 330 to 748 Hz, the last at 0.66 s, just before the chimes at
    // 0.76.
    for (int tooth = 0; tooth < kRatchetTeeth; ++tooth) track.Add(tooth * 0.06, Knock(330 + tooth * 38, 0.06), 0.45);
    track.Add(0, Noise({.fromHertz = 300, .toHertz = 1800, .seconds = 0.9, .swell = 0.7, .sharpness = 3}, dice), 0.25);
    Run(track, 0, 0.12, Marimba, {"C4", "E4", "G4", "C5", "E5", "G5"}, 0.4);
    Run(track, 0.76, 0.02, LongChime, {"G5", "C6"}, 0.45);
    track.AddRoom(0.3, 0.7);
}

void PlaceFurniture(Track& track, Dice& dice) {
    Thud(track, dice, 0, 105, 1);
    Run(track, 0.09, 0.07, Kalimba, {"E5", "G5", "C6"}, 0.36);
    // Keeps up the kalimba's step of 0.07 s: its notes fall at 0.09, 0.16 and 0.23, so this is
    // heard as the fourth.
    track.Add(0.3, ShortChime(Pitch("E6")), 0.2);
    track.AddRoom(0.35, 0.8);
}

void OpenPackage(Track& track, Dice& dice) {
    track.Add(0, Noise({.fromHertz = 900, .toHertz = 2800, .seconds = 0.26, .swell = 0.6, .raspHertz = 70}, dice),
              0.55);
    Crackle(track, dice, 0.02, 0.16, 5, 0.25);
    track.Add(0.22, Glide(220, 620, 0.13), 1);
    Run(track, 0.28, 0.055, LongChime, {"G5", "C6", "D6", "E6", "G6"}, 0.3);
    track.AddRoom(0.4, 0.9);
}

/// Low and slow, since the game plays it half as fast again.
void Saw(Track& track, Dice& dice) {
    constexpr int kStrokes = 8;
    constexpr double kStrokeSeconds = 0.24;
    for (int stroke = 0; stroke < kStrokes; ++stroke) {
        const bool push = stroke % 2 == 0;
        // Strokes start 0.24 s apart but last 0.276 s, so one fades out under the next. A push
        // sweeps the band up and a pull sweeps it down, which tells the directions apart.
        Hiss teeth{.fromHertz = push ? 650.0 : 1100.0,
                   .toHertz = push ? 1050.0 : 780.0,
                   .seconds = kStrokeSeconds * 1.15,
                   .swell = 0.45,
                   .sharpness = 1.6,
                   .raspHertz = push ? 44.0 : 54.0};
        track.Add(stroke * kStrokeSeconds, Noise(teeth, dice), push ? 0.8 : 0.55);
        teeth.fromHertz = teeth.toHertz = push ? 200 : 235;  // the plank hums along
        teeth.sharpness = 5;
        // The same Hiss again with a narrow, steady band. It keeps its length, swell and rasp, so
        // the hum is chopped in step with the teeth.
        track.Add(stroke * kStrokeSeconds, Noise(teeth, dice), 0.45);
    }
    track.AddRoom(0.15, 0.3);
}

void ItemsSplit(Track& track, Dice& dice) {
    Crackle(track, dice, 0, 0.06, 4, 0.7);
    Thud(track, dice, 0.02, 140, 0.7);
    track.Add(0.12, Knock(Pitch("G4"), 0.14), 0.6);
    track.Add(0.21, Knock(Pitch("C5"), 0.14), 0.5);
    Run(track, 0.21, 0.08, ShortChime, {"G5", "C6"}, 0.35);
    track.AddRoom(0.3, 0.6);
}

void Win(Track& track, Dice& dice) {
    track.Add(0, Glide(200, 560, 0.12), 0.8);
    track.Add(0, Noise({.fromHertz = 2000, .toHertz = 5000, .seconds = 0.7, .swell = 0.08}, dice), 0.12);
    Run(track, 0.04, 0.06, Marimba, {"C5", "E5", "G5", "A5", "C6", "D6"}, 0.5);
    Run(track, 0.44, 0.015, Kalimba, {"C4", "G4", "E5"}, 0.45);
    Run(track, 0.44, 0.11, LongChime, {"E6", "G6", "C7"}, 0.4);
    track.AddRoom(0.55, 1.4);
}

void Coin(Track& track, Dice&) {
    track.Add(0, Chime(Pitch("G6"), 0.14), 0.7);
    track.Add(0.055, Chime(Pitch("C7"), 0.4));
    track.Add(0, Knock(900, 0.03), 0.25);
    track.AddRoom(0.2, 0.4);
}

void Star(Track& track, Dice&) {
    track.Add(0, Glide(500, 1050, 0.09), 0.5);
    Run(track, 0.02, 0.05, ShortChime, {"C6", "G6", "E7"}, 0.5);
    track.AddRoom(0.45, 0.7);
}

void LeaderboardScroll(Track& track, Dice&) { track.Add(0, Knock(Pitch("C6"), 0.045)); }

void LeaderboardScrollStop(Track& track, Dice& dice) {
    Thud(track, dice, 0, 150, 0.6);
    Run(track, 0.01, 0.09, Marimba, {"G5", "C6"}, 0.6);
    Run(track, 0.1, 0.01, Kalimba, {"C5", "E5"}, 0.3);
    track.AddRoom(0.35, 0.8);
}

void LeaderboardStar(Track& track, Dice& dice) {
    track.Add(0, Noise({.fromHertz = 900, .toHertz = 4200, .seconds = 0.6, .swell = 0.6, .sharpness = 3}, dice), 0.16);
    Run(track, 0, 0.07, ShortChime, {"G5", "A5", "C6", "D6", "E6", "G6", "A6"}, 0.4);
    track.AddRoom(0.5, 0.9);
}

void Click(Track& track, Dice&) {
    track.Add(0, Knock(Pitch("E5"), 0.07), 0.8);
    track.Add(0, Glide(330, 520, 0.06), 0.6);
}

void PopupOpen(Track& track, Dice& dice) {
    track.Add(0, Noise({.fromHertz = 500, .toHertz = 1800, .seconds = 0.16, .swell = 0.5}, dice), 0.15);
    track.Add(0, Glide(280, Pitch("C5"), 0.12), 0.7);
    track.Add(0.07, Glide(480, Pitch("G5"), 0.18), 0.7);
    track.AddRoom(0.2, 0.35);
}

void PopupClose(Track& track, Dice& dice) {
    track.Add(0, Noise({.fromHertz = 1600, .toHertz = 450, .seconds = 0.16, .swell = 0.3}, dice), 0.15);
    // The reverse of PopupOpen: there both glides rise, here both fall and the second ends lower.
    track.Add(0, Glide(760, Pitch("C5"), 0.1), 0.6);
    track.Add(0.06, Glide(520, Pitch("E4"), 0.15), 0.7);
    track.AddRoom(0.2, 0.3);
}

void Error(Track& track, Dice&) {
    track.Add(0, Knock(Pitch("E4"), 0.16));
    // A pluck an octave below doubles the knock, here and again a major third lower at 0.12 s.
    track.Add(0, Pluck(Pitch("E3"), 0.01), 0.5);
    track.Add(0.12, Knock(Pitch("C4"), 0.24));
    track.Add(0.12, Pluck(Pitch("C3"), 0.1), 0.5);
}

void Whoosh(Track& track, Dice& dice) {
    track.Add(0, Noise({.fromHertz = 350, .toHertz = 2200, .seconds = 0.36, .swell = 0.45, .sharpness = 1.5}, dice));
    track.AddRoom(0.2, 0.3);
}

// File names are relative to the output folder. The level is the peak of the finished file against
// full scale: -13 dB leaves about 0.22 of it, -4 dB about 0.63. The order of the entries doesn't
// affect the sounds, as the caller gives each a new track and fresh dice.
constexpr std::array kEffects{
    Effect{"LevelDone.wav", -4, LevelDone},
    Effect{"ItemDropped.wav", -4, ItemDropped},
    Effect{"ItemMoved.wav", -13, ItemMoved},
    Effect{"OverTheRoofWarning.wav", -7, OverTheRoofWarning},
    Effect{"crunchSFX.wav", -5, Crunch},
    Effect{"extendSFX.wav", -6, Extend},
    Effect{"placeFurnitureSFX.wav", -5, PlaceFurniture},
    Effect{"openPackageSFX.wav", -6, OpenPackage},
    Effect{"splitItemsSFX.wav", -8, Saw},
    Effect{"itemsSplitSFX.wav", -13, ItemsSplit},  // the game plays it 2.8 times as loud
    Effect{"Events/Win.wav", -5, Win},
    Effect{"Events/LeaderboardScroll.wav", -15, LeaderboardScroll},
    Effect{"Events/LeaderboardScrollStop.wav", -7, LeaderboardScrollStop},
    Effect{"Events/LeaderboardStar.wav", -10, LeaderboardStar},
    Effect{"Ui/Click.wav", -11, Click},
    Effect{"Ui/PopupOpen.wav", -12, PopupOpen},
    Effect{"Ui/PopupClose.wav", -13, PopupClose},
    Effect{"Ui/Coin.wav", -14, Coin},
    Effect{"Ui/Star.wav", -11, Star},
    Effect{"Ui/Error.wav", -9, Error},
    Effect{"Ui/Whoosh.wav", -14, Whoosh},
};

}  // namespace

std::span<const Effect> Effects() { return kEffects; }

}  // namespace synth
