/*
 * Draws the mission cells of a tab and holds the rules on mission state that the scene and the
 * detail dialog use. The functions work on the list passed in and leave it as it is; a cell keeps
 * its mission, so UpdateDisp can redraw it later, and the list turns a cell's taps into events
 * that carry the mission.
 */
#include "menus/mission/mission_item_ui.h"

namespace kelm::mission {

KELM_COMPONENT(MissionItemUI)
KELM_COMPONENT(MissionListUI)

void ShowProgress(const MissionData& mission, Label& label, ProgressBar& bar) {
    label.SetText(FormatWith(SYSTEM_TEXT_ID::COMMON_SLASH, mission.Progress(), mission.ProgressMax()));
    bar.SetValue(mission.ProgressAmount());
}

namespace {

PtrList<MissionData> OfType(const PtrList<MissionData>& list, MISSION_TYPE type) {
    return FindAll(list, [type](const Ptr<MissionData>& m) { return m->MissionType() == type; });
}

} // namespace

PtrList<MissionData> TabList(const PtrList<MissionData>& list, MISSION_TYPE type) {
    PtrList<MissionData> sorted = OfType(list, type);
    // False sorts before true, so the pairs run (false, false) for cleared and unreceived, (false,
    // true) for uncleared, then the received ones; being stable, the sort keeps the incoming order
    // within a group.
    std::ranges::stable_sort(
        sorted, {}, [](const Ptr<MissionData>& m) { return std::pair(m->IsReceived(), m->IsNotClear()); });
    return sorted;
}

int BadgeCount(const PtrList<MissionData>& list, MISSION_TYPE type) {
    return std::min(99, Count(OfType(list, type), &MissionData::CanReceive));
}

bool IsBeginnerDone(const PtrList<MissionData>& list) {
    return All(OfType(list, MISSION_TYPE::BEGINNER), &MissionData::IsReceived);
}

bool CanChallenge(const MissionData& mission) {
    return mission.IsNotClear() && mission.IsNotReceived() &&
           mission.MissionChallengeType() != MISSION_CHALLENGE_TYPE::NONE;
}

void MissionItemUI::Initialize(Action<> onReceive, Action<> onDetail) {
    m_receiveButtonUI->mReleased = std::move(onReceive);
    m_detailButtonUI->mReleased = std::move(onDetail);
}

void MissionItemUI::SetDisp(const Ptr<MissionData>& mission) {
    m_data = mission;
    UpdateDisp();
}

void MissionItemUI::UpdateDisp() {
    // A cell that has not been bound yet has nothing to draw.
    if (!m_data) return;
    m_baseUI->SetGrayOutInChildren(m_data->IsReceived());
    m_clearIconUI->SetActive(m_data->IsClear());
    m_nameLabelUI->SetText(m_data->MissionName());
    m_limitLabelUI->SetText(m_data->LimitText());
    ShowProgress(*m_data, *m_progressLabelUI, *m_progressBarUI);
    m_receiveButtonUI->SetGrayOut(!m_data->CanReceive());
}

void MissionListUI::OnInitializedItem(const Ref<MissionItemUI>& cell, int, const Ptr<MissionData>& data) {
    // The events are looked up at the tap, so the owner may set them after the cells exist.
    cell->Initialize(Weak(this, [this, data] { mReleasedReceiveButtonUI(data); }),
                     Weak(this, [this, data] { mReleasedDetailButtonUI(data); }));
}

} // namespace kelm::mission
