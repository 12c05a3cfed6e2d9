#pragma once

#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"

namespace kelm {

/// One tab: a background and a caption picture, each with a selected and an unselected form. The selected one
/// still reports its release, but gives no feedback.
class UITabButton : public UIButtonEvent {
public:
    KELM_NESTED_ENUM(DirectionType, TOP_172, RIGHT, LEFT, TOP_204);

    void SetIsSelected(bool isSelected);
    /// The caption becomes this name with "_on" or "_off", from the next `SetIsSelected` on.
    void SetTextSpriteName(string_view spriteName);

protected:
    void OnCreate() override;

private:
    void Init();
    string BackgroundName(bool isSelected) const;

    Ref<Sprite> m_textUI;
    /// Of the caption, without "_on" or "_off".
    string m_spriteName;
    DirectionType m_type = DirectionType::TOP_172;
    string m_unselectedSpriteName;
    string m_selectedSpriteName;
    bool m_isInit = false;

    KELM_MORE_FIELDS(UIButtonEvent, m_textUI, m_spriteName, m_type)
};

} // namespace kelm
