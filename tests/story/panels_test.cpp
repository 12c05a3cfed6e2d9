#include "master/charas/chara_clothes.h"
#include "master/story/story.h"
#include "platform/render/image.h"
#include "platform/render/texture.h"
#include "platform/widgets/inspection.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/sprite.h"
#include "story/adventure/panels/chara_profile_ui.h"
#include "story/adventure/panels/choice_ui.h"
#include "story/adventure/panels/log_dialog_ui.h"
#include "story/adventure/panels/menu_ui.h"
#include "story/adventure/panels/message_ui.h"
#include "story/adventure/panels/play_adventure_check_ui.h"
#include "story/adventure/panels/telop_ui.h"
#include "story/adventure/stage/background_manager.h"
#include "story/message_window.h"
#include "support/sound_effects.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"
#include "ui/kit_test.h"

namespace kelm::adventure {
namespace {

TEST(StoryChoices, TheTakenIndicesAreKeptInOrder) {
    ChoicResultData result;
    result.SetSelectId(1);
    result.SetSelectId(0);
    EXPECT_EQ(result.SelectChoiceId(), List<int>({1, 0}));
    EXPECT_EQ(result.GetSelectChoicId(0), 1);
    EXPECT_EQ(result.GetSelectChoicId(1), 0);
    EXPECT_EQ(result.GetSelectChoicId(2), -1);
    EXPECT_EQ(result.GetSelectChoicId(-1), -1);
    result.Clear();
    EXPECT_EQ(result.GetSelectChoicId(0), -1);
}

class StoryMenu : public KitTest {
protected:
    /// A story's backgrounds and interface, and a profile presentation over them.
    Ref<SceneObject> BuildProfileCanvas() {
        const Ref<SceneObject> canvas = Build(R"(<Layout><Use file="Layouts/Story/pieces.xml"/><Canvas>
            <Widget name="backgrounds" with="BackgroundManager" blurTextureUI="blurBg">
              <Picture name="backBg" with="TextureUI"/><Picture name="frontBg" with="TextureUI"/>
            </Widget><Picture name="blurBg" with="UIBlurTexture"/><Widget name="baseLayer"/><Profile/></Canvas></Layout>)");
        StepFrames();
        return canvas;
    }
};

TEST_F(StoryMenu, ProfilePicturesAreCachedUntilClearedAndAProfileWithoutClothesHasNone) {
    EXPECT_EQ(ProfileNameUI::GetNameTexPath(7), "Textures/CharacterName/charaname_text_007.png");
    EXPECT_EQ(ProfileNameUI::GetNameTexPath(1234), "Textures/CharacterName/charaname_text_1234.png");

    const string path = "Textures/Adventure/still_bell.png";
    int loadCount = 0;
    const auto count = [&](const Ptr<Texture>& texture) {
        EXPECT_TRUE(texture);
        ++loadCount;
    };
    for (int round = 0; round < 2; ++round) {
        CharaProfileUI::LoadTexture(path, count);
        EXPECT_EQ(loadCount, 0) << "the first load comes in a later frame";
        StepFrames(5);
        EXPECT_EQ(loadCount, 1);
        CharaProfileUI::LoadTexture(path, count);
        EXPECT_EQ(loadCount, 2) << "a cached picture comes inside the call";
        CharaProfileUI::Clear();
        loadCount = 0;
    }

    CharaProfileMst stranger;
    stranger.m_charaImageId = 9999;
    bool isReported = false;
    CharaProfileUI::LoadTexture(stranger, [&](const Ptr<Texture>& body, const Ptr<Texture>& name) {
        EXPECT_FALSE(body || name);
        isReported = true;
    });
    EXPECT_TRUE(isReported);
}

TEST_F(StoryMenu, AProfileRunsUntilItIsTakenOffTheScreenAndWithoutARowEndsAtOnce) {
    const Ref<SceneObject> canvas = BuildProfileCanvas();
    const Ref<CharaProfileUI> profile = canvas->GetComponentInChildren<CharaProfileUI>(true);
    int endCount = 0;
    const auto count = [&] { ++endCount; };

    profile->Play(4, count);
    StepSeconds(1);
    EXPECT_EQ(endCount, 0);
    EXPECT_TRUE(canvas->FindDeep("root", true)->IsActiveSelf());
    EXPECT_TRUE(canvas->FindDeep("nameTextureUI", true)->GetComponent<Picture>()->GetTexture())
        << "pictures that were not preloaded are loaded";
    profile->Cleanup();
    EXPECT_EQ(endCount, 1);

    profile->Play(0, count);
    profile->Play(999, count);
    EXPECT_EQ(endCount, 3) << "id 0 and an unknown id end at once";
    CharaProfileUI::Clear();
}

// The entrance takes two seconds and the words a little more; a tap counts only once they are being written.
TEST_F(StoryMenu, AProfileTakesATapToEndItsWordsAndAnotherToLeave) {
    const Ref<SceneObject> canvas = BuildProfileCanvas();
    const Ref<CharaProfileUI> profile = canvas->GetComponentInChildren<CharaProfileUI>(true);
    const Ref<UIButtonEvent> hit = canvas->FindDeep("hitUI", true)->GetComponent<UIButtonEvent>();
    int endCount = 0;
    profile->Play(4, [&] { ++endCount; });
    StepSeconds(0.5f);
    hit->mReleased();
    StepSeconds(2.5f);
    EXPECT_EQ(endCount, 0) << "a tap in the entrance is not kept for later";
    hit->mReleased();
    StepSeconds(1);
    EXPECT_EQ(endCount, 0) << "the tap that completes the words does not also close";
    EXPECT_TRUE(canvas->FindDeep("root", true)->IsActiveSelf());
    hit->mReleased();
    StepSeconds(1);
    EXPECT_EQ(endCount, 1);
    EXPECT_FALSE(canvas->FindDeep("root", true)->IsActiveSelf());
    CharaProfileUI::Clear();
}

// The name plate keeps the picture of the idol it shows; each part leaves again by its own reverse step.
TEST_F(StoryMenu, TheNamePlateKeepsItsIdolsPictureAndThePartsHideByTheirOwnSteps) {
    const Ref<SceneObject> canvas = BuildProfileCanvas();
    canvas->FindDeep("root", true)->SetActive(true);
    StepFrames();
    const Ref<ProfileNameUI> plate = canvas->GetComponentInChildren<ProfileNameUI>(true);
    const Ref<Picture> name = canvas->FindDeep("nameTextureUI", true)->GetComponent<Picture>();
    const auto first = New<Texture>(Image(4, 2, {0, 255, 0}));
    const auto second = New<Texture>(Image(4, 2, {255, 0, 0}));
    plate->Setup(7, first);
    plate->Setup(7, second);
    EXPECT_EQ(name->GetTexture(), first) << "the same idol keeps her picture";
    plate->Setup(8, second);
    EXPECT_EQ(name->GetTexture(), second);

    plate->Init();
    EXPECT_EQ(Vec2(plate->LocalPosition()), Vec2(1100, 84)) << "the window waits to slide in";
    plate->ShowWindow();
    StepSeconds(0.3f);
    EXPECT_EQ(Vec2(plate->LocalPosition()), Vec2(220, 84));
    plate->HideWindow();
    StepSeconds(0.3f);
    EXPECT_EQ(Vec2(plate->LocalPosition()), Vec2(1100, 84));

    const Ref<Widget> backdrop = canvas->FindDeep("profileBackgroundUI", true)->GetComponent<Widget>();
    const Ref<ProfileBackgroundUI> background = backdrop->GetComponent<ProfileBackgroundUI>();
    background->Show();
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(backdrop->Alpha(), 1);
    background->Hide();
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(backdrop->Alpha(), 0);
}

/// A label written at ten characters a second, with the given extra delays.
class StoryWriter : public StoryMenu {
protected:
    Ref<MessageWriteEffect> ShowWriter(const string& delays) {
        Show(fmt::format(
            R"(<Label name="text" size="400 100" with="MessageWriteEffect" charsPerSecond="10" {}/>)",
            delays));
        return Get<MessageWriteEffect>("text");
    }
};

/// Runs the clock on to each time, counted from now, and checks how many characters are written by then.
void ExpectWrittenAt(const MessageWriteEffect& writer,
                     std::initializer_list<std::pair<float, size_t>> shown) {
    float now = 0;
    for (const auto& [at, offset] : shown) {
        StepSeconds(at - now);
        now = at;
        EXPECT_EQ(writer.CurrentOffset(), offset) << at;
    }
}

// One character a tenth of a second; half a second more after a sentence that ends a word, and 0.3 s more
// after a line feed.
TEST_F(StoryWriter, TheWriterPausesAfterSentencesAndLineFeedsAndAContinuedLineResumesOneCharacterBack) {
    const Ref<MessageWriteEffect> writer = ShowWriter(R"(delayOnPeriod="0.5" delayOnNewLine="0.3")");
    int endCount = 0;
    const auto count = [&] { ++endCount; };
    // H at 0, i .1, "." .2, " " .8, a .9, "." 1.0 (inside a word: no pause), b 1.1, line feed 1.2, c 1.6.
    writer->Play("Hi. a.b\nc", false, count);
    ExpectWrittenAt(*writer,
                    {{0.05f, 1}, {0.25f, 3}, {0.75f, 3}, {0.85f, 4}, {1.15f, 7}, {1.55f, 8}, {1.65f, 9}});
    EXPECT_EQ(endCount, 1);
    EXPECT_FALSE(writer->IsWriting());

    // The page so far stays; its last character is written again, and the new part follows it.
    writer->Play("Hi. a.b\nc d", true, count);
    EXPECT_EQ(writer->CurrentOffset(), 9u);
    StepSeconds(0.15f);
    EXPECT_EQ(writer->CurrentOffset(), 10u);
    writer->Play("New", false, count);
    EXPECT_EQ(endCount, 2) << "a write cut short shows its text and ends first";
    EXPECT_EQ(writer->CurrentOffset(), 1u);
    writer->Finish();
    writer->Finish();
    EXPECT_EQ(writer->CurrentOffset(), 3u);
    EXPECT_EQ(endCount, 3);
}

// A carriage return kept inside a line draws nothing but takes its own step: in "a\r\nb" the b comes after
// a, the return at .1 and the line feed at .2, with its 0.3 s more.
TEST_F(StoryWriter, TheWriterGivesACarriageReturnItsOwnStep) {
    const Ref<MessageWriteEffect> writer = ShowWriter(R"(delayOnNewLine="0.3")");
    int endCount = 0;
    writer->Play("a\r\nb", false, [&] { ++endCount; });
    StepSeconds(0.55f);
    EXPECT_EQ(writer->CurrentOffset(), 3u);
    EXPECT_EQ(endCount, 0) << "b is not written yet";
    StepSeconds(0.1f);
    EXPECT_EQ(endCount, 1);
}

// A tag is written whole, in one step with the character after it; each step is timed by the character where
// it began. In "Wow![ff0000] Red[-]" the "!" is followed by the tag's "[", so it ends no sentence and earns
// no pause; the space comes with the tag at .4, R .5, e .6, d .7, and the closing tag takes the step at .8.
TEST_F(StoryWriter, TheWriterWritesATagWholeAndTimesTheStepByWhereItBegan) {
    const Ref<MessageWriteEffect> writer = ShowWriter(R"(delayOnPeriod="0.5")");
    int endCount = 0;
    writer->Play("Wow![ff0000] Red[-]", false, [&] { ++endCount; });
    ExpectWrittenAt(*writer, {{0.35f, 4}, {0.45f, 13}, {0.55f, 14}, {0.75f, 16}});
    EXPECT_EQ(endCount, 0);
    StepSeconds(0.1f);
    EXPECT_EQ(endCount, 1);
    EXPECT_EQ(writer->CurrentOffset(), 19u);
}

// A line that goes on with its page ends as soon as it is written; the line that ends the page waits for a
// tap, with the arrow, and a tap while it writes only completes it. While skipping a line ends at once.
// Only the tap that turns a waiting page sounds the feed, and not while skipping.
TEST_F(StoryMenu, TheWindowEndsAPagesLinesByThemselvesAndItsLastOnATap) {
    test::SoundEffects sounds("SE", {"feed"}, "MESSAGE_FEED,SE,feed,\n");
    const auto feeds = [&] {
        sounds.Listen(0);
        return sounds.StartsOf("feed").size();
    };
    Show(MESSAGE_WINDOW);
    const Ref<MessageUI> window = Get<MessageUI>("message");
    const Ref<Widget> arrow = Get<Widget>("arrowUI");
    window->Init();
    window->SetCharaPerSecond(10);
    int endCount = 0;
    const auto count = [&] { ++endCount; };

    // A line that ends by itself is still being written as its end is told.
    optional<bool> isWritingAtEnd;
    EXPECT_TRUE(window->ShowMessage("One", true, true, "NONE", "NONE", [&] {
        isWritingAtEnd = window->IsWriting();
        count();
    }));
    EXPECT_TRUE(window->IsWriting());
    StepSeconds(0.5f);
    EXPECT_EQ(endCount, 1) << "written, so ended";
    EXPECT_EQ(isWritingAtEnd, true);
    EXPECT_FALSE(window->IsWriting());
    EXPECT_FALSE(arrow->IsActiveSelf());

    window->ShowMessage("OneTwo", false, false, "NONE", "NONE", count);
    EXPECT_TRUE(window->IsWriting());
    window->Next();
    EXPECT_FALSE(window->IsWriting()) << "the first tap completes the text";
    EXPECT_EQ(endCount, 1);
    EXPECT_TRUE(arrow->IsActiveSelf());
    EXPECT_TRUE(window->IsWaiting());
    EXPECT_EQ(feeds(), 0u);
    window->Next();
    EXPECT_EQ(endCount, 2);
    EXPECT_EQ(feeds(), 1u);
    EXPECT_FALSE(arrow->IsActiveSelf());
    window->Next();
    EXPECT_EQ(endCount, 2) << "nothing waits";

    // A tap on a line that ends by itself completes it, which ends it, once and without the feed.
    window->ShowMessage("Four", true, true, "NONE", "NONE", count);
    EXPECT_TRUE(window->IsWriting());
    window->Next();
    EXPECT_EQ(endCount, 3);
    EXPECT_FALSE(window->IsWriting());
    EXPECT_FALSE(arrow->IsActiveSelf());
    window->Next();
    StepSeconds(0.5f);
    EXPECT_EQ(endCount, 3);
    EXPECT_EQ(feeds(), 1u);

    window->IsSkipping([] { return true; });
    EXPECT_FALSE(window->ShowMessage("Three", true, false, "v1", "NONE", count));
    EXPECT_EQ(endCount, 4) << "whole at once, with no tap";
    EXPECT_FALSE(window->IsWriting());
    EXPECT_FALSE(arrow->IsActiveSelf());
    EXPECT_EQ(feeds(), 1u) << "a skip turns the page without a sound";
}

// The interval between letters is kept within 0.0001 s and 1 s, and its inverse truncated: 0.018 s writes 55
// letters a second, where rounding would give 56. The name plate shows for a name, at least 210 wide.
TEST_F(StoryMenu, TheIntervalGivesWholeLettersASecondAndThePlateFollowsTheName) {
    Show(MESSAGE_WINDOW);
    const Ref<MessageUI> window = Get<MessageUI>("message");
    window->Init();
    const std::pair<float, size_t> cases[] = {{0.018f, 53}, {0, 80}, {2, 1}};
    for (const auto& [interval, shown] : cases) {
        window->SetTextInterval(interval);
        window->ShowMessage(string(80, 'a'), true, true, "NONE", "NONE", [] {});
        StepSeconds(0.95f); // letters at 0, 1/55 s, ... : 53 by 0.95 s
        EXPECT_EQ(Get<MessageWriteEffect>("text")->CurrentOffset(), shown) << interval;
    }

    const Ref<Widget> plate = Get<Widget>("nameSheetUI");
    window->SetName(" ");
    EXPECT_FALSE(plate->IsActiveSelf()) << "a blank name";
    window->SetName("Mio");
    EXPECT_TRUE(plate->IsActiveSelf());
    EXPECT_EQ(plate->Width(), 210);
    window->SetName("Mio, Yuzu, Sana, Rinne and Koharu");
    EXPECT_GT(plate->Width(), 210);
    EXPECT_EQ(plate->Width(), Get<Label>("nameUI")->Width() + 22);
}

TEST_F(StoryMenu, TheDrawerSlidesBetweenItsPlacesAndRefusesTapsMeanwhile) {
    Show(
        R"(<Widget name="menu" with="MenuUI" openedPosX="-300" closedPosX="0" openDuration="0.2" openEase="Linear">
              <TextButton name="openButtonUI" text="Menu"><Sprite name="arrowUI"/></TextButton>
              <TextButton name="autoButtonUI" text="Auto" y="100"/>
              <TextButton name="skipButtonUI" text="Skip" y="200"/>
              <TextButton name="logButtonUI" text="Log" y="-100"/>
              <TextButton name="hideButtonUI" text="Hide" y="-200"/>
            </Widget>)");
    const Ref<MenuUI> menu = Get<MenuUI>("menu");
    int autoCount = 0;
    menu->mCanRelease(Weak(menu, &MenuUI::IsNotMoving));
    menu->mReleasedAutoButtonUI([&] { ++autoCount; });
    menu->Init();

    menu->Open(true);
    EXPECT_TRUE(menu->IsMoving());
    EXPECT_EQ(Get<Sprite>("arrowUI")->SpriteName(), "window_frame_adv_arrow_right")
        << "at the start of the slide";
    StepSeconds(0.1f);
    EXPECT_NEAR(menu->GetLocalPositionX(), -150, 10);
    TapText("Auto");
    EXPECT_EQ(autoCount, 0) << "refused while it slides";
    StepSeconds(0.15f);
    EXPECT_FALSE(menu->IsMoving());
    EXPECT_EQ(menu->GetLocalPositionX(), -300);
    TapText("Auto");
    EXPECT_EQ(autoCount, 1);

    menu->Open(false);
    EXPECT_EQ(Get<Sprite>("arrowUI")->SpriteName(), "window_frame_adv_arrow_left");
    StepSeconds(0.25f);
    EXPECT_EQ(menu->GetLocalPositionX(), 0);
    menu->CanSkip(false);
    EXPECT_FALSE(Get<UIButtonEvent>("skipButtonUI")->IsActiveSelf());

    for (const auto& [isAuto, sprite] : {std::pair(true, "button_adv_auto_on"), {false, "button_adv_auto"}}) {
        menu->SetAutoModeState(isAuto);
        EXPECT_EQ(Get<Sprite>("autoButtonUI")->SpriteName(), sprite) << isAuto;
    }
}

class StoryChoicePanel : public KitTest {
protected:
    StoryChoicePanel() {
        Show(R"(<Widget name="choices" with="ChoiceUI" choiceButtonUIList="choice*">
                  <Sprite name="filter" sprite="fade"/>
                  <Grid name="uiGrid" arrangement="Vertical" cell="0 80">
                    <Repeat count="3">
                      <Widget name="choice$i" with="ChoiceButtonUI" textUI="label"><TextButton name="buttonUI"/></Widget>
                    </Repeat>
                  </Grid>
                </Widget>)");
        panel = Get<ChoiceUI>("choices");
        panel->Init();
    }

