#include "app/frame_test.h"
#include "app/scene_base.h"
#include "cards/deck_edit/set_task.h"
#include "core/codecs.h"
#include "core/kelm_tester.h"
#include "core/kelm_utils.h"
#include "core/settings/config_manager.h"
#include "core/settings/saved_settings.h"
#include "doors/card_list_scene.h"
#include "doors/deck_edit_scene.h"
#include "master/texts/dialog_text.h"
#include "master/texts/system_text.h"
#include "net/server_errors.h"
#include "platform/widgets/pointer.h"
#include "support/api_server.h"
#include "support/held_settings.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/info_bar.h"
#include "ui/tutorial/tutorial_message.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_lesson_data.h"
#include "userdata/managers/mng_quest_data.h"
#include "userdata/managers/mng_tutorial_flag.h"

namespace kelm::deck_edit {
namespace {

/// The unit screen of the offline player, opened over a plain caller.
class DeckEditSceneTest : public OfflineFrameTest {
protected:
    DeckEditSceneTest() {
        Show(R"(<InfoBarUI/><Widget name="caller"/>)");
        InfoBarUI::SetInstance(Scenes::FindComponents<InfoBarUI>(true).at(0));
        caller = Get<Transform>("caller")->GetSceneObject();
        DeckEditDoor::LoadAdditive(caller, ThreeDBackgroundType::IDOL, [this] { ++backs; });
        scene = AwaitScene("DeckEditScene");
    }

    Ref<SceneObject> caller, scene;
    int backs = 0;
};

// Leaving starts the slide-out and goes on at once: the way back does not wait for the slide to end, and a
// unit left as it was shows no message.
TEST_F(DeckEditSceneTest, LeavingGoesOnWhileTheScreenSlidesOut) {
    ASSERT_TRUE(scene);
    EXPECT_FALSE(caller->IsActiveSelf());
    ASSERT_TRUE(scene->GetComponentInChildren<SceneBase>()->OnReleasedBackButtonUI());
    StepSeconds(0.1f);
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(caller->IsActiveSelf());
    EXPECT_FALSE(Shows(ToText(SYSTEM_TEXT_ID::DECK_EDIT_DECK_EDIT_COMPLETE_MESSAGE)));
}

// The card list's filter is reset only by a first opening whose slide-out ends at once, as with slides off;
// every later opening keeps it.
TEST_F(DeckEditSceneTest, OnlyAFirstCardListWithoutASlideResetsItsFilter) {
    ASSERT_TRUE(scene);
    Held<MngGameSettingData>()->m_isIgnoreMenuSlide = true;
    List<bool> resets;
    for (int opening = 0; opening < 2; ++opening) {
        TapObject("card0");
        StepUntil([] { return Scenes::IsLoaded("CardListScene") && !Scenes::IsLoading(); });
        ASSERT_TRUE(CardListDoor::door.Pending());
        const CardListSceneData list = *CardListDoor::door.Pending();
        resets.push_back(list.m_isResetFilter);
        ASSERT_TRUE(list.m_onBack);
        list.m_onBack(nullptr);
        StepUntil([] { return !Scenes::IsLoaded("CardListScene") && !Scenes::IsLoading(); });
        StepSeconds(1);
    }
    Held<MngGameSettingData>()->m_isIgnoreMenuSlide = false;
    EXPECT_EQ(resets, (List<bool>{true, false}));
}

// While a course is under way the unit is held: a main card and the saved units each say so and open nothing,
// and the unit stays as it was. What the cards wear stays free to change.
TEST_F(DeckEditSceneTest, ACourseUnderWayHoldsTheUnitButNotWhatItsCardsWear) {
    ASSERT_TRUE(scene);
    MngLessonData::SendQuestReceive(MngQuestData::List().at(0), nullptr, [] {});
    ASSERT_TRUE(MngLessonData::IsSuspend());
    const string refusal = DialogTextIdExt::GetMst(DIALOG_TEXT_ID::DECK_EDIT_SUSPEND)->Message();
    ASSERT_FALSE(refusal.empty());
    const List<u64> unit = MngDeckData::MainDeckData()->Data().card_uniqid_list;
    const auto refused = [&] {
        StepSeconds(0.5f);
        EXPECT_TRUE(Shows(refusal));
        EXPECT_FALSE(Scenes::IsLoaded("CardListScene") || Scenes::IsLoaded("DeckSaveScene") ||
                     Scenes::IsLoading());
        TapText("OK");
        StepSeconds(0.5f);
    };
    for (const string_view name : {"card0", "saveButtonUI", "callButtonUI"}) {
        SCOPED_TRACE(name);
        TapObject(name);
        refused();
    }
    EXPECT_EQ(MngDeckData::MainDeckData()->Data().card_uniqid_list, unit);

    TapObject("Costume");
    StepSeconds(0.5f);
    TapObject("costume0");
    StepUntil([] { return Scenes::IsLoaded("CostumeEditScene"); });
    EXPECT_FALSE(Shows(refusal));
}

// A unit whose centre id the box no longer holds has no centre card: the screen still opens, without an
// error, and shows no centre skill.
TEST_F(OfflineFrameTest, AUnitWhoseCentreIsGoneOpensWithoutACentreSkill) {
    const Ptr<MainDeckData> unit = MngDeckData::MainDeckData();
    unit->EditMainCard(0, unit->Data().card_uniqid_list.at(0), 987654321);
    Show(R"(<InfoBarUI/><Widget name="caller"/>)");
    InfoBarUI::SetInstance(Scenes::FindComponents<InfoBarUI>(true).at(0));
    DeckEditDoor::LoadAdditive(Get<Transform>("caller")->GetSceneObject(), ThreeDBackgroundType::IDOL, [] {});
    const Ref<SceneObject> scene = AwaitScene("DeckEditScene");
    ASSERT_TRUE(scene);
    EXPECT_FALSE(scene->FindDeep("skillName", true)->IsActiveInHierarchy());
    EXPECT_FALSE(scene->FindDeep("skillDetail", true)->IsActiveInHierarchy());
}

/// The deck send of the way out, against a server of the test's own that answers with `result`.
class DeckSendTest : public OfflineFrameTest {
protected:
    DeckSendTest() {
        ServerErrors::Raised += Weak(&owner, [this](const ServerError&) { ++errors; });
        server.OnRequest = [this](const test::ReceivedRequest& request) {
            if (test::FieldOf(request, "rpc") == "6060")
                sent.push_back(Base64Encoder::Decode(test::FieldOf(request, "param")));
            return test::Answer(request, result);
        };
        ConfigManager::SetServerType(SERVER_TYPE::QA);
        ConfigManager::SetVersionData({.http_url = server.Url()});
        Protocol::SetUrl(server.Url());
    }
    ~DeckSendTest() override { ConfigManager::Clear(); }

