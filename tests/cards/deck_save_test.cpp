#include "cards/answering_server_test.h"
#include "cards/deck_edit/set_task.h"
#include "cards/deck_save/deck_save_tasks.h"
#include "support/player_test.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_tutorial_flag.h"
#include "userdata/tiny_game.h"

namespace kelm::deck_save {
namespace {

TEST(DeckSaveSlots, EverySlotHoldsItsSavedUnitOrAnEmptyOneOfItsNumber) {
    const PtrList<SaveDeckData> saved{New<SaveDeckData>(SaveDeckDataP{.deck_num = 2, .deck_name = "B"}),
                                      New<SaveDeckData>(SaveDeckDataP{.deck_num = 21, .deck_name = "X"})};
    const PtrList<SaveDeckData> slots = CreateSlots(saved, 20);
    ASSERT_EQ(slots.size(), 20u);
    EXPECT_EQ(slots[1], saved[0]);
    EXPECT_TRUE(slots[0]->IsInvalid());
    EXPECT_EQ(slots[0]->DeckNum(), 1);
    EXPECT_EQ(slots[0]->DeckName(), "");
    EXPECT_EQ(slots[19]->DeckNum(), 20);
}

/// Offline no request brings a push back, so neither the unit nor the slots change.
class OfflineDeckSaveTest : public OfflinePlayerTest {};

TEST_F(OfflineDeckSaveTest, TheUnitIsSentOnlyWhenItsCardsOrTheirPlacesDiffer) {
    const MainDeckDataP first = MngDeckData::MainDeckData()->Data();
    ASSERT_EQ(first.card_uniqid_list.size(), 5u);
    MainDeckDataP moved = first;
    std::swap(moved.card_uniqid_list[0], moved.card_uniqid_list[1]);
    MainDeckDataP under = first;
    under.under_card_uniqid_list.assign(5, 0);
    under.under_card_uniqid_list[2] = 9001;
    MainDeckDataP shorter = first;
    shorter.card_uniqid_list.pop_back();
    const struct {
        const char* name;
        MainDeckDataP deck;
        bool isSent;
    } cases[] = {{"the same cards in the same places", first, false},
                 {"two main cards changed places", moved, true},
                 {"an understudy came in", under, true},
                 {"a main card fewer", shorter, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        MngDeckData::MainDeckData()->Set(first);
        MngTutorialFlag::SetTutorialFlag(false, TUTORIAL_FLAG::DECK_EDIT_PLAY);
        deck_edit::SetTask task;
        optional<bool> isSent;
        task.Play(New<MainDeckData>(each.deck), [&](bool sent) { isSent = sent; });
        ASSERT_TRUE(isSent);
        EXPECT_EQ(*isSent, each.isSent);
        EXPECT_EQ(MngDeckData::MainDeckData()->CardUniqIdList(), first.card_uniqid_list);
        EXPECT_EQ(MngDeckData::MainDeckData()->UnderCardUniqIdList(), first.under_card_uniqid_list);
        // Offline the step of the deck edit ends with a sent deck only, as the server's push would end it.
        EXPECT_EQ(MngTutorialFlag::IsEnded(TUTORIAL_FLAG::DECK_EDIT_PLAY), each.isSent);
    }
}

/// The save's steps offline, over their dialogs.
class OfflineDeckSaveStepsTest : public OfflineFrameTest {
protected:
    OfflineDeckSaveStepsTest() {
        Show("<OkCancelDialogUI/><InfoBarUI/>");
        InfoBarUI::SetInstance(Scenes::FindComponents<InfoBarUI>(true).at(0));
    }
};

// Offline the game keeps the slot itself: a unit saved over a named one takes its place, with the unit's
// cards and the default name.
TEST_F(OfflineDeckSaveStepsTest, AUnitSavedOverANamedOneTakesTheDefaultName) {
    MngDeckData::SetSaveDeckData(SaveDeckDataP{.deck_num = 3, .deck_name = "Stars"});
    const size_t slots = MngDeckData::SaveDeckList().size();
    const auto held = [] { return SaveDeckDataExt::FindAtDeckNum(MngDeckData::SaveDeckList(), 3); };
    SaveTask task;
    bool isCompleted = false;
    task.Play(3, MngDeckData::MainDeckData(), held(), [&] { isCompleted = true; });
    StepSeconds(0.5f);
    EXPECT_TRUE(Shows("Overwrite Stars?"));
    Answer("OK");
    StepSeconds(0.5f);
    EXPECT_TRUE(isCompleted);
    ASSERT_TRUE(held());
    EXPECT_EQ(held()->DeckName(), "Unit");
    EXPECT_EQ(held()->CardUniqIdList(), MngDeckData::MainDeckData()->CardUniqIdList());
    EXPECT_EQ(MngDeckData::SaveDeckList().size(), slots) << "in place of the old slot";
}

using OnlineDeckEdit = TinyGameTest;

// Online the edit completes on the server's answer only: a refused deck leaves the screen where it is, and
// the step of the deck edit is left to the server.
TEST_F(OnlineDeckEdit, TheEditCompletesOnlyWhenTheServerTakesTheDeck) {
    LogIn(PLAYER);
    MainDeckDataP swapped = MngDeckData::MainDeckData()->Data();
    ASSERT_EQ(swapped.card_uniqid_list[0], 1u);
    std::swap(swapped.card_uniqid_list[0], swapped.card_uniqid_list[1]);
    const bool wasEnded = MngTutorialFlag::IsEnded(TUTORIAL_FLAG::DECK_EDIT_PLAY);
    deck_edit::SetTask task;
    List<bool> completions;
    task.Play(New<MainDeckData>(swapped), [&](bool isSent) { completions.push_back(isSent); });
    EXPECT_THAT(completions, IsEmpty()) << "nothing before the answer";
    Refuse(6060);
    EXPECT_THAT(completions, IsEmpty());
    EXPECT_THAT(errors, ElementsAre(ServerError::Kind::General));

    task.Play(New<MainDeckData>(swapped), [&](bool isSent) { completions.push_back(isSent); });
    Reply(6060);
    EXPECT_THAT(completions, ElementsAre(true));
    EXPECT_EQ(MngTutorialFlag::IsEnded(TUTORIAL_FLAG::DECK_EDIT_PLAY), wasEnded);
}

using DeckSaveStepsTest = AnsweringServerTest;

// A deck that differs from the server's main deck goes first, then the slot takes the server's main deck; an
// unchanged one goes straight to the slot. A Cancel sends nothing and a refusal tells nothing, and neither
// completes.
TEST_F(DeckSaveStepsTest, TheSaveAsksSendsAnEditedDeckFirstAndTellsOnlyWhatTheServerTook) {
    const MainDeckDataP first = MngDeckData::MainDeckData()->Data();
    MainDeckDataP swapped = first;
    std::swap(swapped.card_uniqid_list[0], swapped.card_uniqid_list[1]);
    const struct {
        const char* name;
        MainDeckDataP deck;
        string storedName;
        const char* asked;
        const char* answer;
        bool isMainSent;
        int saveResult; // -1: never sent
        bool isCompleted;
    } cases[] = {
        {"an edited deck into an empty slot", swapped, "", "Save your unit here?", "OK", true, 0, true},
        {"the same deck over Stars", first, "Stars", "Overwrite Stars?", "OK", false, 0, true},
        {"Cancel", swapped, "Stars", "Overwrite Stars?", "Cancel", false, -1, false},
        {"a refused save", first, "", "Save your unit here?", "OK", false, 107, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Protocol::Init("");
        MngDeckData::MainDeckData()->Set(first);
        const auto slot = New<SaveDeckData>(SaveDeckDataP{.deck_num = 3, .deck_name = each.storedName},
                                            each.storedName.empty());
        SaveTask task;
        bool isCompleted = false;
        task.Play(3, New<MainDeckData>(each.deck), slot, [&] { isCompleted = true; });
        StepSeconds(0.5f);
        EXPECT_TRUE(Shows(each.asked));
        Answer(each.answer);
        EXPECT_EQ(Answered(FUNCTIONS::SET_MAIN_DECK_DATA), each.isMainSent);
        EXPECT_EQ(Answered(FUNCTIONS::SET_SAVE_DECK_DATA, std::max(each.saveResult, 0)),
                  each.saveResult >= 0);
        EXPECT_EQ(isCompleted, each.isCompleted);
        EXPECT_EQ(Shows("Unit saved."), each.isCompleted);
        if (LocalErrorDialogScene::IsOpen()) Answer("OK");
        StepSeconds(3);
    }
}

// A load and a delete ask with the unit's name; only an OK sends, and only what the server takes completes
// and is told. A delete empties the slot and the player's stored unit only then.
TEST_F(DeckSaveStepsTest, ALoadOrADeleteAsksByNameAndTakesOnlyWhatTheServerTakes) {
    for (const LoadOrDeleteCase& each : LOAD_OR_DELETE_CASES) {
        SCOPED_TRACE(each.name);
        Protocol::Init("");
        MngDeckData::SetSaveDeckData(SaveDeckDataP{.deck_num = 3, .deck_name = "Stars"});
        const auto slot = New<SaveDeckData>(SaveDeckDataP{.deck_num = 3, .deck_name = "Stars"});
        bool isCompleted = false;
        LoadTask load;
        DeleteTask remove;
        if (each.isDelete) {
            remove.Play(3, slot, [&] { isCompleted = true; });
        } else {
            load.Play(3, slot, [&] { isCompleted = true; });
        }
        StepSeconds(0.5f);
        EXPECT_TRUE(Shows(each.isDelete ? "Delete Stars?" : "Switch to Stars?"));
        Answer(each.answer);
        const FUNCTIONS request =
            each.isDelete ? FUNCTIONS::DELETE_SAVE_DECK : FUNCTIONS::LOAD_SAVE_DECK_DATA;
        EXPECT_EQ(Answered(request, std::max(each.result, 0)), each.result >= 0);
        EXPECT_EQ(isCompleted, each.isCompleted);
        EXPECT_EQ(Shows(each.isDelete ? "Saved unit deleted." : "Unit loaded."), each.isCompleted);
        if (each.isDelete) {
            EXPECT_EQ(slot->IsInvalid(), each.isCompleted);
            EXPECT_EQ(SaveDeckDataExt::FindAtDeckNum(MngDeckData::SaveDeckList(), 3) == nullptr,
                      each.isCompleted);
        }
        if (LocalErrorDialogScene::IsOpen()) Answer("OK");
        StepSeconds(3);
    }
}

// A rename shows on the player's stored unit and on the screen's slot only once the server takes it; a
// refused one leaves both names as they were, tells the player and completes nothing.
TEST_F(DeckSaveStepsTest, ARenameTakesOnlyWhenTheServerTakesIt) {
    const struct {
        const char* name;
        int result;
        const char* shownName;
    } cases[] = {{"taken", 0, "Night"}, {"refused", 107, "Stars"}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Protocol::Init("");
        MngDeckData::SetSaveDeckData(SaveDeckDataP{.deck_num = 3, .deck_name = "Stars"});
        const auto slot = New<SaveDeckData>(SaveDeckDataP{.deck_num = 3, .deck_name = "Stars"});
        List<ServerError::Kind> told;
        const auto token = ServerErrors::Raised +=
            [&](const ServerError& error) { told.push_back(error.About); };
        SetDeckNameTask task;
        bool isCompleted = false;
        task.Play(slot, "Night", [&] { isCompleted = true; });
        EXPECT_TRUE(Answered(FUNCTIONS::SET_SAVE_DECK_NAME, each.result));
        const Ptr<SaveDeckData> held = SaveDeckDataExt::FindAtDeckNum(MngDeckData::SaveDeckList(), 3);
        ASSERT_TRUE(held);
        EXPECT_EQ(held->DeckName(), each.shownName);
        EXPECT_EQ(slot->DeckName(), each.shownName);
        EXPECT_EQ(isCompleted, each.result == 0);
        EXPECT_EQ(told, each.result == 0 ? List<ServerError::Kind>{}
                                         : List<ServerError::Kind>{ServerError::Kind::Player});
        ServerErrors::Raised.Remove(token);
        if (LocalErrorDialogScene::IsOpen()) Answer("OK");
        StepSeconds(3);
    }
}

} // namespace
} // namespace kelm::deck_save
