#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/action.hpp"
#include "engine/ui/controls/control.hpp"

namespace engine {

class Label;
enum class Key;

/// One line of text that the player types while it has the focus. Enter, Escape or a press elsewhere ends that.
class InputField : public Control {
public:
    REFLECT(InputField, Control)

    InputField() { pressedScale = 1; }

    /// UTF-8. Writing it tells nobody; `SetText` does.
    std::string text;
    /// In characters; 0 is no limit.
    int characterLimit = 0;
    bool password = false;
    Handle<Label> label;
    /// Shown while there is no text. May be none.
    Handle<Object> placeholder;
    /// A child of the label, which blinks where the next character goes. May be none.
    Handle<Object> caret;
    Action onValueChanged;
    Action onEndEdit;
    Event<const std::string&> valueChanged;
    Event<const std::string&> editEnded;

    /// Cuts it to the limit, and reports it if it is a change.
    void SetText(std::string wanted);

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnSelect(const PointerEvent& event) override;
    void OnUpdateSelected(const PointerEvent& event) override;
    void OnDeselect(const PointerEvent& event) override;
    void OnDisable() override;
    void Show() override;

    void BeginEdit();
    void Apply(Key key);
    /// Replaces the characters from `from` up to `to`, and leaves the caret after the new ones.
    void Replace(std::size_t from, std::size_t to, std::string_view typed);
    void MoveCaret(std::size_t character);

    bool _isEditing = false;
    std::size_t _caret = 0;
    double _caretMovedAt = 0;
};

}  // namespace engine
