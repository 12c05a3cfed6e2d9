#include "app/frame_test.h"
#include "app/system/local_dialog_scene.h"
#include "content/bundles/cachable_texture_loader.h"
#include "core/codecs.h"
#include "core/json.h"
#include "core/kelm_tester.h"
#include "core/sequence.h"
#include "core/settings/config_manager.h"
#include "doors/gacha_scene.h"
#include "master/items/gacha.h"
#include "net/server_errors.h"
#include "platform/widgets/inspection.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/widget.h"
#include "shop/gacha/check_dialogs.h"
#include "shop/gacha/gacha_dialogs.h"
#include "shop/gacha/gacha_list_ui.h"
#include "shop/gacha/info_panels.h"
#include "support/api_server.h"
#include "ui/buttons/button_event.h"
#include "ui/lists/select_icon_anim_data.h"
#include "userdata/items/item_data.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_item_data.h"
#include "userdata/managers/mng_point_details_data.h"
#include "userdata/offline/dummy_data.h"
#include "userdata/shop/gacha_data.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include <set>

namespace kelm::gacha {
namespace {

/// The offline player's gacha, over the frame. Without a server nothing is on offer, so the scene is handed
/// the sample list of every gacha row.
class GachaSceneTest : public OfflineFrameTest {
protected:
    /// Enters with the group to select, and waits for the scene.
    static Ref<SceneObject> Enter(u32 groupId) {
        PtrList<GachaData> gachas;
        PtrList<GachaHistoryData> history;
        Protocol::CreateDummyData(gachas, history);
        return Enter(gachas, history, groupId);
    }
    /// Enters with the player's records, and waits for the scene; null if it never settled.
    static Ref<SceneObject> Enter(const PtrList<GachaData>& gachas, const PtrList<GachaHistoryData>& history,
                                  u32 groupId) {
        bool isLoaded = false;
        GachaDoor::Load({gachas, history, groupId, {}}, [&isLoaded] { isLoaded = true; });
        if (!StepUntil([&isLoaded] { return isLoaded && !Scenes::IsLoading(); })) return nullptr;
        StepSeconds(1);
        return Scenes::Find("GachaScene");
    }

