#pragma once

#include "core/enums/se_type.h"
#include "core/names/common_atlas.h"
#include "master/vr/vr.h"
#include "platform/widgets/sprite.h"
#include "ui/dialogs/dialog.h"
#include "ui/icons/costume_icon.h"
#include "ui/icons/reward_icon.h"
#include "ui/icons/skill_icon.h"
#include "ui/images/loaded_image.h"
#include "ui/lists/reward_list.h"
#include "ui/lists/simple_scroll.h"
#include "ui/text/label_ext.h"
#include "userdata/quests/quest_result_data.h"

// The notices of the result. Each `Open` calls back once its dialog has closed.
namespace kelm::course_result {

/// A dialog that makes a sound as it opens, and that OK and the back key both close. `Dialog` is how it
/// hides: `UIDialog` by its object, `UIDialogAlpha` by its alpha.
template <class Dialog>
class NoticeDialogOf : public CachableBehaviour {
public:
    /// Slides it out; `onClosed` then, and not the callback it was opened with.
    void Close(Action<> onClosed = {});

protected:
    /// Most notices sound as they begin to open; `isSoundAfterOpen` sounds once the dialog is open.
    void Show(Action<> onClosed, bool isSoundAfterOpen = false);

private:
    Ref<Dialog> m_uiDialog;
    Ref<UIButtonEvent> m_okButtonUI;
    SeType m_sound = SeType::ITEM_GET;
    /// An idol speaks in it, and is cut off when it is dismissed.
    bool m_hasVoice = false;
    KELM_FIELDS(m_uiDialog, m_okButtonUI, m_sound, m_hasVoice)
};
using NoticeDialog = NoticeDialogOf<UIDialog>;

class LevelUpUI : public NoticeDialogOf<UIDialogAlpha> {
public:
    static constexpr UI_LABEL_COLOR_TYPE PARAM_COLOR_TYPE_UP = UI_LABEL_COLOR_TYPE::PINK;
    static constexpr UI_LABEL_COLOR_TYPE PARAM_COLOR_TYPE_DOWN = UI_LABEL_COLOR_TYPE::PARAM_DOWN;
    static constexpr string_view ARROW_SPRITE_NAME_UP = CommonAtlas::icon_arrowtrpl;
    static constexpr string_view ARROW_SPRITE_NAME_DOWN = CommonAtlas::icon_arrowtrpl_blue;

    void Open(const QuestResultData& data, Action<> onCompleted) {
        Open(data.OldLevel(), data.NewLevel(), std::move(onCompleted));
    }
    void Open(u32 oldLevel, u32 newLevel, Action<> onCompleted);

private:
    /// Pink and an upward arrow if the maximum has grown, and otherwise blue.
    static void ShowMax(const Ref<Label>& before, const Ref<Sprite>& arrow, const Ref<Label>& after,
                        u32 oldMax, u32 newMax);

