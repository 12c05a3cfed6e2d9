#pragma once

#include "platform/scene/layout_reset.h"
#include "ui/buttons/button_event.h"
#include "ui/layout/apply_base.h"

namespace kelm {

class ISortData;
class Sprite;

/// What the sort and the order button share: each sits beside the `UIButtonEvent` of its object, which it
/// finds once, as it is created or first used. A preset too: `Type` places it above a list as a layout places
/// it.
class ListHeaderButton : public UIApplyBase, public ILayoutReset {
public:
    /// Where in the screen the button stands.
    KELM_NESTED_ENUM(Type, NONE, SIMPLE_LIST, TAB_LIST);

    /// Assigning one makes it the released callback of the button.
    class ReleasedSetter {
    public:
        explicit ReleasedSetter(ListHeaderButton& owner) : m_owner(owner) {}
        ReleasedSetter(const ReleasedSetter&) = delete;
        void operator=(Action<> released);

    private:
        ListHeaderButton& m_owner;
    };
    ReleasedSetter mReleased{*this};

    void Init();
    void SetGrayOut(bool isGrayOut);
    /// Grey while the list is empty.
    template <class T>
    void SetGrayOut(const List<T>& items) {
        SetGrayOut(items.empty());
    }
    void SetColliderEnabled(bool enabled);

    void OnReset() override { Apply(); }

protected:
    void OnCreate() override { Init(); }
    /// The position above a list of each kind, in design units from the middle of the screen.
    void Place(Type type, Vec2 simpleList, Vec2 tabList);
    const Ref<UIButtonEvent>& BaseUI() {
        Init();
        return m_baseUI;
    }

private:
    Ref<UIButtonEvent> m_baseUI;
    bool m_isInit = false;
};

/// Opens a list's sort dialog, and tells whether a filter is in force.
class SortButtonUI : public ListHeaderButton {
public:
    void SetDisp(bool isFilter);
    void SetDisp(const ISortData& data);

protected:
    void DoApply() override;

private:
    Type m_type = Type::NONE;
    /// In place of the usual wording while nothing is filtered.
    string m_defaultText;

    KELM_FIELDS(m_type, m_defaultText)
};

/// Flips a list's order, and shows which is in force.
class AscButtonUI : public ListHeaderButton {
public:
    void SetDisp(bool isDesc);
    void SetDisp(const ISortData& data);

protected:
    void DoApply() override;

private:
    Type m_type = Type::NONE;
    Ref<Sprite> m_iconUI;

    KELM_FIELDS(m_type, m_iconUI)
};

} // namespace kelm
