/*
 * Drives the tips, topic and loading overlays through their static Play and Stop calls, and reads
 * the result from the scene's labels, pictures and active flags. Callbacks made by Note are
 * gathered in order, and TakeHeard returns and empties that record, so each check sees only what
 * came since the last one. The choice of overlay hangs on shared state: the player's level, the
 * loaded constants, the chosen dialog type and the global random generator. Tests set these before
 * Play, and use rates of 0 and 100 or known seeds to make a random choice certain.
 */
#include "core/kelm_utils.h"
#include "master/player/const.h"
#include "master/player/topic.h"
#include "master/texts/system_text.h"
#include "master/texts/tips.h"
#include "platform/render/texture.h"
#include "platform/scene/random.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "protocol/messages/album.h"
#include "support/consts.h"
#include "ui/images/loaded_image.h"
#include "ui/kit_test.h"
#include "ui/loading/loading_dialog.h"
#include "ui/loading/tips_dialog.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/player_events.h"
#include "userdata/player_state.h"

#include <map>
#include <set>

namespace kelm {
namespace {

using TipsTest = KitTest;

// The tests find these objects by name and by paths such as "textTipsUI/titleLabelUI", so a
// renamed widget breaks them. Both tip widgets lie over the centre, where Tap({0, 0}) reaches
// whichever one is active.
constexpr const char* OVERLAY = R"(
    <Widget name="overlay" size="1024 576" with="Collider TipsDialogUI" baseUI=".">
      <Widget name="textTipsUI" size="400 200" with="Collider UIButtonEvent TextTipsUI" buttonUI=".">
        <Label name="titleLabelUI" y="60"/><Label name="messageLabelUI"/>
      </Widget>
      <Widget name="imageTipsUI" size="400 200" with="Collider UIButtonEvent ImageTipsUI" buttonUI=".">
        <Label name="titleLabelUI" y="60"/><Label name="messageLabelUI"/>
        <Widget size="160 90"><Picture name="imageUI" stretch="Both"/><LoadingIcon/></Widget>
      </Widget>
    </Widget>)";

// Plays the text kind, taps once round its tips, then changes to the picture kind without a Stop
// in between.
TEST_F(TipsTest, TheTextTipTurnsThroughEveryTextTipAndThePictureTipStays) {
    MngPlayerData::Data().level = 1;
    const Ref<SceneObject> canvas = Show(OVERLAY);
    const Ref<SceneObject> overlay = canvas->FindDeep("overlay", true);
    EXPECT_FALSE(overlay->IsActiveSelf()) << "hidden once as it wakes";
    TipsDialogUI::SetInstance(overlay->GetComponent<TipsDialogUI>());
    const auto title = [&](string_view kind) {
        return overlay->Find(string(kind) + "/titleLabelUI")->GetComponent<Label>()->Text();
    };

    TipsDialogUI::PlayImpl(true, Note("shown"));
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("shown"));
    EXPECT_TRUE(overlay->IsActiveSelf());
    EXPECT_FALSE(overlay->Find("imageTipsUI")->IsActiveSelf());
    std::set<string> seen;
    const string first = title("textTipsUI");
    // Counts what the dialog may show at level 1. A tip with a higher release level has to be left
    // out, or the loop below would expect more titles than can appear.
    const size_t textOnly = std::ranges::count_if(TipsTable::List(), [](const Ptr<TipsMst>& tip) {
        return tip->IsTextOnly() && tip->ReleaseLevel() <= 1;
    });
    // The title is read before the tap, so the last tap leads back to the start. With three tips,
    // A, B and C are read and the third tap shows A again. The start itself may be any tip.
    for (size_t i = 0; i < textOnly; ++i) {
        seen.insert(title("textTipsUI"));
        Tap({0, 0});
    }
    EXPECT_EQ(seen.size(), textOnly) << "each once";
    EXPECT_EQ(title("textTipsUI"), first) << "and round again";

