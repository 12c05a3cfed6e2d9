#pragma once

#include "base/action.h"
#include "userdata/shop/gacha_data.h"
#include "userdata/shop/shop_data.h"

namespace kelm::Protocol {

/// The gachas and the draws of the past, as the info item ahead of the reply filled them, or empty.
using GachaListCallback = Action<const PtrList<GachaData>&, const PtrList<GachaHistoryData>&>;
void SendGachaGetList(GachaListCallback onCompleted);
/// On a refusal `onError` runs, and then the error dialog opens.
void SendGachaRun(const GachaData& gacha, u8 dischargeNum, Action<Ptr<GachaResultData>> onSuccess,
                  Action<> onError);
void SendGachaRunTicket(const GachaData& gacha, u8 dischargeNum, Action<Ptr<GachaResultData>> onSuccess,
                        Action<> onError);
/// The once-a-day draw.
void SendGachaRunOnce(const GachaData& gacha, Action<Ptr<GachaResultData>> onSuccess, Action<> onError);

void SendShopGetLineup(u32 lineupId, Action<const PtrList<ShopGoodsData>&> onCompleted);
void SendShopGetCostumeLineup(Action<const PtrList<ShopCostumeData>&> onCompleted);

} // namespace kelm::Protocol
