#include "ui/lists/endless_scroll.h"

#include "base/numeric.h"
#include "platform/widgets/slider.h"
#include "ui/lists/multiline_scroll.h"

namespace kelm {

void EndlessScrollUI::SetDefaultSceneObject(const Ref<SceneObject>& root) {
    if (!m_sceneObject) m_sceneObject = root;
}

Ref<SceneObject> EndlessScrollUI::ScrollItemObj() const {
    if (m_scrollItemObj) return m_scrollItemObj;
    // Not a search in depth, which would find that of a list inside a row.
    const Ref<SceneObject> beside = GetScrollView()->FindSceneObject("ScrollItem");
    return beside ? beside : m_sceneObject->FindSceneObject("ScrollItem");
}

int EndlessScrollUI::Count() const {
    if (m_count > 0) return m_count;
    const Ref<Panel> panel = GetScrollView()->GetPanel();
    panel->Settle();
    return ToInt(panel->Size()[IsHorizontal() ? 0 : 1] / std::max(GetWrapContent()->ItemSize(), 1.f)) + 2;
}

void EndlessScrollUI::SetLimit(int limit) {
    m_limit = std::max(limit, 2);
    GetWrapContent()->SetRangeLimit(m_limit);
}

string EndlessScrollUI::IndexToName(int index) {
    return fmt::format("-{:04}", index);
}

void EndlessScrollUI::Create(int limit, const OnCreate& onCreate, OnInitializeItem onInitializeItem) {
    SetLimit(limit);
    const Ref<SceneObject> original = ScrollItemObj();
    original->SetActive(false);
    for (int index = 0, count = std::min(Count(), m_limit); index < count; ++index) {
        const Ref<SceneObject> row = Instantiate(original, GetWrapContent());
        row->SetName(IndexToName(index));
        row->SetActive(true);
        m_rows.push_back(row);
        onCreate(row, index);
    }
    SetOnInitializeItem(std::move(onInitializeItem));
    if (const Ref<UIScrollBounds> bounds = GetWrapContent()->GetComponent<UIScrollBounds>()) {
        ++creating;
        bounds->CalcSize();
        --creating;
    }
    ResetPosition();
}

void EndlessScrollUI::SetOnInitializeItem(OnInitializeItem onInitializeItem) {
    if (!onInitializeItem) return void(GetWrapContent()->onInitializeItem = {});
    GetWrapContent()->onInitializeItem = [onInitializeItem](const Ref<SceneObject>& row, int poolIndex,
                                                            int index) {
        onInitializeItem(row, poolIndex, std::abs(index));
    };
}

void EndlessScrollUI::ResetName() {
    for (int index = 0; index < m_rows.Count(); ++index) {
        if (m_rows[index]) m_rows[index]->SetName(IndexToName(index));
    }
}

void EndlessScrollUI::Scroll(float delta) {
    if (GetScrollView()->ShouldMoveVertically()) GetScrollView()->Scroll(delta);
}

void EndlessScrollUI::SetClipOffsetX(float x) {
    const Ref<ScrollView> view = GetScrollView();
    view->SetLocalPositionX(-x);
    view->GetPanel()->SetClipOffset({x, view->GetPanel()->ClipOffset().y});
}

void EndlessScrollUI::Clear() {
    GetWrapContent()->ClearChildren();
    for (const Ref<SceneObject>& row : std::exchange(m_rows, {})) {
        if (row) row->DestroyImmediate();
    }
}

void EndlessScrollUI::ResetPosition() {
    ResetName();
    GetWrapContent()->ClearChildren(); // so that the move fills no row, and the sort each row once
    GetScrollView()->ResetPosition();
    GetWrapContent()->SortByName();
}

void EndlessScrollUI::MoveToRow(int row) {
    const float distance = static_cast<float>(std::clamp(row, 0, m_limit)) * GetWrapContent()->ItemSize();
    const Ref<ScrollView> view = GetScrollView();
    view->MoveAbsolute(IsHorizontal() ? Vec2(-distance, 0) : Vec2(0, distance));
    view->RestrictWithinBounds(true);
}

void EndlessScrollUI::SetEnabled(bool enabled) {
    const Ref<ScrollView> view = GetScrollView();
    view->SetEnabled(enabled);
    if (enabled) return view->UpdateScrollBars();
    if (const Ref<ScrollBar> bar = view->GetScrollBar()) bar->SetAlpha(0);
}

} // namespace kelm
