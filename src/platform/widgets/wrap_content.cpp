/*
 * Spreads a few children over the slots around the centre of the scroll view's panel. SortByName
 * collects and places them; Wrap then works out the first slot needed, keeps it in range, and
 * PlaceFrom moves and initialises the children whose slot has changed. Slots count along the list,
 * so in a vertical one a slot is the negated index.
 */
#include "platform/widgets/wrap_content.h"

#include <algorithm>

#include "base/numeric.h"
#include "platform/widgets/hierarchy.h"
#include "platform/widgets/scroll_view.h"

namespace kelm {
namespace {

// Stands for no real slot, so the first placing initialises a newly collected child.
constexpr int UNPLACED = std::numeric_limits<int>::min();

} // namespace

KELM_COMPONENT(WrapContent)

Ref<ScrollView> WrapContent::View() const {
    return GetComponentInParent<ScrollView>();
}
bool WrapContent::IsHorizontal() const {
    return View()->GetMovement() == ScrollView::Movement::Horizontal;
}

void WrapContent::SetRangeLimit(int minIndex, int maxIndex) {
    m_minIndex = minIndex;
    m_maxIndex = maxIndex;
}

std::pair<int, int> WrapContent::SlotRange() const {
    // Negating swaps the ends: indices -9 to 0 become slots 0 to 9.
    return IsHorizontal() ? std::pair(m_minIndex, m_maxIndex) : std::pair(-m_maxIndex, -m_minIndex);
}

Rect WrapContent::RangeBounds() const {
    const Vec2 axis = IsHorizontal() ? Vec2(m_itemSize, 0) : Vec2(0, m_itemSize);
    return RectBetween(axis * (static_cast<float>(m_minIndex) - 0.5f),
                       axis * (static_cast<float>(m_maxIndex) + 0.5f));
}

void WrapContent::OnBegin() {
    if (m_items.empty()) SortByName();
    Wrap();
}

void WrapContent::SortByName() {
    m_items.clear();
    ForEachChild(OwnObject(), [this](SceneObject& child) { m_items.push_back({&child, UNPLACED}); });
    std::ranges::stable_sort(m_items, {},
                             [](const Item& item) -> const string& { return item.object->Name(); });
    PlaceFrom(IsLimited() ? SlotRange().first : 0);
}

void WrapContent::Wrap() {
    if (m_items.empty() || !(m_itemSize > 0)) return;
    const Ref<Panel> panel = View()->GetPanel();
    const Vec3 center = InverseTransformPoint(panel->TransformPoint(Vec3(panel->LocalRect().Center(), 0)));
    const int count = static_cast<int>(m_items.size());
    // With 5 children of size 100 and the centre at 430, 4.3 - 2 rounds to 2, so slots 2 to 6 are
    // filled.
    int first =
        RoundToInt((IsHorizontal() ? center.x : -center.y) / m_itemSize - static_cast<float>(count - 1) / 2);
    if (IsLimited()) {
        const auto [lowest, highest] = SlotRange();
        // The lower bound is applied last, so a range shorter than the number of children starts
        // at its lowest slot.
        first = std::max(lowest, std::min(first, highest - count + 1));
    }
    PlaceFrom(first);
}

// Each child serves the slots that equal its own number modulo the count, so that one step moves only one
// child.
void WrapContent::PlaceFrom(int firstSlot) {
    const bool horizontal = IsHorizontal();
    const int count = static_cast<int>(m_items.size());
    // The handler may clear the children, so the loop ends when their number changes.
    for (int i = 0; i < count && std::cmp_equal(count, m_items.size()); ++i) {
        // 4 children placed from slot 6 take 8, 9, 6 and 7; from slot 7, child 2 alone moves, from
        // 6 to 10. Adding the count makes up for a negative remainder.
        const int slot = firstSlot + ((i - firstSlot) % count + count) % count;
        const Ref<SceneObject> object = m_items[i].object;
        if (std::exchange(m_items[i].slot, slot) == slot || !object) continue;
        const int index = horizontal ? slot : -slot;
        object->SetLocalPosition(static_cast<float>(index) *
                                 (horizontal ? Vec2(m_itemSize, 0) : Vec2(0, m_itemSize)));
        onInitializeItem(object, i, index);
    }
}

} // namespace kelm
