#pragma once

#include "engine/core/routine.hpp"
#include "frameworks/nav_bar/nav_bar.hpp"
#include "frameworks/screens/ui_screen.hpp"

#include <optional>

namespace engine {
class Button;
class Label;
}  // namespace engine
namespace Ostrel::InjectionFramework {
class DiContainer;
}
namespace Ostrel::SignalHub {
class SignalHub;
}
namespace Ostrel::UIFramework {
class UIFrame;
}
namespace Zarnik::Distribution {
class Localization;
}

// The base template's round: a start dialog, a HUD with a win and a lose button, and a result dialog, between the
// signals RoundStart and RoundEnd. Nothing in the game dispatches RoundStart, so no live scene holds any of it.
namespace Game_::Scripts {

struct PostGameProps : Ostrel::UIFramework::IScreenProperties {
    bool Won = false;
    /// Never set.
    int Score = 0;
    RECORD(PostGameProps, Won, Score)
};

/// Starts a round on RoundStart, in place of the nav bar, and ends it on RoundEnd.
class GameManager : public engine::Component {
public:
    REFLECT(GameManager, engine::Component)

    engine::Handle<engine::Object> _roundManager;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnRoundStart();
    void OnRoundEnd(bool won);

    engine::Handle<Ostrel::SignalHub::SignalHub> _signalHub;
    engine::Handle<Ostrel::UIFramework::UIFrame> _uiFrame;
    engine::Handle<Ostrel::InjectionFramework::DiContainer> _diContainer;
    engine::Handle<engine::Object> _gameRoundInstance;
    /// The nav bar's, while a round stands in its place.
    std::optional<Ostrel::UIFramework::Components::NavBar::NavBarProps> _navBarProperties;
};

/// One round: its gameplay, and the start dialog.
class RoundManager : public engine::Component {
public:
    REFLECT(RoundManager, engine::Component)

    engine::Handle<engine::Object> _gameplayTemplate;

private:
    void OnStart() override;

    engine::Handle<Ostrel::UIFramework::UIFrame> _uiFrame;
};

/// Shows for a second, then gives way to the HUD.
class PreRoundDialog : public Ostrel::UIFramework::UIScreen<> {
public:
    REFLECT(PreRoundDialog, UIScreen)

private:
    void OnOpening() override;
    /// On the frame, which outlives the dialog.
    static engine::Routine Wait(engine::Handle<PreRoundDialog> dialog,
                                engine::Handle<Ostrel::UIFramework::UIFrame> frame);

    engine::Handle<Ostrel::UIFramework::UIFrame> _uiFrame;
};

class InGameHUD : public Ostrel::UIFramework::UIScreen<> {
public:
    REFLECT(InGameHUD, UIScreen)

    void OnWinButtonClick();
    void OnLoseButtonClick();

    engine::Handle<engine::Button> WinButton;
    engine::Handle<engine::Button> LoseButton;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    static engine::Routine ShowResult(engine::Handle<Ostrel::UIFramework::UIFrame> frame, bool won);

    engine::Handle<Ostrel::SignalHub::SignalHub> _signalHub;
    engine::Handle<Ostrel::UIFramework::UIFrame> _uiFrame;
};

class PostRoundDialog : public Ostrel::UIFramework::UIScreen<PostGameProps> {
public:
    REFLECT(PostRoundDialog, UIScreen)

    void OnOkButtonClick();

    engine::Handle<engine::Button> OkButton;
    engine::Handle<engine::Label> Text;

private:
    void OnCreated() override;
    void OnOpening() override;

    engine::Handle<Ostrel::SignalHub::SignalHub> _signalHub;
    engine::Handle<Zarnik::Distribution::Localization> _localization;
};

}  // namespace Game_::Scripts

/// A screen with nothing of its own.
class BasicPanel : public Ostrel::UIFramework::UIScreen<> {
public:
    REFLECT(BasicPanel, UIScreen)
};
