/*
 * Shows progress as a filled bar and a text, both worked out from the same pair of numbers.
 * Creation puts up a placeholder and starts the endless movement of the stripes, which `SetDisp`
 * leaves alone.
 */
#include "app/title/first_download/download_progress_ui.h"

#include "base/numeric.h"
#include "core/format.h"
#include "platform/tween/tween.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"

namespace kelm::title {

KELM_COMPONENT(DownloadProgressUI)

namespace {
float Fraction(int progress, int max) {
    // A total of 0 counts as empty instead of dividing by zero, and the clamp holds 12 of 10 at 1.
    return max == 0 ? 0 : std::clamp(float(progress) / float(max), 0.f, 1.f);
}
} // namespace

void DownloadProgressUI::OnCreate() {
    m_barSpriteUI->SetFillAmount(0);
    m_percentageUI->SetText("---");
    const auto scroll = [this](float offset) {
        Rect uv = m_barSpriteUI->UvRect();
        uv.x = offset;
        m_barSpriteUI->SetUvRect(uv);
    };
    // Linear easing keeps the speed even across the restart, and unscaled time keeps the stripes
    // moving while the game's time is slowed or stopped.
    TweenUtils::To(this, scroll, 0.f, m_to, m_duration).SetEase(Ease::Linear).SetLoops(-1).SetUnscaled();
}

void DownloadProgressUI::SetDisp(int progress, int max) {
    m_percentageUI->SetText(GetProgressText(m_type, progress, max));
    m_barSpriteUI->SetFillAmount(Fraction(progress, max));
}

string DownloadProgressUI::GetProgressText(ProgressType type, int progress, int max) {
    const float percent = Fraction(progress, max) * 100;
    // The counter shows the raw numbers, unclamped: 3 of 8 is "3/8" here, where the share is 37.5
    // percent.
    if (type == ProgressType::COUNTER) return Format("{0}/{1}", progress, max);
    return type == ProgressType::PERCENTAGE_INT ? Format("{0}%", ToInt(percent)) : Format("{0}%", percent);
}

} // namespace kelm::title
