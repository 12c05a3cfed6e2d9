/*
 * Turns a colour type into the look of a label by looking it up in a constant table. `SetType`
 * stores the type and calls `Apply`, which writes the row's colour and effect to the label and
 * then refreshes the grey-out. The label and the grey-out are found on first use and kept.
 */
#include "ui/text/label_color.h"

#include "platform/widgets/label.h"
#include "ui/buttons/gray_out.h"

namespace kelm {
namespace {

using enum UI_LABEL_COLOR_TYPE;

constexpr float OUTLINE_WIDTH = 1.5f;

// A row with only a type and a colour is plain text: its effect is `None`, and its effect colour
// is never read.
struct Preset {
    UI_LABEL_COLOR_TYPE type;
    u32 color;
    TextEffect effect = TextEffect::None;
    u32 effectColor = 0;
};

constexpr Preset Outlined(UI_LABEL_COLOR_TYPE type, u32 color, u32 outline) {
    return {type, color, TextEffect::Outline, outline};
}

// Searched from the top by type, so the order is free, but of two rows with the same type only the
// first would count.
constexpr Preset PRESETS[] = {
    {WHITE, 0xffffff},
    {RED, 0xff0000},
    {BLACK, 0x333333},
    {BLACK_2, 0x333333},
    {AQUA, 0x088df7},
    {YELLOW, 0xfff407},
    {PINK, 0xff0099},
    {GREEN, 0x00cc00},
    {BLUE, 0x023499},
    {PARAM_DOWN, 0x0042ff},
    {GACHA_COUNT, 0xffff00, TextEffect::Shadow, 0x3c2663},
    Outlined(WHITE_OUTLINE_RED, 0xffffff, 0xff0099),
    Outlined(WHITE_OUTLINE_GRAY, 0xffffff, 0x4a4a4a),
    Outlined(WHITE_OUTLINE_BROWN, 0xffffff, 0x7f1f26),
    Outlined(WHITE_OUTLINE_ORANGE, 0xffffff, 0x752f04),
    Outlined(WHITE_OUTLINE_BLACK, 0xffffff, 0x333333),
    Outlined(WHITE_OUTLINE_BLUE, 0xffffff, 0x023499),
    Outlined(WHITE_OUTLINE_AQUA, 0xffffff, 0x0f6ece),
    Outlined(YELLOW_OUTLINE_GRAY, 0xffff00, 0x4a4a4a),
    Outlined(YELLOW_OUTLINE_BLACK, 0xffff00, 0x333333),
    Outlined(BLACK_OUTLINE_WHITE, 0x333333, 0xffffff),
    Outlined(TOTAL_BONUS_BLUE, 0xffffff, 0x333333),
    Outlined(TOTAL_BONUS_AQUA, 0xffffff, 0x0054ff),
    Outlined(TOTAL_BONUS_GREEN, 0xffffff, 0x009900),
    Outlined(TOTAL_BONUS_ORANGE, 0xffffff, 0xff4200),
    Outlined(TOTAL_BONUS_RED, 0xffffff, 0xdc005a),
    Outlined(LIVE_SETUP_TOTAL_PARAM, 0xffffff, 0x333333),
    Outlined(LIVE_SETUP_SUPPORT_PARAM, 0xffffff, 0xff0066),
};

} // namespace

KELM_COMPONENT(UILabelColor)

void SetColorType(const Ref<Label>& label, UI_LABEL_COLOR_TYPE type) {
    // The component may be absent, but `label` itself must not be null.
    if (const auto labelColor = label->GetComponent<UILabelColor>()) labelColor->SetType(type);
}

void UILabelColor::SetType(UI_LABEL_COLOR_TYPE type) {
    m_type = type;
    Apply();
}

void UILabelColor::Apply() {
    // A type without a row, such as `NONE`, skips the label but still reaches the grey-out below.
    if (const Preset* preset = std::ranges::find(PRESETS, m_type, &Preset::type);
        preset != std::end(PRESETS)) {
        const Ref<Label>& label = UILabel();
        label->SetGradient(Color::White());
        label->SetColor(Color::FromRgb(preset->color));
        // Set for plain presets too, which takes off an earlier outline: after
        // `WHITE_OUTLINE_RED`, `WHITE` sets the effect to `None`.
        label->SetEffect(preset->effect);
        if (preset->effect != TextEffect::None) label->SetEffectColor(Color::FromRgb(preset->effectColor));
        // A shadow preset such as `GACHA_COUNT` leaves the label's effect distance as it was.
        if (preset->effect == TextEffect::Outline) label->SetEffectDistance(Vec2(OUTLINE_WIDTH));
    }
    if (const auto& grayOut = UIGrayOut()) {
        grayOut->UpdateGrayOut();
        grayOut->SetGrayOut(grayOut->IsGrayOut());
    }
}

const Ref<Label>& UILabelColor::UILabel() {
    if (!m_uiLabel) m_uiLabel = GetComponent<Label>();
    return m_uiLabel;
}

const OptionalRef<UIGrayOut>& UILabelColor::UIGrayOut() {
    // The namespace is needed because inside this class the bare name means the method. While the
    // object has no grey-out the reference stays empty, so each call looks again.
    if (!m_uiGrayOut) m_uiGrayOut = GetComponent<kelm::UIGrayOut>();
    return m_uiGrayOut;
}

} // namespace kelm
