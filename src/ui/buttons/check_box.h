#pragma once

#include "core/selectable.h"
#include "core/sequence.h"
#include "platform/tween/curve.h"
#include "platform/tween/tween.h"
#include "ui/buttons/button_event.h"
#include "ui/buttons/choice_group.h"
#include "ui/buttons/serializable_ui_base.h"

namespace kelm {

class Sprite;

/// How every check mark pops up when it is ticked: in unscaled seconds, along the curve. The system scene
/// gives the game's values; until it is there a mark shows at once.
struct CheckBoxAnimData {
    kelm::Curve Curve;
    float Duration = 0;

    /// The one that the game's check boxes follow. A change holds from the next tick on.
    static CheckBoxAnimData& Shared();

    KELM_FIELDS(Curve, Duration)
};

/// The mark of a check box, which pops up when it is ticked.
class UICheckMark : public CachableBehaviour {
public:
    /// Nothing plays for an untick.
    void Play(bool isSelected);

private:
    Tween m_tween;
};

/// One check box: a button with a `UICheckMark` below it. Its owner decides what a tap does.
class SimpleCheckBoxUI {
public:
    SimpleCheckBoxUI() = default;
    /// The node is the button or has it below. The tick is the first shown sprite below the button's object,
    /// which is given a `UICheckMark` if it has none.
    explicit SimpleCheckBoxUI(const Ref<SceneNode>& node);

    void SetReleased(Action<> onReleased) { m_baseUI->mReleased = std::move(onReleased); }
    void SetIsSelected(bool isSelected);
    void SetIsSelectedWithoutTween(bool isSelected);
    void SetColliderEnabled(bool enabled) { m_baseUI->SetColliderEnabled(enabled); }

private:
    Ref<UIButtonEvent> m_baseUI;
    Ref<Sprite> m_markUI;
    Ref<UICheckMark> m_checkMarkUI;
    bool m_isSelected = false;
};

class CheckBoxGroup : public ChoiceGroup {
public:
    void InitSelected(const List<int>& values);
    void SetSelected(List<int> values);
    /// Ticks exactly these boxes, and leaves the selection as it is.
    void UpdateSelected(const List<int>& values);
    void SetIsAllClear(bool isAllClear) { SetSelected(isAllClear ? List<int>() : Values()); }
    const List<int>& Selected() const { return m_selected; }
    bool IsChanged() const { return m_selected != m_initial; }

protected:
    void Bind(int value, const Ref<SceneObject>& child) override;
    /// The box's button, below the child named after its value.
    string PathOf(const string& childName) const override { return childName + "/Button"; }

private:
    void Toggle(int value);

    List<std::pair<int, SimpleCheckBoxUI>> m_boxes;
    List<int> m_selected;
    List<int> m_initial;
};

/// A check box for each value of an enum, of which the player ticks any number.
template <class E>
class SimpleCheckBoxUIList : public ChoiceList<CheckBoxGroup, E>, public SerializableUIBase {
public:
    /// Starts over, without animation. An empty list ticks everything.
    void InitSelectedList(const List<E>& values) { this->GetGroup().InitSelected(Cast<int>(values)); }
    /// Also ticks the boxes. This is how a caller changes the selection: `SelectedList` is a copy, since the
    /// group keeps its values as numbers, and a list that ticked boxes as it was edited would be easy to
    /// change by mistake.
    void SetSelectedList(const List<E>& values) { this->GetGroup().SetSelected(Cast<int>(values)); }
    /// Ticks exactly the boxes of these values, with their pop, without changing the selection.
    void UpdateSelectedList(const List<E>& values) { this->GetGroup().UpdateSelected(Cast<int>(values)); }
    /// Unticks everything, or ticks everything.
    void SetIsAllClear(bool isAllClear) { this->GetGroup().SetIsAllClear(isAllClear); }
    /// In the order in which they were ticked.
    List<E> SelectedList() const { return Cast<E>(this->GetGroup().Selected()); }
    /// Since `InitSelectedList`. The same values in another order count as a change.
    bool IsChanged() const { return this->GetGroup().IsChanged(); }

private:
    template <class To, class From>
    static List<To> Cast(const List<From>& values) {
        return Select(values, [](From value) { return static_cast<To>(value); });
    }
};

/// The box that must be ticked before rare cards are used up.
class WarningCheckBoxUI : public CachableBehaviour {
public:
    /// After each tick or untick by the player.
    Action<> mChanged;

    /// Shows the box unticked if any of the cards is rare. Otherwise it is hidden and counts as ticked.
    template <class Cards>
    void SetDisp(const Cards& cards) {
        Show(ContainsRare(cards));
    }
    bool IsCheck() const { return m_isCheck.Value(); }
    /// Shows the tick exactly while the box is ticked.
    void UpdateDisp();

protected:
    void OnDestroy() override { mChanged = {}; }

private:
    void Show(bool hasRare);

    Ref<UIButtonEvent> m_buttonUI;
    Ref<UICheckMark> m_markUI;
    SelectableBool m_isCheck{false};

    KELM_FIELDS(m_buttonUI, m_markUI)
};

} // namespace kelm
