/*
 * Checks the loaded master tables against what the game relies on and gathers each shortfall as a
 * line of text. FindMissingRows makes one Requirements and hands it in turn to the checks for
 * wording, cards, models, items, lives, course and player, which add their problems to its list
 * and share nothing else. A requirement that is not met does not stop the run, so one pass reports
 * on all areas, in the order of the parts.
 */
#include "master/check/required_rows.h"

#include "core/enums/stage_scale_type.h"
#include "core/sequence.h"
#include "core/strings.h"
#include "master/cards/card.h"
#include "master/cards/card_level.h"
#include "master/cards/costume.h"
#include "master/cards/deck_rank.h"
#include "master/cards/rarity.h"
#include "master/cards/sphere.h"
#include "master/charas/accessory_model.h"
#include "master/charas/chara_model.h"
#include "master/events/event.h"
#include "master/events/ranking.h"
#include "master/events/stamp.h"
#include "master/items/billing.h"
#include "master/items/gacha.h"
#include "master/items/item_growth.h"
#include "master/live/ai_setting.h"
#include "master/live/live_const.h"
#include "master/live/music.h"
#include "master/player/const.h"
#include "master/player/player_level.h"
#include "master/player/title.h"
#include "master/player/topic.h"
#include "master/quests/lesson.h"
#include "master/quests/quest.h"
#include "master/quests/quest_reward.h"
#include "master/story/ending.h"
#include "master/story/story.h"
#include "master/texts/dialog_text.h"
#include "master/texts/local_system_text.h"
#include "master/texts/system_text.h"
#include "master/texts/text_key.h"
#include "master/texts/tips.h"
#include "master/texts/tutorial_text.h"

#include <set>

namespace kelm {
namespace {

// Collects the problems of one run. The caller names Row, which decides the file a problem is
// filed under; it need not be the table being walked: CheckCardLevels goes through cards but files
// under CardLevelMst.
class Requirements {
public:
    List<string> problems;

    /// Notes a problem of Row's file unless `isMet`.
    template <class Row, class... Args>
    void Require(bool isMet, fmt::format_string<const Args&...> message, const Args&... args) {
        // The message is built first and enters the outer format as an argument, so braces in a
        // table's text are not read as placeholders again. Callers evaluate the arguments on every
        // call, so these must be valid even when the requirement is met.
        if (!isMet)
            problems.push_back(fmt::format("{}.csv: {}", Row::FILE_NAME, fmt::format(message, args...)));
    }

