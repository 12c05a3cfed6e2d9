/*
 * Fills the mission dialog and keeps it in step with paging. Open wires the buttons and hands the
 * first mission to SetDisp, which stores it and redraws; an arrow tap asks PageOf for the
 * neighbour and goes through SetDisp again, so m_mission is the one on show.
 */
#include "menus/mission/mission_detail_ui.h"

#include "core/kelm_utils.h"
#include "core/sequence.h"

namespace kelm::mission {

KELM_COMPONENT(MissionDetailUI)

Ptr<MissionData> PageOf(const PtrList<MissionData>& list, const MissionData& shown, int offset) {
    if (list.empty()) return {};
    const int count = list.Count();
    const int index =
        FindIndex(list, [&](const Ptr<MissionData>& m) { return m->MissionId() == shown.MissionId(); });
    // The double remainder keeps a negative sum in range: with three missions, index 0 and offset
    // -1 give -1, then 2, the last one.
    return list[((offset + index) % count + count) % count];
}

void MissionDetailUI::Open(const Ptr<MissionData>& mission, const PtrList<MissionData>& list,
                           Action<Ptr<MissionData>> onChallenge) {
    m_list = list;
    const Action<> close = Weak(this, &MissionDetailUI::Close);
    m_uiDialog->SetBackEvent(close);
    m_fadeUI->mReleased = m_closeButtonUI->mReleased = close;
    // Reads m_mission at the tap, so after paging it passes the mission on show, not the one
    // opened with.
    m_challengeButtonUI->mReleased = Weak(this, [this, onChallenge] { onChallenge(m_mission); });
    m_leftArrowUI->mReleased = Weak(this, [this] { Page(-1); });
    m_rightArrowUI->mReleased = Weak(this, [this] { Page(+1); });
    m_uiDialog->Open();
    SetDisp(mission);
}

void MissionDetailUI::Close() {
    m_uiDialog->Close(Weak(this, [this] { m_rewardListUI->ClearAndCreate({}); }));
}

void MissionDetailUI::Page(int offset) {
    if (m_mission) SetDisp(PageOf(m_list, *m_mission, offset));
}

void MissionDetailUI::SetDisp(const Ptr<MissionData>& mission) {
    m_mission = mission;
    m_detailLabelUI->SetText(mission->MissionDetail());
    m_limitLabelUI->SetText(mission->LimitText());
    ShowProgress(*mission, *m_progressLabelUI, *m_progressBarUI);
    m_clearIconUI->SetActive(mission->IsClear());
    m_rewardListUI->ClearAndCreate(mission->RewardList());
    m_challengeButtonUI->SetGrayOut(!CanChallenge(*mission));
    const bool canPage = KelmUtils::CanPaging(m_list);
    m_leftArrowUI->SetActive(canPage);
    m_rightArrowUI->SetActive(canPage);
}

} // namespace kelm::mission
