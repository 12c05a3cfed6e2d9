/*
 * Checks how costume sets pass between a card, a saved slot and the server. The first tests call
 * the plain conversions directly: a card into a set, a set onto a card, and a list of sets into
 * numbered slots. The later ones play the save, load and delete tasks through their dialogs
 * against an answering server. Each of those rounds runs in the same order: play the task, let the
 * dialog open, answer it, answer the request, then look at the completion and the message shown.
 */
#include "cards/answering_server_test.h"
#include "cards/costume_save/costume_save_tasks.h"
#include "cards/costume_save/costume_sets.h"
#include "support/player_test.h"
#include "userdata/cards/card_data.h"
#include "userdata/cards/costume_set_data.h"
#include "userdata/managers/mng_deck_data.h"

namespace kelm::costume_save {
namespace {

class CostumeSetsTest : public SampleTablesTest {};

TEST_F(CostumeSetsTest, ASavedSetTakesTheCardsPartsAndFlagsAndANewOneIsNamedAfterItsNumber) {
    // The face part is 0 while its display flag is 1, so the test also shows that a flag is taken
    // as it stands and not worked out from whether there is a part.
    const CardData card(CardDataP{.card_uniqid = 7,
                                  .card_id = 102,
                                  .costume_bodyid = 1101,
                                  .costume_headid = 1201,
                                  .costume_faceid = 0,
                                  .costume_backid = 1401,
                                  .costume_head_disp_flag = 1,
                                  .costume_face_disp_flag = 1,
                                  .costume_back_disp_flag = 0});
    // The second argument marks the slot as empty. It still carries its number, from which the
    // name is made: 3 gives "Set 3".
    const CostumeSetData empty(CostumeSetDataP{.chara_id = 1, .set_num = 3}, true);
    // The body and the back flag differ from the card's, so the expected 1101 and 0 can only come
    // from the card, while the name "Stage" can only come from the slot.
    const CostumeSetData stored(CostumeSetDataP{.chara_id = 1,
                                                .set_num = 5,
                                                .set_name = "Stage",
                                                .costume_bodyid = 1102,
                                                .costume_back_disp_flag = 1});
    const struct {
        const CostumeSetData& slot;
        u8 setNum;
        const char* name;
    } cases[] = {{empty, 3, "Set 3"}, {stored, 5, "Stage"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const CostumeSetDataP set = ToCostumeSet(card, each.slot);
        EXPECT_EQ(set.set_num, each.setNum);
        EXPECT_EQ(set.set_name, each.name);
        EXPECT_EQ(set.chara_id, 1u);
        EXPECT_EQ((List<u32>{set.costume_bodyid, set.costume_headid, set.costume_faceid, set.costume_backid}),
                  (List<u32>{1101, 1201, 0, 1401}));
        EXPECT_EQ(
            (List<int>{set.costume_head_disp_flag, set.costume_face_disp_flag, set.costume_back_disp_flag}),
            (List<int>{1, 1, 0}));
    }
}

// A card that stands for the idol herself keeps her flags, since she has none of her own to take.
TEST_F(CostumeSetsTest, WearingASetTakesItsPartsAndItsFlagsUnlessTheCardIsTheIdolsOwn) {
    // Only the head flag is 0 here, and it alone tells the two cases below apart: a card that
    // takes the set's flags ends with 0, 1, 1, and one that keeps its own with 1, 1, 1.
    const CostumeSetData set(CostumeSetDataP{.chara_id = 1,
                                             .set_num = 1,
                                             .costume_bodyid = 111,
                                             .costume_headid = 201,
                                             .costume_faceid = 0,
                                             .costume_backid = 401,
                                             .costume_head_disp_flag = 0,
                                             .costume_face_disp_flag = 1,
                                             .costume_back_disp_flag = 1});
    const struct {
        bool isFitting;
        List<int> flags;
    } cases[] = {{false, {0, 1, 1}}, {true, {1, 1, 1}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.isFitting);
        // WearSet changes the card in place, so each case needs a fresh one; otherwise the flags
        // of the first case would carry over into the second.
        CardData card(CreateCardDataP(102));
        WearSet(card, set, each.isFitting);
        const CardDataP& worn = card.Data();
        EXPECT_EQ(
            (List<u32>{worn.costume_bodyid, worn.costume_headid, worn.costume_faceid, worn.costume_backid}),
            (List<u32>{111, 201, 0, 401}));
        EXPECT_EQ((List<int>{worn.costume_head_disp_flag, worn.costume_face_disp_flag,
                             worn.costume_back_disp_flag}),
                  each.flags);
    }
}

TEST_F(CostumeSetsTest, EverySlotHoldsItsSetOrAnEmptyOneOfItsNumber) {
    // Set 2 belongs at index 1, its number less one. Set 21 lies past the 20 slots asked for and
    // must neither appear nor lengthen the list.
    const PtrList<CostumeSetData> sets{New<CostumeSetData>(CostumeSetDataP{.chara_id = 1, .set_num = 2}),
                                       New<CostumeSetData>(CostumeSetDataP{.chara_id = 1, .set_num = 21})};
    const PtrList<CostumeSetData> slots = CreateSlots(sets, 20);
    ASSERT_EQ(slots.size(), 20u);
    EXPECT_EQ(slots[1], sets[0]);
    EXPECT_TRUE(slots[0]->IsInvalid());
    EXPECT_EQ(slots[0]->SetNum(), 1);
    // An empty slot has a number but no character, even though the sets given belong to character
    // 1.
    EXPECT_EQ(slots[0]->CharaId(), 0u);
    EXPECT_EQ(slots[19]->SetNum(), 20);
}

using CostumeSetStepsTest = AnsweringServerTest;

// A card's dressing goes to the server first so that the set keeps what the server's card wears; a fitting
// card stands for the idol, who has no card setting, so only the set is sent.
TEST_F(CostumeSetStepsTest, ASaveSendsTheCardsSettingFirstUnlessSheIsBeingFitted) {
    for (const bool isFitting : {false, true}) {
        SCOPED_TRACE(isFitting ? "fitting" : "an owned card");
        Protocol::Init("");
        const Ptr<CardData> card = MngDeckData::MainDeckData()->Center();
        SetTask task;
        bool isCompleted = false;
        task.Play(isFitting, card,
                  New<CostumeSetData>(CostumeSetDataP{.chara_id = card->CharaId(), .set_num = 2}, true),
                  [&] { isCompleted = true; });
        // The dialog needs this time to open before its text can be found and its button pressed.
        StepSeconds(0.5f);
        EXPECT_TRUE(Shows("Save the costumes here?"));
        Answer("OK");
        // The card's request is looked for before the set's, as the set follows only once the
        // card's setting has been answered. For a fitting there is no such request, and the set's
        // is the first.
        EXPECT_EQ(Answered(FUNCTIONS::SETTING_CARD), !isFitting);
        EXPECT_TRUE(Answered(FUNCTIONS::SET_COSTUME_SET));
        EXPECT_TRUE(isCompleted);
        EXPECT_TRUE(Shows("Costume set saved."));
        // Gives the message time to go, so that the next round cannot mistake it for its own.
        StepSeconds(3);
    }
}

// A load and a delete ask with the set's name; only an OK sends, and only what the server takes completes and
// is told. A delete empties the slot only then.
TEST_F(CostumeSetStepsTest, ALoadOrADeleteAsksByNameAndTakesOnlyWhatTheServerTakes) {
    for (const LoadOrDeleteCase& each : LOAD_OR_DELETE_CASES) {
        SCOPED_TRACE(each.name);
        Protocol::Init("");
        const Ptr<CardData> card = MngDeckData::MainDeckData()->Center();
        const auto set = New<CostumeSetData>(CostumeSetDataP{
            .chara_id = card->CharaId(), .set_num = 2, .set_name = "Stage", .costume_bodyid = 101});
        bool isCompleted = false;
        // Both tasks are declared outside the branch so that the one played is still alive when
        // the dialog and the server answer.
        LoadTask load;
        DeleteTask remove;
        if (each.isDelete) {
            remove.Play(2, card, set, [&] { isCompleted = true; });
        } else {
            load.Play(2, card, set, [&] { isCompleted = true; });
        }
        StepSeconds(0.5f);
        EXPECT_TRUE(Shows(each.isDelete ? "Delete Stage?" : "Change into Stage?"));
        Answer(each.answer);
        const FUNCTIONS request = each.isDelete ? FUNCTIONS::DELETE_COSTUME_SET : FUNCTIONS::LOAD_COSTUME_SET;
        // A negative result stands for a request that is never sent. With -1 the code passed on is
        // 0, and Answered must then give false; with 0 or a refusal code it must find the request.
        EXPECT_EQ(Answered(request, std::max(each.result, 0)), each.result >= 0);
        EXPECT_EQ(isCompleted, each.isCompleted);
        EXPECT_EQ(Shows(each.isDelete ? "Costume set deleted." : "Costume set loaded."), each.isCompleted);
        if (each.isDelete) {
            // The set checked is the very object handed to the task, so a delete has to empty it
            // in place.
            EXPECT_EQ(set->IsInvalid(), each.isCompleted);
        }
        // A refused request leaves an error dialog open, which would otherwise stand in the way of
        // the next round.
        if (LocalErrorDialogScene::IsOpen()) Answer("OK");
        StepSeconds(3);
    }
}

} // namespace
} // namespace kelm::costume_save
