#pragma once

// All that a screen needs to fill labels: `label->SetText(SYSTEM_TEXT_ID::X, a, b)`, presets and the helpers
// below.

#include "master/texts/local_system_text.h"
#include "master/texts/system_text.h"
#include "platform/widgets/label.h"
#include "ui/text/label_color.h"

namespace kelm {

/// For a label or button that a layout may leave out.
template <class Holder, class... Args>
void SetTextIfNotNull(const Ref<Holder>& holder, const Args&... args) {
    if (holder) holder->SetText(args...);
}

/// The outline or shadow colour.
inline void SetEffectColorIfNotNull(const Ref<Label>& label, const Color& color) {
    if (label) label->SetEffectColor(color);
}
/// Clear black without a label.
inline Color GetEffectColorIfNotNull(const Ref<Label>& label) {
    return label ? label->EffectColor() : Color(0, 0, 0, 0);
}

/// Reveals the text with the label's `Typewriter`. Does nothing without one.
inline void PlayProgress(const Ref<Label>& label, string_view text) {
    const Ref<Typewriter> typewriter = label ? label->GetComponent<Typewriter>() : nullptr;
    if (!typewriter) return;
    typewriter->Finish();
    typewriter->SetEnabled(false);
    label->SetText(text);
    typewriter->SetEnabled(true);
}

/// Ends the reveal with an empty text.
inline void StopProgress(const Ref<Label>& label) {
    const Ref<Typewriter> typewriter = label->GetComponent<Typewriter>();
    if (!typewriter) return;
    label->SetEmpty();
    typewriter->SetEnabled(false);
}

namespace KelmUtils {

/// A result screen's value with its gain over the old one, or with 0 when it did not grow.
inline void SetCombineResultText(const Ref<Label>& label, u32 nowValue, u32 oldValue) {
    const u32 gain = nowValue > oldValue ? nowValue - oldValue : 0;
    label->SetText(gain != 0 ? SYSTEM_TEXT_ID::TRAINING_RESULT_CHANCE_RANK : SYSTEM_TEXT_ID::COMMON_BLUE,
                   nowValue, gain);
}

} // namespace KelmUtils

} // namespace kelm
