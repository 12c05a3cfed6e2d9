#pragma once

#include "core/selectable.h"
#include "core/selectable_list.h"
#include "core/sequence.h"
#include "platform/tween/curve.h"
#include "platform/tween/tween.h"
#include "ui/buttons/button_event.h"
#include "ui/buttons/choice_group.h"
#include "ui/buttons/serializable_ui_base.h"

#include <map>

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

/// A check box for each value of an enum, of which the player ticks any number. It lives in a field of the
/// screen that holds it, whose layout sets its root: `paramFilters.sceneObject="Param"`. The boxes are found
/// on the first use of any operation.
template <class E>
class SimpleCheckBoxUIList : public SerializableUIBase {
public:
    /// Where below the root the box of a value is: its child's button.
    static constexpr string_view PATH_FORMAT = "{0}/Button";

    void SetSceneObject(const Ref<SceneObject>& root) { m_sceneObject = root; }

    void Init() {
        if (std::exchange(m_isInit, true)) return;
        m_values = EnumValues<E>();
        ChoiceChildren::Build(m_sceneObject, PATH_FORMAT, m_list, [this](E value) {
            return Weak(this, [this, value] { m_selectedList.AddOrRemove(value); });
        });
        m_selectedList.mChanged = Weak(this, [this] { UpdateSelectedList(m_selectedList.Items()); });
    }
    /// Starts over, without animation. An empty list ticks everything.
    void InitSelectedList(const List<E>& list) {
        Init();
        const List<E>& source = list.empty() ? m_values : list;
        m_initList = source;
        m_selectedList.SetWithoutCallback(source);
        for (auto& [value, box] : m_list) box.SetIsSelectedWithoutTween(m_selectedList.Contains(value));
    }
    /// Ticks exactly the boxes of these values, with their pop, without changing the selection.
    void UpdateSelectedList(const List<E>& list) {
        Init();
        for (auto& [value, box] : m_list) box.SetIsSelected(IndexOf(list, value) >= 0);
    }
    /// True unticks everything, false ticks every value: the dialogs pass their all-clear switch.
    void SetIsAllClear(bool isAllSelect) {
        Init();
        if (isAllSelect)
            m_selectedList.Clear();
        else
            m_selectedList.Set(m_values);
    }
    /// The live selection, in the order in which the values were ticked. A change made through it ticks the
    /// boxes too.
    SelectableList<E>& SelectedList() {
        Init();
        return m_selectedList;
    }
    /// Since `InitSelectedList`. The same values in another order count as a change.
    bool IsChanged() const { return m_initList != m_selectedList.Items(); }

private:
    Ref<SceneObject> m_sceneObject;
    std::map<E, SimpleCheckBoxUI> m_list;
    SelectableList<E> m_selectedList;
    List<E> m_initList;
    List<E> m_values;
    bool m_isInit = false;

    KELM_FIELDS(m_sceneObject)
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
