#pragma once

#include "base/math.h"
#include "platform/widgets/widget.h"

namespace kelm {

/// Screen pixels between each edge of a web view and the same edge of the screen.
struct WebViewMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const WebViewMargins&) const = default;
};

/// The embedded view that shows a web page over part of the screen.
class IWebView {
public:
    virtual ~IWebView() = default;
    virtual void SetMargins(const WebViewMargins& margins) = 0;
    void SetMargins(int left, int top, int right, int bottom) { SetMargins({left, top, right, bottom}); }
    virtual void SetVisibility(bool isVisible) = 0;
};

/// Lays a web view over a widget, and keeps it from showing over an error dialog.
namespace IWebViewExtensions {

/// Whether an error dialog is open, which no web view may cover.
inline Func<bool()> IsErrorDialogOpen = [] { return false; };

/// Margins that make the view cover the widget, on the screen as it was measured at start.
WebViewMargins SetMarginsFromWidget(IWebView& view, const Ref<Widget>& widget, Vec2 designSize);
/// The same on a screen of `screenSize` pixels; gives the margins it set.
WebViewMargins SetMarginsFromWidget(IWebView& view, const Ref<Widget>& widget, Vec2 designSize,
                                    Vec2 screenSize);

/// The widget's rectangle is placed by its own position summed with those of all its parents (their scales
/// and rotations are not applied), in a design space of `designSize` centred on the origin.
WebViewMargins GetDistanceFromBorder(const Ref<Widget>& widget, Vec2 designSize, Vec2 screenSize);
WebViewMargins GetDistanceFromBorder(const Rect& rect, Vec2 designSize, Vec2 screenSize);
/// Each edge's distance from the design border, scaled to pixels and rounded half to even; the top and
/// bottom ones are measured against the screen less the extra height of a screen taller than 16:9, which is
/// then added to them.
WebViewMargins GetDistanceFromBorder(float left, float top, float right, float bottom, Vec2 designSize,
                                     Vec2 screenSize);

/// Hiding always hides; showing shows only while no error dialog is open, and hides otherwise.
void SafeSetVisibility(IWebView& view, bool isVisible);

} // namespace IWebViewExtensions
} // namespace kelm
