/*
 * Fills and opens the notices that follow a course, one dialog for each kind of news. Each `Open`
 * hands its callback to the shared `Show`, which makes the sound, opens the dialog and ties the
 * callback to OK and the back key; the labels, icons and lists are filled after that. Dialogs that
 * hold a picture or a reward list wrap the callback, so that their content is dropped before the
 * caller's turn comes. The costume notice also compares lists taken before the course with the
 * managers' present ones to find what has levelled up.
 */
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
KELM_COMPONENT(FirstRewardUI)
KELM_COMPONENT(MissionRewardUI)
KELM_COMPONENT(ReleaseMusicUI)
KELM_COMPONENT(ReleaseStageUI)
KELM_COMPONENT(ReleaseAfterStoryUI)
KELM_COMPONENT(ReleaseCharaStoryUI)
KELM_COMPONENT(ReleaseVrCommunicationUI)
KELM_COMPONENT(CostumeExpMaxUI)

template <class Dialog>
void NoticeDialogOf<Dialog>::Show(Action<> onClosed, bool isSoundAfterOpen) {
    // Captures by reference, which holds because it is called only within this method.
    // `SeType::NONE` makes a notice silent.
    const auto playSound = [&] {
        if (m_sound != SeType::NONE) SeTypeExt::Play(m_sound);
    };
    if (!isSoundAfterOpen) playSound();
    m_uiDialog->Open();
    if (isSoundAfterOpen) playSound();
    // The handler carries its own copy of the voice flag and the closer with `onClosed` inside, so
    // it reads no member when pressed. The voice stops before the dialog starts to close.
    m_okButtonUI->mReleased = [hasVoice = m_hasVoice, close = m_uiDialog->Closer(std::move(onClosed))] {
        if (hasVoice) VoicePlayer::Stop();
        close();
    };
    // The back key gets the very handler of the OK button, so both ways out stop the voice and
    // reach `onClosed`.
    m_uiDialog->SetBackEvent(m_okButtonUI->mReleased);
}

template <class Dialog>
void NoticeDialogOf<Dialog>::Close(Action<> onClosed) {
    // This path does not go through the OK handler, so it has to stop the voice itself. Cleanup
    // that a derived dialog put into its opening callback does not run here.
    if (m_hasVoice) VoicePlayer::Stop();
    m_uiDialog->Close(std::move(onClosed));
}

// The template's bodies are in this source file, so each dialog type in use needs its
// instantiation here; a further one without it would fail to link.
template class NoticeDialogOf<UIDialog>;
template class NoticeDialogOf<UIDialogAlpha>;

void LevelUpUI::Open(u32 oldLevel, u32 newLevel, Action<> onCompleted) {
    Show(std::move(onCompleted));
    // Cuts off a voice still playing, even when there is no center card and no new line follows.
    VoicePlayer::Stop();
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
    // An unchanged maximum counts as not grown: 60 to 62 gives the upward look, 60 to 60 the
    // other.
    const bool isUp = newMax > oldMax;
    before->SetText(oldMax);
    after->SetText(newMax);
    SetColorType(after, isUp ? PARAM_COLOR_TYPE_UP : PARAM_COLOR_TYPE_DOWN);
    arrow->SetSpriteName(isUp ? ARROW_SPRITE_NAME_UP : ARROW_SPRITE_NAME_DOWN);
}

void EventPointUI::Open(u64 afterPoint, u32 addPoint, Action<> onCompleted) {
    Show(std::move(onCompleted));
    m_infoLabelUI->SetText(SYSTEM_TEXT_ID::COURSE_RESULT_EVENT_POINT_MESSAGE, addPoint);
    // The earlier total is worked out, not passed in: 1500 after gaining 200 shows 1300.
    // `addPoint` must not exceed `afterPoint`, since the unsigned difference would wrap to a huge
    // number.
    m_beforePointUI->SetText(afterPoint - addPoint);
    m_afterPointUI->SetText(afterPoint);
}

void RewardDialogUI::Show(SYSTEM_TEXT_ID titleId, SYSTEM_TEXT_ID infoId, const PtrList<RewardData>& rewards,
                          Action<> onCompleted) {
    // Qualified because this class's own `Show` hides the base one. The list is emptied before
    // `onCompleted`, so a callback that opens this dialog again does not have its new rewards
    // cleared.
    NoticeDialog::Show(Weak(this, [this, onCompleted] {
        m_rewardListUI->ClearAndCreate({});
        onCompleted();
    }));
    m_titleLabelUI->SetText(titleId);
    m_infoLabelUI->SetText(infoId);
    m_rewardListUI->ClearAndCreate(rewards);
}