    void Offer(const List<string>& settings) {
        List<Choice> choices;
        for (const string& setting : settings) choices.push_back(Choice(setting));
        panel->Show(choices, [this](int index, const string& label) {
            reports.push_back(fmt::format("{} {}", index, label));
        });
        StepFrames();
    }

    Ref<ChoiceUI> panel;
    List<string> reports;
};

// The voice question of a story: where it may be cancelled, the close button and the back key close it
// without an answer; where it may not, there is no close button and the back key leaves it open.
TEST_F(StoryMenu, TheVoiceQuestionIsCancelledOnlyWhereItMayBe) {
    StoryMst story;
    story.m_storyName = "Rain";
    const auto closeButton = [] {
        for (const Inspection::Tappable& target : Inspection::Tappables())
            if (target.object->Name() == "closeButtonUI" && target.point) return target.point;
        return optional<Vec2>();
    };
    for (const bool canCancel : {true, false}) {
        for (const bool byBack : {true, false}) {
            if (!canCancel && !byBack) continue;
            SCOPED_TRACE(
                fmt::format("{} by {}", canCancel ? "may cancel" : "may not", byBack ? "back" : "close"));
            const Ref<SceneObject> canvas = Build(
                R"(<Layout><Use file="Layouts/Story/pieces.xml"/><Canvas><VoiceQuestion/></Canvas></Layout>)");
            const Ref<SceneObject> dialog = canvas->FindDeep("playAdvCheckUI", true);
            const auto question = dialog->GetComponent<PlayAdventureCheckUI>();
            question->Open(story, canCancel,
                           [this](bool isVoice) { m_heard.push_back(isVoice ? "voice" : "none"); });
            StepSeconds(0.5f);
            EXPECT_EQ(closeButton().has_value(), canCancel);
            if (byBack)
                PressBack();
            else
                Tap(Canvas::ScreenToDesign(*closeButton()));
            StepSeconds(0.5f);
            EXPECT_THAT(TakeHeard(), testing::IsEmpty());
            EXPECT_EQ(dialog->GetComponent<UIDialogBase>()->IsOpen(), !canCancel);
        }
    }
}

// The backlog says so when it has nothing to show, offers a voice only where a page has one, and its dimmed
// background closes it; its title sits on a plate at least 428 wide.
TEST_F(StoryMenu, TheBacklogShowsItsPagesOrSaysItHasNone) {
    const Ref<SceneObject> canvas =
        Build(R"(<Layout><Use file="Layouts/Story/pieces.xml"/><Canvas><Backlog/></Canvas></Layout>)");
    const Ref<SceneObject> dialog = canvas->FindDeep("logDialogUI", true);
    const auto backlog = dialog->GetComponent<LogDialogUI>();
    const auto isShown = [&](string_view name) {
        return dialog->FindDeep(name, true)->IsActiveInHierarchy();
    };
    backlog->Init();
    backlog->Open("Part 1", {});
    StepSeconds(0.5f);
    EXPECT_TRUE(isShown("emptyLabelUI"));
    EXPECT_EQ(dialog->FindDeep("titleLabelUI", true)->GetComponent<Label>()->Text(), "Part 1");
    EXPECT_EQ(dialog->FindDeep("titleBaseUI", true)->GetComponent<Widget>()->Width(), 428);

    backlog->Open("Part 1", {LogItemUIData{"Mio", "[333333]Hello", "", 18, "NONE"}});
    StepSeconds(0.5f);
    EXPECT_FALSE(isShown("emptyLabelUI"));
    EXPECT_TRUE(isShown("nameLabelUI"));
    EXPECT_FALSE(isShown("voiceButtonUI")) << "no voice to play";
    TapObject("fadeUI");
    StepSeconds(0.5f);
    EXPECT_FALSE(dialog->GetComponent<UIDialogBase>()->IsOpen());
}

// The question names the story by its kind, greys the voice button of a story without voice, and its dimmed
// area cancels only where the question may be cancelled.
TEST_F(StoryMenu, TheVoiceQuestionNamesTheStoryAndGreysAMissingVoice) {
    const auto tappable = [](const char* name) {
        for (const Inspection::Tappable& target : Inspection::Tappables())
            if (target.object->Name() == name && target.point) return target.point;
        return optional<Vec2>();
    };
    struct Case {
        STORY_TYPE type;
        u32 prologue, after;
        const char* cueSheet;
        const char* info;
        bool isGray;
        bool canCancel;
    };
    const Case cases[] = {
        {STORY_TYPE::MAIN, 0, 0, "ADV_MAIN_000102", "Read part 2: Rain?", false, true},
        {STORY_TYPE::MAIN, 0, 1, "NONE", "Read Rain?", true, false},
        {STORY_TYPE::MAIN, 1, 0, "", "Read Rain?", true, true},
        {STORY_TYPE::MEMORIAL, 0, 0, "ADV_MEMORIAL_1", "Read Rain?", false, false},
        {STORY_TYPE::CHARA, 0, 0, "NONE", "Read part 2: Rain?", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info + string(" ") + c.cueSheet);
        StoryMst story;
        story.m_storyType = c.type;
        story.m_storyNumber = 2;
        story.m_prologueFlag = c.prologue;
        story.m_afterStoryFlag = c.after;
        story.m_storyName = "Rain";
        story.m_cueSheetName = c.cueSheet;
        const Ref<SceneObject> canvas = Build(
            R"(<Layout><Use file="Layouts/Story/pieces.xml"/><Canvas><VoiceQuestion/></Canvas></Layout>)");
        const Ref<SceneObject> dialog = canvas->FindDeep("playAdvCheckUI", true);
        dialog->GetComponent<PlayAdventureCheckUI>()->Open(
            story, c.canCancel, [this](bool isVoice) { m_heard.push_back(isVoice ? "voice" : "none"); });
        StepSeconds(0.5f);
        EXPECT_EQ(canvas->FindDeep("infoLabelUI", true)->GetComponent<Label>()->Text(), c.info);
        EXPECT_EQ(canvas->FindDeep("voiceButtonUI", true)->GetComponent<UIButtonEvent>()->IsGrayOut(),
                  c.isGray);

        const optional<Vec2> dim = tappable("fadeUI");
        ASSERT_TRUE(dim);
        Tap(Canvas::ScreenToDesign(*dim));
        StepSeconds(0.5f);
        EXPECT_THAT(TakeHeard(), testing::IsEmpty());
        EXPECT_EQ(dialog->GetComponent<UIDialogBase>()->IsOpen(), !c.canCancel);
    }
}

TEST_F(StoryChoicePanel, OneReportAShowingFromTheButtonsInUse) {
    Offer({"Win:top", "Smile:one:extra"});
    EXPECT_TRUE(Get<Widget>("choice1")->IsActiveSelf());
    EXPECT_FALSE(Get<Widget>("choice2")->IsActiveSelf());
    TapText("Smile");
    panel->SelectChoice(0);
    EXPECT_EQ(reports, List<string>({"1 one"})) << "the third part is ignored, and the second report dropped";
    EXPECT_FALSE(panel->IsActiveSelf());

    Offer({"Only"});
    panel->SelectChoice(7);
    EXPECT_EQ(reports.back(), "0 NONE") << "outside the buttons, the first; without a label, NONE";
}

// The dimming layer comes and goes with the choices; more settings than buttons show only the first ones,
// and an empty setting still offers a choice.
TEST_F(StoryChoicePanel, TheDimmingGoesWithTheChoicesAndOnlyTheButtonsThereAreShown) {
    const Ref<Widget> filter = Get<Widget>("filter");
    EXPECT_FALSE(filter->IsActiveSelf());
    Offer({"", "b:2", "c:3", "d:4"});
    EXPECT_TRUE(filter->IsActiveSelf());
    const auto text = [this](string_view button) {
        return Get<Widget>(button)->GetComponentInChildren<Label>(true)->Text();
    };
    EXPECT_TRUE(Get<Widget>("choice2")->IsActiveSelf());
    EXPECT_EQ(text("choice0"), "Unknown");
    EXPECT_EQ(text("choice2"), "c") << "the fourth has no button";
    TapText("Unknown");
    EXPECT_EQ(reports, List<string>({"0 NONE"}));
    EXPECT_FALSE(filter->IsActiveSelf());
}

class StoryCaption : public StoryMenu {
protected:
    StoryCaption() {
        Show(R"(<Widget name="telop" with="TelopUI" startPosition="-260 110 0" waitPosition="0 110 0"
                        endPosition="260 110 0">
                  <Widget name="sheetUI"><Label name="labelUI"/></Widget>
                </Widget>)");
        telop = Get<TelopUI>("telop");
    }

