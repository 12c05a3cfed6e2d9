#include "live/pickers/carousel_ui.h"

#include "base/numeric.h"
#include "core/scene/mathf_utils.h"
#include "core/scene/template_copies.h"
#include "platform/widgets/center_on_child.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/wrap_content.h"
#include "ui/buttons/button_event.h"
#include "ui/lists/scroll_sound.h"

namespace kelm {

KELM_COMPONENT(CarouselUI)

namespace {

/// Where `value` stands between `min` and `max`, unclamped; 0 when they are the same.
float InverseLerp(float min, float max, float value) {
    return min == max ? 0 : (value - min) / (max - min);
}

/// From `start` towards `end` by `amount`, in this order of operations, on which the truncated depth
/// depends.
float Lerp(float start, float end, float amount) {
    return start + (end - start) * amount;
}

} // namespace

void CarouselItemUI::FallOff(float distance) {
    const float along = std::clamp(InverseLerp(m_distanceMin, m_distanceMax, distance), 0.f, 1.f);
    const float amount = m_animationCurve.Evaluate01(along);
    SetLocalScale(Vec2(Lerp(m_scaleMax, m_scaleMin, amount)));
    // One depth for the whole item, so that a nearer item draws wholly over a farther one.
    const int depth = ToInt(Lerp(float(m_depthMax), float(m_depthMix), amount));
    for (const Ref<Widget>& widget : m_baseUI->GetComponentsInChildren<Widget>(true)) widget->SetDepth(depth);
    const float gray = Lerp(m_colorMax, m_colorMin, amount);
    SetColor({gray, gray, gray, 1});
}

void CarouselUI::OnCreate() {
    CachableBehaviour::OnCreate();
    Init();
}

void CarouselUI::Init() {
    if (std::exchange(m_isInit, true)) return;
    m_items = KelmUtils::CreateChildren(m_wrapContentUI, m_itemUIOriginal, m_count);
    // Each shows nothing until the carousel is filled.
    for (int i = 0; i < m_count; ++i) {
        m_items[i]->SetName(fmt::format("{:04}", i));
        m_items[i]->SetActive(false);
    }
    m_centerOnChildUI->onCenter = Weak(this, [this](const Ref<SceneObject>& centered) {
        if (const Ref<CarouselItemUI> item = centered->GetComponent<CarouselItemUI>()) mCentered(item->Index);
    });
    m_leftArrowUI->mReleased = Weak(this, [this] { m_centerOnChildUI->Step(-1); });
    m_rightArrowUI->mReleased = Weak(this, [this] { m_centerOnChildUI->Step(+1); });
}

void CarouselUI::SetDisp(int count, Func<bool(CarouselItemUI&)> show) {
    Init();
    SetActive(count > 0);
    m_arrowPanel->SetActive(count > 0);
    if (count <= 0) return;

    // Silent in this frame and the next, in which the items are laid out again.
    m_isPlayingSe = true;
    m_wrapContentUI->onInitializeItem =
        Weak(this, [=, this](const Ref<SceneObject>& object, int, int realIndex) {
            Init();
            PlayScrollSe();
            CarouselItemUI& item = *object->GetComponent<CarouselItemUI>();
            item.Index = MathfUtils::Wrap(realIndex, 0, count);
            object->SetActive(show(item));
        });
    m_wrapContentUI->SortByName();
    CenterOnFirst();
    // Once this frame's layout has run: centre once more, which also tells the centred item.
    CallWaitForEndOfFrame(Weak(this, [this] {
        m_centerOnChildUI->Recenter();
        CenterOnFirst();
        CallWaitForEndOfFrame(Weak(this, [this] { m_isPlayingSe = false; }));
    }));
}

void CarouselUI::CenterOnFirst() {
    m_centerOnChildUI->CenterOnImmediateWithoutCallback(m_items[0]);
    m_scrollViewUI->Stop();
    m_wrapContentUI->Wrap();
}

void CarouselUI::PlayScrollSe() {
    if (m_isPlayingSe) return;
    m_isPlayingSe = true;
    KelmUtils::PlayScrollSe();
    CallWaitForEndOfFrame(Weak(this, [this] { m_isPlayingSe = false; }));
}

void CarouselUI::OnLateUpdate() {
    if (m_items.empty()) return;
    // Along the row, in design units, wherever the row stands. Measured on the screen, a row sliding out
    // sideways would bring a neighbour to the middle and choose it, and a picker, which reads its choice once
    // its slide-out is over, would hand back that neighbour.
    const auto distanceOf = [this](const Ref<CarouselItemUI>& item) {
        return std::abs(InverseTransformPoint(item->Position()).x);
    };
    // An item switched off stays as it was, as it would with no update of its own.
    for (const Ref<CarouselItemUI>& item : m_items)
        if (item->IsActiveInHierarchy()) item->FallOff(distanceOf(item));
    // The largest picture is the one the player sees as chosen, whatever the shape of the fall-off.
    m_realCenterItem =
        std::ranges::max(m_items, {}, [](const Ref<CarouselItemUI>& item) { return item->LocalScale().x; });
    if (m_realCenterItem->IsActiveSelf()) mChangeItem(m_realCenterItem->Index);
}

} // namespace kelm