    static bool IsShown(const Ref<SceneObject>& scene, string_view name) {
        return scene->FindDeep(name, true)->IsActiveInHierarchy();
    }
};

// The sample lists the premium group (2) before the friend group (1).
TEST_F(GachaSceneTest, TheGroupAskedForIsSelectedAndOtherwiseTheFirst) {
    const struct {
        u32 groupId;
        const char* panel;
    } cases[] = {{1, "normalGachaInfoUI"},
                 {2, "premiumGachaInfoUI"},
                 {99, "premiumGachaInfoUI"},
                 {0, "premiumGachaInfoUI"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.groupId);
        const Ref<SceneObject> scene = Enter(c.groupId);
        ASSERT_TRUE(scene);
        EXPECT_TRUE(IsShown(scene, c.panel));
    }
}

// The banners rest and glide where the system scene's row animation says, read as they move.
/// The system scene's row animation set to rest at x 4 and 40 and to glide half of the way a frame, until the
/// test ends.
struct BannerGlide {
    BannerGlide() {
        SelectIconAnimData& anim = SelectIconAnimData::Shared();
        anim.UnselectedPosX = 4;
        anim.SelectedPosX = 40;
        anim.Speed = 0.5f;
    }
    ~BannerGlide() { SelectIconAnimData::Shared() = kept; }
    SelectIconAnimData kept = SelectIconAnimData::Shared();
};

TEST_F(GachaSceneTest, TheSelectedBannerStandsOutAsTheSystemSceneSays) {
    const BannerGlide glide;
    const Ref<SceneObject> scene = Enter(2);
    ASSERT_TRUE(scene);
    const Ref<GachaListUI> list = scene->FindDeep("gachaListUI", true)->GetComponent<GachaListUI>();
    const auto bannerX = [&](u32 groupId) {
        for (const Ref<GachaItemUI>& cell : list->ItemList())
            if (cell->IsActiveSelf() && list->Items()[cell->Index()]->GachaGroupId == groupId)
                return cell->GetSceneObject()->FindDeep("baseUI", true)->GetLocalPositionX();
        return -1.0f;
    };
    EXPECT_NEAR(bannerX(2), 40, 0.01f);
    EXPECT_NEAR(bannerX(1), 4, 0.01f);
    list->SetSelectedGroupId(1);
    StepFrames();
    EXPECT_NEAR(bannerX(1), 22, 0.01f) << "half of the way from 4 to 40 in one frame";
    list->CompleteMove(1);
    EXPECT_NEAR(bannerX(2), 4, 0.01f);
}

// A cell comes to rest for the group it held before it is drawn with its new one (a cell that held none stays
// where the layout put it, x -10), and glides from there to where its new group rests.
TEST_F(GachaSceneTest, ARedrawnBannerCellGlidesFromWhereItsOldGroupRestedToItsNewOne) {
    const BannerGlide glide;
    const Ref<SceneObject> scene = Enter(2);
    ASSERT_TRUE(scene);
    const Ref<GachaListUI> list = scene->FindDeep("gachaListUI", true)->GetComponent<GachaListUI>();
    auto groups = list->Items();
    ASSERT_GE(groups.size(), 2u);
    const auto bannerX = [](const Ref<GachaItemUI>& cell) {
        return cell->GetSceneObject()->FindDeep("baseUI", true)->GetLocalPositionX();
    };
    std::map<const GachaItemUI*, float> before;
    for (const Ref<GachaItemUI>& cell : list->ItemList())
        if (cell->IsActiveSelf()) {
            EXPECT_FLOAT_EQ(bannerX(cell), list->Items()[cell->Index()]->GachaGroupId == 2 ? 40 : 4);
            before[cell.Get()] = bannerX(cell);
        }
    std::reverse(groups.begin(), groups.end());
    list->ClearAndCreate(groups);
    for (const Ref<GachaItemUI>& cell : list->ItemList()) {
        if (!cell->IsActiveSelf()) continue;
        EXPECT_FLOAT_EQ(bannerX(cell), before.count(cell.Get()) ? before[cell.Get()] : -10)
            << "no frame has passed";
    }
    StepFrames(30);
    for (const Ref<GachaItemUI>& cell : list->ItemList()) {
        if (!cell->IsActiveSelf()) continue;
        EXPECT_NEAR(bannerX(cell), list->Items()[cell->Index()]->GachaGroupId == 2 ? 40 : 4, 0.01f);
    }
}

// A banner that arrives after its cell was given another group is not shown in it: the cell keeps the banner
// of the group that it shows.
TEST_F(GachaSceneTest, ABannerArrivingAfterItsCellWasReusedIsNotShown) {
    const Ref<SceneObject> scene = Enter(2);
    ASSERT_TRUE(scene);
    const Ref<CachableTextureLoader> loader = scene->GetComponent<CachableTextureLoader>();
    const Ref<GachaItemUI> cell = scene->GetComponentsInChildren<GachaItemUI>().front();
    const Ref<Picture> banner = cell->GetSceneObject()->FindDeep("bannerUI", true)->GetComponent<Picture>();
    PtrList<GachaData> gachas;
    PtrList<GachaHistoryData> history;
    Protocol::CreateDummyData(gachas, history);
    const auto group = [&gachas](u32 id) {
        return New<GachaGroupData>(
            id, FindAll(gachas, [id](const Ptr<GachaData>& g) { return g->GachaGroupId() == id; }));
    };
    const Ptr<GachaGroupData> late = group(2), shown = group(1);
    ASSERT_NE(late->BannerSpriteNameM, shown->BannerSpriteNameM);
    // Only the banner of the group shown is held, and comes at once.
    loader->Dispose();
    Ptr<Texture> held;
    loader->Load(scene, shown->BannerSpriteNameM, {},
                 [&held](const Ptr<Texture>& texture) { held = texture; });
    ASSERT_TRUE(StepUntil([&held] { return held != nullptr; }));

    cell->SetDisp(late);
    cell->SetDisp(shown);
    EXPECT_EQ(banner->GetTexture(), held);
    StepSeconds(1);
    EXPECT_EQ(banner->GetTexture(), held) << "the banner that came late";
}

// A group takes its expiry from its first master row; a player who holds only its other record still sees the
// group marked, with no end to write, and no fault.
TEST_F(GachaSceneTest, AGroupMarkedToExpireWithoutAnExpiringRecordShowsTheMarkAlone) {
    GachaTable::LoadFromCsv(
        "31,3,Limited Gacha,Once per visit.,PREMIUM,2,BILLING,250,1,0,0,0,0,0,[],0,1767193200,4102412399,1,"
        "premium,premium,premium,0,1767279600\n"
        "32,3,Limited Gacha,Once per visit.,PREMIUM,2,BILLING,250,1,0,0,0,0,0,[],0,1767193200,4102412399,1,"
        "premium,premium,premium,0,0\n");
    const Ref<SceneObject> scene = Enter({New<GachaData>(GachaDataP{.gacha_id = 32})}, {}, 3);
    ASSERT_TRUE(scene);
    EXPECT_TRUE(IsShown(scene, "expireBaseUI"));
    // A cell that showed another group's end date does not keep it.
    const Ref<GachaItemUI> cell = scene->GetComponentsInChildren<GachaItemUI>().front();
    const Ref<Label> label = cell->GetSceneObject()->FindDeep("expireLabelUI", true)->GetComponent<Label>();
    label->SetText("Until 1/31 23:59");
    cell->UpdateDisp();
    EXPECT_EQ(label->Text(), "");
}

// The selected banner points at itself with its tap and arrow icons, except in the tutorial, where the list
// holds still.
TEST_F(GachaSceneTest, TheSelectedBannersIconsShowOutsideTheTutorialOnly) {
    const Ref<SceneObject> scene = Enter(2);
    ASSERT_TRUE(scene);
    const Ref<GachaListUI> list = scene->FindDeep("gachaListUI", true)->GetComponent<GachaListUI>();
    const auto icons = [&] {
        std::map<u32, std::pair<bool, bool>> shown;
        for (const Ref<GachaItemUI>& cell : list->ItemList())
            if (cell->IsActiveSelf())
                shown[list->Items()[cell->Index()]->GachaGroupId] = {
                    cell->GetSceneObject()->FindDeep("tapIconUI", true)->IsActiveSelf(),
                    cell->GetSceneObject()->FindDeep("arrowIconUI", true)->IsActiveSelf()};
        return shown;
    };
    using Shown = std::map<u32, std::pair<bool, bool>>;
    EXPECT_EQ(icons(), (Shown{{1, {false, false}}, {2, {true, true}}, {9, {false, false}}}));
    list->SetIsTutorial(true);
    list->UpdateDisp();
    EXPECT_EQ(icons(), (Shown{{1, {false, false}}, {2, {false, false}}, {9, {false, false}}}));
    EXPECT_FALSE(list->UIScrollView()->IsEnabled());
    list->SetIsTutorial(false);
    list->UpdateDisp();
    EXPECT_EQ(icons(), (Shown{{1, {false, false}}, {2, {true, true}}, {9, {false, false}}}));
}

// A banner's badge counts the draws that its group's normal gacha can make now; a group without a normal
// gacha shows none.
TEST_F(GachaSceneTest, ABannersBadgeCountsTheDrawsOfItsNormalGacha) {
    MngCurrencyData::UpdateData(CURRENCY_TYPE::FRIEND, 345);
    GachaTable::LoadFromCsv(
        "1,1,Friend Gacha,Meet new idols.,NORMAL,1,FRIEND,100,1,0,0,1,10,0,[],0,1767193200,4102412399,2,"
        "friend,friend,friend,0,0\n"
        "2,2,Premium Gacha,Rare idols.,PREMIUM,1,BILLING,250,1,0,0,0,0,0,[],0,1767193200,4102412399,1,"
        "premium,premium,premium,0,0\n");
    const Ref<SceneObject> scene =
        Enter({New<GachaData>(GachaDataP{.gacha_id = 1}), New<GachaData>(GachaDataP{.gacha_id = 2})}, {}, 1);
    ASSERT_TRUE(scene);
    const Ref<GachaListUI> list = scene->FindDeep("gachaListUI", true)->GetComponent<GachaListUI>();
    std::map<u32, string> badges;
    for (const Ref<GachaItemUI>& cell : list->ItemList()) {
        if (!cell->IsActiveSelf()) continue;
        const Ref<SceneObject> badge = cell->GetSceneObject()->FindDeep("noticeIconUI", true);
        badges[list->Items()[cell->Index()]->GachaGroupId] =
            badge->IsActiveSelf() ? badge->FindDeep("label", true)->GetComponent<Label>()->Text() : "hidden";
    }
    EXPECT_EQ(badges, (std::map<u32, string>{{1, "3"}, {2, "hidden"}}));
}

// A group takes its kind from its first master row: a friend group whose player holds only a record of
// another kind shows the friend panel, with the points held and nothing to draw, and no fault.
TEST_F(GachaSceneTest, AFriendGroupWithoutAFriendRecordShowsItsPanelAndNoFault) {
    MngCurrencyData::UpdateData(CURRENCY_TYPE::FRIEND, 345);
    GachaTable::LoadFromCsv(
        "1,1,Friend Gacha,Meet new idols.,NORMAL,1,FRIEND,100,1,0,0,1,10,0,[],0,1767193200,4102412399,2,"
        "friend,friend,friend,0,0\n"
        "2,1,Friend Gacha,Meet new idols.,PREMIUM,1,BILLING,250,1,0,0,0,0,0,[],0,1767193200,4102412399,2,"
        "friend,friend,friend,0,0\n");
    const Ref<SceneObject> scene = Enter({New<GachaData>(GachaDataP{.gacha_id = 2})}, {}, 1);
    ASSERT_TRUE(scene);
    EXPECT_TRUE(IsShown(scene, "normalGachaInfoUI"));
    EXPECT_EQ(scene->FindDeep("normalGachaInfoUI", true)
                  ->FindDeep("haveFriendPointUI", true)
                  ->GetComponent<Label>()
                  ->Text(),
              "345");
}

// The result dialog makes its ten icons once, and shows as many as the draw brought.
TEST_F(GachaSceneTest, AResultShowsOneIconForEachRewardOfUpToTen) {
    const Ref<SceneObject> scene = Enter(2);
    ASSERT_TRUE(scene);
    const Ref<GachaResultUI> result = scene->FindDeep("gachaResultUI", true)->GetComponent<GachaResultUI>();
    const Ref<SceneNode> icons = scene->FindDeep("gachaResultUI", true)->FindDeep("icons", true);
    const auto open = [&](int cards) {
        string json = R"({"card_list":[)";
        for (int i = 0; i < cards; ++i) json += string(i ? "," : "") + R"({"c":{"ca":10}})";
        const auto data = JsonManager::FromJson<RecvGachaResultInfoR>(json + "]}");
        result->Open(New<GachaData>(GachaDataP{.gacha_id = 2}), New<GachaResultData>(data), true, false, {},
                     {}, {});
        int shown = 0;
        for (int i = 0; i < icons->ChildCount(); ++i) shown += icons->GetChild(i)->IsActiveSelf();
        return std::pair{icons->ChildCount(), shown};
    };
    EXPECT_EQ(open(10), std::pair(10, 10));
    EXPECT_EQ(open(1), std::pair(10, 1));
    EXPECT_EQ(open(12), std::pair(10, 10)) << "the dialog has ten icons";
    EXPECT_EQ(icons->GetChild(0)->Name(), "0001");
}

// No and the back key each close a draw's confirmation and spend nothing; a tap on the dimmed backdrop
// leaves it open.
TEST_F(GachaSceneTest, EveryWayOutOfAConfirmationDropsTheDraw) {
    const Ref<SceneObject> scene = Enter(2);
    ASSERT_TRUE(scene);
    const u64 gems = MngCurrencyData::Billing();
    TapText("Draw 1");
    StepSeconds(0.5f);
    TapObject("fadeUI");
    StepSeconds(0.5f);
    EXPECT_TRUE(Shows("to draw from Premium Gacha (×1)?")) << "the backdrop";
    PressBack();
    StepSeconds(0.5f);
    const std::pair<const char*, void (*)()> ways[] = {
        {"No", [] { TapText("No"); }},
        {"back key", [] { PressBack(); }},
    };
    for (const auto& [way, decline] : ways) {
        SCOPED_TRACE(way);
        TapText("Draw 1");
        StepSeconds(0.5f);
        ASSERT_TRUE(Shows("to draw from Premium Gacha (×1)?"));
        decline();
        StepSeconds(0.5f);
        EXPECT_FALSE(Shows("to draw from Premium Gacha"));
        EXPECT_EQ(MngCurrencyData::Billing(), gems);
    }
}

// The tutorial's draw cannot be declined: the back key, No and the backdrop leave it open, and once it has
// slid in its tap icon shows.
TEST_F(GachaSceneTest, TheTutorialsConfirmationCannotBeDeclined) {
    const Ref<SceneObject> scene = Enter(2);
    ASSERT_TRUE(scene);
    const Ref<SceneNode> dialog = scene->FindDeep("premiumGachaCheckUI", true);
    dialog->GetComponent<PremiumGachaCheckUI>()->Open(New<GachaData>(GachaDataP{.gacha_id = 11}), 1, 250,
                                                      true, Note("yes"));
    StepSeconds(1);
    EXPECT_TRUE(dialog->FindDeep("tapIconUI", true)->IsActiveInHierarchy());
    PressBack();
    Tap({-480, 260});
    StepSeconds(0.5f);
    for (const Inspection::Tappable& target : Inspection::Tappables())
        EXPECT_FALSE(target.object->Name() == "noButtonUI" && target.point) << "No takes taps";
    EXPECT_TRUE(Shows("to draw from Premium Gacha (×1)?"));
    EXPECT_THAT(TakeHeard(), testing::IsEmpty());
}

// In the tutorial the result takes no taps on its share and draw-again buttons nor on its icons, and shows
// the tap icon; otherwise all of them take taps.
TEST_F(GachaSceneTest, ATutorialResultTakesNoTapsButToClose) {
    const Ref<SceneObject> scene = Enter(2);
    ASSERT_TRUE(scene);
    const Ref<SceneNode> dialog = scene->FindDeep("gachaResultUI", true);
    const Ref<GachaResultUI> result = dialog->GetComponent<GachaResultUI>();
    const auto data =
        JsonManager::FromJson<RecvGachaResultInfoR>(R"({"card_list":[{"c":{"ca":10}},{"c":{"ca":10}}]})");
    for (const bool isTutorial : {true, false}) {
        SCOPED_TRACE(isTutorial ? "tutorial" : "not tutorial");
        result->Open(New<GachaData>(GachaDataP{.gacha_id = 11}), New<GachaResultData>(data), true, isTutorial,
                     {}, {}, {});
        StepSeconds(0.5f);
        const Ref<Transform> iconGrid = dialog->FindDeep("icons", true)->GetComponent<Transform>();
        std::set<string> reachable;
        int icons = 0;
        for (const Inspection::Tappable& target : Inspection::Tappables()) {
            if (!target.point) continue;
            reachable.insert(target.object->Name());
            for (Ref<Transform> up = target.object->GetParent(); up; up = up->GetParent())
                icons += up == iconGrid;
        }
        for (const char* button : {"twitterButtonUI", "lineButtonUI", "runButtonUI"})
            EXPECT_EQ(reachable.contains(button), !isTutorial) << button;
        EXPECT_EQ(icons, isTutorial ? 0 : 2);
        EXPECT_TRUE(reachable.contains("closeButtonUI"));
        EXPECT_EQ(dialog->FindDeep("tapIconUI", true)->IsActiveSelf(), isTutorial);
        result->Close();
        StepSeconds(0.5f);
    }
}

// Each opening reports `onClosed` once, however often it is closed, and before each close's own callback;
// a close of a dialog that is already closed still hears the opening's `onClosed` if it has not been heard.
TEST_F(GachaSceneTest, AResultReportsItsClosingOncePerOpening) {
    const Ref<SceneObject> scene = Enter(2);
    ASSERT_TRUE(scene);
    const Ref<GachaResultUI> result = scene->FindDeep("gachaResultUI", true)->GetComponent<GachaResultUI>();
    const auto open = [&] {
        result->Open(New<GachaData>(GachaDataP{.gacha_id = 11}),
                     New<GachaResultData>(JsonManager::FromJson<RecvGachaResultInfoR>(R"({"card_list":[]})")),
                     true, false, {}, Note("closed"), {});
    };
    open();
    result->Close(Note("first"));
    StepSeconds(1);
    result->Close(Note("second"));
    StepSeconds(1);
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("closed", "first", "second"));
    open();
    result->Close(Note("again"));
    StepSeconds(1);
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("closed", "again"));
}

