/*
 * Moves four groups of UI between their default positions and positions pushed outwards. Ready
 * places them at once, DoPlay tweens a value between 0 and 1, and both go through OnUpdate, which
 * turns that value into offsets.
 */
#include "menus/home/tween_controller.h"

#include "core/settings/saved_settings.h"
#include "ui/layout/default_position.h"

namespace kelm::home {

KELM_COMPONENT(TweenController)

void TweenController::Ready(bool isHorizontalOnly) {
    // With slides switched off the groups start in view, since a later move in may have nothing to
    // animate.
    OnUpdate(GameSettingDataExt::IsIgnoreMenuSlideIfNotNull(MngGameSettingData::Data()) ? 0 : 1,
             isHorizontalOnly);
}

void TweenController::DoPlay(bool isOut, bool isDelay, bool isHorizontalOnly, bool isIgnoreGameSetting,
                             Action<> onCompleted) {
    if (GameSettingDataExt::IsIgnoreMenuSlideIfNotNull(MngGameSettingData::Data()) && !isIgnoreGameSetting) {
        OnUpdate(0, isHorizontalOnly);
        return onCompleted();
    }
    // Two tweens writing the same positions would fight, so the running one is stopped before the
    // new one starts.
    m_tweener.Kill();
    const float to = isOut ? 1 : 0;
    const auto place = [this, isHorizontalOnly](float t) { OnUpdate(t, isHorizontalOnly); };
    m_tweener = TweenUtils::To(this, place, 1 - to, to, m_duration)
                    .SetEase(m_ease)
                    .SetDelay(isDelay, m_delay)
                    .SetUnscaled()
                    .OnCompleteSafe(this, Weak(this, [this, to, isHorizontalOnly, onCompleted] {
                                        // Sets the exact end position before the callback, so
                                        // whatever onCompleted starts finds the groups in place.
                                        OnUpdate(to, isHorizontalOnly);
                                        onCompleted();
                                    }));
}

void TweenController::OnUpdate(float t, bool isHorizontalOnly) {
    const float out = std::clamp(t, 0.f, 1.f);
    // Offsets count from the default position, not the current one, so repeated calls do not add
    // up. With an offset of 420, a value of 0.5 puts the left group 210 to the left.
    m_leftUI->SetLocalPositionX(GetDefaultPosX(m_leftUI) - out * m_horizontalOffset);
    m_rightUI->SetLocalPositionX(GetDefaultPosX(m_rightUI) + out * m_horizontalOffset);
    if (isHorizontalOnly) return;
    m_topUI->SetLocalPositionY(GetDefaultPosY(m_topUI) + out * m_verticalOffset);
    m_bottomUI->SetLocalPositionY(GetDefaultPosY(m_bottomUI) - out * m_verticalOffset);
}

} // namespace kelm::home
