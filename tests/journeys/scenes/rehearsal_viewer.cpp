#include "app/scene_base.h"
#include "produce/live_setup/rehearsal_ui.h"

namespace kelm::live_setup {

/// Asks for a rehearsal, and plays it.
class RehearsalViewer : public MenuSceneBase {
    void DoLoadContent(Action<> onCompleted) override {
        m_conditionGaugeUI->UpdateGaugeDisp({25, 100});
        m_rehearsalCheckUI->Open(Weak(this, [this] { m_rehearsalEffect->Play({70, 100}, {}); }));
        onCompleted();
    }

    Ref<ConditionGaugeUI> m_conditionGaugeUI;
    Ref<RehearsalCheckUI> m_rehearsalCheckUI;
    Ref<RehearsalEffect> m_rehearsalEffect;
    KELM_FIELDS(m_conditionGaugeUI, m_rehearsalCheckUI, m_rehearsalEffect)
};
KELM_COMPONENT(RehearsalViewer)

} // namespace kelm::live_setup
