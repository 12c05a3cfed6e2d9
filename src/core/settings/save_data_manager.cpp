/*
 * Turns a slot or a plain key into an enciphered preference entry and back; the slot forms build
 * their key with `WithPrefix` and then share the path of the plain keys.
 */
#include "core/settings/save_data_manager.h"

#include "base/log.h"
#include "core/packer.h"
#include "core/strings.h"
#include "platform/device/preferences.h"

namespace kelm::SaveDataManager {

string WithPrefix(SaveDataType slot) {
    return fmt::format("CacheData_{}", slot);
}

string Load(string_view key) {
    const string stored = Preferences::GetString(Packer::EncodeString(key));
    // A blank entry skips the decoder, so a key with nothing stored logs no damage warning.
    if (IsNullOrWhiteSpace(stored)) return stored;
    try {
        return Packer::DecodeString(stored);
    } catch (const Error& error) {
        Log::Warning("The saved entry {} is damaged and reads as empty: {}", key, error.what());
        return {};
    }
}

string Load(SaveDataType slot) {
    return Load(WithPrefix(slot));
}

void Load(string_view key, const Action<string>& onLoaded) {
    onLoaded(Load(key));
}

void Load(SaveDataType slot, const Action<string>& onLoaded) {
    onLoaded(Load(slot));
}

void Save(string_view key, string_view value) {
    Preferences::SetString(Packer::EncodeString(key), Packer::EncodeString(value));
}

void Save(SaveDataType slot, string_view value) {
    Save(WithPrefix(slot), value);
}

void Clear(SaveDataType slot) {
    // Writes an enciphered empty text over the entry instead of removing it, so the key stays in
    // the preferences.
    Save(slot, "");
}

void ClearAll() {
    for (SaveDataType slot : SAVE_DATA_TYPE_LIST) Clear(slot);
}

} // namespace kelm::SaveDataManager
