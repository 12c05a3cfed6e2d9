#pragma once

#include "core/scene/cachable_behaviour.h"

namespace kelm {

class AbilityData;
class Label;
class UIAbilityIcon;
class UIButtonEvent;
class UIDialog;

/// Asks whether a card is to be given an ability: the `SetDialog` piece.
class SetDialogUI : public CachableBehaviour {
public:
    /// `onCompleted` runs once it has closed on a yes. Without `canDecide` it only shows the ability.
    void Open(const Ptr<AbilityData>& ability, bool canDecide, Action<> onCompleted);
    void Open(const Ptr<AbilityData>& ability, Action<> onCompleted) {
        Open(ability, true, std::move(onCompleted));
    }

private:
    Ref<UIDialog> m_uiDialog;
    Ref<UIAbilityIcon> m_abilityIconUI;
    Ref<Label> m_nameLabelUI, m_detailLabelUI;
    Ref<UIButtonEvent> m_cancelButtonUI, m_decideButtonUI;
    KELM_FIELDS(m_uiDialog, m_abilityIconUI, m_nameLabelUI, m_detailLabelUI, m_cancelButtonUI,
                m_decideButtonUI)
};

} // namespace kelm