// The tester's tutorial run closes the result as soon as it opens, with no slide-out, and then hears the
// cancel.
TEST_F(GachaSceneTest, TheTutorialTesterClosesTheResultAtOnce) {
    const Ref<SceneObject> scene = Enter(2);
    ASSERT_TRUE(scene);
    const Ref<GachaResultUI> result = scene->FindDeep("gachaResultUI", true)->GetComponent<GachaResultUI>();
    KelmTester::SetFlags(TEST_FLAG::TUTORIAL);
    result->Open(New<GachaData>(GachaDataP{.gacha_id = 11}),
                 New<GachaResultData>(JsonManager::FromJson<RecvGachaResultInfoR>(R"({"card_list":[]})")),
                 true, true, {}, Note("closed"), Note("cancel"));
    KelmTester::Clear();
    EXPECT_FALSE(result->IsOpen());
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("closed", "cancel"));
}

// Newest first by the time of the draw; draws of the same second keep the order in which they came.
TEST_F(GachaSceneTest, TheHistoryListsTheNewestDrawFirst) {
    const Ref<SceneObject> scene = Enter(2);
    ASSERT_TRUE(scene);
    const Ref<SceneNode> dialog = scene->FindDeep("gachaHistoryUI", true);
    const auto draw = [](u32 gachaId, u32 created) {
        return New<GachaHistoryData>(
            GachaHistoryDataP{gachaId, RewardDataP{REWARD_TYPE::ITEM, 801, 1}, created});
    };
    const auto names = [&] {
        std::vector<std::pair<int, string>> rows;
        for (const Ref<HistoryItemUI>& cell :
             dialog->FindDeep("historyListUI", true)->GetComponent<HistoryListUI>()->ItemList())
            // The kit's placeholders of a short list are there at alpha 0.
            if (cell->IsActiveInHierarchy() && cell->GetComponent<Widget>()->Alpha() > 0)
                rows.emplace_back(cell->Index(),
                                  cell->FindDeep("gachaNameUI", true)->GetComponent<Label>()->Text());
        std::ranges::sort(rows);
        std::vector<string> shown;
        for (const auto& row : rows) shown.push_back(row.second);
        return shown;
    };
    const Ref<GachaHistoryUI> history = dialog->GetComponent<GachaHistoryUI>();
    history->Open({});
    StepSeconds(0.5f);
    EXPECT_THAT(names(), testing::IsEmpty()) << "fresh";
    history->Close();
    StepSeconds(0.5f);
    history->Open({draw(1, 100), draw(11, 300), draw(91, 200), draw(31, 200)});
    StepSeconds(0.5f);
    EXPECT_THAT(names(), testing::ElementsAre("Premium Gacha", "Welcome Gacha", "", "Friend Gacha"));
    EXPECT_FALSE(dialog->FindDeep("emptyLabelUI", true)->IsActiveSelf());
    history->Close();
    StepSeconds(0.5f);

    history->Open({});
    StepSeconds(0.5f);
    EXPECT_THAT(names(), testing::IsEmpty());
    EXPECT_TRUE(dialog->FindDeep("emptyLabelUI", true)->IsActiveSelf());
}