    /// Plays the send of `deck`, and what it answered: none while it has not completed.
    optional<bool> Play(const Ptr<MainDeckData>& deck) {
        optional<bool> changed;
        task.Play(deck, [&changed](bool isChangedAnyCard) { changed = isChangedAnyCard; });
        test::PumpNetworkUntil([&] { return changed || errors > 0; }, [] { StepFrames(1); });
        return changed;
    }

    test::LoopbackListener server;
    string result = R"({"result":0})";
    List<string> sent;
    SetTask task;
    Object owner;
    int errors = 0;
};

// A unit whose first two members changed places is sent once, in its new order; one put back as it was is not
// sent at all, and a refused send does not complete.
TEST_F(DeckSendTest, AChangedUnitIsSentOnceAndAnUnchangedOneNot) {
    const List<u64> ids = MngDeckData::MainDeckData()->Data().card_uniqid_list;
    ASSERT_GE(ids.size(), 2u);
    ASSERT_NE(ids[0], ids[1]);
    const auto deck = New<MainDeckData>(MngDeckData::MainDeckData()->Data());
    deck->EditMainCard(0, ids[0], ids[1]);
    ASSERT_EQ(deck->Data().card_uniqid_list[0], ids[1]);

    EXPECT_EQ(Play(deck), true);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0], testing::HasSubstr(fmt::format(R"("ui":["{}","{}")", ids[1], ids[0])));

    deck->EditMainCard(0, ids[1], ids[0]);
    EXPECT_EQ(Play(deck), false);
    EXPECT_EQ(sent.size(), 1u) << "nothing more is sent";

