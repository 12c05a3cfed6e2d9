#pragma once

#include "protocol/records/player_records.h"

/// The account behind the player.
namespace kelm::MngUserData {

const UserDataP& Data();
inline u64 NativeUserId() {
    return Data().native_user_id;
}

void Clear();
void RegisterNotify();

} // namespace kelm::MngUserData
