/*
 * Sends the requests for draws and shop lineups. The data comes in info items, so each function
 * sets up a shared holder for it before sending, and the success callback reads that holder. The
 * draws share one success callback and one error callback, built by the two helpers, and differ in
 * the message they send.
 */
#include "userdata/requests/shop_requests.h"

#include "net/server_errors.h"
#include "protocol/messages/shop.h"
#include "userdata/requests/collect.h"

namespace kelm::Protocol {

namespace {

/// The success callback of a draw: the result that the info item ahead of the reply carried, or an empty one.
/// Offline, a development build draws for itself: `dischargeNum` draws from `gacha`.
Action<> WithDrawResult([[maybe_unused]] const GachaData& gacha, [[maybe_unused]] u8 dischargeNum,
                        Action<Ptr<GachaResultData>> onSuccess) {
    // The outer pointer is shared by handler and callback, while the inner one is replaced when
    // the result arrives. It starts at an empty result, so `onSuccess` gets an object and not null
    // if no info item came.
    const auto result = New<Ptr<GachaResultData>>(New<GachaResultData>());
    recv_gacha_result_info_r_once +=
        [result](const RecvGachaResultInfoR& info) { *result = New<GachaResultData>(info); };
    // Keeps its own copy of `gacha`, because the reply can come after the caller's object is gone.
    return [=, gacha = gacha] {
        KELM_DISABLE_RELEASE(GachaRunForOffline(dischargeNum, gacha, *result));
        onSuccess(*result);
    };
}

Action<RESULT_CODE> ThenShowError(Action<> onError) {
    return [=](RESULT_CODE code) {
        onError();
        ServerErrors::OnCardError(code);
    };
}

} // namespace

void SendGachaGetList(GachaListCallback onCompleted) {
    // Two holders, because a single info item carries both lists and the callback takes them as
    // separate arguments.
    const auto gachas = New<PtrList<GachaData>>();
    const auto history = New<PtrList<GachaHistoryData>>();
    recv_gacha_get_list_info_r_once += [gachas, history](const RecvGachaGetListInfoR& info) {
        *gachas = ToWithMst<GachaData>(info.gacha_list);
        *history = ToWithMst<GachaHistoryData>(info.gacha_history_list);
    };
    send_gacha_get_list([=] {
        KELM_DISABLE_RELEASE(CreateDummyData(*gachas, *history));
        onCompleted(*gachas, *history);
    });
}

void SendGachaRun(const GachaData& gacha, u8 dischargeNum, Action<Ptr<GachaResultData>> onSuccess,
                  Action<> onError) {
    // `WithDrawResult` subscribes to the result while the arguments are evaluated, hence before
    // the request leaves.
    send_gacha_run(gacha.GachaId(), dischargeNum, WithDrawResult(gacha, dischargeNum, onSuccess),
                   ThenShowError(onError));
}

void SendGachaRunTicket(const GachaData& gacha, u8 dischargeNum, Action<Ptr<GachaResultData>> onSuccess,
                        Action<> onError) {
    send_gacha_run_ticket(gacha.GachaId(), dischargeNum, WithDrawResult(gacha, dischargeNum, onSuccess),
                          ThenShowError(onError));
}

void SendGachaRunOnce(const GachaData& gacha, Action<Ptr<GachaResultData>> onSuccess, Action<> onError) {
    // The message takes no number of draws; the 1 is there for the offline draw.
    send_gacha_run_once(gacha.GachaId(), WithDrawResult(gacha, 1, onSuccess), ThenShowError(onError));
}

void SendShopGetLineup(u32 lineupId, Action<const PtrList<ShopGoodsData>&> onCompleted) {
    const auto list = CollectList<ShopGoodsData>(recv_shop_get_lineup_info_r_once,
                                                 &RecvShopGetLineupInfoR::shop_goods_list);
    send_shop_get_lineup(lineupId, [=] {
        KELM_DISABLE_RELEASE(CreateDummyData(*list));
        onCompleted(*list);
    });
}

void SendShopGetCostumeLineup(Action<const PtrList<ShopCostumeData>&> onCompleted) {
    const auto list = CollectList<ShopCostumeData>(recv_shop_get_costume_lineup_info_r_once,
                                                   &RecvShopGetCostumeLineupInfoR::shop_costume_list);
    send_shop_get_costume_lineup([=] {
        KELM_DISABLE_RELEASE(CreateDummyData(*list));
        onCompleted(*list);
    });
}

} // namespace kelm::Protocol
