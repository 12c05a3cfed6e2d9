#include <gmock/gmock.h>

#include <set>

#include "app/frame_test.h"
#include "app/web/account_pages.h"
#include "core/codecs.h"
#include "core/packer.h"
#include "core/settings/config_manager.h"
#include "core/settings/save_data_manager.h"
#include "net/wire_format.h"
#include "platform/device/device.h"
#include "platform/device/preferences.h"
#include "protocol/protocol.h"
#include "support/loopback_listener.h"
#include "title/login/data_backup_task.h"
#include "userdata/managers/mng_application_setting_data.h"
#include "userdata/managers/mng_authentication.h"

namespace kelm::title {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

/// The server answers the login check with `result`.
class DataTransferTest : public FrameTest {
protected:
    DataTransferTest() {
        ConfigManager::SetServerType(SERVER_TYPE::QA);
        server.OnRequest = [this](const test::ReceivedRequest& request) {
            string rpc, param;
            for (const auto& field : WireFormat::DecodeForm(Packer::UnpackText(request.Body))) {
                if (field.Name == "rpc") rpc = field.Value;
                if (field.Name == "param") param = Base64Encoder::Decode(field.Value);
            }
            sent.push_back(rpc + " " + param);
            string payload;
            // The answer's id follows the request's.
            WireFormat::AppendItem(payload, std::stoi(rpc) + 1, result);
            return test::Reply{.Body =
                                   Packer::PackText(WireFormat::Sign(payload, WireFormat::SigningKey("1")))};
        };
        Protocol::Init(server.Url());
        Device::SetHooks({.OpenUrl = [this](const string& url) {
            opened.push_back(url);
            return true;
        }});
    }
    ~DataTransferTest() override {
        Device::SetHooks({});
        Protocol::Init("");
        Preferences::DeleteAll();
        ConfigManager::SetServerType(Config().m_server);
    }

    /// Leaves the game for the link page and comes back, and lets the server answer the login check.
    void ReturnFromThePage() {
        StepSeconds(0.5f);
        EXPECT_TRUE(Device::IsInBrowser());
        Device::ReturnFromBrowser();
        const size_t asked = server.Requests.size() + 1;
        test::PumpNetworkUntil([&] { return server.Requests.size() >= asked && !Protocol::IsSending(); },
                               [] { Protocol::Update(0); });
        StepSeconds(0.5f);
    }

    test::LoopbackListener server;
    string result;
    /// Each request's id and parameter.
    List<string> sent;
    /// The pages opened outside the game.
    List<string> opened;
    DataBackupTask2 transfer;
};

TEST_F(DataTransferTest, KeepsTheTakenOverIdOnlyWhenTheServerConfirmsIt) {
    const struct {
        string result;
        string dialog;
        string outcome;
    } cases[] = {
        {R"({"result":0,"success_flag":1})", "", "completed"},
        {R"({"result":0,"success_flag":0})", "No saved game was transferred.", "cancel"},
        {R"({"result":0,"success_flag":2})", "No saved game was transferred.", "cancel"},
        {R"({"result":107})", "The saved game could not be transferred.", "cancel"},
    };
    std::set<string> ids;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        SaveDataManager::Save("QA_UUID", "");
        SaveDataManager::Save("PRODUCT_UUID", "id-of-another-server");
        transfer.Play(Note("cancel"), Note("completed"));
        result = c.result;
        ReturnFromThePage();
        // The id of the link page, new on every play, with no device ids but the push token's (none here).
        ASSERT_THAT(sent, testing::SizeIs(testing::Gt(0u)));
        const string id = sent.back().substr(string_view(R"(120 {"auth":{"u":")").size(), 36);
        EXPECT_EQ(sent.back(),
                  fmt::format(R"(120 {{"auth":{{"u":"{}","d":2,"idt":"","ari":"","fri":"","ti":""}}}})", id));
        EXPECT_TRUE(ids.insert(id).second) << id;
        // The page links the very id that the check then asks about.
        ASSERT_THAT(opened, SizeIs(1u));
        EXPECT_THAT(opened[0], EndsWith(fmt::format("/link/{}/update/top?UUID={}&type=2",
                                                    MngApplicationSettingData::GameId(), id)));
        opened.clear();
        if (c.dialog.empty()) {
            EXPECT_EQ(SaveDataManager::Load("QA_UUID"), id);
        } else {
            EXPECT_TRUE(Shows(c.dialog));
            EXPECT_THAT(TakeHeard(), IsEmpty()) << "not before the dialog is closed";
            Answer("OK");
            EXPECT_EQ(SaveDataManager::Load("QA_UUID"), "");
        }
        EXPECT_THAT(TakeHeard(), ElementsAre(c.outcome));
        EXPECT_EQ(SaveDataManager::Load("PRODUCT_UUID"), "id-of-another-server");
    }
}

// Declining asks nothing of the server; agreeing opens the link page and checks once the player is back.
TEST_F(DataTransferTest, TheRegistrationChecksOnlyAfterThePlayerAgrees) {
    Show("<OkCancelDialogUI/>");
    BackupRegistrationTask registration;
    result = R"({"result":0})";
    registration.Play(Note("declined"), Note("registered"));
    StepSeconds(0.5f);
    EXPECT_TRUE(Shows("Account Link"));
    Answer("Cancel");
    StepSeconds(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("declined"));
    EXPECT_THAT(sent, IsEmpty());
    for (int play = 0; play < 2; ++play) {
        registration.Play({}, Note("registered"));
        Answer("OK");
        ReturnFromThePage();
        EXPECT_THAT(sent, ElementsAre("130 {}"));
        // The page links the account of this device.
        EXPECT_THAT(opened, ElementsAre(EndsWith(fmt::format("/link/{}/reg/top?UUID={}&type=2",
                                                             MngApplicationSettingData::GameId(),
                                                             MngAuthentication::UUID()))));
        opened.clear();
        EXPECT_THAT(TakeHeard(), ElementsAre("registered"));
        sent.clear();
    }
}

// The offer to link an account is for a device that has none yet: one with a saved id is asked nothing,
// nothing is sent, and the offer never completes.
TEST_F(DataTransferTest, TheLinkOfferLeavesADeviceWithAnAccountAlone) {
    Show("<OkCancelDialogUI/>");
    SaveDataManager::Save("QA_UUID", "0f8e2c4a-5b1d-4e7f-9a3c-6d2b8e1f0a47");
    DataBackupTask backup;
    backup.Play(Note("completed"));
    StepSeconds(1);
    EXPECT_FALSE(Shows("Account Link"));
    EXPECT_THAT(sent, IsEmpty());
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_THAT(TakeHeard(), IsEmpty());
    EXPECT_EQ(SaveDataManager::Load("QA_UUID"), "0f8e2c4a-5b1d-4e7f-9a3c-6d2b8e1f0a47");

    SaveDataManager::Save("QA_UUID", "");
    DataBackupTask fresh;
    fresh.Play(Note("completed"));
    StepSeconds(1);
    EXPECT_TRUE(Shows("Account Link")) << "a device without an account is asked";
}

} // namespace
} // namespace kelm::title
