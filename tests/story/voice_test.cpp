/*
 * Follows a story's voice from a table row to audible sound. A bank name becomes a StoryVoiceData,
 * AdvVoiceData joins it with the player's choice, and AdventureVoiceManager takes that pair in
 * Init before the message window or the backlog can play cues from the bank. The earlier tests
 * compare plain values and table rows, while the later ones run real windows and listen through
 * Hear. The voice manager, the mounted assets and the tutorial flags are reached through static
 * calls, so the tests that change them also put them back.
 */
#include "content/sound/voice_handle.h"
#include "content/voice_content_test.h"
#include "master/story/story.h"
#include "story/adventure/panels/log_dialog_ui.h"
#include "story/adventure/panels/message_ui.h"
#include "story/adventure/voice/adventure_voice.h"
#include "story/message_window.h"
#include "story_kit/adventure_manager.h"
#include "support/player_test.h"
#include "ui/buttons/button_event.h"
#include "userdata/album/story_data.h"
#include "userdata/managers/mng_tutorial_flag.h"

#include <gmock/gmock.h>

namespace kelm::adventure {
namespace {

using namespace testing;

TEST(StoryVoice, OnlyANamedBankIsAVoice) {
    // The optional keeps a missing name apart from an empty one: both are invalid, but
    // CueSheetName gives back nullopt for the first and "" for the second. "NONE" is turned into
    // nullopt as well, so its text can't be read back.
    const std::tuple<optional<string>, bool, optional<string>> cases[] = {
        {"ADV_MAIN_000101", true, "ADV_MAIN_000101"},
        {"NONE", false, std::nullopt},
        {std::nullopt, false, std::nullopt},
        {"", false, ""},        // kept as it is, but names no bank
        {"none", true, "none"}, // names match exactly
    };
    for (const auto& [name, isValid, cueSheetName] : cases) {
        const StoryVoiceData voice(name);
        EXPECT_EQ(voice.IsValid(), isValid) << name.value_or("(none)");
        EXPECT_EQ(voice.IsInvalid(), !isValid) << name.value_or("(none)");
        EXPECT_EQ(voice.CueSheetName(), cueSheetName) << name.value_or("(none)");
    }
    EXPECT_TRUE(StoryVoiceData().IsInvalid());

    // A download needs both a valid bank and the flag set to true. The first three cases keep the
    // flag on and spoil the voice, with null among them, and the fourth keeps the voice and drops
    // the flag.
    const auto voiceOf = [](const char* name) { return New<StoryVoiceData>(name); };
    EXPECT_FALSE(AdvVoiceData(nullptr, true).IsDownload());
    EXPECT_FALSE(AdvVoiceData(voiceOf("NONE"), true).IsDownload());
    EXPECT_FALSE(AdvVoiceData(voiceOf(""), true).IsDownload());
    EXPECT_FALSE(AdvVoiceData(voiceOf("ADV_MAIN_000101"), false).IsDownload());
    EXPECT_TRUE(AdvVoiceData(voiceOf("ADV_MAIN_000101"), true).IsDownload());
}

using StoryRowVoice = SampleTablesTest;

// A row makes its voice once and keeps it, so every play of the story shares the one download task.
TEST_F(StoryRowVoice, TheRowKeepsItsOwnVoiceAndAStoryWithoutRowHasNone) {
    StoryTable::LoadFromCsv("1,MAIN,0,1,100,1,0,Opening,ADV_MAIN_000101\n"
                            "2,MAIN,1,1,100,0,0,Rain,NONE\n");
    const Ptr<StoryMst> row = StoryTable::FindAtStoryId(1);
    const Ptr<StoryVoiceData> voice = StoryVoiceData::Of(*row);
    // Stops the test here on null, since the next line dereferences the pointer.
    ASSERT_TRUE(voice);
    EXPECT_EQ(voice->CueSheetName(), "ADV_MAIN_000101");
    EXPECT_EQ(StoryVoiceData::Of(*row), voice);
    EXPECT_EQ(StoryVoiceData::Of(1), voice);
    EXPECT_EQ(StoryData(StoryDataP{1}).StoryVoiceData(), voice) << "a player's story gives its row's voice";

    EXPECT_TRUE(StoryVoiceData::Of(2)->IsInvalid());
    // A row without a bank keeps one invalid object too, so identity holds for silent rows as for
    // voiced ones.
    EXPECT_EQ(StoryVoiceData::Of(2), StoryVoiceData::Of(2));
    // An id with no row yields an invalid voice and not null, so a caller can ask IsInvalid
    // without a null check first.
    const Ptr<StoryVoiceData> unknown = StoryVoiceData::Of(99);
    ASSERT_TRUE(unknown);
    EXPECT_TRUE(unknown->IsInvalid());
}

using StoryLogTitle = SampleTablesTest;

TEST_F(StoryLogTitle, TheKindOfPageOrElseOfStoryNamesTheBacklog) {
    // The third and fourth columns supply the chapter and part: 3 and 2 in row 3 give "Chapter 3
    // Part 2: N", while chapter 0 in row 1 gives "Prologue: Opening". Row 2 shows neither its part
    // 9 nor its name.
    StoryTable::LoadFromCsv("1,MAIN,0,1,100,1,0,Opening,NONE\n"
                            "2,MAIN,3,9,1,0,1,Afterwards,NONE\n"
                            "3,MAIN,3,2,1,0,0,N,NONE\n"
                            "4,CHARA,0,5,0,0,0,Rin's Day,NONE\n"
                            "5,MEMORIAL,0,1,0,0,0,Card,NONE\n"
                            "6,EVENT,0,1,0,0,0,Fair,NONE\n");
    // A page type other than NONE wins over the story: id 3 changes from its chapter title to
    // "Idol Event", and id 99 gets "Guest Event" although it has no row. With NONE, an unknown id
    // falls back to the same "Story Log" as the EVENT row.
    const std::tuple<u32, AdventurePageTitleType, string> cases[] = {
        {1, AdventurePageTitleType::NONE, "Prologue: Opening"},
        {2, AdventurePageTitleType::NONE, "After Chapter 3"},
        {3, AdventurePageTitleType::NONE, "Chapter 3 Part 2: N"},
        {4, AdventurePageTitleType::NONE, "Idol Story"},
        {5, AdventurePageTitleType::NONE, "Memorial"},
        {6, AdventurePageTitleType::NONE, "Story Log"},
        {99, AdventurePageTitleType::NONE, "Story Log"},
        {3, AdventurePageTitleType::CHARA_EVENT, "Idol Event"},
        {99, AdventurePageTitleType::GUEST_EVENT, "Guest Event"},
    };
    for (const auto& [storyId, pageTitleType, title] : cases)
        EXPECT_EQ(AdventureUtils::GetLogDialogTitle(storyId, pageTitleType), title) << storyId;
}

class StoryVoiceChannels : public test::VoiceContentTest {
protected:
    StoryVoiceChannels()
        : VoiceContentTest({{"ADV_MAIN_000101.acb", test::ToneBank({"v1", "v2"}, "GAME_VOICE", {0.1f})},
                            {"ADV_MAIN_000102.acb", test::ToneBank({"v1"}, "GAME_VOICE", {0.1f})}}) {}
    // Runs before the base class is destroyed, so the manager lets go of its bank while the
    // fixture's content still exists, and the next test starts with no voice set.
    ~StoryVoiceChannels() override { AdventureVoiceManager::Cleanup(); }

