#pragma once

#include "cards/growth/growth_dialogs.h"
#include "cards/growth/growth_run.h"

namespace kelm {

class CardAnimePlayer;
struct TrainingResultData;

namespace growth {

/// One training, from the press of the training button to its result: the coins, the chance-rank limit, the
/// confirmation, the request, the card's animation and the result with its voice. Every press builds a new
/// chain; a training always succeeds, and every material card is a copy of the base card by the list's rule,
/// so there is no outcome to choose and no copy to warn about.
class TrainingTask : GrowthRun<TrainingResultData> {
public:
    Ref<TrainingCheckUI> m_trainingCheckUI;
    Ref<CardAnimePlayer> m_trainingAnim;
    Ref<TrainingResultUI> m_trainingResultUI;

    /// The steps and the request's callback go with `owner`.
    void Init(const Object* owner) { m_owner = owner; }
    /// Trains `baseCardData` with the materials. The two lists are the page's own selections, read as they
    /// are when each step runs, and must outlive the run. `onCompleted` runs while the result is still open,
    /// and never when the run ends early.
    void Play(Ptr<CardData> baseCardData, const PtrList<CardData>& fabricCardList,
              const PtrList<ItemData>& fabricItemList, Action<> onCompleted);

private:
    void OpenLackCurrencyDialog(Action<> next);
    void OpenLimitDialog(Action<> next);
    void OpenTrainingCheckUI(Action<> next);
    void Send(Action<> next);
    void PlayAnim(Action<> next);
    void OpenTrainingResultUI(Action<> next);

    KELM_FIELDS(m_trainingCheckUI, m_trainingAnim, m_trainingResultUI)
};

} // namespace growth
} // namespace kelm