    // The text tip is still up here, so the change of kind has to hide it as well as show the
    // picture tip.
    TipsDialogUI::PlayImpl(false);
    EXPECT_FALSE(overlay->Find("textTipsUI")->IsActiveSelf());
    const string picture = title("imageTipsUI");
    EXPECT_FALSE(picture.empty());
    Tap({0, 0});
    EXPECT_EQ(title("imageTipsUI"), picture);

    TipsDialogUI::Stop(Note("stopped"));
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("stopped"));
    EXPECT_FALSE(overlay->IsActiveSelf());
}

// A tip waits for the player's level to reach its release level, and shows from that level on.
TEST_F(TipsTest, ATipShowsFromItsReleaseLevelOn) {
    // The last column is the release level: 1 for Early, 5 for Late.
    TipsTable::LoadFromCsv("1,Early,Words,,1\n2,Late,Words,,5\n");
    const Ref<SceneObject> overlay = Show(OVERLAY)->FindDeep("overlay", true);
    TipsDialogUI::SetInstance(overlay->GetComponent<TipsDialogUI>());
    // Sets the level before playing and collects the titles seen over four reads. With at most two
    // tips that is twice round, so neither is missed whichever comes first. The Stop leaves the
    // overlay closed for the next level.
    const auto titles = [&](u16 level) {
        MngPlayerData::Data().level = level;
        TipsDialogUI::PlayImpl(true);
        std::set<string> seen;
        for (int i = 0; i < 4; ++i) {
            seen.insert(overlay->Find("textTipsUI/titleLabelUI")->GetComponent<Label>()->Text());
            Tap({0, 0});
        }
        TipsDialogUI::Stop({});
        return seen;
    };
    // Levels 4 and 5 stand on both sides of Late's release level, which shows that the level
    // itself is included.
    EXPECT_EQ(titles(4), (std::set<string>{"Early"}));
    EXPECT_EQ(titles(5), (std::set<string>{"Early", "Late"}));
}

// The rate is the share of text tips in a hundred draws; a fixed overlay kind wins over the draw.
TEST_F(TipsTest, TheRateAndTheOverlayKindChooseTheKindOfTip) {
    MngPlayerData::Data().level = 1;
    const Ref<SceneObject> overlay = Show(OVERLAY)->FindDeep("overlay", true);
    TipsDialogUI::SetInstance(overlay->GetComponent<TipsDialogUI>());
    // NONE and TOPIC leave the choice to the rate. The two TIPS kinds are paired with the rate
    // that would give the opposite result, so those rows pass only if the kind wins.
    const struct {
        string rate;
        LOADING_DIALOG_TYPE kind;
        bool isText;
    } cases[] = {{"0", LOADING_DIALOG_TYPE::NONE, false},
                 {"0", LOADING_DIALOG_TYPE::TOPIC, false},
                 {"100", LOADING_DIALOG_TYPE::NONE, true},
                 {"100", LOADING_DIALOG_TYPE::TIPS_IMAGE, false},
                 {"0", LOADING_DIALOG_TYPE::TIPS_TEXT, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate + " " + string(EnumName(c.kind)));
        LoadConsts("TIPS_TEXT_ONLY_RATE," + c.rate + "\n");
        KelmUtils::SetLoadingDialogType(c.kind);
        // Repeated because a single play could match by chance if the draw were still being used
        // where it should not count.
        for (int i = 0; i < 10; ++i) {
            TipsDialogUI::Play(Note("shown"));
            EXPECT_THAT(TakeHeard(), testing::ElementsAre("shown"));
            EXPECT_EQ(overlay->Find("textTipsUI")->IsActiveSelf(), c.isText);
            EXPECT_EQ(overlay->Find("imageTipsUI")->IsActiveSelf(), !c.isText);
            TipsDialogUI::Stop();
        }
    }
    // The kind is static and outlives the test, so it is put back for the tests that follow.
    KelmUtils::SetLoadingDialogType(LOADING_DIALOG_TYPE::NONE);
}

