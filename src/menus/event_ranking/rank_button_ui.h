#pragma once

#include "core/scene/cachable_behaviour.h"
#include "master/events/event.h"

namespace kelm {

class Label;
class UIButtonEvent;

namespace event_ranking {

/// A button that jumps to the tier of the ranking that begins at its rank.
class RankButtonUI : public CachableBehaviour {
public:
    void SetDisp(const Ptr<EventRankingMst>& tier);
    /// Lit while `selected` begins at the same rank as its own tier; none lights no button.
    void SetIsSelected(const Ptr<EventRankingMst>& selected);

    /// The button itself, which the scene listens to.
    Ref<UIButtonEvent> m_baseUI;

private:
    Ref<Label> m_rankUI;
    Ptr<EventRankingMst> m_mst;
    KELM_FIELDS(m_baseUI, m_rankUI)
};

} // namespace event_ranking
} // namespace kelm
