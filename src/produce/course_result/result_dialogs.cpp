#include "produce/course_result/result_dialogs.h"
#include "core/names/common_atlas.h"

#include "content/sound/se_player.h"
#include "content/sound/voice_player.h"
#include "core/kelm_utils.h"
#include "master/player/player_level.h"
#include "ui/popups/skill_details.h"
#include "userdata/managers/mng_ability_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_master_skill_data.h"

namespace kelm::course_result {

KELM_COMPONENT(LevelUpUI)
KELM_COMPONENT(EventPointUI)
KELM_COMPONENT(RewardDialogUI)
KELM_COMPONENT(ReleasePictureUI)
KELM_COMPONENT(ReleaseAfterStoryUI)
KELM_COMPONENT(ReleaseCharaStoryUI)
KELM_COMPONENT(ReleaseVrCommunicationUI)
KELM_COMPONENT(CostumeExpMaxUI)

void NoticeDialog::Show(Action<> onClosed) {
    if (m_sound != SeType::NONE) SeTypeExt::Play(m_sound);
    if (m_hasVoice) VoicePlayer::Stop();
    m_uiDialog->Open();
    m_okButtonUI->mReleased = [hasVoice = m_hasVoice, close = m_uiDialog->Closer(std::move(onClosed))] {
        if (hasVoice) VoicePlayer::Stop();
        close();
    };
    m_uiDialog->SetBackEvent(m_okButtonUI->mReleased);
}

void LevelUpUI::Open(u32 oldLevel, u32 newLevel, Action<> onCompleted) {
    Show(std::move(onCompleted));
    if (const Ptr<CardData> center = MngDeckData::CenterCardData())
        VoiceTypeExt::Play(VoiceType::PLVUP_001, center->CharaId());
    m_beforeLevelUI->SetText(oldLevel);
    m_afterLevelUI->SetText(newLevel);
    ShowMax(m_beforeStaminaMaxUI, m_arrowStaminaMaxUI, m_afterStaminaMaxUI,
            PlayerLevelTable::GetMaxStamina(oldLevel), PlayerLevelTable::GetMaxStamina(newLevel));
    ShowMax(m_beforeFriendMaxUI, m_arrowFriendMaxUI, m_afterFriendMaxUI,
            PlayerLevelTable::GetMaxFriend(oldLevel), PlayerLevelTable::GetMaxFriend(newLevel));
}

void LevelUpUI::ShowMax(const Ref<Label>& before, const Ref<Sprite>& arrow, const Ref<Label>& after,
                        u32 oldMax, u32 newMax) {
    const bool isUp = newMax > oldMax;
    before->SetText(oldMax);
    after->SetText(newMax);
    SetColorType(after, isUp ? PARAM_COLOR_TYPE_UP : PARAM_COLOR_TYPE_DOWN);
    arrow->SetSpriteName(isUp ? ARROW_SPRITE_NAME_UP : ARROW_SPRITE_NAME_DOWN);
}

void EventPointUI::Open(u64 afterPoint, u32 addPoint, Action<> onCompleted) {
    Show(std::move(onCompleted));
    m_infoLabelUI->SetText(SYSTEM_TEXT_ID::COURSE_RESULT_EVENT_POINT_MESSAGE, addPoint);
    m_beforePointUI->SetText(afterPoint - std::min<u64>(afterPoint, addPoint));
    m_afterPointUI->SetText(afterPoint);
}

void RewardDialogUI::Open(const PtrList<RewardData>& rewards, Action<> onCompleted) {
    if (rewards.empty()) return onCompleted();
    Show(Weak(this, [this, onCompleted] {
        m_rewardListUI->ClearAndCreate({});
        onCompleted();
    }));
    m_titleLabelUI->SetText(m_titleId);
    m_infoLabelUI->SetText(m_infoId);
    m_rewardListUI->ClearAndCreate(rewards);
}

void ReleasePictureUI::Open(const Ptr<MusicData>& music, int index, int count, Action<> onCompleted) {
    ShowPage(index, count, std::move(onCompleted));
    m_musicImageUI->SetActive(true);
    m_musicImageUI->SetDispLarge(music);
    m_nameLabelUI->SetText(SYSTEM_TEXT_ID::COURSE_RESULT_RELEASE_MUSIC_NAME, music->MusicName());
    m_infoLabelUI->SetText(SYSTEM_TEXT_ID::COURSE_RESULT_RELEASE_MUSIC_INFO);
}

void ReleasePictureUI::Open(const Ptr<StageData>& stage, int index, int count, Action<> onCompleted) {
    ShowPage(index, count, std::move(onCompleted));
    m_stageImageUI->SetActive(true);
    m_stageImageUI->SetDisp(stage);
    m_nameLabelUI->SetText(SYSTEM_TEXT_ID::COURSE_RESULT_RELEASE_STAGE_NAME, stage->StageName());
    m_infoLabelUI->SetText(SYSTEM_TEXT_ID::COURSE_RESULT_RELEASE_STAGE_INFO);
}

void ReleasePictureUI::ShowPage(int index, int count, Action<> onCompleted) {
    Show(Weak(this, [this, onCompleted] {
        m_musicImageUI->Dispose();
        m_stageImageUI->Dispose();
        onCompleted();
    }));
    m_musicImageUI->SetActive(false);
    m_stageImageUI->SetActive(false);
    m_pageNumber->SetActive(count > 1);
    m_pageNumber->SetText(SYSTEM_TEXT_ID::COMMON_SLASH, index + 1, count);
}

namespace {

/// The idol's face, at the size of its picture.
void ShowCharaIcon(const Ref<Sprite>& icon, const CharaMst& chara) {
    icon->SetSpriteNameAndSnap(CommonAtlas::get_icon_unitcos(ZeroFill(chara.CharaImageId, 3)));
}

} // namespace

void ReleaseAfterStoryUI::Open(const Ptr<StoryData>& story, Action<> onCompleted) {
    using enum SYSTEM_TEXT_ID;
    Show(std::move(onCompleted));
    m_storyNamelUI->SetText(COURSE_RESULT_RELEASE_AFTER_STORY_NAME, story->StoryName());
    m_chapterNameUI->SetText(COURSE_RESULT_RELEASE_AFTER_STORY_CHAPTER_NAME, story->ChapterNumber());
    m_warningLabelUI->SetText(COURSE_RESULT_RELEASE_AFTER_STORY_WARNING);
}

void ReleaseCharaStoryUI::Open(const Ptr<StoryData>& story, Action<> onCompleted) {
    using enum SYSTEM_TEXT_ID;
    Show(std::move(onCompleted));
    const CharaMst& chara = OrEmpty(story->CharaMst());
    ShowCharaIcon(m_charaIconUI, chara);
    m_storyNamelUI->SetText(COURSE_RESULT_RELEASE_CHARA_STORY_NAME, story->StoryName());
    m_charaNameUI->SetText(COURSE_RESULT_RELEASE_CHARA_STORY_CHARA_NAME, chara.FullName);
    m_warningLabelUI->SetText(COURSE_RESULT_RELEASE_CHARA_STORY_WARNING);
}

void ReleaseVrCommunicationUI::Open(const Ptr<VrCommunicationSceneMst>& scene, Action<> onCompleted) {
    Show(std::move(onCompleted));
    const CharaMst& chara = OrEmpty(CharaTable::FindAtCharaId(scene->CharaId));
    ShowCharaIcon(m_charaIconUI, chara);
    m_infoLabelUI->SetText(SYSTEM_TEXT_ID::COURSE_RESULT_RELEASE_VR_COMMUNICATION_INFO, chara.FullName,
                           scene->ReleaseFanNumber);
}

void CostumeExpMaxUI::Open(const Ptr<CostumeData>& costume, const Ptr<QuestResultData>& result,
                           Action<> onCompleted) {
    Show(std::move(onCompleted));
    VoiceGroupTypeExt::PlayAtRandom(VoiceGroupType::COSTUMEMAX, costume->CharaId());
    m_costumeIconUI->SetDisp(costume);
    m_nameLabelUI->SetText(SYSTEM_TEXT_ID::COURSE_RESULT_COSTUME_CHARA, OrEmpty(costume->CharaMst()).FullName,
                           costume->CostumeName());
    ShowMasterSkill(*costume, result->OldMasterSkillList());
    ShowAbility(*costume, result->OldAbilityList());
}

void CostumeExpMaxUI::ShowMasterSkill(const CostumeData& costume, const PtrList<MasterSkillData>& oldSkills) {
    const Ptr<MasterSkillMst> row = costume.MasterSkillMst();
    const auto old = FindAtCharaIdAndId(oldSkills, costume.CharaId(), costume.MasterSkillId());
    const u32 level = GetLevelIfNotNull(
        FindAtCharaIdAndId(MngMasterSkillData::List(), costume.CharaId(), costume.MasterSkillId()));
    m_masterSkillIconUI->SetDisp(row, level);
    m_masterSkillIconUI->mReleasedOrHold([=] { MasterSkillDetailUI::Open(row, level, true); });
    m_masterSkill.Show(*m_masterSkillIconUI, row ? optional(row->MasterSkillName) : std::nullopt,
                       old && old->MasterSkillLevel() < level);
}

void CostumeExpMaxUI::ShowAbility(const CostumeData& costume, const PtrList<AbilityData>& oldAbilities) {
    const Ptr<AbilityMst> row = costume.AbilityMst();
    const auto old = FindAtCharaIdAndId(oldAbilities, costume.CharaId(), costume.AbilityId());
    const u32 level =
        GetLevelIfNotNull(FindAtCharaIdAndId(MngAbilityData::List(), costume.CharaId(), costume.AbilityId()));
    m_abilityIconUI->SetDisp(row, level);
    m_abilityIconUI->mReleasedOrHold([=] { AbilityDetailUI::Open(row, level, true); });
    m_ability.Show(*m_abilityIconUI, row ? optional(row->AbilityName) : std::nullopt,
                   old && old->Level() < level);
}

void CostumeExpMaxUI::Line::Show(LeveledIcon& icon, const optional<string>& text, bool isLevelUp) const {
    icon.SetActive(text.has_value());
    icon.SetLevelActive(true);
    name->SetText(text.value_or(""));
    empty->SetActive(!text);
    levelUp->SetActive(text && (isLevelUp || KelmUtils::IsOffline()));
}

} // namespace kelm::course_result
