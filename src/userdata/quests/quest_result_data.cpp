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

u32 Lower(u32 value, u32 by) {
    return value - std::min(value, by);
}

/// Stands in for the reply offline, so that every result screen has something to show: stars, random items
/// of no amount, made-up cards, the deck's values as they are now, and the snapshots set back a little. The
/// level and the affection before are kept to their low 8 bits.
void CreateDummyData(QuestResultData& result, int cardCount, int itemCount) {
    result.Data.item_list.clear();
    for (int i = 0; i < itemCount; ++i)
        result.Data.item_list.push_back({ElementAtRandom(ItemTable::IdList()), 0});
    result.Data.card_list.clear();
    for (int i = 0; i < cardCount; ++i)
        result.Data.card_list.push_back({CreateDummyCardDataP(i), RandomUtils::Flag()});
    result.Data.star_data = {1000, 2000, 3000};
    // One entry per position of the deck; an empty position has none.
    result.CardParamList.clear();
    for (const Ptr<CardData>& card : MngDeckData::MainDeckData()->CardList())
        result.CardParamList.push_back(card ? New<CardParamData>(ToCardParamDataP(*card)) : nullptr);
    for (const Ptr<CardData>& card : NotNull(result.OldCardList)) {
        CardDataP& old = card->Data();
        old.level = static_cast<u8>(std::max(1, old.level - 1));
        old.exp = CardLevelTable::GetExp(card->GrowthTableId(), old.level);
        old.dear = static_cast<u8>(Lower(old.dear, card->DearMax() / 5));
        card->UpdateCardLevelMst();
    }
    for (const Ptr<CharaData>& chara : NotNull(result.OldCharaList))
        chara->Data().sum_fan_number = Lower(chara->SumFanNumber(), 500);
    result.OldLevel = 1;
    result.NewLevel = 5;
    result.OldExp = 50;
    result.NewExp = 450;
}

} // namespace

Ptr<QuestResultData> QuestResultData::Begin(QUEST_RESULT_TYPE type, const Ptr<kelm::QuestData>& quest,
                                            const PtrList<CardData>& cards, bool isFirstClear) {
    const auto result = New<QuestResultData>();
    result->QuestResultType = type;
    result->QuestData = quest;
    result->OldQuestData = New<kelm::QuestData>(*quest);
    result->IsFirstClear = isFirstClear;
    result->OldLevel = result->NewLevel = MngPlayerData::Level();
    result->OldExp = result->NewExp = MngPlayerData::Exp();
    result->OldCurrencyList = Snapshot(MngCurrencyData::List());
    result->OldCardList = Snapshot(cards);
    result->OldCharaList =
        Snapshot(Select(cards, [](const Ptr<CardData>& card) { return card ? card->CharaData() : nullptr; }));
    for (const Ptr<CardData>& card : cards)
        result->OldCostumeList.push_back(card ? Snapshot(card->CostumeList()) : PtrList<CostumeData>(4));
    PtrList<AbilityData> abilities;
    PtrList<MasterSkillData> masterSkills;
    for (const Ptr<CardData>& card : NotNull(cards)) {
        for (const Ptr<AbilityData>& ability : NotNull(card->AbilityList())) abilities.push_back(ability);
        for (const Ptr<MasterSkillData>& skill : NotNull(card->MasterSkillList()))
            masterSkills.push_back(skill);
    }
    result->OldAbilityList = Snapshot(abilities);
    result->OldMasterSkillList = Snapshot(masterSkills);
    return result;
}

Ptr<QuestResultData> QuestResultData::CreateDummy(QUEST_RESULT_TYPE type, bool isMultiPlay, int cardCount,
                                                  int itemCount, const QuestResultDummyData& missions) {
    const Ptr<MainDeckData> deck = MngDeckData::MainDeckData();
    const auto result = Begin(type,
                              QuestWithMissions(missions.m_isOldMissionClear1, missions.m_isOldMissionClear2,
                                                missions.m_isOldMissionClear3),
                              deck->CardList(), true);
    result->QuestData =
        QuestWithMissions(missions.m_isMissionClear1, missions.m_isMissionClear2, missions.m_isMissionClear3);
    result->IsMultiPlay = isMultiPlay;
    result->OldLevel = result->NewLevel = result->OldExp = result->NewExp = 1;
    for (const u64 uniqId : deck->CardUniqIdList())
        result->CardParamList.push_back(uniqId ? New<CardParamData>(CardParamDataP{.card_uniqid = uniqId})
                                               : nullptr);
    if (!MngCardData::List().empty())
        result->CostumeExpMaxList =
            ToList(NotNull(PtrList<CostumeData>{MngCardData::List().front()->CostumeBodyData()}));
    result->OldAbilityList = Snapshot(MngAbilityData::List());
    result->OldMasterSkillList = Snapshot(MngMasterSkillData::List());
    // A result that arrives offline is filled in once without made-up rewards; this one then gets its own.
    if (KelmUtils::IsOffline()) CreateDummyData(*result, 0, 0);
    for (const PtrList<CostumeData>& outfit : result->OldCostumeList)
        for (const Ptr<CostumeData>& costume : NotNull(outfit)) costume->Data().costume_exp = 0;
    if (KelmUtils::IsOffline()) CreateDummyData(*result, cardCount, itemCount);
    return result;
}

PtrList<QuestMissionClearData> QuestResultData::MissionClearList() const {
    const auto before = OldQuestData->MissionList();
    const auto after = QuestData->MissionList();
    PtrList<QuestMissionClearData> missions;
    for (int i = 0; i < after.Count(); ++i)
        missions.push_back(New<QuestMissionClearData>(before[i], after[i]));
    return missions;
}

PtrList<RewardData> QuestResultData::MissionRewardList() const {
    const auto firstCleared = FindAll(MissionClearList(), &QuestMissionClearData::IsFirst);
    PtrList<RewardData> rewards;
    for (const Ptr<QuestMissionClearData>& mission : firstCleared)
        AddRange(rewards, mission->NewData()->RewardList());
    if (!firstCleared.empty() && All(QuestData->MissionList(), &QuestMissionData::IsClear))
        AddRange(rewards,
                 ToRewardList(QuestMissionCompleteRewardTable::FindAllAtQuestId(QuestData->QuestId())));
    return rewards;
}

} // namespace kelm
