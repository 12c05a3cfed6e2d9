#include "master/live/music.h"
#include "ui/kit_test.h"
#include "ui/text/music_title.h"

namespace kelm {
namespace {

using MusicTitleTest = KitTest;

// The label on the title's own object shows the song's name; an empty song changes nothing.
TEST_F(MusicTitleTest, ShowsTheSongsNameAndNothingForNoSong) {
    Show(R"(<Label name="title" text="before" with="MusicTitleUI"/>)");
    const Ref<MusicTitleUI> title = Get<MusicTitleUI>("title");
    const Ref<Label> label = title->GetComponent<Label>();
    title->SetDisp(Ptr<MusicData>());
    EXPECT_EQ(label->Text(), "before");
    title->SetDisp(New<MusicData>(2));
    EXPECT_EQ(label->Text(), "Blue Horizon");
    title->SetDisp(MusicTable::FindAtMusicId(1));
    EXPECT_EQ(label->Text(), "Starlight Parade");
}

} // namespace
} // namespace kelm
