#pragma once

#include "core/scene/cachable_behaviour.h"

namespace kelm {

class Label;

/// The count of what waits behind a button: the `NoticeIcon` piece. It starts hidden.
class NoticeIconUI : public CachableBehaviour {
public:
    /// Hidden below 1, and 99 at most.
    void SetDisp(i64 count);

private:
    Ref<Label> m_label;
    KELM_FIELDS(m_label)
};

inline void SetDispIfNotNull(const Ref<NoticeIconUI>& icon, i64 count) {
    if (icon) icon->SetDisp(count);
}

} // namespace kelm
