/*
 * Gives a scroll view one fixed feel for dragging, wheel and spring-back: DoFindBase keeps the
 * view found on the same object, and DoApply writes the settings to it.
 */
#include "ui/lists/apply_scroll_view.h"

#include "platform/widgets/scroll_view.h"

namespace kelm {

KELM_COMPONENT(UIApplyScrollView)

void UIApplyScrollView::DoFindBase() {
    m_scrollView = GetComponent<ScrollView>();
}

void UIApplyScrollView::DoApply() {
    const Ref<ScrollView> view = m_scrollView;
    if (!view) return;
    view->SetDragEffect(ScrollView::DragEffect::MomentumAndSpring);
    view->SetScrollWheelFactor(10);
    view->SetMomentumAmount(60);
    view->SetRestrictWithinPanel(true);
    view->SetSmoothDragStart(true);
    view->SetDampenOutOfBounds(true);
}

} // namespace kelm
