#pragma once

#include "platform/scene/layout_reset.h"
#include "ui/layout/apply_base.h"

#include <array>

// The house style of a dialog window: a framed base sprite, a striped inner area, a title plate with its
// label at the top left, a close button at the top right, white inner panels, buttons of two widths, arrow
// plates and the dimming fade behind. Each part carries one of these presets. The plates, the arrow, the
// standard window's base, buttons and white panel stamp themselves as a layout places them; the stripe, title
// plate, title label and close button take their places when the standard window stamps them, and a layout of
// another size places them itself. Sizes and offsets are in design units; a sprite name is looked up in the
// atlas that the sprite already uses.

namespace kelm {

class Label;
class Sprite;
class Widget;

/// A preset that stamps itself as a layout places it, and again when asked to find its base.
class UIWindowSelfApply : public UIApplyBase, public ILayoutReset {
public:
    void OnReset() override { Apply(); }

protected:
    void DoFindBase() override { DoApply(); }
};

/// A part that takes its place from the window sprite of its parent, found by `FindBase`.
class UIWindowPart : public UIApplyBase {
protected:
    void DoFindBase() override;

    Ref<Sprite> m_dialogUI; ///< The window.
};

/// The arrow between a value before and after: up, or down in blue.
class UIWindowChangeArrow : public UIWindowSelfApply {
public:
    KELM_NESTED_ENUM(Type, NONE, UP, DOWN);

protected:
    void DoApply() override;

private:
    Type m_type = Type::NONE;

    KELM_FIELDS(m_type)
};

/// A plate of a value's change, 36 high, whose width its type gives.
class UIWindowChangePlate : public UIWindowSelfApply {
public:
    KELM_NESTED_ENUM(Type, DEFAULT, LARGE);

protected:
    void ApplyPlate(string_view spriteName, float width, float largeWidth);

private:
    Type m_type = Type::DEFAULT;

    KELM_FIELDS(m_type)
};

/// The grey plate that holds a value and where it goes; `LARGE` leaves the caption more room.
class UIWindowChangeContent : public UIWindowChangePlate {
protected:
    void DoApply() override;
};

/// The blue caption plate beside a `UIWindowChangeContent`.
class UIWindowChangeTitle : public UIWindowChangePlate {
protected:
    void DoApply() override;
};

/// The close button in the window's top right corner, for the window sprites of its table.
class UIWindowCloseButton : public UIWindowPart {
public:
    struct Data {
        string_view m_baseSpriteName;
        i32 m_xOffset;
        i32 m_yOffset;
    };
    static const std::array<Data, 1> DATA_LIST;

protected:
    void DoApply() override;
};

/// The dimming behind a dialog, which also keeps touches from the screen.
class UIWindowFade : public UIApplyBase, public ILayoutReset {
public:
    void OnReset() override { UISprite(); }

protected:
    void OnCreate() override { Apply(); }
    void DoApply() override;

private:
    const Ref<Sprite>& UISprite();

    Ref<Sprite> m_uiSprite; ///< Its own, found when first needed.
};

/// A large window without a title plate, 932 x 450 just below the middle; either axis may keep its own.
class UIWindowNoTitle : public UIApplyBase {
public:
    void Init();

protected:
    void OnCreate() override { Init(); }
    void DoApply() override;

private:
    OptionalRef<Widget> m_baseUI; ///< Its own widget unless set.
    bool m_isIgnoreWidth = false;
    bool m_isIgnoreHeight = false;
    bool m_isInit = false;

    KELM_FIELDS(m_baseUI, m_isIgnoreWidth, m_isIgnoreHeight)
};

/// The standard window, 594 x 440, which also stamps its stripe, close button, title plate and title label.
class UIWindowSimpleBase : public UIWindowSelfApply {
protected:
    void DoApply() override;
};

/// A window's button: `MIDDLE` for one of a pair, `LARGE` for one alone.
class UIWindowSimpleButton : public UIWindowSelfApply {
public:
    KELM_NESTED_ENUM(Type, MIDDLE, LARGE);

protected:
    void DoApply() override;

private:
    Type m_type = Type::MIDDLE;

    KELM_FIELDS(m_type)
};

/// The white inner panel of a standard window: `SIMPLE` fills it, `BUTTON` leaves room for buttons below.
class UIWindowSimpleWhite : public UIWindowSelfApply {
public:
    KELM_NESTED_ENUM(Type, NONE, SIMPLE, BUTTON);

protected:
    void DoApply() override;

private:
    Type m_type = Type::NONE;

    KELM_FIELDS(m_type)
};

/// The striped area inside the frame, for the window sprites of its table.
class UIWindowStripe : public UIWindowPart {
public:
    struct Data {
        string_view m_baseSpriteName;
        i32 m_xOffset;
        i32 m_yOffset;
        i32 m_widthOffset;
        i32 m_heightOffset;
    };
    static const std::array<Data, 3> DATA_LIST;

protected:
    void DoApply() override;
};

/// The title plate at the window's top left, which also stamps the title label on it.
class UIWindowTitleBase : public UIWindowPart {
public:
    struct Data {
        string_view m_baseSpriteName;
        string_view m_spriteName;
        i32 m_xOffset;
        i32 m_yOffset;
    };
    static const std::array<Data, 2> DATA_LIST;

protected:
    void DoApply() override;
};

/// The window's title, white, from the top left of its plate.
class UIWindowTitleLabel : public UIApplyBase {
protected:
    void DoApply() override;
    void DoFindBase() override;

private:
    Ref<Widget> m_baseUI; ///< The widget of the parent, found by `FindBase`.
};

} // namespace kelm
