/*
 * Runs two dialogs of the song screen, one paging through songs' jackets and texts, the other
 * editing the filters. The first holds its own song and list, so paging changes only what the
 * dialog shows. The second starts its check boxes from the settings passed in, and Decide builds a
 * new MusicSortData from them instead of altering the old one.
 */
#include "live/music_select/music_dialogs.h"

#include "core/scene/mathf_utils.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "ui/images/loaded_image.h"

namespace kelm::music_select {

KELM_COMPONENT(MusicInfoUI)
KELM_COMPONENT(MusicSortDialogUI)

void MusicInfoUI::Open(const Ptr<MusicData>& music, PtrList<MusicData> list) {
    m_musicData = music;
    m_musicList = std::move(list);
    m_uiDialog->Open();
    m_uiDialog->SetBackEvent(m_uiDialog->Closer());
    m_fadeUI->mReleased = m_closeButtonUI->mReleased = m_uiDialog->Closer();
    m_leftArrowUI->mReleased = Weak(this, [this] { Page(-1); });
    m_rightArrowUI->mReleased = Weak(this, [this] { Page(+1); });
    m_leftArrowUI->SetActive(m_musicList.Count() > 1);
    m_rightArrowUI->SetActive(m_musicList.Count() > 1);
    UpdateDisp();
}

void MusicInfoUI::Page(int offset) {
    // An empty list has no element to wrap to, so the indexing below would be out of range.
    if (m_musicList.empty()) return;
    const u32 musicId = m_musicData ? m_musicData->MusicId() : 0;
    const auto found = std::ranges::find(m_musicList, musicId, &MusicData::MusicId);
    const int index = found == m_musicList.end() ? -1 : int(found - m_musicList.begin());
    // In a list of five, +1 from index 4 gives 5, which wraps to 0; a song missing from the list
    // counts as -1, so +1 leads to the first song.
    m_musicData = m_musicList[MathfUtils::Wrap(index + offset, 0, m_musicList.Count())];
    UpdateDisp();
}

void MusicInfoUI::UpdateDisp() {
    if (!m_musicData) return;
    m_imageUI->SetDispLarge(m_musicData->Mst());
    m_musicNameUI->SetText(m_musicData->MusicName());
    m_infoLabelUI->SetText(m_musicData->MusicDetail());
    m_scrollViewUI->ResetPosition();
}

void MusicSortDialogUI::Open(const MusicSortData& data, Action<MusicSortData> onCompleted) {
    m_uiDialog->Open();
    m_unitFilterButtonUIList.InitSelectedList(data.UnitFilterList());
    m_downloadFilterButtonUIList.InitSelectedList(data.DownloadFilterList());
    // `data` and `onCompleted` are captured by value because Decide runs after Open has returned
    // and its parameters are gone.
    OpenFrame(Weak(this, [=, this] { Decide(data, onCompleted); }), Weak(this, [this](bool isAllClear) {
                  m_unitFilterButtonUIList.SetIsAllClear(isAllClear);
                  m_downloadFilterButtonUIList.SetIsAllClear(isAllClear);
              }));
}

void MusicSortDialogUI::Decide(MusicSortData data, const Action<MusicSortData>& onCompleted) {
    if (!m_unitFilterButtonUIList.IsChanged() && !m_downloadFilterButtonUIList.IsChanged())
        return m_uiDialog->Close();
    const MusicSortData decided(m_unitFilterButtonUIList.SelectedList().ToList(),
                                m_downloadFilterButtonUIList.SelectedList().ToList(), MusicSortType{},
                                data.IsDesc());
    // Copies again: `decided` is a local and `onCompleted` a reference, and neither may be relied
    // on once Decide has returned.
    m_uiDialog->Close([decided, onCompleted] { onCompleted(decided); });
}

} // namespace kelm::music_select
