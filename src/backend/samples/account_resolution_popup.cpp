/*
 * Fills the two account summaries of a merge dialog and reports which one the player keeps. Show
 * gives each display its rows and a callback bound to the popup; a press travels through that
 * callback to OnKeepAccountButtonClicked, which passes an AccountMergeOption to the stored merge
 * callback. Row visuals are reused from one showing to the next.
 */
#include "backend/samples/account_resolution_popup.hpp"

#include "engine/scene/object.hpp"
#include "engine/scene/templates.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"

using namespace engine;
using Zarnik::Tavrin::Server::AccountMergeOption;

DESCRIBE(CloudItemVisual) { FIELDS(Img, Text); }

DESCRIBE(CloudSaveAccountDisplay) {
    FIELDS(Visuals);
    OPERATIONS(OnButtonClickedEvent);
}

DESCRIBE(CloudSaveAccountResolutionPopup) {
    FIELDS(_currentAccountDisplay, _newAccountDisplay);
    OPERATIONS(OnKeepCurrentClicked, OnKeepNewClicked, OnKeepAccountButtonClicked);
}

void CloudItemVisual::Init(const Sprite& s, const std::string& text) {
    // A reused row may have been switched off by an earlier, shorter summary.
    GetObject().SetActive(true);
    Img->sprite = s;
    Img->GetObject().SetActive(static_cast<bool>(s));
    Text->text = text;
}

void CloudSaveAccountDisplay::Init(Callback onButtonClicked, const std::vector<ItemData>& datas) {
    _onButtonClicked = std::move(onButtonClicked);
    // Empty entries go first, so that the template is a real row and the size counts usable ones.
    std::erase(Visuals, nullptr);
    // At least one visual must be assigned, even for an empty summary, as `at` throws otherwise.
    // The handle is copied because push_back may move the vector's elements.
    const Handle<CloudItemVisual> first = Visuals.at(0);
    while (Visuals.size() < datas.size()) Visuals.push_back(Instantiate(first, first->GetObject().Parent()));

    // With one visual and three rows, two copies have been added by now. A later summary of two
    // rows fills the first two and hides the third.
    for (std::size_t i = 0; i < Visuals.size(); ++i) {
        if (i < datas.size()) {
            Visuals[i]->Init(datas[i].Sprite, datas[i].Value);
        } else {
            Visuals[i]->GetObject().SetActive(false);
        }
    }
}

void CloudSaveAccountResolutionPopup::Show(const Rows& currentAccountData, const Rows& newAccountData,
                                           Zarnik::Tavrin::Server::MergeChoice onCloseCallback) {
    _currentAccountDisplay->Init({this, &Self::OnKeepCurrentClicked}, currentAccountData);
    _newAccountDisplay->Init({this, &Self::OnKeepNewClicked}, newAccountData);
    _onCloseCallback = std::move(onCloseCallback);
    GetObject().SetActive(true);
}

void CloudSaveAccountResolutionPopup::Hide() { GetObject().SetActive(false); }

void CloudSaveAccountResolutionPopup::OnKeepAccountButtonClicked(bool keepCurrent) {
    // The choice is reported while the popup is still active.
    _onCloseCallback(keepCurrent ? AccountMergeOption::KeepCurrent : AccountMergeOption::KeepOther);
    Hide();
}
