#pragma once

#include "base/math.h"
#include "core/scene/cachable_behaviour.h"
#include "core/selectable.h"
#include "platform/widgets/text/set_text.h"
#include "ui/activable.h"
#include "ui/lists/multiline_scroll.h"

// Small widgets of the developer's screens.
namespace kelm {

class Label;
class UIButtonEvent;

namespace DebugMenu {

/// A page of a developer menu. Pages override the `Do` hooks, which do nothing here.
class HierarchyUIBase : public CachableBehaviour, public IActivable {
public:
    virtual void Scroll(float delta) { DoScroll(delta); }
    /// Shows or hides the page, then tells it which.
    void SetActive(bool isActive) override;

protected:
    virtual void DoActive() {}
    virtual void DoDeactive() {}
    virtual void DoScroll(float /*delta*/) {}
};

/// A button of two states, on the button of its own object.
class SelectButtonUI : public CachableBehaviour, public ISetText {
public:
    void SetReleased(Action<> onReleased);
    /// Selected is white on a dark button, otherwise black on a light one.
    void SetIsSelected(bool isSelected);
    void SetText(string_view text) override;
    using ISetText::SetText;

protected:
    void OnCreate() override { Lookup(); }

private:
    UIButtonEvent& Lookup();

    Ref<UIButtonEvent> m_buttonUI;
    bool m_isInit = false;
};

/// A cell of a developer list: a button with a label.
class SceneObjectButtonUI : public ScrollItemBehaviour, public ISetText {
public:
    void SetReleased(Action<> onReleased);
    void SetText(string_view text) override;
    using ISetText::SetText;
    void SetLabelColor(const Color& color);

private:
    Ref<Label> m_labelUI;
    Ref<UIButtonEvent> m_buttonUI;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_labelUI, m_buttonUI)
};

/// A panel of test posts to the sharing services, which an open button shows and hides. It starts closed.
class SnsUI : public Component {
protected:
    void OnBegin() override;

private:
    Ref<SceneObject> m_openBaseUI;
    Ref<UIButtonEvent> m_openButtonEvent;
    Ref<UIButtonEvent> m_postTextToTwitterButtonEvent;
    Ref<UIButtonEvent> m_postTextToLineButtonEvent;
    Ref<UIButtonEvent> m_postImageToTwitterButtonEvent;
    Ref<UIButtonEvent> m_postImageToLineButtonEvent;
    SelectableBool m_isOpen;
    KELM_FIELDS(m_openBaseUI, m_openButtonEvent, m_postTextToTwitterButtonEvent, m_postTextToLineButtonEvent,
                m_postImageToTwitterButtonEvent, m_postImageToLineButtonEvent)
};

/// A recycled list that fills itself from entries: each cell that is given an index below the count raises
/// `mInitialized` with the index, the entry and the cell. Derive a class for each kind of list.
template <class Entry, class Cell>
class MultilineScrollUIEx : public CachableBehaviour {
public:
    Event<int, const Entry&, const Ref<Cell>&> mInitialized;

    /// An empty list clears the scroller without raising anything. Only a cell whose index is below the count
    /// is filled.
    void CreateFromList(kelm::List<Entry> list) {
        m_entries = std::move(list);
        m_scrollUI.SetOwner(*this);
        if (m_entries.empty()) return m_scrollUI.Clear();
        m_scrollUI.mInitializedItem =
            Weak(this, [this](const typename MultilineScrollUI<Cell>::OnInitializeItemData& item) {
                if (item.mIndex >= 0 && item.mIndex < m_entries.Count())
                    mInitialized(item.mIndex, m_entries[item.mIndex], item.mValue);
            });
        m_scrollUI.SetLimitSafe(m_entries.Count());
        m_scrollUI.ClearAndCreate();
    }

private:
    MultilineScrollUI<Cell> m_scrollUI;
    kelm::List<Entry> m_entries;
    KELM_FIELDS(m_scrollUI)
};

} // namespace DebugMenu
} // namespace kelm
