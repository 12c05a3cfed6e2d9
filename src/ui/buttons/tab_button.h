#pragma once

#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"
#include "ui/buttons/gate.h"
#include "ui/layout/apply_base.h"

namespace kelm {

class UIButtonPress;

/// One tab: a background and a caption picture, each with a selected and an unselected form. Its object also
/// carries the button, the background sprite and the press feedback. The selected tab still reports its
/// release, but neither scales nor sounds.
class UITabButton : public UIApplyBase {
public:
    KELM_NESTED_ENUM(DirectionType, TOP_172, RIGHT, LEFT, TOP_204);

    /// Asked at each release of the tab's button, besides the button's own gates.
    Gate mCanRelease;
    Action<> mReleased;

    void SetIsSelected(bool isSelected);
    /// The caption becomes this name with "_on" or "_off", from the next `SetIsSelected` on.
    void SetTextSpriteName(string_view spriteName);
    void SetColliderEnabled(bool enabled);

protected:
    void OnCreate() override { Init(); }
    void OnDestroy() override { mReleased = {}; }
    void DoApply() override;

private:
    void Init();
    string BackgroundName(bool isSelected) const;

    Ref<Sprite> m_textUI;
    /// Of the caption, without "_on" or "_off".
    string m_spriteName;
    DirectionType m_type = DirectionType::TOP_172;
    string m_unselectedSpriteName;
    string m_selectedSpriteName;
    Ref<UIButtonEvent> m_uiButtonEvent;
    Ref<Sprite> m_baseUI;
    Ref<UIButtonPress> m_uiButtonPress;
    bool m_isInit = false;

    KELM_FIELDS(m_textUI, m_spriteName, m_type)
};

} // namespace kelm
