/*
 * Runs an editable text field: keystrokes change a UTF-8 value and a caret held as a byte offset,
 * and Refresh shows both through the label. One field at most has the focus, so the focus and the
 * press subscription are shared by all fields. Changes to the value go through Replace, which
 * filters and limits what comes in, whether typed or set by code. While selected, a field
 * refreshes on each update, which also makes the caret blink.
 */
#include "platform/widgets/text_input.h"

#include "platform/input/input.h"
#include "platform/scene/time.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/text/utf8.h"

namespace kelm {
namespace {

constexpr double BLINK_SECONDS = 1;
constexpr float SELECTED_ALPHA = 0.5f;

Ref<TextInput> focused;
EventToken pressSubscription;

// Characters above U+FFFF count as two, as they take a surrogate pair in UTF-16.
int Utf16Length(string_view text) {
    int length = 0;
    for (size_t offset = 0; offset < text.size();) length += NextCharacter(text, offset) > 0xffff ? 2 : 1;
    return length;
}

} // namespace

KELM_COMPONENT(TextInput)

Ref<TextInput> TextInput::Focused() {
    return focused;
}

void TextInput::OnCreate() {
    SafeGetComponent<Collider>();
    // Otherwise typed text such as "[b]" would vanish as a tag.
    m_label->SetMarkup(false);
    Refresh();
}

void TextInput::SetValue(string_view value) {
    Replace(0, m_value.size(), value);
}

void TextInput::SetSelected(bool selected) {
    if (selected == IsSelected()) return;
    // The old field must let go first: it removes its press subscription, whose only token is
    // overwritten below.
    if (selected && focused) focused->SetSelected(false);
    focused = selected ? this : nullptr;
    m_caret = m_value.size();
    m_allSelected = false;
    m_lastEditTime = Time::UnscaledNow();
    if (selected) {
        const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
        const Mat4 toCanvas = canvas->WorldToLocal() * m_label->LocalToWorld();
        Input::SetTextArea(canvas->LocalToScreen(TransformRect(toCanvas, m_label->LocalRect())));
        pressSubscription = Pointer::OnAnyPress += Weak(this, [this](const Ref<SceneObject>& hit) {
            if (hit != GetSceneObject()) SetSelected(false);
        });
    } else {
        Input::SetTextArea(std::nullopt);
        Pointer::OnAnyPress.Remove(pressSubscription);
    }
    if (m_label) Refresh();
    // Comes last, when the focus and subscription are already released, so a handler can select
    // another field.
    if (!selected) OnDeselected();
}

void TextInput::OnUpdate() {
    if (!IsSelected()) return;
    for (const Keystroke& stroke : Input::Keystrokes()) {
        // Checked for each stroke, because an earlier one in the same update may have ended the
        // editing; the rest are then ignored.
        if (IsSelected()) Apply(stroke);
        m_lastEditTime = Time::UnscaledNow();
    }
    Refresh();
}

void TextInput::Apply(const Keystroke& stroke) {
    // Any keystroke ends the select-all state, but an edit made by that stroke still replaces the
    // whole value.
    const bool all = std::exchange(m_allSelected, false);
    // `previous` and `next` lie one whole character away, so the caret doesn't land inside a UTF-8
    // sequence. At either end of the value they equal the caret, and deleting there removes
    // nothing.
    const size_t previous = PreviousCharacter(m_value, m_caret);
    size_t next = m_caret;
    if (next < m_value.size()) NextCharacter(m_value, next);
    const auto replace = [&](size_t begin, size_t end, string_view text) {
        Replace(all ? 0 : begin, all ? m_value.size() : end, text);
    };

    if (!stroke.text.empty()) return replace(m_caret, m_caret, stroke.text);
    switch (stroke.key) {
    case Key::Backspace: return replace(previous, m_caret, "");
    case Key::Delete: return replace(m_caret, next, "");
    case Key::Left: m_caret = previous; return;
    case Key::Right: m_caret = next; return;
    case Key::Home: m_caret = 0; return;
    case Key::End: m_caret = m_value.size(); return;
    case Key::SelectAll: m_allSelected = true; return;
    case Key::Back: return SetSelected(false);
    case Key::Enter:
        if (m_multiline) return replace(m_caret, m_caret, "\n");
        SetSelected(false);
        return OnSubmitted();
    default: return;
    }
}

bool TextInput::Accepts(char32_t character) const {
    const bool digit = character >= '0' && character <= '9';
    const bool letter = (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
    if (m_validation == Validation::Integer) return digit;
    if (m_validation == Validation::Alphanumeric) return digit || letter;
    // U+FFFD stands for malformed input, so broken bytes are left out of the value.
    return character == '\n' ? m_multiline : character >= ' ' && character != 0x7f && character != U'\ufffd';
}

void TextInput::Replace(size_t begin, size_t end, string_view text) {
    string value = m_value.substr(0, begin);
    const string tail = m_value.substr(end);
    int length = Utf16Length(value) + Utf16Length(tail);
    for (size_t offset = 0; offset < text.size();) {
        const size_t start = offset;
        if (!Accepts(NextCharacter(text, offset))) continue;
        const string_view character = text.substr(start, offset - start);
        length += Utf16Length(character);
        // With a limit of 5 and 4 units kept, inserting "xyz" takes only the x. A limit of 0 or
        // less means none.
        if (m_characterLimit > 0 && length > m_characterLimit) break;
        value += character;
    }
    // Set before the comparison below, so the caret moves even when the value stays the same.
    m_caret = value.size();
    value += tail;
    if (value == m_value) return;
    m_value = std::move(value);
    Refresh();
    OnChanged();
}

string TextInput::Displayed(string_view text) const {
    // One asterisk for each UTF-16 unit, so a character above U+FFFF shows as two.
    return m_password ? string(static_cast<size_t>(Utf16Length(text)), '*') : string(text);
}

void TextInput::Refresh() {
    const bool editing = IsSelected();
    const string head = Displayed(m_value.substr(0, m_caret) + (editing ? Input::Composition() : ""));
    // Lit for the first half of each second since the last edit: at 0.3 s yes, at 0.7 s no, at 1.2
    // s again.
    const bool caretLit = std::fmod(Time::UnscaledNow() - m_lastEditTime, BLINK_SECONDS) < BLINK_SECONDS / 2;
    m_label->SetText(head + Displayed(m_value.substr(m_caret)));
    // The caret goes by the displayed text, not the value: asterisks and an unfinished composition
    // change how many bytes precede it.
    m_label->SetCaret(editing && caretLit ? head.size() : optional<size_t>());
    m_label->SetAlpha(m_allSelected ? SELECTED_ALPHA : 1);
    if (m_placeholder) m_placeholder->SetActive(m_value.empty() && !editing);
}

} // namespace kelm
