#pragma once

#include "master/quests/expedition.h"
#include "protocol/records/load_records.h"
#include "userdata/cards/costume_set_data.h"
#include "userdata/events/event_data.h"
#include "userdata/events/ranking_data.h"
#include "userdata/items/present_data.h"
#include "userdata/rooms/room_data.h"
#include "userdata/shop/gacha_data.h"
#include "userdata/shop/shop_data.h"
#include "userdata/social/banner_data.h"
#include "userdata/social/free_live_battle_data.h"
#include "userdata/social/friend_data.h"
#include "userdata/social/support_user_data.h"

/// What the request wrappers hand over, made up from `Samples` for a development build that is offline. Each
/// writes into what its caller gives it and returns nothing. All but `CreateDummyEventDataP` and the two
/// rankings leave their argument alone while the game is online; those two fill it whatever the server type.
/// Every build is a development build and defines `DISABLE_RELEASE`, but the release one.
#ifndef ENABLE_RELEASE
#define DISABLE_RELEASE
#endif

/// A call of one of the generators below: compiled only into a development build, so that a release build
/// makes up nothing. The generators are in every build.
#ifdef DISABLE_RELEASE
#define KELM_DISABLE_RELEASE(...) __VA_ARGS__
#else
#define KELM_DISABLE_RELEASE(...) static_cast<void>(0)
#endif

namespace kelm::Protocol {

/// Appends ten sets, numbered 1 to 10, for the idol.
void CreateDummyData(PtrList<CostumeSetData>& list, u32 charaId);
/// Replaces the list with one event for each event id of the quest, live and co-op live event tables.
void CreateDummyData(PtrList<EventData>& list);
/// One event of the list, without a name or a period.
EventDataP CreateDummyEventDataP(u32 eventId, EVENT_TYPE eventType);
/// Appends 100 lines ranked from `rankBase`.
void CreateDummyData(PtrList<RankingData>& list, u32 rankBase);
/// Replaces the list with the whole expedition table.
void CreateDummyData(PtrList<ExpeditionMst>& list);
/// Replaces the list with 100 opponents.
void CreateDummyData(PtrList<FreeLiveBattleUserData>& list);
/// Replaces the list with 100 players, each in one of the given states.
void CreateDummyData(PtrList<FriendData>& list, const List<FRIEND_STATUS>& statusList);
/// Replaces the gachas with the gacha table and the history with 100 past draws.
void CreateDummyData(PtrList<GachaData>& list, PtrList<GachaHistoryData>& historyList);
/// Stores a new result: items from a friend gacha, cards from any other. Nothing is paid or kept.
void GachaRunForOffline(u8 dischargeNum, const GachaData& gachaData, Ptr<GachaResultData>& resultData);
/// Replaces the list with 20 links.
void CreateDummyData(PtrList<LinkData>& list);
/// Only when `isUseDummyData` holds: new friends and the three counts of the home screen.
void CreateDummyData(bool isUseDummyData, LoadHomeDataP& data);
/// Replaces the three bonus lists with today's bonuses.
void CreateDummyData(LoginBonusDataP& data);
/// Replaces the list with costumes, currencies, then the configured items and cards.
void CreateDummyData(PtrList<PresentData>& list);
/// Replaces the list with one line for each main idol, most votes first.
void CreateDummyData(PtrList<IElectionRankingData>& list);
/// Appends 100 lines ranked from `rankBase`.
void CreateDummyData(PtrList<ProducerRankingData>& list, u32 rankBase);
/// Replaces the list with every co-op live of the table.
void CreateDummyData(PtrList<CoopLiveData>& list);
/// Appends one offer for each main idol and costume.
void CreateDummyData(PtrList<ShopCostumeData>& list);
/// Appends 100 goods.
void CreateDummyData(PtrList<ShopGoodsData>& list);
/// Appends 100 players to borrow an idol from.
void CreateDummyData(PtrList<SupportUserData>& list);

} // namespace kelm::Protocol
