#pragma once

#include "app/frame_test.h"
#include "core/settings/config_manager.h"
#include "net/wire_format.h"
#include "protocol/protocol.h"
#include "support/dispatch.h"
#include "ui/dialogs/info_bar.h"

namespace kelm {

/// Steps of a screen over their dialogs, against a server that the test answers itself.
class AnsweringServerTest : public OfflineFrameTest {
protected:
    AnsweringServerTest() {
        Show("<OkCancelDialogUI/><InfoBarUI/>");
        InfoBarUI::SetInstance(Scenes::FindComponents<InfoBarUI>(true).at(0));
        ConfigManager::SetServerType(SERVER_TYPE::QA);
        Protocol::Init("");
    }
    ~AnsweringServerTest() override {
        ConfigManager::SetServerType(SERVER_TYPE::OFF_LINE);
        Protocol::Init("");
    }

    /// Whether a request of that id was sent; if so it gets its answer: 0 takes it, 107 refuses it.
    static bool Answered(FUNCTIONS request, int result = 0) {
        const bool isSent = std::ranges::count(Protocol::SendList(), static_cast<i32>(request)) > 0;
        string reply;
        WireFormat::AppendItem(reply, static_cast<i32>(request) + 1,
                               fmt::format(R"({{"result":{}}})", result));
        if (isSent) test::Dispatch(reply, request);
        StepSeconds(0.5f);
        return isSent;
    }
};

/// A run of a step that asks, sends and tells: a load, or a delete, the player's answer, the server's (-1
/// when nothing is sent) and whether the step completes.
struct LoadOrDeleteCase {
    const char* name;
    bool isDelete;
    const char* answer;
    int result;
    bool isCompleted;
};
inline constexpr LoadOrDeleteCase LOAD_OR_DELETE_CASES[] = {
    {"load", false, "OK", 0, true},
    {"load cancelled", false, "Cancel", -1, false},
    {"load refused", false, "OK", 107, false},
    {"delete", true, "OK", 0, true},
    {"delete refused", true, "OK", 107, false},
};

} // namespace kelm
