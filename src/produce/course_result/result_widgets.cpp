/*
 * Moves the parts of a result window: one fades and slides in, one counts a number up, and one
 * keeps a repeated sound from crowding. The tweens only feed a progress from 0 to 1 into a
 * function that draws that moment. A counter needs its rise set before its tween is started or
 * completed.
 */
#include "produce/course_result/result_widgets.h"

#include "content/sound/se_player.h"
#include "platform/scene/time.h"

namespace kelm::course_result {

KELM_COMPONENT(Entrance)
KELM_COMPONENT(CounterUI)

Tween Entrance::GetTween() {
    return Tweens::To(Weak(this, &Entrance::ShowAt), 0, 1, m_duration)
        .SetEase(m_ease)
        .OnStart([sound = m_sound] {
            if (sound != SeType::NONE) SeTypeExt::Play(sound);
        });
}

void Entrance::ShowAt(float progress) {
    // The resting place is read once, before the first move; read again later, it would include
    // the offset.
    if (!m_rest) m_rest = Vec2(LocalPosition());
    const float scale = std::lerp(m_fromScale, 1.f, progress);
    SetLocalPosition(*m_rest + m_from * (1 - progress));
    SetLocalScale(scale, scale);
    m_widget->SetAlpha(std::clamp(progress, 0.f, 1.f));
}

void CounterUI::SetDisp(Rise rise) {
    m_rise = rise;
    m_isCompleted = false;
    Show(rise.before);
}

Tween CounterUI::GetTween() {
    return TweenUtils::To(
               this, [this](float progress) { Show(m_rise.At(progress)); }, 0, 1, m_duration)
        .OnComplete(Weak(this, &CounterUI::Complete));
}

void CounterUI::Complete() {
    // A skip and the tween's own end may both arrive here; only the first has an effect.
    if (std::exchange(m_isCompleted, true)) return;
    Show(m_rise.after);
    m_scaleUI->PlayIf(m_rise.Gain() > 0);
}

void CounterUI::Show(u32 value) {
    m_label->SetText(value);
    mChanged(value);
}

void SpacedSound::Play() {
    if (Time::UnscaledNow() < m_silentUntil) return;
    m_silentUntil = Time::UnscaledNow() + SPACING_SECONDS;
    SeTypeExt::Play(m_type);
}

} // namespace kelm::course_result
