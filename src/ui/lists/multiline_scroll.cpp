/*
 * Sets up list cells on first use and drives two arrows that hint at further content. A cell finds
 * its fade widget lazily, since other calls may come before its creation. For the arrows, creation
 * caches the view, wrap content and bar, `CalcSize` measures the list against the view, and each
 * update weighs those two lengths and the bar's value.
 */
#include "ui/lists/multiline_scroll.h"

#include "base/numeric.h"
#include "core/format.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/wrap_content.h"
#include "ui/layout/layout_helpers.h"

namespace kelm {
KELM_COMPONENT(UIScrollBounds)

void ScrollItemBehaviour::Init() {
    if (std::exchange(m_isInited, true)) return;
    if (m_parentUI) return;
    m_parentUI = GetComponent<Widget>();
    CachableBehaviour::SetActive(false);
}

void ScrollItemBehaviour::OnCreate() {
    Init();
    OnCreateCell();
}

float ScrollItemBehaviour::Alpha() {
    Init();
    const Ref<Widget> widget = m_parentUI;
    return widget ? widget->Alpha() : 0;
}

void ScrollItemBehaviour::SetAlpha(float alpha) {
    Init();
    SetAlphaIfNotNull(m_parentUI, alpha);
}

void ScrollItemBehaviour::SetActive(bool isActive) {
    // Set-up comes first because it may hide the object; run later, from `OnCreate`, it would undo
    // a show.
    Init();
    CachableBehaviour::SetActive(isActive);
}

void ScrollItemBehaviour::SetIsValid(bool isValid) {
    Init();
    SetAlpha(isValid ? 1 : 0);
}

const Func<bool(int)>& TakesEveryIndex() {
    // Static, so the returned reference stays valid after the call.
    static const Func<bool(int)> takes = [](int) { return true; };
    return takes;
}

void UIScrollBounds::OnCreate() {
    m_scrollViewUI = GetComponentInParent<ScrollView>();
    m_wrapContentUI = GetComponent<WrapContent>();
    if (m_scrollViewUI) m_scrollBarUI = m_scrollViewUI->GetScrollBar();
    // Both stay hidden until an update finds the arrows switched on and more to scroll to.
    SetActiveIfNotNull(mLeftArrow, false);
    SetActiveIfNotNull(mRightArrow, false);
}

void UIScrollBounds::CalcSize() {
    const Ref<ScrollView> view = m_scrollViewUI;
    const Ref<WrapContent> wrap = m_wrapContentUI;
    if (!view || !wrap) return;
    // A vertical range counts its rows downwards from 0, so both of its ends are rows.
    const int min = wrap->MinIndex(), max = wrap->MaxIndex();
    // A range of -9 to 0 gives 0 + 9 + 1 = 10 rows; one of 0 to 9 gives 9.
    const int count = std::abs(min < 0 ? max - min + 1 : max - min);
    m_widgetUI = SafeGetComponent<Widget>();
    m_widgetSize = count == 0 ? 2 : ToInt(static_cast<float>(count) * wrap->ItemSize());
    if (!m_scrollBarUI) m_scrollBarUI = m_widgetUI->SafeGetComponent<ScrollBar>();
    const Vec2 clip = view->GetPanel()->LocalRect().Size();
    switch (view->GetMovement()) {
    case ScrollView::Movement::Vertical: {
        // Changing the pivot can shift the widget sideways, so its x is read here and put back
        // afterwards.
        const float x = m_widgetUI->GetLocalPositionX();
        view->SetVerticalScrollBar(m_scrollBarUI);
        m_widgetUI->SetPivot(Pivot::Top);
        m_widgetUI->SetHeight(static_cast<float>(m_widgetSize));
        m_scrollViewSize = ToInt(std::trunc(clip.y));
        m_widgetUI->SetLocalPositionX(x);
        break;
    }
    case ScrollView::Movement::Horizontal:
        view->SetHorizontalScrollBar(m_scrollBarUI);
        m_widgetUI->SetPivot(Pivot::Left);
        m_widgetUI->SetWidth(static_cast<float>(m_widgetSize));
        m_scrollViewSize = ToInt(std::trunc(clip.x));
        break;
    case ScrollView::Movement::Unrestricted: break;
    }
}

void UIScrollBounds::OnUpdate() {
    constexpr int FITTING_SPARE = 20;
    if (!m_scrollViewUI || !m_wrapContentUI || !m_scrollBarUI) return;
    if (!m_isArrowActive) return;
    const float value = m_scrollBarUI->Value();
    // With 400 units visible, a list of 380 fits and one of 381 does not.
    const bool fits = m_widgetSize <= m_scrollViewSize - FITTING_SPARE;
    // With an epsilon of 0.01, the left arrow needs a value above 0.01 and the right one a value
    // below 0.99.
    SetActiveIfNotNull(mLeftArrow, !fits && value > m_epsilon);
    SetActiveIfNotNull(mRightArrow, !fits && value < 1 - m_epsilon);
}

} // namespace kelm
