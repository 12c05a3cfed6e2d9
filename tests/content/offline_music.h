#pragma once

#include "content/content_test.h"
#include "content/sound/middleware_sound_manager.h"
#include "content/sound/sound_download_task.h"
#include "support/tones.h"

namespace kelm::test {

/// A device offline with one downloaded music sheet beside the local effects.
class OfflineMusicTest : public ContentTest {
protected:
    ~OfflineMusicTest() override { Audio::Close(); }

    /// Serves the sheet `name` with this bank, starts the sound system and installs the sheet through the
    /// download, as the title does.
    void StartSound(const string& name, const Bytes& bank) {
        served["Sounds/All/" + name + ".acb"] = {.Body = bank};
        served["Sounds/MiddlewareVersionList.json"] = {
            .Body = Packed(JsonMiddlewareVersionTable{
                {{name + ".acb", "All", "BGM", 1, "FIRST", "NONE", u32(bank.size())}}})};
        served["Sounds/MiddlewareLocalSoundList.json"] = {
            .Body = Packed(JsonMiddlewareVersionTable{{{"LOCAL.acb", "Se", "SE", 1, "LOCAL", "NONE", 0}}})};
        served["Sounds/Se/LOCAL.acb"] = {.Body = ToneBank({"click"}, "GAME_SE", {0.2f})};
        GoOffline();
        SceneObject::Create("SoundSystemScene")->AddComponent<MiddlewareSoundManager>();
        EXPECT_TRUE(Succeeds(MiddlewareSoundManager::CallOrAdd));
        EXPECT_TRUE(Succeeds([](Action<> done, Action<>) { SoundBulkDounloadTask().Play(done); }));
    }
};

} // namespace kelm::test
