/*
 * Labels a button with its tier's first rank and colours it by selection; SetDisp must come first,
 * since SetIsSelected compares with the tier stored there.
 */
#include "menus/event_ranking/rank_button_ui.h"

#include "core/names/common_atlas.h"
#include "master/texts/system_text.h"
#include "platform/widgets/label.h"
#include "ui/buttons/button_event.h"
#include "ui/text/label_ext.h"

namespace kelm::event_ranking {

KELM_COMPONENT(RankButtonUI)

void RankButtonUI::SetDisp(const Ptr<EventRankingMst>& tier) {
    m_mst = tier;
    m_rankUI->SetText(FormatWith(SYSTEM_TEXT_ID::EVENT_RANKING_RANK_BUTTON_TEXT_FORMAT, tier->RankLow()));
}

void RankButtonUI::SetIsSelected(const Ptr<EventRankingMst>& selected) {
    // Compares ranks, not pointers: a button for the tier from 101 stays unlit while the one from
    // 1 is selected.
    const bool isSelected = selected && m_mst && selected->RankLow() == m_mst->RankLow();
    m_baseUI->SetSpriteName(isSelected ? CommonAtlas::button_default_s_09 : CommonAtlas::button_default_s_05);
    m_baseUI->SetLabelColorType(isSelected ? UI_LABEL_COLOR_TYPE::WHITE : UI_LABEL_COLOR_TYPE::BLACK);
}

} // namespace kelm::event_ranking
