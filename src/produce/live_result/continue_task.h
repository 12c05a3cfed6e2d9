#pragma once

#include "platform/scene/component.h"

namespace kelm {
struct ProduceLiveSceneData;
}

namespace kelm::live_result {

class ContinueBonusUI;
class ContinueCheckUI;

/// Offers to play a lost live again for gems, with one more bonus each time.
class ContinueTask : public Component {
public:
    /// Ends in the live, after `stopBgm`, or in `onRetire`.
    void Play(const Ptr<ProduceLiveSceneData>& live, Action<> stopBgm, Action<> onRetire);

private:
    void ChooseBonus(const Ptr<ProduceLiveSceneData>& live, const Action<>& stopBgm);

    Ref<ContinueCheckUI> m_continueCheckUI;
    Ref<ContinueBonusUI> m_continueBonusUI;
    KELM_FIELDS(m_continueCheckUI, m_continueBonusUI)
};

} // namespace kelm::live_result
