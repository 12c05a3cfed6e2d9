/*
 * Runs a long list on a small pool of cloned rows, which the wrap content refills through a
 * callback as the view scrolls. The full Create sets the limit, clones the rows, installs the
 * callback, computes the bounds and goes back to the start, in that order. Init records where the
 * panel stood, and ResetClip later returns to it. Row names carry the pool order that the sort
 * relies on. Most methods use the view and the wrap content unchecked after Init, so the layout
 * has to be complete by then.
 */
#include "ui/lists/endless_scroll.h"

#include "base/error.h"
#include "base/numeric.h"
#include "platform/widgets/slider.h"
#include "ui/lists/multiline_scroll.h"
#include "ui/lists/wrap_content_ext.h"

namespace kelm {
namespace {

/// Counts one up while it lives, so that a throw leaves nothing counted.
/// Holds a strip in the list of those computing their bounds for as long as it lives.
struct ScopedEntry {
    ScopedEntry(List<const EndlessScrollUI*>& list, const EndlessScrollUI* entry) : list(list), entry(entry) {
        list.push_back(entry);
    }
    // Erases by value, so if one strip were entered twice, the first entry to end would remove
    // both.
    ~ScopedEntry() { std::erase(list, entry); }
    // A copy would take the strip off the list when it ended, while the first entry was still
    // alive.
    ScopedEntry(const ScopedEntry&) = delete;
    ScopedEntry& operator=(const ScopedEntry&) = delete;

