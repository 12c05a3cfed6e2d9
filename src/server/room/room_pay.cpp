/*
 * Settles what a finished live does to an account, and turns a seat's end report into the figures
 * kept for it. Both payments run through Pay, which loads the account, lets a lambda change it,
 * compares it with a copy taken before and saves it, all inside one transaction. What comes back
 * is a text of items under real-time ids, with the result information first. ApiPushesOf takes
 * such a text later and gives the pushes their game API ids again, by the reverse of the same id
 * table.
 */
#include "server/room/room_pay.h"

#include <ranges>

#include "master/live/battle_rank.h"
#include "master/player/const.h"
#include "net/message_catalogue.h"
#include "protocol/messages/card.h"
#include "protocol/protocol.h"
#include "realtime/messages/battle.h"
#include "realtime/messages/coop_live.h"
#include "server/course.h"
#include "server/missions.h"
#include "server/player.h"
#include "server/pushes.h"
#include "server/room/rooms.h"

namespace kelm::server {
namespace {

/// The voltage rates with which a seat's own screen ended, under the keys of its live report.
KELM_RECORD(EndRates, (u32, vocal_rate), (u32, dance_rate), (u32, style_rate));

/// Rank points that a battle moves, by its outcome for the side paid.
constexpr i32 BATTLE_POINTS[] = {0, 20, -10, 5};
// Both tables are indexed by the number of the LIVE_RESULT_TYPE, so they must follow that enum's
// order, and a value above 3 would read past their end.
constexpr u32 BATTLE_MEDALS[] = {0, 3, 1, 2};

/// The real-time twin of each push of the game API, by id.
const std::map<i32, i32>& RoomPushIds() {
    static const std::map<i32, i32> ids = [] {
        std::map<string_view, i32> byName;
        for (const auto& [id, type] : WebSocketProtocol::Catalogue().All()) byName[type.Name] = id;
        std::map<i32, i32> twins;
        // Pairs form by type name alone; a request is passed over even where its name matches.
        for (const auto& [id, type] : Protocol::Catalogue().All())
            if (const auto twin = byName.find(type.Name); twin != byName.end() && !type.IsRequest())
                twins[id] = twin->second;
        return twins;
    }();
    return ids;
}

/// Runs `pay` on the account in one transaction; gives `info`'s item, then the pushes of what changed.
template <class Info>
string Pay(AccountStore& store, u64 userId, u32 now, const std::function<Info(Call&)>& pay) {
    string items;
    store.Transact([&] {
        Call call{store, now};
        call.account = store.Load(userId).value();
        RecoverStamina(call);
        // Copied after the recovery, so that what the recovery changed is no difference against
        // this copy.
        const LoadDataP before = call.State();
        const Info info = pay(call);
        PushChanges(call, before);
        WireFormat::AppendItem(items, Info::Id, JsonManager::ToJson(info));
        for (const string_view text : WireFormat::SplitItems(call.items)) {
            const WireFormat::Item item = WireFormat::ParseItem(text).value();
            // A push that the real-time link has no twin of is one that a shared live never causes.
            if (const auto twin = RoomPushIds().find(item.Id); twin != RoomPushIds().end())
                WireFormat::AppendItem(items, twin->second, item.Json);
        }
        // The changes reach the store only here; if `pay` throws, this line is not reached.
        store.Save(call.account);
    });
    return items;
}

/// The member's unit of five: her main card, and the four other unit cards that lead her under cards.
List<u64> UnitCardIdsOf(const DeckDataP& deck) {
    List<u64> ids{deck.main_card_data->card_uniqid};
    for (const BattleCardDataP& slot : deck.under_card_list | std::views::take(4))
        if (!slot.card_data.empty()) ids.push_back(slot.card_data.front().card_uniqid);
    return ids;
}

/// Every card of the unit grows and wins its idol fans, as the result's growth screen shows them, and the
/// client hears of each over the live's link.
void GrowUnit(Call& call, const DeckDataP& deck, u32 exp, u32 dear, u32 fans) {
    RecvCardUpdateParamR push;
    for (const u64 id : UnitCardIdsOf(deck)) {
        // The ids come from the deck handed in, but the cards from the account as just loaded, so
        // an id that it no longer holds is passed over.
        CardDataP* card = FindBy(call.State().card_list, &CardDataP::card_uniqid, id);
        if (!card) continue;
        GrowCard(call, *card, exp, dear);
        GainFans(call, CharaIdOf(*card), fans);
        push.card_list.push_back(ParamsOf(*card));
    }
    call.Send(push);
}

} // namespace

string ApiPushesOf(string_view items) {
    static const std::map<i32, i32> apiIds = [] {
        std::map<i32, i32> ids;
        for (const auto& [api, twin] : RoomPushIds()) ids[twin] = api;
        return ids;
    }();
    string pushes;
    for (const string_view text : WireFormat::SplitItems(items)) {
        const WireFormat::Item item = WireFormat::ParseItem(text).value();
        // An item without an API id drops out, so a payment with no such push gives an empty text,
        // which OweUnheard checks for.
        if (const auto api = apiIds.find(item.Id); api != apiIds.end())
            WireFormat::AppendItem(pushes, api->second, item.Json);
    }
    return pushes;
}

LiveFeats ReadLiveReport(string_view json) {
    LiveFeats feats;
    Routes::Read(json, &feats, TypeOf<LiveFeats>());
    return feats;
}

bool TakeLiveReport(Seat& seat, string_view json) {
    if (seat.hasEnded) return false;
    seat.report = ReadLiveReport(json);
    EndRates rates;
    Routes::Read(json, &rates, TypeOf<EndRates>());
    seat.voltage = {rates.vocal_rate, rates.dance_rate, rates.style_rate};
    // Set last, so that a report which throws while being read does not use up the seat's one
    // chance.
    seat.hasEnded = true;
    return true;
}

string PayCoopLive(AccountStore& store, u64 userId, const CoopLiveMst& live, const CoopUnitResult& unit,
                   const DeckDataP& deck, u32 now) {
    return Pay<WebSocket::RecvCoopLiveResultInfoR>(store, userId, now, [&](Call& call) {
        // GetRank takes a signed number: a score of 3,000,000,000 counts as 2,147,483,647 instead
        // of turning negative.
        const LiveRank rank = live.GetRank(static_cast<i32>(std::min<u64>(unit.score, INT32_MAX)));
        const bool isCleared = rank > LiveRank::E;
        const u32 grade = 1 + static_cast<u32>(rank);
        WebSocket::RecvCoopLiveResultInfoR result;
        // At a stamina cost of 10 and a rank of value 3 the grade is 4, which gives 200 exp, 800
        // coins, 400 card exp and 4 dear.
        result.exp = 5 * live.UseStamina() * grade;
        result.coin = 20 * live.UseStamina() * grade;
        result.card_exp = 10 * live.UseStamina() * grade;
        result.dear = grade;
        result.fan_number = static_cast<u32>(unit.score / 1000);

        GainExp(call, result.exp);
        GainCurrency(call, CURRENCY_TYPE::FREE, result.coin);
        GrowUnit(call, deck, result.card_exp, result.dear, result.fan_number);
        if (unit.isWon) {
            ++call.Player().multi_coop_data.win;
            CountMission(call, MISSION_GOAL::COOP_WIN);
        }
        // An uncleared live has been paid its exp, coins and growth by now, and a win has been
        // counted; it misses only the reward rows.
        if (!isCleared) return result;
        for (const Ptr<CoopLiveRewardMst>& row : live.RewardMstList()) {
            const u64 rewardId = ToRewardId(row->RewardId());
            // The shown amount has to fit a `u8`: a row of 300 shows 255, while GainReward below
            // still gets the full 300.
            if (row->RewardType() == REWARD_TYPE::ITEM)
                result.item_list.push_back(
                    {static_cast<u32>(rewardId), static_cast<u8>(std::min(row->RewardAmount(), 255u))});
            // GainCard both gives the card and returns the record to show, so card rows stay out
            // of GainReward; item rows go on to it.
            if (row->RewardType() == REWARD_TYPE::CARD)
                result.card_list.push_back(GainCard(call, static_cast<u32>(rewardId)));
            else
                GainReward(call, row->RewardType(), rewardId, row->RewardAmount());
        }
        return result;
    });
}

bool CanPlayRanked(AccountStore& store, u64 userId, u32 now) {
    // Works on a loaded copy that is not saved. The recovery comes first, as it does in Pay, so
    // both judge the battle points alike.
    Call call{store, now, store.Load(userId).value()};
    RecoverStamina(call);
    return call.Player().battle_point > 0;
}

string PayBattle(AccountStore& store, u64 userId, LIVE_RESULT_TYPE outcome, bool isRanked, u32 now) {
    return Pay<WebSocket::RecvBattleLiveResultInfoR>(store, userId, now, [&](Call& call) {
        PlayerDataP& player = call.Player();
        if (isRanked && player.battle_point > 0) --player.battle_point;
        const auto index = static_cast<size_t>(outcome);
        MultiBattleDataP& record = call.Player().multi_battle_data;
        // A loss cannot take the record below zero: with 4 points held, an entry of -10 becomes
        // -4, and the client is told -4 as well.
        const i32 points = std::max(BATTLE_POINTS[index], -static_cast<i32>(record.point));
        record.point += points;
        if (outcome == LIVE_RESULT_TYPE::WIN) ++record.win;
        // Worked out afresh from the lowest rank, so the rank falls again when points are lost,
        // and the order of the table's rows does not matter.
        record.rank = BattleRankTable::MinRank();
        for (const Ptr<BattleRankMst>& row : BattleRankTable::List())
            if (record.point >= row->Point()) record.rank = std::max(record.rank, row->Rank());
        GainCurrency(call, CURRENCY_TYPE::BATTLE_MEDAL, BATTLE_MEDALS[index]);
        return WebSocket::RecvBattleLiveResultInfoR{outcome, BATTLE_MEDALS[index], points};
    });
}

} // namespace kelm::server
