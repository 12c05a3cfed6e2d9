/*
 * Fills the other members' lines from live player data and finds the line that a redraw or a stamp
 * is meant for. The list wraps each player in a data object and hands it to a line; the line keeps
 * it, and a redraw reads the player through it again. Until the list's SetDisp has run, the lines
 * hold no data, match nobody and redraw nothing.
 */
#include "multiplay/coop_live/other_player_info_ui.h"

#include "live_kit/hud/live_number.h"
#include "live_kit/hud/stamps.h"
#include "live_rules/live_player_data.h"
#include "multiplay/coop_live/coop_live_ui_scene.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"

namespace kelm::coop_live {

PARAM_TYPE OtherPlayerInfoUIData::TargetType() const {
    return m_player->TargetType();
}
POSITION_TYPE OtherPlayerInfoUIData::PositionType() const {
    return m_player->MainPosition();
}
bool OtherPlayerInfoUIData::IsCom() const {
    return m_player->IsCom();
}
const Ptr<LiveScoreData>& OtherPlayerInfoUIData::Score() const {
    return m_player->ScoreData();
}
const string& OtherPlayerInfoUIData::UserName() const {
    return m_player->UserName();
}
u64 OtherPlayerInfoUIData::UserId() const {
    return m_player->UserId();
}

void OtherPlayerInfoUI::SetDisp(Ptr<OtherPlayerInfoUIData> data) {
    // The data is stored before the test, so a line given null no longer matches anyone and later
    // redraws do nothing, although its widgets still show the last member.
    m_data = std::move(data);
    if (!m_data) return;
    m_scoreUI->SetDisp(m_data->Score());
    m_userNameUI->SetText(m_data->UserName());
    m_targetTypeUI->SetSpriteName(CoopLiveUI::TargetSpriteName(m_data->TargetType()));
    m_positionIconUI->SetSpriteName(CoopLiveUI::PositionSpriteName(m_data->PositionType(), m_data->IsCom()));
}

bool OtherPlayerInfoUI::IsEqualsUserId(u64 userId, bool isIncludeCom) const {
    return m_data && m_data->UserId() == userId && (isIncludeCom || !m_data->IsCom());
}

bool OtherPlayerInfoUI::IsEqualsPosition(POSITION_TYPE position, bool isIncludeCom) const {
    return m_data && m_data->PositionType() == position && (isIncludeCom || !m_data->IsCom());
}

void OtherPlayerInfoUI::PlayStamp(u32 stampId) {
    m_stampMessageUI->Play(stampId);
}

void OtherPlayerInfoUIList::SetDisp(const List<Ptr<LivePlayerData>>& players) {
    m_uiDataList.clear();
    for (const Ptr<LivePlayerData>& player : players)
        if (player) m_uiDataList.push_back(New<OtherPlayerInfoUIData>(player));
    for (int i = 0; i < m_infoUIList.Count() && i < MAX_OTHER_PLAYER_NUM; ++i)
        m_infoUIList[i]->SetDisp(i < m_uiDataList.Count() ? m_uiDataList[i] : nullptr);
}

void OtherPlayerInfoUIList::UpdateDisp() {
    for (const Ref<OtherPlayerInfoUI>& line : m_infoUIList) line->UpdateDisp();
}

void OtherPlayerInfoUIList::UpdateDisp(POSITION_TYPE position) {
    for (const Ref<OtherPlayerInfoUI>& line : m_infoUIList)
        if (line->IsEqualsPosition(position, true)) return line->UpdateDisp();
}

void OtherPlayerInfoUIList::UpdateDisp(u64 userId) {
    for (const Ref<OtherPlayerInfoUI>& line : m_infoUIList)
        if (line->IsEqualsUserId(userId, true)) return line->UpdateDisp();
}

void OtherPlayerInfoUIList::PlayStamp(u64 userId, u32 stampId) {
    // A computer seat's line is passed over even when its user id is the one asked for, and the
    // search goes on to the next line.
    for (const Ref<OtherPlayerInfoUI>& line : m_infoUIList)
        if (line->IsEqualsUserId(userId, false)) return line->PlayStamp(stampId);
}

void OtherPlayerInfoUIList::PlayStamp(POSITION_TYPE position, u32 stampId) {
    for (const Ref<OtherPlayerInfoUI>& line : m_infoUIList)
        if (line->IsEqualsPosition(position, false)) return line->PlayStamp(stampId);
}

KELM_COMPONENT(OtherPlayerInfoUI)
KELM_COMPONENT(OtherPlayerInfoUIList)

} // namespace kelm::coop_live
