#pragma once

#include "core/scene/cachable_behaviour.h"
#include "platform/animation/animator.h"

namespace kelm {

/// The sounds of a result's rank animation, which its clip cues by the name of each method.
class RankAnimUI : public CachableBehaviour, public AnimationEventReceiver {
public:
    void OnSlideInWindow();
    void OnMoveRank();
    void OnAppearRankMark_2_5();
    void OnAppearRankMark_1();

private:
    void OnAnimationEvent(const AnimationEvent& event) override;
};

} // namespace kelm
