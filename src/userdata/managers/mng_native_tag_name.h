#pragma once

#include "base/action.h"
#include "core/settings/save_data_manager.h"

namespace kelm::MngNativeTagName {

/// The player's name tag at the account-link service. The last login's is kept on the device.
const string& TagName();
/// True while the saved tag is read, for the connecting indicator.
bool IsLoading();
inline constexpr SaveDataType SAVE_DATA_TYPE = SaveDataType::NATIVE_TAG_NAME;

void Load(const Action<>& onCompleted = {});
void Clear();
void RegisterNotify();

} // namespace kelm::MngNativeTagName
