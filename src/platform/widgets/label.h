#pragma once

#include "platform/widgets/text/set_text.h"
#include "platform/widgets/text/text_block.h"
#include "platform/widgets/widget.h"

namespace kelm {

/// A text. It is as large as its text unless given a size: with a width it wraps, and with a height or
/// `maxLines` too it shrinks to fit. The pivot also aligns the text.
///
/// Its look comes from a named style of the theme, of which each part can be overridden. See `MarkupLength`
/// for the tags that a text may hold.
class Label : public Widget, public ISetText {
public:
    const string& Text() const { return m_text; }
    void SetText(string_view text) override;
    using ISetText::SetText;
    /// Wraps the present text in bold tags.
    void SetBold() { SetText("[b]" + m_text + "[/b]"); }

    void SetStyle(string_view name);
    float FontSize() const { return Style().fontSize; }
    void SetFontSize(float size);
    TextEffect Effect() const { return Style().effect; }
    void SetEffect(TextEffect effect) { m_effect = effect; }
    Color EffectColor() const { return Style().effectColor; }
    void SetEffectColor(const Color& color) { m_effectColor = color; }
    Vec2 EffectDistance() const { return Style().effectDistance; }
    void SetEffectDistance(Vec2 distance) { m_effectDistance = distance; }
    /// Multiplies the colour at the foot of each character; white for none.
    Color Gradient() const { return m_gradient; }
    void SetGradient(const Color& foot) { m_gradient = foot; }
    void SetAlign(TextAlign align) { m_align = align; }
    Vec2 Spacing() const { return m_spacing; }
    void SetSpacing(Vec2 spacing);
    int MaxLines() const { return m_maxLines; }
    void SetMaxLines(int lines);
    bool HasMarkup() const { return m_markup; }
    void SetMarkup(bool markup);

    /// What the text takes up, whatever the widget's size.
    Vec2 PrintedSize() const { return Block().Size(); }
    int LineCount() const { return Block().LineCount(); }
    /// Without mark-up.
    size_t CharacterCount() const { return Block().CharacterCount(); }

    /// Shows only the first characters, each where it will stand in the whole text.
    void SetRevealed(size_t characters) { m_revealed = characters; }
    /// Shows a caret before that byte of the text.
    void SetCaret(optional<size_t> offset) { m_caret = offset; }

    string VisibleText() const override { return Block().PlainText(); }
    void Paint(Painter& painter) override;

protected:
    Vec2 NaturalSize() const override { return PrintedSize(); }
    Color DefaultColor() const override { return Style().color; }

private:
    TextStyle Style() const;
    const TextBlock& Block() const;

    string m_text;
    string m_style = "Body";
    optional<float> m_fontSize;
    optional<bool> m_bold;
    optional<TextEffect> m_effect;
    optional<Color> m_effectColor;
    optional<Vec2> m_effectDistance;
    Color m_gradient = Color::White();
    TextAlign m_align = TextAlign::Auto;
    TextOverflow m_overflow = TextOverflow::Shrink;
    int m_maxLines = 0;
    Vec2 m_spacing;
    bool m_markup = true;

    size_t m_revealed = SIZE_MAX;
    optional<size_t> m_caret;
    mutable optional<TextStyle> m_namedStyle;
    mutable TextBlock m_block;

    KELM_MORE_FIELDS(Widget, m_text, m_style, m_fontSize, m_bold, m_effect, m_effectColor, m_effectDistance,
                     m_gradient, m_align, m_overflow, m_maxLines, m_spacing, m_markup)
};

/// Reveals the text of the label on its object a character at a time, in unscaled time, starting over
/// whenever it is enabled or the text changes.
class Typewriter : public Component {
public:
    bool IsTyping() const { return m_typing; }
    void SetCharactersPerSecond(float rate) { m_charactersPerSecond = rate; }
    void Restart();
    /// Shows the rest at once.
    void Finish();

    Event<> OnFinished;

protected:
    void OnEnable() override { Restart(); }
    void OnDisable() override;

private:
    void OnLateUpdate() override;

    float m_charactersPerSecond = 30;
    float m_shown = 0;
    bool m_typing = false;
    string m_text;

    KELM_FIELDS(m_charactersPerSecond)
};

} // namespace kelm
