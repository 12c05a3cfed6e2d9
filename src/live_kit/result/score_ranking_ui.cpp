#include "live_kit/result/score_ranking_ui.h"

#include "core/sequence.h"
#include "live_rules/live_score_data.h"
#include "ui/text/label_ext.h"

namespace kelm {

KELM_COMPONENT(ScoreRankingUIList)

void ScoreRankingUIList::SetDisp(List<Member> team, const List<u64>& leftUserIds) {
    m_ranking = std::move(team);
    const auto totalOf = [](const Member& member) {
        return std::clamp(member.score.Total(), 0, LiveScoreData::MAX_SCORE);
    };
    SortByDescending(m_ranking, totalOf);
    for (int i = 0; i < m_ranking.Count(); ++i) {
        const LiveUserData& user = m_ranking[i].user;
        m_rows[i].name->SetText(user.IsComUser() ? FormatWith(SYSTEM_TEXT_ID::COOP_LIVE_CPU_NAME_FORMAT,
                                                              user.Name(), user.ComNumber())
                                                 : user.Name());
        m_rows[i].score->SetText(totalOf(m_ranking[i]));
        m_rows[i].leaveIcon->SetActive(user.IsComUser() || Contains(leftUserIds, user.UserID()));
    }
}

void ScoreRankingUIList::SetLeaveIcon(u64 userId) {
    const int index = GetRankingIndexByUserId(userId);
    if (index != INVALID_RANKING_INDEX) m_rows[index].leaveIcon->SetActive(true);
}

int ScoreRankingUIList::GetRankingIndexByUserId(u64 userId) const {
    const auto found = std::ranges::find_if(m_ranking, [&](const Member& member) {
        return !member.user.IsComUser() && member.user.UserID() == userId;
    });
    return found == m_ranking.end() ? INVALID_RANKING_INDEX : static_cast<int>(found - m_ranking.begin());
}

} // namespace kelm
