#include "support/player_test.h"
#include "userdata/cards/card_list.h"
#include "userdata/managers/mng_campus_event_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_music_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/managers/mng_quest_data.h"
#include "userdata/managers/mng_stage_data.h"
#include "userdata/managers/mng_tutorial_flag.h"
#include "userdata/requests/home_requests.h"
#include "userdata/requests/ranking_requests.h"
#include "userdata/requests/shop_requests.h"
#include "userdata/requests/social_requests.h"

namespace kelm {
namespace {

TEST_F(OfflinePlayerTest, IsReadyToPlay) {
    const Ptr<MainDeckData> deck = MngDeckData::MainDeckData();
    EXPECT_EQ(Distinct(SelectUniqId(deck->AllCardListWithoutNull())).size(), 10u);
    EXPECT_EQ(Distinct(deck->CardList(), &CardData::CharaId).size(), 5u);
    EXPECT_EQ(deck->Center()->CharaId(), MngOfflineConfig::Data().m_centerCharaId);
    for (const Ptr<CardData>& card : deck->AllCardList()) {
        EXPECT_TRUE(card->Vocal() > 0 && card->LiveAppealMst() && card->CostumeBodyData()) << card->CardId();
        EXPECT_EQ(card->AbilityListWithoutNull().size(), card->AbilitySlot());
    }
    EXPECT_EQ(MngPlayerData::FavoriteCharaData()->CharaId(), MngPlayerData::FavoriteCharaId());
    EXPECT_TRUE(MngPlayerData::IsStaminaMax() && MngPlayerData::SupportCardData());
    EXPECT_TRUE(MngTutorialFlag::IsEnded(TUTORIAL_FLAG::TUTORIAL_END));
    EXPECT_FALSE(MngMusicData::List().empty() || MngStageData::List().empty() ||
                 MngQuestData::List().empty() || MngCampusEventData::List().empty());
}

TEST_F(SampleTablesTest, ABeginnerWithTheFewestCardsStillHasAMainDeck) {
    const LoadDataP data =
        BuildOfflinePlayer({.m_centerCharaId = 7, .m_cardCount = 0}, PlayerProgress::Beginner);
    const auto deck =
        ToListFromCardUniqIdList(ToWithMst<CardData>(data.card_list), data.main_deck_data.card_uniqid_list);
    EXPECT_EQ(Distinct(deck, &CardData::CharaId).size(), 5u);
    EXPECT_EQ(deck[0]->CharaId(), 7u);
    EXPECT_EQ(MngPlayerData::UserId(), 0u);
}

TEST_F(SampleTablesTest, ABeginnerIsOfferedTheTutorialCourseUntilTheTutorialIsFinished) {
    const auto questTypes = [](TUTORIAL_FLAG finished) {
        const LoadDataP data = BuildOfflinePlayer({.m_tutorialFlag = finished}, PlayerProgress::Beginner);
        return Select(data.quest_list, [](const QuestDataP& quest) {
            return QuestTable::FindAtQuestId(quest.quest_id)->QuestType;
        });
    };
    EXPECT_EQ(questTypes(TUTORIAL_FLAG::NONE), List<QUEST_TYPE>({QUEST_TYPE::NORMAL, QUEST_TYPE::TUTORIAL}));
    EXPECT_EQ(questTypes(TUTORIAL_FLAG::LESSON_PLAY),
              List<QUEST_TYPE>({QUEST_TYPE::NORMAL, QUEST_TYPE::TUTORIAL}));
    EXPECT_EQ(questTypes(TUTORIAL_FLAG::TUTORIAL_END), List<QUEST_TYPE>({QUEST_TYPE::NORMAL}));
}

TEST_F(SampleTablesTest, ANewAccountsBoxHoldsSixtyCardsOfEveryRarityWithRoomForATenDraw) {
    const OfflineConfig config = NewAccountConfig();
    const LoadDataP data = BuildOfflinePlayer(config, PlayerProgress::Beginner);
    const auto cards = ToWithMst<CardData>(data.card_list);
    EXPECT_GE(cards.size(), 60u);
    EXPECT_LE(cards.size() + 10, config.m_maxCard);
    EXPECT_EQ(Distinct(cards, &CardData::CardId).size(), cards.size());
    for (const RARITY rarity : {RARITY::N, RARITY::R, RARITY::SR, RARITY::SSR})
        EXPECT_TRUE(Any(cards, [=](const Ptr<CardData>& card) { return card->Rarity() == rarity; }))
            << static_cast<int>(rarity);
}

#ifndef ENABLE_RELEASE
TEST_F(OfflinePlayerTest, ListsAreAnsweredWithSamplesAtOnce) {
    List<size_t> sizes;
    const auto count = [&](const auto& list) { sizes.push_back(list.size()); };
    Protocol::SendFriendGetList(count);
    Protocol::SendPlayerGetSupportList(count);
    Protocol::SendFreeLiveBattleGetUser(count);
    Protocol::SendShopGetLineup(1, count);
    Protocol::SendRankingGetInfo([&](const auto& info) { count(info->ProducerRankingList); });
    Protocol::SendPresentGetList([&](const PtrList<PresentData>& presents) {
        count(Distinct(presents, &PresentData::UniqId));
        EXPECT_TRUE(
            All(presents, [](const auto& present) { return !present->RewardData()->Name().empty(); }));
    });
    Protocol::SendGachaGetList([&](const PtrList<GachaData>& gachas, const auto& history) {
        count(history);
        Protocol::SendGachaRun(*Find(gachas, &GachaData::IsMulti), 100,
                               [&](const auto& result) { count(result->CardList()); }, {});
    });
    EXPECT_EQ(sizes, List<size_t>(8, 100));
}
#endif

} // namespace
} // namespace kelm