    /// A message window that writes at once, with the first story's voices in.
    static Ref<MessageUI> OpenWindow() {
        AdventureVoiceManager::Init(AdvVoiceData(New<StoryVoiceData>("ADV_MAIN_000101"), true));
        const Ref<MessageUI> window = Build(MESSAGE_WINDOW)->GetComponent<MessageUI>();
        window->Init();
        // At this speed the three characters of "Hi." take 0.3 ms, so after one Hear only a voice
        // can still hold the window back.
        window->SetCharaPerSecond(10000);
        return window;
    }

    /// Plays `cueName` and tells whether it had ended by the time the call returned.
    static bool EndsAtOnce(bool condition, const string& cueName) {
        bool isEnded = false;
        AdventureVoiceManager::PlayVoice(condition, cueName, [&] { isEnded = true; });
        // Read before StopVoice, because stopping also runs the end callback and would make every
        // play look as if it had ended at once. Stopping before the return also matters because
        // the callback refers to a local variable.
        const bool atOnce = isEnded;
        AdventureVoiceManager::StopVoice();
        EXPECT_TRUE(isEnded) << cueName << " ends when it is stopped";
        return atOnce;
    }
};

TEST_F(StoryVoiceChannels, ASilentPlayOrLineEndsAtOnce) {
    EXPECT_TRUE(AdventureVoiceManager::IsInvalid());
    EXPECT_TRUE(EndsAtOnce(true, "v1")) << "no bank yet";

    AdventureVoiceManager::Init(AdvVoiceData(New<StoryVoiceData>("ADV_MAIN_000101"), false));
    EXPECT_TRUE(AdventureVoiceManager::IsInvalid()) << "the player chose to play it silent";

    AdventureVoiceManager::Init(AdvVoiceData(New<StoryVoiceData>("ADV_MAIN_000101"), true));
    EXPECT_FALSE(AdventureVoiceManager::IsInvalid());
    // The one audible case, which shows that the helper can tell a playing cue from a silent one.
    EXPECT_FALSE(EndsAtOnce(true, "v1"));
    EXPECT_TRUE(EndsAtOnce(true, "NONE"));
    EXPECT_TRUE(EndsAtOnce(true, ""));
    EXPECT_TRUE(EndsAtOnce(false, "v1")) << "skipping";

    bool isCommonEnded = false;
    // The story's bank is loaded and does hold a "v1", so ending at once shows that common voices
    // are not looked up there.
    AdventureVoiceManager::PlayCommonVocie("v1", [&] { isCommonEnded = true; });
    EXPECT_TRUE(isCommonEnded) << "no common bank is listed here";

    // The fixture's destructor calls Cleanup again, so it has to bear being repeated.
    AdventureVoiceManager::Cleanup();
    EXPECT_TRUE(AdventureVoiceManager::IsInvalid());
}

// A page of the backlog with a voice offers it while the story's bank is in, and plays it at a tap.
TEST_F(StoryVoiceChannels, ABacklogPageSpeaksItsVoiceAgain) {
    const Ptr<AssetSource> fonts = MakeFolderSource(CheckoutPath("build/content/files"));
    Assets::Mount(fonts);
    AdventureVoiceManager::Init(AdvVoiceData(New<StoryVoiceData>("ADV_MAIN_000101"), true));
    const Ref<SceneObject> canvas =
        Build(R"(<Layout><Use file="Layouts/Story/pieces.xml"/><Canvas><Backlog/></Canvas></Layout>)");
    const Ref<SceneObject> dialog = canvas->FindDeep("logDialogUI", true);
    const Ref<LogDialogUI> backlog = dialog->GetComponent<LogDialogUI>();
    backlog->Init();
    backlog->Open("Part 1", {LogItemUIData{"Mio", "[333333]Hello", "", 18, "v1"}});
    for (int i = 0; i < 3; ++i) Hear();
    const Ref<SceneObject> voiceButton = dialog->FindDeep("voiceButtonUI", true);
    ASSERT_TRUE(voiceButton->IsActiveInHierarchy());
    // Silence before the tap shows that opening the backlog does not itself play the voice.
    EXPECT_EQ(Hear(), 0);
    voiceButton->GetComponent<UIButtonEvent>()->mReleased();
    EXPECT_GT(Hear(), 0) << "v1";
    Assets::Unmount(fonts);
}

// The voice of a new page holds the window's wait until it has spoken; while skipping it does not speak.
TEST_F(StoryVoiceChannels, APageVoiceHoldsTheWaitAndASkipLeavesItSilent) {
    const Ptr<AssetSource> fonts = MakeFolderSource(CheckoutPath("build/content/files"));
    Assets::Mount(fonts);
    const Ref<MessageUI> window = OpenWindow();
    window->ShowMessage("Hi.", true, false, "v1", "NONE", [] {});
    EXPECT_GT(Hear(), 0);
    EXPECT_FALSE(window->IsWriting());
    // Between writing and waiting there is a third state: the text is complete, but the voice has
    // not finished.
    EXPECT_FALSE(window->IsWaiting()) << "v1 speaks";
    for (int i = 0; i < 5; ++i) Hear();
    EXPECT_FALSE(window->IsWriting());
    EXPECT_TRUE(window->IsWaiting());

    // Despite its name this call hands the window a predicate, which here reports skipping from
    // now on.
    window->IsSkipping([] { return true; });
    // The same call as before, so the difference comes from skipping alone: no sound, and the
    // window already waits after one Hear, where it did not the first time.
    window->ShowMessage("Hi.", true, false, "v1", "NONE", [] {});
    EXPECT_EQ(Hear(), 0);
    EXPECT_TRUE(window->IsWaiting());
    Assets::Unmount(fonts);
}

// A line that goes on with its page neither cuts the page's voice short nor starts its own: v1 speaks for
// half a second and v2 would have spoken from 0.4 s to 0.9 s.
TEST_F(StoryVoiceChannels, AContinuingLineLeavesThePageVoiceAloneAndStartsNone) {
    const Ptr<AssetSource> fonts = MakeFolderSource(CheckoutPath("build/content/files"));
    Assets::Mount(fonts);
    const Ref<MessageUI> window = OpenWindow();
    window->ShowMessage("Hi.", true, true, "v1", "NONE", [] {});
    EXPECT_GT(Hear(), 0);
    EXPECT_GT(Hear(), 0);
    // The text is the whole page so far, and the false marks it as a continuation. Two Hears have
    // brought the time to 0.4 s, so the next covers 0.4 to 0.6 s and catches the end of v1, and
    // the one after would catch v2 if it had started.
    window->ShowMessage("Hi. Bye.", false, true, "v2", "NONE", [] {});
    EXPECT_GT(Hear(), 0) << "v1 speaks to its end";
    EXPECT_EQ(Hear(), 0) << "v2 is not heard";
    EXPECT_TRUE(window->IsWaiting());
    Assets::Unmount(fonts);
}

TEST_F(StoryVoiceChannels, TheTutorialFetchesEachPrologueBankOnce) {
    // Rows 101 and 102 share a bank, which is listed once, and 103 has none. Row 10101 belongs to
    // chapter 1, so its bank is left out although the fixture provides that file.
    StoryTable::LoadFromCsv("101,MAIN,0,1,100,1,0,One,ADV_MAIN_000101\n"
                            "102,MAIN,0,2,100,1,0,Two,ADV_MAIN_000101\n"
                            "103,MAIN,0,3,100,1,0,Three,NONE\n"
                            "10101,MAIN,1,1,1,0,0,Four,ADV_MAIN_000102\n");
    List<string> names;
    for (const MiddlewareVersionData& file : AdventureUtils::GetTutorialDownloadVoiceList())
        names.push_back(file.FileName);
    EXPECT_THAT(names, ElementsAre("ADV_MAIN_000101.acb"));

    // The table is unchanged, so the flag alone empties the list.
    MngTutorialFlag::SetTutorialFlag(true, TUTORIAL_FLAG::ADV_AFTER_LIVE_PLAY);
    EXPECT_THAT(AdventureUtils::GetTutorialDownloadVoiceList(), testing::IsEmpty())
        << "the prologues are behind";
    MngTutorialFlag::Clear();
}

} // namespace
} // namespace kelm::adventure
