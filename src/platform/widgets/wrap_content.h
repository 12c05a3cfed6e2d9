#pragma once

#include "platform/scene/component.h"

namespace kelm {

class ScrollView;

/// Recycles its children as the scroll view on its parent moves, so that a few stand for a list of any
/// length.
///
/// The item with index i stands at i times the item size on the view's axis. Since y is up, the rows of a
/// vertical list count 0, -1, -2 downwards. Enough children to cover the view are (view length / item size)
/// + 2.
class WrapContent : public Component {
public:
    /// Asks for a child to show another item: the child, its place among the children, and the item's index.
    Action<Ref<SceneObject>, int, int> onInitializeItem;

    float ItemSize() const { return m_itemSize; }
    void SetItemSize(float size) { m_itemSize = size; }
    /// Equal bounds make the list endless in both directions.
    int MinIndex() const { return m_minIndex; }
    int MaxIndex() const { return m_maxIndex; }
    void SetRangeLimit(int minIndex, int maxIndex);
    bool IsLimited() const { return m_minIndex != m_maxIndex; }
    /// What the whole range would cover, in the object's own space.
    Rect RangeBounds() const;

    /// Orders the children by name, lays them out from the first item, and has every one initialised.
    void SortByName();
    /// Moves the children that are needed elsewhere. The view calls this whenever it has moved.
    void Wrap();
    /// Forgets the children, before they are replaced.
    void ClearChildren() { m_items.clear(); }

protected:
    void OnBegin() override;

private:
    struct Item {
        Ref<SceneObject> object;
        int slot; ///< Counts along the list: rightwards or downwards.
    };

    Ref<ScrollView> View() const;
    bool IsHorizontal() const;
    /// The first and the last slot of a limited list.
    std::pair<int, int> SlotRange() const;
    void PlaceFrom(int firstSlot);

    float m_itemSize = 100;
    int m_minIndex = 0;
    int m_maxIndex = 0;
    List<Item> m_items;

    KELM_FIELDS(m_itemSize, m_minIndex, m_maxIndex)
};

} // namespace kelm
