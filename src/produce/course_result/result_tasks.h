#pragma once

#include "core/task.h"
#include "produce/course_result/result_dialogs.h"
#include "ui/effects/animation_players.h"

// The notices that follow the produce, costume and challenge mission windows. Each task is held by the scene
// and its dialogs are the layout's; each `Play` calls back once, after its last dialog has closed, and at
// once when there is nothing to show or in an automatic tutorial run.
namespace kelm::course_result {

/// The producer's level-up: a burst over the screen with its jingle, then the dialog of what grew.
class LevelUpTask {
public:
    /// `isTutorial` is not used. At once if the level did not rise.
    void Play(bool isTutorial, const Ptr<QuestResultData>& data, Action<> onCompleted);

    // The steps of the chain.

    /// Builds the chain once (the burst, then the dialog) and plays it.
    void Init(Action<> onCompleted);
    /// The jingle starts `m_jingleDelay` seconds in, unless the burst has been tapped away by then.
    void PlayAnim(Action<> next);
    void OpenResultDialog(Action<> next);

private:
    /// Owns the delayed jingle.
    Ref<SceneObject> m_calledSceneObject;
    Ref<AnimePlayer> m_levelUpAnim;
    Ref<LevelUpUI> m_levelUpUI;
    /// Seconds.
    float m_jingleDelay = 0.3f;
    KELM_FIELDS(m_calledSceneObject, m_levelUpAnim, m_levelUpUI, m_jingleDelay)

    Ptr<QuestResultData> m_data;
    optional<SingleTaskReusable> m_task;
};

/// After the produce window: the level-up, new costumes, the first-clear rewards, the quests, stories, songs
/// and stages that the course released, the event points, new titles and the guide's words.
class ProduceResultTask {
public:
    void Play(bool isTutorial, const Ptr<QuestResultData>& data, Action<> onCompleted);

    // The steps of the chain; each goes on at once when it has nothing to show.

    void OpenFirstRewardUI(Action<> next);
    /// The normal quests, easiest first, in one dialog.
    void OpenReleaseQuestUI(Action<> next);
    void OpenReleaseMainStoryUI(Action<> next);
    /// One dialog per song, one after the other.
    void OpenReleaseMusic(Action<> next);
    void OpenReleaseStage(Action<> next);
    void OpenEventPointUI(Action<> next);
    void OpenTutorialMessageUI(Action<> next);

private:
    Ref<FirstRewardUI> m_firstRewardUI;
    LevelUpTask m_levelUpTask;
    Ref<ReleaseMusicUI> m_releaseMusicUI;
    Ref<ReleaseStageUI> m_releaseStageUI;
    Ref<EventPointUI> m_eventPointUI;
    KELM_FIELDS(m_firstRewardUI, m_levelUpTask, m_releaseMusicUI, m_releaseStageUI, m_eventPointUI)

    Ptr<QuestResultData> m_data;
    bool m_isTutorial = false;
};

/// After the costume window: one dialog for each costume mastered in the course, the centre idol's first.
class CostumeResultTask {
public:
    void Play(bool isTutorial, const Ptr<QuestResultData>& data, Action<> onCompleted);
    /// Closes the dialog without its callback and calls back at once.
    void Complete();

private:
    void OpenCostumeExpMaxUI(Action<> next);
    void OpenTutorialMessageUI(Action<> next);

    Ref<CostumeExpMaxUI> m_costumeExpMaxUI;
    KELM_FIELDS(m_costumeExpMaxUI)

    PtrList<CostumeData> m_costumeExpMaxList;
    PtrList<AbilityData> m_oldAbilityList;
    PtrList<MasterSkillData> m_oldMasterSkillList;
    bool m_isTutorial = false;
    /// Taken by the first of the chain's end and `Complete`.
    Action<> m_onCompleted;
    /// Built at the first `Play`, and played again by each.
    optional<SingleTaskReusable> m_task;
};

/// The order of the mastered-costume dialogs: the costumes of the unit's centre idol first, then those of
/// each next place in `deckCharaIds`, then the rest; by part (body, head, face, back) within an idol, and
/// otherwise as they came.
PtrList<CostumeData> SortCostumeExpMaxList(const PtrList<CostumeData>& costumes,
                                           const List<u32>& deckCharaIds);

/// After the challenge mission window: the rewards of the missions cleared for the first time.
class ChallengeMissionResultTask {
public:
    void Play(bool isTutorial, const Ptr<QuestResultData>& data, Action<> onCompleted);

private:
    void OpenTutorialMessageUI(Action<> next);

    Ref<MissionRewardUI> m_missionRewardUI;
    KELM_FIELDS(m_missionRewardUI)

    bool m_isTutorial = false;
};

} // namespace kelm::course_result
