#pragma once

#include "core/enums/ui_label_color_type.h"
#include "core/scene/cachable_behaviour.h"

namespace kelm {

class Label;
class UIGrayOut;

/// Gives a label one of the game's colour presets through the `UILabelColor` on its object; a label without
/// one is left as it is.
void SetColorType(const Ref<Label>& label, UI_LABEL_COLOR_TYPE type);

/// The colour preset of the label on its object: its colour, and its outline or shadow; `NONE` changes
/// nothing. A screen keeps the look it was laid out with until `SetType`. After each change a grey-out on the
/// object is set to the state it already has, which changes nothing: a preset picked while greyed shows
/// ungreyed, and lifting the grey gives back the colours it recorded first.
class UILabelColor : public CachableBehaviour {
public:
    void SetType(UI_LABEL_COLOR_TYPE type);
    void Apply();
    const Ref<Label>& UILabel();
    /// Null when the object has none.
    const OptionalRef<kelm::UIGrayOut>& UIGrayOut();

private:
    UI_LABEL_COLOR_TYPE m_type = UI_LABEL_COLOR_TYPE::NONE;
    Ref<Label> m_uiLabel;
    OptionalRef<kelm::UIGrayOut> m_uiGrayOut;

    KELM_FIELDS(m_type)
};

} // namespace kelm
