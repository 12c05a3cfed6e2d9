#pragma once

#include "base/action.h"
#include "base/enum.h"
#include "core/json.h"

namespace kelm {

/// What the device keeps between runs. Entries are stored under the name, so never rename one.
KELM_ENUM(SaveDataType, CREATE_SAVE_DATA, GAME_SETTING, LIVE_SETTING, LESSON_SETTING, TIMING_ADJUST,
          CRASH_REPORT, CONTACT_CODE, MIDDLEWARE_SOUND_VERSION, ESTIMATED_LATENCY, HOME_VERSION,
          NATIVE_TAG_NAME, SOCIAL_GAME_NETWORK_AUTO_AUTH, END);

/// Small texts in the device's preferences, with key and value enciphered. Reading and writing are immediate.
namespace SaveDataManager {

/// Every slot in order, `END` included.
inline const List<SaveDataType>& SAVE_DATA_TYPE_LIST = EnumValues<SaveDataType>();

string WithPrefix(SaveDataType slot);

/// Empty when nothing is stored, and when what is stored is damaged. A blank text comes back as it is stored.
string Load(string_view key);
string Load(SaveDataType slot);
/// The same, handed to `onLoaded` before `Load` returns.
void Load(string_view key, const Action<string>& onLoaded);
void Load(SaveDataType slot, const Action<string>& onLoaded);
void Save(string_view key, string_view value);
void Save(SaveDataType slot, string_view value);
void Clear(SaveDataType slot);
/// Every slot, but not the entries with plain keys.
void ClearAll();

/// A new record when the slot is empty or unreadable.
template <class T>
T LoadJsonData(SaveDataType slot) {
    return JsonManager::FromJsonOrDefault<T>(Load(slot));
}

/// Compact, with every integer, a 64-bit one too, as a number.
template <class T>
void SaveJsonData(SaveDataType slot, const T& value) {
    Save(slot, JsonManager::ToJson(value, JsonManager::Keys::Wire, JsonManager::Wide::Number));
}

} // namespace SaveDataManager

} // namespace kelm
