#include "ui/lists/apply_scroll_view.h"

#include "platform/widgets/scroll_view.h"

namespace kelm {

KELM_COMPONENT(UIApplyScrollView)

void UIApplyScrollView::DoFindBase() {
    m_scrollView = GetComponent<ScrollView>();
}

// The kit's view always springs back from past its bounds and damps a drag there, so those need no setting.
void UIApplyScrollView::DoApply() {
    const Ref<ScrollView> view = m_scrollView;
    if (!view) return;
    view->SetMomentumAmount(60);
    view->SetRestrictWithinPanel(true);
}

} // namespace kelm
