/*
 * Builds what the result screens show after a course, by setting the state before it against the
 * state after. `QuestResultBefore::Take` has to run before a reply is applied, because it copies
 * values that the reply then changes in place. The main constructor wraps the rewards of the
 * reply, pairs the old and new missions and collects the rewards of those newly cleared. The test
 * constructor takes a snapshot of the main deck and goes through the same path with an empty
 * reply. Offline, `CreateDummyData` then writes made-up values over part of the result.
 */
#include "userdata/quests/quest_result_data.h"

#include "core/kelm_utils.h"
#include "core/random_utils.h"
#include "master/cards/card_level.h"
#include "userdata/managers/mng_ability_data.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_master_skill_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/offline/mng_offline_config.h"

namespace kelm {

namespace {

Ptr<QuestData> QuestWithMissions(bool isClear1, bool isClear2, bool isClear3) {
    const auto quest = New<QuestData>(QuestDataP{});
    quest->SetMissionClearFlagAll(isClear1, isClear2, isClear3);
    return quest;
}

// Stops at 0 where a plain unsigned subtraction would wrap round: 1200 less 500 is 700, and 300
// less 500 is 0.
u32 Lower(u32 value, u32 by) {
    return value - std::min(value, by);
}

/// The missions of both quests, paired by number.
PtrList<QuestMissionClearData> PairMissions(const QuestData& before, const QuestData& after) {
    // `MissionList` makes new records on each call, so each list is fetched once and held.
    // Indexing `old` by the count of `now` relies on both having the same three places.
    const auto old = before.MissionList();
    const auto now = after.MissionList();
    PtrList<QuestMissionClearData> missions;
    for (int i = 0; i < now.Count(); ++i) missions.push_back(New<QuestMissionClearData>(old[i], now[i]));
    return missions;
}

/// The rewards of the missions first cleared, in order; then, when this cleared the last of all three, those
/// of completing the quest.
PtrList<RewardData> MissionRewards(const PtrList<QuestMissionClearData>& missions, const QuestData& after) {
    // Flags going from 0, 0, 0 to 1, 1, 0 pay the first two missions. Going from 1, 1, 0 to 1, 1,
    // 1 pays the third and the completion. From 1, 1, 1 to 1, 1, 1 pays nothing, as no mission is
    // first cleared; without that check every replay of a completed quest would list the
    // completion reward again.
    const auto firstCleared = FindAll(missions, &QuestMissionClearData::IsFirst);
    PtrList<RewardData> rewards;
    for (const Ptr<QuestMissionClearData>& mission : firstCleared)
        AddRange(rewards, mission->NewData()->RewardList());
    // Looks for rows of this very quest, unlike `CompleteRewardMst`, which falls back to the first
    // row of the table. A quest without a completion reward therefore adds none here.
    if (!firstCleared.empty() && All(after.MissionList(), &QuestMissionData::IsClear))
        AddRange(rewards, ToRewardList(QuestMissionCompleteRewardTable::FindAllAtQuestId(after.QuestId())));
    return rewards;
}

/// One entry for each unique id of the main deck, 0 included.
PtrList<CardParamData> DeckCardParams() {
    // Held in a local so that the records are still there while `ToList` walks them. Only the
    // unique id is set; the other fields keep their defaults.
    const List<CardParamDataP> records =
        Select(MngDeckData::MainDeckData()->CardUniqIdList(),
               [](u64 uniqId) { return CardParamDataP{.card_uniqid = uniqId}; });
    return ToList(CardParamDataExt::ToWithMst(records));
}

PtrList<CostumeData> FirstOwnedBodyCostume() {
    if (MngCardData::List().empty()) return {};
    // The card's body costume is null when she does not own it.
    return ToList(NotNull(PtrList<CostumeData>{MngCardData::List().front()->CostumeBodyData()}));
}

} // namespace

QuestResultBefore QuestResultBefore::Take(const Ptr<QuestData>& quest, const PtrList<CardData>& cards) {
    QuestResultBefore before;
    // Copying the quest copies its payload too, so flags written to the live quest later do not
    // reach this one.
    before.m_questData = New<QuestData>(*quest);
    before.m_level = MngPlayerData::Level();
    before.m_exp = MngPlayerData::Exp();
    before.m_cardList = Snapshot(cards);
    before.m_currencyList = Snapshot(MngCurrencyData::List());
    // An empty position stays in the list as null, which keeps the idols in step with the cards.
    before.m_charaList =
        Snapshot(Select(cards, [](const Ptr<CardData>& card) { return card ? card->CharaData() : nullptr; }));
    for (size_t i = 0; i < before.m_costumeList.size(); ++i) {
        // There are five places whatever the length of `cards`: a position that is empty or past
        // the end gets four null costumes, and a sixth card would get no outfit here.
        const Ptr<CardData> card = ElementAtOrDefault(cards, static_cast<int>(i));
        before.m_costumeList[i] =
            card ? Select(card->CostumeList(), CostumeData::CreateOrNull) : PtrList<CostumeData>(4);
    }
    // These two lists run through all the cards with nulls left out, so an index in them says
    // nothing about the position in the deck.
    PtrList<AbilityData> abilities;
    PtrList<MasterSkillData> masterSkills;
    for (const Ptr<CardData>& card : NotNull(cards)) {
        for (const Ptr<AbilityData>& ability : NotNull(card->AbilityList())) abilities.push_back(ability);
        for (const Ptr<MasterSkillData>& skill : NotNull(card->MasterSkillList()))
            masterSkills.push_back(skill);
    }
    // Copies too: the result's pushes raise the held abilities and master skills in place, and a mastered
    // costume shows a rise against the level before.
    before.m_abilityList = Snapshot(abilities);
    before.m_masterSkillList = Snapshot(masterSkills);
    return before;
}

// Members are initialised in the order of their declaration. `m_data` has to come before the
// reward lists, which read it after `data` has been moved away, and the five outfit lists before
// `m_oldCostumeList`, which gathers them. Both quests must be present, since the body dereferences
// them to pair their missions.
QuestResultData::QuestResultData(
    bool isMultiPlay, QUEST_RESULT_TYPE questResultType, RecvLiveResultInfo data,
    Ptr<kelm::QuestData> oldQuestData, Ptr<kelm::QuestData> questData, u32 oldLevel, u32 newLevel, u32 oldExp,
    u32 newExp, PtrList<CardParamData> cardParamList, PtrList<CardData> oldCardList,
    PtrList<CostumeData> oldCostumeListCenter, PtrList<CostumeData> oldCostumeListLeftFront,
    PtrList<CostumeData> oldCostumeListRightFront, PtrList<CostumeData> oldCostumeListLeftSide,
    PtrList<CostumeData> oldCostumeListRightSide, PtrList<CostumeData> costumeExpMaxList,
    PtrList<AbilityData> oldAbilityList, PtrList<MasterSkillData> oldMasterSkillList, bool isFirstClear,
    kelm::EventUpdatePoint eventUpdatePoint, PtrList<MusicData> releaseMusicList,
    PtrList<StageData> releaseStageList, PtrList<StoryData> releaseStoryList,
    PtrList<kelm::QuestData> releaseQuestList, PtrList<CharaData> oldCharaList,
    PtrList<CurrencyData> oldCurrencyList)
    : m_isMultiPlay(isMultiPlay), m_questResultType(questResultType), m_data(std::move(data)),
      m_oldQuestData(std::move(oldQuestData)), m_questData(std::move(questData)),
      m_rewardStarData(New<StarData>(*m_data.star_data)),
      m_rewardItemList(ToList(RewardItemDataExt::ToWithMst(*m_data.item_list))),
      m_rewardCardList(ToList(RewardCardDataExt::ToWithMst(*m_data.card_list))), m_oldLevel(oldLevel),
      m_newLevel(newLevel), m_oldExp(oldExp), m_newExp(newExp), m_cardParamList(std::move(cardParamList)),
      m_oldCardList(std::move(oldCardList)), m_oldCostumeListCenter(std::move(oldCostumeListCenter)),
      m_oldCostumeListLeftFront(std::move(oldCostumeListLeftFront)),
      m_oldCostumeListRightFront(std::move(oldCostumeListRightFront)),
      m_oldCostumeListLeftSide(std::move(oldCostumeListLeftSide)),
      m_oldCostumeListRightSide(std::move(oldCostumeListRightSide)),
      m_oldCostumeList{m_oldCostumeListCenter, m_oldCostumeListLeftFront, m_oldCostumeListRightFront,
                       m_oldCostumeListLeftSide, m_oldCostumeListRightSide},
      m_costumeExpMaxList(std::move(costumeExpMaxList)), m_oldAbilityList(std::move(oldAbilityList)),
      m_oldMasterSkillList(std::move(oldMasterSkillList)), m_isFirstClear(isFirstClear),
      m_eventUpdatePoint(std::move(eventUpdatePoint)), m_releaseMusicList(std::move(releaseMusicList)),
      m_releaseStageList(std::move(releaseStageList)), m_releaseStoryList(std::move(releaseStoryList)),
      m_releaseQuestList(std::move(releaseQuestList)), m_oldCharaList(std::move(oldCharaList)),
      m_oldCurrencyList(std::move(oldCurrencyList)) {
    MissionClearList = PairMissions(*m_oldQuestData, *m_questData);
    MissionClearData1 = ElementAtOrDefault(MissionClearList, 0);
    MissionClearData2 = ElementAtOrDefault(MissionClearList, 1);
    MissionClearData3 = ElementAtOrDefault(MissionClearList, 2);
    MissionRewardList = MissionRewards(MissionClearList, *m_questData);
    // Offline this replaces the rewards, levels, experience and card values that were passed in.
    // With counts of 0 the item and card rewards end up empty, while the stars are still filled.
    // The mission rewards stay as worked out above.
    if (KelmUtils::IsOffline()) CreateDummyData(0, 0);
}

QuestResultData::QuestResultData(bool dummyIsMultiPlay, QUEST_RESULT_TYPE duumyQuestResultType,
                                 int dummyCardCount, int dummyItemCount,
                                 const QuestResultDummyData& dummyData)
    : QuestResultData(QuestResultBefore::Take(QuestWithMissions(dummyData.m_isOldMissionClear1,
                                                                dummyData.m_isOldMissionClear2,
                                                                dummyData.m_isOldMissionClear3),
                                              MngDeckData::MainDeckData()->CardList()),
                      dummyIsMultiPlay, duumyQuestResultType, dummyData) {
    // Runs online as well as offline. The gathered list and the five separate ones point to the
    // same costumes, so the change shows in both.
    for (const PtrList<CostumeData>& outfit : m_oldCostumeList)
        for (const Ptr<CostumeData>& costume : NotNull(outfit)) costume->Data().costume_exp = 0;
    // Offline the main constructor has already made a pass with counts of 0. This one replaces the
    // reward lists with the wanted number of entries and lowers the snapshots once more: 1200 fans
    // become 700, then 200.
    if (KelmUtils::IsOffline()) CreateDummyData(dummyCardCount, dummyItemCount);
}

// Level and experience are 1 before and after, so no level-up shows unless the offline values
// replace them. The quest, cards, outfits and idols come from `deck`, whereas the abilities,
// master skills and currencies are the managers' own lists and not limited to the deck.
QuestResultData::QuestResultData(const QuestResultBefore& deck, bool isMultiPlay, QUEST_RESULT_TYPE type,
                                 const QuestResultDummyData& missions)
    : QuestResultData(isMultiPlay, type, RecvLiveResultInfo{}, deck.m_questData,
                      QuestWithMissions(missions.m_isMissionClear1, missions.m_isMissionClear2,
                                        missions.m_isMissionClear3),
                      1, 1, 1, 1, DeckCardParams(), deck.m_cardList, deck.m_costumeList[0],
                      deck.m_costumeList[1], deck.m_costumeList[2], deck.m_costumeList[3],
                      deck.m_costumeList[4], FirstOwnedBodyCostume(), MngAbilityData::List(),
                      MngMasterSkillData::List(), true, {}, {}, {}, {}, {}, deck.m_charaList,
                      MngCurrencyData::List()) {}

// Stars, random items of no amount, made-up cards, the deck's values as they are now, and the snapshots set
// back a little. The level and the affection before are kept to their low 8 bits.
void QuestResultData::CreateDummyData(int cardCount, int itemCount) {
    // New lists and stars, so that what shares the old ones keeps them.
    List<RewardItemDataP> items;
    for (int i = 0; i < itemCount; ++i) items.push_back({ElementAtRandom(ItemTable::IdList()), 0});
    List<RewardCardDataP> cards;
    for (int i = 0; i < cardCount; ++i) cards.push_back({CreateDummyCardDataP(i), RandomUtils::Flag()});
    m_data.item_list = std::move(items);
    m_data.card_list = std::move(cards);
    m_data.star_data = StarDataP{1000, 2000, 3000};
    // The wrappers made by the constructor still hold the earlier payloads, so all three are made
    // again once `m_data` has its new contents.
    m_rewardItemList = ToList(RewardItemDataExt::ToWithMst(*m_data.item_list));
    m_rewardCardList = ToList(RewardCardDataExt::ToWithMst(*m_data.card_list));
    m_rewardStarData = New<StarData>(*m_data.star_data);
    // One entry per position of the deck; an empty position has none.
    m_cardParamList = Select(MngDeckData::MainDeckData()->CardList(), [](const Ptr<CardData>& card) {
        return card ? New<CardParamData>(ToCardParamDataP(*card)) : nullptr;
    });
    for (const Ptr<CardData>& card : NotNull(m_oldCardList)) {
        CardDataP& old = card->Data();
        // Level 40 becomes 39, and level 1 stays at 1. The experience is looked up for this
        // lowered level, so that the two agree.
        const u16 level = std::max(1, old.level - 1);
        old.exp = CardLevelTable::GetExp(card->GrowthTableId(), level);
        // Level and affection keep their low 8 bits only once both are worked out.
        old.level = static_cast<u8>(level);
        // Takes off a fifth of the maximum, but not below 0: with a maximum of 100, an affection
        // of 80 becomes 60 and one of 15 becomes 0.
        old.dear = static_cast<u8>(Lower(old.dear, card->DearMax() / 5));
        card->UpdateCardLevelMst();
    }
    for (const Ptr<CharaData>& chara : NotNull(m_oldCharaList))
        chara->Data().sum_fan_number = Lower(chara->SumFanNumber(), 500);
    // Fixed values, whatever the player's real level; going from 1 to 5 makes `IsLevelUp` true.
    m_oldLevel = 1;
    m_newLevel = 5;
    m_oldExp = 50;
    m_newExp = 450;
}

} // namespace kelm
