/*
 * Fills the small widgets that tell of a quest: its status, trophies, one-time reward, rivals and
 * songs. Each SetDisp redraws from its argument and switches parts on or off, so a widget can be
 * reused for another quest. Both kinds of song slot go through SetSongDisp, whose answer tells the
 * larger one whether there is a song to add details for.
 */
#include "produce/course_menu/quest_widgets.h"

#include "core/names/common_atlas.h"
#include "master/texts/bool_string.h"
#include "platform/widgets/sprite.h"
#include "ui/cards/card_params.h"
#include "ui/icons/reward_icon.h"
#include "ui/idols/unit_logo_ui.h"
#include "ui/images/loaded_image.h"
#include "ui/text/label_ext.h"
#include "ui/text/sprite_number.h"

namespace kelm {

KELM_COMPONENT(QuestStatusUI)
KELM_COMPONENT(MissionTrophiesUI)
KELM_COMPONENT(OnceRewardUI)
KELM_COMPONENT(RivalInfoUI)
KELM_COMPONENT(ChallengeMusicItemUI)
KELM_COMPONENT(NewChallengeMusicItemUI)
KELM_COMPONENT(ChallengeMusicListUI)

void QuestStatusUI::SetDisp(QuestStatus status) {
    // At most one stamp shows; a status other than these three hides them all.
    m_newIconUI->SetActive(status == QuestStatus::NEW);
    m_clearIconUI->SetActive(status == QuestStatus::CLEAR);
    m_completeIconUI->SetActive(status == QuestStatus::COMPLETE);
}

void MissionTrophiesUI::SetDisp(const Ptr<QuestData>& quest) {
    const auto trophy = [this](bool isCleared) {
        return m_isSmall ? ToIconTrophySmall(isCleared) : ToIconTrophy(isCleared);
    };
    // The three missions are tied to places 0 to 2, so the list must hold at least three sprites.
    // The null check comes first in each condition, and a missing quest gives three unwon
    // trophies.
    m_iconUIList[0]->SetSpriteName(trophy(quest && quest->IsClearMission1()));
    m_iconUIList[1]->SetSpriteName(trophy(quest && quest->IsClearMission2()));
    m_iconUIList[2]->SetSpriteName(trophy(quest && quest->IsClearMission3()));
}

void OnceRewardUI::SetDisp(const Ptr<RewardData>& reward, bool isGot) {
    // Without a reward, m_isHiddenWithoutReward decides: true hides the whole widget, false leaves
    // it active with its icon and stamp off.
    SetActive(reward || !m_isHiddenWithoutReward);
    m_rewardIconUI->SetActive(bool(reward));
    m_rewardGetUI->SetActive(reward && isGot);
    if (!reward) return;
    m_rewardIconUI->SetDisp(reward);
    m_rewardIconUI->SetGrayOut(isGot);
    m_rewardIconUI->SetColliderEnabled(m_isTappable);
}

void RivalInfoUI::SetDisp(const QuestData& quest) {
    SetActive(quest.IsExistLive());
    m_levelNumberUI->SetValue(quest.Mst()->DifficultLevel());
    m_rivalTrendUI->SetDisp(quest.Mst());
}

namespace {

/// What both kinds of song slot show: the valid or the invalid base, and for a song its number, name,
/// same-unit mark and unit logo. False for an empty slot.
bool SetSongDisp(const Ptr<ChallengeMusicData>& music, SceneObject& validBase, SceneObject& invalidBase,
                 Sprite& number, Label& name, SameUnitPlusUI& sameUnitPlus, UnitLogoUI& unitLogo) {
    validBase.SetActive(bool(music));
    invalidBase.SetActive(!music);
    // An empty slot keeps the number and name of its last song, but the valid base is already off.
    // The return also keeps the null record from being read below.
    if (!music) return false;
    number.SetSpriteNameAndSnap(CommonAtlas::get_text_musicnumber(music->Number));
    name.SetText(music->MusicName);
    sameUnitPlus.SetDisp(*music);
    unitLogo.SetDefaultSize(music->UnitId);
    return true;
}

} // namespace

void ChallengeMusicItemUI::SetDisp(const Ptr<ChallengeMusicData>& music) {
    SetSongDisp(music, *m_validBaseUI, *m_invalidBaseUI, *m_numberSpriteUI, *m_musicNameUI, *m_sameUnitPlusUI,
                *m_unitLogoUI);
}

void NewChallengeMusicItemUI::SetDisp(const Ptr<ChallengeMusicData>& music) {
    // The jacket and the unit name are read from the song, so an empty slot must stop here.
    if (!SetSongDisp(music, *m_validBaseUI, *m_invalidBaseUI, *m_numberSpriteUI, *m_musicNameUI,
                     *m_sameUnitPlusUI, *m_unitLogoUI))
        return;
    m_imageUI->SetDispMiddle(music->MusicMst);
    m_unitNameUI->SetText(music->UnitName);
}

void ChallengeMusicListUI::SetDisp(const QuestData& quest) {
    const PtrList<ChallengeMusicData> songs = quest.ChallengeMusicList();
    m_musicBaseUI->SetActive(!songs.empty());
    m_musicEmptyUI->SetActive(songs.empty());
    if (songs.empty()) return;
    // The loop runs over the slots, not the songs. Two songs in three slots leave the third
    // without a record, which draws it as empty; songs beyond the last slot are not shown.
    for (int i = 0; i < m_musicInfoUIList.Count(); ++i)
        m_musicInfoUIList[i]->SetDisp(ElementAtOrDefault(songs, i));
}

} // namespace kelm
