/*
 * Checks what a VR lesson's ticket cost does to the player's stack, with dialogs built from the
 * start layout. The fixture loads master data, logs in, sets a lesson table with a cost of one and
 * hands the three dialogs to the task. Each test then calls Play and looks at the texts on screen
 * or at the amount left after Use.
 */
#include "master/master_manager.h"
#include "master/vr/vr.h"
#include "support/player_test.h"
#include "support/widget_test.h"
#include "userdata/items/item_data.h"
#include "userdata/managers/mng_item_data.h"
#include "vr/start/start_dialogs.h"
#include "vr/start/start_task.h"
#include "vr/start/vr_ready_ui.h"

#include <gmock/gmock.h>

namespace kelm::vr {
namespace {

// The offline player with one VR ticket (item 901) and a lesson's start dialogs.
class StartTaskTest : public WidgetTest {
protected:
    StartTaskTest() {
        MasterManager::LoadFolder(CheckoutPath("assets/master"));
        LogInSampleOfflinePlayer();
        VrLessonTable::LoadFromCsv("DANCE_LESSON,1");
        tickets = TicketStack();
        tickets->SetAmount(1);
        const Ref<SceneObject> canvas = Build(R"(<Layout namespace="vr"><Use file="Layouts/Vr/start.xml"/>
                 <Canvas><LastConfirmUI/><VrModeSelectUI/><VrReadyUI/></Canvas></Layout>)");
        StepFrames();
        // The type_identity argument carries T by deduction, so that a call need not spell out the
        // lambda's template operator.
        const auto find = [&]<class T>(std::type_identity<T>, string_view name) {
            return canvas->FindDeep(name, true)->GetComponent<T>();
        };
        task.emplace(find(std::type_identity<LastConfirmUI>{}, "lastConfirmUI"),
                     find(std::type_identity<VrModeSelectUI>{}, "vrModeSelectUI"),
                     find(std::type_identity<VrReadyUI>{}, "vrReadyUI"));
    }
    ~StartTaskTest() override {
        PlayerState::Clear();
        // The server type is put back to the configured one, so that it does not carry over into
        // later tests.
        ConfigManager::SetServerType(Config().m_server);
    }

    // Reuses a ticket stack that the player already has. Otherwise it inserts an empty one, and
    // the constructor sets the amount either way.
    static Ptr<ItemData> TicketStack() {
        for (const Ptr<ItemData>& item : MngItemData::List())
            if (item->IsVrTicket()) return item;
        MngItemData::OnRecvItemInsertR({{.item_uniqid = 90100, .item_id = 901, .amount = 0}});
        return MngItemData::List().back();
    }

    Ptr<ItemData> tickets;
    optional<StartTask> task;
};

TEST_F(StartTaskTest, AsManyTicketsAsTheCostPassAndTheConfirmationShowsNoneLeft) {
    task->Play(1, VR_MODE::DANCE_LESSON, [](VR_CONTROL_MODE) {});
    StepSeconds(1);
    const std::vector<string> texts = Texts();
    EXPECT_THAT(texts, testing::Contains("VR Tickets"));
    EXPECT_THAT(texts, testing::IsSupersetOf({"1", "0"})) << "before and after";
}

TEST_F(StartTaskTest, UsingTicketsOfflineTakesTheCostAndNeverRunsBelowNone) {
    task->Play(1, VR_MODE::DANCE_LESSON, [](VR_CONTROL_MODE) {});
    StepFrames();
    // The cost rises after Play, so Use meets one ticket against a cost of two. The amount is
    // unsigned, and a plain 1 - 2 would wrap to a huge number; 0 is expected. With five tickets
    // the full cost comes off: 5 - 2 = 3.
    VrLessonTable::LoadFromCsv("DANCE_LESSON,2");
    task->Use();
    EXPECT_EQ(tickets->Amount(), 0u) << "one ticket of a lesson that now costs two";
    tickets->SetAmount(5);
    task->Use();
    EXPECT_EQ(tickets->Amount(), 3u);
}

} // namespace
} // namespace kelm::vr
