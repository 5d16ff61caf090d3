#pragma once

#include <cmath>
#include <cstdint>
#include <functional>

namespace engine {

enum class TimeKind { Scaled, Real };

/// The run's only source of time. It moves when the frame loop steps, so a scripted run is repeatable.
class Clock {
public:
    /// Seconds of this frame, scaled and not.
    float Delta() const { return static_cast<float>(_delta); }
    float RealDelta() const { return static_cast<float>(_realDelta); }
    /// Seconds since the run began, scaled and not.
    double Time() const { return _time; }
    double RealTime() const { return _realTime; }
    double Now(TimeKind kind) const { return kind == TimeKind::Scaled ? _time : _realTime; }
    /// Whether that moment has come, forgiving the rounding of float durations and summed steps.
    bool HasReached(double moment, TimeKind kind) const { return Now(kind) + kTolerance >= moment; }
    std::int64_t Frame() const { return _frame; }
    /// Whether this frame passed a beat of so many a second on the real clock. Decorations of one rate that move
    /// only on its beats move in the same frames, and what they cover is drawn anew only then.
    bool Beats(double rate) const { return std::floor(_realTime * rate) != std::floor(_lastRealTime * rate); }
    /// The real time of the last of those beats, at which a decoration of that rate is shown.
    double LastBeat(double rate) const { return std::floor(_realTime * rate) / rate; }

    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }

    /// Wall time in Unix seconds, and what the local zone adds to it.
    double UtcNow() const { return _wallSource ? _wallSource() : _wallOrigin + _realTime; }
    double LocalNow() const { return UtcNow() + _utcOffset; }
    int UtcOffset() const { return _utcOffset; }
    void SetUtcOffset(int seconds) { _utcOffset = seconds; }

    /// Sets the wall clock, which from then on advances with real time.
    void SetUtcNow(double unixSeconds) {
        _wallSource = nullptr;
        _wallOrigin = unixSeconds - _realTime;
    }
    /// Makes the wall clock follow the machine's, which also runs while the game is paused.
    void SetWallSource(std::function<double()> source) { _wallSource = std::move(source); }

    void Advance(double realSeconds) {
        _realDelta = realSeconds;
        _lastRealTime = _realTime;
        _delta = realSeconds * _timeScale;
        _realTime += _realDelta;
        _time += _delta;
        ++_frame;
    }

private:
    static constexpr double kTolerance = 1e-5;
    static constexpr double kNoonOfNewYear2027 = 1'798'804'800;

    double _delta = 0;
    double _realDelta = 0;
    double _time = 0;
    double _realTime = 0;
    /// Where the real clock stood before this frame, kept rather than taken back so that no beat falls between two.
    double _lastRealTime = 0;
    std::int64_t _frame = 0;
    float _timeScale = 1;
    double _wallOrigin = kNoonOfNewYear2027;
    int _utcOffset = 0;
    std::function<double()> _wallSource;
};

}  // namespace engine
