/*
 * Fills the widgets of one ranking line, either from another player's summary or from the managers
 * that hold the player's own state. In both cases the caller supplies the points and the rank
 * text, and the line itself decides the rank icon. Each method writes every widget of the row, so
 * a reused row keeps nothing of its former line.
 */
#include "menu_kit/ranking/ranking_row_ui.h"

#include "master/texts/enum_string.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {

void RankingRowUI::SetDisp(const IRankingData& line, u64 point, const UserSummaryData& producer,
                           const string& rankText) {
    m_cardIconUI->SetDisp(producer.CardData());
    m_nameLabelUI->SetText(producer.Name());
    m_rankIconUI->SetSpriteName(IRankingDataExt::GetRankIconSpriteName(line));
    m_rankLabelUI->SetText(rankText);
    m_pointLabelUI->SetText(fmt::to_string(point));
    m_titleIconUI->SetDisp(producer.TitleMst(), producer.FavoriteCharaId());
    m_levelLabelUI->SetText(fmt::to_string(producer.PlayerLevel()));
    m_paramRankIconUI->SetSpriteNameAndSnap(ToIconSpriteName(producer.DeckRank()));
    m_totalParamUI->SetText(fmt::to_string(producer.TotalParam()));
}

// A widget added to the row has to be set here as well as in `SetDisp`.
void RankingRowUI::SetDispSelf(const IRankingData& line, u64 point, const string& rankText) {
    m_cardIconUI->SetDisp(MngPlayerData::SupportCardData());
    m_nameLabelUI->SetText(MngPlayerData::Name());
    m_rankIconUI->SetSpriteName(IRankingDataExt::GetRankIconSpriteName(line));
    m_rankLabelUI->SetText(rankText);
    m_pointLabelUI->SetText(fmt::to_string(point));
    m_titleIconUI->SetDisp(MngPlayerData::TitleData(), MngPlayerData::FavoriteCharaId());
    m_levelLabelUI->SetText(fmt::to_string(MngPlayerData::Level()));
    // Read without a null check, so the main deck must be there before this is called.
    const Ptr<MainDeckData>& deck = MngDeckData::MainDeckData();
    m_paramRankIconUI->SetSpriteNameAndSnap(ToIconSpriteName(deck->Rank()));
    m_totalParamUI->SetText(fmt::to_string(deck->TotalParam()));
}

} // namespace kelm