void FirstRewardUI::Open(const PtrList<RewardData>& rewards, Action<> onCompleted) {
    Show(SYSTEM_TEXT_ID::COURSE_RESULT_FIRST_REWARD_TITLE, SYSTEM_TEXT_ID::COURSE_RESULT_FIRST_REWARD_INFO,
         rewards, std::move(onCompleted));
}

void MissionRewardUI::Open(const PtrList<RewardData>& rewards, Action<> onCompleted) {
    // With nothing to show the callback runs at once, before `Open` returns, so the caller's
    // sequence goes on. `FirstRewardUI` has no such check and opens even on an empty list.
    if (rewards.empty()) return onCompleted();
    Show(SYSTEM_TEXT_ID::COURSE_RESULT_MISSION_REWARD_TITLE,
         SYSTEM_TEXT_ID::COURSE_RESULT_MISSION_REWARD_INFO, rewards, std::move(onCompleted));
}

namespace {

/// "2/3" over a dialog that is one of several; nothing over the only one.
void ShowPageNumber(const Ref<Label>& label, int index, int count) {
    // A count of 1 hides the label, and its old text is left untouched.
    label->SetActive(count > 1);
    if (count > 1) label->SetText(SYSTEM_TEXT_ID::COMMON_SLASH, index + 1, count);
}

} // namespace

void ReleaseMusicUI::Open(const Ptr<MusicData>& music, int index, int count, Action<> onCompleted) {
    // `onCompleted` comes last because it may open this same dialog for the next song; clearing
    // afterwards would wipe that song's data and image.
    Show(Weak(this, [this, onCompleted] {
        m_data = nullptr;
        m_imageUI->Dispose();
        onCompleted();
    }));
    // Set before the image is requested, as the condition passed with the request compares against
    // it. Once the dialog has closed or moved to another song, the condition is false and a late
    // image is refused.
    m_data = music;
    m_imageUI->SetDispLarge(music, [self = Ref(this), music] { return self && self->m_data == music; });
    m_musicNameUI->SetText(SYSTEM_TEXT_ID::COURSE_RESULT_RELEASE_MUSIC_NAME, music->MusicName());
    m_infoLabelUI->SetText(SYSTEM_TEXT_ID::COURSE_RESULT_RELEASE_MUSIC_INFO);
    ShowPageNumber(m_pageNumber, index, count);
}

void ReleaseStageUI::Open(const Ptr<StageData>& stage, int index, int count, Action<> onCompleted) {
    // Same order as for a song: forget the stage, drop its image, and only then let the caller go
    // on.
    Show(Weak(this, [this, onCompleted] {
        m_data = nullptr;
        m_imageUI->Dispose();
        onCompleted();
    }));
    m_data = stage;
    m_imageUI->SetDisp(stage, [self = Ref(this), stage] { return self && self->m_data == stage; });
    m_stageNameUI->SetText(SYSTEM_TEXT_ID::COURSE_RESULT_RELEASE_STAGE_NAME, stage->StageName());
    m_infoLabelUI->SetText(SYSTEM_TEXT_ID::COURSE_RESULT_RELEASE_STAGE_INFO);
    ShowPageNumber(m_pageNumber, index, count);
}

