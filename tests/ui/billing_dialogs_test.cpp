#include "core/enums/currency_type.h"
#include "master/items/billing.h"
#include "master/texts/dialog_text.h"
#include "master/texts/system_text.h"
#include "net/wire_format.h"
#include "protocol/protocol.h"
#include "support/dispatch.h"
#include "support/whole_json.h"
#include "ui/dialogs/dialog.h"
#include "ui/kit_test.h"
#include "ui/popups/billing_dialogs.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/player_state.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// The shared gem dialogs as the system scene holds them, and a screen's own shortfall dialog.
class BillingDialogsTest : public KitTest {
protected:
    BillingDialogsTest() {
        Protocol::Init("");
        PlayerState::RegisterNotify();
        // A login that brings a balance of gems, which the test then sets.
        string payload;
        WireFormat::AppendItem(
            payload, 1002,
            test::Whole(Protocol::Catalogue(), 1002, R"({"load_data":{"cud":[{"c":3,"a":0}]}})"));
        WireFormat::AppendItem(payload, 1001, test::Whole(Protocol::Catalogue(), 1001, R"({"result":0})"));
        EXPECT_TRUE(test::Dispatch(payload, static_cast<FUNCTIONS>(1000)));
        m_root = Build(
            R"(<Layout><Use file="Layouts/System/announcements.xml"/><Use file="Layouts/Kit/popups.xml"/>
            <Canvas><BillingCheck name="BillingCheckUI"/><BillingBuffInfo name="BillingBuffInfoUI"/><BillingLack/>
            </Canvas></Layout>)");
        StepFrames();
        BillingCheckUI::SetInstance(Find<BillingCheckUI>("BillingCheckUI"));
        BillingBuffInfoUI::SetInstance(Find<BillingBuffInfoUI>("BillingBuffInfoUI"));
    }
    ~BillingDialogsTest() override {
        PlayerState::Clear();
        Protocol::Init("");
    }

    template <class T>
    Ref<T> Find(string_view name) const {
        return m_root->FindDeep(name, true)->GetComponentInChildren<T>(true);
    }
    bool IsOpen(string_view name) const { return Find<UIDialog>(name)->IsOpen(); }

    Ref<SceneObject> m_root;
};

TEST_F(BillingDialogsTest, TheShortfallOpensOnlyWhenGemsAreMissingAndThenNeverGoesOn) {
    const struct {
        u32 owned, need;
        bool opens;
    } cases[] = {{100, 100, false}, {101, 100, false}, {99, 100, true}, {0, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} owned of {}", c.owned, c.need));
        MngCurrencyData::UpdateData(CURRENCY_TYPE::BILLING, c.owned);
        Find<BillingLackUI>("billingLackUI")->Open("{0} gems short", c.need, Note("on"));
        StepSeconds(1);
        EXPECT_EQ(IsOpen("billingLackUI"), c.opens);
        EXPECT_EQ(TakeHeard(), c.opens ? std::vector<string>{} : std::vector<string>{"on"});
        if (!c.opens) continue;
        EXPECT_THAT(Texts(), Contains(fmt::format("{} gems short", c.need - c.owned)));
        EXPECT_THAT(Texts(), Contains(std::to_string(c.owned)));
        PressBack();
        EXPECT_FALSE(IsOpen("billingLackUI"));
        EXPECT_THAT(TakeHeard(), IsEmpty()) << "closing stops the paying action";
    }
}

/// The amount after payment may go below 0; only yes goes on, once the dialog has closed.
TEST_F(BillingDialogsTest, TheConfirmationShowsTheGemsAfterPaymentAndGoesOnOnlyAfterYes) {
    MngCurrencyData::UpdateData(CURRENCY_TYPE::BILLING, 30);
    BillingCheckUI::Open("Restore", "Spend 50 gems?", 50, Note("yes"));
    StepSeconds(1);
    ASSERT_TRUE(IsOpen("BillingCheckUI"));
    EXPECT_THAT(Texts(), Contains("-20"));
    EXPECT_THAT(Texts(), Contains("Spend 50 gems?"));
    TapObject("noButtonUI");
    StepSeconds(1);
    EXPECT_FALSE(IsOpen("BillingCheckUI"));
    EXPECT_THAT(TakeHeard(), IsEmpty());

    BillingCheckUI::Open(SYSTEM_TEXT_ID::HOME_BILLING_BUFF_INFO_TITLE,
                         SYSTEM_TEXT_ID::SHOP_RECOVERY_STAMINA_INFO, 0, Note("yes"));
    StepSeconds(1);
    EXPECT_THAT(Texts(), Contains(ToText(SYSTEM_TEXT_ID::HOME_BILLING_BUFF_INFO_TITLE)));
    TapObject("yesButtonUI");
    StepSeconds(1);
    EXPECT_FALSE(IsOpen("BillingCheckUI"));
    EXPECT_THAT(TakeHeard(), ElementsAre("yes"));

    // With the wording of a dialog text, its message formatted with the amount.
    DialogTextIdExt::Clear();
    DialogTextTable::LoadFromCsv("GACHA,BILLING_LACK,Draw,Spend {0} gems?");
    OpenBillingCheck(FormatMessage(DIALOG_TEXT_ID::GACHA_BILLING_LACK, 40), 40, Note("drawn"));
    StepSeconds(1);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"Draw", "Spend 40 gems?", "-10"}));
    TapObject("yesButtonUI");
    StepSeconds(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("drawn"));
    DialogTextIdExt::Clear();
    DialogTextTable::LoadFromCsv("");
}

