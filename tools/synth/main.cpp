/*
 * Renders the table of effects and then the music into the folder named on the command line,
 * printing each path once written. An effect is trimmed and scaled here, while the music arrives
 * finished. The exit code is 2 for wrong usage and 1 for a failure.
 */
#include "effects.hpp"
#include "music.hpp"

#include <filesystem>
#include <iostream>

namespace {

void Write(const synth::Track& track, const std::filesystem::path& path) {
    // File names may hold a subfolder, such as Ui/, which opening a file would not create.
    std::filesystem::create_directories(path.parent_path());
    track.WriteWav(path);
    std::cout << path.string() << '\n';
}

void WriteAll(const std::filesystem::path& folder) {
    for (const synth::Effect& effect : synth::Effects()) {
        synth::Track track;
        synth::Dice dice;  // fresh for each, so that editing one recipe changes one file
        effect.play(track, dice);
        track.TrimTail();
        track.Normalise(effect.peakDecibels);
        Write(track, folder / effect.file);
    }
    Write(synth::MusicLoop(), folder / "Events/Music.wav");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '-') {
        std::cerr << "Writes every sound of the game.\nUsage: synth Assets/_Game/Content/Audio\n";
        return 2;
    }
    try {
        WriteAll(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "synth: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
