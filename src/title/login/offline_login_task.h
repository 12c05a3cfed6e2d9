#pragma once

#include "app/system_initializer.h"

namespace kelm::title {

/// The login without a server: the sample player, as a direct start has it too.
class OfflineLoginTask final : public ISimpleTask {
public:
    void Play(Action<> onCompleted) override { LoginSteps::PlayOffline(std::move(onCompleted)); }
};

} // namespace kelm::title
