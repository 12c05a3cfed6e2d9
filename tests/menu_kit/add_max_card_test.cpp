/*
 * Plays the purchase of card box room from the press to the closing message, on dialogs built from
 * the real menu layouts. LogIn sets the box size and the gems and has to come before Press, which
 * runs the task: first the limit check, then the question. A tap on yes sends the request, and
 * Answer plays the server's reply to it. Refusals and completions are noted in m_heard in the
 * order they happen, and TakeHeard returns them and starts the list afresh.
 */
#include "master/items/billing.h"
#include "master/texts/system_text.h"
#include "menu_kit/gems/gem_actions.h"
#include "net/server_errors.h"
#include "net/wire_format.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/label.h"
#include "protocol/protocol.h"
#include "support/consts.h"
#include "support/dispatch.h"
#include "support/whole_json.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/info_bar.h"
#include "ui/kit_test.h"
#include "ui/popups/billing_dialogs.h"
#include "userdata/player_state.h"

namespace kelm {

/// A screen that offers the card box's room, as the card list and the shop do.
class AddMaxCardHost : public Component {
public:
    // The fixture's layout reaches this task by name, as addMaxCardTask, to hand it its two
    // dialogs; a rename here has to be carried into that text.
    AddMaxCardTask m_addMaxCardTask;
    KELM_FIELDS(m_addMaxCardTask)
};
KELM_COMPONENT(AddMaxCardHost)

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// The room for 5 cards costs 50 gems, up to a box of 300; the server is played by the test.
class AddMaxCardTest : public KitTest, public Object {
protected:
    AddMaxCardTest() {
        Protocol::Init("");
        PlayerState::RegisterNotify();
        LoadConsts("MAX_CARD_LIMIT,300\n");
        BillingActionTable::LoadFromCsv("ADDITION_MAX_CARD,Box,50,5\n");
        // Raised is static, while gtest builds a new fixture for each test, so the handler is tied
        // to this fixture through Weak.
        ServerErrors::Raised += Weak(this, [this](const ServerError&) { m_heard.push_back("refused"); });
        m_root =
            Build(R"(<Layout><Use file="Layouts/Menus/gems.xml"/><Use file="Layouts/Kit/popups.xml"/><Canvas>
                <Widget name="host" with="AddMaxCardHost" addMaxCardTask.billingLackUI="billingLackUI"
                        addMaxCardTask.addMaxCardUI="addMaxCardUI"/>
                <BillingLack/><OkDialogUI/><InfoBarUI/>
                <GemAction name="addMaxCardUI" title="Box" what="Card box" with="AddMaxCardUI" kind="MaxCard"
                           cancel="noButtonUI" decide="yesButtonUI"/></Canvas></Layout>)");
        // The info bar is reached through a static instance, which must point to the bar of the
        // layout just built and not to one from an earlier test.
        InfoBarUI::SetInstance(Scenes::FindComponents<InfoBarUI>(true).front());
        StepFrames();
    }
    // The player's state and the protocol are static and outlast the fixture, so they are reset
    // for the next test.
    ~AddMaxCardTest() override {
        PlayerState::Clear();
        Protocol::Init("");
    }

    // Logs a player in with a box of maxCard and 120 gems, from which the price of 50 leaves the
    // 70 that the question shows. The doubled braces are fmt's way to write one; only the single
    // pair takes the number. A second call replaces the box size, which lets a test move from a
    // full box to one with room.
    static void LogIn(u32 maxCard) {
        string payload;
        WireFormat::AppendItem(
            payload, 1002,
            test::Whole(Protocol::Catalogue(), 1002,
                        fmt::format(R"({{"load_data":{{"pd":{{"l":1,"mc":{}}},"cud":[{{"c":3,"a":120}}]}}}})",
                                    maxCard)));
        WireFormat::AppendItem(payload, 1001, test::Whole(Protocol::Catalogue(), 1001, R"({"result":0})"));
        EXPECT_TRUE(test::Dispatch(payload, static_cast<FUNCTIONS>(1000)));
    }

