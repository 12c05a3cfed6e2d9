/*
 * Sorts a team's scores into ranking lines and draws them. The list's SetDisp joins each score
 * with the user at the same position, keeps the resulting lines and gives each to the row of the
 * same index. SetLeaveIcon later searches those kept lines to turn a user id into a row.
 */
#include "live_kit/result/score_ranking_ui.h"

#include "core/sequence.h"
#include "live_rules/live_score_data.h"
#include "platform/widgets/sprite.h"
#include "ui/text/label_ext.h"

namespace kelm::live_result {

KELM_COMPONENT(ScoreRankingUI)
KELM_COMPONENT(ScoreRankingUIList)

void ScoreRankingUI::SetDisp(const ScoreRankingUIData& data) {
    m_nameLabelUI->SetText(
        data.m_isCom ? FormatWith(SYSTEM_TEXT_ID::COOP_LIVE_CPU_NAME_FORMAT, data.m_name, data.m_comNumber)
                     : data.m_name);
    m_scoreLabelUI->SetText(data.m_score);
    SetActiveOfLeaveIcon(data.m_isOffline);
}

void ScoreRankingUI::SetActiveOfLeaveIcon(bool isActive) {
    m_leaveIconUI->SetActive(isActive);
    m_leaveIconUI->Snap();
}

void ScoreRankingUIList::OnReset() {
    const List<Ref<ScoreRankingUI>> rows = GetComponentsInChildren<ScoreRankingUI>(true);
    // Rows past RANK_COUNT are left out, and with fewer rows the remaining slots keep what they
    // held.
    for (int i = 0; i < RANK_COUNT && i < rows.Count(); ++i) m_rankingUIs[i] = rows[i];
}

void ScoreRankingUIList::SetDisp(const PositionDictionary<Ptr<ILiveScoreData>>& myTeamScoreData,
                                 const PositionDictionary<LiveUserData>& userList,
                                 const List<u64>& leftUserIdList) {
    List<std::pair<POSITION_TYPE, Ptr<ILiveScoreData>>> ranking(myTeamScoreData.begin(),
                                                                myTeamScoreData.end());
    SortByDescending(ranking, [](const auto& entry) { return entry.second->GetTotal(); });
    List<ScoreRankingUIData> lines;
    // The rank is the sorted index plus one, so ties do not share it: totals of 300, 500 and 300
    // get ranks 2, 1 and 3.
    for (int i = 0; i < ranking.Count(); ++i) {
        const LiveUserData& user = userList.At(ranking[i].first);
        lines.push_back({i + 1, user.Name(), ranking[i].second->GetTotal(), user.UserID(), user.IsComUser(),
                         user.ComNumber(), Contains(leftUserIdList, user.UserID()) || user.IsComUser()});
    }
    m_uiDataList = std::move(lines);
    // A team may have at most RANK_COUNT members, as at() throws past the last row.
    for (int i = 0; i < m_uiDataList.Count(); ++i) m_rankingUIs.at(i)->SetDisp(m_uiDataList[i]);
}

void ScoreRankingUIList::SetLeaveIcon(u64 userId) {
    const int index = GetRankingIndexByUserId(userId);
    // Changes the icon but not the kept line, so after another SetDisp the icon stays only if
    // leftUserIdList holds this id.
    if (index != INVALID_RANKING_INDEX) m_rankingUIs.at(index)->SetActiveOfLeaveIcon(true);
}

int ScoreRankingUIList::GetRankingIndexByUserId(u64 userId) const {
    const auto found = std::ranges::find_if(m_uiDataList, [&](const ScoreRankingUIData& data) {
        return !data.m_isCom && data.m_userId == userId;
    });
    return found == m_uiDataList.end() ? INVALID_RANKING_INDEX
                                       : static_cast<int>(found - m_uiDataList.begin());
}

} // namespace kelm::live_result
