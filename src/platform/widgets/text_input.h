#pragma once

#include "platform/widgets/label.h"
#include "platform/widgets/pointer.h"

namespace kelm {

struct Keystroke;

/// A field that is edited after a tap, until Enter or a tap elsewhere. It shows its value in a label, with
/// what the input method is composing. Adds a collider if there is none.
class TextInput : public Component, public PointerListener {
public:
    /// Which characters are taken: any, digits, or Latin letters and digits.
    KELM_NESTED_ENUM(Validation, None, Integer, Alphanumeric);

    /// The field that is being edited, if any.
    static Ref<TextInput> Focused();

    const string& Value() const { return m_value; }
    /// Filtered and cut like typed text.
    void SetValue(string_view value);
    void SetEmpty() { SetValue(""); }
    /// In UTF-16 units; 0 for none.
    int CharacterLimit() const { return m_characterLimit; }
    void SetCharacterLimit(int limit) { m_characterLimit = limit; }
    void SetValidation(Validation validation) { m_validation = validation; }
    Ref<Label> GetLabel() const { return m_label; }

    bool IsSelected() const { return Focused() == this; }
    void SetSelected(bool selected);

    Event<> OnChanged;
    /// Enter was pressed.
    Event<> OnSubmitted;
    /// Editing has ended, in whatever way.
    Event<> OnDeselected;

    void OnClick() override { SetSelected(true); }

protected:
    void OnCreate() override;
    void OnDisable() override { SetSelected(false); }

private:
    void OnUpdate() override;
    void Apply(const Keystroke& stroke);
    /// Puts as much of `text` as is allowed in place of the bytes from `begin` to `end`.
    void Replace(size_t begin, size_t end, string_view text);
    bool Accepts(char32_t character) const;
    string Displayed(string_view text) const;
    void Refresh();

    Ref<Label> m_label;
    /// Shown while the field is empty and not being edited.
    OptionalRef<SceneObject> m_placeholder;
    string m_value;
    int m_characterLimit = 0;
    Validation m_validation = Validation::None;
    bool m_password = false;
    /// Whether Enter begins a new line.
    bool m_multiline = false;

    size_t m_caret = 0;
    bool m_allSelected = false;
    double m_lastEditTime = 0;

    KELM_FIELDS(m_label, m_placeholder, m_value, m_characterLimit, m_validation, m_password, m_multiline)
};

} // namespace kelm
