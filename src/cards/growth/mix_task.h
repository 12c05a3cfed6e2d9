#pragma once

#include "cards/growth/growth_dialogs.h"
#include "cards/growth/growth_run.h"
#include "core/task.h"

namespace kelm {

class CardAnimePlayer;
struct MixResultData;

namespace growth {

/// One mix, from the press of the mix button to its result: the coins, the copies of the base card, the
/// confirmation, the request, the card's animation and the result with its voice. The chain is built once
/// and played again for every mix; each step reads the selection as it stands when the step runs.
class MixTask : GrowthRun<MixResultData> {
public:
    Ref<MixCheckUI> m_mixCheckUI;
    Ref<CardAnimePlayer> m_successAnim;
    Ref<CardAnimePlayer> m_greatAnim;
    Ref<MixResultUI> m_mixResultUI;

    /// Builds the chain, once; its steps go with `owner`.
    void Init(const Object* owner);
    /// Mixes the materials into `baseCardData`. The two lists are the page's own selections, read as they
    /// are when each step runs, and must outlive the run. `onCompleted` runs while the result is still open,
    /// and never when the run ends early.
    void Play(Ptr<CardData> baseCardData, const PtrList<CardData>& fabricCardList,
              const PtrList<ItemData>& fabricItemList, Action<> onCompleted);

private:
    void OpenLackCurrencyDialog(Action<> next);
    void OpenSameCheckUI(Action<> next);
    void OpenMixCheckUI(Action<> next);
    void Send(Action<> next);
    void PlayAnim(Action<> next);
    void OpenMixResultUI(Action<> next);

    bool m_isChangePosition = false;
    optional<SingleTaskReusable> m_task;

    KELM_FIELDS(m_mixCheckUI, m_successAnim, m_greatAnim, m_mixResultUI)
};

} // namespace growth
} // namespace kelm