    float PlateWidth() const { return Get<Widget>("sheetUI")->Width(); }

    Ref<TelopUI> telop;
};

TEST_F(StoryCaption, SlidesInForItsTimeStaysAndSlidesOutFromWhereItIs) {
    EXPECT_FALSE(telop->IsActiveSelf()) << "hidden until shown";
    const Finish finishShow = telop->Show("Monday", 28, false, Note("in"));
    EXPECT_TRUE(finishShow);
    EXPECT_TRUE(telop->IsActiveSelf());
    EXPECT_EQ(telop->LocalPosition(), Vec3(-260, 110, 0));
    EXPECT_EQ(Get<Widget>("telop")->Alpha(), 0);
    StepSeconds(0.3f);
    EXPECT_THAT(TakeHeard(), testing::IsEmpty()) << "a slide of 0.35 s";
    StepSeconds(0.1f);
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("in"));
    EXPECT_EQ(telop->LocalPosition(), Vec3(0, 110, 0));
    EXPECT_EQ(Get<Widget>("telop")->Alpha(), 1);

    EXPECT_TRUE(telop->Wait(2, false, Note("stayed")));
    StepSeconds(1.9f);
    EXPECT_THAT(TakeHeard(), testing::IsEmpty());
    StepSeconds(0.2f);
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("stayed"));

