/*
 * Scrolling moves the view's own object and shifts its panel's clip offset the opposite way, so
 * the window stays put while the content passes under it. In the view's own space the content
 * therefore stands still and the window travels. Drags, springs, coasting and scroll bars all move
 * through `MoveRelative`. The pointer calls `Press` and `Drag`; the late update turns drags into a
 * velocity, follows a spring or lets the velocity run down. `Overshoot` gives the move that leads
 * back into bounds.
 */
#include "platform/widgets/scroll_view.h"

#include "platform/scene/time.h"
#include "platform/widgets/center_on_child.h"
#include "platform/widgets/hierarchy.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/spring.h"
#include "platform/widgets/wrap_content.h"

namespace kelm {
namespace {

/// Moving the content this way brings its end into view.
const Vec2 TOWARDS_END(-1, 1);
// The share of a drag that is kept while pulling further out of bounds: 10 units of finger move
// the content by 4.
constexpr float OVERDRAG_RESISTANCE = 0.4f;
/// Design units per notch for each unit of the wheel factor.
constexpr float WHEEL_UNITS = 9;
/// Rates a second.
constexpr float VELOCITY_SMOOTHING = 25;
constexpr float OVERSHOOT_BRAKING = 35;
// Units a second. Exponential braking never reaches zero by itself, so a coast ends below this.
constexpr float STOPPING_SPEED = 15;
/// The seconds that a fling takes to slow to a third, for each unit of momentum amount.
constexpr float COAST_SECONDS_PER_AMOUNT = 0.008f;

List<Ref<ScrollView>> views;

void AddWidgetBounds(const SceneObject& parent, const Mat4& toView, optional<Rect>& bounds) {
    ForEachChild(parent, [&](const SceneObject& child) {
        // An inactive child is skipped with all below it, whereas a disabled or empty widget is
        // left out but its children still count.
        if (!child.IsActiveSelf()) return;
        const Widget* widget = ComponentOf<Widget>(child);
        if (widget && widget->IsEnabled() && widget->Size() != Vec2(0)) {
            const Rect rect = TransformRect(toView * child.LocalToWorld(), widget->LocalRect());
            bounds = bounds ? Union(*bounds, rect) : rect;
        }
        // What a clipping widget holds cannot show beyond its own rectangle, so only that
        // rectangle counts.
        if (!widget || !widget->ClipsChildren()) AddWidgetBounds(child, toView, bounds);
    });
}

/// Looks at the view's object and its children only, so that a list inside a page is left to its own view.
template <class T>
Ref<T> FindOnContent(const SceneObject& view) {
    T* found = ComponentOf<T>(view);
    ForEachChild(view, [&](const SceneObject& child) { found = found ? found : ComponentOf<T>(child); });
    return found;
}

} // namespace

KELM_COMPONENT(ScrollView)

List<Ref<ScrollView>> ScrollView::All() {
    return views;
}

void ScrollView::OnCreate() {
    SafeGetComponent<Panel>()->SetClip(true);
    Follow(m_verticalBar, m_horizontalBar);
}

void ScrollView::SetVerticalScrollBar(const Ref<ScrollBar>& bar) {
    // `Follow` adds a handler each time, so the same bar must not be followed twice.
    if (bar == m_verticalBar) return;
    Follow(bar, nullptr);
    m_verticalBar = bar;
    UpdateScrollBars();
}

void ScrollView::SetHorizontalScrollBar(const Ref<ScrollBar>& bar) {
    if (bar == m_horizontalBar) return;
    Follow(nullptr, bar);
    m_horizontalBar = bar;
    UpdateScrollBars();
}

void ScrollView::Follow(const Ref<ScrollBar>& vertical, const Ref<ScrollBar>& horizontal) {
    // Each bar sets its own axis and passes the present amount for the other.
    if (vertical) vertical->OnChanged += Weak(this, [this](float y) { SetDragAmount({DragAmount().x, y}); });
    if (horizontal)
        horizontal->OnChanged += Weak(this, [this](float x) { SetDragAmount({x, DragAmount().y}); });
}

void ScrollView::OnEnable() {
    views.push_back(this);
}

void ScrollView::OnDisable() {
    std::erase(views, Ref(this));
    // `Press` ignores a view that is not active, so a finger lifted in the meantime would
    // otherwise leave it pressed, and a pressed view takes no wheel.
    m_pressed = m_dragging = false;
    m_velocity = Vec2(0);
}

Ref<CenterOnChild> ScrollView::Pager() const {
    const Ref<CenterOnChild> pager = FindOnContent<CenterOnChild>(OwnObject());
    return pager && pager->IsEnabled() ? pager : nullptr;
}

Ref<WrapContent> ScrollView::Wrap() const {
    return FindOnContent<WrapContent>(OwnObject());
}

Ref<ScrollBar> ScrollView::GetScrollBar() const {
    if (m_movement == Movement::Unrestricted) return nullptr;
    return m_movement == Movement::Vertical ? m_verticalBar : m_horizontalBar;
}

Vec2 ScrollView::Axes() const {
    // Each flag becomes 0 or 1: (0, 1) for vertical, (1, 0) for horizontal and (1, 1) for the
    // rest.
    return Vec2(m_movement != Movement::Vertical, m_movement != Movement::Horizontal);
}

Rect ScrollView::ContentBounds() const {
    // A limited wrap states its whole range, which is used instead of the widgets present now.
    if (const Ref<WrapContent> wrap = Wrap(); wrap && wrap->IsLimited()) {
        return TransformRect(WorldToLocal() * wrap->LocalToWorld(), wrap->RangeBounds());
    }
    optional<Rect> bounds;
    AddWidgetBounds(OwnObject(), WorldToLocal(), bounds);
    // Without content the window itself is the measure, which leaves a range of 0.
    return bounds.value_or(GetPanel()->LocalRect());
}

Vec2 ScrollView::ScrollRange(const Rect& content) const {
    const Vec2 range = (content.Size() - GetPanel()->Size()) * Axes();
    // Content of 1000 in a panel of 400 leaves 600. Anything under half a unit, or negative
    // because the content is smaller, becomes 0.
    return range * glm::step(0.5f, range);
}

Vec2 ScrollView::OffsetToStart(const Rect& content) const {
    // The move that would bring the content's top left corner to the window's. Scrolled 100 up
    // from the start, it is -100.
    return (PointOf(GetPanel()->LocalRect(), Pivot::TopLeft) - PointOf(content, Pivot::TopLeft)) * Axes();
}

const Rect& ScrollView::Measure(optional<Rect>& content) const {
    if (!content) content = ContentBounds();
    return *content;
}

Vec2 ScrollView::Overshoot(Vec2 offset) const {
    optional<Rect> content;
    return Overshoot(offset, content);
}

Vec2 ScrollView::Overshoot(Vec2 offset, optional<Rect>& measured) const {
    const Ref<WrapContent> wrap = Wrap();
    // A pager chooses its own resting places and an unlimited wrap has no end, so neither is held
    // in bounds.
    if (!m_restrictWithinPanel || Pager() || (wrap && !wrap->IsLimited())) return Vec2(0);
    const Rect& content = Measure(measured);
    // `TOWARDS_END` makes the distance from the start positive on both axes. With a range of 600,
    // content moved 650 up has travelled 650; the clamp gives 600, and the way back is -50, or
    // downwards.
    const Vec2 travelled = (offset - OffsetToStart(content)) * TOWARDS_END;
    const Vec2 back = (glm::clamp(travelled, Vec2(0), ScrollRange(content)) - travelled) * TOWARDS_END;
    return glm::length(back) < 0.05f ? Vec2(0) : back;
}

Vec2 ScrollView::DragAmount() const {
    return DragAmount(ContentBounds());
}

Vec2 ScrollView::DragAmount(const Rect& content) const {
    // 150 travelled in a range of 600 gives 0.25. The lower limit of 1 avoids dividing by zero
    // when everything fits.
    return glm::clamp(-OffsetToStart(content) * TOWARDS_END / glm::max(ScrollRange(content), Vec2(1)),
                      Vec2(0), Vec2(1));
}

void ScrollView::SetDragAmount(Vec2 amount) {
    MoveAbsolute(amount * ScrollRange() * TOWARDS_END);
}

void ScrollView::MoveAbsolute(Vec2 offset) {
    Stop();
    // The offset counts from the start of the content, not from where the view is now.
    MoveRelative(OffsetToStart() + offset);
}

void ScrollView::MoveRelative(Vec2 offset) {
    // Keeps the first late update from resetting a view that has already been moved.
    m_placed = true;
    const Ref<Panel> panel = GetPanel();
    AddLocalPosition(offset);
    panel->SetClipOffset(panel->ClipOffset() - offset);
    if (const Ref<WrapContent> wrap = Wrap()) wrap->Wrap();
    UpdateScrollBars();
    // Raised last, when position, clip, wrapping and bars agree.
    OnMoved();
}

void ScrollView::RestrictWithinBounds(bool instant) {
    const Vec2 back = Overshoot();
    if (back == Vec2(0)) return;
    if (!instant) return SpringTo(Vec2(LocalPosition()) + back);
    Stop();
    MoveRelative(back);
}

void ScrollView::SpringBack() {
    if (m_dragEffect == DragEffect::MomentumAndSpring) RestrictWithinBounds(false);
}

void ScrollView::UpdateScrollBars() {
    // Without bars the measuring, which walks the widgets, is spared.
    if (!m_verticalBar && !m_horizontalBar) return;
    const Rect content = ContentBounds();
    const Vec2 range = ScrollRange(content);
    // A panel of 400 with a range of 600 shows 400 / 1000 = 0.4 of its content.
    const Vec2 shown = GetPanel()->Size() / glm::max(GetPanel()->Size() + range, Vec2(1));
    const Vec2 amount = DragAmount(content);
    const bool isHiddenWhileAllShown = m_showScrollBars == ShowCondition::OnlyIfNeeded;
    if (m_horizontalBar) m_horizontalBar->Show(amount.x, shown.x, isHiddenWhileAllShown);
    if (m_verticalBar) m_verticalBar->Show(amount.y, shown.y, isHiddenWhileAllShown);
}

void ScrollView::SetShowScrollBars(ShowCondition condition) {
    m_showScrollBars = condition;
    // Before the panel exists the condition is only stored, for a later update of the bars to use.
    if (GetPanel()) UpdateScrollBars();
}

void ScrollView::SpringTo(Vec2 target, float strength, Action<> onFinished) {
    m_placed = true;
    // The target is a local position of the view's object. A spring replaces any fling.
    m_velocity = Vec2(0);
    m_spring = Spring{target, strength, std::move(onFinished)};
}

void ScrollView::Stop() {
    m_velocity = Vec2(0);
    // The spring is dropped without calling its `onFinished`.
    m_spring.reset();
}

bool ScrollView::CanBeDragged() const {
    optional<Rect> content;
    return CanBeDragged(content);
}

bool ScrollView::CanBeDragged(optional<Rect>& content) const {
    if (!IsActiveAndEnabled()) return false;
    const Ref<WrapContent> wrap = Wrap();
    // The cheap questions come first, so the content is measured only if none of them settles the
    // matter.
    return !m_disableDragIfFits || Pager() || (wrap && !wrap->IsLimited()) ||
           ScrollRange(Measure(content)) != Vec2(0);
}

void ScrollView::Press(bool pressed) {
    if (pressed == m_pressed || !IsActiveAndEnabled()) return;
    m_pressed = pressed;
    const Ref<CenterOnChild> pager = Pager();
    if (pressed) {
        if (!pager) Stop(); // a mere tap lets a pager arrive
        return;
    }
    const bool dragged = std::exchange(m_dragging, false);
    if (m_dragEffect == DragEffect::None) m_velocity = Vec2(0);
    if (dragged && pager) pager->Release(m_velocity);
    // With speed left the view coasts, and `Coast` springs back once it has stopped.
    if (m_velocity == Vec2(0)) SpringBack();
    if (dragged) OnDragFinished();
}

bool ScrollView::Drag(Vec2 delta) {
    // Measured once for both questions, since measuring walks every widget below the view.
    optional<Rect> content;
    if (!m_pressed || !CanBeDragged(content)) return false;
    if (!std::exchange(m_dragging, true)) {
        Stop();
        if (m_smoothDragStart)
            delta -= glm::normalize(delta) * std::min(glm::length(delta), Pointer::DRAG_DISTANCE);
        OnDragStarted();
        content.reset(); // what listens may have changed it
    }
    delta *= Axes();
    const Vec2 back = Overshoot(Vec2(0), content);
    for (const int axis : {0, 1}) {
        // Opposite signs mean that the drag leads further out; a drag back towards the content
        // keeps its full length.
        if (m_dampenOutOfBounds && back[axis] * delta[axis] < 0) delta[axis] *= OVERDRAG_RESISTANCE;
    }
    m_draggedThisFrame += delta;
    MoveRelative(delta);
    return true;
}

void ScrollView::Scroll(float notches) {
    if (m_pressed || notches == 0 || !CanBeDragged()) return;
    if (const Ref<CenterOnChild> pager = Pager()) return pager->Step(notches > 0 ? -1 : 1);

    const Vec2 position = LocalPosition();
    const Vec2 axis = m_movement == Movement::Horizontal ? Vec2(1, 0) : Vec2(0, 1);
    // What is left of a running spring is added, so quick notches add up. With a factor of 2, one
    // notch towards the player is 18 units; if 10 were still to go, the target is 28 ahead. With
    // only 20 left to the end, `Overshoot` gives -8 and the view stops at 20.
    const Vec2 offset = (m_spring ? m_spring->target - position : Vec2(0)) -
                        axis * TOWARDS_END * notches * m_scrollWheelFactor * WHEEL_UNITS;
    SpringTo(position + offset + Overshoot(offset));
}

void ScrollView::OnLateUpdate() {
    if (!std::exchange(m_placed, true)) {
        if (m_startAtBeginning && !Pager()) ResetPosition();
        UpdateScrollBars();
    }
    const float seconds = Time::UnscaledDeltaTime();
    const Vec2 dragged = std::exchange(m_draggedThisFrame, Vec2(0));
    // The velocity below divides by this time.
    if (seconds <= 0) return;
    if (m_dragging) {
        // At 60 frames a second about 66% of the old velocity remains each frame. A finger that
        // rests before its release adds 0, so the fling dies away.
        m_velocity = glm::mix(dragged / seconds, m_velocity, std::exp(-VELOCITY_SMOOTHING * seconds));
    } else if (m_spring) {
        Glide(seconds);
    } else if (m_velocity != Vec2(0)) {
        Coast(seconds);
    }
}

void ScrollView::Coast(float seconds) {
    const float braking = Overshoot() != Vec2(0)
                              ? OVERSHOOT_BRAKING
                              : 1 / std::max(m_momentumAmount * COAST_SECONDS_PER_AMOUNT, 1e-4f);
    const Vec2 slowed = m_velocity * std::exp(-braking * seconds);
    // The exact distance covered while slowing exponentially, so the frame rate does not change
    // how far a fling goes. With a momentum amount of 35 the braking is 1 / 0.28, and 1000 units a
    // second would carry about 280 units.
    const Vec2 travel = (m_velocity - slowed) / braking;
    // Stored before the move, so that a handler of `OnMoved` that calls `Stop` is not overruled.
    m_velocity = glm::length(slowed) < STOPPING_SPEED ? Vec2(0) : slowed;
    MoveRelative(travel);
    if (m_velocity == Vec2(0)) SpringBack();
}

void ScrollView::Glide(float seconds) {
    const Vec2 position = LocalPosition();
    const Vec2 next = SpringStep(position, m_spring->target, m_spring->strength, seconds);
    // Taken out before the move and called after it, so that `onFinished` finds the view in place
    // and may start another spring.
    const optional<Spring> arrived = next == m_spring->target ? std::exchange(m_spring, {}) : std::nullopt;
    MoveRelative(next - position);
    if (arrived) arrived->onFinished();
}

} // namespace kelm
