/*
 * Draws a condition gauge, then opens a prompt whose callback plays the rehearsal effect with a
 * fixed lesson. The scene reports itself loaded straight away, without waiting for the prompt to
 * be answered.
 */
#include "app/scene_base.h"
#include "produce/live_setup/rehearsal_ui.h"
#include "userdata/quests/ilesson_data.h"

namespace kelm::live_setup {

/// A lesson at 70 of 100.
struct Lesson : ILessonData {
    u16 Condition() const override { return 70; }
    u32 ConditionMax() const override { return 100; }
    int TotalBonus() const override { return 0; }
};

/// Asks for a rehearsal, and plays it.
class RehearsalViewer : public MenuSceneBase {
    void DoLoadContent(Action<> onCompleted) override {
        m_conditionGaugeUI->UpdateGaugeDisp(25, 100, 0, 0, false, Ease::Linear, {});
        // The lesson is made when the callback runs, not when the scene loads.
        m_rehearsalCheckUI->Open(Weak(this, [this] { m_rehearsalEffect->Play(Lesson(), {}); }));
        onCompleted();
    }

    Ref<ConditionGaugeUI> m_conditionGaugeUI;
    Ref<RehearsalCheckUI> m_rehearsalCheckUI;
    Ref<RehearsalEffect> m_rehearsalEffect;
    KELM_FIELDS(m_conditionGaugeUI, m_rehearsalCheckUI, m_rehearsalEffect)
};
KELM_COMPONENT(RehearsalViewer)

} // namespace kelm::live_setup
