/*
 * Shows what a title asks for, with its icon if it is held and an empty plate if not. The
 * overloads end in the one that takes a row, which stores the state and then opens and draws;
 * paging swaps the row and draws again.
 */
#include "ui/popups/title_condition.h"

#include "platform/widgets/label.h"
#include "ui/icons/title_icon.h"
#include "userdata/managers/mng_title_data.h"
#include "userdata/player/title_data.h"

namespace kelm {

KELM_COMPONENT(TitleConditionUI)

void TitleConditionUI::Open(const Ptr<TitleMst>& title, u32 favoriteCharaId, bool isHave,
                            PtrList<TitleMst> list) {
    m_titleMst = title;
    m_favoriteCharaId = favoriteCharaId;
    m_isHave = isHave;
    m_titleMstList = std::move(list);
    Show();
    UpdateDisp();
}

void TitleConditionUI::Open(const Ptr<TitleData>& title, u32 favoriteCharaId, bool isHave,
                            PtrList<TitleMst> list) {
    Open(title->Mst(), favoriteCharaId, isHave, std::move(list));
}

void TitleConditionUI::Open(u32 titleId, u32 favoriteCharaId, bool isHave, PtrList<TitleMst> list) {
    // The id must be one that the table knows, since drawing reads the row without a check.
    Open(TitleTable::FindAtTitleId(titleId), favoriteCharaId, isHave, std::move(list));
}

void TitleConditionUI::Paging(int offset) {
    // Matches by id, so the list may hold a different object for the same title. The shown row is
    // replaced only after the search that reads it.
    m_titleMst = Neighbour(m_titleMstList, offset, [&](const Ptr<TitleMst>& title) {
        return title->TitleId() == m_titleMst->TitleId();
    });
    UpdateDisp();
}

void TitleConditionUI::UpdateDisp() {
    SetPageCount(m_titleMstList.size());
    m_detailLabelUI->SetText(m_titleMst->TitleDetail());
    m_titleIconUI->SetDisp(m_titleMst, m_favoriteCharaId);
    // Worked out anew for each page. The player's titles are searched only when `m_isHave` is
    // false.
    const bool isHeld = m_isHave || FindAtId(MngTitleData::List(), m_titleMst->TitleId());
    m_titleIconUI->SetActive(isHeld);
    m_emptyIconUI->SetActive(!isHeld);
}

} // namespace kelm
