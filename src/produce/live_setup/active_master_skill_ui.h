#pragma once

#include "core/scene/cachable_behaviour.h"

namespace kelm {
class Label;
class MasterSkillData;
class UIButtonEvent;
class UIDialog;
} // namespace kelm

namespace kelm::live_setup {

class ActiveMasterSkillListUI;

/// Lists the master skills that act in a course's lives.
class ActiveMasterSkillUI : public CachableBehaviour {
public:
    void Open(List<Ptr<MasterSkillData>> skills);
    /// Empties the list once the dialog has closed, then calls `onClosed`.
    void Close(Action<> onClosed = {});

private:
    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_fadeUI, m_closeButtonUI;
    Ref<ActiveMasterSkillListUI> m_activeMasterSkillListUI;
    Ref<Label> m_emptyLabelUI;
    KELM_FIELDS(m_uiDialog, m_fadeUI, m_closeButtonUI, m_activeMasterSkillListUI, m_emptyLabelUI)
};

} // namespace kelm::live_setup
