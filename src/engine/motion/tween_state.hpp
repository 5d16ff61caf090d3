#pragma once

#include "engine/motion/tween.hpp"

#include <memory>
#include <string>
#include <vector>

// The inside of the tweens, for this folder's sources only.
namespace engine {

/// One tween's timing; a subclass says what moves. It is retired when it ends and freed after the next tween
/// step, so a callback may kill any tween, its own too.
class TweenState : public Tracked {
public:
    TweenState(Lifetime targetLife, float seconds) : target(targetLife), duration(seconds > 0 ? seconds : 0) {}

    bool IsActive() const { return Life().IsAlive() && target.IsAlive(); }
    bool IsEndless() const { return loops < 0 && duration > 0; }
    /// From its creation to its end, with the delay and every loop; for an endless one, to the end of this run.
    double Length() const;

    void Advance(double seconds) { Seek(_elapsed + seconds); }
    /// Shows the moment that long after its creation. A sequence also goes back.
    void Seek(double time);
    void Complete();
    virtual void Kill() { Retire(); }

    /// Gives up whatever it shares with a tween that is starting.
    void YieldTo(const TweenState& later);

    const Lifetime target;
    double duration;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    Curve easeCurve;
    bool relative = false;
    bool snapping = false;
    bool unscaled = false;
    bool paused = false;
    std::string id;
    Callback onStart;
    Callback onUpdate;
    Callback onComplete;
    /// The sequence that drives it, if any.
    const TweenState* parent = nullptr;

protected:
    /// Reads the starting value.
    virtual void Begin() {}
    /// 0 is the start and 1 the target; overshoots and incremental loops go beyond.
    virtual void Apply(float progress) = 0;
    /// Called between two runs of a loop.
    virtual void NextLoop() {}

    std::size_t _property = 0;
    /// The channels of the property that are still this tween's to write.
    ChannelMask _channels = 0;
    bool _returnsToStart = false;

private:
    const TweenState& Root() const { return parent != nullptr ? parent->Root() : *this; }
    int Runs() const;
    bool Start();
    void Show(int loop, float time);
    void Rewind();

    double _elapsed = 0;
    int _loop = 0;
    bool _begun = false;
    bool _shown = false;
    bool _finished = false;
};

/// The service that owns every tween and steps them in order of creation.
class TweenRunner : public Tracked {
public:
    TweenRunner();

    Tween Add(std::unique_ptr<TweenState> tween);
    const std::vector<std::unique_ptr<TweenState>>& All() const { return _tweens; }

private:
    void Step();

    std::vector<std::unique_ptr<TweenState>> _tweens;
};

}  // namespace engine
