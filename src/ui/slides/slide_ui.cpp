/*
 * Runs the slide operations of widget groups and keeps a list of the living groups, from which
 * `IsPlaying` learns whether one is sliding out. Each operation except waiting makes sure of
 * `Init`, updates the flag where needed and calls its hook. Both play operations end in the
 * matching complete operation, whether the animation ran or slides are off. The menu groups copy
 * shared timing into their mover before they hand it a step.
 */
#include "ui/slides/slide_ui.h"

#include "core/settings/config_manager.h"
#include "core/settings/saved_settings.h"
#include "ui/slides/slide_mover.h"

namespace kelm {
namespace {

/// Gives a menu group's mover its objects and timing. The record's curves stay out: menus slide by the eases.
void UpdateMover(SlideMover& mover, const List<Ref<UIDefaultPosition>>& objects, Vec2 distance,
                 bool isIgnoreInterval, const SimpleMenuSlideData& data) {
    // Copied anew before each step, so changed settings reach the next slide. One already running
    // keeps the offsets and durations it was built with.
    mover.m_objectList = objects;
    mover.m_distance = distance;
    mover.m_inDelay = data.m_inDelay;
    mover.m_inDuration = data.m_inDuration;
    mover.m_inEase = data.m_inEase;
    // Only the way in loses its stagger; the out interval still comes from the record.
    mover.m_inInterval = isIgnoreInterval ? 0 : data.m_inInterval;
    mover.m_outDelay = data.m_outDelay;
    mover.m_outDuration = data.m_outDuration;
    mover.m_outEase = data.m_outEase;
    mover.m_outInterval = data.m_outInterval;
    mover.m_isOutReverse = data.m_isOutReverse;
}

} // namespace

KELM_COMPONENT(SimpleMenuSlideUI)
KELM_COMPONENT(ThreeDMenuSlideUI)

bool SlideUIBase::IsPlaying() {
    // Empty references must go first, because the search below dereferences each entry.
    std::erase_if(m_list, [](const Ref<SlideUIBase>& group) { return !group; });
    return std::ranges::any_of(m_list, [](const Ref<SlideUIBase>& group) { return group->m_isPlaying; });
}

bool SlideUIBase::IsInvisible() {
    return ConfigManager::IsDisableSlide() ||
           GameSettingDataExt::IsIgnoreMenuSlideIfNotNull(MngGameSettingData::Data());
}

void SlideUIBase::OnCreate() {
    m_list.push_back(this);
    DoAwake();
}

void SlideUIBase::OnDestroy() {
    std::erase(m_list, Ref(this));
    DoOnDestroy();
}

void SlideUIBase::Init() {
    // The flag is raised before `DoInit` runs, so an `Init` reached from inside the hook returns
    // at once.
    if (std::exchange(m_isInit, true)) return;
    DoInit();
}

void SlideUIBase::DoPlaySlideIn(bool, const Action<>& onCompleted) {
    onCompleted();
}

void SlideUIBase::DoPlaySlideOut(const Action<>& onCompleted) {
    onCompleted();
}

// Each operation that ends a running slide-out clears `m_isPlaying`: otherwise a slide-out cut short would
// keep every button of the game refusing taps.
void SlideUIBase::ReadySlideIn() {
    Init();
    m_isPlaying = false;
    DoReadySlideIn();
}

void SlideUIBase::PlaySlideIn(bool isDelay, Action<> onCompleted) {
    if (IsInvisible()) return CompleteSlideIn(onCompleted);
    Init();
    // Even a group at rest jumps to its offset first, so it waits out a delay there and not in its
    // final place.
    ReadySlideIn();
    m_isPlaying = false;
    DoPlaySlideIn(isDelay, Weak(this, [this, onCompleted] { CompleteSlideIn(onCompleted); }));
}

void SlideUIBase::PlaySlideInIf(bool condition, bool isDelay, Action<> onCompleted) {
    Init();
    if (condition) return PlaySlideIn(isDelay, std::move(onCompleted));
    CompleteSlideIn(onCompleted);
}

void SlideUIBase::CompleteSlideIn(const Action<>& onCompleted) {
    Init();
    m_isPlaying = false;
    DoCompleteSlideIn();
    // Called last, with the state settled: a callback may start a slide-out at once, and nothing
    // here lowers the flag that it raises.
    onCompleted();
}

void SlideUIBase::WaitCompleteSlideIn(const Action<>& onCompleted) {
    DoWaitCompleteSlideIn(onCompleted);
}

void SlideUIBase::ReadySlideOut() {
    Init();
    DoReadySlideOut();
}

void SlideUIBase::PlaySlideOut(Action<> onCompleted) {
    if (IsInvisible()) return CompleteSlideOut(onCompleted);
    Init();
    ReadySlideOut();
    // Must be raised before the hook. The base's hook calls back within the call, and raising the
    // flag afterwards would leave it set with no slide running.
    m_isPlaying = true;
    DoPlaySlideOut(Weak(this, [this, onCompleted] {
        m_isPlaying = false;
        CompleteSlideOut(onCompleted);
    }));
}

void SlideUIBase::CompleteSlideOut(const Action<>& onCompleted) {
    Init();
    m_isPlaying = false;
    DoCompleteSlideOut();
    // Last for the same reason as in `CompleteSlideIn`: the callback may begin another slide of
    // this group.
    onCompleted();
}

void SimpleMenuSlideUI::UpdateParam() {
    const SimpleMenuSlideData& data = SimpleMenuSlideData::Menu();
    // The vertical part is 0, and the horizontal one is the same for each group that uses this
    // record.
    UpdateMover(*m_slideMover, m_objectList, {data.m_distance, 0}, m_isIgnoreInterval, data);
}

void ThreeDMenuSlideUI::UpdateParam() {
    // The record's own `m_distance` is not used here; it gives only the timing, the eases and the
    // side to leave by.
    UpdateMover(*m_slideMover, m_objectList, {m_distance, m_distanceY}, m_isIgnoreInterval,
                SimpleMenuSlideData::ThreeDMenu());
}

} // namespace kelm
