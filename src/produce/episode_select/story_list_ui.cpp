#include "produce/episode_select/story_list_ui.h"

#include "ui/buttons/button_event.h"
#include "ui/idols/idol_face_ui.h"
#include "ui/text/label_ext.h"

namespace kelm::episode_select {

KELM_COMPONENT(StoryItemUI)
KELM_COMPONENT(StoryListUI)

void StoryItemUI::SetDisp(const Ptr<QuestData>& quest) {
    m_statusUI->SetDisp(quest->Status());
    m_numberLabelUI->SetActive(quest->EpisodeNumber() != 0);
    m_numberLabelUI->SetText(SYSTEM_TEXT_ID::COURSE_SELECT_EPISODE_NUMBER_FORMAT, quest->EpisodeNumber());
    m_nameLabelUI->SetText(quest->Name());
    m_staminaLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_MINUS, quest->UseStamina());
    m_difficultLabelUI->SetText(quest->Mst()->DifficultLevel);
    m_trophiesUI->SetDisp(quest);
    m_rewardUI->SetDisp(ElementAtOrDefault(quest->FirstClearRewardList(), 0), quest->IsClear());

    const u32 guestId = quest->Mst()->GuestCharaId;
    m_guestCharaUI->SetActive(guestId != 0);
    if (guestId != 0) m_charaIconUI->SetDisp(guestId);
}

void StoryListUI::OnInitializedItem(const Ref<StoryItemUI>& cell, int, const Ptr<QuestData>& quest) {
    cell->Button().mReleased = Weak(this, [this, quest] { mReleased(quest); });
}

} // namespace kelm::episode_select
