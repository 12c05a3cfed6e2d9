#pragma once

#include "core/enums/device_type.h"
#include "protocol/message.h"
#include "protocol/records/player_records.h"

// Notices, the clock, versions, accounts and login.
namespace kelm {

KELM_ERROR_ITEM(error_notify, ErrorNotify, 1, "汎用エラー");
KELM_ERROR_ITEM(undefined_notify, UndefinedNotify, 2, "未定義エラー");

KELM_QUERY(get_error_message, GetErrorMessage, 10, "エラーメッセージ取得", KELM_SENDS(),
           KELM_GETS((List<string>, text_list)));
KELM_QUERY(ping, Ping, 20, "定期通信", KELM_SENDS(), KELM_GETS((string, server_utc)));
KELM_REQUEST(dev_client_error, DevClientError, 30, "クライアントエラー文言", (string, emsg));
KELM_REQUEST(get_version, GetVersion, 50, "バージョン取得", (string, version),
             (DEVICE_TYPE, device_type, DeviceType));
/// `version_info` is a JSON text with the keys `http_url`, `assetbundle_url` and `html_url`.
KELM_ITEM(get_version_info_r, GetVersionInfoR, 52, "バージョン取得", (string, version_info));
KELM_REQUEST(session_create, SessionCreate, 60, "セッション作成");

KELM_QUERY(user_exist, UserExist, 34, "ユーザー存在確認", KELM_SENDS((AuthenticationP, auth)),
           KELM_GETS((u8, is_exist)));
KELM_REQUEST(user_create, UserCreate, 100, "ユーザー作成", (AuthenticationP, auth));
KELM_QUERY(login, Login, 110, "ログイン", KELM_SENDS((AuthenticationP, auth)),
           KELM_GETS((string, contact_code)));
KELM_QUERY(login_check, LoginCheck, 120, "ログイン確認", KELM_SENDS((AuthenticationP, auth)),
           KELM_GETS((u8, success_flag)));
KELM_REQUEST(backup_check, BackupCheck, 130, "バックアップ確認");
KELM_QUERY(player_exist, PlayerExist, 32, "プレイヤー存在確認", KELM_SENDS(), KELM_GETS((u8, is_exist)));
KELM_REQUEST(player_create, PlayerCreate, 200, "プレイヤー作成", (string, name));

} // namespace kelm
