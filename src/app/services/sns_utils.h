#pragma once

#include "base/action.h"

/// Sharing a text, or a picture of the screen. Where a service's app is missing its web page opens instead,
/// which counts as shared. Exactly one of the two callbacks runs.
namespace kelm::SnsUtils {

void ShareTwitter(const string& message, Action<> onCompleted, Action<> onError);
void ShareTwitterWithSS(const string& message, Action<> onCompleted, Action<> onError);
void ShareLineOnlyMessage(const string& message, Action<> onCompleted, Action<> onError);
void ShareLineOnlySS(Action<> onCompleted, Action<> onError);

} // namespace kelm::SnsUtils
