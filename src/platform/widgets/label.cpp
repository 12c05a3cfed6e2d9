/*
 * Sizes, counts, plain text and painting of a label all go through one text block, which is handed
 * the current text, style and limits each time. The setters here report through `Resized` that the
 * size may have changed. A typewriter works on the label beside it: its late update raises the
 * count of revealed characters, and starts over when the label's text differs from its own copy.
 */
#include "platform/widgets/label.h"

#include "base/numeric.h"
#include "platform/scene/time.h"

namespace kelm {

KELM_COMPONENT(Label)
KELM_COMPONENT(Typewriter)

void Label::SetText(string_view text) {
    if (text == m_text) return;
    m_text = text;
    Resized();
}

void Label::SetStyle(string_view name) {
    m_style = name;
    m_namedStyle.reset();
    Resized();
}

void Label::SetFontSize(float size) {
    m_fontSize = size;
    Resized();
}

void Label::SetSpacing(Vec2 spacing) {
    m_spacing = spacing;
    Resized();
}

void Label::SetMaxLines(int lines) {
    m_maxLines = lines;
    Resized();
}

void Label::SetMarkup(bool markup) {
    m_markup = markup;
    Resized();
}

TextStyle Label::Style() const {
    // Looked up once and kept until `SetStyle` drops it. The overrides are applied on each call,
    // so setting one needs no reset here.
    if (!m_namedStyle) m_namedStyle = FindTextStyle(m_style);
    const TextStyle& named = *m_namedStyle;
    return {.fontSize = m_fontSize.value_or(named.fontSize),
            .bold = m_bold.value_or(named.bold),
            .color = named.color,
            .effect = m_effect.value_or(named.effect),
            .effectColor = m_effectColor.value_or(named.effectColor),
            .effectDistance = m_effectDistance.value_or(named.effectDistance)};
}

const TextBlock& Label::Block() const {
    m_block.Set(m_text, {Style(), FixedSize(), m_maxLines, m_overflow, m_spacing, m_markup});
    return m_block;
}

void Label::Paint(Painter& painter) {
    // The painter's tint already carries the alpha; passing it here as well would apply it twice.
    Block().Paint(painter, LocalRect(), GetPivot(),
                  {GetColor().WithAlpha(1), m_align, m_gradient, m_revealed, m_caret});
}

void Typewriter::Restart() {
    const Ref<Label> label = GetComponent<Label>();
    m_text = label->Text();
    m_shown = 0;
    m_typing = true;
    label->SetRevealed(0);
}

void Typewriter::Finish() {
    GetComponent<Label>()->SetRevealed(SIZE_MAX);
    // The flag falls before the event, so a handler may call `Restart`, and a second `Finish`
    // raises nothing.
    if (std::exchange(m_typing, false)) OnFinished();
}

void Typewriter::OnDisable() {
    m_typing = false;
    if (const Ref<Label> label = GetComponent<Label>()) label->SetRevealed(SIZE_MAX);
}

void Typewriter::OnLateUpdate() {
    const Ref<Label> label = GetComponent<Label>();
    if (label->Text() != m_text) Restart();
    if (!m_typing) return;
    // Kept as a float so that fractions add up: 30 a second at 60 frames a second is half a
    // character a frame.
    m_shown += m_charactersPerSecond * Time::UnscaledDeltaTime();
    label->SetRevealed(ToUInt(m_shown));
    if (ToUInt(m_shown) >= label->CharacterCount()) Finish();
}

} // namespace kelm