    telop->Hide(false, Note("out"));
    StepSeconds(0.2f);
    EXPECT_GT(telop->LocalPosition().x, 0) << "on its way out";
    EXPECT_TRUE(telop->IsActiveSelf());
    StepSeconds(0.2f);
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("out"));
    EXPECT_EQ(telop->LocalPosition(), Vec3(260, 110, 0));
    EXPECT_FALSE(telop->IsActiveSelf()) << "switched off once it has slid out";
}

TEST_F(StoryCaption, ThePlateFollowsTheTextAndIsNeverNarrowerThanItsMinimum) {
    telop->Show("Hi", 28, false, {});
    EXPECT_EQ(PlateWidth(), 300) << "a short text gets the narrowest plate";
    const string longText = "The first morning of the summer camp, before anybody is awake";
    telop->Show(longText, 28, false, {});
    const float labelWidth = Get<Label>("labelUI")->Width();
    ASSERT_GT(labelWidth, 210);
    EXPECT_EQ(PlateWidth(), labelWidth + 90) << "90 beyond the text";
}

TEST_F(StoryCaption, AWaitEndsOnceEarlyOrLateAndAtOnceWhenThereIsNothingToWaitFor) {
    int ended = 0;
    EXPECT_FALSE(telop->Wait(2, false, [&] { ++ended; })) << "hidden: no answer";
    EXPECT_EQ(ended, 1) << "and over at once";

    telop->Show("Hi", 28, true, {});
    EXPECT_FALSE(telop->Wait(2, true, [&] { ++ended; }));
    EXPECT_EQ(ended, 2) << "while skipping, over at once";

    const Finish finishWait = telop->Wait(2, false, [&] { ++ended; });
    StepSeconds(0.5f);
    finishWait();
    EXPECT_EQ(ended, 3) << "cut short";
    StepSeconds(2);
    finishWait();
    EXPECT_EQ(ended, 3) << "the timed end and a second answer find it spent";
}

// While skipping, or when it is shown already, the caption takes no slide; a hide of a hidden one neither.
TEST_F(StoryCaption, WithoutASlideWhileSkippingOrWhenThereIsNoWayToGo) {
    telop->Show("Hi", 28, true, Note("in"));
    StepFrames(1);
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("in"));
    EXPECT_EQ(telop->LocalPosition(), Vec3(0, 110, 0));

    telop->Show("Hello", 28, false, Note("again"));
    StepFrames(1);
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("again")) << "shown again while shown";
    EXPECT_EQ(telop->LocalPosition(), Vec3(0, 110, 0));
    EXPECT_EQ(Get<Widget>("telop")->Alpha(), 1);

    telop->Hide(true, Note("out"));
    StepFrames(1);
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("out"));
    EXPECT_FALSE(telop->IsActiveSelf());
    telop->Hide(false, Note("out again"));
    StepFrames(1);
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("out again")) << "hidden already";

    const Finish finishShow = telop->Show("Hi", 28, false, Note("in"));
    finishShow();
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("in")) << "the answer brings it to rest at once";
    EXPECT_EQ(telop->LocalPosition(), Vec3(0, 110, 0));
}

} // namespace
} // namespace kelm::adventure
