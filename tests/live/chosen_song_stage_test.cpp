#include "live/pickers/chosen_song_stage.h"

#include "protocol/messages/load.h"
#include "support/player_test.h"
#include "userdata/album/music_data.h"
#include "userdata/managers/mng_music_data.h"
#include "userdata/managers/mng_stage_data.h"

namespace kelm {
namespace {

class ChosenSongStage : public SampleTablesTest {
protected:
    /// The title's login: the player's songs and stages as new records.
    static void LogIn(List<MusicDataP> songs, List<StageDataP> stages) {
        LoadDataP data;
        data.music_list = std::move(songs);
        data.stage_list = std::move(stages);
        Protocol::recv_load_data_r(RecvLoadDataR{.load_data = New<LoadDataP>(data)});
    }

    Selectable<Ptr<MusicData>> music;
    Selectable<Ptr<StageData>> stage;
};

// The choice outlives the title, which loads new records: for the same producer it is the new record of the
// chosen song and stage, whose new mark a start then clears; for another who lacks them, the first of hers.
TEST_F(ChosenSongStage, TheChoiceIsTheRecordThatThePlayerHoldsNow) {
    LogIn({{1}, {3, 1}}, {{1}, {2}});
    KeepChosenSongStage(true, music, stage);
    EXPECT_EQ(music.Value()->MusicId(), 1u);
    EXPECT_EQ(stage.Value()->StageId(), 1u);
    music.SetValueWithoutCallback(MngMusicData::List()[1]);
    stage.SetValueWithoutCallback(MngStageData::List()[1]);

    LogIn({{1}, {3, 1}}, {{1}, {2}});
    const Ptr<MusicData> before = music.Value();
    KeepChosenSongStage(false, music, stage);
    EXPECT_EQ(music.Value(), MngMusicData::List()[1]);
    EXPECT_NE(music.Value(), before);
    EXPECT_EQ(stage.Value(), MngStageData::List()[1]);
    music.Value()->SetIsNew(0);
    EXPECT_FALSE(MngMusicData::List()[1]->IsNew());

    LogIn({{2}}, {{1}});
    KeepChosenSongStage(false, music, stage);
    EXPECT_EQ(music.Value()->MusicId(), 2u);
    EXPECT_EQ(stage.Value()->StageId(), 1u);
}

TEST_F(ChosenSongStage, NoChoiceStaysNoneAndAnEmptyListChoosesNone) {
    LogIn({}, {});
    KeepChosenSongStage(true, music, stage);
    EXPECT_FALSE(music.Value() || stage.Value());
    LogIn({{1}}, {{1}});
    KeepChosenSongStage(false, music, stage);
    EXPECT_FALSE(music.Value() || stage.Value());
}

} // namespace
} // namespace kelm