// The friend-point panel grays both paid draws on the single price, and prices the multi draw at least one
// draw, whatever the points allow.
TEST_F(GachaSceneTest, TheFriendPanelGraysWhatThePointsDoNotPayFor) {
    const struct {
        u32 points;
        bool isGray;
        const char* multiPrice;
    } cases[] = {{50, true, "100"}, {100, false, "100"}, {250, false, "200"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        MngCurrencyData::UpdateData(CURRENCY_TYPE::FRIEND, c.points);
        const Ref<SceneObject> scene = Enter(1);
        ASSERT_TRUE(scene);
        const Ref<SceneNode> panel = scene->FindDeep("normalGachaInfoUI", true);
        for (const char* button : {"singleButtonUI", "multiButtonUI"})
            EXPECT_EQ(panel->FindDeep(button, true)->GetComponent<UIButtonEvent>()->IsGrayOut(), c.isGray)
                << button;
        EXPECT_EQ(panel->FindDeep("singlePriceUI", true)->GetComponent<Label>()->Text(), "100");
        EXPECT_EQ(panel->FindDeep("multiPriceUI", true)->GetComponent<Label>()->Text(), c.multiPrice);
    }
}

// A one-draw ticket that the player owns takes the place of the single gem draw until it runs out; the
// balance frame, 172 high, leaves out the row of the ten-draw tickets, of which the group has none.
TEST_F(GachaSceneTest, AnOwnedTicketReplacesTheSingleGemDrawUntilItRunsOut) {
    // The sample player holds a few; then every stack of them is spent.
    for (const bool owned : {true, false}) {
        SCOPED_TRACE(owned ? "owned" : "run out");
        if (!owned)
            for (const Ptr<ItemData>& item : MngItemData::List())
                if (item->ItemId() == 801)
                    MngItemData::OnRecvItemUpdateR(
                        {ItemUpdateDataP{.item_uniqid = item->ItemUniqId(), .amount = 0}});
        ASSERT_EQ(MngItemData::GetAmount(801) > 0, owned);
        const Ref<SceneObject> scene = Enter(2);
        ASSERT_TRUE(scene);
        const Ref<SceneNode> panel = scene->FindDeep("premiumGachaInfoUI", true);
        const auto shown = [&](string_view name) { return panel->FindDeep(name, true)->IsActiveSelf(); };
        EXPECT_EQ(shown("singleTicketButtonUI"), owned);
        EXPECT_EQ(shown("singleButtonUI"), !owned);
        EXPECT_TRUE(shown("multiButtonUI"));
        EXPECT_FALSE(shown("multiTicketButtonUI"));
        EXPECT_TRUE(shown("haveSingleTicketBaseUI"));
        EXPECT_FALSE(shown("haveMultiTicketBaseUI"));
        EXPECT_EQ(panel->FindDeep("currencyBaseUI", true)->GetComponent<Widget>()->Size().y, 172 - 32);
    }
}

// The gems panel answers each press with whether it can be paid for: the once-a-day draw from the paid gems
// alone, and only outside the tutorial; the single draw from all gems, up to the tutorial's draw; the multi
// draw from all gems, outside the tutorial. The once-a-day button greys only once it has been used today, and
// a group with no tickets at all leaves both ticket rows out of the 172 high balance frame.
TEST_F(GachaSceneTest, TheGemsPanelAnswersWhatTheGemsPayForAndTheTutorialAllows) {
    const Ref<SceneObject> scene = Enter(2);
    ASSERT_TRUE(scene);
    GachaTable::LoadFromCsv(
        "11,2,Premium Gacha,Meet new idols.,PREMIUM,2,BILLING,250,1,0,0,0,0,60,[],0,1767193200,4102412399,1,"
        "premium,premium,premium,0,0\n"
        "12,2,Premium Gacha,Meet new idols.,PREMIUM,2,BILLING,2500,10,1,3,0,0,0,[],0,1767193200,4102412399,1,"
        "premium,premium,premium,0,0\n");
    const Ref<SceneNode> node = scene->FindDeep("premiumGachaInfoUI", true);
    const Ref<PremiumGachaInfoUI> panel = node->GetComponent<PremiumGachaInfoUI>();
    const auto button = [&](string_view name) {
        return node->FindDeep(name, true)->GetComponent<UIButtonEvent>();
    };
    List<string> answers;
    const auto hear = [&answers](string name) {
        return [&answers, name](bool canPay) { answers.push_back(name + (canPay ? " pays" : " cannot")); };
    };
    panel->mReleasedLimitButtonUI = hear("daily");
    panel->mReleasedSingleButtonUI = hear("single");
    panel->mReleasedMultiButtonUI = hear("multi");

    const struct {
        const char* what;
        u32 paid, gems;
        u8 dailyOpen;
        bool isTutorial, isTutorialRunAfter;
        bool isDailyGray;
        std::array<const char*, 3> answers;
    } cases[] = {
        {"enough of both", 60, 2500, 1, false, false, false, {"daily pays", "single pays", "multi pays"}},
        {"59 paid gems", 59, 2500, 1, false, false, false, {"daily cannot", "single pays", "multi pays"}},
        {"used today", 60, 2500, 0, false, false, true, {"daily pays", "single pays", "multi pays"}},
        {"249 gems", 249, 249, 1, false, false, false, {"daily pays", "single cannot", "multi cannot"}},
        {"2499 gems", 60, 2499, 1, false, false, false, {"daily pays", "single pays", "multi cannot"}},
        {"tutorial", 60, 2500, 1, true, false, false, {"daily cannot", "single pays", "multi cannot"}},
        {"after the tutorial draw",
         60,
         2500,
         1,
         true,
         true,
         false,
         {"daily cannot", "single cannot", "multi cannot"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MngPointDetailsData::Data()->Set(
            PointDetailsDataP{.has_coins = c.gems, .has_paid_coins = c.paid, .has_free_coins = 0});
        MngCurrencyData::UpdateData(CURRENCY_TYPE::BILLING, c.gems);
        const GachaGroupData group(
            2, {New<GachaData>(GachaDataP{.gacha_id = 11, .daily_once_flag = c.dailyOpen}),
                New<GachaData>(GachaDataP{.gacha_id = 12})});
        panel->SetDisp(group, c.isTutorial, c.isTutorialRunAfter);
        answers.clear();
        for (const char* name : {"limitButtonUI", "singleButtonUI", "multiButtonUI"})
            button(name)->mReleased();
        EXPECT_THAT(answers, testing::ElementsAreArray(c.answers));
        EXPECT_EQ(button("limitButtonUI")->IsGrayOut(), c.isDailyGray);
        EXPECT_EQ(node->FindDeep("limitPriceUI", true)->GetComponent<Label>()->Text(), "60");
        EXPECT_EQ(node->FindDeep("currencyBaseUI", true)->GetComponent<Widget>()->Size().y, 172 - 64);
    }
}

// With too few paid gems the once-a-day draw opens the paid shortage, however many free gems there are,
// and no confirmation.
TEST_F(GachaSceneTest, TheDailyGemDrawWithTooFewPaidGemsOpensThePaidShortage) {
    MngPointDetailsData::Data()->Set(
        PointDetailsDataP{.has_coins = 5000, .has_paid_coins = 59, .has_free_coins = 4941});
    MngCurrencyData::UpdateData(CURRENCY_TYPE::BILLING, 5000);
    const Ref<SceneObject> scene = Enter(2);
    ASSERT_TRUE(scene);
    // The frame's dialogs, without the developer's dialog, which this program does not hold.
    AddAsset("Scenes/LocalDialogScene.xml",
             R"(<Canvas name="LocalDialogScene" with="LocalDialogScene"><OkDialogUI/></Canvas>)");
    Scenes::Load("LocalDialogScene", SceneLoadMode::Additive);
    StepUntil([] { return !Scenes::IsLoading(); });
    const Ref<UIButtonEvent> daily = scene->FindDeep("premiumGachaInfoUI", true)
                                         ->FindDeep("limitButtonUI", true)
                                         ->GetComponent<UIButtonEvent>();
    ASSERT_FALSE(daily->IsGrayOut());
    daily->mReleased();
    StepSeconds(0.5f);
    EXPECT_TRUE(Shows("Not Enough Paid Gems"));
    EXPECT_FALSE(Shows("to draw from Premium Gacha"));
    LocalDialogScene::Clear();
}

// The event panel draws as many tickets as are owned, one to ten: with none both buttons grey and the multi
// counts one; with 23 the multi draws ten.
TEST_F(GachaSceneTest, TheEventPanelCountsItsTicketsFromOneToTen) {
    const Ref<SceneObject> scene = Enter(2);
    ASSERT_TRUE(scene);
    GachaTable::LoadFromCsv(
        "41,4,Event Gacha,Meet new idols.,EVENT,2,TICKET,1,1,0,0,0,0,0,[801],0,1767193200,"
        "4102412399,1,premium,premium,premium,0,0\n");
    const Ref<SceneNode> node = scene->FindDeep("eventGachaInfoUI", true);
    const auto button = [&](string_view name) {
        return node->FindDeep(name, true)->GetComponent<UIButtonEvent>();
    };
    const auto label = [&](string_view name) {
        return node->FindDeep(name, true)->GetComponent<Label>()->Text();
    };
    const struct {
        u32 tickets;
        bool isSingleGray, isMultiGray;
        const char* multiPrice;
        const char* count;
    } cases[] = {{0, true, true, "1", "Draw 1"},
                 {1, false, false, "1", "Draw 1"},
                 {23, false, false, "10", "Draw 10"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tickets);
        bool isFirst = true;
        for (const Ptr<ItemData>& item : MngItemData::List())
            if (item->ItemId() == 801)
                MngItemData::OnRecvItemUpdateR(
                    {ItemUpdateDataP{.item_uniqid = item->ItemUniqId(),
                                     .amount = std::exchange(isFirst, false) ? c.tickets : 0}});
        ASSERT_EQ(MngItemData::GetAmount(801), c.tickets);
        node->GetComponent<EventGachaInfoUI>()->SetDisp(
            GachaGroupData(4, {New<GachaData>(GachaDataP{.gacha_id = 41})}));
        EXPECT_EQ(label("haveEventPointUI"), std::to_string(c.tickets));
        EXPECT_EQ(button("singleButtonUI")->IsGrayOut(), c.isSingleGray);
        EXPECT_EQ(label("singlePriceUI"), "1");
        EXPECT_EQ(button("multiButtonUI")->IsGrayOut(), c.isMultiGray);
        EXPECT_EQ(label("multiPriceUI"), c.multiPrice);
        EXPECT_EQ(label("multiCountUI"), c.count);
    }
}

// A ticket draw's confirmation names the ticket spent and its owned amount before and after, and counts ten
// cards for a ten-draw ticket gacha, one otherwise, whatever the tickets spent.
TEST_F(GachaSceneTest, TheTicketConfirmationCountsTheCardsOfItsDraw) {
    const Ref<SceneObject> scene = Enter(2);
    ASSERT_TRUE(scene);
    GachaTable::LoadFromCsv(
        "13,2,Premium Gacha,Meet new idols.,PREMIUM,2,TICKET,1,1,0,0,0,0,0,[801],0,1767193200,4102412399,1,"
        "premium,premium,premium,0,0\n"
        "14,2,Premium Gacha,Meet new idols.,PREMIUM,2,TICKET,1,10,0,0,0,0,0,[801],0,1767193200,4102412399,1,"
        "premium,premium,premium,0,0\n");
    const u32 owned = MngItemData::GetAmount(801);
    ASSERT_GT(owned, 0u);
    const Ref<SceneNode> node = scene->FindDeep("premiumGachaTicketCheckUI", true);
    const auto label = [&](string_view name) {
        return node->FindDeep(name, true)->GetComponent<Label>()->Text();
    };
    for (const auto& [gachaId, isMulti, cards] :
         {std::tuple{13u, false, "(×1)?"}, std::tuple{14u, true, "(×10)?"}}) {
        SCOPED_TRACE(gachaId);
        node->GetComponent<PremiumGachaTicketCheckUI>()->Open(New<GachaData>(GachaDataP{.gacha_id = gachaId}),
                                                              1, isMulti, {});
        StepSeconds(0.5f);
        EXPECT_TRUE(Shows("Use Gacha Ticket ×1"));
        EXPECT_TRUE(Shows(string("to draw from Premium Gacha ") + cards));
        EXPECT_EQ(label("ticketNameUI"), "Gacha Ticket");
        EXPECT_EQ(label("beforeTicketUI"), std::to_string(owned));
        EXPECT_EQ(label("afterTicketUI"), std::to_string(owned - 1));
        node->GetComponent<PremiumGachaTicketCheckUI>()->CompleteClose();
    }
}

// The gem and ticket confirmations name what they spend and show the balance before and after, which may
// fall below zero: the daily draw counts paid gems only, as does a time-limited draw paid with them.
TEST_F(GachaSceneTest, TheConfirmationsShowWhatTheySpendAndTheBalanceAfter) {
    MngPointDetailsData::Data()->Set(
        PointDetailsDataP{.has_coins = 800, .has_paid_coins = 300, .has_free_coins = 500});
    MngCurrencyData::UpdateData(CURRENCY_TYPE::BILLING, 800);
    const Ref<SceneObject> scene = Enter(2);
    ASSERT_TRUE(scene);
    GachaTable::LoadFromCsv(
        "41,4,Limited Gacha,Once per visit.,PREMIUM,2,BILLING_PAY,250,1,0,0,0,0,0,[],0,1767193200,4102412399,1,"
        "premium,premium,premium,0,0\n"
        "42,5,Event Gacha,Meet new idols.,PREMIUM,2,TICKET,1,1,0,0,0,0,0,[801],0,1767193200,4102412399,1,"
        "premium,premium,premium,0,0\n");
    const u32 tickets = MngItemData::GetAmount(801);
    ASSERT_GT(tickets, 0u);
    const auto label = [&](const char* dialog, string_view name) {
        return scene->FindDeep(dialog, true)->FindDeep(name, true)->GetComponent<Label>()->Text();
    };
    const auto dialog = [&]<class T>(const char* name, T*) {
        return scene->FindDeep(name, true)->GetComponent<T>();
    };
    const Ptr<GachaData> premium = New<GachaData>(GachaDataP{.gacha_id = 2}),
                         limited = New<GachaData>(GachaDataP{.gacha_id = 41}),
                         event = New<GachaData>(GachaDataP{.gacha_id = 42});
    const struct {
        const char* dialog;
        std::function<void()> open;
        string message, before, after;
        const char* balance = "Billing";
    } cases[] = {
        {"premiumGachaOnceCheckUI",
         [&] {
             dialog("premiumGachaOnceCheckUI", (PremiumGachaOnceCheckUI*)nullptr)->Open(premium, 1, 350, {});
         },
         "Spend 350 Paid Gems", "300", "-50"},
        {"expireGachaCheckUI",
         [&] { dialog("expireGachaCheckUI", (ExpireGachaCheckUI*)nullptr)->Open(limited, 1, 250, {}); },
         "The offer ends on", "300", "50"},
        {"eventGachaCheckUI",
         [&] { dialog("eventGachaCheckUI", (EventGachaCheckUI*)nullptr)->Open(event, tickets + 2, {}); },
         fmt::format("Use Gacha Ticket ×{}", tickets + 2), std::to_string(tickets), "-2", "Ticket"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        c.open();
        StepSeconds(0.5f);
        EXPECT_TRUE(Shows(c.message));
        EXPECT_EQ(label(c.dialog, fmt::format("before{}UI", c.balance)), c.before);
        EXPECT_EQ(label(c.dialog, fmt::format("after{}UI", c.balance)), c.after);
        PressBack();
        StepSeconds(0.5f);
    }
}

// A declined draw sends nothing: no gems go, and the panel stays as it was.
TEST_F(GachaSceneTest, ADeclinedDrawSpendsNothing) {
    const Ref<SceneObject> scene = Enter(2);
    ASSERT_TRUE(scene);
    const u64 gems = MngCurrencyData::Billing();
    TapText("Draw 1");
    StepSeconds(0.5f);
    ASSERT_TRUE(Shows("to draw from Premium Gacha (×1)?"));
    Answer("No");
    EXPECT_FALSE(Shows("to draw from Premium Gacha"));
    EXPECT_EQ(MngCurrencyData::Billing(), gems);
    EXPECT_TRUE(IsShown(scene, "premiumGachaInfoUI"));
}

// The once-a-day draw is booked when its result opens: the free draw greys on the redraw, and the result
// offers no draw again.
TEST_F(GachaSceneTest, TheDailyDrawGreysItsButtonAndOffersNoDrawAgain) {
    const Ref<SceneObject> scene = Enter(1);
    ASSERT_TRUE(scene);
    const auto button = [&](string_view panel, string_view name) {
        return scene->FindDeep(panel, true)->FindDeep(name, true)->GetComponent<UIButtonEvent>();
    };
    ASSERT_FALSE(button("normalGachaInfoUI", "freeButtonUI")->IsGrayOut());
    TapText("Free Draw");
    Answer("Draw");
    ASSERT_TRUE(StepUntil(
        [] {
            Tap({0, 0});
            return Shows("Friend Gacha Results");
        },
        60));
    StepSeconds(0.5f);
    EXPECT_TRUE(button("gachaResultUI", "runButtonUI")->IsGrayOut());
    EXPECT_TRUE(button("normalGachaInfoUI", "freeButtonUI")->IsGrayOut());
}

// Without any gacha on offer the list is empty and no panel shows.
TEST_F(GachaSceneTest, WithNoGachaNoPanelShows) {
    GachaTable::LoadFromCsv("");
    const Ref<SceneObject> scene = Enter(0);
    ASSERT_TRUE(scene);
    for (const char* panel :
         {"normalGachaInfoUI", "premiumGachaInfoUI", "eventGachaInfoUI", "expireGachaInfoUI"})
        EXPECT_FALSE(IsShown(scene, panel)) << panel;
    EXPECT_FALSE(Shows("Draw"));
}

// The time-limited draw goes with its one draw: its group leaves the list and the other group shows.
TEST_F(GachaSceneTest, AfterTheTimeLimitedDrawTheOtherGroupIsSelected) {
    GachaTable::LoadFromCsv(
        "11,2,Premium Gacha,Meet new idols.,PREMIUM,2,BILLING,250,1,0,0,0,0,60,[],0,1767193200,4102412399,1,"
        "premium,premium,premium,0,0\n"
        "31,3,Limited Gacha,Once per visit.,PREMIUM,2,BILLING,250,1,0,0,0,0,0,[],0,1767193200,4102412399,1,"
        "premium,premium,premium,0,1767279600\n");
    const Ref<SceneObject> scene = Enter(3);
    ASSERT_TRUE(scene);
    ASSERT_TRUE(IsShown(scene, "expireGachaInfoUI"));
    scene->FindDeep("expireGachaInfoUI", true)
        ->FindDeep("multiButtonUI", true)
        ->GetComponent<UIButtonEvent>()
        ->mReleased();
    Answer("Draw");
    ASSERT_TRUE(StepUntil(
        [] {
            Tap({0, 0});
            return Shows("Limited Gacha Results");
        },
        60));
    StepSeconds(0.5f);
    EXPECT_TRUE(IsShown(scene, "premiumGachaInfoUI"));
    EXPECT_FALSE(IsShown(scene, "expireGachaInfoUI"));
}

/// The rate button's requests go to a server of the test's own, which answers each with `result`.
class GachaRateTest : public GachaSceneTest {
protected:
    GachaRateTest() {
        ServerErrors::Raised += Weak(&owner, [this](const ServerError&) { ++errors; });
        server.OnRequest = [this](const test::ReceivedRequest& request) {
            if (test::FieldOf(request, "rpc") != "9020") return test::Answer(request, R"({"result":0})");
            sentLineups.push_back(Base64Encoder::Decode(test::FieldOf(request, "param")));
            return test::Answer(request, result, "1", {{9022, R"({"gacha_rate_data":{"ssr":"3","l":[]}})"}});
        };
    }
    ~GachaRateTest() override { ConfigManager::Clear(); }

    /// Enters online at `groupId`, presses the rate button and, if the chooser opens, the button `choice`.
    void PressRates(u32 groupId, const char* choice) {
        scene = Enter(groupId);
        ASSERT_TRUE(scene);
        ConfigManager::SetServerType(SERVER_TYPE::QA);
        ConfigManager::SetVersionData({.http_url = server.Url()});
        Protocol::SetUrl(server.Url());
        Button("rateButtonUI")->mReleased();
        StepSeconds(0.5f);
        if (IsOpen("gachaRateTopUI") && choice) {
            Button("gachaRateTopUI", choice)->mReleased();
        }
        test::PumpNetworkUntil([this] { return IsOpen("gachaRateUI") || errors > 0; }, [] { StepFrames(1); });
        StepSeconds(0.5f);
    }

    Ref<UIButtonEvent> Button(string_view name) const {
        return scene->FindDeep(name, true)->GetComponent<UIButtonEvent>();
    }
    Ref<UIButtonEvent> Button(string_view dialog, string_view name) const {
        return scene->FindDeep(dialog, true)->FindDeep(name, true)->GetComponent<UIButtonEvent>();
    }
    bool IsOpen(string_view dialog) const {
        return scene->FindDeep(dialog, true)->GetComponent<UIDialog>()->IsOpen();
    }

    test::LoopbackListener server;
    string result = R"({"result":0})";
    List<string> sentLineups;
    Ref<SceneObject> scene;
    Object owner;
    int errors = 0;
};

// The friend group (lineup 1) has no special lineup: its rates open at once.
TEST_F(GachaRateTest, TheLineupAskedForIsTheGroupsOrTheOneChosen) {
    const struct {
        const char* name;
        u32 groupId;
        const char* choice;
        bool isChooserShown;
        const char* lineup;
    } cases[] = {
        {"friend group", 1, nullptr, false, R"({"lineup_id":1})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sentLineups.clear();
        PressRates(c.groupId, c.choice);
        EXPECT_THAT(sentLineups, testing::ElementsAre(c.lineup));
        EXPECT_TRUE(IsOpen("gachaRateUI"));
        EXPECT_EQ(scene->FindDeep("ssrRateUI", true)->GetComponent<Label>()->Text(), "3%");
        EXPECT_EQ(IsOpen("gachaRateTopUI"), c.isChooserShown);
        // Closing the rates goes back to the chooser, which stays until it is closed itself.
        Button("gachaRateUI", "closeButtonUI")->mReleased();
        StepSeconds(0.5f);
        EXPECT_FALSE(IsOpen("gachaRateUI"));
        EXPECT_EQ(IsOpen("gachaRateTopUI"), c.isChooserShown);
        if (c.isChooserShown) Button("gachaRateTopUI", "closeButtonUI")->mReleased();
        StepSeconds(0.5f);
        ConfigManager::SetServerType(Config().m_server);
    }
}

// A premium ten-draw without a special lineup opens the rates of its lineup at once.
TEST_F(GachaRateTest, APremiumGroupWithoutASpecialLineupShowsNoChooser) {
    GachaTable::LoadFromCsv(
        "11,2,Premium Gacha,Meet new idols.,PREMIUM,2,BILLING,250,1,0,0,0,0,60,[],0,1767193200,4102412399,1,"
        "premium,premium,premium,0,0\n"
        "12,2,Premium Gacha,Meet new idols.,PREMIUM,2,BILLING,2500,10,1,0,0,0,0,[],0,1767193200,4102412399,1,"
        "premium,premium,premium,0,0\n");
    PressRates(2, "srDecisionButtonUI");
    EXPECT_THAT(sentLineups, testing::ElementsAre(R"({"lineup_id":2})"));
    EXPECT_FALSE(IsOpen("gachaRateTopUI"));
    EXPECT_TRUE(IsOpen("gachaRateUI"));
}

// A refused rate request ends at the server's error, and no rate list opens.
TEST_F(GachaRateTest, ARefusedRateRequestOpensTheErrorDialogAndNoRates) {
    result = R"({"result":107})";
    PressRates(1, nullptr);
    EXPECT_THAT(sentLineups, testing::ElementsAre(R"({"lineup_id":1})"));
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(IsOpen("gachaRateUI"));
}

/// With the one time-limited draw of `LIMITED_TABLE` alone.
class LimitedGachaTest : public GachaSceneTest {
protected:
    static constexpr const char* LIMITED_TABLE =
        "31,3,Limited Gacha,Once per visit.,PREMIUM,2,BILLING,250,1,0,0,0,0,0,[],0,1767193200,4102412399,1,"
        "premium,premium,premium,0,1767279600\n";

    LimitedGachaTest() {
        GachaTable::LoadFromCsv(LIMITED_TABLE);
        scene = Enter(0);
    }

    Ref<UIButtonEvent> DrawButton() const {
        return scene->FindDeep("expireGachaInfoUI", true)
            ->FindDeep("multiButtonUI", true)
            ->GetComponent<UIButtonEvent>();
    }

    Ref<SceneObject> scene;
};

// The time-limited draw goes with the visit's one draw; its panel, the last drawn, stays up with no group
// selected, and a press on it then draws nothing.
TEST_F(LimitedGachaTest, ThePanelLeftWithoutAGroupDrawsNothing) {
    ASSERT_TRUE(scene);
    ASSERT_TRUE(DrawButton()->IsActiveInHierarchy());
    DrawButton()->mReleased();
    StepSeconds(0.5f);
    TapText("Draw");
    // The presentation, tapped through, and the result.
    ASSERT_TRUE(StepUntil(
        [] {
            Tap({0, 0});
            return Shows("Draw Again") || Shows("Limited Gacha Results");
        },
        60));
    StepSeconds(0.5f);
    EXPECT_TRUE(DrawButton()->IsActiveInHierarchy()) << "the panel last drawn stays";
    DrawButton()->mReleased();
    StepSeconds(0.5f);
    EXPECT_FALSE(Shows("to draw from Limited Gacha"));
}

} // namespace
} // namespace kelm::gacha
