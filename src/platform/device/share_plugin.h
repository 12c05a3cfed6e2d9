#pragma once

#include "platform/device/outside_services.h"
#include "platform/scene/component.h"

namespace kelm {

/// The sharing plug-in's component, on the object that shares. It hands each post to the service's app, which
/// is `ShareService` here.
class SharePlugin : public Component {
public:
    /// `url` is the address that goes with the post, "" for none.
    void ShareTwitter(const string& message, const string& url, const string& imagePath,
                      Action<ShareService::Result> onResult);
    void ShareLine(const string& message, const string& imagePath, Action<ShareService::Result> onResult);
};

} // namespace kelm
