#include "userdata/requests/shop_requests.h"

#include "net/server_errors.h"
#include "protocol/messages/shop.h"
#include "userdata/requests/collect.h"

namespace kelm::Protocol {

namespace {

/// The success callback of a draw: the result that the info item ahead of the reply carried, or an empty one.
Action<> WithDrawResult(Action<Ptr<GachaResultData>> onSuccess) {
    const auto info = Collect(recv_gacha_result_info_r_once);
    return [=] { onSuccess(New<GachaResultData>(*info)); };
}

Action<RESULT_CODE> ThenShowError(Action<> onError) {
    return [=](RESULT_CODE code) {
        onError();
        ServerErrors::OnCardError(code);
    };
}

} // namespace

void SendGachaGetList(Action<PtrList<GachaData>, PtrList<GachaHistoryData>> onCompleted) {
    const auto info = Collect(recv_gacha_get_list_info_r_once);
    send_gacha_get_list([=] {
        onCompleted(ToWithMst<GachaData>(info->gacha_list),
                    ToWithMst<GachaHistoryData>(info->gacha_history_list));
    });
}

void SendGachaRun(const GachaData& gacha, u8 dischargeNum, Action<Ptr<GachaResultData>> onSuccess,
                  Action<> onError) {
    send_gacha_run(gacha.GachaId(), dischargeNum, WithDrawResult(onSuccess), ThenShowError(onError));
}

void SendGachaRunTicket(const GachaData& gacha, u8 dischargeNum, Action<Ptr<GachaResultData>> onSuccess,
                        Action<> onError) {
    send_gacha_run_ticket(gacha.GachaId(), dischargeNum, WithDrawResult(onSuccess), ThenShowError(onError));
}

void SendGachaRunOnce(const GachaData& gacha, Action<Ptr<GachaResultData>> onSuccess, Action<> onError) {
    send_gacha_run_once(gacha.GachaId(), WithDrawResult(onSuccess), ThenShowError(onError));
}

void SendShopGetLineup(u32 lineupId, Action<PtrList<ShopGoodsData>> onCompleted) {
    const auto info = Collect(recv_shop_get_lineup_info_r_once);
    send_shop_get_lineup(lineupId, [=] { onCompleted(ToWithMst<ShopGoodsData>(info->shop_goods_list)); });
}

void SendShopGetCostumeLineup(Action<PtrList<ShopCostumeData>> onCompleted) {
    const auto info = Collect(recv_shop_get_costume_lineup_info_r_once);
    send_shop_get_costume_lineup([=] { onCompleted(ToWithMst<ShopCostumeData>(info->shop_costume_list)); });
}

} // namespace kelm::Protocol
