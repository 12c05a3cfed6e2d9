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
/// Of the edge lines, in design units; the edges that the widget's pivot lies on are drawn thicker.
constexpr float LINE_WIDTH = 2;
constexpr float PIVOT_LINE_WIDTH = 5;
constexpr float FILL_ALPHA = 0.06f;

List<Ref<ColliderRenderer>> g_list;
bool g_isEnabled = true;
bool g_isRecreate = false;
bool g_isEnableColliderRenderer = false;

/// The size in whole units, as the outline is drawn.
Vec2 WholeSize(const Collider& collider) {
    const Vec2 size = collider.LocalRect().Size();
    return {std::trunc(size.x), std::trunc(size.y)};
}

Ref<Sprite> AddBox(const string& name, const Ref<SceneNode>& parent, const Color& color) {
    const Ref<Sprite> box = SceneObject::Create(name, parent)->AddComponent<Sprite>();
    box->SetSpriteName("shape_box");
    box->SetColor(color);
    box->SetDepth(DEPTH);
    return box;
}

bool HasComponent(const Collider& collider, ColliderVisualizationer::ColorType type) {
    const bool isButton = static_cast<bool>(collider.GetComponent<UIButtonEvent>());
    return type == ColliderVisualizationer::ColorType::GREEN ? isButton : !isButton;
}

} // namespace

Ref<ColliderRenderer> ColliderRenderer::CreateSprite(const Ref<Collider>& boxCollider, const Color& color) {
    // A plain widget holds the faint box and the lines, which would otherwise take on the box's alpha.
    const Ref<SceneObject> frame = SceneObject::Create("ColliderRenderer", boxCollider->GetSceneObject());
    frame->AddComponent<Widget>()->SetDepth(DEPTH);
    const Ref<Sprite> sprite = AddBox("box", frame, {color.r, color.g, color.b, color.a * FILL_ALPHA});
    List<Ref<SceneObject>> lines;
    for (const char* edge : {"top", "bottom", "left", "right"})
        lines.push_back(AddBox(edge, frame, color)->GetSceneObject());
    frame->SetLayerRecursively(LayerName::UI);
    const Ref<Widget> own = boxCollider->GetComponent<Widget>();
    const Ref<ColliderRenderer> renderer = frame->AddComponent<ColliderRenderer>();
    renderer->Init(sprite, boxCollider, std::move(lines), own ? own->GetPivot() : Pivot::Center);
    return renderer;
}

void ColliderRenderer::Init(const Ref<Sprite>& sprite, const Ref<Collider>& target,
                            List<Ref<SceneObject>> lines, Pivot pivot) {
    m_uISprite = sprite;
    m_boxCollider = target;
    m_widgetLines = std::move(lines);
    SetWidgetLine(pivot);
    OnUpdate();
}

void ColliderRenderer::SetWidgetLine(Pivot pivot) {
    // Every edge is drawn, so that a centred area has a frame too.
    const Vec2 side = PivotFraction(pivot); // 0 at the left or bottom, 1 at the right or top
    m_pivotLines = {side.y == 1, side.y == 0, side.x == 0, side.x == 1};
}

void ColliderRenderer::OnUpdate() {
    if (!m_uISprite || !m_boxCollider) return DestroyComponent();
    const Vec2 size = WholeSize(*m_boxCollider);
    const bool isEnabled = m_boxCollider->IsEnabled();
    m_uISprite->SetEnabled(isEnabled);
    GetSceneObject()->SetLocalPosition(Vec3(m_boxCollider->LocalRect().Center(), 0));
    m_uISprite->SetSize(size);
    const Vec2 half = size / 2.f;
    const auto width = [&](WIDGET_LINE line) {
        return m_pivotLines[static_cast<size_t>(line)] ? PIVOT_LINE_WIDTH : LINE_WIDTH;
    };
    using enum WIDGET_LINE;
    const std::pair<Vec2, Vec2> placements[] = {{{0, half.y}, {size.x, width(TOP)}},
                                                {{0, -half.y}, {size.x, width(BOTTOM)}},
                                                {{-half.x, 0}, {width(LEFT), size.y}},
                                                {{half.x, 0}, {width(RIGHT), size.y}}};
    for (size_t i = 0; i < m_widgetLines.size() && i < std::size(placements); ++i) {
        m_widgetLines[i]->SetLocalPosition(Vec3(placements[i].first, 0));
        const Ref<Sprite> line = m_widgetLines[i]->GetComponent<Sprite>();
        line->SetSize(placements[i].second);
        line->SetEnabled(isEnabled);
    }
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
    isRecreate ? CreateColliderSprite() : DeleteAllSprite();
}

void CreateColliderSprite() {
    DeleteAllSprite();
    List<Ref<Collider>> areas;
    for (const Ref<SceneObject>& root : SceneObjectUtils::GetRootList())
        for (const Ref<Collider>& area : root->GetComponentsInChildren<Collider>(true))
            if (area->GetSceneObject()->GetLayer() == LayerName::UI) areas.push_back(area);
    for (const ColorType type : {ColorType::GREEN, ColorType::RED})
        for (const Ref<Collider>& area : areas)
            if (HasComponent(*area, type))
                g_list.push_back(ColliderRenderer::CreateSprite(area, GetColor(type)));
    SetIsEnabled(g_isEnabled);
}

void DeleteAllSprite() {
    for (const Ref<ColliderRenderer>& renderer : g_list)
        if (renderer) renderer->GetSceneObject()->Destroy();
    g_list.clear();
}

void Recreate() {
    if (std::exchange(g_isRecreate, true)) return;
    FrameWaitUtils::CallWaitForEndOfFrame([] { g_isRecreate = false; });
}

bool IsRecreatePending() {
    return g_isRecreate;
}

void RecreateColliderRenderer() {
    if (g_isEnableColliderRenderer) CreateColliderSprite();
}

int Count() {
    return static_cast<int>(
        std::ranges::count_if(g_list, [](const auto& renderer) { return bool(renderer); }));
}

Color GetColor(ColorType type) {
    switch (type) {
    case ColorType::GREEN: return {0, 1, 0, 1};
    case ColorType::RED: return {1, 0, 0, 1};
    }
    return {1, 1, 1, 1};
}

} // namespace ColliderVisualizationer

KELM_COMPONENT(ColliderRenderer)

} // namespace kelm
