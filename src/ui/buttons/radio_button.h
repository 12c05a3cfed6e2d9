#pragma once

#include "core/selectable.h"
#include "ui/buttons/button_event.h"

namespace kelm {

class Sprite;

/// One option of a `RadioButtonUIList`. It takes no taps while it is selected.
class RadioButtonUI : public CachableBehaviour {
public:
    void SetReleased(Action<> onReleased) { m_buttonUI->mReleased = std::move(onReleased); }
    void SetIsSelected(bool isSelected);

private:
    Ref<UIButtonEvent> m_buttonUI;
    Ref<SceneObject> m_onUI;
    /// Plates that turn from blue to pink.
    OptionalRef<Sprite> m_titleBaseUI;
    OptionalRef<Sprite> m_detailBaseUI;

    KELM_FIELDS(m_buttonUI, m_onUI, m_titleBaseUI, m_detailBaseUI)
};

/// Options by index, as listed. A tap selects nothing by itself; the owner does that.
class RadioButtonUIList : public CachableBehaviour {
public:
    Action<int> mReleased;

    /// An index outside the list selects none.
    void SetIsSelected(int index);
    void SetIsSelected(const Selectable<int>& index) { SetIsSelected(index.Value()); }

protected:
    void OnCreate() override;
    void OnDestroy() override { mReleased = {}; }

private:
    List<Ref<RadioButtonUI>> m_buttonUIList;

    KELM_FIELDS(m_buttonUIList)
};

} // namespace kelm
