#pragma once

#include "core/scene/cachable_behaviour.h"
#include "story_kit/adventure_manager.h"

namespace kelm {
class QuestData;
class StaminaRecoveryUI;
class SupportUserData;
} // namespace kelm

namespace kelm::deck_confirm {

/// For a quest without lessons: the story before the live, then the face-off with the rival and the live's
/// set-up.
class LiveOnlyTask {
public:
    /// `caller` hides during the story; `advManager` plays it.
    void Play(const Ref<SceneNode>& caller, Ptr<AdventureManager> advManager, const Ptr<QuestData>& quest,
              Action<> onCompleted);

private:
    // Of the run under way.
    Ref<SceneNode> m_caller;
    Ptr<AdventureManager> m_advManager;
    Ptr<QuestData> m_questData;
};

/// Starts a course: stamina, the request, the opening story, and then the lessons or, for a quest without
/// any, the live. `caller` is deactivated during a story.
class StartTask : public CachableBehaviour {
public:
    /// A dialog that is closed or a request that is refused ends it, and it can be played again.
    void Play(const Ref<SceneNode>& caller, Ptr<AdventureManager> advManager, const Ptr<QuestData>& quest,
              const Ptr<SupportUserData>& supporter, Action<> onCompleted);

private:
    void MoveToLessonScene(const Ptr<QuestData>& quest, Action<> onCompleted);

    Ref<StaminaRecoveryUI> m_staminaRecoveryUI;
    LiveOnlyTask m_liveOnlyTask;
    // Of the run under way.
    Ref<SceneNode> m_caller;
    Ptr<AdventureManager> m_advManager;
    Ptr<QuestData> m_questData;
    Ptr<SupportUserData> m_supportUserData;
    KELM_FIELDS(m_staminaRecoveryUI)
};

} // namespace kelm::deck_confirm
