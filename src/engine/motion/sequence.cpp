/*
 * Runs several tweens as one, by a timeline that is a tween itself. A Sequence is just a handle:
 * its methods place tweens on the Timeline behind it. Progress and loops both end in `MoveTo`,
 * which seeks the entries to their own local times. The entries hold handles, so a tween that has
 * gone is passed over.
 */
#include "engine/core/runtime.hpp"
#include "engine/motion/tween_state.hpp"

#include <algorithm>

namespace engine {
namespace {

class Timeline : public TweenState {
public:
    explicit Timeline(Lifetime target) : TweenState(target, 0) { ease = Ease::Linear; }

    void Insert(double start, TweenState* tween) {
        if (tween == nullptr || tween == this || tween->parent != nullptr) return;
        tween->parent = this;
        // An endless tween has no end to measure, so it is cut to one run before `Length` is read.
        if (tween->IsEndless()) tween->loops = 1;
        duration = std::max(duration, start + tween->Length());
        // Tweens that start together stay in the order in which they were added.
        _entries.insert(std::ranges::upper_bound(_entries, start, {}, &Entry::start), {start, tween});
    }

    void Append(TweenState* tween) {
        // Taken before the insertion, so that a `Join` starts with this tween. After appending 1
        // and 2 seconds it is 1, and the next append starts at 3.
        _lastAppended = duration;
        Insert(duration, tween);
    }

    void Join(TweenState* tween) { Insert(_lastAppended, tween); }

    // The call is an empty timeline with no duration, whose completion runs the callback.
    TweenState* NewCall(Callback callback) const {
        auto call = std::make_unique<Timeline>(target);
        call->onComplete = std::move(callback);
        TweenState* state = call.get();
        Service<TweenRunner>().Add(std::move(call));
        return state;
    }

    void Kill() override {
        TweenState::Kill();
        for (const Entry& entry : _entries) {
            if (entry.tween) entry.tween->Kill();
        }
    }

private:
    struct Entry {
        double start;
        Handle<TweenState> tween;
    };

    void Apply(float progress) override { MoveTo(Clamp01(progress) * duration); }

    /// Finishes the run that a long frame may have cut short, so that none of its callbacks is lost.
    void NextLoop() override {
        if (loopType == LoopType::Yoyo) {
            MoveTo(_forwards ? duration : 0);
            _forwards = !_forwards;
        } else {
            MoveTo(duration);
            // Lies before time 0, so that even an entry at 0 is sought to a negative time.
            MoveTo(-1);
        }
    }

    /// Going back visits the last first, so that the earliest tween of a property has the last word.
    void MoveTo(double time) {
        const bool back = time < _time;
        _time = time;
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            // A copy, found by index, because a callback run by `Seek` may add to the sequence and
            // move the entries.
            const Entry entry = _entries[back ? _entries.size() - 1 - i : i];
            if (IsActive() && entry.tween && entry.tween->IsActive()) entry.tween->Seek(time - entry.start);
        }
    }

    std::vector<Entry> _entries;
    double _lastAppended = 0;
    double _time = 0;
    bool _forwards = true;
};

// The cast is unchecked: it holds because the constructor of `Sequence` puts a Timeline behind the
// handle. Null stays null.
Timeline* AsTimeline(TweenState* state) { return static_cast<Timeline*>(state); }

}  // namespace

Sequence::Sequence(const Tracked& target)
    : Tween(Service<TweenRunner>().Add(std::make_unique<Timeline>(target.Life()))) {}

Sequence Sequence::Append(const Tween& tween) const {
    if (Timeline* timeline = AsTimeline(State())) timeline->Append(tween.State());
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    if (Timeline* timeline = AsTimeline(State())) timeline->Join(tween.State());
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    if (Timeline* timeline = AsTimeline(State())) timeline->Insert(atSeconds, tween.State());
    return *this;
}

// Leaves `_lastAppended` alone, so a `Join` after the pause still starts with the tween before it.
Sequence Sequence::AppendInterval(float seconds) const {
    if (Timeline* timeline = AsTimeline(State())) timeline->duration += std::max(seconds, 0.0F);
    return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
    if (Timeline* timeline = AsTimeline(State())) timeline->Append(timeline->NewCall(std::move(callback)));
    return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, Callback callback) const {
    if (Timeline* timeline = AsTimeline(State())) timeline->Insert(atSeconds, timeline->NewCall(std::move(callback)));
    return *this;
}

}  // namespace engine
