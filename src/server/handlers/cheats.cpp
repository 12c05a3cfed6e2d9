// The developer commands. They are refused unless the server was started to allow them.

#include "base/log.h"
#include "core/enums/cheat_command.h"
#include "core/enums/real_member.h"
#include "core/parse.h"
#include "core/sequence.h"
#include "master/cards/ability.h"
#include "master/cards/card.h"
#include "master/cards/card_level.h"
#include "master/cards/card_memorial.h"
#include "master/cards/costume.h"
#include "master/cards/master_skill.h"
#include "master/cards/rarity.h"
#include "master/cards/sphere.h"
#include "master/charas/chara.h"
#include "master/events/login_bonus.h"
#include "master/items/item.h"
#include "master/live/music.h"
#include "master/live/stage.h"
#include "master/player/const.h"
#include "master/player/player_level.h"
#include "master/player/title.h"
#include "master/player/topic.h"
#include "master/quests/quest.h"
#include "master/story/story.h"
#include "protocol/messages/debug.h"
#include "server/missions.h"
#include "server/player.h"
#include "server/presents.h"
#include "userdata/cards/card_data.h"

#include <map>

namespace kelm::server {
namespace {

using enum RESULT_CODE;

// Both commands that send presents, ADD_PRESENT and ADD_PRESENT_COSTUME, use this text.
constexpr const char* CHEAT_PRESENT_MESSAGE = "A present from the developers.";

/// A command's arguments, read in order. Each is a decimal number unless said otherwise; a text that is not
/// one, a missing argument or one left over refuses the command.
class Arguments {
public:
    // Only a reference to the texts is kept, so the request's list has to outlive this object.
    // CheatCommand makes it on the stack and drops it before the request ends.
    explicit Arguments(const List<string>& texts) : m_texts(texts) {}

    // Reads one argument and moves on. T sets the accepted range as well as the type, so ids of
    // cards and presents must be read as u64.
    template <class T = u32>
    T Next() {
        Require(m_next < m_texts.size());
        return Read<T>(m_texts[m_next++]);
    }
    /// An empty text keeps `current`.
    u32 NextOr(u32 current) {
        // The argument may be empty but not missing: a command with three optional values still
        // needs three texts.
        Require(m_next < m_texts.size());
        const string& text = m_texts[m_next++];
        return text.empty() ? current : Read<u32>(text);
    }
    // Takes everything that is left, so it has to be the last read of a command. With nothing left
    // it gives an empty list, and the command then changes nothing.
    template <class T = u32>
    List<T> Rest() {
        List<T> values;
        while (m_next < m_texts.size()) values.push_back(Read<T>(m_texts[m_next++]));
        return values;
    }
    // Refuses leftover arguments. After Rest it holds by itself.
    void End() const { Require(m_next == m_texts.size()); }

private:
    template <class T>
    static T Read(const string& text) {
        const optional<T> value = TryParse<T>(text);
        Require(value.has_value());
        return *value;
    }