    List<const EndlessScrollUI*>& list;
    const EndlessScrollUI* entry;
};

} // namespace

void EndlessScrollUI::SetDefaultSceneObject(const Ref<kelm::SceneObject>& root) {
    if (!m_sceneObject) m_sceneObject = root;
}

Ref<kelm::SceneObject> EndlessScrollUI::ScrollItemObj() {
    // Not a search in depth, which would find that of a list inside a row.
    if (!m_scrollItemObj && m_sceneObject) m_scrollItemObj = m_sceneObject->FindSceneObject("ScrollItem");
    return m_scrollItemObj;
}

Ref<ScrollView> EndlessScrollUI::UIScrollView() const {
    if (!m_uiScrollView && m_sceneObject)
        m_uiScrollView = m_sceneObject->GetComponentInChildren<ScrollView>(true);
    return m_uiScrollView;
}

Ref<WrapContent> EndlessScrollUI::UIWrapContent() const {
    if (!m_uiWrapContent && m_sceneObject)
        m_uiWrapContent = m_sceneObject->GetComponentInChildren<WrapContent>(true);
    return m_uiWrapContent;
}

Ref<kelm::UIScrollBounds> EndlessScrollUI::UIScrollBounds() const {
    if (!m_uiScrollBounds && UIWrapContent())
        m_uiScrollBounds = UIWrapContent()->GetComponent<kelm::UIScrollBounds>();
    return m_uiScrollBounds;
}

void EndlessScrollUI::Init() {
    if (m_isInit || !m_sceneObject) return;
    const Ref<kelm::SceneObject> original = ScrollItemObj();
    const Ref<ScrollView> view = UIScrollView();
    const Ref<Panel> panel = view ? view->GetPanel() : nullptr;
    if (!original || !panel) return;
    m_isInit = true;
    original->SetActive(false);
    // These are read before the first scroll, since scrolling moves the panel and its clip and the
    // starting place could no longer be told.
    DefaultPositionX = panel->LocalPosition().x;
    DefaultPositionY = panel->LocalPosition().y;
    DefaultClipOffsetX = panel->ClipOffset().x;
    DefaultClipOffsetY = panel->ClipOffset().y;
    const Vec2 center = panel->BaseClipRegion().Center();
    DefaultClipCenterX = center.x;
    DefaultClipCenterY = center.y;
}

void EndlessScrollUI::SetLimit(int limit) {
    Init();
    // A limit of 0 or 1 becomes 2, so a pool of 8 builds two rows even for a single row of data,
    // and onCreate is called with index 1 as well.
    m_limit = std::max(limit, 2);
    SetRangeLimit(m_limit);
}

void EndlessScrollUI::SetRangeLimit(int limit) {
    UIWrapContentExt::SetRangeLimit(*UIWrapContent(), limit, UIScrollView()->GetMovement());
}

string EndlessScrollUI::IndexToName(int index) {
    // Zero has no negative form, so it is written out to match the others. 7 gives "-0007" and -3
    // gives "0003"; the wider type keeps the negation of the smallest int from overflowing.
    if (index == 0) return "-0000";
    const i64 negated = -static_cast<i64>(index);
    return negated < 0 ? fmt::format("-{:04}", -negated) : fmt::format("{:04}", negated);
}

void EndlessScrollUI::Create(int limit, const OnCreate& onCreate, OnInitializeItem onInitializeItem,
                             const Action<>& onCompleted) {
    Init();
    const Ref<kelm::UIScrollBounds> bounds = UIScrollBounds();
    // The bounds are found through the wrap content, so passing this check also means that there
    // is a wrap content for the steps below.
    if (!bounds) {
        Throw(ErrorKind::InvalidOperation, "The list {} has no wrap content with UIScrollBounds",
              m_sceneObject ? m_sceneObject->GetRootPath() : "without a root");
    }
    bounds->SetIsArrowActive(false);
    SetLimit(limit);
    Create(onCreate);
    // Has to come before ResetPosition, which fills the rows again through this callback.
    SetOnInitializeItem(std::move(onInitializeItem));
    {
        // The entry covers only this block, so IsCreating is true just while CalcSize runs, and it
        // is taken out again even if CalcSize throws.
        const ScopedEntry computing(m_scrollList, this);
        bounds->CalcSize();
    }
    // A single row shows its one row of data wherever the view stands.
    if (m_list.Count() != 1) {
        ResetCurrentMomentum();
        ResetPosition();
    }
    // Runs for a single row too, which skipped the reset above.
    UIScrollView()->ResetPosition();
    bounds->SetIsArrowActive(true);
    if (onCompleted) onCompleted();
}

void EndlessScrollUI::Create(const OnCreate& onCreate) {
    Init();
    const Ref<kelm::SceneObject> original = ScrollItemObj();
    original->SetActive(true);
    const Ref<kelm::SceneObject> parent = UIWrapContent()->GetSceneObject();
    // With a pool of 8, a limit of 100 builds 8 rows and a limit of 5 builds 5. Counting starts
    // from 0 in each call, so rows added to earlier ones share their names until ResetName numbers
    // them by place.
    for (int index = 0, count = std::min(m_count, m_limit); index < count; ++index) {
        const Ref<kelm::SceneObject> row = Instantiate(original, parent);
        row->SetName(original->Name());
        row->SetPosition(Vec3(0));
        row->SetLocalScale(Vec3(1));
        row->SetName(IndexToName(index));
        if (onCreate) onCreate({row, index});
        m_list.push_back(row);
    }
    original->SetActive(false);
}

void EndlessScrollUI::SetOnInitializeItem(OnInitializeItem onInitializeItem) {
    Init();
    if (!onInitializeItem) return void(UIWrapContent()->onInitializeItem = {});
    // Indices can arrive negative, and abs turns -5 into data row 5. Whether the pool has one row
    // is settled here, when the callback is set, not when a row is filled.
    UIWrapContent()->onInitializeItem = [isSingle = m_count == 1, onInitializeItem](
                                            const Ref<kelm::SceneObject>& row, int poolIndex, int index) {
        if (isSingle) return onInitializeItem({row, 0, 0});
        onInitializeItem({row, std::abs(poolIndex), std::abs(index)});
    };
}

void EndlessScrollUI::ResetName() {
    for (int index = 0; index < m_list.Count(); ++index) {
        // A row that is gone is skipped but keeps its number, so the other names still match their
        // places.
        if (m_list[index]) m_list[index]->SetName(IndexToName(index));
    }
}

void EndlessScrollUI::Scroll(float delta) {
    Init();
    if (UIScrollView()->ShouldMoveVertically()) UIScrollView()->Scroll(delta);
}

void EndlessScrollUI::SetClipOffsetX(float x) {
    Init();
    const Ref<ScrollView> view = UIScrollView();
    // The two moves are opposite: an x of 30 puts the view at -30 and its clip offset at 30. Both
    // are set outright, so repeated calls do not add up.
    view->SetLocalPositionX(-x);
    view->GetPanel()->SetClipOffset({x, view->GetPanel()->ClipOffset().y});
}

void EndlessScrollUI::Clear(const Action<>& onComplete) {
    Init();
    if (!m_list.empty()) {
        // Gone from the tree at once, so that a build in the same frame finds only its own rows.
        for (const Ref<kelm::SceneObject>& row : std::exchange(m_list, {})) {
            // A row may have been destroyed elsewhere while the list still held its reference.
            if (!row) continue;
            row->SetParent(nullptr);
            row->Destroy();
        }
        UIWrapContent()->ClearChildren();
    }
    if (onComplete) onComplete();
}

void EndlessScrollUI::ResetPosition() {
    Init();
    ResetClip();
    // The names have to be in pool order before SortByName reads them.
    ResetName();
    UIWrapContent()->SortByName();
    UIScrollView()->ResetPosition();
    ResetCurrentMomentum();
}

void EndlessScrollUI::ResetClip() {
    const Ref<ScrollView> view = UIScrollView();
    if (!m_isResetClip || !view->IsEnabled()) return;
    const Ref<Panel> panel = view->GetPanel();
    const Vec2 offset = panel->ClipOffset();
    const Rect region = panel->BaseClipRegion();
    // Only the scrolling axis is put back. In a vertical list the x of the clip offset is kept, so
    // a shift made by SetClipOffsetX survives the reset.
    switch (view->GetMovement()) {
    case ScrollView::Movement::Vertical:
        panel->SetLocalPositionY(DefaultPositionY);
        panel->SetClipOffset({offset.x, DefaultClipOffsetY});
        panel->SetBaseClipRegion({region.Center().x, DefaultClipCenterY}, region.Size());
        break;
    case ScrollView::Movement::Horizontal:
        panel->SetLocalPositionX(DefaultPositionX);
        panel->SetClipOffset({DefaultClipOffsetX, offset.y});
        panel->SetBaseClipRegion({DefaultClipCenterX, region.Center().y}, region.Size());
        break;
    default: break;
    }
}

void EndlessScrollUI::MoveRelativeYFromIndex(int index) {
    Init();
    // Rows that all fit in the view cannot be dragged back into it, so they stay at their start.
    if (!UIScrollView()->ShouldMoveVertically()) return;
    // With 100 rows of data and a pool of 10 the cap is 93, so an index of 97 moves 93 rows and
    // one of 20 moves 20. The move starts from the present place, not from the start of the list.
    const int rows = std::min(index, m_limit - m_count + 3);
    MoveRelativeY(static_cast<float>(rows) * UIWrapContent()->ItemSize());
}

bool EndlessScrollUI::IsEnable() {
    Init();
    return UIScrollView()->IsEnabled();
}

void EndlessScrollUI::SetAlpha(float alpha) {
    Init();
    UIScrollView()->GetPanel()->SetAlpha(alpha);
}

void EndlessScrollUI::SetActive(bool isActive) {
    Init();
    m_sceneObject->SetActive(isActive);
}

void EndlessScrollUI::MoveRelative(Vec2 offset) {
    Init();
    UIScrollView()->MoveRelative(offset);
}

void EndlessScrollUI::MoveAbsolute(Vec2 offset) {
    Init();
    UIScrollView()->MoveAbsolute(offset);
}

void EndlessScrollUI::ResetCurrentMomentum() {
    Init();
    UIScrollView()->StopMomentum();
}

void EndlessScrollUI::SetEnabled(bool enabled) {
    Init();
    const Ref<ScrollView> view = UIScrollView();
    // While the view is disabled, ResetClip does nothing, so ResetPosition leaves the panel's
    // recorded place and clip unrestored.
    view->SetEnabled(enabled);
    // The bar comes back with the next move.
    if (const Ref<ScrollBar> bar = view->GetScrollBar(); bar && !enabled) bar->SetAlpha(0);
}

} // namespace kelm
