#pragma once

#include "core/scene/cachable_behaviour.h"

namespace kelm {
class Label;
class UIButtonEvent;
class UIDialog;
} // namespace kelm

namespace kelm::title {

/// The title's menu. It stays open beneath whatever its buttons open.
class MenuDialogUI : public CachableBehaviour {
public:
    /// `onCompleted` runs once the player has closed it.
    void Open(Action<> onCompleted = {});

    // What the four buttons do; the title sets them.
    void mReleasedCacheClearButtonUI(Action<> onReleased);
    void mReleasedContactButtonUI(Action<> onReleased);
    void mReleasedRecommendButtonUI(Action<> onReleased);
    void mReleasedQuestionButtonUI(Action<> onReleased);

private:
    Ref<UIDialog> m_uiDialog;
    Ref<Label> m_titleLabelUI;
    Ref<UIButtonEvent> m_fadeUI;
    Ref<UIButtonEvent> m_closeButtonUI;
    Ref<UIButtonEvent> m_cacheClearButtonUI;
    Ref<UIButtonEvent> m_contactButtonUI;
    Ref<UIButtonEvent> m_recommendButtonUI;
    Ref<UIButtonEvent> m_questionButtonUI;
    KELM_FIELDS(m_uiDialog, m_titleLabelUI, m_fadeUI, m_closeButtonUI, m_cacheClearButtonUI,
                m_contactButtonUI, m_recommendButtonUI, m_questionButtonUI)
};

} // namespace kelm::title
