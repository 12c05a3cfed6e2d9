/*
 * Passes each post on to `ShareService::Post` under the name of its service, so the result reaches
 * `onResult` from the queue of answers and not during the call.
 */
#include "platform/device/share_plugin.h"

namespace kelm {

KELM_COMPONENT(SharePlugin)

void SharePlugin::ShareTwitter(const string& message, const string& url, const string& imagePath,
                               Action<ShareService::Result> onResult) {
    ShareService::Post("Twitter", message, url, imagePath, std::move(onResult));
}

void SharePlugin::ShareLine(const string& message, const string& imagePath,
                            Action<ShareService::Result> onResult) {
    ShareService::Post("LINE", message, "", imagePath, std::move(onResult));
}

} // namespace kelm
