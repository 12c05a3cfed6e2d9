#pragma once

#include "content/content_test.h"
#include "content/sound/middleware_sound_manager.h"
#include "content/sound/sound_download_task.h"
#include "platform/audio/audio.h"
#include "support/tones.h"

namespace kelm::test {

/// Voice banks on the content server, installed on a device that then plays offline through the loopback
/// output, beside the shipped bank of effects.
class VoiceContentTest : public ContentTest {
protected:
    /// Each bank by its file name.
    explicit VoiceContentTest(const std::map<string, Bytes>& banks) {
        WriteFileAtomically(shipped / "Sounds/Se/LOCAL.acb", ToneBank({"click"}, "GAME_SE", {0.2f}));
        WriteFileAtomically(
            shipped / "Sounds/MiddlewareLocalSoundList.json",
            Packed(JsonMiddlewareVersionTable{{{"LOCAL.acb", "Se", "SE", 1, "LOCAL", "NONE", 0}}}));
        JsonMiddlewareVersionTable list;
        for (const auto& [fileName, bank] : banks) {
            served["Sounds/All/" + fileName] = {.Body = bank};
            list.Table.push_back({fileName, "All", "VOICE", 1, "FIRST", "NONE", u32(bank.size())});
        }
        served["Sounds/MiddlewareVersionList.json"] = {.Body = Packed(list)};
        GoOffline();
        Audio::Open(Audio::Output::Loopback);
        MiddlewareSoundManager::Clear();
        SceneObject::Create("SoundSystemScene")->AddComponent<MiddlewareSoundManager>();
        EXPECT_TRUE(Succeeds(MiddlewareSoundManager::CallOrAdd));
        // Offline too, a listed bank is on the device only once it has been installed.
        EXPECT_TRUE(Succeeds([](Action<> done, Action<>) { SoundBulkDounloadTask().Play(done); }));
    }
    ~VoiceContentTest() override { Audio::Close(); }

    /// Plays a frame of a fifth of a second, and gives how loud it is.
    static float Hear() {
        Frame::Step(0.2f, false);
        return AmplitudeOf(Audio::Mix(0.2f));
    }
};

} // namespace kelm::test
