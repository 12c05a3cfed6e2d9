// The player's values, tutorial flags, abilities, album topics, stories, cards, idols and costumes.

#include "core/random_utils.h"
#include "master/cards/ability.h"
#include "master/cards/card.h"
#include "master/cards/costume.h"
#include "master/live/battle_rank.h"
#include "master/player/const.h"
#include "master/player/player_level.h"
#include "master/player/topic.h"
#include "master/story/story.h"
#include "userdata/cards/ability_data.h"
#include "userdata/cards/chara_data.h"
#include "userdata/cards/costume_data.h"
#include "userdata/cheats/cheat_frame.h"
#include "userdata/managers/mng_ability_data.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_card_memorial_data.h"
#include "userdata/managers/mng_chara_data.h"
#include "userdata/managers/mng_costume_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/managers/mng_story_data.h"
#include "userdata/managers/mng_topic_data.h"
#include "userdata/managers/mng_tutorial_flag.h"

namespace kelm::MngCheatCommand {
namespace {

/// The value read as a signed number and kept within the bounds, the lower one winning.
u32 Clamped(u32 value, u32 lower, u32 upper) {
    // The cast brings back negative results that arrive wrapped. With level 5 and offset -10 the
    // caller passes 4294967291, which reads as -5 here and comes out as the lower bound. Anything
    // from 2147483648 up is read as negative too. The comparison runs in i64 so that a bound
    // beyond the i32 range keeps its value.
    const i64 number = static_cast<i32>(value);
    return number < i64{lower} ? lower : number > i64{upper} ? upper : static_cast<u32>(number);
}

/// The ids of the rows for which no record of the player's has that id.
template <class Records>
List<u32> Lacking(const List<u32>& ids, const Records& records) {
    // The filter runs over the ids rather than the records, so an id listed twice and not owned
    // comes back twice.
    return FindAll(ids, [&](u32 id) { return !FindAtId(records, id); });
}

/// Gives each owned record among the ids the new flag.
template <class Records>
void SetNewFlags(const Records& records, u8 newFlag, const List<u32>& ids) {
    // Walking the owned records and not the ids means that an id without a record is passed over
    // silently, and a repeated id changes nothing more.
    for (const auto& record : records)
        if (Contains(ids, record->Id())) record->SetIsNew(newFlag);
}

// The args must already be complete, with the character id in front of the costume ids, since
// nothing is added to them here.
void SendAddCostumeImpl(const CheatArgs& args, Action<> onCompleted) {
    SendCheatCommand(CHEAT_COMMAND::ADD_COSTUME, args, std::move(onCompleted));
}

} // namespace

// The argument counts slots on top of INIT_MAX_CARD, so the minimum is zero. The Max variant sends
// the distance from INIT_MAX_CARD to the limit: with 100 and 300 it would pass 200.
void SendUpdateAddMaxCardMin(Action<> onCompleted) {
    SendUpdateAddMaxCard(GetValue(CONST_ID::INIT_MAX_CARD) - GetValue(CONST_ID::INIT_MAX_CARD), onCompleted);
}
void SendUpdateAddMaxCardMax(Action<> onCompleted) {
    SendUpdateAddMaxCard(GetValue(CONST_ID::MAX_CARD_LIMIT) - GetValue(CONST_ID::INIT_MAX_CARD), onCompleted);
}

// A negative offset works through unsigned wraparound: -30 becomes 4294967266, and adding a
// stamina of 100 wraps to 70. The sum is handed on as it is, with no bounds applied at this point.
void SendUpdateStaminaAdd(i32 offset, Action<> onCompleted) {
    SendUpdateStamina(static_cast<u32>(offset) + MngPlayerData::Stamina(), onCompleted);
}
void SendUpdateStaminaMin(Action<> onCompleted) {
    SendUpdateStamina(0, onCompleted);
}
void SendUpdateStaminaMax(Action<> onCompleted) {
    SendUpdateStamina(MngPlayerData::StaminaMax(), onCompleted);
}

// The other level functions end here, so this clamp is what bounds their values. The ceiling is
// the highest level in the level table, which also caps a larger MAX_PLAYER_LEVEL constant.
void SendUpdateLevel(u32 level, Action<> onCompleted) {
    SendOnline(CHEAT_COMMAND::UPDATE_LEVEL, {Clamped(level, 1, PlayerLevelTable::MaxLevel())}, onCompleted);
}
void SendUpdateLevelMin(Action<> onCompleted) {
    SendUpdateLevel(1, onCompleted);
}
void SendUpdateLevelMax(Action<> onCompleted) {
    SendUpdateLevel(GetValue(CONST_ID::MAX_PLAYER_LEVEL), onCompleted);
}
// Should the constant be 1, the subtraction gives 0 and the clamp in SendUpdateLevel lifts it back
// to 1.
void SendUpdateLevelMaxMinusOne(Action<> onCompleted) {
    SendUpdateLevel(GetValue(CONST_ID::MAX_PLAYER_LEVEL) - 1, onCompleted);
}
// The sum may wrap below zero on purpose. Clamped reads it as signed, so a large negative offset
// ends at level 1 instead of the maximum.
void SendUpdateLevelAdd(i32 offset, Action<> onCompleted) {
    SendUpdateLevel(static_cast<u32>(offset) + MngPlayerData::Level(), onCompleted);
}

// Zero is a valid value here, unlike for levels and ranks. The ceiling is read from the player's
// data at the time of the call.
void SendUpdateBattlePoint(u32 battlePoint, Action<> onCompleted) {
    SendOnline(CHEAT_COMMAND::UPDATE_BATTLE_POINT, {Clamped(battlePoint, 0, MngPlayerData::BattlePointMax())},
               onCompleted);
}
void SendUpdateBattlePointMin(Action<> onCompleted) {
    SendUpdateBattlePoint(0, onCompleted);
}
void SendUpdateBattlePointMax(Action<> onCompleted) {
    SendUpdateBattlePoint(MngPlayerData::BattlePointMax(), onCompleted);
}

// The lower bound is a literal 1, not MinRank(), so a table whose minimum was lower would still be
// raised to 1 by this clamp.
void SendUpdateMultiBattleRank(u32 multiBattleRank, Action<> onCompleted) {
    SendOnline(CHEAT_COMMAND::UPDATE_MULTI_BATTLE_RANK,
               {Clamped(multiBattleRank, 1, BattleRankTable::MaxRank())}, onCompleted);
}
void SendUpdateMultiBattleRankMin(Action<> onCompleted) {
    SendUpdateMultiBattleRank(BattleRankTable::MinRank(), onCompleted);
}
void SendUpdateMultiBattleRankMax(Action<> onCompleted) {
    SendUpdateMultiBattleRank(BattleRankTable::MaxRank(), onCompleted);
}
// With a table that has a single rank 1, the value passed is 0 and the clamp turns it into 1
// again.
void SendUpdateMultiBattleRankMaxMinusOne(Action<> onCompleted) {
    SendUpdateMultiBattleRank(BattleRankTable::MaxRank() - 1, onCompleted);
}

void SendUpdateTutorialFlagClear(TUTORIAL_FLAG tutorialFlag, Action<> onCompleted) {
    SendUpdateTutorialFlag(tutorialFlag, true, onCompleted);
}
void SendUpdateTutorialFlagNotClear(TUTORIAL_FLAG tutorialFlag, Action<> onCompleted) {
    SendUpdateTutorialFlag(tutorialFlag, false, onCompleted);
}
void SendUpdateTutorialFlag(TUTORIAL_FLAG tutorialFlag, bool isClear, Action<> onCompleted) {
    SendUpdateTutorialFlagList(isClear, {tutorialFlag}, onCompleted);
}
// The single-flag and all-flags variants both come through here, so the request layout and the
// local update are defined in one place. The clear state leads the arguments and the tutorial
// flags follow.
void SendUpdateTutorialFlagList(bool isClear, const List<TUTORIAL_FLAG>& tutorialFlagList,
                                Action<> onCompleted) {
    // An empty list still has to report completion, or a caller waiting for the callback would
    // never go on.
    if (tutorialFlagList.empty()) return onCompleted();
    // Capturing by value copies the list behind the reference. The lambda runs from the completion
    // callback, when the caller's list may already be gone, so a reference capture would dangle.
    const auto setFlags = [=] {
        for (const TUTORIAL_FLAG flag : tutorialFlagList) MngTutorialFlag::SetTutorialFlag(isClear, flag);
    };
    SendCheatCommand(CHEAT_COMMAND::UPDATE_TUTORIAL_FLAG,
                     WithIds({static_cast<i32>(Flag(isClear))}, tutorialFlagList),
                     Then(setFlags, onCompleted));
}
void SendUpdateTutorialFlagAllClear(Action<> onCompleted) {
    SendUpdateTutorialFlagAll(true, onCompleted);
}
void SendUpdateTutorialFlagAllNotClear(Action<> onCompleted) {
    SendUpdateTutorialFlagAll(false, onCompleted);
}
// The whole set goes out as one request, not one per flag, and the enum's none entry is left out
// because it stands for no flag.
void SendUpdateTutorialFlagAll(bool isClear, Action<> onCompleted) {
    SendUpdateTutorialFlagList(isClear, TutorialFlagUtils::ListWithoutNone(), onCompleted);
}

// This covers the characters the player owns. Each one gets its own request, and the next step
// starts through the callback handed to the one before.
void SendAddAbilityAll(Action<> onCompleted) {
    Chain(
        MngCharaData::List(),
        [](const Ptr<CharaData>& chara, Action<> next) { SendAddAbilityAtCharaId(chara->CharaId(), next); },
        onCompleted);
}
// Sends every ability id in the table for this character, including abilities already owned.
// Filtering by ownership happens in SendAddAbilityAtAbilityId, not here.
void SendAddAbilityAtCharaId(u32 charaId, Action<> onCompleted) {
    SendCheatCommand(CHEAT_COMMAND::ADD_ABILITY,
                     WithIds({charaId}, Column(AbilityTable::List(), &AbilityMst::AbilityId)), onCompleted);
}
// Goes through the master list of main characters, so the player need not own a character for it
// to be considered. Those who already have the ability are dropped before the first request: if
// three of five have it, two requests follow.
void SendAddAbilityAtAbilityId(u32 abilityId, Action<> onCompleted) {
    const List<u32> charas = FindAll(Column(CharaTable::MainList(), &CharaMst::CharaId), [&](u32 charaId) {
        return !FindAtCharaIdAndAbilityId(MngAbilityData::List(), charaId, abilityId);
    });
    Chain(
        charas, [abilityId](u32 charaId, Action<> next) { SendAddAbility(charaId, abilityId, next); },
        onCompleted);
}
void SendUpdateAbilityMin(u32 charaId, const AbilityMst& mst, Action<> onCompleted) {
    SendUpdateAbility(charaId, mst, 1, onCompleted);
}
void SendUpdateAbilityMin(const AbilityData& data, Action<> onCompleted) {
    SendUpdateAbility(data, 1, onCompleted);
}
// Unlike the player level, an ability level is not clamped on its way out, so the caller has to
// pass an ability for which one below the maximum is a meaningful level.
void SendUpdateAbilityMaxMinusOne(const AbilityData& data, Action<> onCompleted) {
    SendUpdateAbility(data, data.MaxLevel() - 1, onCompleted);
}
void SendUpdateAbilityMax(u32 charaId, const AbilityMst& mst, Action<> onCompleted) {
    SendUpdateAbility(charaId, mst, mst.MaxLevel(), onCompleted);
}
void SendUpdateAbilityMax(const AbilityData& data, Action<> onCompleted) {
    SendUpdateAbility(data, data.MaxLevel(), onCompleted);
}
// The overloads taking a record or a master row reduce it to ids and end in the overload that
// takes three numbers, the one place where the command is built.
void SendUpdateAbility(const AbilityData& abilityData, u32 abilityLevel, Action<> onCompleted) {
    SendUpdateAbility(abilityData.CharaId(), abilityData.AbilityId(), abilityLevel, onCompleted);
}
void SendUpdateAbility(u32 charaId, const AbilityMst& mst, u32 abilityLevel, Action<> onCompleted) {
    SendUpdateAbility(charaId, mst.AbilityId(), abilityLevel, onCompleted);
}
void SendUpdateAbility(u32 charaId, u32 abilityId, u32 abilityLevel, Action<> onCompleted) {
    // The record is looked up when the lambda runs, not when it is created, so it works on the
    // list as it is then. A character without this ability is left alone.
    const auto setLevel = [=] {
        // The stored level is 16 bits wide while the request carries 32, so the two agree for
        // levels up to 65535.
        if (const auto owned = FindAtCharaIdAndAbilityId(MngAbilityData::List(), charaId, abilityId))
            owned->Data().ability_level = static_cast<u16>(abilityLevel);
    };
    SendOr(setLevel, CHEAT_COMMAND::UPDATE_ABILITY, {charaId, abilityId, abilityLevel}, onCompleted);
}

// Owned topics are removed from the table's ids first, so a second call after everything has been
// added has nothing left to ask for.
void SendAddTopicAll(Action<> onCompleted) {
    SendAddTopicList(Lacking(Column(TopicTable::List(), &TopicMst::TopicId), MngTopicData::List()),
                     onCompleted);
}
void SendUpdateTopicNewFlag(u8 newFlag, u32 topicId, Action<> onCompleted) {
    SendUpdateTopicNewFlagList(newFlag, {topicId}, onCompleted);
}
// The flag value leads the arguments and the topic ids follow. The local records change in the
// completion callback, which reads the topic list afresh at that moment.
void SendUpdateTopicNewFlagList(u8 newFlag, const List<u32>& topicIdList, Action<> onCompleted) {
    if (topicIdList.empty()) return onCompleted();
    SendCheatCommand(CHEAT_COMMAND::UPDATE_TOPIC_NEW_FLAG, WithIds({newFlag}, topicIdList),
                     Then([=] { SetNewFlags(MngTopicData::List(), newFlag, topicIdList); }, onCompleted));
}
// Takes the ids from the owned topics, so with no topics the list is empty and the call completes
// without a request.
void SendUpdateTopicNewFlagAll(u8 newFlag, Action<> onCompleted) {
    SendUpdateTopicNewFlagList(newFlag, SelectId(MngTopicData::List()), onCompleted);
}

void SendAddStoryAll(Action<> onCompleted) {
    SendAddStoryList(Lacking(Column(StoryTable::List(), &StoryMst::StoryId), MngStoryData::List()),
                     onCompleted);
}
void SendUpdateStoryNewFlag(u8 newFlag, u32 storyId, Action<> onCompleted) {
    SendUpdateStoryNewFlagList(newFlag, {storyId}, onCompleted);
}
// The ids in advIdList are compared with both the record id of a story and the StoryId of a card
// memorial, so they must be story ids.
void SendUpdateStoryNewFlagList(u8 newFlag, const List<u32>& advIdList, Action<> onCompleted) {
    if (advIdList.empty()) return onCompleted();
    // Memorials are kept apart from story records and matched by their own StoryId. The second
    // loop therefore reaches a memorial even if no story record matched in the first.
    const auto mark = [=] {
        SetNewFlags(MngStoryData::List(), newFlag, advIdList);
        for (const auto& memorial : MngCardMemorialData::List())
            if (Contains(advIdList, memorial->StoryId())) memorial->Play();
    };
    SendCheatCommand(CHEAT_COMMAND::UPDATE_STORY_NEW_FLAG, WithIds({newFlag}, advIdList),
                     Then(mark, onCompleted));
}
void SendUpdateStoryNewFlagAll(u8 newFlag, Action<> onCompleted) {
    SendUpdateStoryNewFlagList(newFlag, SelectId(MngStoryData::List()), onCompleted);
}

// Fills the remaining space with copies of one card. With room for 100 and 97 owned, the list
// holds the same id three times.
void SendAddCardLimit(u32 cardId, Action<> onCompleted) {
    // Widening to i64 keeps the difference signed when more cards are owned than fit: 100 minus
    // 103 is -3 and ends the call, where 32-bit unsigned arithmetic would give a huge count.
    const i64 free = i64{MngPlayerData::MaxCard()} - MngCardData::Count();
    if (free < 1) return onCompleted();
    // The parentheses select the constructor taking a count and a value. Braces would be read as a
    // list of elements.
    SendAddCardList(List<u32>(static_cast<size_t>(free), cardId), onCompleted);
}
void SendAddCardLimitAtRandom(Action<> onCompleted) {
    const auto& cards = CardTable::ListWithoutTutorial();
    const int free = MngCardData::FreeSpace();
    // An empty card table must stop here, because the loop below uses the random number as an
    // index and would have no row to pick.
    if (free < 1 || cards.empty()) return onCompleted();
    List<u32> ids;
    // Each draw is independent of the earlier ones, so the same card can appear several times.
    for (int i = 0; i < free; ++i) ids.push_back(cards[RandomUtils::Range(cards.Count())]->CardId());
    SendAddCardList(ids, onCompleted);
}
// Asks for one of every non-tutorial card, whether or not it is already owned and without looking
// at the free space, which the two Limit variants do check.
void SendAddCardAll(Action<> onCompleted) {
    SendAddCardList(Column(CardTable::ListWithoutTutorial(), &CardMst::CardId), onCompleted);
}
void SendAddCharaAll(Action<> onCompleted) {
    SendAddCharaList(Lacking(Column(CharaTable::MainList(), &CharaMst::CharaId), MngCharaData::List()),
                     onCompleted);
}
// The number replaces the stored total and is not added to it. A character the player does not own
// has no record to change, and the lookup then does nothing.
void SendUpdateCharaFan(u32 charaId, u32 sumFanNumber, Action<> onCompleted) {
    const auto setFans = [=] {
        if (const auto chara = FindAtId(MngCharaData::List(), charaId))
            chara->Data().sum_fan_number = sumFanNumber;
    };
    SendOr(setFans, CHEAT_COMMAND::UPDATE_CHARA_FAN, {charaId, sumFanNumber}, onCompleted);
}

void SendAddCostumeAll(Action<> onCompleted) {
    Chain(
        MngCharaData::List(),
        [](const Ptr<CharaData>& chara, Action<> next) { SendAddCostumeAtCharaId(chara->CharaId(), next); },
        onCompleted);
}
// Every costume in the table is listed for the character, with no filter for those already owned.
void SendAddCostumeAtCharaId(u32 charaId, Action<> onCompleted) {
    SendAddCostumeImpl(WithIds({charaId}, Column(CostumeTable::List(), &CostumeMst::CostumeId)), onCompleted);
}
// Runs over the master list of main characters, while SendAddCostumeAll runs over the owned ones.
// It sends one request per character.
void SendAddCostumeAtCostumeId(u32 costumeId, Action<> onCompleted) {
    Chain(
        Column(CharaTable::MainList(), &CharaMst::CharaId),
        [costumeId](u32 charaId, Action<> next) { SendAddCostume(charaId, costumeId, next); }, onCompleted);
}
void SendUpdateCostumeExpMinAll(Action<> onCompleted) {
    SendUpdateCostumeExpAll([](const CostumeData&) { return 0u; }, onCompleted);
}
void SendUpdateCostumeExpMaxAll(Action<> onCompleted) {
    SendUpdateCostumeExpAll([](const CostumeData& costume) { return costume.CostumeExpMax(); }, onCompleted);
}
void SendUpdateCostumeExpMaxMinusOneAll(Action<> onCompleted) {
    SendUpdateCostumeExpAll([](const CostumeData& costume) { return costume.CostumeExpMax() - 1; },
                            onCompleted);
}
// Takes a function instead of a number because the target can differ per costume: the maximum
// variants read each costume's own limit, so limits of 500 and 800 give 499 and 799 for one below
// the maximum.
void SendUpdateCostumeExpAll(Func<u32(const CostumeData&)> getter, Action<> onCompleted) {
    SendUpdateCostumeExpList(MngCostumeData::List(), getter, onCompleted);
}

} // namespace kelm::MngCheatCommand
