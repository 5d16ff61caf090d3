/*
 * Edits one line of UTF-8 text, with the caret counted in characters and turned into bytes by
 * `ByteOf` where the text is cut. Focus or a press starts the edit through `BeginEdit`. While it
 * lasts, keys and typed text go through `Replace`, which ends in `SetText` and `MoveCaret`. Losing
 * the focus reports the final text, and `Show` brings the label, placeholder and caret up to date.
 */
#include "engine/ui/controls/input_field.hpp"

#include "engine/core/clock.hpp"
#include "engine/platform/desktop.hpp"
#include "engine/platform/input.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/pointer_events.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr std::string_view kHiddenCharacter = "•";

// Bytes of the form 10xxxxxx continue a character: "é" is C3 A9 and counts once.
bool BeginsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U; }

// Without the cast, bytes from 0x80 on could be negative and pass for control characters.
bool IsControlCharacter(char byte) { return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F'; }

std::size_t LengthOf(std::string_view text) { return std::ranges::count_if(text, BeginsCharacter); }

/// Where that character begins, or the end of the text.
std::size_t ByteOf(std::string_view text, std::size_t character) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        // The count goes down only at the start of a character: in "éa", character 1 is found at
        // byte 2.
        if (BeginsCharacter(text[at]) && character-- == 0) return at;
    }
    return text.size();
}

std::string Hidden(std::string_view text) {
    std::string dots;
    for (std::size_t left = LengthOf(text); left > 0; --left) dots += kHiddenCharacter;
    return dots;
}

}  // namespace

DESCRIBE(engine::InputField) {
    FIELDS(text, characterLimit, password, label, placeholder, caret, onValueChanged, onEndEdit);
}

void InputField::SetText(std::string wanted) {
    if (characterLimit > 0) wanted.resize(ByteOf(wanted, characterLimit));
    if (wanted == text) return;
    text = wanted;
    // Listeners get the local copy, so one that changes `text` does not alter what the next is
    // told.
    onValueChanged.Invoke(wanted);
    valueChanged.Raise(wanted);
}

void InputField::BeginEdit() {
    _isEditing = IsInteractable();
    MoveCaret(LengthOf(text));
}

void InputField::OnSelect(const PointerEvent&) { BeginEdit(); }

void InputField::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    BeginEdit();
    const std::optional<Vec2> point = label ? ScreenToLocal(label->GetObject(), event.position) : std::nullopt;
    if (!point) return;
    // `BeginEdit` left the caret at the end, and it walks left while the place before is nearer:
    // with places at 0, 10 and 20, a press at 12 stops at 10.
    const auto distanceTo = [&](std::size_t place) { return std::abs(label->CaretPosition(place).x - point->x); };
    while (_caret > 0 && distanceTo(_caret - 1) < distanceTo(_caret)) --_caret;
}

void InputField::OnDeselect(const PointerEvent&) {
    // An edit that never began, or that `OnDisable` dropped, is not reported.
    if (!std::exchange(_isEditing, false)) return;
    const std::string entered = text;
    onEndEdit.Invoke(entered);
    editEnded.Raise(entered);
}

void InputField::OnDisable() {
    Control::OnDisable();
    _isEditing = false;
}

void InputField::OnUpdateSelected(const PointerEvent&) {
    if (!_isEditing || !IsInteractable()) return;
    const Input& input = Service<Input>();
    for (const Key key : input.Keys()) {
        // A key may end the edit, and those after it are then ignored.
        if (_isEditing) Apply(key);
    }
    if (_isEditing && !input.Text().empty()) Replace(_caret, _caret, input.Text());
}

void InputField::Apply(Key key) {
    // Stops at 0, where the unsigned index would wrap; Backspace there replaces an empty range.
    const std::size_t before = _caret > 0 ? _caret - 1 : 0;
    switch (key) {
        case Key::Backspace: return Replace(before, _caret, {});
        case Key::Delete: return Replace(_caret, _caret + 1, {});
        case Key::Paste: return Replace(_caret, _caret, Service<Clipboard>().Text());
        case Key::Left: return MoveCaret(before);
        case Key::Right: return MoveCaret(_caret + 1);
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(LengthOf(text));
        case Key::Enter:
        case Key::Escape: return Service<PointerEvents>().Select(nullptr);
        default: return;
    }
}

void InputField::Replace(std::size_t from, std::size_t to, std::string_view typed) {
    const std::string head = text.substr(0, ByteOf(text, from));
    const std::string tail = text.substr(ByteOf(text, to));
    std::string added(typed);
    std::erase_if(added, IsControlCharacter);
    if (characterLimit > 0) {
        // With a limit of 10 and 7 characters kept, 3 of the new ones fit. Text written directly
        // may exceed the limit, which makes this negative.
        const int room = characterLimit - static_cast<int>(LengthOf(head) + LengthOf(tail));
        added.resize(ByteOf(added, std::max(room, 0)));
    }
    SetText(head + added + tail);
    MoveCaret(from + LengthOf(added));
}

void InputField::MoveCaret(std::size_t character) {
    _caret = std::min(character, LengthOf(text));
    _caretMovedAt = Service<Clock>().RealTime();
}

void InputField::Show() {
    // `text` can be shortened without `SetText`, leaving the caret past its end.
    _caret = std::min(_caret, LengthOf(text));
    if (placeholder) placeholder->SetActive(text.empty());
    if (!label) return;
    label->richText = false;
    label->text = password ? Hidden(text) : text;
    if (!caret) return;
    // Counted from the last move, so the caret shows at once: at 1.3 seconds the phase is 0.3 and
    // it is visible, at 1.7 it is hidden.
    const double phase = std::fmod(Service<Clock>().RealTime() - _caretMovedAt, kBlinkSeconds);
    caret->SetActive(_isEditing && phase < kBlinkSeconds / 2);
    if (_isEditing) caret->SetLocalPosition(Vec3(label->CaretPosition(_caret), 0));
}

}  // namespace engine
