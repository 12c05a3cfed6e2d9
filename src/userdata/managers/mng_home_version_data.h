#pragma once

#include "base/action.h"
#include "base/fields.h"

namespace kelm {

/// The version of each line-up, as the server announces them and as the player has seen them.
KELM_RECORD(HomeVersionData, (i32, gacha_version), (i32, item_lineup_version), (i32, costume_lineup_version));

/// The "new" marks of the gacha and the shop.
namespace MngHomeVersionData {

bool IsNewGacha();
bool IsNewItemLineup();
bool IsNewCostumeLineup();
inline bool IsNewShop() {
    return IsNewItemLineup() || IsNewCostumeLineup();
}

/// Each notes on the device that the player has seen the line-up.
void UpdateGachaVersion(const Action<>& onCompleted = {});
void UpdateItemLineupVersion(const Action<>& onCompleted = {});
void UpdateCostumeLineupVersion(const Action<>& onCompleted = {});

/// Reads the versions seen from the device. The completion runs while it still counts as loading.
void Load(const Action<>& onCompleted = {});
/// For the connecting indicator.
bool IsLoading();
void Clear();
void RegisterNotify();

} // namespace MngHomeVersionData

} // namespace kelm
