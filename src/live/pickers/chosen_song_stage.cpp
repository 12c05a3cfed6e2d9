/*
 * Shows a set-up's chosen song and stage, and carries both choices from one visit to the next. The
 * carrying step looks each choice up again by id in the managers' lists, because the record
 * objects there may be new ones, and stores the result silently. The display step does not touch
 * the choice.
 */
#include "live/pickers/chosen_song_stage.h"

#include "core/ids.h"
#include "platform/widgets/label.h"
#include "ui/images/loaded_image.h"
#include "userdata/album/music_data.h"
#include "userdata/managers/mng_music_data.h"
#include "userdata/managers/mng_stage_data.h"

namespace kelm {
namespace {

/// `chosen` found again among `records` by its id, or the first of them when they hold none of that id; no
/// record for no choice.
template <class T>
Ptr<T> FindAgainOrFirst(const PtrList<T>& records, const Ptr<T>& chosen) {
    if (!chosen) return {};
    const Ptr<T> again = FindAtId(records, GetIdIfNotNull(chosen));
    // With records of ids 3, 5 and 8 in that order, a choice of 5 gives the list's own 5, a choice
    // of 9 gives 3, and an empty list gives nothing.
    return again ? again : ElementAtOrDefault(records, 0);
}

} // namespace

void ChosenSongStageUI::SetDisp(const Ptr<MusicData>& music, const Ptr<StageData>& stage) const {
    musicName.SetText(MusicDataExt::GetMusicNameOrDefault(music, ""));
    stageName.SetText(GetStageNameOrDefault(stage, ""));
    // Without a record the picture is disposed of, so that one from an earlier call does not stay
    // beside the empty name.
    music ? musicImage.SetDispMiddle(music->Mst()) : musicImage.Dispose();
    stage ? stageImage.SetDisp(stage) : stageImage.Dispose();
}

void KeepChosenSongStage(bool isFirst, Selectable<Ptr<MusicData>>& music, Selectable<Ptr<StageData>>& stage) {
    const PtrList<MusicData>& musics = MngMusicData::List();
    const PtrList<StageData>& stages = MngStageData::List();
    // On a later visit an empty choice stays empty, even if the player has songs by then; only the
    // first visit fills it.
    music.SetValueWithoutCallback(isFirst ? ElementAtOrDefault(musics, 0)
                                          : FindAgainOrFirst(musics, music.Value()));
    stage.SetValueWithoutCallback(isFirst ? ElementAtOrDefault(stages, 0)
                                          : FindAgainOrFirst(stages, stage.Value()));
}

} // namespace kelm
