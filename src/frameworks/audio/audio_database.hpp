#pragma once

#include "engine/audio/audio.hpp"
#include "engine/core/reflect.hpp"
#include "frameworks/utility/reorderable_array.hpp"

#include <map>

namespace Ostrel::AudioFramework {

struct AudioData {
    engine::AudioClipRef Clip;
    float Volume = 1;
    float TimeBetween = 0;
    int MaxCount = 10;
    RECORD(AudioData, Clip, Volume, TimeBetween, MaxCount)
};
using AudioDataList = Utility::ReorderableList::ReorderableArray<AudioData>;

/// Sounds by the names of their clips. An asset record: read it with `LoadRecord`.
class AudioDatabase {
public:
    int InitialAudioPoolSize = 20;
    AudioDataList audioList;
    RECORD(AudioDatabase, InitialAudioPoolSize, audioList)

    /// Throws `std::invalid_argument` for an entry without a clip, or two clips of one name.
    void CacheLookUp();
    /// Only after `CacheLookUp`. An unknown name is logged.
    std::optional<AudioData> GetAudioData(std::string_view audioClipName) const;
    /// Empties every entry whose clip an earlier entry has.
    void Validate();

private:
    std::map<std::string, AudioData, std::less<>> _lookUpDict;
};

}  // namespace Ostrel::AudioFramework
