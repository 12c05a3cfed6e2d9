/*
 * Draws the title cells, marks the chosen one and passes their button taps on. The list keeps the
 * chosen title and copies it to its cells, which compare it with their own; a tap returns through
 * the list's actions with the cell's title.
 */
#include "menus/producer_info/title_list_ui.h"

#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"
#include "ui/icons/title_icon.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/player/title_data.h"

namespace kelm::producer_info {

KELM_COMPONENT(TitleItemUI)

void TitleItemUI::UpdateDisp() {
    if (!m_data) return;
    // Compares ids, so another object for the same title also counts; with none chosen, no cell is
    // marked.
    const bool isSelected = m_selectedTitleData && m_selectedTitleData->TitleId() == m_data->TitleId();
    m_baseSpriteUI->SetSpriteName(isSelected ? m_selectedBaseSpriteName : m_unselectedBaseSpriteName);
    m_titleIconUI->SetDisp(m_data, MngPlayerData::FavoriteCharaId());
}

void TitleItemUI::OnCreateCell() {
    m_changeButtonUI->mReleased = Weak(this, [this] { mReleasedChangeButtonUI(); });
    m_conditionButtonUI->mReleased = Weak(this, [this] { mReleasedConditionButtonUI(); });
}

KELM_COMPONENT(TitleListUI)

void TitleListUI::SetSelectedTitleData(const Ptr<TitleData>& title) {
    m_selectedTitleData = title;
    // Cells draw from their own copy, so it is replaced before the redraw.
    ForEach([title](const Ref<TitleItemUI>& cell) { cell->SetSelectedTitleData(title); });
    UpdateDisp();
}

void TitleListUI::OnInitializedItem(const Ref<TitleItemUI>& cell, int, const Ptr<TitleData>& title) {
    cell->mReleasedChangeButtonUI = Weak(this, [this, title] { mReleasedChangeButtonUI(title); });
    cell->mReleasedConditionButtonUI = Weak(this, [this, title] { mReleasedConditionButtonUI(title); });
    cell->SetSelectedTitleData(m_selectedTitleData);
}

} // namespace kelm::producer_info
