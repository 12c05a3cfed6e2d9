#pragma once

#include <gtest/gtest.h>

#include "base/checkout.h"
#include "base/files.h"
#include "core/json.h"
#include "core/settings/config_manager.h"
#include "master/items/billing.h"
#include "master/master_manager.h"
#include "platform/scene/random.h"
#include "userdata/offline/offline_player.h"
#include "userdata/player_state.h"

namespace kelm {

/// Goes offline and logs in the offline player of the sample settings: a full deck around idol 1, and
/// everything unlocked. `PlayerState::Clear` and the configured server type undo it.
inline void LogInSampleOfflinePlayer() {
    PlayerState::RegisterNotify();
    ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
    const Bytes config = ReadFile(CheckoutPath("assets/Config/OfflineConfig.json"));
    LogInOfflinePlayer(JsonManager::FromJson<OfflineConfig>(AsText(config)));
}

/// The sample tables, and managers that listen but hold no player yet. A test may replace any table with
/// `LoadFromCsv`; the next test starts from the samples again.
class SampleTablesTest : public testing::Test {
protected:
    SampleTablesTest() {
        Random::Seed(1);
        BillingActionIdExt::Init();
        MasterManager::LoadFolder(CheckoutPath("assets/master"));
        PlayerState::RegisterNotify();
    }

    ~SampleTablesTest() override {
        PlayerState::Clear();
        ConfigManager::SetServerType(Config().m_server);
    }
};

/// The same, offline, with the offline player logged in: a full deck around idol 1, and everything unlocked.
class OfflinePlayerTest : public SampleTablesTest {
protected:
    OfflinePlayerTest() { LogInSampleOfflinePlayer(); }
};

} // namespace kelm
