/*
 * Keeps one correction value in step with a label, a slider and the step buttons. Buttons and
 * slider both write `m_correctValue`, whose change callback runs `UpdateDisp` to redraw the rest.
 * `m_isChangeFromSlider` breaks the loop back to the slider while the slider itself is the source.
 */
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

static_assert(ResultDialogUI::MIN == TimingAdjustData::MIN && ResultDialogUI::MAX == TimingAdjustData::MAX);

namespace {

// Maps -50 to 0, 0 to 0.5 and 50 to 1; a value outside the range gives a position outside 0 to 1.
float SliderPosition(int value) {
    return float(value - ResultDialogUI::MIN) / (ResultDialogUI::MAX - ResultDialogUI::MIN);
}

} // namespace

void ResultDialogUI::OnCreate() {
    m_correctValue.mChanged = Weak(this, &ResultDialogUI::UpdateDisp);
    m_minusButtonUI->mReleased = m_minusButtonUI->mHolding =
        Weak(this, [this] { m_correctValue.SetValueIfNotEqual(std::max(m_correctValue.Value() - 1, MIN)); });
    m_plusButtonUI->mReleased = m_plusButtonUI->mHolding =
        Weak(this, [this] { m_correctValue.SetValueIfNotEqual(std::min(m_correctValue.Value() + 1, MAX)); });
    m_resetButtonUI->mReleased = Weak(this, [this] { m_correctValue.SetValueIfNotEqual(0); });
    m_retryButtonUI->mReleased = m_uiDialog->Closer(Weak(this, [this] { mReleasedRetryButtonUI(); }));
    m_saveButtonUI->mReleased = Weak(this, [this] { mReleasedSaveButtonUI(m_correctValue.Value()); });
    m_sliderUI->OnChanged.Set(Weak(this, &ResultDialogUI::OnChangedSlider));
}

void ResultDialogUI::OnDestroy() {
    mReleasedRetryButtonUI = {};
    mReleasedSaveButtonUI = {};
    m_correctValue.Dispose();
}

void ResultDialogUI::Open(int correctValue) {
    // Set silently, since an unchanged value would not trigger a redraw; the explicit `UpdateDisp`
    // below covers both cases.
    m_correctValue.SetValueWithoutCallback(correctValue);
    m_uiDialog->Open();
    m_sliderUI->SetValueWithoutCallback(SliderPosition(correctValue));
    // The slider has just been placed, so the flag keeps `UpdateDisp` from placing it again.
    m_isChangeFromSlider = true;
    UpdateDisp();
    m_isChangeFromSlider = false;
}

void ResultDialogUI::OnChangedSlider(float position) {
    // The extra half lets the slider reach the top value before its very end.
    m_isChangeFromSlider = true;
    // Position 1 gives 50.5, which is cut to 50; 50 is already reached from about 0.995.
    m_correctValue.SetValueIfNotEqual(ToInt(std::max<float>(MIN, position * (MAX - MIN + 0.5f) + MIN)));
    m_isChangeFromSlider = false;
}

void ResultDialogUI::UpdateDisp() {
    const int value = m_correctValue.Value();
    m_infoLabelUI->SetText(SYSTEM_TEXT_ID::TIMING_ADJUST_RESULT_INFO);
    m_valueLabelUI->SetText(KelmUtils::WithSign(value));
    // Compared as ranges because a measured value may lie outside them: at 60 plus is grey, while
    // minus still steps to 59.
    m_minusButtonUI->SetGrayOut(value < MIN + 1);
    m_plusButtonUI->SetGrayOut(value > MAX - 1);
    if (!m_isChangeFromSlider) m_sliderUI->SetValueWithoutCallback(SliderPosition(value));
}

void ResultDialogUI::Close() {
    m_uiDialog->Close();
}

} // namespace kelm::timing_adjust
