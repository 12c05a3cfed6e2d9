/*
 * Sends the requests behind the home screen and its side pages. Those that fetch data share one
 * pattern: make a shared holder, register a one-time handler that fills it from the info item,
 * send, and pass the holder's content to the caller on completion. The handler has to be
 * registered before sending. Both lambdas copy the holder's pointer, which keeps it alive after
 * the function returns.
 */
#include "userdata/requests/home_requests.h"

#include "protocol/messages/costume.h"
#include "protocol/messages/expedition.h"
#include "protocol/messages/load.h"
#include "protocol/messages/login_bonus.h"
#include "protocol/messages/misc.h"
#include "protocol/messages/mission.h"
#include "protocol/messages/present.h"
#include "protocol/messages/quest.h"
#include "userdata/managers/mng_tutorial_flag.h"
#include "userdata/requests/collect.h"

namespace kelm::Protocol {

void SendLoadHome([[maybe_unused]] bool isUseDummyData, Action<const LoadHomeDataP&> onCompleted) {
    // Until the tutorial has ended nothing is sent, and the callback runs before this function
    // returns, with an empty payload.
    if (MngTutorialFlag::IsNotEnded(TUTORIAL_FLAG::TUTORIAL_END)) return onCompleted({});
    const auto info = Collect(recv_load_home_info_r_once);
    send_load_home([=] {
        KELM_DISABLE_RELEASE(CreateDummyData(isUseDummyData, *info->load_home_data));
        // The callback gets a reference into the holder, so it must copy whatever it wants to
        // keep.
        onCompleted(*info->load_home_data);
    });
}

void SendLoginBonusCheck(Action<const LoginBonusDataP&> onCompleted) {
    const auto info = Collect(recv_login_bonus_check_info_r_once);
    // Samples go in before sending here, whereas the other requests that use them add them in the
    // reply callback.
    KELM_DISABLE_RELEASE(CreateDummyData(info->login_bonus_data));
    send_login_bonus_check([=] { onCompleted(info->login_bonus_data); });
}

void SendQuestGetBannerList(Action<PtrList<BannerData>> onCompleted) {
    const auto banners = New<PtrList<BannerData>>();
    // ToWithMst makes its records only as it is walked and refers to the message's list. ToList
    // makes them once, while the message is still there.
    recv_quest_get_banner_list_info_r_once += [banners](const RecvQuestGetBannerListInfoR& info) {
        *banners = ToList(BannerDataExt::ToWithMst(info.banner_list));
    };
    send_quest_get_banner_list([=](const RecvQuestGetBannerListR&) { onCompleted(*banners); });
}

void SendLinkGetList(Action<PtrList<LinkData>> onCompleted) {
    const auto links = New<PtrList<LinkData>>();
    recv_link_get_list_info_r_once += [links](const RecvLinkGetListInfoR& info) {
        *links = ToList(LinkDataExt::ToWithMst(info.link_list));
    };
    send_link_get_list([=](const RecvLinkGetListR&) {
        KELM_DISABLE_RELEASE(CreateDummyData(*links));
        onCompleted(*links);
    });
}

void SendExpeditionGetList(Action<PtrList<ExpeditionMst>> onCompleted) {
    const auto expeditions = New<PtrList<ExpeditionMst>>();
    recv_expedition_get_list_info_r_once += [expeditions](const RecvExpeditionGetListInfoR& info) {
        *expeditions = Select(info.expedition_id_list, [](u32 id) {
            // An unknown id gives an empty row instead of null, so the list keeps one entry for
            // each id sent.
            return ExpeditionTable::FindOrEmpty(&ExpeditionMst::ExpeditionId, id);
        });
    };
    send_expedition_get_list([=] {
        KELM_DISABLE_RELEASE(CreateDummyData(*expeditions));
        onCompleted(*expeditions);
    });
}

namespace {

/// The presents that the next info item of a kind lists, over that item's own payloads; none until it comes.
template <class Info>
Ptr<PtrList<PresentData>> CollectPresents(Event<const Info&>& once) {
    const auto presents = New<PtrList<PresentData>>();
    once += [presents](const Info& received) {
        // The records point at payloads inside the message, so it is copied to outlive the
        // handler, and each record keeps that copy alive. Its present_list must not be resized
        // afterwards, as that could move the payloads away from under the records.
        const auto info = New<Info>(received);
        *presents = ToWithMst<PresentData>(PartsOf(info, info->present_list));
    };
    return presents;
}

} // namespace

void SendPresentGetList(Action<PtrList<PresentData>> onCompleted) {
    const auto presents = CollectPresents(recv_present_get_list_info_r_once);
    send_present_get_list([=] {
        KELM_DISABLE_RELEASE(CreateDummyData(*presents));
        onCompleted(*presents);
    });
}

void SendPresentGetHistory(Action<PtrList<PresentData>> onCompleted) {
    const auto presents = CollectPresents(recv_present_get_history_info_r_once);
    send_present_get_history([=] {
        KELM_DISABLE_RELEASE(CreateDummyData(*presents));
        onCompleted(*presents);
    });
}

void SendPresentRead(const PtrList<PresentData>& presents, Action<> onSuccess) {
    send_present_read(SelectUniqId(presents), onSuccess);
}

void SendPresentReceive(const PtrList<PresentData>& presents, Action<Ptr<PresentReceiveData>> onSuccess) {
    // A pointer to a pointer, because the handler swaps in a whole new result and the callback
    // must see the swap. It starts with an empty result, so onSuccess gets a record even if no
    // info item came.
    const auto received = New<Ptr<PresentReceiveData>>(New<PresentReceiveData>());
    recv_present_receive_info_r_once += [received](const RecvPresentReceiveInfoR& info) {
        *received = New<PresentReceiveData>(info.receive_present_uniqid_list, info.unable_receive_flag == 1,
                                            ToWithMst<CostumeData>(info.already_get_costume_list));
    };
    // The inner pointer is read only when the reply arrives, after the handler has had its chance
    // to replace it.
    send_present_receive(SelectUniqId(presents), [=] { onSuccess(*received); });
}

} // namespace kelm::Protocol
