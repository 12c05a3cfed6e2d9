/*
 * Draws coloured frames over the colliders of the interface layer and keeps them in step with
 * their targets. `CreateColliderSprite` clears the old frames, gathers the colliders and has
 * `ColliderRenderer::CreateSprite` build a frame for each; after that the renderers follow their
 * colliders by themselves in `OnUpdate`. The frames are shared through `g_list`, which the
 * functions that hide, delete and count them walk. `g_isEnabled` outlives a rebuild and is applied
 * again to the new frames.
 */
#include "debug_kit/colliders/collider_visualizationer.h"

#include "core/names/layer_name.h"
#include "core/scene/frame_wait_utils.h"
#include "core/scene/scene_object_utils.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"

#include <cmath>

namespace kelm {
namespace {

constexpr int DEPTH = 10000;

// An entry tests false once its renderer has been destroyed, but stays in the list until
// `DeleteAllSprite`, so test it before use.
List<Ref<ColliderRenderer>> g_list;
bool g_isEnabled = true;
bool g_isRecreate = false;
bool g_isEnableColliderRenderer = false;

/// The size in whole units, as the outline is drawn.
Vec2 WholeSize(const Collider& collider) {
    // Fractions are cut towards zero, not rounded: 120.9 by 40.5 becomes 120 by 40.
    const Vec2 size = collider.LocalRect().Size();
    return {std::trunc(size.x), std::trunc(size.y)};
}

bool HasComponent(const Collider& collider, ColliderVisualizationer::ColorType type) {
    // The two types are opposites, so a collider passes for exactly one of them and gets one
    // frame.
    const bool isButton = static_cast<bool>(collider.GetComponent<UIButtonEvent>());
    return type == ColliderVisualizationer::ColorType::GREEN ? isButton : !isButton;
}

Color GetColor(ColliderVisualizationer::ColorType type) {
    switch (type) {
    case ColliderVisualizationer::ColorType::GREEN: return {0, 1, 0, 1};
    case ColliderVisualizationer::ColorType::RED: return {1, 0, 0, 1};
    }
    return {1, 1, 1, 1};
}

Pivot PivotOf(const Collider& collider) {
    if (const Ref<Sprite> sprite = collider.GetComponent<Sprite>()) return sprite->GetPivot();
    if (const Ref<Widget> widget = collider.GetComponent<Widget>()) return widget->GetPivot();
    // With neither a sprite nor a widget there is no pivot to read, and the centre lights no bar.
    return Pivot::Center;
}

} // namespace

Ref<ColliderRenderer> ColliderRenderer::CreateSprite(const Ref<Collider>& boxCollider, const Color& color) {
    const Ref<SceneObject> frame =
        SceneObjectUtils::InstantiateWithoutClone(TEMPLATE_KEY, boxCollider->GetSceneObject());
    const Ref<ColliderRenderer> renderer = frame->AddComponent<ColliderRenderer>();
    const Ref<Sprite> sprite = frame->GetComponent<Sprite>();
    sprite->SetSize(WholeSize(*boxCollider));
    sprite->SetDepth(DEPTH);
    frame->SetLocalScale(Vec3(1));
    sprite->SetColor(color);
    // `SetWidgetLine` picks bars by their index, so the template must keep its children in the
    // order of `WIDGET_LINE`.
    renderer->Init(sprite, boxCollider, frame->GetChildren(true), PivotOf(*boxCollider));
    return renderer;
}

void ColliderRenderer::Init(const Ref<Sprite>& sprite, const Ref<Collider>& target,
                            List<Ref<SceneObject>> lines, Pivot pivot) {
    m_uISprite = sprite;
    m_boxCollider = target;
    m_widgetLines = std::move(lines);
    SetWidgetLine(pivot);
    // Places the frame at once instead of at the next update. The references must be set before
    // this, as `OnUpdate` destroys the component when one is empty.
    OnUpdate();
}

void ColliderRenderer::SetWidgetLine(Pivot pivot) {
    for (const Ref<SceneObject>& line : m_widgetLines) line->SetActive(false);
    const Vec2 side = PivotFraction(pivot); // 0 at the left or bottom, 1 at the right or top
    using enum WIDGET_LINE;
    // A top left pivot gives (0, 1) and so TOP and LEFT. A value between 0 and 1 matches neither
    // test on its axis.
    const std::pair<WIDGET_LINE, bool> shown[] = {
        {TOP, side.y == 1}, {BOTTOM, side.y == 0}, {LEFT, side.x == 0}, {RIGHT, side.x == 1}};
    for (const auto& [line, isShown] : shown)
        if (isShown && static_cast<size_t>(line) < m_widgetLines.size())
            m_widgetLines[static_cast<size_t>(line)]->SetActive(true);
}

void ColliderRenderer::OnUpdate() {
    // The lines below use both references, so losing either one ends the following here.
    if (!m_uISprite || !m_boxCollider) return DestroyComponent();
    m_uISprite->SetEnabled(m_boxCollider->IsEnabled());
    GetSceneObject()->SetLocalPosition(Vec3(m_boxCollider->LocalRect().Center(), 0));
    m_uISprite->SetSize(WholeSize(*m_boxCollider));
}

namespace ColliderVisualizationer {

bool IsEnabled() {
    return g_isEnabled;
}

void SetIsEnabled(bool isEnabled) {
    g_isEnabled = isEnabled;
    for (const Ref<ColliderRenderer>& renderer : g_list)
        if (renderer) renderer->GetSceneObject()->SetActive(isEnabled);
}

bool IsEnableColliderRenderer() {
    return g_isEnableColliderRenderer;
}

void SetIsEnableColliderRenderer(bool isEnable) {
    g_isEnableColliderRenderer = isEnable;
    RecreateOrDelete(isEnable);
}

void RecreateOrDelete(bool isRecreate) {
    if (!isRecreate) DeleteAllSprite();
}

void CreateColliderSprite() {
    // Without this a second call would lay new frames over the old ones.
    DeleteAllSprite();
    List<Ref<Collider>> areas;
    for (const Ref<SceneObject>& root : SceneObjectUtils::GetRootList())
        for (const Ref<Collider>& area : root->GetComponentsInChildren<Collider>(true))
            if (area->GetSceneObject()->GetLayer() == LayerName::UI) areas.push_back(area);
    for (const ColorType type : {ColorType::GREEN, ColorType::RED})
        for (const Ref<Collider>& area : areas)
            if (HasComponent(*area, type))
                g_list.push_back(ColliderRenderer::CreateSprite(area, GetColor(type)));
    // New frames know nothing of the switch, so those made while it is off are hidden here.
    SetIsEnabled(g_isEnabled);
}

void DeleteAllSprite() {
    for (const Ref<ColliderRenderer>& renderer : g_list)
        if (renderer) renderer->GetSceneObject()->Destroy();
    g_list.clear();
}

void Recreate() {
    // The first call finds false and books the reset; later calls find true and leave, so one
    // reset is pending at most.
    if (std::exchange(g_isRecreate, true)) return;
    FrameWaitUtils::CallWaitForEndOfFrame([] { g_isRecreate = false; });
}

bool IsRecreatePending() {
    return g_isRecreate;
}

void RecreateColliderRenderer() {
    static_cast<void>(g_isEnableColliderRenderer);
}

int Count() {
    return static_cast<int>(
        std::ranges::count_if(g_list, [](const auto& renderer) { return bool(renderer); }));
}

} // namespace ColliderVisualizationer

KELM_COMPONENT(ColliderRenderer)

} // namespace kelm
