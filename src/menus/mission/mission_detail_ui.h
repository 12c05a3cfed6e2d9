#pragma once

#include "menus/mission/mission_item_ui.h"
#include "ui/dialogs/dialog.h"
#include "ui/lists/reward_item_ui.h"

namespace kelm::mission {

/// One mission in full, with its rewards and the way to where it is worked on. The arrows page through the
/// list it was opened with, round at both ends.
class MissionDetailUI : public CachableBehaviour {
public:
    /// `onChallenge` gets the mission shown when the challenge button is tapped.
    void Open(const Ptr<MissionData>& mission, const PtrList<MissionData>& list,
              Action<Ptr<MissionData>> onChallenge);
    void Close();

private:
    void SetDisp(const Ptr<MissionData>& mission);
    void Page(int offset);

    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_fadeUI, m_closeButtonUI;
    Ref<SceneObject> m_clearIconUI;
    Ref<Label> m_detailLabelUI, m_limitLabelUI, m_progressLabelUI;
    Ref<ProgressBar> m_progressBarUI;
    Ref<expedition_list::RewardListUI> m_rewardListUI;
    Ref<UIButtonEvent> m_challengeButtonUI, m_leftArrowUI, m_rightArrowUI;
    Ptr<MissionData> m_mission;
    PtrList<MissionData> m_list;
    KELM_FIELDS(m_uiDialog, m_fadeUI, m_closeButtonUI, m_clearIconUI, m_detailLabelUI, m_limitLabelUI,
                m_progressLabelUI, m_progressBarUI, m_rewardListUI, m_challengeButtonUI, m_leftArrowUI,
                m_rightArrowUI)
};

/// The mission at `offset` from the one with the id of `shown`, round at both ends; the first when it is
/// absent and the offset is 1.
Ptr<MissionData> PageOf(const PtrList<MissionData>& list, const MissionData& shown, int offset);

} // namespace kelm::mission
