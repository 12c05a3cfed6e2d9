/*
 * Gathers the outcome of a co-op live from several one-shot pushes and one reply, and builds a
 * single result record from them. Each listener writes into a heap-held value that the reply's
 * closure shares, so the values outlive the function's return. The order matters: first the
 * snapshot, then the listeners, and the request last.
 */
#include "multiplay/coop_live/coop_live_result_exchange.h"

#include "core/sequence.h"
#include "multiplay/coop_live/coop_live_result_params.h"
#include "realtime/messages/coop_live.h"
#include "realtime/messages/pushes.h"
#include "userdata/cards/card_growth.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/quests/quest_result_data.h"

namespace kelm::coop_live {

void ExchangeCoopLiveResult(const PtrList<CardData>& myUnit, Action<const Ptr<QuestResultData>&> onReceived) {
    using namespace WebSocketProtocol;
    const auto quest = New<QuestData>(QuestDataP{});
    // Taken before the request goes out, so that it holds the values from before the growth.
    const QuestResultBefore before = QuestResultBefore::Take(quest, myUnit);
    // Starts at the old level: from 12, a push of 13 shows 12 to 13, and no push shows 12 to 12.
    const auto level = New<u32>(before.m_level);
    const auto exp = New<u32>(before.m_exp);
    recv_player_update_level_r_once += [level](const auto& push) { *level = push.level; };
    recv_player_update_exp_r_once += [exp](const auto& push) { *exp = push.exp; };
    const auto cardParams = New<optional<PtrList<CardParamData>>>();
    // The unit is captured by copy, since the caller's reference may be gone when the push
    // arrives. A push that names none of these cards still fills the optional, with nulls, so the
    // deck is not read then.
    recv_card_update_param_r_once += [cardParams, myUnit](const WebSocket::RecvCardUpdateParamR& push) {
        *cardParams = OnRecvCardUpdateParamR(myUnit, push);
    };
    const auto costumes = Protocol::Collect(recv_costume_update_r_once);
    const auto stories = Protocol::Collect(recv_album_story_insert_r_once);
    const auto info = New<optional<RecvLiveResultInfo>>();
    // Only the first result push counts; a repeat before the reply changes nothing.
    recv_coop_live_result_info_r_once +=
        [info](const WebSocket::RecvCoopLiveResultInfoR& push) { *info = RecvLiveResultInfo(push); };
    const Action<> onReply = [=] {
        // Without the push, the deck's values as they are now; a card that the push leaves out has none.
        PtrList<CardParamData> params =
            cardParams->has_value()
                ? **cardParams
                : Select(MngDeckData::MainDeckData()->CardList(), [](const Ptr<CardData>& card) {
                      return card ? New<CardParamData>(ToCardParamDataP(*card)) : Ptr<CardParamData>{};
                  });
        const auto& outfits = before.m_costumeList;
        onReceived(New<QuestResultData>(
            true, QUEST_RESULT_TYPE::COOP_LIVE, info->value_or(RecvLiveResultInfo{}), before.m_questData,
            quest, before.m_level, *level, before.m_exp, *exp, params, before.m_cardList, outfits[0],
            outfits[1], outfits[2], outfits[3], outfits[4],
            FindAll(ToWithMst<CostumeData>(costumes->costume_list), &CostumeData::IsMaster),
            before.m_abilityList, before.m_masterSkillList, false, EventUpdatePoint(), PtrList<MusicData>{},
            PtrList<kelm::StageData>{}, ToWithMst<StoryData>(stories->story_list), PtrList<QuestData>{},
            before.m_charaList, before.m_currencyList));
    };
    // Sent only now, so that no push the request sets off can come before its listener.
    send_coop_live_result([onReply](const WebSocket::RecvCoopLiveResultR&) { onReply(); });
}

} // namespace kelm::coop_live
