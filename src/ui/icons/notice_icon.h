#pragma once

#include "core/scene/cachable_behaviour.h"
#include "platform/scene/layout_reset.h"

namespace kelm {

class Label;
class Widget;

/// The count of what waits behind a button: the `NoticeIcon` piece. It starts hidden.
class NoticeIconUI : public CachableBehaviour {
public:
    /// Hidden below 1, and 99 at most.
    void SetDisp(i32 count);
    /// As its signed 32-bit value: a count past the largest of those is below 1.
    void SetDisp(u32 count) { SetDisp(static_cast<i32>(count)); }
    /// The first time only: takes the first label below and hides the badge.
    void Init();

protected:
    void OnCreate() override { Init(); }

private:
    Ref<Label> m_uiLabel;
    bool m_isInit = false;
};

namespace NoticeIconUIExt {

inline void SetDispIfNotNull(const Ref<NoticeIconUI>& icon, i32 count) {
    if (icon) icon->SetDisp(count);
}

} // namespace NoticeIconUIExt

using NoticeIconUIExt::SetDispIfNotNull;

/// A "new" marker made from a template in place of a placeholder widget, which it takes the depth of and
/// then leaves switched off. Without a template the placeholder stays as it is.
class UINewIcon : public CachableBehaviour, public ILayoutReset {
protected:
    /// As the icon is put on a placeholder: the placeholder is its own widget unless the layout names
    /// another, and the marker blinks by its own effects, so a blink of the placeholder's would fight them.
    void OnReset() override;
    void OnCreate() override;

private:
    OptionalRef<SceneObject> m_template;
    Ref<Widget> m_widgetUI;
    bool m_isInit = false;

    KELM_FIELDS(m_template, m_widgetUI)
};

} // namespace kelm
