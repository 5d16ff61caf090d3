#pragma once

#include "engine/scene/component.hpp"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace Brelkit::Local {

/// Shows one make-believe advert and counts down. `Ads` makes it, watches it and takes it away.
class AdCard : public engine::Component {
public:
    REFLECT(AdCard, engine::Component)

    /// The adverts take turns by the number. Only a rewarded one can be closed early.
    void Present(int number, bool isRewarded, double seconds);
    void Close() { _wasClosed = true; }

    bool WasClosed() const { return _wasClosed; }
    bool HasEnded() const;

private:
    void OnUpdate() override;
    void ShowTimeLeft();

    /// Its children, all inactive.
    engine::Handle<engine::Object> _adverts;
    engine::Handle<engine::Object> _rewardedOnly;
    engine::Handle<engine::Label> _countdown;
    engine::Handle<engine::Image> _progress;

    double _seconds = 0;
    double _end = 0;
    bool _wasClosed = false;
};

}  // namespace Brelkit::Local
