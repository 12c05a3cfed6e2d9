#pragma once

#include "core/scene/cachable_behaviour.h"
#include "master/texts/local_system_text.h"
#include "master/texts/system_text.h"
#include "platform/tween/tween.h"
#include "ui/shared_instance.h"
#include "ui/text/text_argument.h"

namespace kelm {

class Label;
class Widget;

/// The strip that shows a short notice over any screen and hides by itself. A new notice replaces the one
/// shown. Its place is that of the parent of "baseUI"; the shared bar's is an `InfoBarPlace` of the screen
/// below where there is one, which also gives its size. The static functions do nothing without a bar.
class InfoBarUI : public CachableBehaviour, public SharedInstance<InfoBarUI> {
public:
    static void Open(const TextArgument& message);
    /// `format` is a text or a text id.
    template <class Text, class First, class... Rest>
    static void Open(const Text& format, const First& first, const Rest&... rest) {
        Open(Formatted(format, first, rest...));
    }
    /// In yellow, and only while the debug menu is visible.
    static void OpenDebug(const TextArgument& message);
    /// Shows nothing: a debug notice is worded by its caller.
    template <class Text, class First, class... Rest>
    static void OpenDebug(const Text& /*format*/, const First& /*first*/, const Rest&... /*rest*/) {}
    static void Close();

    /// Keeps the colour of the last notice.
    void DoOpen(const TextArgument& message);
    template <class Text, class First, class... Rest>
    void DoOpen(const Text& format, const First& first, const Rest&... rest) {
        DoOpen(Formatted(format, first, rest...));
    }
    void DoClose() { m_tweener.Complete(); }
    void DoSetLabelColor(const Color& color);

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    /// A text id's wording is filled with its arguments turned into texts; a plain text format applies the
    /// number formats of its placeholders.
    template <class Text, class... Args>
    static string Formatted(const Text& format, const Args&... args) {
        if constexpr (std::is_enum_v<Text>) {
            return FormatWith(format, args...);
        } else {
            return FormatWith(format, args...);
        }
    }
    static void OpenInColor(const TextArgument& message, const Color& color);
    /// Where the bar lies in the space of the parent of "baseUI", before it keeps clear of a dialog.
    Rect Place() const;
    /// How far the bar moves up from there to keep clear of the newest dialog's title and close button: above
    /// them while the screen has room, else below them.
    float ClearOfDialog(const Rect& place) const;

    Ref<Widget> m_baseUI;
    Ref<Label> m_labelUI;
    float m_duration = 2.6f;
    /// The bar's alpha over the showing.
    Curve m_curve;
    Tween m_tweener;
    /// The size of "baseUI" in its own place.
    Vec2 m_ownSize;

    KELM_FIELDS(m_baseUI, m_labelUI, m_duration, m_curve)
};

inline void DoOpenIfNotNull(const Ref<InfoBarUI>& bar, const TextArgument& message) {
    if (bar) bar->DoOpen(message);
}

inline void OpenInfoBarUI(SYSTEM_TEXT_ID id) {
    InfoBarUI::Open(id);
}

} // namespace kelm
