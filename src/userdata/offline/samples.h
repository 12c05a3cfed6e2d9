#pragma once

#include "protocol/messages/gacha.h"
#include "protocol/records/load_records.h"
#include "protocol/records/shop_records.h"

/// Made-up answers, built from the tables and random numbers, so that every screen has something to show in a
/// development build that is offline.
namespace kelm::Samples {

List<CostumeSetDataP> CostumeSets(u32 charaId);
List<EventDataP> Events();
List<LinkDataP> Links();
LoadHomeDataP Home();
LoginBonusDataP LoginBonus();
List<PresentDataP> Presents();

/// Each has one of the given states.
List<FriendDataP> Friends(int count, const List<FRIEND_STATUS>& states);
List<SupportUserDataP> SupportUsers();
/// They all play with the player's own deck.
List<FreeLiveBattleUserDataP> FreeLiveBattleUsers();
List<RankingDataP> EventRanking(u32 firstRank);
List<ProducerRankingDataP> ProducerRanking(u32 firstRank);
List<ElectionRankingDataP> ElectionRanking();

RecvGachaGetListInfoR Gachas();
/// Items from a friend gacha, cards from any other. Nothing is paid or kept.
RecvGachaResultInfoR GachaDraw(u8 dischargeNum, bool isFriendGacha);
List<ShopGoodsDataP> ShopGoods();
List<ShopCostumeDataP> ShopCostumes();

} // namespace kelm::Samples