    result = R"({"result":107})";
    deck->EditMainCard(0, ids[0], ids[1]);
    EXPECT_EQ(Play(deck), std::nullopt);
    EXPECT_EQ(errors, 1);
}

// An understudy taken off her place leaves 0 there in the unit that is sent, the other places as they were.
TEST_F(DeckSendTest, AnUnderstudyTakenOffIsSentAsAnEmptyPlace) {
    MainDeckDataP data = MngDeckData::MainDeckData()->Data();
    data.under_card_uniqid_list = {11, 12, 13, 14, 15};
    MngDeckData::MainDeckData()->Set(data);
    const auto deck = New<MainDeckData>(data);
    deck->EditUnderCard(POSITION_TYPE::LEFT_SIDE, 14, 0);

    EXPECT_EQ(Play(deck), true);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0], testing::HasSubstr(R"("ucl":["11","12","13","0","15"])"));
}

/// The unit screen, whose way out sends the unit to the test's server.
class DeckEditSendTest : public DeckSendTest {
protected:
    DeckEditSendTest() {
        MngDeckData::MainDeckData()->SetDeckName("Mine");
        Show(R"(<InfoBarUI/><OkCancelDialogUI/><Widget name="caller"/>)");
        InfoBarUI::SetInstance(Scenes::FindComponents<InfoBarUI>(true).at(0));
        DeckEditDoor::LoadAdditive(Get<Transform>("caller")->GetSceneObject(), ThreeDBackgroundType::IDOL,
                                   [] {});
        scene = AwaitScene("DeckEditScene");
    }

    Ref<SceneObject> scene;
};

// A recommended unit keeps its name: nothing is sent until the way out, which sends the new cards under it.
TEST_F(DeckEditSendTest, ARecommendedUnitIsSentOnTheWayOutUnderItsOwnName) {
    ASSERT_TRUE(scene);
    const List<u64> before = MngDeckData::MainDeckData()->Data().card_uniqid_list;
    TapObject("recommendButtonUI");
    StepSeconds(0.5f);
    TapObject("decideButtonUI");
    StepSeconds(0.5f);
    TapText("OK");
    StepSeconds(0.5f);
    ASSERT_TRUE(Shows(ToText(SYSTEM_TEXT_ID::DECK_EDIT_RECOMMEND_EDIT_COMPLETE_MESSAGE)));
    EXPECT_TRUE(sent.empty());

    ASSERT_TRUE(scene->GetComponentInChildren<SceneBase>()->OnReleasedBackButtonUI());
    test::PumpNetworkUntil([&] { return !sent.empty() || errors > 0; }, [] { StepFrames(1); });
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_THAT(sent[0], testing::HasSubstr(R"("dn":"Mine")"));
    EXPECT_THAT(sent[0],
                testing::Not(testing::HasSubstr(fmt::format(R"("ui":["{}"])", fmt::join(before, R"(",")")))));
}

/// The unit screen with the unit's part of the tutorial still to play, by the player or in the automatic
/// tester's tutorial run.
class DeckEditTutorialTest : public OfflineFrameTest {
protected:
    explicit DeckEditTutorialTest(bool isTesterRun = false) {
        MngTutorialFlag::SetTutorialFlag(false, TUTORIAL_FLAG::DECK_EDIT_PLAY);
        if (isTesterRun) KelmTester::SetFlags(TEST_FLAG::TUTORIAL);
        Show(R"(<InfoBarUI/><TutorialMessage/><Widget name="caller"/>
                <Panel name="TutorialHighlightUI" with="Collider TutorialHighlightUI" active="false">
                  <Sprite name="fadeUI" sprite="fade" alpha="0.5"/>
                </Panel>)");
        TutorialMessageUI::SetInstance(Get<TutorialMessageUI>("tutorialMessageUI"));
        InfoBarUI::SetInstance(Scenes::FindComponents<InfoBarUI>(true).at(0));
        DeckEditDoor::LoadAdditive(Get<Transform>("caller")->GetSceneObject(), ThreeDBackgroundType::IDOL,
                                   [this] { ++backs; });
    }
    ~DeckEditTutorialTest() override { KelmTester::Clear(); }

