/*
 * Joins unlocked songs and stages to their master rows, and holds the filter settings for the song
 * list. `MusicData::Set` resolves a song's rows, which `IsFilter` and `IsDownloaded` then read.
 * `SortAtData` applies both filter groups of a `MusicSortData` to a list. Stages need a single
 * row, found when they are built.
 */
#include "userdata/album/music_data.h"

#include "core/kelm_utils.h"

#include "userdata/player_events.h"

namespace kelm {

MusicSortData::MusicSortData(List<MUSIC_UNIT_FILTER_FLAG> unitFilterList,
                             List<MUSIC_DOWNLOAD_FILTER_FLAG> downloadFilterList, MusicSortType sortType,
                             bool isDesc)
    : m_unitFilterList(New<List<MUSIC_UNIT_FILTER_FLAG>>(std::move(unitFilterList))),
      m_downloadFilterList(New<List<MUSIC_DOWNLOAD_FILTER_FLAG>>(std::move(downloadFilterList))) {
    SetSortType(sortType);
    SetIsDesc(isDesc);
}

bool MusicSortData::IsFilter() const {
    return KelmUtils::IsFiltering(UnitFilterList(), static_cast<int>(NUM_UNIT_FILTER_FLAG)) ||
           KelmUtils::IsFiltering(DownloadFilterList(), static_cast<int>(NUM_DOWNLOAD_FILTER_FLAG));
}

void MusicSortData::ResetFilter() {
    m_unitFilterList = New<List<MUSIC_UNIT_FILTER_FLAG>>();
    m_downloadFilterList = New<List<MUSIC_DOWNLOAD_FILTER_FLAG>>();
}

void MusicData::Set(Ptr<MusicDataP> data) {
    // The payload comes first and must not be null, since its id finds the song row. That row in
    // turn gives the unit and music keys, with `OrEmpty` standing in when the song is unknown.
    m_data = std::move(data);
    m_mst = MusicTable::FindAtMusicId(m_data->music_id);
    m_unitMst = UnitTable::FindAtUnitId(OrEmpty(m_mst).UnitId());
    m_bgmMst = BgmTable::FindAtBgmType(OrEmpty(m_mst).BgmType());
}

bool MusicData::IsDownloaded() const {
    // Without a music row the check stops here and the cache is not asked.
    return m_bgmMst && PlayerHooks::IsCueSheetDownloaded(m_bgmMst->CueSheetName());
}

bool MusicData::IsFilter(const List<MUSIC_UNIT_FILTER_FLAG>& unitFilterList,
                         const List<MUSIC_DOWNLOAD_FILTER_FLAG>& downloadFilterList) const {
    const auto isOfUnit = [&](MUSIC_UNIT_FILTER_FLAG flag) {
        // `UNIT_ALL` names no single unit, so it asks the song itself; the other flags are
        // compared with the type of the song's unit row.
        return flag == MUSIC_UNIT_FILTER_FLAG::UNIT_ALL
                   ? IsAll()
                   : OrEmpty(UnitMst()).UnitType() == FlagTarget<UNIT_TYPE>(flag);
    };
    const auto isInState = [&](MUSIC_DOWNLOAD_FILTER_FLAG flag) {
        // Compares two truths: a downloaded song under `NOT_DOWNLOADED` gives true == false, so it
        // does not match.
        return IsDownloaded() == (flag == MUSIC_DOWNLOAD_FILTER_FLAG::DOWNLOADED);
    };
    // The size test lets a song without a unit row pass when all six unit flags are chosen, though
    // it might match none of them. The download group needs no such test, as a song is always in
    // one of its two states.
    return (unitFilterList.empty() || unitFilterList.size() >= MusicSortData::NUM_UNIT_FILTER_FLAG ||
            Any(unitFilterList, isOfUnit)) &&
           PassesAny(downloadFilterList, isInState);
}

namespace MusicDataExt {

string GetMusicNameOrDefault(const Ptr<MusicData>& music, const string& fallback) {
    return music ? music->MusicName() : fallback;
}

PtrList<MusicData> ToListFromMusicIdList(const PtrList<MusicData>& songs, const List<u32>& musicIds) {
    return ToListFromIdList(songs, musicIds);
}

PtrList<MusicData> SortAtData(const PtrList<MusicData>& list, const MusicSortData& data) {
    return FilterAndReverse(list, data, [&](const MusicData& music) {
        return music.IsFilter(data.UnitFilterList(), data.DownloadFilterList());
    });
}

} // namespace MusicDataExt

StageData::StageData(const StageDataP& data) : StageData(New<StageDataP>(data)) {}

StageData::StageData(Ptr<StageDataP> data)
    : m_data(std::move(data)), m_mst(StageTable::FindAtStageId(m_data->stage_id)) {}

string GetStageNameOrDefault(const Ptr<StageData>& stage, const string& fallback) {
    return stage ? stage->StageName() : fallback;
}

PtrList<StageData> ToListFromStageIdList(const PtrList<StageData>& stages, const List<u32>& ids) {
    // Dropping the nulls can make the result shorter than `ids`, so positions in the two lists
    // need not agree.
    return ToList(NotNull(ToListFromIdList(stages, ids)));
}

} // namespace kelm
