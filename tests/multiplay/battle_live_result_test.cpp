/*
 * Opens the medal and rank dialogs of a battle result and checks their texts, which of their
 * paired panels is up and when the caller's callback runs. The fixture logs in an offline player,
 * builds both dialogs from one layout string and counts callbacks. The tests call Open with chosen
 * values, step time so the dialog can settle, read labels by name and tap OK before opening the
 * same dialog again.
 */
#include "base/files.h"
#include "core/json.h"
#include "core/settings/config_manager.h"
#include "multiplay/battle_live_result/result_widgets.h"
#include "platform/widgets/label.h"
#include "ui/kit_test.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/offline/offline_player.h"
#include "userdata/player_state.h"

namespace kelm::battle_live_result {
namespace {

// The two dialogs as the result lays them out, without the pictures.
constexpr const char* DIALOGS = R"(
  <Dialog name="medals" titled="true" close="false" with="BattleMedalResultUI" uiDialog="."
          beforeBattlePointUIList="upBefore downBefore" afterBattlePointUIList="upAfter downAfter">
    <Label name="infoLabelUI" size="540 64"/>
    <Change before="beforeBattleMedalUI" after="afterBattleMedalUI"/>
    <Widget name="battlePointUpResultBaseUI"><Change before="upBefore" after="upAfter"/></Widget>
    <Widget name="battlePointDownResultBaseUI"><Change before="downBefore" after="downAfter"/></Widget>
    <OkButton slot="footer"/>
  </Dialog>
  <Dialog name="ranks" titled="true" close="false" base="UIDialogAlpha" with="MultiBattleRankResultUI" uiDialog="."
          beforeRankUIList="rankUpBefore rankDownBefore" afterRankUIList="rankUpAfter rankDownAfter">
    <Label name="infoLabelUI" size="540 64"/>
    <Widget name="rankUpResultBaseUI"><Change before="rankUpBefore" after="rankUpAfter"/></Widget>
    <Widget name="rankDownResultBaseUI"><Change before="rankDownBefore" after="rankDownAfter"/></Widget>
    <OkButton slot="footer"/>
  </Dialog>)";

/// The sample table's top rank is 10.
class BattleResultDialogsTest : public KitTest {
protected:
    BattleResultDialogsTest() {
        PlayerState::RegisterNotify();
        ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
        LogInOfflinePlayer(JsonManager::FromJson<OfflineConfig>(
            AsText(ReadFile(CheckoutPath("assets/Config/OfflineConfig.json")))));
        Show(DIALOGS);
    }
    // The player state and server type are set through static calls and would outlast the fixture,
    // so both are put back here.
    ~BattleResultDialogsTest() override {
        PlayerState::Clear();
        ConfigManager::SetServerType(Config().m_server);
    }

    // Fits names that occur in one dialog only; infoLabelUI is in both and needs the overload that
    // takes the dialog.
    string Text(string_view name) const { return Get<Label>(name)->Text(); }
    /// Of a label that each dialog has.
    string Text(string_view dialog, string_view name) const {
        return Get<Transform>(dialog)->FindDeep(name, true)->GetComponent<Label>()->Text();
    }
    bool IsShown(string_view name) const { return Get<Widget>(name)->IsActiveInHierarchy(); }

    Action<> Done() {
        return [this] { ++m_done; };
    }
    // A running total over the whole test, not reset between dialogs.
    int m_done = 0;
};

TEST_F(BattleResultDialogsTest, TheMedalDialogTellsThePointsOfTheOutcomeAndTheTopRanksOwnText) {
    // The "after" points are expected to be the stored ones, not a sum: the first case passes 220
    // and +20, yet downAfter must show this value.
    const u32 now = MngPlayerData::MultiBattleData()->Point();
    struct Case {
        string_view what;
        bool isWin;
        u32 beforeRank;
        // The sign picks the panel, with 0 counting as up and dropping the points line. A win from
        // rank 10 overrides it: -10 still shows the up panel.
        i32 points;
        string_view info;
        bool isUp;
    } const cases[] = {
        {"a win", true, 3, 20, "Battle Medals +3\nRank points +20", true},
        {"a loss", false, 3, -10, "Battle Medals +3\nRank points -10", false},
        {"medals without points", false, 3, 0, "Battle Medals +3", true},
        {"a win at the top, whatever the points", true, 10, -10, "Battle Medals +3\nYou are at the top rank!",
         true},
        {"a loss at the top", false, 10, -10, "Battle Medals +3\nRank points -10", false},
    };
    const Ref<BattleMedalResultUI> medals = Get<BattleMedalResultUI>("medals");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        medals->Open(each.isWin, 7, 3, 220, each.points, each.beforeRank, Done());
        StepSeconds(0.5f);
        EXPECT_EQ(Text("medals", "infoLabelUI"), each.info);
        EXPECT_EQ(Text("medals", "titleLabelUI"), "Battle Rewards");
        EXPECT_EQ(Text("beforeBattleMedalUI"), "7");
        // Again the stored balance, not 7 + 3 worked out from the arguments.
        EXPECT_EQ(Text("afterBattleMedalUI"), fmt::to_string(MngCurrencyData::BattleMedal()));
        EXPECT_EQ(IsShown("battlePointUpResultBaseUI"), each.isUp);
        EXPECT_EQ(IsShown("battlePointDownResultBaseUI"), !each.isUp);
        // Both pairs are filled in whichever panel shows, so one of these two labels is read from
        // a hidden panel.
        EXPECT_EQ(Text("upBefore"), "220");
        EXPECT_EQ(Text("downAfter"), fmt::to_string(now));
        TapText("OK");
        StepSeconds(0.5f);
    }
    EXPECT_EQ(m_done, 5);

    // With no medals and no points the callback runs inside Open, before any time is stepped. No
    // points alone is not enough: the third case gains 3 medals and still opens.
    medals->Open(true, 7, 0, 220, 0, 3, Done());
    EXPECT_EQ(m_done, 6) << "nothing changed: nothing to show";
    EXPECT_FALSE(IsShown("medals"));
}

TEST_F(BattleResultDialogsTest, TheRankDialogShowsOnlyAMove) {
    const Ref<MultiBattleRankResultUI> ranks = Get<MultiBattleRankResultUI>("ranks");
    ranks->Open(4, 4, Done());
    EXPECT_EQ(m_done, 1);

    // A higher number is a better rank, so 3 to 4 is a rise.
    ranks->Open(3, 4, Done());
    StepSeconds(0.5f);
    EXPECT_EQ(Text("ranks", "infoLabelUI"), "Your rank went up!");
    EXPECT_TRUE(IsShown("rankUpResultBaseUI"));
    EXPECT_FALSE(IsShown("rankDownResultBaseUI"));
    EXPECT_EQ(Text("rankUpBefore"), "3");
    EXPECT_EQ(Text("rankUpAfter"), "4");
    TapText("OK");
    StepSeconds(0.5f);
    EXPECT_EQ(m_done, 2);

    // The test ends with this dialog still open, so its callback is not checked.
    ranks->Open(4, 3, Done());
    StepSeconds(0.5f);
    EXPECT_EQ(Text("ranks", "infoLabelUI"), "Your rank went down.");
    EXPECT_TRUE(IsShown("rankDownResultBaseUI"));
    EXPECT_FALSE(IsShown("rankUpResultBaseUI"));
}

} // namespace
} // namespace kelm::battle_live_result
