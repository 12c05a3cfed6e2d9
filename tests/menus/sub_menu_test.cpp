/*
 * Runs three tasks of the sub menu from start to finish: signing in to the games service, clearing
 * the caches and deleting the story voices. Each run gets a Note as its callback, time is stepped
 * so that dialogs and scenes can follow, and the test then reads the texts on screen and the notes
 * heard. The sign-in flag, the cache handler and the data folder live outside the fixtures, so
 * they are set back afterwards.
 */
#include "app/frame_test.h"
#include "base/files.h"
#include "content/sound/middleware_sound_manager.h"
#include "core/kelm_utils.h"
#include "menus/sub_menu/sub_menu_tasks.h"
#include "platform/device/folders.h"
#include "platform/device/outside_services.h"
#include "platform/scene/scenes.h"
#include "support/temp_folder.h"
#include "ui/dialogs/info_bar.h"
#include "ui/kit_test.h"

namespace kelm::sub_menu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class AchievementTaskTest : public KitTest {
protected:
    AchievementTaskTest() {
        Show("<OkDialogUI/><InfoBarUI/>");
        // The bar is handed over as the shared instance by hand. With no bar in the layout, at(0)
        // throws instead of reading past the end.
        InfoBarUI::SetInstance(Scenes::FindComponents<InfoBarUI>(true).at(0));
    }
    // A test here turns the flag off, and the next one would otherwise inherit that.
    ~AchievementTaskTest() override { GamesService::SetCanSignIn(true); }
};

// Whatever the device says of the service beforehand, the entry signs in rather than refusing.
TEST_F(AchievementTaskTest, ADeviceThatDoubtsTheServiceStillSignsIn) {
    GamesService::SetCanSignIn(false);
    AchievementTask::Play({}, Note("done"));
    StepSeconds(0.5f);
    EXPECT_THAT(Texts(), IsEmpty()) << "no sign-in error";
    EXPECT_TRUE(GamesService::IsSignedIn());
    EXPECT_THAT(TakeHeard(), ElementsAre("done"));
}

TEST_F(AchievementTaskTest, WithTheServiceItSignsInAndOpensTheAchievements) {
    AchievementTask::Play({}, Note("signed in"));
    StepSeconds(0.5f);
    EXPECT_TRUE(GamesService::IsSignedIn());
    EXPECT_THAT(Texts(), IsEmpty());
    // No time is stepped after this call, so once signed in the task has to report back within
    // Play itself.
    AchievementTask::Play({}, Note("again"));
    EXPECT_THAT(TakeHeard(), ElementsAre("signed in", "again"));
}

class CacheClearTaskTest : public FrameTest {
protected:
    CacheClearTaskTest() {
        Show("<OkCancelDialogUI/>");
        cleared = KelmUtils::GetWiring().cacheClear += [this] {
            // Notes which scene is loaded at the moment the event fires, since checking after the
            // run would not show when the caches went.
            m_heard.push_back(Scenes::IsLoaded("TitleScene") ? "cleared at the title"
                                                             : "cleared on the menu");
        };
    }
    // The handler captures this fixture, so it must be gone before the fixture is.
    ~CacheClearTaskTest() override { KelmUtils::GetWiring().cacheClear.Remove(cleared); }

    EventToken cleared;
};

// The caches go only once the title is in, so nothing that a menu still shows loses its assets; a cancelled
// question changes nothing, and the next run asks again.
TEST_F(CacheClearTaskTest, AsksThenEmptiesTheCachesOnlyAtTheTitle) {
    CacheClearTask task;
    task.Play(Note("done"));
    StepSeconds(0.5f);
    TapText("Cancel");
    StepSeconds(1);
    // Neither the handler nor the callback has run: a cancelled play does not report done.
    EXPECT_THAT(m_heard, IsEmpty());

    task.Play(Note("done"));
    StepSeconds(0.5f);
    TapText("OK");
    StepSeconds(2);
    EXPECT_THAT(TakeHeard(), ElementsAre("cleared at the title", "done"));
}

// Only the story voices go, and a missing folder of them is made, empty; a cancelled question changes
// nothing.
TEST_F(FrameTest, DeletingTheStoryVoicesEmptiesTheirFolderAlone) {
    Show("<OkCancelDialogUI/><InfoBarUI/>");
    InfoBarUI::SetInstance(Scenes::FindComponents<InfoBarUI>(true).at(0));
    const test::TempFolder device;
    Folders::SetData(device.Path());
    const std::filesystem::path sounds = MiddlewareSoundManager::InstallUrl();
    // The voice folder is derived from this path and removed below, so the test stops here unless
    // it lies inside the temporary folder.
    ASSERT_EQ(sounds, device / "Sounds");
    const auto voices = sounds / "Temp/AdvScenarioVoice";
    WriteFileAtomically((sounds / "Se/KEEP.acb").string(), "kept");
    DeleteScenarioVoiceTask task;
    // The first pass starts without the folder, the second with one file in it.
    for (const bool isThere : {false, true}) {
        SCOPED_TRACE(isThere);
        // This also removes the empty folder that the first pass leaves behind; a path that does
        // not exist is no error.
        std::filesystem::remove_all(voices);
        if (isThere) WriteFileAtomically((voices / "STORY.acb").string(), "voice");
        task.Play(Note("cancelled"));
        StepSeconds(0.5f);
        TapText("Cancel");
        StepSeconds(1);
        // Cancelling neither creates the missing folder nor deletes the present one.
        EXPECT_EQ(std::filesystem::exists(voices), isThere);
        task.Play(Note("done"));
        StepSeconds(0.5f);
        TapText("OK");
        StepSeconds(0.5f);
        // is_empty throws on a missing path, so is_directory has to be asked first.
        EXPECT_TRUE(std::filesystem::is_directory(voices) && std::filesystem::is_empty(voices));
        EXPECT_TRUE(Shows("The story voices have been deleted."));
        EXPECT_TRUE(std::filesystem::exists(sounds / "Se/KEEP.acb"));
        EXPECT_THAT(TakeHeard(), ElementsAre("done"));
        // Lets time pass between the passes, so that the second does not find the message of the
        // first still showing.
        StepSeconds(5);
    }
    Folders::SetData({});
}

} // namespace
} // namespace kelm::sub_menu
