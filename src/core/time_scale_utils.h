#pragma once

#include "base/action.h"

/// The game clock's speed, with a callback for the screens that show it.
namespace kelm::TimeScaleUtils {

/// Called after `SetValue`, if set.
inline Action<> mChanged;

float Value();
void SetValue(float scale);
void SetValueWithoutCallback(float scale);
/// What turns a scaled frame time back into real time; infinite at scale 0.
float InverseValue();

} // namespace kelm::TimeScaleUtils
