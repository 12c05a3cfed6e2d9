#include "app/frame_test.h"
#include "doors/music_select_scene.h"
#include "doors/stage_select_scene.h"
#include "platform/widgets/label.h"
#include "userdata/album/music_data.h"
#include "userdata/managers/mng_music_data.h"
#include "userdata/managers/mng_stage_data.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

using testing::ElementsAre;

/// The song and stage pickers over a caller that stands in for a set-up, with the sample player's records.
class PickersTest : public OfflineFrameTest {
protected:
    PickersTest() {
        AddAsset("Scenes/FreeLiveSetupScene.xml", R"(<Object name="FreeLiveSetupScene"/>)");
        m_caller = SceneObject::Create("Caller");
    }
    ~PickersTest() override {
        for (const SceneType scene : {SceneType::MusicSelectScene, SceneType::StageSelectScene})
            if (Scenes::IsLoaded(string(EnumName(scene)))) SceneTypeExt::Unload(scene);
        StepFrames(3);
    }

    /// The text of the label of that name in the scene.
    static string LabelText(const Ref<SceneObject>& scene, string_view name) {
        return scene->FindDeep(name, true)->GetComponent<Label>()->Text();
    }

    /// Leaves by "Select" or by the back button and waits until the picker has gone: the caller has heard of
    /// the record of that id first if it was selected, then its way back.
    void Leave(bool isDecide, const string& scene, u32 id) {
        isDecide ? TapText("Select") : TapObject("backButtonUI");
        ASSERT_TRUE(StepUntil([&] { return !Scenes::IsLoaded(scene); }, 5)) << scene;
        EXPECT_TRUE(m_caller->IsActiveSelf()) << "the caller is in view again";
        EXPECT_FALSE(Scenes::IsLoaded("FreeLiveSetupScene")) << "the caller hears back instead";
        if (isDecide)
            EXPECT_THAT(TakeHeard(), ElementsAre(fmt::format("decide {}", id), "back")) << scene;
        else
            EXPECT_THAT(TakeHeard(), ElementsAre("back")) << scene;
    }

    Ref<SceneObject> m_caller;
};

// Offered the player's songs in any order, the picker turns them round to begin at the song it was given,
// shows that one and hands it back on "Select", before the way back; going back hands back nothing.
TEST_F(PickersTest, TheSongPickerStartsOnTheSongGivenAndHandsItBackOnlyOnSelect) {
    PtrList<MusicData> songs = MngMusicData::List();
    ASSERT_GE(songs.Count(), 3);
    std::ranges::reverse(songs);
    const Ptr<MusicData> start = MngMusicData::List()[1];
    for (const bool isDecide : {true, false}) {
        MusicSelectDoor::LoadAdditive(m_caller, songs, start, false, false, Note("back"),
                                      [this](const Ptr<MusicData>& music) {
                                          m_heard.push_back(fmt::format("decide {}", music->MusicId()));
                                      });
        const Ref<SceneObject> scene = AwaitScene("MusicSelectScene");
        ASSERT_TRUE(scene);
        EXPECT_FALSE(m_caller->IsActiveSelf());
        EXPECT_EQ(LabelText(scene, "musicNameUI"), start->MusicName());
        EXPECT_FALSE(scene->FindDeep("highScoreBaseUI", true)->IsActiveSelf())
            << "no high score was asked for";
        Leave(isDecide, "MusicSelectScene", start->MusicId());
    }
}

// The stage picker always offers the player's stages, from the one it was given, and hands that one back on
// "Select" before the caller hears its way back.
TEST_F(PickersTest, TheStagePickerStartsOnTheStageGivenAndHandsItBackOnlyOnSelect) {
    const PtrList<StageData>& stages = MngStageData::List();
    ASSERT_GE(stages.Count(), 2);
    const Ptr<StageData> start = stages[1];
    for (const bool isDecide : {true, false}) {
        StageSelectDoor::LoadAdditive(m_caller, start, Note("back"), [this](const Ptr<StageData>& stage) {
            m_heard.push_back(fmt::format("decide {}", stage->Id()));
        });
        const Ref<SceneObject> scene = AwaitScene("StageSelectScene");
        ASSERT_TRUE(scene);
        EXPECT_EQ(LabelText(scene, "stageNameUI"), start->StageName());
        Leave(isDecide, "StageSelectScene", start->Id());
    }
}

// Opened by its type alone, it keeps a default record in its door while it is open, offers the player's songs
// from the lowest id, and its back leads to the free live's set-up.
TEST_F(PickersTest, TheSongPickerAloneOffersThePlayersSongsAndLeadsBackToTheSetup) {
    MusicSelectDoor::door.LoadAdditiveByType();
    const Ref<SceneObject> scene = AwaitScene("MusicSelectScene");
    ASSERT_TRUE(scene);
    EXPECT_TRUE(MusicSelectDoor::door.HasData());
    const Ptr<MusicData> lowest = std::ranges::min(MngMusicData::List(), {}, &MusicData::MusicId);
    EXPECT_EQ(LabelText(scene, "musicNameUI"), lowest->MusicName());
    EXPECT_TRUE(scene->FindDeep("highScoreBaseUI", true)->IsActiveSelf())
        << "the default shows the high score";
    TapObject("backButtonUI");
    ASSERT_TRUE(StepUntil([] { return Scenes::IsLoaded("FreeLiveSetupScene"); }, 5));
    StepFrames(2);
    EXPECT_FALSE(Scenes::IsLoaded("MusicSelectScene"));
    EXPECT_FALSE(MusicSelectDoor::door.HasData()) << "the record goes with the screen";
}

} // namespace
} // namespace kelm