// The message goes through the game's text for it; a player whom no tip has reached yet keeps the last one.
TEST_F(TipsTest, ATipsMessageIsFramedByItsTextAndNoTipLeavesTheLabelsAlone) {
    // Cleared before the row is loaded, so that the lookup below finds this one. Its {0} takes the
    // tip's message: "Words" becomes "~ Words ~".
    SystemTextIdExt::Clear();
    SystemTextTable::LoadFromCsv("COMMON,BLUE,~ {0} ~");
    TipsTable::LoadFromCsv("1,Early,Words,,3\n");
    const Ref<SceneObject> overlay = Show(OVERLAY)->FindDeep("overlay", true);
    TipsDialogUI::SetInstance(overlay->GetComponent<TipsDialogUI>());
    const auto text = [&](string_view label) {
        return overlay->Find("textTipsUI/" + string(label))->GetComponent<Label>()->Text();
    };
    // Exactly the tip's release level, so it is shown and fills the labels that the second half
    // expects to find unchanged.
    MngPlayerData::Data().level = 3;
    TipsDialogUI::PlayImpl(true);
    EXPECT_EQ(text("titleLabelUI"), "Early");
    EXPECT_EQ(text("messageLabelUI"), "~ Words ~");

    // The only tip now needs level 5 and the player has 3, so there is nothing to choose from.
    // Play must still answer its caller, and a tap must not turn to anything.
    TipsTable::LoadFromCsv("1,Late,Other words,,5\n");
    TipsDialogUI::PlayImpl(true, Note("shown"));
    Tap({0, 0});
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("shown"));
    EXPECT_EQ(text("titleLabelUI"), "Early");
    EXPECT_EQ(text("messageLabelUI"), "~ Words ~");
    SystemTextIdExt::Clear();
}

// "Drawn" here means a random number: Play must leave the global generator untouched when there is
// no overlay to fill.
TEST_F(TipsTest, WithoutAnOverlayTheCallbacksStillRunAndNothingIsDrawn) {
    Show("<Widget/>");
    Random::Seed(7);
    // A separate generator with the same seed tells the first number without using it up. Had Play
    // drawn one, the global generator would return its second number below.
    const int next = RandomGenerator(7).Range(0, 100);
    TipsDialogUI::Play(Note("played"));
    EXPECT_EQ(Random::Range(0, 100), next);
    TipsDialogUI::Stop(Note("stopped"));
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("played", "stopped"));
}

// The loading-time topic: with no overlay only the callbacks run. The overlay's object stays active and shows
// its base while a topic is up, the latest topic's name at once and its picture later.
TEST_F(TipsTest, TheTopicOverlayShowsTheLatestTopicWhileItIsUp) {
    Show("<Widget/>");
    TopicDialogUI::Play(TopicTable::FindAtTopicId(1), Note("played alone"));
    TopicDialogUI::Stop(Note("stopped alone"));
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("played alone", "stopped alone"));

    // Unlike the tips overlay, this one is not handed over with SetInstance. Its baseUI names a
    // child, and that child is what gets shown and hidden.
    const Ref<SceneObject> overlay = Show(R"(
        <Object with="TopicDialogUI" baseUI="baseUI">
          <Widget name="baseUI" size="600 400">
            <Label name="titleLabelUI" y="150"/>
            <Widget size="320 180"><Picture name="imageUI" stretch="Both"/><LoadingIcon/></Widget>
          </Widget>
        </Object>)");
    const Ref<SceneObject> base = overlay->FindDeep("baseUI", true);
    const Ref<Picture> picture = overlay->FindDeep("imageUI", true)->GetComponent<Picture>();
    EXPECT_FALSE(base->IsActiveSelf());
    TopicDialogUI::Play(TopicTable::FindAtTopicId(1), Note("shown"));
    // Played over the first topic with no Stop between them. Both callers are answered, but only
    // topic 10's name may be on screen afterwards.
    TopicDialogUI::Play(TopicTable::FindAtTopicId(10), Note("shown again"));
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("shown", "shown again"));
    EXPECT_TRUE(base->IsActiveSelf());
    // Checked before any time passes: the picture arrives only during the second stepped below.
    EXPECT_FALSE(picture->GetTexture());
    StepSeconds(1);
    EXPECT_THAT(Texts(), testing::Contains("Window Display"));
    EXPECT_THAT(Texts(), testing::Not(testing::Contains("Before the Curtain Rises")));
    EXPECT_TRUE(picture->GetTexture());

    TopicDialogUI::Stop(Note("stopped"));
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("stopped"));
    EXPECT_FALSE(base->IsActiveSelf());
    // Stop lets go of the picture too, so the next topic does not begin with this one's.
    EXPECT_FALSE(picture->GetTexture());
}

