#pragma once

#include "ui/buttons/button_event.h"
#include "ui/buttons/choice_group.h"
#include "ui/buttons/serializable_ui_base.h"

namespace kelm {

/// The direction of a sort, for a pair of toggles.
KELM_ENUM(SortDirType, ASC, DESC);

/// One toggle: a button that is filled, and takes no taps, while it is selected.
class SimpleToggleButtonUI {
public:
    explicit SimpleToggleButtonUI(const Ref<SceneNode>& node)
        : m_baseUI(node->GetComponent<UIButtonEvent>()) {}

    void SetReleased(Action<> onReleased) { m_baseUI->mReleased = std::move(onReleased); }
    void SetIsSelected(bool isSelected);

private:
    Ref<UIButtonEvent> m_baseUI;
};

class ToggleGroup : public ChoiceGroup {
public:
    void InitSelected(int value) { SetSelected(m_initial = value); }
    void SetSelected(int value);
    int Selected() const { return m_selected; }
    bool IsChanged() const { return m_selected != m_initial; }

protected:
    void Bind(int value, const Ref<SceneObject>& child) override;

private:
    List<std::pair<int, SimpleToggleButtonUI>> m_toggles;
    int m_selected = 0;
    int m_initial = 0;
};

/// A toggle for each value of an enum, of which a tap selects exactly one. The owner reads the choice when it
/// needs it.
template <class E>
class SimpleToggleButtonUIList : public ChoiceList<ToggleGroup, E>, public SerializableUIBase {
public:
    /// Also makes it the value that `IsChanged` compares with.
    void InitSelectedType(E type) { this->GetGroup().InitSelected(static_cast<int>(type)); }
    void SetSelectedType(E type) { this->GetGroup().SetSelected(static_cast<int>(type)); }
    E SelectedType() const { return static_cast<E>(this->GetGroup().Selected()); }
    bool IsChanged() const { return this->GetGroup().IsChanged(); }
};

/// A pair of direction toggles read as a flag: false is ascending, true descending.
namespace SimpleToggleButtonUIExt {

inline void InitSelectedType(SimpleToggleButtonUIList<SortDirType>& list, bool isReverse) {
    list.InitSelectedType(isReverse ? SortDirType::DESC : SortDirType::ASC);
}
inline void SetSelectedType(SimpleToggleButtonUIList<SortDirType>& list, bool isReverse) {
    list.SetSelectedType(isReverse ? SortDirType::DESC : SortDirType::ASC);
}
inline bool IsReverse(const SimpleToggleButtonUIList<SortDirType>& list) {
    return list.SelectedType() == SortDirType::DESC;
}

} // namespace SimpleToggleButtonUIExt

} // namespace kelm
