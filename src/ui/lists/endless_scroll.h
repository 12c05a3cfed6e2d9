#pragma once

#include "platform/widgets/scroll_view.h"
#include "platform/widgets/wrap_content.h"

namespace kelm {

/// The recycling core of every list: a small pool of rows, cloned from a template, that stands for any number
/// of rows of data. Below its root it needs a `ScrollView`, a `WrapContent` and the template, "ScrollItem".
class EndlessScrollUI {
public:
    /// The row's object and its place in the pool.
    using OnCreate = Action<Ref<SceneObject>, int>;
    /// The same, and the row of data that it is to show, counted from 0.
    using OnInitializeItem = Action<Ref<SceneObject>, int, int>;

    /// For an owner that gives the root in code. One that the layout has set stays.
    void SetDefaultSceneObject(const Ref<SceneObject>& root);
    Ref<ScrollView> GetScrollView() const { return m_sceneObject->GetComponentInChildren<ScrollView>(true); }
    Ref<WrapContent> GetWrapContent() const {
        return m_sceneObject->GetComponentInChildren<WrapContent>(true);
    }
    Ref<SceneObject> ScrollItemObj() const;

    /// The most rows that are ever built: just enough to cover the view, unless the layout gives a number.
    int Count() const;
    /// The rows of data; never below 2.
    int Limit() const { return m_limit; }
    void SetLimit(int limit);

    /// Builds the pool, and shows the first rows. `Clear` comes first where there are rows already.
    void Create(int limit, const OnCreate& onCreate, OnInitializeItem onInitializeItem);
    /// Whether a list is being built, during which buttons take no taps.
    static bool IsCreating() { return creating > 0; }
    /// How a row is filled again as it comes into view: with its place in the pool and its row of data, both
    /// from 0. Empty fills nothing.
    void SetOnInitializeItem(OnInitializeItem onInitializeItem);
    /// Renames the rows by their places in the pool.
    void ResetName();
    void Clear();
    /// Back to the start, with every row filled again.
    void ResetPosition();
    /// Scrolls so that this row is the first, as far as the list allows.
    void MoveToRow(int row);
    /// Positive y brings later rows into view.
    void MoveRelative(Vec2 offset) { GetScrollView()->MoveRelative(offset); }
    void MoveRelativeX(float x) { MoveRelative({x, 0}); }
    void MoveRelativeY(float y) { MoveRelative({0, y}); }
    /// To that offset from the start.
    void MoveAbsolute(Vec2 offset) { GetScrollView()->MoveAbsolute(offset); }
    void MoveAbsoluteX(float x) { MoveAbsolute({x, 0}); }
    void MoveAbsoluteY(float y) { MoveAbsolute({0, y}); }
    void ResetCurrentMomentum() { GetScrollView()->Stop(); }
    /// As the wheel would, and only for a list taller than its view.
    void Scroll(float delta);
    /// Moves the clip by `x` while the rows stay where they are on the screen.
    void SetClipOffsetX(float x);

    bool IsEnable() const { return GetScrollView()->IsEnabled(); }
    /// Whether the player can scroll.
    void SetEnabled(bool enabled);
    void SetAlpha(float alpha) { GetScrollView()->GetPanel()->SetAlpha(alpha); }
    void SetActive(bool isActive) { m_sceneObject->SetActive(isActive); }

    /// Names that sort in the pool's order.
    static string IndexToName(int index);

private:
    bool IsHorizontal() const { return GetScrollView()->GetMovement() == ScrollView::Movement::Horizontal; }

    OptionalRef<SceneObject> m_sceneObject;
    OptionalRef<SceneObject> m_scrollItemObj;
    int m_count = 0;

    static inline int creating = 0;

    List<Ref<SceneObject>> m_rows;
    int m_limit = 2;

    KELM_FIELDS(m_sceneObject, m_scrollItemObj, m_count)
};

} // namespace kelm
