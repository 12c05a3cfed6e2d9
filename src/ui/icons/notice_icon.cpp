#include "ui/icons/notice_icon.h"

#include "platform/widgets/label.h"

namespace kelm {

KELM_COMPONENT(NoticeIconUI)

void NoticeIconUI::SetDisp(i64 count) {
    SetActive(count > 0);
    m_label->SetText(std::min<i64>(count, 99));
}

} // namespace kelm
