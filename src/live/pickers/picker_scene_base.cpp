#include "live/pickers/picker_scene_base.h"

#include "doors/free_live_setup_scene.h"

namespace kelm {

void PickerSceneBase::Open(Action<> onDecide, Action<> onBack, Action<> onSlidIn) {
    SetWays(std::move(onDecide), std::move(onBack));
    SlideIn(std::move(onSlidIn));
}

void PickerSceneBase::SetWays(Action<> onDecide, Action<> onBack) {
    m_onBack = onBack ? onBack : FreeLiveSetupDoor::Load;
    m_backButtonUI->mReleased = Weak(this, [this] { OnReleasedBackButtonUI(); });
    m_decideButtonUI->mReleased =
        Weak(this, [this, onDecide] { DoPreMove(onDecide ? onDecide : Action<>(FreeLiveSetupDoor::Load)); });
}

void PickerSceneBase::SlideIn(Action<> onSlidIn) {
    m_slideUI->ReadySlideIn();
    m_slideUI->PlaySlideIn(true, std::move(onSlidIn));
}

void PickerSceneBase::DoPreMove(Action<> onCompleted) {
    m_slideUI->PlaySlideOut(std::move(onCompleted));
}

bool PickerSceneBase::DoOnReleasedBackButtonUI() {
    if (m_backButtonUI->CannotTapSelf()) return false;
    DoPreMove(m_onBack);
    return true;
}

} // namespace kelm