    // Replies to a yes that has been tapped: 0 accepts the purchase, and the 107 used below
    // refuses it. The second that follows gives the dialogs time to react.
    static void Answer(i32 result) {
        string payload;
        WireFormat::AppendItem(payload, 11001, fmt::format(R"({{"result":{}}})", result));
        EXPECT_TRUE(test::Dispatch(payload, static_cast<FUNCTIONS>(11000)));
        StepSeconds(1);
    }

    // Runs the task on the host with a callback that notes "completed", so that word appears only
    // when a run reaches its end.
    void Press() {
        m_root->FindDeep("host", true)
            ->GetComponent<AddMaxCardHost>()
            ->m_addMaxCardTask.Play(Note("completed"));
        StepSeconds(1);
    }

    bool IsAsking() const {
        return m_root->FindDeep("addMaxCardUI", true)->GetComponent<UIDialog>()->IsOpen();
    }

    Ref<SceneObject> m_root;
};

TEST_F(AddMaxCardTest, APressAfterAStopStartsAgainAndARefusalLeavesTheQuestionOpen) {
    LogIn(300);
    Press();
    EXPECT_FALSE(IsAsking()) << "a full box is not offered more room";
    TapText("OK");

    // One below the limit is enough to be offered the whole step: 299 + 5 = 304, although the
    // limit is 300.
    LogIn(299);
    Press();
    ASSERT_TRUE(IsAsking()) << "the next press begins at the limit check again";
    EXPECT_THAT(Texts(), Contains("304")) << "the room after it is not capped";
    EXPECT_THAT(Texts(), Contains("70"));

    TapObject("yesButtonUI");
    Answer(107);
    EXPECT_THAT(TakeHeard(), ElementsAre("refused"));
    EXPECT_TRUE(IsAsking());
    EXPECT_THAT(Texts(), Not(Contains(ToText(SYSTEM_TEXT_ID::SHOP_ADD_MAX_CARD_COMPLETE_MESSAGE))));

    TapObject("noButtonUI");
    StepSeconds(1);
    EXPECT_FALSE(IsAsking());
    Press();
    ASSERT_TRUE(IsAsking()) << "a refused run is begun again by the next press";
    TapObject("yesButtonUI");
    Answer(0);
    EXPECT_FALSE(IsAsking());
    EXPECT_THAT(Texts(), Contains(ToText(SYSTEM_TEXT_ID::SHOP_ADD_MAX_CARD_COMPLETE_MESSAGE)));
    // One entry alone also proves that the cancelled run did not call its callback.
    EXPECT_THAT(TakeHeard(), ElementsAre("completed"));
}

// After a refusal the question stays open, and its yes asks the server again; an answer taken then goes on to
// the close and the message.
TEST_F(AddMaxCardTest, YesAfterARefusalAsksAgain) {
    LogIn(299);
    Press();
    ASSERT_TRUE(IsAsking());
    TapObject("yesButtonUI");
    Answer(107);
    EXPECT_THAT(TakeHeard(), ElementsAre("refused"));
    ASSERT_TRUE(IsAsking());
    TapObject("yesButtonUI");
    Answer(107);
    // One entry for each answer shows that asking again does not report the same refusal twice.
    EXPECT_THAT(TakeHeard(), ElementsAre("refused")) << "the second yes was sent and refused too";
    ASSERT_TRUE(IsAsking());
    TapObject("yesButtonUI");
    Answer(0);
    EXPECT_FALSE(IsAsking());
    EXPECT_THAT(Texts(), Contains(ToText(SYSTEM_TEXT_ID::SHOP_ADD_MAX_CARD_COMPLETE_MESSAGE)));
    // Three taps on yes belong to a single run, so its callback comes once.
    EXPECT_THAT(TakeHeard(), ElementsAre("completed"));
}

} // namespace
} // namespace kelm
