#pragma once

#include "base/action.h"
#include "core/enums/local_system_text_id.h"
#include "core/settings/save_data_manager.h"

namespace kelm::MngContactCode {

inline constexpr SaveDataType SAVE_DATA_TYPE = SaveDataType::CONTACT_CODE;

/// The code by which support finds the player. It outlives the return to the title.
const string& Code();
/// True while the saved code is read, for the connecting indicator.
bool IsLoading();
/// Clears the loading flag; the code stays.
void Clear();
bool IsExist();
/// The first text with the user id or, if there is a code, the second with the user id and the code.
string GetMessage(LOCAL_SYSTEM_TEXT_ID message, LOCAL_SYSTEM_TEXT_ID messageWithContactCode);

void Load(const Action<>& onCompleted = {});
void Save(const string& code, const Action<>& onCompleted = {});

} // namespace kelm::MngContactCode