    /// Whether the cell of the row takes taps.
    static bool Takes(const Ref<SceneObject>& scene, string_view row, string_view cell) {
        return scene->FindDeep(row, true)->FindDeep(cell, true)->GetComponent<Collider>()->IsEnabled();
    }

    int backs = 0;
};

class DeckEditTutorialRunTest : public DeckEditTutorialTest {
protected:
    DeckEditTutorialRunTest() : DeckEditTutorialTest(true) {}
};

// The run changes the card behind the centre by itself, and once the guide has sent the player on, it leaves
// by the back key, which takes the press although the tutorial keeps the player's taps off it.
TEST_F(DeckEditTutorialRunTest, TheRunLeavesByTheBackKeyOnceTheGuideHasSentItOn) {
    ASSERT_TRUE(AwaitScene("DeckEditScene"));
    StepUntil([this] { return backs > 0; }, 30);
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(Scenes::IsLoaded("HomeScene"));
}

// Before the first edit only the centre's understudy slot and its card take taps: no main member, no other
// understudy, and none of the buttons.
TEST_F(DeckEditTutorialTest, BeforeTheFirstEditOnlyTheCentresUnderstudyTakesTaps) {
    const Ref<SceneObject> scene = AwaitScene("DeckEditScene");
    ASSERT_TRUE(scene);
    StepSeconds(0.5f);
    EXPECT_TRUE(Takes(scene, "underCardBaseUIList", "slot0"));
    EXPECT_TRUE(Takes(scene, "underCardIconUIList", "card0"));
    for (const char* cell : {"slot1", "slot4"})
        EXPECT_FALSE(Takes(scene, "underCardBaseUIList", cell)) << cell;
    for (const char* cell : {"card0", "card2", "card4"})
        EXPECT_FALSE(Takes(scene, "cardIconUIList", cell)) << cell;
    EXPECT_FALSE(scene->FindDeep("saveButtonUI", true)->GetComponent<Collider>()->IsEnabled());

    // Nor does a main member held open her card.
    scene->FindDeep("cardIconUIList", true)->FindDeep("card0", true)->GetComponent<UIButtonEvent>()->mHold();
    StepSeconds(0.5f);
    EXPECT_FALSE(Shows("Best positions"));
}

// Once the card list has come back, the centre's understudy is closed like every other place, her tap hint
// goes, and the guide's last words leave the footer's home button, the way to produce, open and pointed at.
TEST_F(DeckEditTutorialTest, AfterTheListHasComeBackTheGuidePointsAtHomeAndTheCentreIsClosed) {
    const Ref<SceneObject> scene = AwaitScene("DeckEditScene");
    ASSERT_TRUE(scene);
    KelmUtils::SetIsEnableTutorialMessageAutoClose(true);
    StepSeconds(2);
    const Ref<SceneObject> centreHint = scene->FindDeep("centerCardTapIconUI", true);
    ASSERT_TRUE(centreHint->IsActiveSelf()) << "the first words have pointed at the centre's understudy";
    EXPECT_FALSE(Takes(scene, "footerUI", "home"));

    TapObject("card0");
    StepUntil([] { return Scenes::IsLoaded("CardListScene") && !Scenes::IsLoading(); });
    ASSERT_TRUE(CardListDoor::door.Pending());
    const CardListSceneData list = *CardListDoor::door.Pending();
    ASSERT_TRUE(list.m_onBack);
    list.m_onBack(nullptr);
    StepUntil([] { return !Scenes::IsLoaded("CardListScene") && !Scenes::IsLoading(); });
    EXPECT_FALSE(Takes(scene, "underCardBaseUIList", "slot0"));
    EXPECT_FALSE(Takes(scene, "underCardIconUIList", "card0"));
    EXPECT_FALSE(centreHint->IsActiveSelf());

    StepSeconds(2);
    KelmUtils::SetIsEnableTutorialMessageAutoClose(false);
    EXPECT_TRUE(Takes(scene, "footerUI", "home"));
    EXPECT_TRUE(scene->FindDeep("produceButtonTapIconUI", true)->IsActiveSelf());
    EXPECT_EQ(backs, 0) << "only the automatic tester's run leaves by itself";
}

} // namespace
} // namespace kelm::deck_edit
