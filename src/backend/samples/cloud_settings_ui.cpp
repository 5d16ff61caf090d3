/*
 * Runs the sample's account panel and the log-out confirmation. Init matches the panel to the
 * manager's login state and runs again after a successful sign-in. The sign-in is a coroutine that
 * waits for TavrinManager, while `_loggingIn` keeps a second one from starting. Deletion first
 * goes through the popup of ExampleMainCanvas.
 */
#include "backend/samples/cloud_settings_ui.hpp"

#include "backend/accounts/tavrin_manager.hpp"
#include "backend/samples/example_main_canvas.hpp"
#include "backend/transport/api_response_exception.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/desktop.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/controls/input_field.hpp"
#include "engine/ui/label.hpp"

#include <algorithm>

using namespace engine;
using Zarnik::Tavrin::Managers::TavrinManager;
using Zarnik::Tavrin::Utils::ELoginType;

DESCRIBE(CloudSettingsUI) {
    FIELDS(_idText, _copiedText, _loginRoot, _loggedInRoot, _loginButtons, _emailInput, _passwordInput);
    OPERATIONS(OnLoginButtonClicked, LogOut, DeleteAccount, CopyZarnikID);
}

DESCRIBE(LogoutButton) {
    FIELDS(onConfirmed, popupContainer);
    OPERATIONS(ShowPopup, HidePopup, OnConfirmClicked);
}

namespace {

constexpr double kCopiedTextSeconds = 2;

}  // namespace

// Needs a live manager, which is dereferenced at once. It can be called repeatedly, and then also
// clears a "copied" notice left from before.
void CloudSettingsUI::Init() {
    TavrinManager& manager = *TavrinManager::Instance();
    GetObject().SetActive(true);
    HideCopiedText();
    ShowUserId();

    const bool loggedIn = manager.IsLoggedIn();
    _loginRoot->SetActive(!loggedIn);
    _loggedInRoot->SetActive(loggedIn);
    for (std::size_t i = 0; i < _loginButtons.size(); ++i) {
        // The index is the number of the login type: the button at index 2 shows only if type 2 is
        // among the supported ones.
        _loginButtons[i]->SetActive(
            std::ranges::count(manager.GetSupportedPlatformLoginTypes(), static_cast<ELoginType>(i)) > 0);
    }
}

void CloudSettingsUI::OnUpdate() { ShowUserId(); }

void CloudSettingsUI::ShowUserId() {
    const Handle<TavrinManager> manager = TavrinManager::Instance();
    // With no manager the label keeps the last id.
    if (!manager) return;
    std::string shown = "User ID : " + manager->UserId();
    // This runs on every update, so the label is assigned only when its text would change.
    if (_idText->text != shown) _idText->text = std::move(shown);
}

Task<> CloudSettingsUI::OnLoginButtonClicked(int type) {
    const Handle<TavrinManager> manager = TavrinManager::Instance();
    if (_loggingIn || manager->IsLoggedIn()) co_return;

    const auto loginType = static_cast<ELoginType>(type);
    // The credentials have to be with the manager before LogIn starts. Other types leave the input
    // fields unread.
    if (loginType == ELoginType::Email) manager->SetEmailCredentials(_emailInput->text, _passwordInput->text);
    // Set before the wait, as the player can press another button while the coroutine is
    // suspended.
    _loggingIn = true;
    const bool linked = co_await manager->LogIn(loginType);
    _loggingIn = false;
    // A sign-in that did not succeed leaves the panel and the typed text as they are, ready for
    // another try.
    if (!linked) co_return;

    _passwordInput->text.clear();
    // A merge that kept the other account has ended the manager, and the scene is about to be loaded again.
    if (TavrinManager::Instance()) Init();
}

void CloudSettingsUI::LogOut() {
    if (TavrinManager::Instance()->IsLoggedIn()) TavrinManager::Instance()->LogOut();
}

void CloudSettingsUI::DeleteAccount() {
    if (!TavrinManager::Instance()->IsLoggedIn()) return;
    // This only opens the question. The deletion starts in the confirm callback, which looks the
    // manager up again at that moment.
    ExampleMainCanvas::Instance()->GenericPopup->Show({
        .title = "Delete Account",
        .message = "Are you sure you want to delete your account? All data will be lost.",
        .confirmCallback = [] { TavrinManager::Instance()->DeleteAccountAndRestart(&OnDeleteError, &OnGenericError); },
    });
}

// Static, as is the handler below, so a failure can be reported without a panel.
void CloudSettingsUI::OnDeleteError(int code, const std::string& message) {
    Log::Error("Failed account deletion with code \"{}\" (\"{}\")", ::Tavrin::HttpStatusName(code), message);
}

void CloudSettingsUI::OnGenericError(const std::exception& exception) {
    Log::Error("Failed account deletion {}", exception.what());
}

void CloudSettingsUI::CopyZarnikID() {
    Service<Clipboard>().SetText(TavrinManager::Instance()->UserId());
    // Drops the hide still pending from an earlier copy. With copies at 0 and 1.5 seconds, the
    // notice would otherwise vanish at 2 instead of 3.5.
    CancelInvoke(&CloudSettingsUI::HideCopiedText);
    _copiedText->GetObject().SetActive(true);
    Invoke(&CloudSettingsUI::HideCopiedText, kCopiedTextSeconds);
}

void CloudSettingsUI::HideCopiedText() { _copiedText->GetObject().SetActive(false); }

void LogoutButton::ShowPopup() { popupContainer->SetActive(true); }

void LogoutButton::HidePopup() { popupContainer->SetActive(false); }

// The button does not log out by itself; that is up to whatever is attached to `onConfirmed`,
// which runs before the popup closes.
void LogoutButton::OnConfirmClicked() {
    onConfirmed.Invoke();
    HidePopup();
}
