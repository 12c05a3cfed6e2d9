#pragma once

#include "ui/buttons/button_event.h"
#include "ui/buttons/choice_group.h"
#include "ui/buttons/serializable_ui_base.h"

namespace kelm {

/// One tab. The selected one still reports its release, but gives no feedback. Its caption is the label below
/// it, or a child sprite "textUI".
class UITabButton : public UIButtonEvent {
public:
    KELM_NESTED_ENUM(DirectionType, TOP_172, RIGHT, LEFT, TOP_204);

    void SetIsSelected(bool isSelected);
    /// The caption becomes this name with "_on" or "_off", from the next `SetIsSelected` on.
    void SetTextSpriteName(string_view name) { m_spriteName = name; }

private:
    string BackgroundName(bool isSelected) const;
    void ShowCaption(bool isSelected);

    DirectionType m_type = DirectionType::TOP_172;
    string m_spriteName;

    KELM_MORE_FIELDS(UIButtonEvent, m_type, m_spriteName)
};

class TabGroup : public ChoiceGroup {
public:
    Action<int> mReleased;
    Gate mCanRelease;

    /// Empty for a value without a tab.
    Ref<UITabButton> Tab(int value) const;
    void Select(int value);
    void SetColliderEnabledAll(bool enabled);

protected:
    void Bind(int value, const Ref<SceneObject>& child) override;
    bool IsGapExpected() const override { return true; }

private:
    List<std::pair<int, Ref<UITabButton>>> m_tabs;
};

/// A tab for each value of an enum. A tap selects nothing by itself: the owner is told, and calls `SetType`.
/// The group decides which tab component it binds; a screen with tabs of its own gives a group of its own
/// with `mReleased`, `Select` and `Tab`.
template <class E, class Group = TabGroup>
class UITabButtonList : public ChoiceList<Group, E>, public SerializableUIBase {
public:
    void SetReleased(Action<E> onReleased) {
        this->GetGroup().mReleased = [onReleased](int value) { onReleased(static_cast<E>(value)); };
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
};

} // namespace kelm
