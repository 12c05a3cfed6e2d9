/*
 * Holds small helpers that mostly turn their arguments into a result and keep nothing. The
 * exception is the table behind `GetWiring`: `InitAll`, `LoadAllSaveData` and `CacheClear` only
 * run what higher layers have put there, so it must be filled before they are called.
 */
#include "core/kelm_utils.h"

#include "core/codecs.h"
#include "core/format.h"
#include "core/ignore_error_lists.h"
#include "core/strings.h"

#include <fstream>
#include <unistd.h>

namespace kelm::KelmUtils {

// Made on first use, so it can be filled from anywhere, whatever the order of static
// initialisation.
Wiring& GetWiring() {
    static Wiring wiring;
    return wiring;
}

void InitAll() {
    GetWiring().initAll();
}

void LoadAllSaveData(Action<> onCompleted) {
    SingleTaskWithLog task;
    for (const Step& load : GetWiring().saveDataLoaders) task.Add("Load", load);
    task.Play("セーブデータ読み込み", std::move(onCompleted));
}

void CacheClear(Action<> onCompleted) {
    GetWiring().cacheClear();
    // Called as soon as the handlers return; work that a handler leaves running is not waited for.
    onCompleted();
}

string TerminalId() {
    string machine;
    // The first word of the machine's id file, or the host id where the file cannot be read. The
    // result stays the same as long as this source does.
    if (!(std::ifstream("/etc/machine-id") >> machine)) machine = std::to_string(gethostid());
    return HmacSha256Hex("kelm terminal", machine).substr(0, 32);
}

string CreateNewUUID() {
    Bytes bytes = SecureRandomBytes(16);
    bytes[6] = (bytes[6] & 0x0F) | 0x40; // version 4
    // The top two bits become 10, the standard variant, so this byte's first digit is 8, 9, a or
    // b.
    bytes[8] = (bytes[8] & 0x3F) | 0x80;
    string uuid = ToHex(bytes);
    // Goes from back to front, so an inserted dash does not shift the positions still to come.
    for (const size_t at : {20, 16, 12, 8}) uuid.insert(at, "-");
    return uuid;
}

string CreateHash(string_view data, string_view key) {
    return HmacSha256Hex(data, key);
}

bool CheckHash(string_view signedText, string_view key) {
    const List<string> parts = Split(signedText, '$');
    if (parts.size() < 2) Throw(ErrorKind::Index, "the text has no signature");
    return SecretsEqual(CreateHash(Base64Encoder::Encode(parts[0]), key), parts[1]);
}

string ExtractSessionId(string_view cookie) {
    const string id = ReplaceEmpty(ReplaceEmpty(cookie, "connect.sid="), "s%3A");
    // Without a dot `find` gives `npos`, and the whole text is kept.
    return id.substr(0, id.find('.'));
}

bool IsIgnoreError(string_view message) {
    return Any(IGNORE_ERROR_LIST, [&](string_view text) { return Contains(message, text); });
}

bool IsIgnoreErrorButSendLog(string_view message) {
    return Any(IGNORE_ERROR_LIST_BUT_SEND_LOG, [&](string_view text) { return Contains(message, text); });
}

string LiveLogText(string_view contextName, string_view message) {
    return Format("【ライブ詳細ログ】{0} {1}", message, contextName);
}

string ReplaceNewLine(string_view text) {
    return Replace(text, "<br>", "\n");
}

List<string> FromArrayColumn(string_view cell) {
    if (IsNullOrWhiteSpace(cell)) return {};
    return Split(ReplaceEmpty(ReplaceEmpty(cell, "["), "]"), '/', SplitOptions::RemoveEmpty);
}

int GetLineCount(string_view text) {
    return CountString(text, "\n");
}

string ToText(NetworkReachability reachability) {
    switch (reachability) {
    case NetworkReachability::NotReachable: return "ネットワークには到達不可";
    case NetworkReachability::ReachableViaCarrierDataNetwork:
        return "キャリアデータネットワーク経由で到達可能";
    case NetworkReachability::ReachableViaLocalAreaNetwork: return "Wifiまたはケーブル経由で到達可能";
    }
    return "";
}

string WithSign(int value) {
    // The sections serve positive, negative and zero, in that order.
    return ToString(value, "+#;-#;0");
}

string ToSuccessRateText(float rate) {
    return ToString(rate, "##0.0");
}

string ToRemainTimeText(TimeSpan remaining) {
    // Hours come from the total seconds, so they run past 23 instead of starting a new day: 93784
    // seconds give 26:03:04.
    return Format("{0}:{1}:{2}", ToString(remaining.WholeSeconds() / 3600, "00"),
                  ToString(remaining.Minutes(), "00"), ToString(remaining.Seconds(), "00"));
}

ParamChangeType GetParamChangeType(u32 before, u32 after) {
    return after > before   ? ParamChangeType::UP
           : after < before ? ParamChangeType::DOWN
                            : ParamChangeType::EQUAL;
}

UI_LABEL_COLOR_TYPE ToLabelColorType(ParamChangeType change) {
    switch (change) {
    case ParamChangeType::UP: return UI_LABEL_COLOR_TYPE::RED;
    case ParamChangeType::EQUAL: return UI_LABEL_COLOR_TYPE::BLACK;
    case ParamChangeType::DOWN: return UI_LABEL_COLOR_TYPE::AQUA;
    default: return UI_LABEL_COLOR_TYPE::NONE;
    }
}

u32 ClampUInt(u32 value, u32 min, u32 max) {
    // 3 - 5 wraps to 4294967294, which is -2 as a signed number and so gives `min`. Both bounds
    // must stay below 2^31, or they would compare as negative themselves.
    if (static_cast<i32>(value) < static_cast<i32>(min)) return min;
    return static_cast<i32>(value) > static_cast<i32>(max) ? max : value;
}

} // namespace kelm::KelmUtils
