#pragma once

#include "core/enums/vr_mode.h"
#include "protocol/message.h"
#include "protocol/records/card_records.h"
#include "protocol/records/social_records.h"

// The families of a single request: VR mode, sphere panels and links.
namespace kelm {

KELM_REQUEST(vr_mode_start, VrModeStart, 16500, "VRモード開始", (VR_MODE, vr_mode, VrMode), (u32, chara_id));

KELM_REQUEST(panel_release, PanelRelease, 17000, "パネル解放", (u64, card_uniqid), (u32, panel_id));
KELM_ITEM(panel_release_info_r, PanelReleaseInfoR, 17002, "パネル解放", (PanelDataP, panel_data));

KELM_REQUEST(link_get_list, LinkGetList, 18000, "リンク一覧取得");
KELM_ITEM(link_get_list_info_r, LinkGetListInfoR, 18002, "リンク一覧取得", (List<LinkDataP>, link_list));

} // namespace kelm