    template <class... Row>
    void RequireRows() {
        (Require<Row>(!MasterTable<Row>::List().empty(), "needs at least one row"), ...);
    }
};

// Tries the text with five arguments, 0 to 4, and takes an Error from Format as the sign of a bad
// placeholder. Other exceptions are not caught here.
bool HasSoundPlaceholders(const string& text) {
    try {
        Format(text, 0, 1, 2, 3, 4);
        return true;
    } catch (const Error&) {
        return false;
    }
}

/// Every id needs wording, and every row needs an id of its own.
template <class Id, class Row>
void CheckTexts(Requirements& check, const string& (Row::*wording)() const) {
    std::set<string> worded, keys;
    // None is taken in as well, so a row for it is accepted although the last loop does not demand
    // one.
    for (const Id id : EnumValues<Id>()) keys.insert(TextKeyOf(id));
    for (const Ptr<Row>& row : MasterTable<Row>::List()) {
        const string name = row->Category() + '_' + row->Key();
        const string& text = ((*row).*wording)();
        check.Require<Row>(keys.contains(name), "{} is not a text id", name);
        check.Require<Row>(HasSoundPlaceholders(text), "{} has a malformed placeholder", name);
        // Blank rows stay out of the set, so an id whose sole row is blank is reported as without
        // wording, and a blank row beside a worded one is no duplicate. The insertion fails for a
        // name already there, which exposes the second worded row.
        if (!IsNullOrWhiteSpace(text))
            check.Require<Row>(worded.insert(name).second, "{} has two rows", name);
    }
    for (const Id id : EnumValues<Id>()) {
        if (id == Id::None) continue;
        check.Require<Row>(worded.contains(TextKeyOf(id)), "{} has no wording", id);
    }
}

void CheckWording(Requirements& check) {
    CheckTexts<SYSTEM_TEXT_ID>(check, &SystemTextMst::Value);
    CheckTexts<LOCAL_SYSTEM_TEXT_ID>(check, &LocalSystemTextMst::Value);
    CheckTexts<DIALOG_TEXT_ID>(check, &DialogTextMst::Message);
    CheckTexts<TUTORIAL_TEXT_ID>(check, &TutorialTextMst::Value);
    check.Require<LocalSystemTextMst>(Contains(ToText(LOCAL_SYSTEM_TEXT_ID::COMMON_DIALOG_MESSAGE), "{0}"),
                                      "COMMON_DIALOG_MESSAGE must hold {{0}}");
}

// Climbs the card's growth table from level 1 and reports the first gap, not later ones. With an
// awakened LevelMax of 60 and panels adding 10, top is 70: if rows 1 to 64 exist, the loop stops
// at 65, which is reported; with all 70 present it ends at 71 and passes.
void CheckCardLevels(Requirements& check, const CardMst& card) {
    // The awakened grade follows the plain one.
    const auto awakened =
        RarityTable::FindOrEmpty(&RarityMst::Rarity, RARITY(i32(ToPlaneRarity(card.Rarity())) + 1));
    const u32 top = awakened->LevelMax() +
                    Sum(SpherePanelTable::FindAllAtSphereId(card.SphereId()), &SpherePanelMst::GrowMaxLevel);
    u32 level = 1;
    while (level <= top && CardLevelTable::Find(card.GrowthTableId(), level)) ++level;
    check.Require<CardLevelMst>(level > top, "card {} can reach level {}, which has no row", card.CardId(),
                                level);
}

// The costume type picks the table in which the model id is looked up, so the same id may be good
// for BODY and bad for HEAD. A type outside these four counts as having no model.
bool HasModel(const CostumeMst& costume) {
    switch (costume.CostumeType()) {
    case COSTUME_TYPE::BODY: return bool(CharaCostumeModelTable::FindAtModelId(costume.ModelId()));
    case COSTUME_TYPE::HEAD: return bool(HeadAccessoryModelTable::FindAtModelId(costume.ModelId()));
    case COSTUME_TYPE::FACE: return bool(FaceAccessoryModelTable::FindAtModelId(costume.ModelId()));
    case COSTUME_TYPE::BACK: return bool(BackAccessoryModelTable::FindAtModelId(costume.ModelId()));
    default: return false;
    }
}

void CheckCards(Requirements& check) {
    for (const auto& chara : CharaTable::List())
        check.Require<CharaMst>(chara->CharaId() < 256, "idol {} does not fit the byte of a request",
                                chara->CharaId());
    for (const RARITY rarity : RarityUtils::ListWithoutNone())
        check.Require<RarityMst>(bool(RarityTable::FindAtRarity(rarity)), "{} has no row", rarity);
    for (const auto& card : CardTable::List()) CheckCardLevels(check, *card);
    for (const auto& costume : CostumeTable::List())
        check.Require<CostumeMst>(HasModel(*costume), "costume {} has no model", costume->CostumeId());
    check.Require<DeckRankMst>(bool(DeckRankTable::FindAtTotalParam(0)),
                               "the ranks must begin at a total of 0");

    // A node needs a panel row for itself and for each child, looked up with the node's own sphere
    // id. A panel that exists in another sphere alone does not count.
    for (const auto& node : IdolSphereTable::List()) {
        for (const u32 panel : Concat(node->ChildPid(), List<u32>{node->PanelId()}))
            check.Require<SpherePanelMst>(bool(SpherePanelExtensions::FindAtPanelIdAndSphereId(
                                              SpherePanelTable::List(), panel, node->SphereId())),
                                          "panel {} of sphere {} has no row", panel, node->SphereId());
    }
}

void CheckItems(Requirements& check) {
    for (const auto& item : ItemTable::List()) {
        // Each flag that is set demands a row in its own table: an item without flags passes all
        // three tests, one with two flags needs two rows.
        const u32 id = item->ItemId();
        check.Require<ItemMixMst>(!item->IsMixFabric() || ItemMixTable::FindAtItemId(id),
                                  "item {} has no row", id);
        check.Require<ItemTrainingMst>(!item->IsTrainingFabric() || ItemTrainingTable::FindAtItemId(id),
                                       "item {} has no row", id);
        check.Require<ItemTalentMst>(!item->IsTalentMixFabric() || ItemTalentTable::FindAtItemId(id),
                                     "item {} has no row", id);
    }
    check.Require<GachaMst>(GachaTable::FriendGachaPrice() > 0, "needs a FRIEND gacha with a price");
    check.Require<BillingBuffMst>(bool(BillingBuffTable::FindAtBillingBuffId(0)),
                                  "needs a row with the id 0");
}

void CheckLives(Requirements& check) {
    for (const LIVE_CONST_ID id : EnumUtils<LIVE_CONST_ID>::ListWithoutNone())
        check.Require<LiveConstMst>(bool(LiveConstTable::FindAtKey(string(EnumName(id)))), "{} has no row",
                                    id);

    // There may be no first row, so the pointer is tested before its trigger is read; an empty
    // table fails the same requirement as a wrong trigger.
    const auto ai = AiSettingTable::First();
    check.Require<AiSettingMst>(ai && ai->TargetSelectTrigger() == AI_TARGET_SELECT_TRIGGER_TYPE::TIMER,
                                "the first row needs the target trigger TIMER");

    // The main camera of a live is picked from the song's list by the stage's size.
    const size_t stageSizes = StageScaleTypeUtils::List().size();
    for (const auto& music : MusicTable::List())
        check.Require<MusicMst>(music->CameraMotionId().size() == stageSizes,
                                "music {} needs {} camera motions, one per stage size", music->MusicId(),
                                stageSizes);

    const auto& motions = CharaMotionTable::List();
    // Rows are checked by position, so reordering the file can break this. Index 0 must be TPOSE
    // and 1 to 4 APPEAL_RESULT_OTHER; the message counts from 1, so index 3 is row 4. HasIndex
    // comes first because the table may be shorter.
    for (int i = 0; i < 5; ++i) {
        const MOTION_TYPE type = i == 0 ? MOTION_TYPE::TPOSE : MOTION_TYPE::APPEAL_RESULT_OTHER;
        check.Require<CharaMotionMst>(motions.HasIndex(i) && motions[i]->MotionType() == type,
                                      "row {} must be {}", i + 1, type);
    }
}

void CheckModels(Requirements& check) {
    // The model builder falls back on the first row of these.
    check.RequireRows<CharaFaceModelMst, CharaHairModelMst, CharaCostumeModelMst, HeadAccessoryModelMst,
                      HoldingModelMst>();
}

void CheckCourse(Requirements& check) {
    for (const auto& star : LessonAcquireEffectStarTable::List())
        check.Require<LessonAcquireEffectStarMst>(star->EffectStarThreshold() > 0,
                                                  "the star {} needs a threshold above 0",
                                                  star->EffectStarSizeSpriteName());
    // Without a row, the result screen would show the first quest's reward, and clearing them would pay none.
    for (const auto& quest : QuestTable::List())
        check.Require<QuestMissionCompleteRewardMst>(
            (quest->MissionId1() == 0 && quest->MissionId2() == 0 && quest->MissionId3() == 0) ||
                QuestMissionCompleteRewardTable::FindAtQuestId(quest->QuestId()),
            "quest {} has missions and no reward for all of them", quest->QuestId());
    for (const auto& story : StoryTable::List())
        check.Require<StoryCharaMst>(!story->IsChara() || story->StoryCharaMst(), "idol story {} has no row",
                                     story->StoryId());
}

void CheckPlayer(Requirements& check) {
    using enum CONST_ID;
    // The files as they stand, not the numbers the game has kept from an earlier load.
    for (const CONST_ID id : {STAMINA_RECOVERY_TIME, BATTLE_POINT_RECOVERY_TIME, CARD_TALENT_PARAM_RATE}) {
        // A missing row and a value of 0 give the same message, and the null test must stay first.
        const Ptr<ConstMst> row = ConstTable::FindAtConstId(id);
        check.Require<ConstMst>(row && row->Value() != 0, "{} must not be 0", id);
    }
    check.Require<TitleMst>(bool(TitleTable::FindAtTitleId(1)), "needs title 1");
    check.RequireRows<PlayerLevelMst, TopicMst, AdviceMst, EndingStgMst, EventMst, RankingGroupMst,
                      RankingElectionMst, StampMst>();
}

} // namespace

List<string> FindMissingRows() {
    Requirements check;
    // The parts share one signature, so they can run from a list; a new check takes effect once it
    // is added here.
    for (const auto part :
         {CheckWording, CheckCards, CheckModels, CheckItems, CheckLives, CheckCourse, CheckPlayer})
        part(check);
    return check.problems;
}

} // namespace kelm
