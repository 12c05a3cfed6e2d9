#include "live/pickers/chosen_song_stage.h"

#include "platform/widgets/label.h"
#include "ui/images/loaded_image.h"
#include "userdata/album/music_data.h"

namespace kelm {

void ChosenSongStageUI::SetDisp(const Ptr<MusicData>& music, const Ptr<StageData>& stage) const {
    musicName.SetText(GetMusicNameOrDefault(music, ""));
    stageName.SetText(GetStageNameOrDefault(stage, ""));
    if (music) musicImage.SetDispMiddle(music->Mst());
    if (stage) stageImage.SetDisp(stage);
}

} // namespace kelm
