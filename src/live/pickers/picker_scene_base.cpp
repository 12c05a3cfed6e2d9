/*
 * Runs the way in and the two ways out of a picker screen. Both exits go through `DoPreMove`,
 * which plays the slide-out and passes along the action to run on its completion. Where the scene
 * gives no action, loading the free live's set-up takes its place.
 */
#include "live/pickers/picker_scene_base.h"

#include "doors/free_live_setup_scene.h"

namespace kelm {

void PickerSceneBase::SlideIn(Action<> onSlidIn) {
    m_slideUI->ReadySlideIn();
    m_slideUI->PlaySlideIn(true, std::move(onSlidIn));
}

void PickerSceneBase::RegisterWays(Action<> onDecide) {
    m_backButtonUI->mReleased(Weak(this, [this] { OnReleasedBackButtonUI(); }));
    m_decideButtonUI->mReleased =
        Weak(this, [this, onDecide] { DoPreMove(onDecide ? onDecide : Action<>(FreeLiveSetupDoor::Load)); });
}

void PickerSceneBase::DoPreMove(Action<> onCompleted) {
    m_slideUI->PlaySlideOut(std::move(onCompleted));
}

bool PickerSceneBase::DoOnReleasedBackButtonUI() {
    if (m_backButtonUI->CannotTapSelf()) return false;
    const Action<>& onBack = OnBackAction();
    DoPreMove(onBack ? onBack : Action<>(FreeLiveSetupDoor::Load));
    return true;
}

} // namespace kelm
