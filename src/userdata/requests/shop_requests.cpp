#include "userdata/requests/shop_requests.h"

#include "net/server_errors.h"
#include "protocol/messages/shop.h"
#include "userdata/requests/collect.h"

namespace kelm::Protocol {

namespace {

/// The success callback of a draw.
Action<> WithDrawResult(const GachaData& gacha, u8 dischargeNum, Action<Ptr<GachaResultData>> onSuccess) {
    const auto info = Collect(recv_gacha_result_info_r_once);
    Ptr<GachaResultData> drawn;
    if (Samples::IsUsed()) GachaRunForOffline(dischargeNum, gacha, drawn);
    return [=] { onSuccess(drawn ? drawn : New<GachaResultData>(*info)); };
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
        PtrList<GachaData> gachas = ToWithMst<GachaData>(info->gacha_list);
        PtrList<GachaHistoryData> history = ToWithMst<GachaHistoryData>(info->gacha_history_list);
        if (Samples::IsUsed()) CreateDummyData(gachas, history);
        onCompleted(gachas, history);
    });
}

void SendGachaRun(const GachaData& gacha, u8 dischargeNum, Action<Ptr<GachaResultData>> onSuccess,
                  Action<> onError) {
    send_gacha_run(gacha.GachaId(), dischargeNum, WithDrawResult(gacha, dischargeNum, onSuccess),
                   ThenShowError(onError));
}

void SendGachaRunTicket(const GachaData& gacha, u8 dischargeNum, Action<Ptr<GachaResultData>> onSuccess,
                        Action<> onError) {
    send_gacha_run_ticket(gacha.GachaId(), dischargeNum, WithDrawResult(gacha, dischargeNum, onSuccess),
                          ThenShowError(onError));
}

void SendGachaRunOnce(const GachaData& gacha, Action<Ptr<GachaResultData>> onSuccess, Action<> onError) {
    send_gacha_run_once(gacha.GachaId(),
                        WithDrawResult(gacha, static_cast<u8>(gacha.DischargeNum()), onSuccess),
                        ThenShowError(onError));
}

void SendGachaGetRate(u32 lineupId, Action<Ptr<GachaRateData>> onCompleted) {
    const auto info = Collect(recv_gacha_get_rate_info_r_once);
    send_gacha_get_rate(lineupId, [=] { onCompleted(New<GachaRateData>(info->gacha_rate_data)); });
}

void SendShopGetLineup(u32 lineupId, Action<PtrList<ShopGoodsData>> onCompleted) {
    const auto info = Collect(recv_shop_get_lineup_info_r_once);
    send_shop_get_lineup(lineupId,
                         [=] { onCompleted(ToWithMstOrDummy<ShopGoodsData>(info->shop_goods_list)); });
}

void SendShopGetCostumeLineup(Action<PtrList<ShopCostumeData>> onCompleted) {
    const auto info = Collect(recv_shop_get_costume_lineup_info_r_once);
    send_shop_get_costume_lineup(
        [=] { onCompleted(ToWithMstOrDummy<ShopCostumeData>(info->shop_costume_list)); });
}

} // namespace kelm::Protocol
