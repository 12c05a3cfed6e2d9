#pragma once

#include "core/format.h"
#include "core/list_helpers.h"
#include "core/numbers.h"

// The number helpers under the names of their receivers, for callers that say which one they mean.

namespace kelm {

namespace IntExtensions {
using kelm::FixedPoint;
using kelm::Inrange;
using kelm::IsEven;
using kelm::IsOdd;
using kelm::Repeat;
using kelm::Times;
using kelm::TimesReverse;
using kelm::ToSequence;
using kelm::ZeroFill;
} // namespace IntExtensions

namespace UintExtensions {
using kelm::Times;
using kelm::ToSequence;
using kelm::ZeroFill;
} // namespace UintExtensions

namespace FloatExtensions {
using kelm::GetValueOrDefault;
using kelm::Inrange;
using kelm::IsValidated;
using kelm::SafeEquals;
} // namespace FloatExtensions

namespace ByteExtensions {
using kelm::ToBool;
using kelm::ZeroFill;
} // namespace ByteExtensions

namespace BoolExtensions {
using kelm::ToByte;
} // namespace BoolExtensions

} // namespace kelm
