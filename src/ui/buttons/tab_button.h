#pragma once

#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"
#include "ui/buttons/choice_group.h"
#include "ui/buttons/serializable_ui_base.h"

namespace kelm {

/// One tab: a background and a caption picture, each with a selected and an unselected form. The selected one
/// still reports its release, but gives no feedback.
class UITabButton : public UIButtonEvent {
public:
    KELM_NESTED_ENUM(DirectionType, TOP_172, RIGHT, LEFT, TOP_204);

    void SetIsSelected(bool isSelected);
    /// The caption becomes this name with "_on" or "_off", from the next `SetIsSelected` on.
    void SetTextSpriteName(string_view spriteName);

protected:
    void OnCreate() override;

private:
    void Init();
    string BackgroundName(bool isSelected) const;

    Ref<Sprite> m_textUI;
    /// Of the caption, without "_on" or "_off".
    string m_spriteName;
    DirectionType m_type = DirectionType::TOP_172;
    string m_unselectedSpriteName;
    string m_selectedSpriteName;
    bool m_isInit = false;

    KELM_MORE_FIELDS(UIButtonEvent, m_textUI, m_spriteName, m_type)
};

/// The row of tabs of one kind under a bar, one for each value that the bar offers. A tab has `mReleased` and
/// `SetIsSelected`.
template <class TabUI>
class TabGroupOf : public ChoiceGroup {
public:
    Action<int> mReleased;

    /// Empty for a value without a tab.
    Ref<TabUI> Tab(int wanted) const {
        for (const auto& [value, tab] : m_tabs) {
            if (value == wanted) return tab;
        }
        return nullptr;
    }
    void Select(int selected) {
        for (const auto& [value, tab] : m_tabs) tab->SetIsSelected(value == selected);
    }

protected:
    void Bind(int value, const Ref<SceneObject>& child) override {
        const Ref<TabUI> tab = child->GetComponent<TabUI>();
        tab->mReleased = Weak(this, [this, value] { mReleased(value); });
        m_tabs.emplace_back(value, tab);
    }
    bool IsGapExpected() const override { return true; }

    List<std::pair<int, Ref<TabUI>>> m_tabs;
};

class TabGroup : public TabGroupOf<UITabButton> {
public:
    Gate mCanRelease;

    void SetColliderEnabledAll(bool enabled);

protected:
    void Bind(int value, const Ref<SceneObject>& child) override;
};

/// A tab for each value of an enum. A tap selects nothing by itself: the owner is told, and calls `SetType`.
/// The group decides which tab component it binds; a screen with tabs of its own gives a group of its own
/// with `mReleased`, `Select` and `Tab`.
template <class E, class Group = TabGroup>
class UITabButtonList : public ChoiceList<Group, E>, public SerializableUIBase {
public:
    /// The tab-released callback, told the tab's value at each release. Reading it builds the list too.
    const Action<E>& Released() const {
        this->GetGroup();
        return m_onReleased;
    }
    void SetReleased(Action<E> onReleased) {
        m_onReleased = std::move(onReleased);
        this->GetGroup().mReleased = [onReleased = m_onReleased](int value) {
            onReleased(static_cast<E>(value));
        };
    }
    void SetCanRelease(Func<bool()> canRelease) { this->GetGroup().mCanRelease = std::move(canRelease); }
    void SetType(E type) { this->GetGroup().Select(static_cast<int>(type)); }
    void SetColliderEnabledAll(bool enabled) { this->GetGroup().SetColliderEnabledAll(enabled); }

    /// Empty for a value without a tab, for which the two below do nothing.
    auto Tab(E type) const { return this->GetGroup().Tab(static_cast<int>(type)); }
    void SetActive(E type, bool isActive) { SetActiveIfNotNull(Tab(type), isActive); }
    void SetTextSpriteName(E type, string_view name) {
        if (const auto tab = Tab(type)) tab->SetTextSpriteName(name);
    }

private:
    Action<E> m_onReleased;
};

} // namespace kelm
