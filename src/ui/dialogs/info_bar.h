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
/// shown. The static functions act on the registered bar, and do nothing until one is registered.
class InfoBarUI : public CachableBehaviour, public SharedInstance<InfoBarUI> {
public:
    static void Open(const TextArgument& message);
    /// `format` is a text or a text id, with one to six arguments.
    template <class Text, class First, class... Rest>
    requires(sizeof...(Rest) <= 5) static void Open(const Text& format, const First& first,
                                                    const Rest&... rest) {
        Open(Formatted(format, first, rest...));
    }
    /// In yellow, and only while the debug menu is visible.
    static void OpenDebug(const TextArgument& message);
    /// Shows nothing: a debug notice is worded by its caller.
    template <class Text, class First, class... Rest>
    requires(sizeof...(Rest) <= 5) static void OpenDebug(const Text& /*format*/, const First& /*first*/,
                                                         const Rest&... /*rest*/) {}
    static void Close();

    /// Keeps the colour of the last notice.
    void DoOpen(const TextArgument& message);
    template <class Text, class First, class... Rest>
    requires(sizeof...(Rest) <= 5) void DoOpen(const Text& format, const First& first, const Rest&... rest) {
        DoOpen(Formatted(format, first, rest...));
    }
    void DoClose() { m_tweener.Complete(); }
    void DoSetLabelColor(const Color& color);
    /// What the showing does at each step: the bar's alpha.
    void OnUpdate(float value);
    /// What the showing does at its end: the bar hides.
    void OnComplete();
    /// Hides the bar, the first time only.
    void Init();

protected:
    void OnCreate() override { Init(); }
    void OnDestroy() override;

private:
    /// A text id's wording is filled with its arguments turned into texts, as its `FormatWith` does but for
    /// up to six; a plain text format applies the number formats of its placeholders.
    template <class Text, class... Args>
    static string Formatted(const Text& format, const Args&... args) {
        if constexpr (std::is_enum_v<Text>) {
            return Format(ToText(format), args...);
        } else {
            return FormatWith(format, args...);
        }
    }
    static void OpenInColor(const TextArgument& message, const Color& color);

    Ref<Widget> m_baseUI;
    Ref<Label> m_labelUI;
    float m_duration = 2.6f;
    /// The bar's alpha over the showing.
    Curve m_curve;
    bool m_isInit = false;
    Tween m_tweener;

    KELM_FIELDS(m_baseUI, m_labelUI, m_duration, m_curve)
};

inline void DoOpenIfNotNull(const Ref<InfoBarUI>& bar, const TextArgument& message) {
    if (bar) bar->DoOpen(message);
}

inline void OpenInfoBarUI(SYSTEM_TEXT_ID id) {
    InfoBarUI::Open(id);
}

} // namespace kelm
