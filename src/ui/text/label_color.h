#pragma once

#include "core/enums/ui_label_color_type.h"
#include "core/scene/cachable_behaviour.h"

namespace kelm {

class Label;

/// Gives a label one of the game's colour presets: its colour, and its outline or shadow. `NONE` changes
/// nothing.
void SetColorType(const Ref<Label>& label, UI_LABEL_COLOR_TYPE type);

/// The preset of the label on its object, for layouts.
class UILabelColor : public CachableBehaviour {
public:
    void SetType(UI_LABEL_COLOR_TYPE type);
    void Apply();

protected:
    void OnCreate() override { Apply(); }

private:
    UI_LABEL_COLOR_TYPE m_type = UI_LABEL_COLOR_TYPE::NONE;

    KELM_FIELDS(m_type)
};

} // namespace kelm
