#pragma once

#include "base/action.h"
#include "base/fields.h"
#include "core/enums/cheat_command.h"
#include "core/enums/currency_type.h"
#include "core/enums/expedition_success_type.h"
#include "core/enums/reward_type.h"
#include "core/enums/tutorial_flag.h"
#include "userdata/record.h"

namespace kelm {

class AbilityData;
struct AbilityMst;
class CardData;
class CostumeData;
class ExpeditionData;
class MasterSkillData;
class MissionData;
class PresentData;
class QuestData;
class RewardData;

/// The wrappers that send their parameters unchanged, in order, as one command: name, command, what it does
/// offline (`Sends` as online, where the client answers at once; `Skips`: only completes), parameters.
#define KELM_CHEAT_COMMANDS(X)                                                                               \
    X(SendUpdateAddMaxCard, UPDATE_ADDITION_MAX_CARD, Skips, (u32, maxCard))                                 \
    X(SendOnceGachaReset, ONCE_GACHA_RESET, Sends)                                                           \
    X(SendUpdateStamina, UPDATE_STAMINA, Skips, (u32, stamina))                                              \
    X(SendUpdateExp, UPDATE_EXP, Skips, (u32, exp))                                                          \
    X(SendPostFlagReset, SNS_POST_FLAG_RESET, Sends)                                                         \
    X(SendSetGachaDischargeCard, SET_GACHA_DISCHARGE_CARD, Sends, (u32, cardId))                             \
    X(SendAddAbility, ADD_ABILITY, Sends, (u32, charaId), (u32, abilityId))                                  \
    X(SendAddCostume, ADD_COSTUME, Sends, (u32, charaId), (u32, costumeId))                                  \
    X(SendCampusEventReset, CAMPUS_EVENT_RESET, Sends)                                                       \
    X(SendUpdateEventRankingVerifyFlag, UPDATE_EVENT_RANKING_VERIFY_FLAG, Sends, (u32, eventId),             \
      (bool, isVerify))                                                                                      \
    X(SendUpdateEventPoint, UPDATE_EVENT_POINT, Sends, (u32, eventId), (u64, point))                         \
    X(SendUpdateStoryProgress, UPDATE_STORY_PROGRESS, Sends, (u32, progress))                                \
    X(SendUpdateFreeLiveBattlePoint, UPDATE_FREE_LIVE_BATTLE_POINT, Sends, (u32, point))                     \
    X(SendAddItem, ADD_ITEM, Skips, (u32, itemId), (u32, amount))                                            \
    X(SendUpdateLoginBonusCount, UPDATE_LOGIN_BONUS_COUNT, Sends, (u32, loginBonusId), (u32, count))         \
    X(SendAddLoginBonusDate, ADD_LOGIN_BONUS_DATE, Sends, (u32, loginBonusId), (u32, day))                   \
    X(SendDeleteLoginBonusDate, DELETE_LOGIN_BONUS_DATE, Sends, (u32, loginBonusId), (u32, day))             \
    X(SendAddMasterSkill, ADD_MASTER_SKILL, Sends, (u32, charaId), (u32, masterSkillId))                     \
    X(SendMissionReset, MISSION_RESET, Sends)                                                                \
    X(SendDailyMissionReset, DAILY_MISSION_RESET, Sends)                                                     \
    X(SendWeeklyMissionReset, WEEKLY_MISSION_RESET, Sends)                                                   \
    X(SendMissionInitialize, MISSION_INITIALIZE, Sends)                                                      \
    X(SendAddPresent, ADD_PRESENT, Sends, (REWARD_TYPE, rewardType), (u32, rewardId), (u32, amount),         \
      (i32, repeatCount))                                                                                    \
    X(SendAddPresentCostume, ADD_PRESENT_COSTUME, Sends, (u32, costumeId), (u32, charaId))                   \
    X(SendUpdateRankingPoint, UPDATE_RANKING_POINT, Sends, (u32, rankingId), (u64, point))                   \
    X(SendUpdateRankingCharaPoint, UPDATE_RANKING_CHARA_POINT, Sends, (u32, rankingId), (u32, charaId),      \
      (u64, point))                                                                                          \
    X(SendUpdateRankingResultVerifyFlag, UPDATE_RANKING_RESULT_VERIFY_FLAG, Sends, (u32, rankingGroupId),    \
      (bool, isVerify))                                                                                      \
    X(SendUpdateSkillLevel, UPDATE_SKILL, Sends, (u64, cardUniqId), (u32, skillId), (u32, level))

/// The wrappers that send a list of ids as one command, and their forms for one id: the one, the list,
/// the command, what it does offline. An empty list completes at once.
#define KELM_CHEAT_ID_LISTS(X)                                                                               \
    X(SendAddTopic, SendAddTopicList, ADD_TOPIC, Sends)                                                      \
    X(SendAddStory, SendAddStoryList, ADD_STORY, Sends)                                                      \
    X(SendAddCard, SendAddCardList, ADD_CARD, Skips)                                                         \
    X(SendAddChara, SendAddCharaList, ADD_CHARA, Sends)                                                      \
    X(SendAddCardAlbum, SendAddCardAlbumList, ADD_CARD_ALBUM, Sends)                                         \
    X(SendDeleteCardAlbum, SendDeleteCardAlbumList, DELETE_CARD_ALBUM, Sends)                                \
    X(SendAddMusic, SendAddMusicList, ADD_MUSIC, Sends)                                                      \
    X(SendAddStage, SendAddStageList, ADD_STAGE, Sends)                                                      \
    X(SendAddTitle, SendAddTitleList, ADD_TITLE, Sends)

#define KELM_DETAIL_CHEAT_PARAM(type, name) type name,
#define KELM_DETAIL_CHEAT_DECLARE(Name, COMMAND, offline, ...)                                               \
    void Name(KELM_FOR_EACH(KELM_DETAIL_CHEAT_PARAM, __VA_ARGS__) Action<> onCompleted);
#define KELM_DETAIL_CHEAT_DECLARE_LIST(One, Many, COMMAND, offline)                                          \
    void One(u32 id, Action<> onCompleted);                                                                  \
    void Many(const List<u32>& ids, Action<> onCompleted);

/// Developer commands that change the player's account on the server. Every wrapper returns at once and
/// calls `onCompleted` once the last of its requests has succeeded, or at once when it has nothing to send.
/// A refusal opens the server-error dialog and ends the wrapper, and any chain it is part of, without the
/// callback. Requests go one at a time; a chain sends the next only after the previous one has been answered.
/// Offline, the wrappers that say so change the managers' records instead; the others complete as the API
/// client answers at once.
namespace MngCheatCommand {

KELM_CHEAT_COMMANDS(KELM_DETAIL_CHEAT_DECLARE)
KELM_CHEAT_ID_LISTS(KELM_DETAIL_CHEAT_DECLARE_LIST)

// The card box, stamina, level, exp, battle points and battle rank. Levels and points are kept within the
// tables' bounds; stamina is not capped.
void SendUpdateAddMaxCardMin(Action<> onCompleted);
void SendUpdateAddMaxCardMax(Action<> onCompleted);
void SendUpdateStaminaAdd(i32 offset, Action<> onCompleted);
void SendUpdateStaminaMin(Action<> onCompleted);
void SendUpdateStaminaMax(Action<> onCompleted);
void SendUpdateLevel(u32 level, Action<> onCompleted);
void SendUpdateLevelMin(Action<> onCompleted);
void SendUpdateLevelMax(Action<> onCompleted);
void SendUpdateLevelMaxMinusOne(Action<> onCompleted);
void SendUpdateLevelAdd(i32 offset, Action<> onCompleted);
void SendUpdateBattlePoint(u32 battlePoint, Action<> onCompleted);
void SendUpdateBattlePointMin(Action<> onCompleted);
void SendUpdateBattlePointMax(Action<> onCompleted);
void SendUpdateMultiBattleRank(u32 multiBattleRank, Action<> onCompleted);
void SendUpdateMultiBattleRankMin(Action<> onCompleted);
void SendUpdateMultiBattleRankMax(Action<> onCompleted);
void SendUpdateMultiBattleRankMaxMinusOne(Action<> onCompleted);

// Tutorial flags: after the reply the local flags follow.
void SendUpdateTutorialFlagClear(TUTORIAL_FLAG tutorialFlag, Action<> onCompleted);
void SendUpdateTutorialFlagNotClear(TUTORIAL_FLAG tutorialFlag, Action<> onCompleted);
void SendUpdateTutorialFlag(TUTORIAL_FLAG tutorialFlag, bool isClear, Action<> onCompleted);
void SendUpdateTutorialFlagList(bool isClear, const List<TUTORIAL_FLAG>& tutorialFlagList,
                                Action<> onCompleted);
void SendUpdateTutorialFlagAllClear(Action<> onCompleted);
void SendUpdateTutorialFlagAllNotClear(Action<> onCompleted);
void SendUpdateTutorialFlagAll(bool isClear, Action<> onCompleted);

// Abilities, owned per idol.
void SendAddAbilityAll(Action<> onCompleted);
/// Every ability of the table, in one request.
void SendAddAbilityAtCharaId(u32 charaId, Action<> onCompleted);
/// To each main idol who lacks it.
void SendAddAbilityAtAbilityId(u32 abilityId, Action<> onCompleted);
void SendUpdateAbilityMin(u32 charaId, const AbilityMst& mst, Action<> onCompleted);
void SendUpdateAbilityMin(const AbilityData& data, Action<> onCompleted);
void SendUpdateAbilityMaxMinusOne(const AbilityData& data, Action<> onCompleted);
void SendUpdateAbilityMax(u32 charaId, const AbilityMst& mst, Action<> onCompleted);
void SendUpdateAbilityMax(const AbilityData& data, Action<> onCompleted);
void SendUpdateAbility(const AbilityData& abilityData, u32 abilityLevel, Action<> onCompleted);
void SendUpdateAbility(u32 charaId, const AbilityMst& mst, u32 abilityLevel, Action<> onCompleted);
/// Offline it sets the level of the owned ability, if there is one, and completes.
void SendUpdateAbility(u32 charaId, u32 abilityId, u32 abilityLevel, Action<> onCompleted);

// Album topics and stories: what the player lacks, and the "new" marks, which follow locally after the reply.
void SendAddTopicAll(Action<> onCompleted);
void SendUpdateTopicNewFlag(u8 newFlag, u32 topicId, Action<> onCompleted);
void SendUpdateTopicNewFlagList(u8 newFlag, const List<u32>& topicIdList, Action<> onCompleted);
void SendUpdateTopicNewFlagAll(u8 newFlag, Action<> onCompleted);
void SendAddStoryAll(Action<> onCompleted);
void SendUpdateStoryNewFlag(u8 newFlag, u32 storyId, Action<> onCompleted);
/// Also marks the card memorials of these stories as seen, whatever `newFlag` is.
void SendUpdateStoryNewFlagList(u8 newFlag, const List<u32>& advIdList, Action<> onCompleted);
void SendUpdateStoryNewFlagAll(u8 newFlag, Action<> onCompleted);

// Cards and idols.
/// The card once for each free slot of the box; nothing when the box is full.
void SendAddCardLimit(u32 cardId, Action<> onCompleted);
void SendAddCardLimitAtRandom(Action<> onCompleted);
void SendAddCardAll(Action<> onCompleted);
/// The main idols whom the player lacks.
void SendAddCharaAll(Action<> onCompleted);
/// Offline it sets the idol's fans, if the player has her, and completes.
void SendUpdateCharaFan(u32 charaId, u32 sumFanNumber, Action<> onCompleted);

// Costumes.
void SendAddCostumeAll(Action<> onCompleted);
/// Every costume of the table, in one request.
void SendAddCostumeAtCharaId(u32 charaId, Action<> onCompleted);
/// To every main idol.
void SendAddCostumeAtCostumeId(u32 costumeId, Action<> onCompleted);
void SendUpdateCostumeExpMinAll(Action<> onCompleted);
void SendUpdateCostumeExpMaxAll(Action<> onCompleted);
void SendUpdateCostumeExpMaxMinusOneAll(Action<> onCompleted);
void SendUpdateCostumeExpAll(Func<u32(const CostumeData&)> getter, Action<> onCompleted);
void SendUpdateCostumeExpMinList(const PtrList<CostumeData>& list, Action<> onCompleted);
void SendUpdateCostumeExpMaxList(const PtrList<CostumeData>& list, Action<> onCompleted);
void SendUpdateCostumeExpMaxMinusOneList(const PtrList<CostumeData>& list, Action<> onCompleted);
void SendUpdateCostumeExpList(const PtrList<CostumeData>& list, Func<u32(const CostumeData&)> getter,
                              Action<> onCompleted);
void SendUpdateCostumeExpMax(const CostumeData& costumeData, Action<> onCompleted);
void SendUpdateCostumeExpMaxMinusOne(const CostumeData& costumeData, Action<> onCompleted);
void SendUpdateCostumeExpMin(const CostumeData& costumeData, Action<> onCompleted);
void SendUpdateCostumeExp(const CostumeData& costumeData, u32 exp, Action<> onCompleted);
/// Offline it sets the exp of the owned costume, if there is one, and completes.
void SendUpdateCostumeExp(u32 costumeId, u32 charaId, u32 exp, Action<> onCompleted);
/// These two are ordinary requests, one for each set.
void SendDeleteCostumeSetAll(const List<u8>& setNumList, u32 charaId, Action<> onCompleted);
void SendDeleteCostumeSetAll(const List<u8>& deckNumList, Action<> onCompleted);

// Currencies. The gems that the player holds free of charge are capped at 60000.
void SendUpdateCurrencyAll(u32 value, Action<> onCompleted);
void SendUpdateCurrencyAllMax(i32 offset, Action<> onCompleted);
/// Four requests: coins, friend points, gems, battle medals.
void SendUpdateCurrencyAll(u32 free, u32 friendPoint, u32 billing, u32 battleMedal, Action<> onCompleted);
void SendUpdateFreeBilling(u32 billingPoint, Action<> onCompleted);
void SendUpdateFreeBillingMax(Action<> onCompleted);
void SendUpdateFreeBillingMin(Action<> onCompleted);
void SendUpdateFree(u32 amount, Action<> onCompleted);
void SendUpdateFreeMax(Action<> onCompleted);
void SendUpdateFreeMin(Action<> onCompleted);
void SendUpdateFriend(u32 amount, Action<> onCompleted);
void SendUpdateFriendMax(Action<> onCompleted);
void SendUpdateFriendMin(Action<> onCompleted);
void SendUpdateBattleMedal(u32 amount, Action<> onCompleted);
void SendUpdateBattleMedalMin(Action<> onCompleted);
void SendUpdateBattleMedalMax(Action<> onCompleted);

// Stars: vocal, dance and style. The server leaves a star that is sent as the empty text.
void SendUpdateVocalStar(u32 star, Action<> onCompleted);
void SendUpdateVocalStarMin(Action<> onCompleted);
void SendUpdateVocalStarMax(Action<> onCompleted);
void SendUpdateDanceStar(u32 star, Action<> onCompleted);
void SendUpdateDanceStarMin(Action<> onCompleted);
void SendUpdateDanceStarMax(Action<> onCompleted);
void SendUpdateStyleStar(u32 star, Action<> onCompleted);
void SendUpdateStyleStarMin(Action<> onCompleted);
void SendUpdateStyleStarMax(Action<> onCompleted);
void SendUpdateStar(u32 star, Action<> onCompleted);
void SendUpdateStarMin(Action<> onCompleted);
void SendUpdateStarMax(Action<> onCompleted);

// Expeditions, story progress, free-live battle points and sphere panels.
/// An expedition that is not running completes at once.
void SendExpeditionSkip(const Ptr<ExpeditionData>& data, EXPEDITION_SUCCESS_TYPE successType,
                        Action<> onCompleted);
/// `duration` in seconds from now.
void SendUpdateExpeditionRemineTime(const Ptr<ExpeditionData>& data, i32 duration, Action<> onCompleted);
void SendUpdateStoryProgressMin(Action<> onCompleted);
void SendUpdateStoryProgressMax(Action<> onCompleted);
void SendUpdateFreeLiveBattlePointMin(Action<> onCompleted);
void SendUpdateFreeLiveBattlePointMax(Action<> onCompleted);
/// A panel that is not on the card's board, or already released, completes at once.
void SendUpdateSpherePanel(u64 cardUniqId, u32 panelId, Action<> onCompleted);
/// The panels below `panelId` that are not released.
void SendUpdateSpherePanelList(u64 cardUniqId, u32 panelId, Action<> onCompleted);
void SendUpdateSpherePanelAll(u64 cardUniqId, Action<> onCompleted);

// Items. Deleting removes the player's stacks after the reply.
void SendAddItemList(const List<u32>& itemIdList, u32 amount, Action<> onCompleted);
void SendAddItemAll(u32 amount, Action<> onCompleted);
void SendDeleteItem(u32 itemId, Action<> onCompleted);
/// Nothing is sent when the player holds none of these items.
void SendDeleteItemList(const List<u32>& itemIdList, Action<> onCompleted);
void SendDeleteItemAll(Action<> onCompleted);

// The running lesson.
void SendUpdateLessonTurn(u32 turn, Action<> onCompleted);
/// Offline it also marks the lesson's live as ended and won.
void SendLiveSkip(u32 questLiveId, u32 musicId, Action<> onCompleted);

// Login bonuses, by kind.
void SendUpdateLoginBonusCountAll(u32 count, Action<> onCompleted);
/// Today is the day of the month on the server's clock.
void SendDeleteLoginBonusDateNow(Action<> onCompleted);
void SendDeleteLoginBonusDateAll(Action<> onCompleted);
void SendResetLoginBonusTimeAll(Action<> onCompleted);
void SendResetLoginBonusTime(u32 loginBonusId, Action<> onCompleted);

// Master skills, owned per idol.
void SendAddMasterSkillAll(Action<> onCompleted);
/// Every master skill of the table, in one request.
void SendAddMasterSkillAtCharaId(u32 charaId, Action<> onCompleted);
/// To each main idol who lacks it.
void SendAddMasterSkillAtMasterSkillId(u32 masterSkillId, Action<> onCompleted);
void SendUpdateMasterSkillLevelMin(const MasterSkillData& masterSkillData, Action<> onCompleted);
void SendUpdateMasterSkillLevelMaxMinusOne(const MasterSkillData& masterSkillData, Action<> onCompleted);
void SendUpdateMasterSkillLevelMax(const MasterSkillData& masterSkillData, Action<> onCompleted);
void SendUpdateMasterSkillLevel(const MasterSkillData& masterSkillData, u32 level, Action<> onCompleted);
/// Offline it sets the level of the owned master skill, if there is one, and completes.
void SendUpdateMasterSkillLevel(u32 charaId, u32 masterSkillId, u32 level, Action<> onCompleted);

// Card parameters. A card is named by its unique id; a step reads a card's caps when it starts, so a later
// step sees what an earlier one changed. Offline the card record is changed instead.
/// Nothing for a card that is not the player's, or a level that its growth table lacks.
void SendUpdateCardLevel(u64 cardUniqId, u32 level, Action<> onCompleted);
void SendUpdateCardLevelList(const List<u64>& cardUniqIdList, u32 level, Action<> onCompleted);
void SendUpdateCardLevelAll(u32 level, Action<> onCompleted);
void SendUpdateCardLevelAllMax(Action<> onCompleted);
void SendUpdateCardLevelAllMaxMinusOne(Action<> onCompleted);
void SendUpdateCardExp(u64 cardUniqId, u32 exp, Action<> onCompleted);
void SendUpdateCardExpList(const List<u64>& cardUniqIdList, u32 exp, Action<> onCompleted);
void SendUpdateCardExpAll(u32 exp, Action<> onCompleted);
void SendUpdateCardExpAllMax(Action<> onCompleted);
void SendUpdateCardExpAllMaxMinusOne(Action<> onCompleted);
void SendUpdateCardChanceRank(u64 cardUniqId, u32 chanceRank, Action<> onCompleted);
void SendUpdateCardChanceRankList(const List<u64>& cardUniqIdList, u32 chanceRank, Action<> onCompleted);
void SendUpdateCardChanceRankAll(u32 chanceRank, Action<> onCompleted);
void SendUpdateCardChanceRankAllMax(Action<> onCompleted);
void SendUpdateCardChanceRankAllMaxMinusOne(Action<> onCompleted);
/// After the reply the card's dear value follows locally.
void SendUpdateCardDear(u64 cardUniqId, u32 dear, Action<> onCompleted);
void SendUpdateCardDearList(const List<u64>& cardUniqIdList, u32 dear, Action<> onCompleted);
void SendUpdateCardDearAll(u32 dear, Action<> onCompleted);
void SendUpdateCardDearAllMax(Action<> onCompleted);
void SendUpdateCardDearAllMaxMinusOne(Action<> onCompleted);
/// Offline it also raises the level cap to that of the next rarity, whatever `awake` is.
void SendUpdateCardAwake(u64 cardUniqId, u8 awake, Action<> onCompleted);
void SendUpdateCardAwakeList(const List<u64>& cardUniqIdList, u8 awake, Action<> onCompleted);
void SendUpdateCardAwakeAll(u8 awake, Action<> onCompleted);
void SendUpdateCardAwakeAllMax(Action<> onCompleted);
void SendUpdateCardTalentLevel(u64 cardUniqId, u32 talentLevel, Action<> onCompleted);
void SendUpdateCardTalentLevelList(const List<u64>& cardUniqIdList, u32 talentLevel, Action<> onCompleted);
void SendUpdateCardTalentLevelAll(u32 talentLevel, Action<> onCompleted);
void SendUpdateCardTalentLevelAllMax(Action<> onCompleted);
void SendUpdateCardAllParamMaxAll(Action<> onCompleted);
void SendUpdateCardAllParamMaxList(const PtrList<CardData>& cardList, Action<> onCompleted);
/// Awake, level, chance rank, dear and talent, each to its cap.
void SendUpdateCardAllParamMax(const Ptr<CardData>& cardData, Action<> onCompleted);
void SendUpdateCardAllParamMaxMinusOneAll(Action<> onCompleted);
void SendUpdateCardAllParamMaxMinusOneList(const PtrList<CardData>& cardList, Action<> onCompleted);
/// Exp, chance rank, dear and talent, each to one below its cap.
void SendUpdateCardAllParamMaxMinusOne(const Ptr<CardData>& cardData, Action<> onCompleted);
void SendUpdateCardAllParamMinAll(Action<> onCompleted);
void SendUpdateCardAllParamMinList(const PtrList<CardData>& cardList, Action<> onCompleted);
/// Awake 0, level 1, chance rank 0, dear 0, talent 1.
void SendUpdateCardAllParamMin(const Ptr<CardData>& cardData, Action<> onCompleted);

// The card album and card memorials.
void SendAddCardAlbumAll(Action<> onCompleted);
void SendDeleteCardAlbumAll(Action<> onCompleted);
void SendAddCardMemorial(u32 cardId, u32 memorialId, Action<> onCompleted);
/// Sent also for an empty list.
void SendAddCardMemorial(u32 cardId, const List<u32>& memorialIdList, Action<> onCompleted);
void SendAddCardMemorialAll(Action<> onCompleted);
void SendDeleteCardMemorial(u32 cardId, u32 memorialId, Action<> onCompleted);
/// Only the memorials that the player has; nothing when none is left.
void SendDeleteCardMemorial(u32 cardId, const List<u32>& memorialIdList, Action<> onCompleted);
void SendDeleteCardMemorialAll(Action<> onCompleted);
void SendUpdateCardAlbumAwake(bool isAwake, u32 cardId, Action<> onCompleted);
/// Sent also for an empty list.
void SendUpdateCardAlbumAwake(bool isAwake, const List<u32>& cardIdList, Action<> onCompleted);
void SendUpdateCardAlbumAwakeAll(bool isAwake, Action<> onCompleted);

// Missions.
void SendMissionProgressUpdate(const Ptr<MissionData>& missionData, u32 progress, Action<> onCompleted);
void SendMissionProgressUpdateMinList(const PtrList<MissionData>& list, Action<> onCompleted);
void SendMissionProgressUpdateMin(const Ptr<MissionData>& missionData, Action<> onCompleted);
void SendMissionProgressUpdateMaxList(const PtrList<MissionData>& list, Action<> onCompleted);
void SendMissionProgressUpdateMax(const Ptr<MissionData>& missionData, Action<> onCompleted);

// Presents. A currency present has its `CURRENCY_TYPE` as the reward id.
void SendAddPresentCurrency(CURRENCY_TYPE currencyType, u32 amount, i32 repeatCount, Action<> onCompleted);
void SendAddPresentFreeLimit(u32 amount, Action<> onCompleted);
void SendAddPresentFree(u32 amount, i32 repeatCount, Action<> onCompleted);
void SendAddPresentFriend(u32 amount, i32 repeatCount, Action<> onCompleted);
void SendAddPresentBattleMedal(u32 amount, i32 repeatCount, Action<> onCompleted);
void SendAddPresentBilling(u32 amount, i32 repeatCount, Action<> onCompleted);
void SendAddPresent(const RewardData& data, i32 repeatCount, Action<> onCompleted);
/// After the reply the presents are marked removed.
void SendDeletePresentList(const PtrList<PresentData>& presentList, Action<> onCompleted);
void SendAddPresentCostumeAtRandom(Action<> onCompleted);

// Music and stages. The "new" marks of the owned ones follow locally after the reply.
/// The playable songs that the player lacks.
void SendAddMusicAll(Action<> onCompleted);
void SendUpdateMusicNewFlag(u8 newFlag, u32 musicId, Action<> onCompleted);
void SendUpdateMusicNewFlagList(u8 newFlag, const List<u32>& musicIdList, Action<> onCompleted);
void SendUpdateMusicNewFlagAll(u8 newFlag, Action<> onCompleted);
void SendAddStageAll(Action<> onCompleted);
void SendUpdateStageNewFlag(u8 newFlag, u32 stageId, Action<> onCompleted);
void SendUpdateStageNewFlagList(u8 newFlag, const List<u32>& stageIdList, Action<> onCompleted);
void SendUpdateStageNewFlagAll(u8 newFlag, Action<> onCompleted);

// Quests. Clear counts, "new" marks and challenge-mission flags follow locally after the reply.
void SendAddQuest(u32 questId, Action<> onCompleted);
/// The quests that the player does not have.
void SendAddQuestList(const List<u32>& questIdList, Action<> onCompleted);
void SendAddQuestAll(Action<> onCompleted);
void SendUpdateQuestClearCountList(const PtrList<QuestData>& questList, u32 clearCount, Action<> onCompleted);
void SendUpdateQuestClearCountList(const List<u32>& questIdList, u32 clearCount, Action<> onCompleted);
void SendUpdateQuestClearCount(u32 questId, u32 clearCount, Action<> onCompleted);
void SendUpdateQuestNewFlag(bool isNew, u32 questId, Action<> onCompleted);
void SendUpdateQuestNewFlag(u8 newFlag, u32 questId, Action<> onCompleted);
void SendUpdateQuestNewFlagList(const PtrList<QuestData>& questList, u8 newFlag, Action<> onCompleted);
void SendUpdateQuestNewFlagList(u8 newFlag, const List<u32>& questIdList, Action<> onCompleted);
void SendUpdateQuestNewFlagAll(u8 newFlag, Action<> onCompleted);
void SendUpdateQuestMissionClearFlag(bool clearFlag1, bool clearFlag2, bool clearFlag3, u32 questId,
                                     Action<> onCompleted);
void SendUpdateQuestMissionClearFlag1List(const PtrList<QuestData>& questList, bool isClear,
                                          Action<> onCompleted);
void SendUpdateQuestMissionClearFlag2List(const PtrList<QuestData>& questList, bool isClear,
                                          Action<> onCompleted);
void SendUpdateQuestMissionClearFlag3List(const PtrList<QuestData>& questList, bool isClear,
                                          Action<> onCompleted);
/// The other two flags are sent as the client holds them.
void SendUpdateQuestMissionClearFlag1(const QuestData& questData, bool isClear, Action<> onCompleted);
void SendUpdateQuestMissionClearFlag2(const QuestData& questData, bool isClear, Action<> onCompleted);
void SendUpdateQuestMissionClearFlag3(const QuestData& questData, bool isClear, Action<> onCompleted);
void SendUpdateQuestMissionClearFlag(u8 clearFlag1, u8 clearFlag2, u8 clearFlag3, u32 questId,
                                     Action<> onCompleted);
void SendUpdateQuestMissionClearFlagList(const PtrList<QuestData>& questList, u8 clearFlag1, u8 clearFlag2,
                                         u8 clearFlag3, Action<> onCompleted);
void SendUpdateQuestMissionClearFlagList(u8 clearFlag1, u8 clearFlag2, u8 clearFlag3,
                                         const List<u32>& questIdList, Action<> onCompleted);
void SendUpdateQuestMissionClearFlagAll(u8 clearFlag1, u8 clearFlag2, u8 clearFlag3, Action<> onCompleted);

/// Over the room link; any answer completes, and without a link it completes at once.
void SendUpdateRoomExpire(u32 second, Action<> onCompleted);

// Titles. The equipped title is never deleted.
void SendAddTitleAll(Action<> onCompleted);
void SendDeleteTitle(u32 titleId, Action<> onCompleted);
void SendDeleteTitleList(const List<u32>& titleIdList, Action<> onCompleted);
void SendDeleteTitleAll(Action<> onCompleted);

} // namespace MngCheatCommand
} // namespace kelm
