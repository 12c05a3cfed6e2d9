#pragma once

#include "base/action.h"
#include "userdata/shop/gacha_data.h"
#include "userdata/shop/shop_data.h"

namespace kelm::Protocol {

void SendGachaGetList(Action<PtrList<GachaData>, PtrList<GachaHistoryData>> onCompleted);
/// On a refusal `onError` runs, and then the error dialog opens.
void SendGachaRun(const GachaData& gacha, u8 dischargeNum, Action<Ptr<GachaResultData>> onSuccess,
                  Action<> onError);
void SendGachaRunTicket(const GachaData& gacha, u8 dischargeNum, Action<Ptr<GachaResultData>> onSuccess,
                        Action<> onError);
/// The once-a-day draw.
void SendGachaRunOnce(const GachaData& gacha, Action<Ptr<GachaResultData>> onSuccess, Action<> onError);

void SendShopGetLineup(u32 lineupId, Action<PtrList<ShopGoodsData>> onCompleted);
void SendShopGetCostumeLineup(Action<PtrList<ShopCostumeData>> onCompleted);

} // namespace kelm::Protocol
