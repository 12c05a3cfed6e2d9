#include "app/frame_test.h"
#include "multiplay/coop_room/room_tasks.h"
#include "realtime/web_socket_protocol.h"
#include "ui/dialogs/ok_dialog.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RoomTasksTest : public FrameTest {
protected:
    RoomTasksTest() {
        Show(R"(<OkDialogUI/><OkCancelDialogUI/>)");
        OkDialogUI::SetInstance(Get<OkDialogUI>("okDialogUI"));
        OkCancelDialogUI::SetInstance(Get<OkCancelDialogUI>("okCancelDialogUI"));
    }
};

// With the link already down nothing is sent: a confirmed leave counts as done and completes once; a
// cancelled one leaves the player in the room.
TEST_F(RoomTasksTest, ALeaveWithTheLinkDownCompletesOnceWithoutSending) {
    ASSERT_TRUE(WebSocketProtocol::IsNotConnect());
    CoopLeaveTask leave;
    leave.Play(Note("left"));
    Answer("Cancel");
    EXPECT_THAT(TakeHeard(), IsEmpty());
    EXPECT_FALSE(leave.IsLeaved());

    leave.Play(Note("left"));
    EXPECT_FALSE(leave.IsLeaved()) << "asked first";
    Answer("OK");
    EXPECT_THAT(TakeHeard(), ElementsAre("left"));
    EXPECT_TRUE(leave.IsLeaved());
}

// A room that breaks while the leave is being confirmed closes the question and says why; its OK leads on,
// and the abandoned leave never completes.
TEST_F(RoomTasksTest, ABreakClosesTheLeaveQuestionFirst) {
    CoopLeaveTask leave;
    leave.Play(Note("left"));
    StepSeconds(0.5f);
    CommonRoomBreakTask::Play(Note("broken"));
    StepSeconds(1.0f);
    EXPECT_THAT(Texts(), ElementsAre("The room has been closed.", "OK"));
    Answer("OK");
    EXPECT_THAT(TakeHeard(), ElementsAre("broken"));
    EXPECT_FALSE(leave.IsLeaved());
}

} // namespace
} // namespace kelm
