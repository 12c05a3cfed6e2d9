#pragma once

#include "platform/widgets/scroll_view.h"
#include "platform/widgets/wrap_content.h"

namespace kelm {

class UIScrollBounds;

/// The recycling core of every list: a small pool of rows, cloned from a template, that stands for any number
/// of rows of data. Below its root it needs a `ScrollView` with its `Panel` and a `WrapContent` with a
/// `UIScrollBounds` beside it; the template is the one the layout names, or else the root's child
/// "ScrollItem". The layout also gives the size of the pool.
///
/// (The class has members named `SceneObject` and `UIScrollBounds`, so it spells those types in full.)
class EndlessScrollUI {
public:
    /// A row just built: its object and its place in the pool, from 0.
    struct OnCreateData {
        Ref<kelm::SceneObject> mSceneObject;
        int mIndex = 0;
    };
    using OnCreate = Action<OnCreateData>;
    /// A row filled again: its object, its place in the pool and the row of data that it is to show, both
    /// counted from 0.
    struct OnInitializeItemData {
        Ref<kelm::SceneObject> mSceneObject;
        int mWrapIndex = 0;
        int mRealIndex = 0;
    };
    using OnInitializeItem = Action<OnInitializeItemData>;

    /// For an owner that gives the root in code. One that the layout has set stays.
    void SetDefaultSceneObject(const Ref<kelm::SceneObject>& root);
    /// The first below the root, inactive ones too; each is kept once found.
    Ref<ScrollView> UIScrollView() const;
    Ref<WrapContent> UIWrapContent() const;
    /// Kept once found.
    Ref<kelm::SceneObject> ScrollItemObj();

    /// Once it has found the template, the view and its panel: puts the template away and takes the view's
    /// place and clip as those that `ResetClip` goes back to. Until then every call tries again.
    void Init();
    /// Where the view's panel stood at `Init`.
    float DefaultPositionX = 0, DefaultPositionY = 0;
    float DefaultClipOffsetX = 0, DefaultClipOffsetY = 0;
    /// The centre of the panel's own rectangle, before its clip offset.
    float DefaultClipCenterX = 0, DefaultClipCenterY = 0;

    /// The most rows that are ever built, as the layout gives it.
    int Count() const { return m_count; }
    /// The rows of data; never below 2 once set.
    int Limit() const { return m_limit; }
    void SetLimit(int limit);
    /// The wrap content's range, for so many rows along the view's axis; a view that moves freely keeps its
    /// range.
    void SetRangeLimit(int limit);

    /// Builds the pool, fills the first rows and shows the start of the list; the arrows of the scroll bounds
    /// wait until it is done. `onCompleted` runs last, within the call. `Clear` comes first where there are
    /// rows already.
    void Create(int limit, const OnCreate& onCreate, OnInitializeItem onInitializeItem,
                const Action<>& onCompleted = {});
    /// Only the rows, as many as the pool and the limit allow, added after those there are. The template is
    /// active while they are cloned, so that each clone wakes as it is made.
    void Create(const OnCreate& onCreate);
    /// Whether a list is being built, during which buttons take no taps.
    static bool IsCreating() { return !m_scrollList.empty(); }
    /// How a row is filled again as it comes into view: with its place in the pool and its row of data, both
    /// from 0 (and both 0 in a pool of one row). Empty fills nothing.
    void SetOnInitializeItem(OnInitializeItem onInitializeItem);
    /// Renames the rows by their places in the pool.
    void ResetName();
    /// The rows leave the list at once and are destroyed at the end of the frame. `onComplete` runs within
    /// the call, also when there were no rows.
    void Clear(const Action<>& onComplete = {});
    /// Back to the start, with every row filled again, the clip where `Init` found it and no momentum.
    void ResetPosition();
    /// Puts the view's panel and clip back on the view's axis, unless that has been turned off or the view is
    /// disabled.
    void ResetClip();
    void SetIsResetClip(bool isResetClip) { m_isResetClip = isResetClip; }
    /// Moves on by so many rows, but never by more than the rows that the pool does not cover, plus three. A
    /// list whose rows all fit in its view stays where it is.
    void MoveRelativeYFromIndex(int index);
    /// Positive y brings later rows into view.
    void MoveRelative(Vec2 offset);
    void MoveRelativeX(float x) { MoveRelative({x, 0}); }
    void MoveRelativeY(float y) { MoveRelative({0, y}); }
    /// To that offset from the start.
    void MoveAbsolute(Vec2 offset);
    void MoveAbsoluteX(float x) { MoveAbsolute({x, 0}); }
    void MoveAbsoluteY(float y) { MoveAbsolute({0, y}); }
    void ResetCurrentMomentum();
    /// As the wheel would, and only for a list taller than its view.
    void Scroll(float delta);
    /// Moves the clip by `x` while the rows stay where they are on the screen.
    void SetClipOffsetX(float x);

    bool IsEnable();
    /// Whether the player can scroll. Disabling also hides the scroll bar; enabling leaves the bar as it is.
    void SetEnabled(bool enabled);
    void SetAlpha(float alpha);
    void SetActive(bool isActive);

    /// Names that sort in the pool's order: "-0000", "-0001", ... "-12345", each the index negated in at
    /// least four digits.
    static string IndexToName(int index);

    Ref<kelm::SceneObject> SceneObject() const { return m_sceneObject; }
    /// Beside the wrap content; none there in a list that shows no arrows.
    Ref<kelm::UIScrollBounds> UIScrollBounds() const;

private:
    OptionalRef<kelm::SceneObject> m_sceneObject;
    OptionalRef<kelm::SceneObject> m_scrollItemObj;
    int m_count = 0;

    /// The rows built, in the pool's order.
    List<Ref<kelm::SceneObject>> m_list;
    int m_limit = 0;
    bool m_isInit = false;
    bool m_isResetClip = true;
    /// Found at first use.
    mutable OptionalRef<ScrollView> m_uiScrollView;
    mutable OptionalRef<WrapContent> m_uiWrapContent;
    mutable OptionalRef<kelm::UIScrollBounds> m_uiScrollBounds;
    /// The strips computing their bounds right now.
    static inline List<const EndlessScrollUI*> m_scrollList;

    KELM_FIELDS(m_sceneObject, m_scrollItemObj, m_count)
};

} // namespace kelm
