/*
 * Passes a song's master name to a label, reached directly or through its data.
 */
#include "ui/text/music_title.h"

namespace kelm {

KELM_COMPONENT(MusicTitleUI)

void MusicTitleUI::SetDisp(const Ptr<MusicMst>& mst) {
    m_baseUI->SetText(mst->MusicName());
}

void MusicTitleUI::SetDisp(const Ptr<MusicData>& data) {
    if (data) SetDisp(data->Mst());
}

} // namespace kelm
