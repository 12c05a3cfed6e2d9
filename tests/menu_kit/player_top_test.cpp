#include "core/settings/mng_server_info.h"
#include "master/items/billing.h"
#include "master/items/gacha.h"
#include "master/player/const.h"
#include "menu_kit/player_top/footer_ui.h"
#include "menu_kit/player_top/player_status_ui.h"
#include "net/wire_format.h"
#include "platform/widgets/label.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/sprite.h"
#include "protocol/protocol.h"
#include "support/consts.h"
#include "support/dispatch.h"
#include "support/whole_json.h"
#include "ui/icons/notice_icon.h"
#include "ui/kit_test.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/player_state.h"

namespace kelm {
namespace {

using testing::ElementsAre;

constexpr i64 NOW = 1780000000;

/// The bars as the menus hold them, over a player whose records the test writes itself.
class PlayerTopTest : public KitTest {
protected:
    PlayerTopTest() {
        Protocol::Init("");
        PlayerState::RegisterNotify();
        // A login that brings a balance of each currency.
        string payload;
        WireFormat::AppendItem(
            payload, 1002,
            test::Whole(Protocol::Catalogue(), 1002,
                        R"({"load_data":{"cud":[{"c":1,"a":0},{"c":2,"a":0},{"c":3,"a":0}]}})"));
        WireFormat::AppendItem(payload, 1001, test::Whole(Protocol::Catalogue(), 1001, R"({"result":0})"));
        EXPECT_TRUE(test::Dispatch(payload, static_cast<FUNCTIONS>(1000)));
        MngServerInfo::SetUnixTime(NOW);
    }
    ~PlayerTopTest() override {
        PlayerState::Clear();
        Protocol::Init("");
    }

    void ShowBars(string_view bars) {
        m_root = Build(
            fmt::format(R"(<Layout><Use file="Layouts/Menus/bars.xml"/><Canvas>{}</Canvas></Layout>)", bars));
        StepFrames();
    }

    /// By the name of an object, then the path below it.
    Ref<SceneObject> Object(string_view name, string_view below = "") const {
        const Ref<SceneObject> object = m_root->FindDeep(name, true);
        return below.empty() ? object : object->FindSceneObject(below);
    }
    template <class T>
    Ref<T> Find(string_view name, string_view below = "") const {
        return Object(name, below)->GetComponent<T>();
    }
    bool IsShown(string_view name, string_view below = "") const {
        return Object(name, below)->IsActiveSelf();
    }
    string TextOf(string_view name, string_view below = "") const { return Find<Label>(name, below)->Text(); }
    /// The five battle-point stars, "*" lit and "." dark.
    string LitStars() const {
        string stars;
        for (int i = 0; i < 5; ++i) stars += IsShown(fmt::format("point{}", i)) ? '*' : '.';
        return stars;
    }

