/*
 * Fills the rows of an episode list. The list passes its produce type and a tap handler to a row;
 * the row picks one of two panels by that type, and the panel draws the quest's details. A tap
 * travels the other way, through the row's button to the list's mReleased, carrying the quest.
 * Changing the type does not redraw: a row picks its panel only when its quest is shown.
 */
#include "produce/episode_select/story_list_ui.h"

#include "master/texts/bool_string.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"
#include "ui/icons/reward_icon.h"
#include "ui/idols/idol_face_ui.h"
#include "ui/text/label_ext.h"

namespace kelm::episode_select {

KELM_COMPONENT(StoryInfoUI)
KELM_COMPONENT(StoryItemUI)
KELM_COMPONENT(StoryListUI)

void StoryInfoUI::SetDisp(const Ptr<QuestData>& quest) {
    m_numberLabelUI->SetActive(quest->EpisodeNumber() != 0);
    m_numberLabelUI->SetText(SYSTEM_TEXT_ID::COURSE_SELECT_EPISODE_NUMBER_FORMAT, quest->EpisodeNumber());
    const u32 guestId = quest->Mst()->GuestCharaId();
    m_guestCharaTitleUI->SetActive(guestId != 0);
    m_charaIconUI->SetActive(guestId != 0);
    if (guestId != 0) m_charaIconUI->SetDisp(guestId);
    m_nameLabelUI->SetText(quest->Name());
    m_staminaLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_MINUS, quest->UseStamina());
    m_difficultLabelUI->SetText(quest->Mst()->DifficultLevel());
    m_missionIconUI1->SetSpriteName(ToIconTrophyMiddle(quest->IsClearMission1()));
    m_missionIconUI2->SetSpriteName(ToIconTrophyMiddle(quest->IsClearMission2()));
    m_missionIconUI3->SetSpriteName(ToIconTrophyMiddle(quest->IsClearMission3()));
    // An empty reward list gives null here, which hides both icon and stamp; with a reward, an
    // uncleared quest shows the icon alone.
    const Ptr<RewardData> reward = ElementAtOrDefault(quest->FirstClearRewardList(), 0);
    m_rewardIconUI->SetActive(bool(reward));
    m_rewardGetUI->SetActive(reward && quest->IsClear());
    if (reward) {
        m_rewardIconUI->SetDisp(reward);
        m_rewardIconUI->SetGrayOut(quest->IsClear());
    }
    m_rewardIconUI->SetColliderEnabled(false);
}

void StoryItemUI::SetDisp(const Ptr<QuestData>& quest) {
    // Null leaves the row as it was, so UpdateDisp does nothing on a row not yet given a quest.
    if (!quest) return;
    m_data = quest;
    const bool isValid = IsValid(quest);
    m_baseUI->SetAlpha(isValid ? 1 : 0);
    if (!isValid) return;
    // Status holds one value, so at most one of the three icons shows.
    m_newIconUI->SetActive(quest->Status() == QuestStatus::NEW);
    m_clearIconUI->SetActive(quest->Status() == QuestStatus::CLEAR);
    m_completeIconUI->SetActive(quest->Status() == QuestStatus::COMPLETE);
    const bool isMainStory = m_produceType == PRODUCE_TYPE::MAIN_STORY;
    m_produceInfoUI->SetActive(isMainStory);
    m_eventInfoUI->SetActive(!isMainStory);
    (isMainStory ? m_produceInfoUI : m_eventInfoUI)->SetDisp(quest);
}

void StoryListUI::SetProduceType(PRODUCE_TYPE produceType) {
    m_produceType = produceType;
    ForEach([produceType](const Ref<StoryItemUI>& row) { row->SetProduceType(produceType); });
}

void StoryListUI::OnInitializedItem(const Ref<StoryItemUI>& cell, int, const Ptr<QuestData>& quest) {
    cell->Button().mReleased = Weak(this, [this, quest] { mReleased(quest); });
    cell->SetProduceType(m_produceType);
}

} // namespace kelm::episode_select
