#pragma once

#include "cards/growth/growth_dialogs.h"
#include "cards/growth/growth_run.h"
#include "core/task.h"

namespace kelm {

class CardAnimePlayer;
struct TalentMixResultData;

namespace growth {

/// One talent mix, from the press of the button to its result: the player's level, the coins, the talent
/// level limit, the confirmation with the success rate, the request, the animation of the outcome and the
/// result. The chain is built once and played again for every press; each step reads the selection as it
/// stands when the step runs.
class TalentMixTask : GrowthRun<TalentMixResultData> {
public:
    Ref<TalentMixCheckUI> m_talentMixCheckUI;
    Ref<CardAnimePlayer> m_failureAnim;
    Ref<CardAnimePlayer> m_successAnim;
    Ref<TalentMixResultUI> m_talentMixResultUI;

    /// The steps and the request's callback go with `owner`.
    void Init(const Object* owner);
    /// Tries to raise the talent level of `baseCardData`; the first call builds the chain, and every later
    /// one plays it again. The two lists are the page's own selections, read as they are when each step runs,
    /// and must outlive the run. `onCompleted` runs while the result is still open, and never when the run
    /// ends early; a failed roll is a result like a success.
    void Play(Ptr<CardData> baseCardData, const PtrList<CardData>& fabricCardList,
              const PtrList<ItemData>& fabricItemList, Action<> onCompleted);

private:
    void Build();
    void OpenLackLevelDialog(Action<> next);
    void OpenLackCurrencyDialog(Action<> next);
    void OpenLimitDialog(Action<> next);
    void OpenTalentMixCheckUI(Action<> next);
    void Send(Action<> next);
    void PlayAnim(Action<> next);
    void OpenTalentMixResultUI(Action<> next);

    optional<SingleTaskReusable> m_task;

    KELM_FIELDS(m_talentMixCheckUI, m_failureAnim, m_successAnim, m_talentMixResultUI)
};

} // namespace growth
} // namespace kelm