    Ref<SceneObject> m_root;
};

/// The gacha's badge counts the friend-point draws that the balance pays for, rounded down.
TEST_F(PlayerTopTest, TheGachaBadgeCountsTheFriendDrawsThatThePointsPayFor) {
    ShowBars("<Footer/>");
    const struct {
        u32 price, points;
        bool isShown;
        string_view count;
    } cases[] = {
        {200, 950, true, "4"}, {200, 200, true, "1"}, {200, 199, false, "0"},
        {200, 0, false, "0"},  {1, 250, true, "99"},  {0, 950, false, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} points at {}", c.points, c.price));
        GachaTable::LoadFromCsv(fmt::format(
            "1,1,Friend Gacha,x,NORMAL,1,FRIEND,{},1,0,0,1,10,0,[],0,0,0,2,friend,friend,friend,0,0",
            c.price));
        // The table keeps its friend row until the return to the title forgets it.
        GachaTable::Clear();
        MngCurrencyData::UpdateData(CURRENCY_TYPE::FRIEND, c.points);
        FooterUI::OnChangedCurrencyDataAll();
        EXPECT_EQ(IsShown("gachaNoticeIconUI"), c.isShown);
        EXPECT_EQ(TextOf("gachaNoticeIconUI", "label"), c.count);
    }
}

/// Blocking the footer only switches tap areas: every button keeps its look, the one let go takes taps again
/// (as the idol page leaves the gacha live after the idol sphere), and the rest stay blocked. The selection
/// marks one button on every footer, also a later one.
TEST_F(PlayerTopTest, TheFooterMarksTheSelectedButtonAndBlocksOnlyTheTaps) {
    FooterUI::SetIsSelected(FooterType::GACHA);
    ShowBars("<Footer/>");
    EXPECT_TRUE(IsShown("gacha", "selectFrameUI"));
    EXPECT_FALSE(IsShown("home", "selectFrameUI"));
    FooterUI::SetIsSelected(FooterType::HOME);
    EXPECT_TRUE(IsShown("home", "selectFrameUI"));
    EXPECT_FALSE(IsShown("gacha", "selectFrameUI"));

    const Ref<FooterUI> footer = Find<FooterUI>("footerUI");
    footer->SetButtonGrayOutAll(true);
    footer->SetButtonGrayOut(FooterType::GACHA, false);
    const struct {
        const char* name;
        bool takesTaps;
    } cases[] = {{"gacha", true}, {"shop", false}, {"home", false}};
    for (const auto& [name, takesTaps] : cases) {
        const Ref<UIButtonEvent> button = Find<UIButtonEvent>(name);
        EXPECT_EQ(button->GetComponent<Collider>()->IsEnabled(), takesTaps) << name;
        EXPECT_FALSE(button->IsGrayOut()) << name << ": the look stays";
    }
    footer->SetButtonGrayOutAll(false);
    EXPECT_TRUE(Find<UIButtonEvent>("shop")->GetComponent<Collider>()->IsEnabled());
}

/// Greyed out, as a tutorial has it, the bar's buttons show it; unable to move, they only stop. Each holds
/// the taps off until both let go.
TEST_F(PlayerTopTest, TheStatusBarTakesTapsOnlyWhenNeitherGreyedNorStopped) {
    ShowBars("<PlayerStatus/>");
    const Ref<SimplePlayerStatusUI> bar = Find<SimplePlayerStatusUI>("playerStatusUI");
    const auto buttons = bar->GetComponentsInChildren<UIButtonEvent>(true);
    ASSERT_FALSE(buttons.empty());
    enum Change { GREY, UNGREY, STOP, MOVE };
    const struct {
        Change change;
        bool isGrayOut, takesTaps;
    } steps[] = {
        {GREY, true, false},  {STOP, true, false}, {UNGREY, false, false}, {MOVE, false, true},
        {STOP, false, false}, {GREY, true, false}, {MOVE, true, false},    {UNGREY, false, true},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        const auto& step = steps[i];
        if (step.change == GREY || step.change == UNGREY) bar->SetButtonGrayOut(step.change == GREY);
        if (step.change == STOP || step.change == MOVE) bar->SetCanMove(step.change == MOVE);
        for (const auto& button : buttons) {
            SCOPED_TRACE(fmt::format("step {}, {}", i, button->GetSceneObject()->Name()));
            EXPECT_EQ(button->IsGrayOut(), step.isGrayOut);
            EXPECT_EQ(button->GetComponent<Collider>()->IsEnabled(), step.takesTaps);
        }
    }
}

/// The clock shows the minutes and seconds until the next point, two digits each; full, it stands at 00:00.
TEST_F(PlayerTopTest, TheStaminaClockCountsDownToTheNextPointAndStopsWhenFull) {
    LoadConsts("STAMINA_RECOVERY_TIME,3909\nMAX_BATTLE_POINT,5\nBATTLE_POINT_RECOVERY_TIME,600\n");
    PlayerDataP& player = MngPlayerData::Data();
    player.level = 1; // 50 stamina at most
    const struct {
        u16 stamina;
        u32 since;
        string_view current, minute, second;
        float gauge;
    } cases[] = {
        {10, 0, "10", "05", "09", 0.2f},     // 1 h 5 min 9 s
        {10, 3908, "10", "00", "01", 0.2f},  // a second before the next point
        {10, 3909, "11", "05", "09", 0.22f}, // it has come, and the next one is counted
        {50, 0, "50", "00", "00", 1},        // full
        {60, 0, "60", "00", "00", 1},        // past the cap, from a post or an item
    };
    ShowBars("<SimplePlayerStatus/>");
    const Ref<SimplePlayerStatusUI> bar = Find<SimplePlayerStatusUI>("playerStatusUI");
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} stamina, {} s on", c.stamina, c.since));
        player.stamina = c.stamina;
        player.stamina_recovery_time = static_cast<u32>(NOW - c.since);
        bar->InitDisp();
        EXPECT_EQ(TextOf("currentLabelUI"), c.current);
        EXPECT_EQ(TextOf("maxLabelUI"), "50");
        EXPECT_EQ(TextOf("minuteLabelUI"), c.minute);
        EXPECT_EQ(TextOf("secondLabelUI"), c.second);
        EXPECT_FLOAT_EQ(Find<Sprite>("gaugeBarUI")->FillAmount(), c.gauge);
    }
}

