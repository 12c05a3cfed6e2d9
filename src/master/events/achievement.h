#pragma once

#include "core/enums/device_type.h"
#include "core/kelm_utils.h"
#include "master/table.h"

namespace kelm {

/// Maps the achievement of a quest to its id in a platform's games service.
struct AchievementMst {
    KELM_ROW(AchievementMst, "achievement", (u32, AchievementId, achievementId),
             (string, AchievementName, achievementName), (string, GooglePlayGameId, googlePlayGameId),
             (string, GooglePlayGameIdDev, googlePlayGameIdDev), (string, GameCenterId, gameCenterId));

    /// Its id in the games service of the platform that the game runs on.
    const string& PlatformId() const {
        return KelmUtils::DeviceType() == DEVICE_TYPE::ANDROID ? GooglePlayGameId() : GameCenterId();
    }
};
using AchievementMstListExtensions = MstListExtensions<AchievementMst>;
using AchievementTable = MasterTable<AchievementMst>;

} // namespace kelm
