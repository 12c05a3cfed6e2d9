#include "menus/home/tween_controller.h"

#include "core/settings/saved_settings.h"
#include "ui/layout/default_position.h"

namespace kelm::home {

KELM_COMPONENT(TweenController)

void TweenController::Ready(bool isHorizontalOnly) {
    Place(MngGameSettingData::Data()->IsIgnoreMenuSlide() ? 0 : 1, isHorizontalOnly);
}

void TweenController::DoPlay(const Move& move, Action<> onCompleted) {
    if (MngGameSettingData::Data()->IsIgnoreMenuSlide() && !move.isIgnoreGameSetting) {
        Place(0, move.isHorizontalOnly);
        return onCompleted();
    }
    m_tweener.Kill();
    const float to = move.isOut ? 1 : 0;
    const auto place = [this, move](float out) { Place(out, move.isHorizontalOnly); };
    m_tweener = TweenUtils::To(this, place, 1 - to, to, m_duration)
                    .SetEase(m_ease)
                    .SetDelay(move.isDelay, m_delay)
                    .SetUnscaled()
                    .OnCompleteSafe(this, std::move(onCompleted));
}

void TweenController::Place(float out, bool isHorizontalOnly) {
    out = std::clamp(out, 0.f, 1.f);
    m_leftUI->SetLocalPositionX(GetDefaultPosX(m_leftUI) - out * m_horizontalOffset);
    m_rightUI->SetLocalPositionX(GetDefaultPosX(m_rightUI) + out * m_horizontalOffset);
    if (isHorizontalOnly) return;
    m_topUI->SetLocalPositionY(GetDefaultPosY(m_topUI) + out * m_verticalOffset);
    m_bottomUI->SetLocalPositionY(GetDefaultPosY(m_bottomUI) - out * m_verticalOffset);
}

} // namespace kelm::home
