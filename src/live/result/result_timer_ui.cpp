/*
 * Rewrites the remaining time on each update and then, once the limit has passed, raises
 * `mOnTimeUp` again on every further update, so its handler must cope with repeated calls.
 */
#include "live/result/result_timer_ui.h"

#include "core/kelm_utils.h"
#include "core/settings/mng_server_info.h"
#include "platform/widgets/label.h"

namespace kelm {

KELM_COMPONENT(ResultTimerUI)

bool ResultTimerUI::IsTimeUp() const {
    return m_expireDate && MngServerInfo::IsOver(*m_expireDate);
}

void ResultTimerUI::UpdateTime() {
    if (!m_expireDate) return;
    m_timeLabelUI->SetText(
        KelmUtils::ToRemainTimeText(MngServerInfo::OffsetTimeSpanInvOrDefault(*m_expireDate)));
    if (IsTimeUp()) mOnTimeUp();
}

} // namespace kelm
