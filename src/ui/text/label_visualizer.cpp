/*
 * Frames are drawn over widgets from code, to make the areas of labels visible. The renderer ties
 * one sprite to a target and copies the target's size, pivot and enabled state on each update. The
 * static side gathers the labels under the scene roots, makes their frames and keeps them in one
 * shared list. Showing, hiding and deleting work through that list alone, so a frame made by
 * calling `CreateSprite` directly is not reached by them.
 */
#include "ui/text/label_visualizer.h"

#include "core/names/layer_name.h"
#include "core/scene/frame_wait_utils.h"
#include "core/scene/scene_object_utils.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"

namespace kelm {

KELM_COMPONENT(UILabelRenderer)
KELM_COMPONENT(UILabelVisaulizationer)

Ref<UILabelRenderer> UILabelRenderer::CreateSprite(const Ref<Widget>& widget, const Color& color) {
    // Drawn in code: a frame of the common atlas stands for a template object.
    const Ref<SceneObject> object = SceneObject::Create("ColliderRenedrer", widget);
    // Sprite and renderer share one object, so hiding or destroying the renderer's object takes
    // the drawn frame with it.
    const Ref<Sprite> sprite = object->AddComponent<Sprite>();
    const Ref<UILabelRenderer> renderer = object->AddComponent<UILabelRenderer>();
    sprite->SetSpriteName("shape_frame");
    sprite->SetSize(static_cast<float>(widget->Width()), static_cast<float>(widget->Height()));
    sprite->SetDepth(10000);
    sprite->SetColor(color);
    object->SetLocalScale(Vec3(1));
    object->SetLocalPosition(Vec3(0));
    const Ref<Sprite> own = widget->GetComponent<Sprite>();
    renderer->Init(sprite, widget, own ? own->GetPivot() : widget->GetPivot());
    // Run once by hand, so that size, place and enabled state match the widget before the first
    // regular update.
    renderer->OnUpdate();
    return renderer;
}

void UILabelRenderer::Init(const Ref<Sprite>& sprite, const Ref<Widget>& target, Pivot pivot) {
    m_uISprite = sprite;
    m_target = target;
    SetPos(pivot);
}

void UILabelRenderer::SetPos(Pivot pivot) {
    if (!m_target || !m_uISprite) return;
    // Halves of whole units, towards zero.
    const float w = static_cast<float>(m_target->Width() / 2), h = static_cast<float>(m_target->Height() / 2);
    Vec2 offset(0);
    // The offset leads from the pivot to the widget's centre, with y upwards. A widget of 100 by
    // 41 gives w = 50 and h = 20, so TopLeft moves the frame by (50, -20); a centred pivot keeps
    // zero.
    switch (pivot) {
    case Pivot::TopLeft: offset = {w, -h}; break;
    case Pivot::Top: offset = {0, -h}; break;
    case Pivot::TopRight: offset = {-w, -h}; break;
    case Pivot::Left: offset = {w, 0}; break;
    case Pivot::Right: offset = {-w, 0}; break;
    case Pivot::BottomLeft: offset = {w, h}; break;
    case Pivot::Bottom: offset = {0, h}; break;
    case Pivot::BottomRight: offset = {-w, h}; break;
    default: break;
    }
    m_uISprite->SetLocalPosition(Vec3(offset, 0));
}

void UILabelRenderer::OnUpdate() {
    if (!m_uISprite || !m_target) return DestroyComponent();
    m_uISprite->SetEnabled(m_target->IsEnabled());
    SetPos(m_target->GetPivot());
    m_uISprite->SetSize(static_cast<float>(m_target->Width()), static_cast<float>(m_target->Height()));
}

void UILabelVisaulizationer::SetIsEnabled(bool isEnabled) {
    // Kept even while there are no frames, because `CreateColliderSprite` applies it to the ones
    // it makes.
    m_isEnabled = isEnabled;
    for (const Ref<UILabelRenderer>& renderer : m_list) {
        // An entry stays in the list after its frame has gone, hence the test.
        if (renderer) renderer->GetSceneObject()->SetActive(isEnabled);
    }
}

void UILabelVisaulizationer::SetIsEnableColliderRenderer(bool isEnable) {
    m_isEnableColliderRenderer = isEnable;
    RecreateOrDelete(isEnable);
}

void UILabelVisaulizationer::RecreateOrDelete(bool isRecreate) {
    if (!isRecreate) DeleteAllSprite();
}

void UILabelVisaulizationer::CreateColliderSprite() {
    // Clearing first makes a repeated call replace the frames instead of stacking a second set.
    DeleteAllSprite();
    // Labels are collected before any frame is made, since each frame adds an object below its
    // label and would change the hierarchy being walked.
    List<Ref<Label>> labels;
    for (const Ref<SceneObject>& root : SceneObjectUtils::GetRootList()) {
        for (const Ref<Label>& label : root->GetComponentsInChildren<Label>(true)) {
            if (label->GetLayer() == LayerName::UI) labels.push_back(label);
        }
    }
    for (const ColorType type : EnumValues<ColorType>()) {
        for (const Ref<Label>& label : labels)
            m_list.push_back(UILabelRenderer::CreateSprite(label, GetColor(type)));
    }
    SetIsEnabled(m_isEnabled);
}

void UILabelVisaulizationer::DeleteAllSprite() {
    for (const Ref<UILabelRenderer>& renderer : m_list) {
        if (renderer) renderer->GetSceneObject()->Destroy();
    }
    m_list.clear();
}

Color UILabelVisaulizationer::GetColor(ColorType type) {
    return type == ColorType::GREEN ? Color(0, 1, 0) : Color::White();
}

void UILabelVisaulizationer::Recreate() {
    if (m_isRecreate) return;
    m_isRecreate = true;
    FrameWaitUtils::CallWaitForEndOfFrame([] { m_isRecreate = false; });
}

} // namespace kelm
