#pragma once

#include "core/new_mark.h"
#include "master/charas/unit.h"
#include "master/live/music.h"
#include "master/live/stage.h"
#include "master/sound/sound.h"
#include "protocol/records/album_records.h"
#include "userdata/cards/card_interfaces.h"
#include "userdata/record.h"
#include "userdata/sort_data.h"

namespace kelm {

KELM_ENUM(MUSIC_UNIT_FILTER_FLAG, UNIT_A, UNIT_B, UNIT_C, UNIT_D, UNIT_E, UNIT_ALL);
KELM_ENUM(MUSIC_DOWNLOAD_FILTER_FLAG, DOWNLOADED, NOT_DOWNLOADED);
enum class MusicSortType {};

class MusicSortData : public SortOrder<MusicSortType, Ascending> {
public:
    /// How many flags each group has: a list that holds as many passes every song.
    static inline const size_t NUM_UNIT_FILTER_FLAG = EnumValues<MUSIC_UNIT_FILTER_FLAG>().size();
    static inline const size_t NUM_DOWNLOAD_FILTER_FLAG = EnumValues<MUSIC_DOWNLOAD_FILTER_FLAG>().size();

    MusicSortData() = default;
    MusicSortData(List<MUSIC_UNIT_FILTER_FLAG> unitFilterList,
                  List<MUSIC_DOWNLOAD_FILTER_FLAG> downloadFilterList, MusicSortType sortType, bool isDesc);

    /// The chosen flags of each group. A copy or `Set` shares the lists with the settings it came from.
    List<MUSIC_UNIT_FILTER_FLAG>& UnitFilterList() { return *m_unitFilterList; }
    const List<MUSIC_UNIT_FILTER_FLAG>& UnitFilterList() const { return *m_unitFilterList; }
    List<MUSIC_DOWNLOAD_FILTER_FLAG>& DownloadFilterList() { return *m_downloadFilterList; }
    const List<MUSIC_DOWNLOAD_FILTER_FLAG>& DownloadFilterList() const { return *m_downloadFilterList; }

    bool IsFilter() const override;
    /// Takes the other's key and direction, and its filter lists themselves, not copies.
    void Set(const MusicSortData& other) { *this = other; }
    /// Both filters off, in new lists, so that settings which shared the old ones keep them; the order stays.
    void ResetFilter();

private:
    Ptr<List<MUSIC_UNIT_FILTER_FLAG>> m_unitFilterList = New<List<MUSIC_UNIT_FILTER_FLAG>>();
    Ptr<List<MUSIC_DOWNLOAD_FILTER_FLAG>> m_downloadFilterList = New<List<MUSIC_DOWNLOAD_FILTER_FLAG>>();
};

/// An unlocked song. It shares its payload with whoever handed it in, so that a change of the new mark is
/// seen by every holder. Its rows are null when the tables lack them.
class MusicData : public INew, public IId {
public:
    explicit MusicData(Ptr<MusicDataP> data) { Set(std::move(data)); }
    /// Over a new payload of the song, neither new nor played.
    explicit MusicData(u32 musicId) : MusicData(New<MusicDataP>(MusicDataP{.music_id = musicId})) {}
    explicit MusicData(const MusicMst& mst) : MusicData(mst.MusicId()) {}
    /// Holds the payload itself from now on, and looks up its song, and the song's unit and music.
    void Set(Ptr<MusicDataP> data);

    const MusicDataP& Data() const { return *m_data; }
    u32 Id() const override { return m_data->music_id; }
    u32 MusicId() const { return m_data->music_id; }
    u32 HighScore() const { return m_data->highscore; }
    /// Only the flag 1 is new.
    bool IsNew() const override { return m_data->new_flag == 1; }
    bool IsNotNew() const { return !IsNew(); }
    /// Writes the payload, so every holder of it sees the change.
    void SetIsNew(u8 newFlag) override { m_data->new_flag = newFlag; }

    const Ptr<MusicMst>& Mst() const { return m_mst; }
    const Ptr<kelm::UnitMst>& UnitMst() const { return m_unitMst; }
    KELM_FORWARD(OrEmpty(m_mst), MusicName, MusicDetail, ParamType, BgmType, IsAll, IsTenLive,
                 IsBackDancerExist, IsNotBackDancerExist, IsBackDancerList, TenLiveStageMst)
    /// Whether the cue sheet of the song's music is in the cache; false for a song without music.
    bool IsDownloaded() const;
    bool IsNotDownloaded() const { return !IsDownloaded(); }
    /// Whether the song passes both groups of flags. In each an empty group passes every song, and a song
    /// passes when it matches any chosen flag; choosing all the unit flags passes every song too.
    bool IsFilter(const List<MUSIC_UNIT_FILTER_FLAG>& unitFilterList,
                  const List<MUSIC_DOWNLOAD_FILTER_FLAG>& downloadFilterList) const;

private:
    Ptr<MusicDataP> m_data;
    Ptr<MusicMst> m_mst;
    Ptr<kelm::UnitMst> m_unitMst;
    Ptr<BgmMst> m_bgmMst;
};

namespace MusicDataExt {
/// One song for each payload, in order, over the payload itself; every walk makes new ones.
inline auto ToWithMst(const List<Ptr<MusicDataP>>& payloads) {
    return ToWithMstOnDemand<MusicData>(payloads);
}
string GetMusicNameOrDefault(const Ptr<MusicData>& music, const string& fallback);
/// One entry for each id, in the order of the ids: the first song with that id, or null.
PtrList<MusicData> ToListFromMusicIdList(const PtrList<MusicData>& songs, const List<u32>& musicIds);
/// Filters and, if descending, reverses; the caller decides the base order.
PtrList<MusicData> SortAtData(const PtrList<MusicData>& list, const MusicSortData& data);
/// Songs have no sort key, so the order stays as it is.
inline PtrList<MusicData> OrderByAtType(PtrList<MusicData> list, MusicSortType) {
    return list;
}
} // namespace MusicDataExt

/// An unlocked stage: the server's record, shared with whoever handed it in, and its stage row.
class StageData : public INew, public IId {
public:
    /// Over a payload of its own.
    explicit StageData(const StageDataP& data);
    /// Over the payload handed in, such as a login's own record: a new flag set here shows there.
    explicit StageData(Ptr<StageDataP> data);

    /// Only the flag 1 is new.
    bool IsNew() const override { return m_data->new_flag == 1; }
    void SetIsNew(u8 newFlag) override { m_data->new_flag = newFlag; }
    /// The payload's stage id, with or without a row.
    u32 Id() const override { return m_data->stage_id; }

    const StageDataP& Data() const { return *m_data; }
    /// Null for an unknown stage; kept as found, across a reload of the stage table.
    const Ptr<StageMst>& Mst() const { return m_mst; }
    u32 StageId() const { return m_data->stage_id; }
    bool IsNotNew() const { return !IsNew(); }
    /// Empty for an unknown stage.
    KELM_FORWARD(OrEmpty(m_mst), StageName, StageDetail)

private:
    Ptr<StageDataP> m_data;
    Ptr<StageMst> m_mst;
};

string GetStageNameOrDefault(const Ptr<StageData>& stage, const string& fallback);
/// The first stage with each id, in the order of the ids; ids without one are left out.
PtrList<StageData> ToListFromStageIdList(const PtrList<StageData>& stages, const List<u32>& ids);

} // namespace kelm