    // The texts of the request, read from front to back.
    const List<string>& m_texts;
    // The index of the next unread argument; it equals the size once all are read.
    size_t m_next = 0;
};

// Refuses a value that does not fit the field instead of cutting it: 300 for a u8 is refused,
// where a bare cast would store 44.
template <class T>
T Narrow(u64 value) {
    Require(value <= std::numeric_limits<T>::max());
    return static_cast<T>(value);
}

// Looks for a row whose column has this id and hands the id back, so that the check can stand
// around an argument where it is read. The column is a getter of the row, given as a member
// function pointer.
template <class Table>
u32 Existing(u32 id, auto column) {
    Require(static_cast<bool>(Table::FindIf([&](const auto& row) { return (row.*column)() == id; })),
            ERROR_NOT_EXISTS);
    return id;
}

/// Adds a record for each id that the list lacks.
template <class Record, class Make>
void AddEach(List<Record>& records, u32 Record::*key, const List<u32>& ids, Make make) {
    // The list is searched again for each id, including those just added, so an id given twice
    // still adds one record.
    for (const u32 id : ids)
        if (!FindBy(records, key, id)) records.push_back(make(id));
}

// Ids that the list does not have are passed over, so deleting twice does no harm.
template <class Record>
void RemoveEach(List<Record>& records, u32 Record::*key, const List<u32>& ids) {
    std::erase_if(records, [&](const Record& record) { return Contains(ids, record.*key); });
}

// The flag comes first and the ids after it, because Rest takes all that remains. Records the
// player lacks are not created.
template <class Record>
void SetNewFlags(List<Record>& records, u32 Record::*key, Arguments& args) {
    const u8 flag = Narrow<u8>(args.Next());
    const List<u32> ids = args.Rest();
    for (Record& record : records)
        if (Contains(ids, record.*key)) record.new_flag = flag;
}

/// The ids that follow, each of which the table must have.
template <class Table>
List<u32> ExistingIds(Arguments& args, auto column) {
    // All ids are checked before the list is returned, so one unknown id refuses the command
    // before its caller adds anything.
    List<u32> ids = args.Rest();
    for (const u32 id : ids) Existing<Table>(id, column);
    return ids;
}

/// Adds each id that follows, which the table must have and the list may lack, marked new.
template <class Table, class Record, class Row>
void AddNew(List<Record>& records, u32 Record::*key, u32 (Row::*column)() const, Arguments& args) {
    // Record{} sets the other fields to their defaults; only the key and the new mark are filled
    // in. Records already held keep their flag and progress.
    AddEach(records, key, ExistingIds<Table>(args, column), [key](u32 id) {
        Record record{};
        record.*key = id;
        record.new_flag = 1;
        return record;
    });
}

// Level and experience are stored separately and must agree, so the experience is set to the
// amount the table gives for that level.
void SetPlayerLevel(Call& call, u32 level) {
    Require(level >= 1 && level <= PlayerLevelTable::MaxLevel());
    call.Player().level = static_cast<u16>(level);
    call.Player().exp = PlayerLevelTable::GetExp(level);
}

// The reverse of SetPlayerLevel: the level is found from the experience. It climbs while the next
// level's threshold is reached. If level 2 needs 10 and level 3 needs 30, then 25 gives level 2
// and 30 gives level 3. It stops at the last level, but the experience is kept as given.
void SetPlayerExp(Call& call, u32 exp) {
    u32 level = 1;
    while (level < PlayerLevelTable::MaxLevel() && PlayerLevelTable::GetExp(level + 1) <= exp) ++level;
    call.Player().level = static_cast<u16>(level);
    call.Player().exp = exp;
}

void SetCardLevel(Call& call, Arguments& args) {
    CardDataP& card = OwnCard(call, args.Next<u64>());
    const u32 level = args.Next();
    // Each card grows by its own growth table, so a level is valid only if that table has a row
    // for it. The row also gives the experience that fits the level.
    const Ptr<CardLevelMst> row = CardLevelTable::Find(CardData(card).GrowthTableId(), level);
    Require(static_cast<bool>(row), ERROR_NOT_EXISTS);
    card.level = static_cast<u16>(level);
    card.exp = row->Exp();
}

void SetCardExp(Call& call, Arguments& args) {
    CardDataP& card = OwnCard(call, args.Next<u64>());
    card.exp = args.Next();
    // The level follows from the experience in the card's growth table and is never stored below
    // 1.
    card.level =
        static_cast<u16>(std::max(1u, CardLevelTable::GetLevel(CardData(card).GrowthTableId(), card.exp)));
}

// Awakening also changes how far the card can grow: an awakened card takes the maximum level of
// the rarity one step above its own. Setting the value back to 0 takes the maximum of its own
// rarity again. The level and experience are left as they are.
void SetCardAwake(Call& call, Arguments& args) {
    CardDataP& card = OwnCard(call, args.Next<u64>());
    card.awake = Narrow<u8>(args.Next());
    const Ptr<CardMst> row = CardTable::FindAtCardId(card.card_id);
    const auto rarity =
        static_cast<RARITY>(static_cast<i32>(OrEmpty(row).Rarity()) + (card.awake != 0 ? 1 : 0));
    // If the table has no row for that rarity, the maximum stays as it was.
    if (const Ptr<RarityMst> grade = RarityTable::FindAtRarity(rarity))
        card.max_level = static_cast<u16>(grade->LevelMax());
}

/// A card field that is set to the argument.
template <class T>
void SetCardField(Call& call, Arguments& args, T CardDataP::*field) {
    CardDataP& card = OwnCard(call, args.Next<u64>());
    // T is deduced from the field, so Narrow checks against the width of that very field.
    card.*field = Narrow<T>(args.Next());
}

// Gathers the places that refer to a card by its number: the lock, both rows of the main deck, the
// support and favourite cards, the expeditions and the saved decks. DELETE_CARD_UNUSED relies on
// it, so a new place that keeps card numbers has to be added here, or its cards would be deleted
// under it.
bool IsInUse(const Call& call, const CardDataP& card) {
    const LoadDataP& state = call.account.state;
    const u64 id = card.card_uniqid;
    return card.lock_flag != 0 || Contains(state.main_deck_data.card_uniqid_list, id) ||
           Contains(state.main_deck_data.under_card_uniqid_list, id) ||
           state.player_data.support_card_uniqid == id || state.player_data.favorite_card_uniqid == id ||
           Any(state.expedition_data,
               [&](const ExpeditionDataP& trip) { return Contains(trip.card_uniqid_list, id); }) ||
           Any(state.save_deck_data_list,
               [&](const SaveDeckDataP& deck) { return Contains(deck.card_uniqid_list, id); });
}

// Gives the stored record itself, so the commands change the expedition in place. One the player
// does not have, or one no longer running, is refused.
ExpeditionDataP& RunningExpedition(Call& call, u32 expeditionId) {
    ExpeditionDataP& trip =
        Required(FindBy(call.State().expedition_data, &ExpeditionDataP::expedition_id, expeditionId));
    Require(trip.status == EXPEDITION_STATUS::RUNNING, ERROR_EXPEDITION_ALREADY_COMPLETE);
    return trip;
}

// Finds the player's progress in a login bonus, or starts a record for it. The id is checked
// against the table first, so an unknown bonus leaves no record behind. The reference points into
// the list and holds only until the list next grows or shrinks.
BonusProgress& Bonus(Call& call, u32 loginBonusId) {
    Existing<LoginBonusTable>(loginBonusId, &LoginBonusMst::LoginBonusId);
    List<BonusProgress>& bonuses = call.account.bonuses;
    BonusProgress* found = FindBy(bonuses, &BonusProgress::bonusId, loginBonusId);
    return found ? *found : bonuses.emplace_back(BonusProgress{.bonusId = loginBonusId});
}

// A day of the month, from 1 to 31; the length of the actual month is not considered.
u8 Day(Arguments& args) {
    const u32 day = args.Next();
    Require(day >= 1 && day <= 31);
    return static_cast<u8>(day);
}

using Cheat = void (*)(Call&, Arguments&);
using enum CHEAT_COMMAND;

// Maps each command to its function. The lambdas capture nothing, so they convert to the plain
// pointer type Cheat, and all they work on comes through the call and the arguments. Each reads
// its arguments in the order the command sends them; CheatCommand checks afterwards that none is
// left.
const std::map<CHEAT_COMMAND, Cheat> CHEATS = {
    {STAMINA_MAX,
     [](Call& call, Arguments&) {
         call.Player().stamina = static_cast<u16>(PlayerLevelTable::GetMaxStamina(call.Player().level));
         // The recovery time is set along with the stamina, so that the two describe the same
         // moment. UPDATE_STAMINA and UPDATE_BATTLE_POINT do likewise.
         call.Player().stamina_recovery_time = call.now;
     }},
    {UPDATE_STAMINA,
     [](Call& call, Arguments& args) {
         call.Player().stamina = Narrow<u16>(args.Next());
         call.Player().stamina_recovery_time = call.now;
     }},
    {UPDATE_LEVEL, [](Call& call, Arguments& args) { SetPlayerLevel(call, args.Next()); }},
    {UPDATE_EXP, [](Call& call, Arguments& args) { SetPlayerExp(call, args.Next()); }},
    {UPDATE_BATTLE_POINT,
     [](Call& call, Arguments& args) {
         call.Player().battle_point = Narrow<u16>(args.Next());
         call.Player().battle_point_recovery_time = call.now;
     }},
    {UPDATE_ADDITION_MAX_CARD,
     [](Call& call, Arguments& args) {
         // The argument is added to the initial limit, not to the present one: sending 10 twice
         // leaves the limit 10 above the initial value, not 20.
         call.Player().max_card = GetValue(CONST_ID::INIT_MAX_CARD) + args.Next();
     }},
    {UPDATE_TOTAL_FAN, [](Call& call, Arguments& args) { call.Player().total_fan = args.Next<u64>(); }},
    {UPDATE_STAR,
     [](Call& call, Arguments& args) {
         StarDataP& stars = call.Player().star_data;
         // Three texts, for vocal, dance and style in this order. "5", "", "7" sets the first and
         // the last and keeps the dance stars.
         for (const auto kind : {&StarDataP::vocal_star, &StarDataP::dance_star, &StarDataP::style_star})
             stars.*kind = args.NextOr(stars.*kind);
     }},
    {UPDATE_CURRENCY,
     [](Call& call, Arguments& args) {
         const auto type = static_cast<CURRENCY_TYPE>(args.Next<i32>());
         // Other currencies are refused here; the gems have their own command,
         // UPDATE_BILLING_POINT.
         Require(ContainsAny(type, CURRENCY_TYPE::FREE, CURRENCY_TYPE::FRIEND, CURRENCY_TYPE::BATTLE_MEDAL));
         SetBalance(call, type, args.Next());
     }},
    {UPDATE_BILLING_POINT,
     [](Call& call, Arguments& args) {
         Require(args.Next() == 0); // only the gems held free of charge
         SetBalance(call, CURRENCY_TYPE::BILLING, args.Next());
     }},
    {ADD_CARD,
     [](Call& call, Arguments& args) {
         // There is no check for a card already held: an id given twice calls GainCard twice, as a
         // player may own several cards with the same card id.
         for (const u32 id : ExistingIds<CardTable>(args, &CardMst::CardId)) GainCard(call, id);
     }},
    {UPDATE_CARD_LEVEL, SetCardLevel},
    {UPDATE_CARD_EXP, SetCardExp},
    {UPDATE_CARD_DEAR, [](Call& call, Arguments& args) { SetCardField(call, args, &CardDataP::dear); }},
    {UPDATE_CARD_CHANCE_RANK,
     [](Call& call, Arguments& args) { SetCardField(call, args, &CardDataP::chance_rank); }},
    {UPDATE_CARD_AWAKE, SetCardAwake},
    {UPDATE_CARD_TALENT_LEVEL,
     [](Call& call, Arguments& args) { SetCardField(call, args, &CardDataP::talent_level); }},
    {ADD_CHARA,
     [](Call& call, Arguments& args) {
         // An idol already in the list keeps her record, with her fans and costume.
         AddEach(call.State().chara_list, &CharaDataP::chara_id,
                 ExistingIds<CharaTable>(args, &CharaMst::CharaId),
                 [](u32 id) { return CharaDataP{.chara_id = id}; });
     }},
    {UPDATE_CHARA_FAN,
     [](Call& call, Arguments& args) {
         Required(FindBy(call.State().chara_list, &CharaDataP::chara_id, args.Next())).sum_fan_number =
             args.Next();
     }},
    {ADD_COSTUME,
     [](Call& call, Arguments& args) {
         // The idol comes first, then any number of costumes for her. ADD_PRESENT_COSTUME takes
         // them the other way round.
         const u32 charaId = Existing<CharaTable>(args.Next(), &CharaMst::CharaId);
         for (const u32 id : ExistingIds<CostumeTable>(args, &CostumeMst::CostumeId))
             GainCostume(call, charaId, id);
     }},
    {DELETE_COSTUME,
     [](Call& call, Arguments& args) {
         const u32 charaId = args.Next();
         const List<u32> ids = args.Rest();
         // A costume is owned per idol, so both ids must match; the same costume of another idol
         // stays.
         std::erase_if(call.State().costume_list, [&](const CostumeDataP& costume) {
             return costume.chara_id == charaId && Contains(ids, costume.costume_id);
         });
     }},
    {UPDATE_COSTUME_EXP,
     [](Call& call, Arguments& args) {
         // The command sends the costume before the idol, while FindCostume takes the idol first.
         // Both are read into variables to keep that order clear.
         const u32 costumeId = args.Next();
         const u32 charaId = args.Next();
         Required(FindCostume(call, charaId, costumeId)).costume_exp = args.Next();
     }},
    {ADD_ITEM,
     [](Call& call, Arguments& args) {
         // The item comes first, then the amount.
         const u32 itemId = Existing<ItemTable>(args.Next(), &ItemMst::ItemId);
         GainItem(call, itemId, args.Next());
     }},
    {ADD_PRESENT,
     [](Call& call, Arguments& args) {
         const auto type = static_cast<REWARD_TYPE>(args.Next<i32>());
         Require(IsRealMember(type));
         // Initializers in braces are evaluated from left to right, so the id is read before the
         // amount. The count follows as the fourth argument.
         const RewardDataP reward{
             .reward_type = type, .reward_id = args.Next<u64>(), .reward_amount = args.Next()};
         const u32 count = args.Next();
         // Bounds the loop below by the size limit for presents; a count of 0 sends none.
         Require(count <= GetValue(CONST_ID::MAX_PRESENT));
         for (u32 i = 0; i < count; ++i) SendPresent(call, reward, CHEAT_PRESENT_MESSAGE);
     }},
    {ADD_PRESENT_COSTUME,
     [](Call& call, Arguments& args) {
         const u32 costumeId = Existing<CostumeTable>(args.Next(), &CostumeMst::CostumeId);
         const u32 charaId = Existing<CharaTable>(args.Next(), &CharaMst::CharaId);
         SendPresent(call,
                     {.reward_type = REWARD_TYPE::COSTUME,
                      .reward_id = costumeId,
                      .reward_amount = 1,
                      .chara_id = charaId},
                     CHEAT_PRESENT_MESSAGE);
     }},
    {DELETE_PRESENT,
     [](Call& call, Arguments& args) {
         // Presents are named by their unique numbers, which are 64 bits wide, not by what they
         // contain.
         const List<u64> ids = args.Rest<u64>();
         std::erase_if(call.account.presents, [&](const StoredPresent& stored) {
             return Contains(ids, stored.present.present_uniqid);
         });
     }},
    {DELETE_ITEM,
     [](Call& call, Arguments& args) {
         RemoveEach(call.State().item_list, &ItemDataP::item_id, args.Rest());
     }},
    {ADD_TITLE,
     [](Call& call, Arguments& args) {
         // The title list holds bare ids rather than records, so AddEach does not fit and the
         // check for a title already held is made here.
         for (const u32 id : ExistingIds<TitleTable>(args, &TitleMst::TitleId))
             if (!Contains(call.State().title_list, id)) call.State().title_list.push_back(id);
     }},
    {DELETE_TITLE,
     [](Call& call, Arguments& args) {
         const List<u32> ids = args.Rest();
         // The title that the player is using stays even when it is named, or title_id would point
         // to one no longer owned.
         std::erase_if(call.State().title_list,
                       [&](u32 id) { return id != call.Player().title_id && Contains(ids, id); });
     }},
    {ADD_MUSIC,
     [](Call& call, Arguments& args) {
         AddNew<MusicTable>(call.State().music_list, &MusicDataP::music_id, &MusicMst::MusicId, args);
     }},
    {UPDATE_MUSIC_NEW_FLAG,
     [](Call& call, Arguments& args) { SetNewFlags(call.State().music_list, &MusicDataP::music_id, args); }},
    {ADD_STAGE,
     [](Call& call, Arguments& args) {
         AddNew<StageTable>(call.State().stage_list, &StageDataP::stage_id, &StageMst::StageId, args);
     }},
    {UPDATE_STAGE_NEW_FLAG,
     [](Call& call, Arguments& args) { SetNewFlags(call.State().stage_list, &StageDataP::stage_id, args); }},
    {ADD_STORY,
     [](Call& call, Arguments& args) {
         for (const u32 id : ExistingIds<StoryTable>(args, &StoryMst::StoryId)) UnlockStory(call, id);
     }},
    {UPDATE_STORY_NEW_FLAG,
     [](Call& call, Arguments& args) { SetNewFlags(call.State().story_list, &StoryDataP::story_id, args); }},
    {ADD_TOPIC,
     [](Call& call, Arguments& args) {
         AddNew<TopicTable>(call.State().topic_list, &TopicDataP::topic_id, &TopicMst::TopicId, args);
     }},
    {UPDATE_TOPIC_NEW_FLAG,
     [](Call& call, Arguments& args) { SetNewFlags(call.State().topic_list, &TopicDataP::topic_id, args); }},
    {ADD_ABILITY,
     [](Call& call, Arguments& args) {
         const u32 charaId = Existing<CharaTable>(args.Next(), &CharaMst::CharaId);
         List<AbilityDataP>& owned = call.State().ability_list;
         // An ability belongs to an idol, so a record is known by both ids together. AddEach
         // compares a single key and would skip an ability that another idol already has. New ones
         // start at level 1.
         for (const u32 id : ExistingIds<AbilityTable>(args, &AbilityMst::AbilityId))
             if (!Any(owned,
                      [&](const AbilityDataP& a) { return a.chara_id == charaId && a.ability_id == id; }))
                 owned.push_back({.ability_id = id, .chara_id = charaId, .ability_level = 1});
     }},
    {UPDATE_ABILITY,
     [](Call& call, Arguments& args) {
         // The arguments are the idol, the ability and the new level. The ability must already be
         // owned; ADD_ABILITY is what adds one.
         const u32 charaId = args.Next();
         const u32 abilityId = args.Next();
         const auto owned = std::ranges::find_if(call.State().ability_list, [&](const AbilityDataP& a) {
             return a.chara_id == charaId && a.ability_id == abilityId;
         });
         Require(owned != call.State().ability_list.end(), ERROR_NOT_EXISTS);
         owned->ability_level = Narrow<u16>(args.Next());
     }},
    {ADD_MASTER_SKILL,
     [](Call& call, Arguments& args) {
         const u32 charaId = Existing<CharaTable>(args.Next(), &CharaMst::CharaId);
         List<MasterSkillDataP>& owned = call.State().master_skill_list;
         // Works as ADD_ABILITY does: owned per idol, added once, at level 1.
         for (const u32 id : ExistingIds<MasterSkillTable>(args, &MasterSkillMst::MasterSkillId))
             if (!Any(owned, [&](const MasterSkillDataP& s) {
                     return s.chara_id == charaId && s.master_skill_id == id;
                 }))
                 owned.push_back({.master_skill_id = id, .chara_id = charaId, .master_skill_level = 1});
     }},
    {UPDATE_MASTER_SKILL,
     [](Call& call, Arguments& args) {
         const u32 charaId = args.Next();
         const u32 skillId = args.Next();
         const auto owned =
             std::ranges::find_if(call.State().master_skill_list, [&](const MasterSkillDataP& s) {
                 return s.chara_id == charaId && s.master_skill_id == skillId;
             });
         // As with abilities, only a skill that this idol already has can be given a level.
         Require(owned != call.State().master_skill_list.end(), ERROR_NOT_EXISTS);
         owned->master_skill_level = Narrow<u16>(args.Next());
     }},
    {ADD_QUEST,
     [](Call& call, Arguments& args) {
         AddNew<QuestTable>(call.State().quest_list, &QuestDataP::quest_id, &QuestMst::QuestId, args);
     }},
    {UPDATE_QUEST_NEW_FLAG,
     [](Call& call, Arguments& args) { SetNewFlags(call.State().quest_list, &QuestDataP::quest_id, args); }},
    {UPDATE_QUEST_MISSION_CLEAR_FLAG,
     [](Call& call, Arguments& args) {
         // Elements in braces are evaluated in order, so the three flags are read as missions 1, 2
         // and 3. They apply to every quest named after them.
         const u8 flags[] = {Narrow<u8>(args.Next()), Narrow<u8>(args.Next()), Narrow<u8>(args.Next())};
         const List<u32> ids = args.Rest();
         for (QuestDataP& quest : call.State().quest_list)
             if (Contains(ids, quest.quest_id))
                 std::tie(quest.mission1_clear_flag, quest.mission2_clear_flag, quest.mission3_clear_flag) =
                     std::tie(flags[0], flags[1], flags[2]);
     }},
    {UPDATE_QUEST_CLEAR_COUNT,
     [](Call& call, Arguments& args) {
         QuestDataP& quest = Required(FindBy(call.State().quest_list, &QuestDataP::quest_id, args.Next()));
         // The record keeps no count, only whether the quest was cleared: a count of 5 is stored
         // as 1, and 0 makes the quest uncleared again.
         quest.clear_flag = args.Next() != 0;
     }},
    {ADD_CARD_ALBUM,
     [](Call& call, Arguments& args) {
         // Cards are entered in the album only; the player does not receive them.
         AddEach(call.State().card_album_list, &CardAlbumDataP::card_id,
                 ExistingIds<CardTable>(args, &CardMst::CardId), [](u32 id) {
                     return CardAlbumDataP{id, 0};
                 });
     }},
    {DELETE_CARD_ALBUM,
     [](Call& call, Arguments& args) {
         RemoveEach(call.State().card_album_list, &CardAlbumDataP::card_id, args.Rest());
     }},
    {UPDATE_CARD_ALBUM_AWAKE,
     [](Call& call, Arguments& args) {
         // One flag for all the named entries; cards missing from the album are passed over.
         const u8 flag = Narrow<u8>(args.Next());
         const List<u32> ids = args.Rest();
         for (CardAlbumDataP& entry : call.State().card_album_list)
             if (Contains(ids, entry.card_id)) entry.awake_flag = flag;
     }},
    {ADD_CARD_MEMORIAL,
     [](Call& call, Arguments& args) {
         const u32 cardId = args.Next();
         List<CardMemorialDataP>& owned = call.State().card_memorial_list;
         for (const u32 id : args.Rest()) {
             // Memorials are looked up by card and memorial together, so ExistingIds, which
             // compares a single column, cannot check them.
             Require(static_cast<bool>(CardMemorialTable::Find(cardId, id)), ERROR_NOT_EXISTS);
             if (!Any(owned,
                      [&](const CardMemorialDataP& m) { return m.card_id == cardId && m.memorial_id == id; }))
                 owned.push_back({cardId, id, 0});
         }
     }},
    {DELETE_CARD_MEMORIAL,
     [](Call& call, Arguments& args) {
         const u32 cardId = args.Next();
         const List<u32> ids = args.Rest();
         // Only this card's memorials go, even if another card has one with the same number.
         std::erase_if(call.State().card_memorial_list, [&](const CardMemorialDataP& m) {
             return m.card_id == cardId && Contains(ids, m.memorial_id);
         });
     }},
    {DELETE_CARD_UNUSED,
     [](Call& call, Arguments&) {
         // Keeps the cards for which IsInUse finds a reference or a lock and erases the rest.
         std::erase_if(call.State().card_list, [&](const CardDataP& card) { return !IsInUse(call, card); });
     }},
    {EXPEDITION_SKIP,
     [](Call& call, Arguments& args) {
         ExpeditionDataP& trip = RunningExpedition(call, args.Next());
         trip.success_type = static_cast<EXPEDITION_SUCCESS_TYPE>(args.Next<i32>());
         Require(
             ContainsAny(trip.success_type, EXPEDITION_SUCCESS_TYPE::NORMAL, EXPEDITION_SUCCESS_TYPE::GREAT));
         // The expedition is due at once, but its status stays RUNNING; this command does not
         // finish it or pay anything out.
         trip.complete_time = call.now;
     }},
    {UPDATE_EXPEDITION_REMAIN_TIME,
     [](Call& call, Arguments& args) {
         ExpeditionDataP& trip = RunningExpedition(call, args.Next());
         // The argument is the time left in seconds from now and may be negative. The sum is made
         // in 64 bits so that it cannot wrap, then held at 0 or above: at time 1000, an argument
         // of -1500 gives 0. A sum too large for 32 bits is refused.
         trip.complete_time =
             Narrow<u32>(static_cast<u64>(std::max<i64>(0, i64{call.now} + args.Next<i32>())));
     }},
    {MISSION_PROGRESS_UPDATE,
     [](Call& call, Arguments& args) {
         // The mission is read into a variable first, because the order in which a function's
         // arguments are evaluated is not fixed in C++.
         const u32 missionId = args.Next();
         SetMissionProgress(call, missionId, args.Next());
     }},
    {MISSION_RESET, [](Call& call, Arguments&) { ResetMissions(call, MISSION_TYPE::NONE); }},
    {MISSION_INITIALIZE, [](Call& call, Arguments&) { ResetMissions(call, MISSION_TYPE::NONE); }},
    {DAILY_MISSION_RESET, [](Call& call, Arguments&) { ResetMissions(call, MISSION_TYPE::DAILY); }},
    {WEEKLY_MISSION_RESET, [](Call& call, Arguments&) { ResetMissions(call, MISSION_TYPE::WEEKLY); }},
    {SNS_POST_FLAG_RESET, [](Call& call, Arguments&) { call.account.lastShareTime = 0; }},
    {UPDATE_TUTORIAL_FLAG,
     [](Call& call, Arguments& args) {
         const bool isClear = args.Next<i32>() != 0;
         List<TUTORIAL_FLAG>& flags = call.Player().tutorial_flag_list;
         for (const i32 number : args.Rest<i32>()) {
             const auto flag = static_cast<TUTORIAL_FLAG>(number);
             Require(IsRealMember(flag) && flag != TUTORIAL_FLAG::NONE);
             // The flag is removed before it may be added again, so it never stands twice in the
             // list. With a first argument of 0 it is only removed.
             std::erase(flags, flag);
             if (isClear) flags.push_back(flag);
         }
     }},
    {UPDATE_SPHERE_PANEL,
     [](Call& call, Arguments& args) {
         const u64 uniqId = args.Next<u64>();
         const u32 panelId = args.Next();
         // The panel has to belong to the sphere of this very card, which the card's data names.
         // OwnCard also refuses a card that the player does not have.
         const u32 sphereId = CardData(OwnCard(call, uniqId)).SphereId();
         Require(Any(IdolSphereTable::FindAllAtSphereId(sphereId),
                     [&](const auto& row) { return row->PanelId() == panelId; }),
                 ERROR_NOT_EXISTS);
         List<PanelDataP>& panels = call.State().panel_list;
         // A panel that is already open is not entered again.
         if (!Any(panels,
                  [&](const PanelDataP& p) { return p.card_uniqid == uniqId && p.panel_id == panelId; }))
             panels.push_back({uniqId, panelId});
     }},
    {RESET_SPHERE_PANEL,
     [](Call& call, Arguments& args) {
         // Going through OwnCard refuses an unknown card, instead of silently finding no panels to
         // remove.
         const u64 uniqId = OwnCard(call, args.Next<u64>()).card_uniqid;
         std::erase_if(call.State().panel_list, [&](const PanelDataP& p) { return p.card_uniqid == uniqId; });
     }},
    {UPDATE_MULTI_BATTLE_RANK,
     [](Call& call, Arguments& args) { call.Player().multi_battle_data.rank = args.Next(); }},
    {UPDATE_MULTI_BATTLE_POINT,
     [](Call& call, Arguments& args) { call.Player().multi_battle_data.point = args.Next(); }},
    {UPDATE_LOGIN_BONUS_COUNT,
     [](Call& call, Arguments& args) {
         // Bonus is called before the count is read, so the first argument is the bonus and the
         // second the count.
         BonusProgress& bonus = Bonus(call, args.Next());
         bonus.count = args.Next();
     }},
    {ADD_LOGIN_BONUS_DATE,
     [](Call& call, Arguments& args) {
         BonusProgress& bonus = Bonus(call, args.Next());
         const u8 day = Day(args);
         // Each day is kept once, so adding the same day again changes nothing.
         if (!Contains(bonus.days, day)) bonus.days.push_back(day);
     }},
    {DELETE_LOGIN_BONUS_DATE,
     [](Call& call, Arguments& args) {
         BonusProgress& bonus = Bonus(call, args.Next());
         // A day that was not in the list is no error. A bonus without a record gets an empty one
         // from Bonus.
         std::erase(bonus.days, Day(args));
     }},
    {UPDATE_LOGIN_BONUS_TIME,
     [](Call& call, Arguments& args) {
         BonusProgress& bonus = Bonus(call, args.Next());
         // Taken as given, in the same form as the other stored times; 0 is accepted.
         bonus.lastClaimTime = args.Next();
     }},
};

// Turns the command's name into a table entry and runs it. Permission is checked before the
// lookup, so a server without cheats gives the same answer to known and unknown commands.
void CheatCommand(Call& call, const RecvCheatCommand& request) {
    const optional<CHEAT_COMMAND> command = ParseEnum<CHEAT_COMMAND>(request.command);
    if (!call.allowsCheats) {
        Log::Warning("refused the cheat command {} of user {}: start the server with --cheats to allow it",
                     request.command, call.account.userId);
        throw Refusal{ERROR_NOT_COMPLIANT};
    }
    // A name that is no command and a command without an entry both end up as end(), and so share
    // one warning and one refusal.
    const auto found = command ? CHEATS.find(*command) : CHEATS.end();
    if (found == CHEATS.end()) Log::Warning("the cheat command {} is not handled", request.command);
    Require(found != CHEATS.end(), ERROR_GENERIC);
    Arguments args(request.args);
    found->second(call, args);
    // Only after the command has run is it known how many arguments it reads, so the check for
    // leftovers comes last.
    args.End();
}

} // namespace

void AddCheatRoutes(Routes& routes) {
    routes.Add(CheatCommand);
}

} // namespace kelm::server
