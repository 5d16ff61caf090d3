#include "backend/samples/generic_popup.hpp"

#include "engine/scene/object.hpp"
#include "engine/ui/controls/button.hpp"
#include "engine/ui/label.hpp"

DESCRIBE(GenericPopup) { FIELDS(title, message, cancelButton, confirmButton); }

void GenericPopup::OnStart() {
    cancelButton->clicked.Add({this, [this] { Answer(_config.cancelCallback); }});
    confirmButton->clicked.Add({this, [this] { Answer(_config.confirmCallback); }});
}

void GenericPopup::Show(GenericPopupConfig config) {
    GetObject().SetActive(true);
    title->text = config.title;
    message->text = config.message;
    _config = std::move(config);
}

void GenericPopup::Hide() { GetObject().SetActive(false); }

void GenericPopup::Answer(const engine::Callback& callback) {
    callback();
    Hide();
}
