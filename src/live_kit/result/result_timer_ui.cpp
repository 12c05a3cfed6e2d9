/*
 * Shows the time left until a deadline and reports once it has passed. After SetTimeLimit the
 * owner must keep calling UpdateTime, which rewrites the label at intervals and then calls
 * mOnTimeUp.
 */
#include "live_kit/result/result_timer_ui.h"

#include "core/kelm_utils.h"
#include "core/settings/mng_server_info.h"
#include "platform/scene/time.h"
#include "platform/widgets/label.h"

namespace kelm::live_result {

KELM_COMPONENT(ResultTimerUI)

void ResultTimerUI::SetTimeLimit(DateTime limit) {
    m_expireDate = limit;
    m_hasTimeLimit = true;
}

bool ResultTimerUI::IsTimeUp() const {
    return MngServerInfo::IsOver(m_expireDate);
}

TimeSpan ResultTimerUI::ExpireTimeSpan() const {
    return MngServerInfo::OffsetTimeSpanInvOrDefault(m_expireDate);
}

void ResultTimerUI::SetDisp(TimeSpan time) {
    m_currentTimeSpan = time;
    m_timeLabelUI->SetText(KelmUtils::ToRemainTimeText(time));
}

void ResultTimerUI::UpdateTime() {
    if (!m_hasTimeLimit) return;
    if (IsTimeUp()) {
        // Comparing with the shown value writes the final zero once, not on each later call.
        if (m_currentTimeSpan != ExpireTimeSpan()) SetDisp(ExpireTimeSpan());
        // Called through a copy, so the callback may clear or replace mOnTimeUp while it runs.
        if (const Action<> onTimeUp = mOnTimeUp) onTimeUp();
        return;
    }
    m_updateTime += Time::UnscaledDeltaTime();
    if (m_updateTime < m_timeSpan) return;
    m_updateTime = 0;
    SetDisp(ExpireTimeSpan());
}

} // namespace kelm::live_result
