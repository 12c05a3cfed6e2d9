#pragma once

#include "core/enums/device_type.h"
#include "master/table.h"

namespace kelm {

/// Maps the achievement of a quest to its id in a platform's games service.
struct AchievementMst {
    KELM_COLUMNS("achievement", (u32, AchievementId), (string, AchievementName), (string, GooglePlayGameId),
                 (string, GooglePlayGameIdDev), (string, GameCenterId));

    const string& PlatformId(DEVICE_TYPE device) const {
        return device == DEVICE_TYPE::ANDROID ? GooglePlayGameId : GameCenterId;
    }
};
using AchievementMstListExtensions = MstListExtensions<AchievementMst>;
using AchievementTable = MasterTable<AchievementMst>;

} // namespace kelm
