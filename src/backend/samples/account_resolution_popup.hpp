#pragma once

#include "backend/server/account_merge.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/sprite.hpp"

namespace engine {
class Image;
class Label;
}  // namespace engine

/// One row of an account's summary.
class CloudItemVisual : public engine::Component {
public:
    REFLECT(CloudItemVisual, engine::Component)

    /// The image shows only when there is a sprite.
    void Init(const engine::Sprite& s, const std::string& text);

    engine::Handle<engine::Image> Img;
    engine::Handle<engine::Label> Text;
};

/// The summary of one account, and the button that keeps it.
class CloudSaveAccountDisplay : public engine::Component {
public:
    REFLECT(CloudSaveAccountDisplay, engine::Component)

    struct ItemData {
        engine::Sprite Sprite;
        std::string Value;
    };

    void Init(engine::Callback onButtonClicked, const std::vector<ItemData>& datas);
    void OnButtonClickedEvent() { _onButtonClicked(); }

    /// The first is the template of any more that are needed.
    std::vector<engine::Handle<CloudItemVisual>> Visuals;

private:
    engine::Callback _onButtonClicked;
};

/// Lets the player choose between two accounts. There is no way to cancel.
class CloudSaveAccountResolutionPopup : public engine::Component {
public:
    REFLECT(CloudSaveAccountResolutionPopup, engine::Component)

    using Rows = std::vector<CloudSaveAccountDisplay::ItemData>;

    void Show(const Rows& currentAccountData, const Rows& newAccountData,
              Zarnik::Tavrin::Server::MergeChoice onCloseCallback);
    void Hide();

    void OnKeepCurrentClicked() { OnKeepAccountButtonClicked(true); }
    void OnKeepNewClicked() { OnKeepAccountButtonClicked(false); }
    void OnKeepAccountButtonClicked(bool keepCurrent);

private:
    engine::Handle<CloudSaveAccountDisplay> _currentAccountDisplay;
    engine::Handle<CloudSaveAccountDisplay> _newAccountDisplay;
    Zarnik::Tavrin::Server::MergeChoice _onCloseCallback;
};
