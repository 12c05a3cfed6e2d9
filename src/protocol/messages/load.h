#pragma once

#include "protocol/message.h"
#include "protocol/records/load_records.h"

// The bulk payloads.
namespace kelm {

KELM_REQUEST(load, Load, 1000, "ロード");
KELM_ITEM(load_data_r, LoadDataR, 1002, "ロードデータ", (LoadDataP, load_data));

KELM_REQUEST(load_home, LoadHome, 1010, "ホーム画面読込");
KELM_ITEM(load_home_info_r, LoadHomeInfoR, 1012, "ホーム画面読込", (LoadHomeDataP, load_home_data));

KELM_REQUEST(load_application_setting, LoadApplicationSetting, 1020, "アプリ設定読込");
/// `application_setting` is a JSON text.
KELM_ITEM(load_application_setting_info_r, LoadApplicationSettingInfoR, 1022, "アプリ設定読込",
          (string, application_setting));

} // namespace kelm
