#pragma once

#include "core/scene/cachable_behaviour.h"
#include "doors/adventure_manager.h"

namespace kelm {
class QuestData;
class StaminaRecoveryUI;
class SupportUserData;
} // namespace kelm

namespace kelm::deck_confirm {

/// Starts a course: stamina, the request, the opening story, and then the lessons or, for a quest without
/// any, the live. It sits on the scene's root, which it deactivates during a story.
class StartTask : public CachableBehaviour {
public:
    /// A dialog that is closed or a request that is refused ends it, and it can be played again.
    void Play(const Ptr<QuestData>& quest, const Ptr<SupportUserData>& supporter);

private:
    void PlayStory(const QuestData& quest, u32 storyId, FadeType fade, Action<> next);
    void PlayLiveOnly(const Ptr<QuestData>& quest);

    Ref<StaminaRecoveryUI> m_staminaRecoveryUI;
    AdventureManager m_advManager;
    KELM_FIELDS(m_staminaRecoveryUI)
};

} // namespace kelm::deck_confirm
