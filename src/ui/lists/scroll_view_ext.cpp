#include "ui/lists/scroll_view_ext.h"

#include "platform/widgets/scroll_view.h"

namespace kelm::UIScrollViewExt {

// A mouse drags as a finger does on every platform, and a panel lays out its widgets afresh each frame, so
// there is neither a drag emulation to turn on nor a static-widgets flag to turn off.
void ResetDefaultSettings(const Ref<ScrollView>& scrollView) {
    scrollView->SetDragEffect(ScrollView::DragEffect::MomentumAndSpring);
    scrollView->SetScrollWheelFactor(10);
    scrollView->SetMomentumAmount(35);
    scrollView->SetRestrictWithinPanel(true);
    scrollView->SetDisableDragIfFits(true);
    scrollView->SetSmoothDragStart(true);
    scrollView->SetShowScrollBars(ScrollView::ShowCondition::OnlyIfNeeded);
    Ref<Panel> panel = scrollView->GetPanel();
    if (!panel) panel = scrollView->AddComponent<Panel>();
    panel->SetClip(true);
    panel->SetClipSoftness({2, 2});
}

} // namespace kelm::UIScrollViewExt
