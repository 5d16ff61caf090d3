#pragma once

#include "engine/scene/action.hpp"

namespace engine {
class InputField;
class Label;
}  // namespace engine

/// The sample's account panel: the user id, a button for each offered provider, log-out and deletion.
class CloudSettingsUI : public engine::Component {
public:
    REFLECT(CloudSettingsUI, engine::Component)

    void Init();

    /// Takes the number of an `ELoginType`.
    engine::Task<> OnLoginButtonClicked(int type);
    void LogOut();
    void DeleteAccount();
    /// Despite its name it copies the user id, which is the one shown.
    void CopyZarnikID();

    static void OnDeleteError(int code, const std::string& message);
    static void OnGenericError(const std::exception& exception);
    void HideCopiedText();

private:
    /// A later sign-in may give the device its first account, or move it to another.
    void OnUpdate() override;
    void ShowUserId();

    engine::Handle<engine::Label> _idText;
    engine::Handle<engine::Label> _copiedText;
    engine::Handle<engine::Object> _loginRoot;
    engine::Handle<engine::Object> _loggedInRoot;
    /// In the order of `ELoginType`.
    std::vector<engine::Handle<engine::Object>> _loginButtons;
    engine::Handle<engine::InputField> _emailInput;
    engine::Handle<engine::InputField> _passwordInput;
    /// A sign-in is under way, and a second one would ask the player to choose again.
    bool _loggingIn = false;
};

/// Asks before it logs out.
class LogoutButton : public engine::Component {
public:
    REFLECT(LogoutButton, engine::Component)

    void ShowPopup();
    void HidePopup();
    void OnConfirmClicked();

    engine::Action onConfirmed;
    engine::Handle<engine::Object> popupContainer;

private:
    void OnEnable() override { HidePopup(); }
};
