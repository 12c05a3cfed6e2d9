/*
 * Turns a widget's rectangle in design units into the pixel margins of a web view. The overloads
 * narrow step by step, from widget to rectangle to four edges, and Distance scales each edge by
 * itself. SafeSetVisibility stands apart and lets the error dialog overrule a request to show.
 */
#include "ui/layout/web_view_extensions.h"

#include <cmath>

#include "base/numeric.h"
#include "platform/render/screen.h"
#include "ui/layout/screen_size.h"

namespace kelm::IWebViewExtensions {
namespace {

// With a design border of -360, a screen border of -540 and an edge at -300, k is 1.5 and the
// result is 90. A border of 0 takes k = 1 to avoid dividing by zero. The sign is dropped, so an
// edge outside the border also gives a positive distance.
int Distance(float position, float designBorder, float screenBorder) {
    const float k = designBorder == 0 ? 1 : screenBorder / designBorder;
    return RoundToInt(std::abs((designBorder - position) * k));
}

} // namespace

WebViewMargins SetMarginsFromWidget(IWebView& view, const Ref<Widget>& widget, Vec2 designSize) {
    // The window's size now, not the one measured at start: the page follows a window that was resized.
    return SetMarginsFromWidget(
        view, widget, designSize,
        Vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())));
}

WebViewMargins SetMarginsFromWidget(IWebView& view, const Ref<Widget>& widget, Vec2 designSize,
                                    Vec2 screenSize) {
    const WebViewMargins margins = GetDistanceFromBorder(widget, designSize, screenSize);
    view.SetMargins(margins);
    return margins;
}

WebViewMargins GetDistanceFromBorder(const Ref<Widget>& widget, Vec2 designSize, Vec2 screenSize) {
    const Vec3 own = widget->LocalPosition();
    Vec3 summed = own;
    for (Ref<Transform> parent = widget->GetParent(); parent; parent = parent->GetParent())
        summed += parent->LocalPosition();
    // The widget is moved for a moment so that GetLocalRect answers with the summed position; its
    // own position must be put back before leaving.
    widget->SetLocalPosition(summed);
    const Rect rect = widget->GetLocalRect();
    widget->SetLocalPosition(own);
    return GetDistanceFromBorder(rect, designSize, screenSize);
}

WebViewMargins GetDistanceFromBorder(const Rect& rect, Vec2 designSize, Vec2 screenSize) {
    return GetDistanceFromBorder(rect.Min().x, rect.Max().y, rect.Max().x, rect.Min().y, designSize,
                                 screenSize);
}

WebViewMargins GetDistanceFromBorder(float left, float top, float right, float bottom, Vec2 designSize,
                                     Vec2 screenSize) {
    const float h = ScreenSize::HeightOffset();
    const Vec2 design = designSize / 2.f;
    const Vec2 screen = screenSize / 2.f;
    // With h = 50, a screen 1380 high and a design 1280 high, both halves come to 640, so a top
    // edge at 600 gives 40 + 50 = 90.
    return {Distance(left, -design.x, -screen.x), Distance(top, design.y, screen.y - h) + RoundToInt(h),
            Distance(right, design.x, screen.x),
            Distance(bottom, -design.y, -(screen.y - h)) + RoundToInt(h)};
}

void SafeSetVisibility(IWebView& view, bool isVisible) {
    view.SetVisibility(isVisible && !IsErrorDialogOpen());
}

} // namespace kelm::IWebViewExtensions
