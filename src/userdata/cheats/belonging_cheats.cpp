// Costume exp and saved sets, currencies, stars, expeditions, story progress, sphere panels, items, the
// running lesson, login bonuses and master skills.

#include "core/settings/mng_server_info.h"
#include "master/cards/card.h"
#include "master/cards/master_skill.h"
#include "master/cards/sphere.h"
#include "master/events/login_bonus.h"
#include "master/items/item.h"
#include "master/player/const.h"
#include "master/quests/expedition.h"
#include "protocol/messages/costume.h"
#include "userdata/cards/card_data.h"
#include "userdata/cards/costume_data.h"
#include "userdata/cards/master_skill_data.h"
#include "userdata/cheats/cheat_frame.h"
#include "userdata/items/item_data.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_chara_data.h"
#include "userdata/managers/mng_costume_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_item_data.h"
#include "userdata/managers/mng_lesson_data.h"
#include "userdata/managers/mng_master_skill_data.h"
#include "userdata/managers/mng_panel_data.h"
#include "userdata/quests/expedition_data.h"
#include "userdata/quests/lesson_data.h"
#include "userdata/server_dates.h"

namespace kelm::MngCheatCommand {
namespace {

// Upper limit that SendUpdateFreeBilling puts on the amount it sends; larger requests are lowered
// to it, not refused.
constexpr u32 FREE_BILLING_CAP = 60000;
/// The premium currency has no constant of its own; the cap above applies to it.
constexpr u32 BILLING_MAX = 999999;

// Shared by the free, friend point and battle medal senders. The premium currency has a command of
// its own and does not pass through here.
void SendCurrency(CURRENCY_TYPE type, u32 amount, Action<> onCompleted) {
    SendOnline(CHEAT_COMMAND::UPDATE_CURRENCY, {type, amount}, onCompleted);
}

/// The three stars, vocal, dance and style; the server leaves a star that is sent empty.
void SendStars(CheatArg vocal, CheatArg dance, CheatArg style, Action<> onCompleted) {
    SendOnline(CHEAT_COMMAND::UPDATE_STAR, {vocal, dance, style}, onCompleted);
}

// Null counts as not running, so the expedition commands need no null check of their own before
// they read the record.
bool IsRunning(const Ptr<ExpeditionData>& data) {
    return data && data->Status() == EXPEDITION_STATUS::RUNNING;
}

/// The panels of the card's board that are not released and pass `match`, in table order.
template <class Match>
List<u32> UnreleasedPanels(u64 cardUniqId, Match match) {
    // An unknown card has no board to read and gives an empty list, which SendUpdateSpherePanel
    // takes as nothing to do.
    const Ptr<CardData> card = MngCardData::Find(cardUniqId);
    if (!card) return {};
    List<u32> panels;
    // The ids are gathered into a list of their own before anything is sent, so panels released
    // while a chain runs do not disturb the walk.
    for (const auto& row : IdolSphereTable::FindAllAtSphereId(card->SphereId()))
        if (match(row->PanelId()) && MngPanelData::IsNotReleased(cardUniqId, row->PanelId()))
            panels.push_back(row->PanelId());
    return panels;
}

/// The login bonuses that have a row in a reward table, in the order of the login bonus table.
template <class Table>
List<u32> LoginBonusesIn() {
    // Table is a reward table with a static FindAllAtLoginBonusId. One row there is enough to keep
    // an id, and several rows still give it once per login bonus row.
    return FindAll(Column(LoginBonusTable::List(), &LoginBonusMst::LoginBonusId),
                   [](u32 id) { return !Table::FindAllAtLoginBonusId(id).empty(); });
}

} // namespace

void SendUpdateCostumeExpMinList(const PtrList<CostumeData>& list, Action<> onCompleted) {
    SendUpdateCostumeExpList(
        list, [](const CostumeData&) { return 0u; }, onCompleted);
}
void SendUpdateCostumeExpMaxList(const PtrList<CostumeData>& list, Action<> onCompleted) {
    SendUpdateCostumeExpList(
        list, [](const CostumeData& costume) { return costume.CostumeExpMax(); }, onCompleted);
}
void SendUpdateCostumeExpMaxMinusOneList(const PtrList<CostumeData>& list, Action<> onCompleted) {
    SendUpdateCostumeExpList(
        list, [](const CostumeData& costume) { return costume.CostumeExpMax() - 1; }, onCompleted);
}
// Sends one command per costume, with `next` as the completion of each, so the chain moves on when
// a send reports back. The getter is asked when a costume's turn comes, not beforehand, and is
// captured by value so that it outlives this call.
void SendUpdateCostumeExpList(const PtrList<CostumeData>& list, Func<u32(const CostumeData&)> getter,
                              Action<> onCompleted) {
    Chain(
        list,
        [getter](const Ptr<CostumeData>& costume, Action<> next) {
            SendUpdateCostumeExp(costume->CostumeId(), costume->CharaId(), getter(*costume), next);
        },
        onCompleted);
}
void SendUpdateCostumeExpMax(const CostumeData& costumeData, Action<> onCompleted) {
    SendUpdateCostumeExp(costumeData, costumeData.CostumeExpMax(), onCompleted);
}
void SendUpdateCostumeExpMaxMinusOne(const CostumeData& costumeData, Action<> onCompleted) {
    SendUpdateCostumeExp(costumeData, costumeData.CostumeExpMax() - 1, onCompleted);
}
void SendUpdateCostumeExpMin(const CostumeData& costumeData, Action<> onCompleted) {
    SendUpdateCostumeExp(costumeData, 0, onCompleted);
}
// Only the two ids are taken from the record. The local change looks the costume up again in the
// manager's list, so a detached copy may be passed in.
void SendUpdateCostumeExp(const CostumeData& costumeData, u32 exp, Action<> onCompleted) {
    SendUpdateCostumeExp(costumeData.CostumeId(), costumeData.CharaId(), exp, onCompleted);
}
void SendUpdateCostumeExp(u32 costumeId, u32 charaId, u32 exp, Action<> onCompleted) {
    // The lookup is part of the action, so it sees the list as it is when the action runs. A
    // costume that the idol does not own is skipped without an error, and the exp is written as
    // given, with no clamp.
    const auto setExp = [=] {
        if (const auto owned = FindAtCharaIdAndId(MngCostumeData::List(), charaId, costumeId))
            owned->Data().costume_exp = exp;
    };
    // The command takes the costume id first, while the lookup above takes the idol id first. Both
    // are u32, so the compiler would not notice a swap.
    SendOr(setExp, CHEAT_COMMAND::UPDATE_COSTUME_EXP, {costumeId, charaId, exp}, onCompleted);
}
void SendDeleteCostumeSetAll(const List<u8>& setNumList, u32 charaId, Action<> onCompleted) {
    Chain(
        setNumList,
        [charaId](u8 setNum, Action<> next) {
            // The content of the reply is ignored; its arrival is what starts the next deletion.
            Protocol::send_delete_costume_set(setNum, charaId, [next](const auto&) { next(); });
        },
        onCompleted);
}
// Without an idol id the same name deletes saved decks through MngDeckData, not costume sets. The
// overload is chosen by the argument count alone, so dropping charaId from a call changes what is
// deleted.
void SendDeleteCostumeSetAll(const List<u8>& deckNumList, Action<> onCompleted) {
    Chain(
        deckNumList, [](u8 deckNum, Action<> next) { MngDeckData::SendDeleteSaveDeck(deckNum, next); },
        onCompleted);
}

void SendUpdateCurrencyAll(u32 value, Action<> onCompleted) {
    SendUpdateCurrencyAll(value, value, value, value, onCompleted);
}
void SendUpdateCurrencyAllMax(i32 offset, Action<> onCompleted) {
    // A negative offset works through unsigned wraparound. With -1, `more` is 4294967295, and
    // 999999 plus that comes back to 999998. The billing amount is then cut to 60000 by
    // SendUpdateFreeBilling, so a small negative offset does not change what is sent for it.
    const u32 more = static_cast<u32>(offset);
    SendUpdateCurrencyAll(GetValue(CONST_ID::MAX_FREE) + more, GetValue(CONST_ID::MAX_FRIEND_POINT) + more,
                          BILLING_MAX + more, GetValue(CONST_ID::MAX_BATTLE_MEDAL) + more, onCompleted);
}
// The four updates run one after another in the order of the parameters, each started by the
// `next` of the one before. The amounts are captured by value because later steps may run after
// this function has returned.
void SendUpdateCurrencyAll(u32 free, u32 friendPoint, u32 billing, u32 battleMedal, Action<> onCompleted) {
    Steps({[=](Action<> next) { SendUpdateFree(free, next); },
           [=](Action<> next) { SendUpdateFriend(friendPoint, next); },
           [=](Action<> next) { SendUpdateFreeBilling(billing, next); },
           [=](Action<> next) { SendUpdateBattleMedal(battleMedal, next); }},
          onCompleted);
}
// The amount goes second, after a fixed 0. The cap is applied here, so callers need not know it:
// 70000 is sent as 60000, while 500 is sent unchanged.
void SendUpdateFreeBilling(u32 billingPoint, Action<> onCompleted) {
    SendOnline(CHEAT_COMMAND::UPDATE_BILLING_POINT, {0u, std::min(billingPoint, FREE_BILLING_CAP)},
               onCompleted);
}
void SendUpdateFreeBillingMax(Action<> onCompleted) {
    // Asks for 999999, which the callee lowers to 60000.
    SendUpdateFreeBilling(BILLING_MAX, onCompleted);
}
void SendUpdateFreeBillingMin(Action<> onCompleted) {
    SendUpdateFreeBilling(0, onCompleted);
}
// The amount is passed on without a cap; only the Max variant reads the limit from the constants.
// The friend point and battle medal senders follow the same pattern.
void SendUpdateFree(u32 amount, Action<> onCompleted) {
    SendCurrency(CURRENCY_TYPE::FREE, amount, onCompleted);
}
void SendUpdateFreeMax(Action<> onCompleted) {
    SendUpdateFree(GetValue(CONST_ID::MAX_FREE), onCompleted);
}
void SendUpdateFreeMin(Action<> onCompleted) {
    SendUpdateFree(0, onCompleted);
}
void SendUpdateFriend(u32 amount, Action<> onCompleted) {
    SendCurrency(CURRENCY_TYPE::FRIEND, amount, onCompleted);
}
void SendUpdateFriendMax(Action<> onCompleted) {
    SendUpdateFriend(GetValue(CONST_ID::MAX_FRIEND_POINT), onCompleted);
}
void SendUpdateFriendMin(Action<> onCompleted) {
    SendUpdateFriend(0, onCompleted);
}
void SendUpdateBattleMedal(u32 amount, Action<> onCompleted) {
    SendCurrency(CURRENCY_TYPE::BATTLE_MEDAL, amount, onCompleted);
}
void SendUpdateBattleMedalMin(Action<> onCompleted) {
    SendUpdateBattleMedal(0, onCompleted);
}
void SendUpdateBattleMedalMax(Action<> onCompleted) {
    SendUpdateBattleMedal(GetValue(CONST_ID::MAX_BATTLE_MEDAL), onCompleted);
}

// Stars are told apart by position alone: vocal first, dance second, style third. The two empty
// strings leave the other stars as they are.
void SendUpdateVocalStar(u32 star, Action<> onCompleted) {
    SendStars(star, "", "", onCompleted);
}
void SendUpdateVocalStarMin(Action<> onCompleted) {
    // A 0 is a real value and sets the star to zero, unlike the empty string, which leaves it
    // alone.
    SendUpdateVocalStar(0, onCompleted);
}
void SendUpdateVocalStarMax(Action<> onCompleted) {
    SendUpdateVocalStar(GetValue(CONST_ID::MAX_STAR), onCompleted);
}
void SendUpdateDanceStar(u32 star, Action<> onCompleted) {
    SendStars("", star, "", onCompleted);
}
void SendUpdateDanceStarMin(Action<> onCompleted) {
    SendUpdateDanceStar(0, onCompleted);
}
void SendUpdateDanceStarMax(Action<> onCompleted) {
    SendUpdateDanceStar(GetValue(CONST_ID::MAX_STAR), onCompleted);
}
void SendUpdateStyleStar(u32 star, Action<> onCompleted) {
    SendStars("", "", star, onCompleted);
}
void SendUpdateStyleStarMin(Action<> onCompleted) {
    SendUpdateStyleStar(0, onCompleted);
}
void SendUpdateStyleStarMax(Action<> onCompleted) {
    SendUpdateStyleStar(GetValue(CONST_ID::MAX_STAR), onCompleted);
}
// One command carries the same amount for the three stars, instead of a chain of three commands.
void SendUpdateStar(u32 star, Action<> onCompleted) {
    SendStars(star, star, star, onCompleted);
}
void SendUpdateStarMin(Action<> onCompleted) {
    SendUpdateStar(0, onCompleted);
}
void SendUpdateStarMax(Action<> onCompleted) {
    SendUpdateStar(GetValue(CONST_ID::MAX_STAR), onCompleted);
}

void SendExpeditionSkip(const Ptr<ExpeditionData>& data, EXPEDITION_SUCCESS_TYPE successType,
                        Action<> onCompleted) {
    // Completion is still reported when there is nothing to skip, so a caller that waits for it
    // can go on.
    if (!IsRunning(data)) return onCompleted();
    // The capture holds a shared pointer, which keeps the expedition record alive until the action
    // has run. Status and result are written together; once the status is COMPLETE, IsRunning is
    // false and a second skip only reports completion.
    const auto complete = [=] {
        data->Data().status = EXPEDITION_STATUS::COMPLETE;
        data->Data().success_type = successType;
    };
    SendOr(complete, CHEAT_COMMAND::EXPEDITION_SKIP, {data->ExpeditionId(), successType}, onCompleted);
}
// Despite the parameter's name, `duration` counts from now and replaces the old end time rather
// than being added to it.
void SendUpdateExpeditionRemineTime(const Ptr<ExpeditionData>& data, i32 duration, Action<> onCompleted) {
    if (!IsRunning(data)) return onCompleted();
    const auto reschedule = [=] {
        // The sum is taken in 64 bits, so a negative duration gives a time in the past before the
        // result is narrowed: at time 1000, a duration of -300 stores 700.
        data->Data().complete_time = static_cast<u32>(i64{MngServerInfo::NowUt()} + duration);
        // The line above writes straight into the payload, past Set. Handing the same payload back
        // to the record makes Set run over the new time.
        data->Set(data->SharedData());
    };
    SendOr(reschedule, CHEAT_COMMAND::UPDATE_EXPEDITION_REMAIN_TIME, {data->ExpeditionId(), duration},
           onCompleted);
}
void SendUpdateStoryProgressMin(Action<> onCompleted) {
    SendUpdateStoryProgress(0, onCompleted);
}
void SendUpdateStoryProgressMax(Action<> onCompleted) {
    // The highest progress is taken from the rows of the expedition table rather than from a
    // constant, so it follows the master data.
    SendUpdateStoryProgress(MaxOf(Column(ExpeditionTable::List(), &ExpeditionMst::StoryProgress)),
                            onCompleted);
}
void SendUpdateFreeLiveBattlePointMin(Action<> onCompleted) {
    SendUpdateFreeLiveBattlePoint(0, onCompleted);
}
void SendUpdateFreeLiveBattlePointMax(Action<> onCompleted) {
    SendUpdateFreeLiveBattlePoint(GetValue(CONST_ID::MAX_FREE_LIVE_BATTLE_POINT), onCompleted);
}
void SendUpdateSpherePanel(u64 cardUniqId, u32 panelId, Action<> onCompleted) {
    // The list serves as a test here: it is empty for an unknown card, a panel that is not on the
    // card's board and one already released. In those cases no command is sent and completion is
    // reported at once.
    if (UnreleasedPanels(cardUniqId, [=](u32 id) { return id == panelId; }).empty()) return onCompleted();
    SendOr([=] { MngPanelData::AddReleasedPanel(cardUniqId, panelId); }, CHEAT_COMMAND::UPDATE_SPHERE_PANEL,
           {cardUniqId, panelId}, onCompleted);
}
// Releases the panels below `panelId`, not that panel itself. With unreleased panels 1, 2, 3 and 5
// and a `panelId` of 5, it sends 1, 2 and 3. The comparison is by id, while the sending order is
// that of the table.
void SendUpdateSpherePanelList(u64 cardUniqId, u32 panelId, Action<> onCompleted) {
    Chain(
        UnreleasedPanels(cardUniqId, [=](u32 id) { return id < panelId; }),
        [cardUniqId](u32 id, Action<> next) { SendUpdateSpherePanel(cardUniqId, id, next); }, onCompleted);
}
void SendUpdateSpherePanelAll(u64 cardUniqId, Action<> onCompleted) {
    // The match accepts any id, so only the released state filters the board.
    // SendUpdateSpherePanel tests each panel again when its turn comes.
    Chain(
        UnreleasedPanels(cardUniqId, [](u32) { return true; }),
        [cardUniqId](u32 id, Action<> next) { SendUpdateSpherePanel(cardUniqId, id, next); }, onCompleted);
}

// The amount applies to each item, not to the list as a whole: three ids with an amount of 10 ask
// for 10 of each.
void SendAddItemList(const List<u32>& itemIdList, u32 amount, Action<> onCompleted) {
    Chain(
        itemIdList, [amount](u32 itemId, Action<> next) { SendAddItem(itemId, amount, next); }, onCompleted);
}
void SendAddItemAll(u32 amount, Action<> onCompleted) {
    SendAddItemList(Column(ItemTable::List(), &ItemMst::ItemId), amount, onCompleted);
}
void SendDeleteItem(u32 itemId, Action<> onCompleted) {
    SendDeleteItemList({itemId}, onCompleted);
}
void SendDeleteItemList(const List<u32>& itemIdList, Action<> onCompleted) {
    // Only stacks with something in them are chosen, and they decide whether a command is sent at
    // all.
    const PtrList<ItemData> stacks = FindAll(MngItemData::List(), [&](const Ptr<ItemData>& item) {
        return item->Amount() != 0 && Contains(itemIdList, item->ItemId());
    });
    if (stacks.empty()) return onCompleted();
    // Captured by value, the list keeps its stacks alive and fixed until the removal runs, even if
    // the manager's list changes meanwhile.
    const auto remove = [stacks] {
        for (const auto& item : stacks) item->Remove();
    };
    // The command carries the ids as requested, not just those with a stack. With three ids and
    // one of them held, three ids are sent and one stack is removed locally.
    SendCheatCommand(CHEAT_COMMAND::DELETE_ITEM, WithIds({}, itemIdList), Then(remove, onCompleted));
}
void SendDeleteItemAll(Action<> onCompleted) {
    SendDeleteItemList(Column(ItemTable::List(), &ItemMst::ItemId), onCompleted);
}

// The local lesson stores the turn in 8 bits while the command carries the full value, so keep it
// within 0 to 255: 300 would be stored as 44. A lesson must be present when the action runs.
void SendUpdateLessonTurn(u32 turn, Action<> onCompleted) {
    SendOr([=] { MngLessonData::Data()->Data().turn = static_cast<u8>(turn); },
           CHEAT_COMMAND::UPDATE_LESSON_TURN, {turn}, onCompleted);
}
void SendLiveSkip(u32 questLiveId, u32 musicId, Action<> onCompleted) {
    // Offline, the current lesson is marked as both ended and cleared before the command goes out,
    // so its completion already finds the flags set. This branch needs a current lesson; online,
    // the local record is not touched.
    if (KelmUtils::IsOffline()) {
        LessonDataP& lesson = MngLessonData::Data()->Data();
        lesson.live_end_flag = lesson.live_clear_flag = 1;
    }
    SendCheatCommand(CHEAT_COMMAND::LIVE_SKIP, CheatArgs{questLiveId, musicId}, onCompleted);
}

void SendUpdateLoginBonusCountAll(u32 count, Action<> onCompleted) {
    // Only login bonuses with rows in the count reward table are updated; the date and time
    // functions below select by their own tables in the same way.
    Chain(
        LoginBonusesIn<LoginCountRewardTable>(),
        [count](u32 id, Action<> next) { SendUpdateLoginBonusCount(id, count, next); }, onCompleted);
}
void SendDeleteLoginBonusDateNow(Action<> onCompleted) {
    // Today is read once, so every bonus in the chain gets the same day even if the date changes
    // while it runs.
    const u32 today = DateManager::Today();
    Chain(
        LoginBonusesIn<LoginDateRewardTable>(),
        [today](u32 id, Action<> next) { SendDeleteLoginBonusDate(id, today, next); }, onCompleted);
}
void SendDeleteLoginBonusDateAll(Action<> onCompleted) {
    PtrList<LoginDateRewardMst> rows;
    // Gathers reward rows rather than bonus ids, because each deletion needs a pair of bonus and
    // day. A bonus with three dated rows causes three commands, and one without rows causes none.
    for (const u32 id : Column(LoginBonusTable::List(), &LoginBonusMst::LoginBonusId))
        AddRange(rows, LoginDateRewardTable::FindAllAtLoginBonusId(id));
    Chain(
        rows,
        [](const Ptr<LoginDateRewardMst>& row, Action<> next) {
            SendDeleteLoginBonusDate(row->LoginBonusId(), row->LoginDay(), next);
        },
        onCompleted);
}
void SendResetLoginBonusTimeAll(Action<> onCompleted) {
    // SendResetLoginBonusTime takes an id and a completion, which is the shape of a chain step, so
    // it is passed directly without a lambda.
    Chain(LoginBonusesIn<LoginTimeRewardTable>(), SendResetLoginBonusTime, onCompleted);
}
void SendResetLoginBonusTime(u32 loginBonusId, Action<> onCompleted) {
    SendCheatCommand(CHEAT_COMMAND::UPDATE_LOGIN_BONUS_TIME, CheatArgs{loginBonusId, 0u}, onCompleted);
}

void SendAddMasterSkillAll(Action<> onCompleted) {
    // Covers the idols in the player's own list, one command per idol.
    Chain(SelectId(MngCharaData::List()), SendAddMasterSkillAtCharaId, onCompleted);
}
// The idol id leads and the skill ids follow in one command: idol 3 with skills 1 and 2 gives 3,
// 1, 2. Skills she already holds are not filtered out here, unlike in
// SendAddMasterSkillAtMasterSkillId.
void SendAddMasterSkillAtCharaId(u32 charaId, Action<> onCompleted) {
    SendCheatCommand(CHEAT_COMMAND::ADD_MASTER_SKILL,
                     WithIds({charaId}, Column(MasterSkillTable::List(), &MasterSkillMst::MasterSkillId)),
                     onCompleted);
}
void SendAddMasterSkillAtMasterSkillId(u32 masterSkillId, Action<> onCompleted) {
    // Starts from the main idols of the master table rather than the player's list, and drops
    // those who already hold the skill. The choice is made before the first send.
    const List<u32> charas = FindAll(Column(CharaTable::MainList(), &CharaMst::CharaId), [&](u32 charaId) {
        return !FindAtCharaIdAndId(MngMasterSkillData::List(), charaId, masterSkillId);
    });
    Chain(
        charas,
        [masterSkillId](u32 charaId, Action<> next) { SendAddMasterSkill(charaId, masterSkillId, next); },
        onCompleted);
}
void SendUpdateMasterSkillLevelMin(const MasterSkillData& masterSkillData, Action<> onCompleted) {
    // Levels start at 1, the level that a record built from a table row also gets.
    SendUpdateMasterSkillLevel(masterSkillData, 1, onCompleted);
}
void SendUpdateMasterSkillLevelMaxMinusOne(const MasterSkillData& masterSkillData, Action<> onCompleted) {
    SendUpdateMasterSkillLevel(masterSkillData, masterSkillData.MaxLevel() - 1, onCompleted);
}
void SendUpdateMasterSkillLevelMax(const MasterSkillData& masterSkillData, Action<> onCompleted) {
    SendUpdateMasterSkillLevel(masterSkillData, masterSkillData.MaxLevel(), onCompleted);
}
void SendUpdateMasterSkillLevel(const MasterSkillData& masterSkillData, u32 level, Action<> onCompleted) {
    SendUpdateMasterSkillLevel(masterSkillData.CharaId(), masterSkillData.MasterSkillId(), level,
                               onCompleted);
}
// Here the idol id comes before the skill id, both in the parameters and in the command, whereas
// the costume exp command puts the idol id second.
void SendUpdateMasterSkillLevel(u32 charaId, u32 masterSkillId, u32 level, Action<> onCompleted) {
    const auto setLevel = [=] {
        // An idol without the skill is left alone. The write needs no Set afterwards: the master
        // row is found by skill id, and only the level changes. It is stored in 16 bits, while the
        // command carries the level as given.
        if (const auto owned = FindAtCharaIdAndId(MngMasterSkillData::List(), charaId, masterSkillId))
            owned->Data().master_skill_level = static_cast<u16>(level);
    };
    SendOr(setLevel, CHEAT_COMMAND::UPDATE_MASTER_SKILL, {charaId, masterSkillId, level}, onCompleted);
}

} // namespace kelm::MngCheatCommand
