#include "ui/lists/scroll_view_ext.h"

#include "platform/widgets/scroll_view.h"

namespace kelm::UIScrollViewExt {

// The mouse always drags as a finger would, and a bar is always transparent while all the content is shown,
// so neither needs setting.
void ResetDefaultSettings(const Ref<ScrollView>& scrollView) {
    scrollView->SetDragEffect(ScrollView::DragEffect::MomentumAndSpring);
    scrollView->SetScrollWheelFactor(10);
    scrollView->SetMomentumAmount(35);
    scrollView->SetRestrictWithinPanel(true);
    scrollView->SetDisableDragIfFits(true);
    scrollView->SetSmoothDragStart(true);
    Ref<Panel> panel = scrollView->GetPanel();
    if (!panel) panel = scrollView->AddComponent<Panel>();
    panel->SetClip(true);
    panel->SetClipSoftness({2, 2});
}

} // namespace kelm::UIScrollViewExt
