#include "ui/lists/scroll_view_ext.h"

#include "platform/widgets/scroll_view.h"

namespace kelm::UIScrollViewExt {

void ResetDefaultSettings(const Ref<ScrollView>& scrollView) {
    scrollView->SetMomentumAmount(35);
    scrollView->SetRestrictWithinPanel(true);
    scrollView->SetDisableDragIfFits(true);
    Ref<Panel> panel = scrollView->GetPanel();
    if (!panel) panel = scrollView->AddComponent<Panel>();
    panel->SetClip(true);
    panel->SetClipSoftness({2, 2});
}

} // namespace kelm::UIScrollViewExt
