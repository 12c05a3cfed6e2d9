#include "ui/popups/title_condition.h"

#include "platform/widgets/label.h"
#include "ui/icons/title_icon.h"
#include "userdata/managers/mng_title_data.h"

namespace kelm {

KELM_COMPONENT(TitleConditionUI)

void TitleConditionUI::Open(const Ptr<TitleMst>& title, u32 favoriteCharaId, bool isHave,
                            PtrList<TitleMst> list) {
    m_favoriteCharaId = favoriteCharaId;
    m_isHave = isHave;
    m_titleMstList = std::move(list);
    Show();
    SetPageCount(m_titleMstList.size());
    SetDisp(title);
}

void TitleConditionUI::Paging(int offset) {
    SetDisp(Neighbour(m_titleMstList, offset,
                      [&](const Ptr<TitleMst>& title) { return title->TitleId == m_titleId; }));
}

void TitleConditionUI::SetDisp(const Ptr<TitleMst>& title) {
    m_titleId = title->TitleId;
    m_detailLabelUI->SetText(title->TitleDetail);
    m_titleIconUI->SetDisp(title, m_favoriteCharaId);
    const bool isHeld = m_isHave || FindAtId(MngTitleData::List(), m_titleId);
    m_titleIconUI->SetActive(isHeld);
    m_emptyIconUI->SetActive(!isHeld);
}

} // namespace kelm