// The loader reports the failure; the tip's picture keeps turning its spinner rather than show nothing. A
// picture that comes for a tip no longer shown is dropped, and the current one shows once it comes.
TEST_F(TipsTest, APictureThatCannotBeLoadedKeepsItsSpinnerAndOnlyTheLatestPictureShows) {
    Show(OVERLAY);
    const Ref<ImageTipsUI> tips = Get<ImageTipsUI>("imageTipsUI");
    const Ref<Picture> picture = Get<Picture>("imageUI");
    const Ref<Transform> spinner = Get<Transform>("loadingIconUI");
    // Rows made by hand keep the table, the level and the draw out of this test. Only the file
    // name matters, since TexturePath is what a loaded picture is matched by.
    TipsMst missing, late, current;
    missing.m_imageFilename = "none";
    late.m_imageFilename = "tips_late";
    current.m_imageFilename = "tips_current";

    tips->SetDisp(missing);
    StepSeconds(1);
    EXPECT_TRUE(spinner->IsActiveSelf());
    EXPECT_FALSE(picture->GetTexture());

    const Ptr<Texture>& texture = Texture::White();
    // OnLoaded is called directly, in place of the loader, and no time is stepped from here on, so
    // the calls arrive in exactly this order. The path of `late` differs from that of the tip on
    // display, so its texture is ignored.
    tips->SetDisp(current);
    tips->OnLoaded(late.TexturePath(), texture);
    EXPECT_FALSE(picture->GetTexture()) << "a late picture is dropped";
    EXPECT_TRUE(spinner->IsActiveSelf());
    tips->OnLoaded(current.TexturePath(), texture);
    EXPECT_EQ(picture->GetTexture(), texture);
    EXPECT_FALSE(spinner->IsActiveSelf());
}

/// The loading overlay over the tips overlay above. Every topic is in the album already, so none is sent to
/// the server, and the topic picture is heard through its hooks.
class LoadingOverlayTest : public TipsTest {
protected:
    // The notifications are registered before the topic list is received, so that the player data
    // takes it in. The hooks stand in for the topic overlay and answer at once, which puts "topic"
    // ahead of the caller's own note.
    LoadingOverlayTest() {
        PlayerState::RegisterNotify();
        MngPlayerData::Data().level = 1;
        overlay = Show(OVERLAY)->FindDeep("overlay", true);
        TipsDialogUI::SetInstance(overlay->GetComponent<TipsDialogUI>());
        PlayerHooks::PlayTopic = [this](const Ptr<TopicMst>&, Action<> onShown) {
            m_heard.push_back("topic");
            onShown();
        };
        PlayerHooks::StopTopic = [this](Action<> onStopped) {
            m_heard.push_back("topic stopped");
            onStopped();
        };
        RecvAlbumTopicInsertR owned;
        for (const Ptr<TopicMst>& topic : TopicTable::List()) owned.topic_list.push_back({topic->TopicId()});
        Protocol::recv_album_topic_insert_r(owned);
    }
    ~LoadingOverlayTest() override {
        // The hooks capture this fixture, so they must be emptied before it is gone.
        PlayerHooks::PlayTopic = {};
        PlayerHooks::StopTopic = {};
        LoadingDialogUI::Clear();
        PlayerState::Clear();
    }

    // Tells which kind was chosen: active for a tip, inactive for a topic.
    Ref<SceneObject> overlay;
};