namespace {

/// The idol's face, at the size of its picture.
void ShowCharaIcon(const Ref<Sprite>& icon, const CharaMst& chara) {
    // The image id is padded to three digits for the sprite name, so 7 becomes 007.
    icon->SetSpriteNameAndSnap(CommonAtlas::get_icon_unitcos(ZeroFill(chara.CharaImageId(), 3)));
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
    // Dereferenced without a check: the story must belong to an idol who has a master row.
    const CharaMst& chara = *story->CharaMst();
    ShowCharaIcon(m_charaIconUI, chara);
    m_storyNamelUI->SetText(COURSE_RESULT_RELEASE_CHARA_STORY_NAME, story->StoryName());
    m_charaNameUI->SetText(COURSE_RESULT_RELEASE_CHARA_STORY_CHARA_NAME, chara.FullName());
    m_warningLabelUI->SetText(COURSE_RESULT_RELEASE_CHARA_STORY_WARNING);
}

void ReleaseVrCommunicationUI::Open(const Ptr<VrCommunicationSceneMst>& scene, Action<> onCompleted) {
    Show(std::move(onCompleted));
    // The scene's idol must be in the table, as the result is dereferenced at once.
    const CharaMst& chara = *CharaTable::FindAtCharaId(scene->CharaId());
    ShowCharaIcon(m_charaIconUI, chara);
    m_infoLabelUI->SetText(SYSTEM_TEXT_ID::COURSE_RESULT_RELEASE_VR_COMMUNICATION_INFO, chara.FullName(),
                           scene->ReleaseFanNumber());
}

void CostumeExpMaxUI::Open(const Ptr<CostumeData>& costume, const PtrList<AbilityData>& oldAbilityList,
                           const PtrList<MasterSkillData>& oldMasterSkillList, Action<> onCompleted) {
    // Passes true, so the sound follows the call that opens the dialog; the idol's voice is
    // started after both.
    Show(std::move(onCompleted), true);
    VoiceGroupTypeExt::PlayAtRandom(VoiceGroupType::COSTUMEMAX, costume->CharaId());
    m_costumeIconUI->SetDisp(costume);
    m_nameLabelUI->SetText(SYSTEM_TEXT_ID::COURSE_RESULT_COSTUME_CHARA, costume->CharaMst()->FullName(),
                           costume->CostumeName());
    ShowMasterSkill(*costume, oldMasterSkillList);
    ShowAbility(*costume, oldAbilityList);
}

void CostumeExpMaxUI::ShowMasterSkill(const CostumeData& costume, const PtrList<MasterSkillData>& oldSkills) {
    const Ptr<MasterSkillMst> row = costume.MasterSkillMst();
    // `oldSkills` holds the state before the course and the manager's list the present one. Both
    // are searched by idol and skill together.
    const auto old = FindAtCharaIdAndId(oldSkills, costume.CharaId(), costume.MasterSkillId());
    const auto current =
        FindAtCharaIdAndId(MngMasterSkillData::List(), costume.CharaId(), costume.MasterSkillId());
    const u32 level = GetLevelIfNotNull(current);
    m_masterSkillIconUI->SetDisp(row, level);
    // Row and level are captured by value, so the details show the level found when the notice
    // opened.
    m_masterSkillIconUI->mReleasedOrHold([=] { MasterSkillDetailUI::Open(row, level, true); });
    // The row's name is read only if the costume has a master skill. The level-up flag needs an
    // entry in both lists: level 2 to 3 sets it, while a skill missing from the old list does not.
    ShowLearnt(*m_masterSkillIconUI, m_masterSkillNameUI, m_masterSkillEmptyUI, m_masterSkillLevelUpUI,
               costume.HasMasterSkill() ? optional(row->MasterSkillName()) : std::nullopt,
               old && current && old->MasterSkillLevel() < current->MasterSkillLevel());
}

void CostumeExpMaxUI::ShowAbility(const CostumeData& costume, const PtrList<AbilityData>& oldAbilities) {
    const Ptr<AbilityMst> row = costume.AbilityMst();
    const auto old = FindAtCharaIdAndAbilityId(oldAbilities, costume.CharaId(), costume.AbilityId());
    const auto current =
        FindAtCharaIdAndAbilityId(MngAbilityData::List(), costume.CharaId(), costume.AbilityId());
    const u32 level = GetLevelIfNotNull(current);
    m_abilityIconUI->SetDisp(row, level);
    m_abilityIconUI->mReleasedOrHold([=] { AbilityDetailUI::Open(row, level, true); });
    // Here the row itself decides: a null one means no ability, and gives no text. The level test
    // is the same as for the master skill.
    ShowLearnt(*m_abilityIconUI, m_abilityNameUI, m_abilityEmptyUI, m_abilityLevelUpUI,
               row ? optional(row->AbilityName()) : std::nullopt,
               old && current && old->Level() < current->Level());
}

void CostumeExpMaxUI::ShowLearnt(LeveledIcon& icon, const Ref<Label>& nameUI, const Ref<SceneObject>& emptyUI,
                                 const Ref<SceneObject>& levelUpUI, const optional<string>& text,
                                 bool isLevelUp) {
    // `text` alone switches between icon with name and the empty label, so exactly one side is
    // active, and each call sets both sides again whatever the last costume left.
    icon.SetActive(text.has_value());
    nameUI->SetActive(text.has_value());
    icon.SetLevelActive(true);
    nameUI->SetText(text.value_or(""));
    emptyUI->SetActive(!text);
    // Without text the mark stays hidden, even offline. With text, online and no level gained, it
    // is hidden too.
    levelUpUI->SetActive(text && (isLevelUp || KelmUtils::IsOffline()));
}

} // namespace kelm::course_result
