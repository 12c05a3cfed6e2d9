#include "live/timing_adjust/result_dialog_ui.h"

#include "base/numeric.h"
#include "core/kelm_utils.h"
#include "core/settings/saved_settings.h"
#include "platform/widgets/slider.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"
#include "ui/text/label_ext.h"

namespace kelm::timing_adjust {

KELM_COMPONENT(ResultDialogUI)

namespace {

constexpr int MIN = TimingAdjustData::MIN;
constexpr int MAX = TimingAdjustData::MAX;

} // namespace

void ResultDialogUI::Open(int correctValue, Action<> onRetry, Action<int> onSave) {
    m_uiDialog->Open();
    m_infoLabelUI->SetText(SYSTEM_TEXT_ID::TIMING_ADJUST_RESULT_INFO);
    m_minusButtonUI->mReleased = m_minusButtonUI->mHolding =
        Weak(this, [this] { SetValue(std::max(m_correctValue - 1, MIN)); });
    m_plusButtonUI->mReleased = m_plusButtonUI->mHolding =
        Weak(this, [this] { SetValue(std::min(m_correctValue + 1, MAX)); });
    m_resetButtonUI->mReleased = Weak(this, [this] { SetValue(0); });
    m_retryButtonUI->mReleased = m_uiDialog->Closer(std::move(onRetry));
    m_saveButtonUI->mReleased = Weak(this, [this, onSave] { onSave(m_correctValue); });
    // The extra half lets the slider reach the top value before its very end.
    m_sliderUI->OnChanged.Set(
        Weak(this, [this](float position) { Show(ToInt(position * (MAX - MIN + 0.5f) + MIN)); }));
    SetValue(correctValue);
}

void ResultDialogUI::SetValue(int value) {
    m_sliderUI->SetValueWithoutCallback(float(value - MIN) / (MAX - MIN));
    Show(value);
}

void ResultDialogUI::Show(int value) {
    m_correctValue = value;
    m_valueLabelUI->SetText(KelmUtils::WithSign(value));
    m_minusButtonUI->SetGrayOut(value <= MIN);
    m_plusButtonUI->SetGrayOut(value >= MAX);
}

} // namespace kelm::timing_adjust
