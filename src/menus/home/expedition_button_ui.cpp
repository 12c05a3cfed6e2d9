/*
 * Passes the button's taps and its gate on to the owner's callbacks, and redraws the remaining
 * time and the completion icon from the expedition data at an interval or on demand.
 */
#include "menus/home/expedition_button_ui.h"

#include "core/kelm_utils.h"
#include "platform/scene/time.h"
#include "platform/widgets/label.h"
#include "ui/buttons/button_event.h"
#include "userdata/managers/mng_expedition_data.h"

namespace kelm {

KELM_COMPONENT(ExpeditionButtonUI)

void ExpeditionButtonUI::OnCreate() {
    // Both callbacks look up the members when they run, so the owner may assign them later.
    m_baseUI->mReleased = Weak(this, [this] { mReleased(); });
    m_baseUI->mCanRelease = Weak(this, [this] { return mCanRelease(); });
}

void ExpeditionButtonUI::SetColliderEnabled(bool enabled) {
    m_baseUI->SetColliderEnabled(enabled);
}

void ExpeditionButtonUI::UpdateDisp() {
    m_timer += Time::DeltaTime();
    if (m_timer < m_updateInterval) return;
    m_timer = 0;
    UpdateDispForce();
}

void ExpeditionButtonUI::UpdateDispForce() {
    using namespace MngExpeditionData;
    m_remainTimeUI->SetActive(IsRunnning() && IsNotEnd());
    if (Data()) m_remainTimeUI->SetText(KelmUtils::ToRemainTimeText(Data()->RemineTime()));
    m_completeIconUI->SetActive(IsNotNone() && (IsCompleted() || IsEnd()));
}

} // namespace kelm
