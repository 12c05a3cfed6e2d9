#include "ui/slides/slide_ui.h"

#include "core/settings/config_manager.h"
#include "core/settings/saved_settings.h"
#include "platform/widgets/canvas.h"
#include "ui/slides/slide_mover.h"

namespace kelm {
namespace {

List<Ref<SlideUIBase>> slidingOut;

} // namespace

KELM_COMPONENT(SimpleMenuSlideUI)
KELM_COMPONENT(ThreeDMenuSlideUI)

bool SlideUIBase::IsPlaying() {
    std::erase_if(slidingOut, [](const Ref<SlideUIBase>& group) { return !group; });
    return !slidingOut.empty();
}

bool SlideUIBase::IsInvisible() {
    return ConfigManager::IsDisableSlide() || MngGameSettingData::Data()->IsIgnoreMenuSlide();
}

SlideMover& SlideUIBase::Interrupt() {
    std::erase(slidingOut, Ref(this));
    if (!m_slideMover) m_slideMover = New<SlideMover>();
    UpdateParam(*m_slideMover);
    return *m_slideMover;
}

void SlideUIBase::ReadySlideIn() {
    Interrupt().ReadySlideIn();
}

void SlideUIBase::PlaySlideIn(bool isDelay, Action<> onCompleted) {
    ReadySlideIn();
    if (IsInvisible() || m_slideMover->objects.empty()) return CompleteSlideIn(onCompleted);
    m_slideMover->PlaySlideIn(isDelay, Weak(this, [this, onCompleted] { CompleteSlideIn(onCompleted); }));
}

void SlideUIBase::PlaySlideInIf(bool condition, bool isDelay, Action<> onCompleted) {
    if (condition) return PlaySlideIn(isDelay, std::move(onCompleted));
    CompleteSlideIn(onCompleted);
}

void SlideUIBase::CompleteSlideIn(const Action<>& onCompleted) {
    Interrupt().CompleteSlideIn();
    onCompleted();
}

void SlideUIBase::WaitCompleteSlideIn(const Action<>& onCompleted) {
    (m_slideMover ? *m_slideMover : Interrupt()).WaitCompleteSlideIn(onCompleted);
}

void SlideUIBase::ReadySlideOut() {
    if (!m_slideMover) m_slideMover = New<SlideMover>();
    UpdateParam(*m_slideMover);
    m_slideMover->ReadySlideOut();
}

void SlideUIBase::PlaySlideOut(Action<> onCompleted) {
    SlideMover& mover = Interrupt();
    mover.ReadySlideOut();
    if (IsInvisible() || mover.objects.empty()) return CompleteSlideOut(onCompleted);
    slidingOut.push_back(this);
    mover.PlaySlideOut(Weak(this, [this, onCompleted] { CompleteSlideOut(onCompleted); }));
}

void SlideUIBase::CompleteSlideOut(const Action<>& onCompleted) {
    Interrupt().CompleteSlideOut();
    onCompleted();
}

void SimpleMenuSlideUI::UpdateObjects(SlideMover& mover) const {
    if (m_isIgnoreInterval) mover.timing.InInterval = 0;
    mover.objects = m_objectList;
    if (!m_objectList.empty()) return;
    for (const Ref<Transform>& child : GetAllChild()) {
        if (const auto object = child->GetComponent<UIDefaultPosition>()) mover.objects.push_back(object);
    }
}

void SimpleMenuSlideUI::UpdateParam(SlideMover& mover) {
    mover.timing = SimpleMenuSlideData::Menu();
    mover.distance = {mover.timing.Distance * Canvas::ScreenExtent().x / Canvas::DESIGN_WIDTH, 0};
    UpdateObjects(mover);
}

void ThreeDMenuSlideUI::UpdateParam(SlideMover& mover) {
    mover.timing = SimpleMenuSlideData::ThreeDMenu();
    mover.distance = Vec2(m_distance, m_distanceY) * Canvas::ScreenExtent() /
                     Vec2(Canvas::DESIGN_WIDTH, Canvas::DESIGN_HEIGHT);
    UpdateObjects(mover);
}

} // namespace kelm