/// Row 0 is no bonus and is not listed; the rest are listed in table order, and a player whose bonus is none
/// of them sees no marker.
TEST_F(BillingDialogsTest, TheBonusListLeavesOutRowZeroAndMarksNoneThatThePlayerLacks) {
    BillingBuffTable::LoadFromCsv("0,No bonus,None,button_buff_00,0\n2,Second,Spend 5,button_buff_02,5\n"
                                  "1,First,Spend 1,button_buff_01,1\n");
    BillingBuffInfoUI::Open();
    StepSeconds(1);
    std::vector<string> details;
    for (const string& text : Texts())
        if (text == "First" || text == "Second" || text == "No bonus") details.push_back(text);
    EXPECT_THAT(details, ElementsAre("Second", "First"));
    EXPECT_THAT(Texts(), Not(Contains("Active")));
    PressBack();
    BillingBuffInfoUI::Open();
    StepSeconds(1);
    EXPECT_EQ(std::ranges::count(Texts(), "First"), 1) << "the list is made once";
}

// Every way out but yes closes a gem dialog and calls nothing: the backdrop and the close button of the
// shortfall, the back key of the confirmation; the confirmation's backdrop leaves it open.
TEST_F(BillingDialogsTest, ClosingAGemDialogOtherwiseThanByYesCallsNothing) {
    MngCurrencyData::UpdateData(CURRENCY_TYPE::BILLING, 10);
    const struct {
        const char* dialog;
        const char* way;
        void (*close)();
    } cases[] = {
        {"billingLackUI", "backdrop", [] { TapObject("fadeUI"); }},
        {"billingLackUI", "close button", [] { TapObject("closeButtonUI"); }},
        {"BillingCheckUI", "back key", [] { PressBack(); }},
    };
    BillingCheckUI::Open("Restore", "Spend 50 gems?", 50, Note("on"));
    StepSeconds(1);
    TapObject("fadeUI");
    StepSeconds(1);
    EXPECT_TRUE(IsOpen("BillingCheckUI")) << "the backdrop";
    EXPECT_THAT(TakeHeard(), IsEmpty());
    PressBack();
    StepSeconds(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} by its {}", c.dialog, c.way));
        if (string_view(c.dialog) == "billingLackUI")
            Find<BillingLackUI>("billingLackUI")->Open("{0} gems short", 50, Note("on"));
        else
            BillingCheckUI::Open("Restore", "Spend 50 gems?", 50, Note("on"));
        StepSeconds(1);
        ASSERT_TRUE(IsOpen(c.dialog));
        c.close();
        StepSeconds(1);
        EXPECT_FALSE(IsOpen(c.dialog));
        EXPECT_THAT(TakeHeard(), IsEmpty());
    }
}

// The marker stands on the row of the player's own bonus, and on no other.
TEST_F(BillingDialogsTest, TheMarkerStandsOnThePlayersBonusAlone) {
    BillingBuffTable::LoadFromCsv("0,No bonus,None,button_buff_00,0\n1,First,Spend 1,button_buff_01,1\n"
                                  "2,Second,Spend 5,button_buff_02,5\n");
    string payload;
    WireFormat::AppendItem(payload, 2013,
                           test::Whole(Protocol::Catalogue(), 2013, R"({"billing_buff_id":2})"));
    WireFormat::AppendItem(payload, 1001, test::Whole(Protocol::Catalogue(), 1001, R"({"result":0})"));
    ASSERT_TRUE(test::Dispatch(payload, static_cast<FUNCTIONS>(1000)));
    ASSERT_EQ(MngPlayerData::BillingBuffId(), 2u);
    BillingBuffInfoUI::Open();
    StepSeconds(1);
    // Each row reads its detail, its condition, then the marker where it has one.
    const std::vector<string> texts = Texts();
    std::vector<string> marked;
    for (size_t i = 2; i < texts.size(); ++i)
        if (texts[i] == "Active") marked.push_back(texts[i - 2]);
    EXPECT_THAT(marked, ElementsAre("Second"));
}

// Only the registered dialogs serve: with none registered, a copy that some scene holds is never taken.
TEST_F(BillingDialogsTest, WithNoneRegisteredNoOtherCopyServes) {
    BillingCheckUI::SetInstance({});
    BillingBuffInfoUI::SetInstance({});
    EXPECT_ANY_THROW(BillingCheckUI::Open("Restore", "Spend 50 gems?", 50, Note("yes")));
    EXPECT_ANY_THROW(BillingBuffInfoUI::Open());
    StepSeconds(1);
    EXPECT_FALSE(IsOpen("BillingCheckUI"));
    EXPECT_FALSE(IsOpen("BillingBuffInfoUI"));
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

} // namespace
} // namespace kelm
