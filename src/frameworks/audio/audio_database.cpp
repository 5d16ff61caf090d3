/*
 * Finds sounds by clip name. CacheLookUp copies the entries of audioList into the map that
 * GetAudioData reads, so later edits of the list do not show until it runs again.
 */
#include "frameworks/audio/audio_database.hpp"

#include "engine/core/log.hpp"

#include <set>

using namespace engine;

namespace Ostrel::AudioFramework {

void AudioDatabase::CacheLookUp() {
    _lookUpDict.clear();
    for (const AudioData& entry : audioList) {
        if (!entry.Clip) throw std::invalid_argument("An entry of the audio database has no clip");
        if (!_lookUpDict.emplace(entry.Clip->Name(), entry).second) {
            throw std::invalid_argument("The audio database has two clips named " + entry.Clip->Name());
        }
    }
}

std::optional<AudioData> AudioDatabase::GetAudioData(std::string_view audioClipName) const {
    if (const auto found = _lookUpDict.find(audioClipName); found != _lookUpDict.end()) return found->second;
    Log::Error("AudioClip not found in database: {}", audioClipName);
    return std::nullopt;
}

void AudioDatabase::Validate() {
    std::set<AudioClipRef> seen;
    for (AudioData& entry : audioList) {
        // The first entry with a clip keeps it. A later one goes back to defaults with a MaxCount
        // of 0 but stays in the list, and CacheLookUp throws until it has a clip again.
        if (entry.Clip && !seen.insert(entry.Clip).second) entry = {.MaxCount = 0};
    }
}

}  // namespace Ostrel::AudioFramework