    Ref<Label> m_beforeLevelUI, m_afterLevelUI, m_beforeStaminaMaxUI;
    Ref<Sprite> m_arrowStaminaMaxUI;
    Ref<Label> m_afterStaminaMaxUI, m_beforeFriendMaxUI;
    Ref<Sprite> m_arrowFriendMaxUI;
    Ref<Label> m_afterFriendMaxUI;
    KELM_MORE_FIELDS(NoticeDialogOf<UIDialogAlpha>, m_beforeLevelUI, m_afterLevelUI, m_beforeStaminaMaxUI,
                     m_arrowStaminaMaxUI, m_afterStaminaMaxUI, m_beforeFriendMaxUI, m_arrowFriendMaxUI,
                     m_afterFriendMaxUI)
};

class EventPointUI : public NoticeDialog {
public:
    void Open(const QuestResultData& result, Action<> onCompleted) {
        Open(result.EventUpdatePoint(), std::move(onCompleted));
    }
    void Open(const EventUpdatePoint& points, Action<> onCompleted) {
        Open(points.Point(), points.AddPoint(), std::move(onCompleted));
    }
    /// `afterPoint` is the event's total with `addPoint` in it.
    void Open(u64 afterPoint, u32 addPoint, Action<> onCompleted);

private:
    Ref<Label> m_infoLabelUI, m_beforePointUI, m_afterPointUI;
    KELM_MORE_FIELDS(NoticeDialog, m_infoLabelUI, m_beforePointUI, m_afterPointUI)
};

/// A list of rewards under a title; the two kinds differ in their texts.
class RewardDialogUI : public NoticeDialog {
protected:
    void Show(SYSTEM_TEXT_ID titleId, SYSTEM_TEXT_ID infoId, const PtrList<RewardData>& rewards,
              Action<> onCompleted);

private:
    Ref<Label> m_titleLabelUI, m_infoLabelUI;
    Ref<RewardListUI> m_rewardListUI;
    KELM_MORE_FIELDS(NoticeDialog, m_titleLabelUI, m_infoLabelUI, m_rewardListUI)
};

/// The quest's rewards for a first clear.
class FirstRewardUI : public RewardDialogUI {
public:
    void Open(const PtrList<RewardData>& rewards, Action<> onCompleted);
};

/// The rewards of the challenges cleared for the first time. An empty list is passed over without a sound.
class MissionRewardUI : public RewardDialogUI {
public:
    void Open(const PtrList<RewardData>& rewards, Action<> onCompleted);
};

/// A song that can now be played; number `index`, from 0, of `count`.
class ReleaseMusicUI : public NoticeDialog {
public:
    void Open(const Ptr<MusicData>& music, int index, int count, Action<> onCompleted);

private:
    Ref<UIMusicImage> m_imageUI;
    Ref<Label> m_musicNameUI, m_infoLabelUI, m_pageNumber;
    KELM_MORE_FIELDS(NoticeDialog, m_imageUI, m_musicNameUI, m_infoLabelUI, m_pageNumber)
    /// The song shown, until the dialog closes: its jacket is applied only while it is held.
    Ptr<MusicData> m_data;
};

/// A stage that can now be played; number `index`, from 0, of `count`.
class ReleaseStageUI : public NoticeDialog {
public:
    void Open(const Ptr<StageData>& stage, int index, int count, Action<> onCompleted);

private:
    Ref<UIStageImage> m_imageUI;
    Ref<Label> m_stageNameUI, m_infoLabelUI, m_pageNumber;
    KELM_MORE_FIELDS(NoticeDialog, m_imageUI, m_stageNameUI, m_infoLabelUI, m_pageNumber)
    Ptr<StageData> m_data;
};

/// A chapter's after-story that the album now holds.
class ReleaseAfterStoryUI : public NoticeDialog {
public:
    void Open(const Ptr<StoryData>& story, Action<> onCompleted);

private:
    Ref<Label> m_storyNamelUI, m_chapterNameUI, m_warningLabelUI;
    KELM_MORE_FIELDS(NoticeDialog, m_storyNamelUI, m_chapterNameUI, m_warningLabelUI)
};

/// An idol's own story that the album now holds.
class ReleaseCharaStoryUI : public NoticeDialog {
public:
    void Open(const Ptr<StoryData>& story, Action<> onCompleted);

private:
    Ref<Sprite> m_charaIconUI;
    Ref<Label> m_storyNamelUI, m_charaNameUI, m_warningLabelUI;
    KELM_MORE_FIELDS(NoticeDialog, m_charaIconUI, m_storyNamelUI, m_charaNameUI, m_warningLabelUI)
};

/// A VR chat that an idol's fans have opened.
class ReleaseVrCommunicationUI : public NoticeDialog {
public:
    void Open(const Ptr<VrCommunicationSceneMst>& scene, Action<> onCompleted);

private:
    Ref<Sprite> m_charaIconUI;
    Ref<Label> m_infoLabelUI;
    KELM_MORE_FIELDS(NoticeDialog, m_charaIconUI, m_infoLabelUI)
};

/// A costume that has been mastered, and what its wearer has learnt from it.
class CostumeExpMaxUI : public NoticeDialog {
public:
    /// Missing old lists count as empty.
    void Open(const Ptr<CostumeData>& costume, const PtrList<AbilityData>& oldAbilityList,
              const PtrList<MasterSkillData>& oldMasterSkillList, Action<> onCompleted);

private:
    /// One of the two things the costume teaches; no `text` if it teaches nothing of the kind. The level-up
    /// mark shows offline whenever there is something. Without anything the icon and name go for the empty
    /// label, the ability's as the master skill's: an icon left as it was would show what an earlier costume
    /// taught, or a bare level badge.
    static void ShowLearnt(LeveledIcon& icon, const Ref<Label>& nameUI, const Ref<SceneObject>& emptyUI,
                           const Ref<SceneObject>& levelUpUI, const optional<string>& text, bool isLevelUp);
    void ShowMasterSkill(const CostumeData& costume, const PtrList<MasterSkillData>& oldSkills);
    void ShowAbility(const CostumeData& costume, const PtrList<AbilityData>& oldAbilities);

    Ref<UICostumeIcon> m_costumeIconUI;
    Ref<Label> m_nameLabelUI;
    Ref<UIMasterSkillIcon> m_masterSkillIconUI;
    Ref<Label> m_masterSkillNameUI;
    /// Shown when the costume has no master skill.
    Ref<SceneObject> m_masterSkillEmptyUI;
    Ref<SceneObject> m_masterSkillLevelUpUI;
    Ref<UIAbilityIcon> m_abilityIconUI;
    Ref<Label> m_abilityNameUI;
    /// Shown when the costume has no ability.
    Ref<SceneObject> m_abilityEmptyUI;
    Ref<SceneObject> m_abilityLevelUpUI;
    KELM_MORE_FIELDS(NoticeDialog, m_costumeIconUI, m_nameLabelUI, m_masterSkillIconUI, m_masterSkillNameUI,
                     m_masterSkillEmptyUI, m_masterSkillLevelUpUI, m_abilityIconUI, m_abilityNameUI,
                     m_abilityEmptyUI, m_abilityLevelUpUI)
};

} // namespace kelm::course_result