TEST_F(LoadingOverlayTest, WithNoStyleChosenTheTipsRateDecidesBetweenATipAndATopic) {
    // `heard` holds the whole record of one Play. A tip does not pass through the topic hook, so
    // only the caller's note remains.
    const struct {
        string rate;
        bool isTip;
        std::vector<string> heard;
    } cases[] = {{"0", false, {"topic", "playing"}}, {"100", true, {"playing"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        LoadConsts("TIPS_RATE," + c.rate + "\nTIPS_TEXT_ONLY_RATE,100\n");
        for (int i = 0; i < 20; ++i) {
            LoadingDialogUI::Play(Note("playing"));
            EXPECT_EQ(overlay->IsActiveSelf(), c.isTip);
            EXPECT_EQ(TakeHeard(), c.heard);
            LoadingDialogUI::Stop();
            // Throws away the "topic stopped" that Stop records for a topic, which would otherwise
            // turn up in the next round's check.
            TakeHeard();
        }
    }
}

TEST_F(LoadingOverlayTest, ATipsRateOfOneGivesATipOnlyForADrawOfZero) {
    LoadConsts("TIPS_RATE,1\nTIPS_TEXT_ONLY_RATE,100\n");
    // The draw is the overlay's first; a generator seeded alike tells what it will be.
    std::map<int, bool> isTipAtDraw;
    // Tries seeds until one has given a draw of 0 and another a draw of 1. The upper bound ends
    // the search if they never come, and the final comparison then fails on the missing entry.
    for (u64 seed = 1; isTipAtDraw.size() < 2 && seed < 100000; ++seed) {
        const int draw = RandomGenerator(seed).Range(0, 100);
        // Other draws say nothing about the boundary, and each of the two needs trying only once.
        if (draw > 1 || isTipAtDraw.contains(draw)) continue;
        // Seeded right before Play, so that the overlay's first draw is the number just foreseen.
        Random::Seed(seed);
        LoadingDialogUI::Play(Note("playing"));
        isTipAtDraw[draw] = overlay->IsActiveSelf();
        LoadingDialogUI::Stop();
        TakeHeard();
    }
    // The draw must be below the rate: 0 < 1 gives a tip, 1 < 1 gives a topic.
    EXPECT_EQ(isTipAtDraw, (std::map<int, bool>{{0, true}, {1, false}}));
}

TEST_F(LoadingOverlayTest, AChosenStyleOverridesTheTipsRate) {
    // Each style is set against the rate that would choose the other overlay, so a pass cannot
    // come from the draw.
    const struct {
        LOADING_DIALOG_TYPE style;
        string rate;
        bool isTip;
    } cases[] = {{LOADING_DIALOG_TYPE::TOPIC, "100", false}, {LOADING_DIALOG_TYPE::TIPS_TEXT, "0", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.style));
        LoadConsts("TIPS_RATE," + c.rate + "\nTIPS_TEXT_ONLY_RATE,0\n");
        KelmUtils::SetLoadingDialogType(c.style);
        for (int i = 0; i < 10; ++i) {
            LoadingDialogUI::Play(Note("playing"));
            EXPECT_EQ(overlay->IsActiveSelf(), c.isTip);
            LoadingDialogUI::Stop();
            TakeHeard();
        }
    }
    KelmUtils::SetLoadingDialogType(LOADING_DIALOG_TYPE::NONE);
}

// A rate of 0 makes it a topic, so the hooks record how often the overlay is really started and
// stopped.
TEST_F(LoadingOverlayTest, ASecondPlayOnlyCallsBackAndAStopAlwaysDoes) {
    LoadConsts("TIPS_RATE,0\n");
    LoadingDialogUI::Play(Note("first"));
    LoadingDialogUI::Play(Note("second"));
    // "topic" appears once: the second Play answers its caller without starting the overlay again.
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("topic", "first", "second"));
    EXPECT_TRUE(LoadingDialogUI::IsPlaying());
    LoadingDialogUI::Stop(Note("stopped"));
    // Nothing is playing any more, yet this Stop still goes through the topic hook and answers its
    // caller.
    LoadingDialogUI::Stop(Note("stopped again"));
    EXPECT_THAT(TakeHeard(),
                testing::ElementsAre("topic stopped", "stopped", "topic stopped", "stopped again"));
    EXPECT_FALSE(LoadingDialogUI::IsPlaying());
}

} // namespace
} // namespace kelm