TEST_F(PlayerTopTest, OneStarLightsForEachBattlePoint) {
    LoadConsts("STAMINA_RECOVERY_TIME,180\nMAX_BATTLE_POINT,5\nBATTLE_POINT_RECOVERY_TIME,600\n");
    PlayerDataP& player = MngPlayerData::Data();
    ShowBars("<SimplePlayerStatus/>");
    const Ref<SimplePlayerStatusUI> bar = Find<SimplePlayerStatusUI>("playerStatusUI");
    const std::tuple<u16, u32, string_view> cases[] = {
        {3, 0, "***.."}, {0, 0, "....."}, {5, 0, "*****"}, {3, 600, "****."}, {9, 0, "*****"}};
    for (const auto& [points, since, stars] : cases) {
        player.battle_point = points;
        player.battle_point_recovery_time = static_cast<u32>(NOW - since);
        bar->InitDisp();
        EXPECT_EQ(LitStars(), stars) << points << " points, " << since << " s on";
    }
}

/// Twice a second the bar looks again at what recovers with time. A label is written only when its value has
/// changed, and the stars are left alone once they show the maximum.
TEST_F(PlayerTopTest, TheHalfSecondRefreshWritesOnlyWhatHasChanged) {
    LoadConsts("STAMINA_RECOVERY_TIME,180\nMAX_BATTLE_POINT,5\nBATTLE_POINT_RECOVERY_TIME,600\n");
    PlayerDataP& player = MngPlayerData::Data();
    player.level = 1; // 50 stamina at most
    player.stamina = 50;
    player.battle_point = 4;
    player.battle_point_recovery_time = static_cast<u32>(NOW - 599);
    ShowBars("<SimplePlayerStatus/>");
    const Ref<SimplePlayerStatusUI> bar = Find<SimplePlayerStatusUI>("playerStatusUI");
    bar->InitDisp();
    EXPECT_EQ(LitStars(), "****.");
    Find<Label>("currentLabelUI")->SetText("x");

    // A second on, the fifth point has come; the stamina has not changed, so its label is not written.
    MngServerInfo::SetUnixTime(NOW + 1);
    StepSeconds(0.52f);
    EXPECT_EQ(LitStars(), "*****");
    EXPECT_EQ(TextOf("currentLabelUI"), "x");

    player.stamina = 49;
    player.stamina_recovery_time = static_cast<u32>(NOW + 1);
    Object("point4")->SetActive(false);
    StepSeconds(0.5f);
    EXPECT_EQ(TextOf("currentLabelUI"), "49");
    EXPECT_EQ(LitStars(), "****.");
}

/// The buff button stays and wears the buff's sprite; only the glow behind it goes with the buff.
TEST_F(PlayerTopTest, WithoutABuffOnlyItsEffectIsHidden) {
    BillingBuffTable::LoadFromCsv("0,No bonus,None,button_buff_00,0\n2,Second,Spend 5,button_buff_02,5\n");
    ShowBars("<PlayerStatus/>");
    const Ref<SimplePlayerStatusUI> bar = Find<SimplePlayerStatusUI>("playerStatusUI");
    const struct {
        u32 buffId;
        string_view sprite;
        bool isEffectShown;
    } cases[] = {{2, "button_buff_02", true}, {0, "button_buff_00", false}, {7, "button_buff_00", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buffId);
        MngPlayerData::Data().billing_buff_id = c.buffId;
        bar->UpdateDisp();
        EXPECT_TRUE(IsShown("billingBuffButtonUI"));
        EXPECT_EQ(Find<Sprite>("billingBuffButtonUI")->SpriteName(), c.sprite);
        EXPECT_EQ(IsShown("billingBuffAnimUI"), c.isEffectShown);
    }
}

/// A bar's button lets every menu scene leave first, the one made last first; with none it moves at once.
TEST_F(PlayerTopTest, TheScenesLeaveNewestFirstBeforeTheMove) {
    int older = 0, newer = 0;
    EXPECT_TRUE(PlayerTopUIBase::mPreReleasedButtonUI.empty());
    PlayerTopUIBase::OnReleased(Note("move"));
    EXPECT_THAT(TakeHeard(), ElementsAre("move"));

    const auto leave = [this](string word) {
        return [this, word](Action<> next) {
            m_heard.push_back(word);
            next();
        };
    };
    PlayerTopUIBase::AddPreReleasedButtonUI(&older, leave("older"));
    PlayerTopUIBase::AddPreReleasedButtonUI(&newer, leave("newer"));
    PlayerTopUIBase::OnReleased(Note("move"));
    EXPECT_THAT(TakeHeard(), ElementsAre("newer", "older", "move"));

    PlayerTopUIBase::RemovePreReleasedButtonUI(&newer);
    PlayerTopUIBase::OnReleased(Note("move"));
    EXPECT_THAT(TakeHeard(), ElementsAre("older", "move"));
    PlayerTopUIBase::RemovePreReleasedButtonUI(&older);
}

} // namespace
} // namespace kelm
