#include "app/frame_test.h"
#include "core/json.h"
#include "doors/gacha_scene.h"
#include "master/items/gacha.h"
#include "shop/gacha/gacha_dialogs.h"
#include "ui/buttons/button_event.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/offline/dummy_data.h"
#include "userdata/shop/gacha_data.h"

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
        bool isLoaded = false;
        GachaDoor::Load({gachas, history, groupId, {}}, [&isLoaded] { isLoaded = true; });
        StepUntil([&isLoaded] { return isLoaded && !Scenes::IsLoading(); });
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
