#include "ui/tutorial/tutorial_highlight_ui.h"

#include <cmath>

#include "platform/widgets/canvas.h"
#include "platform/widgets/hierarchy.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/pointer.h"
#include "ui/tutorial/scene_object_container_ui.h"

namespace kelm {
namespace {

/// How far the dimming reaches past the screen's edges, in design units.
constexpr float FADE_OVERHANG = 4;

/// The depth of the nearest panel on the node or above it, 0 without one.
int NearestPanelDepth(const SceneNode& node) {
    for (const SceneObject* object = &node.OwnObject(); object; object = object->ParentObject())
        if (const Panel* panel = ComponentOf<Panel>(*object)) return panel->Depth();
    return 0;
}

/// The layer that the node draws in. A panel's layer is its sorting order, and one of 0 draws in the layer
/// of the panel above, so the nearest with an order of its own gives it.
int NearestPanelLayer(const SceneNode& node) {
    for (const SceneObject* object = &node.OwnObject(); object; object = object->ParentObject()) {
        const Panel* panel = ComponentOf<Panel>(*object);
        if (panel && panel->SortingOrder() != 0) return panel->SortingOrder();
    }
    return 0;
}

} // namespace

KELM_COMPONENT(TutorialHighlightUI)
KELM_COMPONENT(TutorialTapIconUI)

Ref<TutorialHighlightUI> TutorialHighlightUI::Play(const Ref<SceneNode>& target, optional<int> depth) {
    const Ref<TutorialHighlightUI>& original = RegisteredInstance();
    if (!original) Throw(ErrorKind::InvalidOperation, "No highlight template is registered");
    const Ref<TutorialHighlightUI> highlight = Instantiate(original, target->GetParent());
    highlight->DoPlay(target, depth);
    return highlight;
}

void TutorialHighlightUI::Init() {
    if (std::exchange(m_isInit, true)) return;
    m_defaultAlpha = m_fadeUI->Alpha();
    SetActive(false);
}

void TutorialHighlightUI::DoPlay(const Ref<SceneNode>& target, optional<int> depth) {
    Init();
    const Ref<Transform> parent = target->GetParent();
    const int chosen = depth.value_or(NearestPanelDepth(*parent) + 1);
    m_panelUI->SetDepth(chosen);
    // Sorting orders are absolute layers here: an overlay in a layer below the one that the target draws in
    // would leave the target under its own bar or dialog, and the guide's way on out of reach. In that layer
    // the overlay comes in front of what is there now, and a dialog opened later comes in front of it.
    m_panelUI->SetSortingOrder(std::max(chosen, NearestPanelLayer(*parent)));
    m_panelUI->BringToFront();

    m_target = target->GetSceneObject();
    m_defaultParent = parent;
    SafeSetParent(parent);
    // The panel takes the parent's rectangle, so that what the target is anchored to stays where it was.
    if (const Ref<Widget> frame = parent->GetComponent<Widget>()) {
        m_panelUI->SetPivot(frame->GetPivot());
        m_panelUI->SetSize(frame->GetLocalRect().Size());
    }
    SetLocalPosition(Vec3(0));
    m_target->SafeSetParent(m_panelUI);
    // Every panel under the overlay, the target's own among them, is lifted over it, and stays so.
    for (const Ref<Panel>& panel : GetComponentsInChildren<Panel>(true)) {
        if (panel == m_panelUI) continue;
        panel->SetDepth(panel->Depth() + chosen);
        panel->SetSortingOrder(panel->SortingOrder() + chosen);
    }

    SetActive(false);
    SetActive(true);
    CoverScreen();
    m_fadeUI->SetAlpha(0);
    m_tween.Kill();
    m_tween = TweenUtils::To(
                  this, [this](float alpha) { m_fadeUI->SetAlpha(alpha); }, 0, m_defaultAlpha, m_duration)
                  .SetDelay(m_delay)
                  .SetUnscaled();
}

void TutorialHighlightUI::OnLateUpdate() {
    CoverScreen();
}

void TutorialHighlightUI::CoverScreen() {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    if (!canvas) return;
    const Vec2 half = Canvas::ScreenExtent() / 2.f + FADE_OVERHANG;
    Vec2 min(INFINITY), max(-INFINITY);
    for (const Vec2& corner : {Vec2(-half.x, -half.y), Vec2(half.x, -half.y), Vec2(-half.x, half.y), half}) {
        const Vec2 local = InverseTransformPoint(canvas->TransformPoint(Vec3(corner, 0)));
        min = glm::min(min, local);
        max = glm::max(max, local);
    }
    if (!std::isfinite(min.x + min.y + max.x + max.y)) return;
    const Vec2 centre = (min + max) / 2.f;
    m_fadeUI->SetPivot(Pivot::Center);
    m_fadeUI->SetSize(max - min);
    m_fadeUI->SetLocalPosition(Vec3(centre, 0));
    // The panel keeps touches from the screen even while the dimming is still clear.
    const Ref<Collider> collider = GetComponent<Collider>();
    collider->SetSize(max - min);
    collider->SetCenter(centre - m_panelUI->GetLocalRect().Center());
}

void TutorialHighlightUI::Stop() {
    Init();
    if (m_target) m_target->SafeSetParent(m_defaultParent);
    m_target = nullptr;
    m_tween.Kill();
    DestroySceneObject();
}

void TutorialTapIconUI::Init() {
    if (!std::exchange(m_isInit, true)) CachableBehaviour::SetActive(false);
}

void TutorialTapIconUI::SetActive(bool isActive) {
    Init();
    CachableBehaviour::SetActive(isActive);
}

} // namespace kelm

namespace kelm::tutorial_live {

void TutorialLiveHighlightUI::Play(const List<Ref<Component>>& targets, const Ref<SceneNode>& parent,
                                   optional<int> depth) {
    Stop();
    m_containerUI = SceneObjectContainerUI::Create(targets, parent);
    m_highlightUI = TutorialHighlightUI::Play(m_containerUI, depth);
}

void TutorialLiveHighlightUI::Play(const Ref<Component>& target, optional<int> depth) {
    Stop();
    m_highlightUI = TutorialHighlightUI::Play(target, depth);
}

void TutorialLiveHighlightUI::Stop() {
    StopIfNotNull(std::exchange(m_highlightUI, nullptr));
    CleanupIfNotNull(std::exchange(m_containerUI, nullptr));
}

} // namespace kelm::tutorial_live
