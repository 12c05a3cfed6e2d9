#include "cards/answering_server_test.h"
#include "cards/costume_edit/costume_choice.h"
#include "cards/costume_edit/setting_task.h"
#include "cards/costume_edit/total_info.h"
#include "core/list_helpers.h"
#include "master/cards/card.h"
#include "support/player_test.h"
#include "userdata/managers/mng_costume_data.h"
#include "userdata/managers/mng_deck_data.h"

namespace kelm::costume_edit {
namespace {

PtrList<CostumeData> Owned(std::initializer_list<u32> ids) {
    PtrList<CostumeData> owned;
    for (const u32 id : ids) owned.push_back(New<CostumeData>(CostumeDataP{.costume_id = id, .chara_id = 1}));
    return owned;
}

List<u32> Ids(const PtrList<CostumeData>& list) {
    List<u32> ids;
    for (const Ptr<CostumeData>& costume : list) ids.push_back(costume ? costume->Id() : 0);
    return ids;
}

class CostumeChoiceTest : public SampleTablesTest {};

// The skills that the worn parts bring, in the order of their kinds: the Starlight Dress brings skill 211 and
// the Angel Wings skill 206; a part taken off (null) or the empty entry (id 0) brings none.
TEST_F(CostumeChoiceTest, TheSkillsOfTheWornPartsComeInTheOrderOfTheirKinds) {
    const auto part = [](u32 id) { return New<CostumeData>(CostumeDataP{.costume_id = id, .chara_id = 1}); };
    const PtrList<SkillMst> skills =
        CostumeSkillList(PtrList<CostumeData>{part(102), nullptr, part(0), part(401)});
    List<u32> ids;
    for (const Ptr<SkillMst>& skill : skills) ids.push_back(skill->SkillId());
    EXPECT_EQ(ids, (List<u32>{211, 206}));
}

TEST_F(CostumeChoiceTest, EachKindListsItsCostumesAndAllButTheBodyCanBeTakenOff) {
    const PtrList<CostumeData> owned = Owned({101, 111, 201, 203, 401});
    CostumeSortData sort;
    EXPECT_EQ(Ids(CostumeListFor(owned, COSTUME_TYPE::BODY, sort)), (List<u32>{101, 111}));
    EXPECT_EQ(Ids(CostumeListFor(owned, COSTUME_TYPE::HEAD, sort)), (List<u32>{0, 201, 203}));
    EXPECT_EQ(Ids(CostumeListFor(owned, COSTUME_TYPE::FACE, sort)), (List<u32>{0}));
    sort.SetIsDesc(true);
    EXPECT_EQ(Ids(CostumeListFor(owned, COSTUME_TYPE::HEAD, sort)), (List<u32>{0, 203, 201}));
    // Only mastered costumes, and she has mastered none: the dress's list is empty, the others keep the
    // take-off item alone.
    CostumeSortData mastered;
    mastered.ExpFilterList = List<COSTUME_EXP_FILTER_FLAG>{COSTUME_EXP_FILTER_FLAG::MAX};
    EXPECT_EQ(Ids(CostumeListFor(owned, COSTUME_TYPE::BODY, mastered)), (List<u32>{}));
    EXPECT_EQ(Ids(CostumeListFor(owned, COSTUME_TYPE::HEAD, mastered)), (List<u32>{0}));
    // What the screen does with its state at each load: the filters go, the direction stays.
    mastered.SetIsDesc(true);
    mastered.ResetFilter();
    EXPECT_EQ(Ids(CostumeListFor(owned, COSTUME_TYPE::HEAD, mastered)), (List<u32>{0, 203, 201}));
}

// Card 101's own row names dress 101 and no accessory, so her own costume takes every accessory off; card
// 104's names dress 102, head 202 and back 401.
TEST_F(CostumeChoiceTest, HerOwnCostumeIsTheWholeOfHerCardsRow) {
    const struct {
        u32 cardId;
        List<u32> own; // body, head, face, back
    } cases[] = {{101, {101, 0, 0, 0}}, {104, {102, 202, 0, 401}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.cardId);
        const Ptr<InitialMst> initial = First(
            InitialTable::List(), [&](const Ptr<InitialMst>& row) { return row->CardId() == each.cardId; });
        CardData card(CreateCardDataP(initial->CardId()));
        card.SetCostume(COSTUME_TYPE::BODY, 111);
        card.SetCostume(COSTUME_TYPE::HEAD, 201);
        card.SetCostume(COSTUME_TYPE::FACE, 301);
        card.SetCostume(COSTUME_TYPE::BACK, 402);
        ApplyDefaultCostumes(card, *initial);
        EXPECT_EQ((List<u32>{card.CostumeBodyId(), card.CostumeHeadId(), card.CostumeFaceId(),
                             card.CostumeBackId()}),
                  each.own);
    }
}

// Dressing an idol herself needs a dress of her own: accessories alone, a dress of another idol or a costume
// of id 0 open nothing. With one, her first card that is not the tutorial's wears what she wears now.
TEST_F(CostumeChoiceTest, SheIsDressedHerselfOnlyWithADressOfHerOwn) {
    const u32 idol = 1;
    const struct {
        const char* name;
        List<CostumeDataP> owned;
        bool isOpened;
    } cases[] = {
        {"accessories only", {{201, idol, 0}, {401, idol, 0}}, false},
        {"another idol's dress", {{101, 2, 0}, {201, idol, 0}}, false},
        {"id 0", {{0, idol, 0}}, false},
        {"her own dress", {{111, idol, 0}}, true},
    };
    CharaData chara(CharaDataP{.chara_id = idol,
                               .costume_bodyid = 111,
                               .costume_headid = 201,
                               .costume_faceid = 0,
                               .costume_backid = 401});
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        MngCostumeData::Clear();
        MngCostumeData::OnRecvCostumeInsertR(each.owned);
        const Ptr<CardData> card = CreateFittingCard(chara);
        ASSERT_EQ(static_cast<bool>(card), each.isOpened);
        if (!card) continue;
        const Ptr<CardMst> first = First(CardTable::ListWithoutTutorial(),
                                         [&](const Ptr<CardMst>& row) { return row->CharaId() == idol; });
        EXPECT_EQ(card->CardId(), first->CardId());
        EXPECT_EQ((List<u32>{card->CostumeBodyId(), card->CostumeHeadId(), card->CostumeFaceId(),
                             card->CostumeBackId()}),
                  (List<u32>{111, 201, 0, 401}));
    }
    MngCostumeData::Clear();
}

using SettingTaskTest = AnsweringServerTest;

// The decide asks even when nothing changed, sends the card's setting, and tells and completes only once the
// server has taken it; a Cancel sends nothing.
TEST_F(SettingTaskTest, TheDecideAsksSendsTheCardsSettingAndTellsOnlyWhatTheServerTook) {
    const struct {
        const char* name;
        const char* answer;
        int result; // -1: never sent
        bool isCompleted;
    } cases[] = {
        {"taken", "OK", 0, true},
        {"refused", "OK", 107, false},
        {"Cancel", "Cancel", -1, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Protocol::Init("");
        SettingTask task;
        bool isCompleted = false;
        task.Play(MngDeckData::MainDeckData()->Center(), [&] { isCompleted = true; });
        StepSeconds(0.5f);
        EXPECT_TRUE(Shows("Dress her in this costume?"));
        Answer(each.answer);
        EXPECT_EQ(Answered(FUNCTIONS::SETTING_CARD, std::max(each.result, 0)), each.result >= 0);
        EXPECT_EQ(isCompleted, each.isCompleted);
        EXPECT_EQ(Shows("Costume changed."), each.isCompleted);
        if (LocalErrorDialogScene::IsOpen()) Answer("OK");
        StepSeconds(3);
    }
}

// A decide that the server refused plays again from its question, for the card and for the idol herself
// (request 4500); the second time the server takes it and the decide completes.
TEST_F(SettingTaskTest, ADecideRefusedPlaysAgainFromItsQuestion) {
    SettingTask card;
    CharaCostumeSettingTask idol;
    const struct {
        const char* name;
        std::function<void(const Ptr<CardData>&, Action<>)> play;
        FUNCTIONS request;
    } cases[] = {
        {"card", [&](const Ptr<CardData>& data, Action<> done) { card.Play(data, std::move(done)); },
         FUNCTIONS::SETTING_CARD},
        {"idol", [&](const Ptr<CardData>& data, Action<> done) { idol.Play(data, std::move(done)); },
         static_cast<FUNCTIONS>(4500)},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        int completions = 0;
        for (const int result : {107, 0}) {
            Protocol::Init("");
            each.play(MngDeckData::MainDeckData()->Center(), [&] { ++completions; });
            StepSeconds(0.5f);
            ASSERT_TRUE(Shows("Dress her in this costume?"));
            Answer("OK");
            ASSERT_TRUE(Answered(each.request, result));
            if (LocalErrorDialogScene::IsOpen()) Answer("OK");
            StepSeconds(3);
        }
        EXPECT_EQ(completions, 1);
    }
}

} // namespace
} // namespace kelm::costume_edit
