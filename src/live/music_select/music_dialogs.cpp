#include "live/music_select/music_dialogs.h"

#include "core/scene/mathf_utils.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "ui/images/loaded_image.h"

namespace kelm::music_select {

KELM_COMPONENT(MusicDetailDialogUI)
KELM_COMPONENT(MusicSortDialogUI)

void MusicDetailDialogUI::Open(const Ptr<MusicData>& music, PtrList<MusicData> list) {
    m_list = std::move(list);
    m_index = int(std::ranges::find(m_list, music) - m_list.begin());
    m_uiDialog->Open();
    m_uiDialog->SetBackEvent(m_uiDialog->Closer());
    m_fadeUI->mReleased = m_closeButtonUI->mReleased = m_uiDialog->Closer();
    m_leftArrowUI->mReleased = Weak(this, [this] { Page(-1); });
    m_rightArrowUI->mReleased = Weak(this, [this] { Page(+1); });
    m_leftArrowUI->SetActive(m_list.Count() > 1);
    m_rightArrowUI->SetActive(m_list.Count() > 1);
    Page(0);
}

void MusicDetailDialogUI::Page(int offset) {
    m_index = MathfUtils::Wrap(m_index + offset, 0, m_list.Count());
    const Ptr<MusicData>& music = m_list[m_index];
    m_imageUI->SetDispLarge(music->Mst());
    m_musicNameUI->SetText(music->MusicName());
    m_infoLabelUI->SetText(music->MusicDetail());
    m_scrollView->ResetPosition();
}

void MusicSortDialogUI::Open(const MusicSortData& data, Action<MusicSortData> onCompleted) {
    m_units.InitSelectedList(data.UnitFilterList);
    m_downloads.InitSelectedList(data.DownloadFilterList);
    OpenFrame(Weak(this, [=, this] { Decide(data, onCompleted); }), Weak(this, [this](bool isAllClear) {
                  m_units.SetIsAllClear(isAllClear);
                  m_downloads.SetIsAllClear(isAllClear);
              }));
}

void MusicSortDialogUI::Decide(MusicSortData data, const Action<MusicSortData>& onCompleted) {
    if (!m_units.IsChanged() && !m_downloads.IsChanged()) return m_uiDialog->Close();
    data.UnitFilterList = m_units.SelectedList();
    data.DownloadFilterList = m_downloads.SelectedList();
    m_uiDialog->Close([data, onCompleted] { onCompleted(data); });
}

} // namespace kelm::music_select
