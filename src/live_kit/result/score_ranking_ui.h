#pragma once

#include "core/scene/cachable_behaviour.h"
#include "live_rules/live_user_data.h"
#include "live_rules/position_dictionary.h"
#include "platform/scene/layout_reset.h"

#include <array>

namespace kelm {

class ILiveScoreData;
class Label;
class Sprite;

namespace live_result {

/// One line of the ranking.
class ScoreRankingUIData {
public:
    ScoreRankingUIData() = default;
    ScoreRankingUIData(int rank, string name, int score, u64 userId, bool isCom, int comNumber,
                       bool isOffline)
        : m_rank(rank), m_name(std::move(name)), m_score(score), m_userId(userId), m_isCom(isCom),
          m_comNumber(comNumber), m_isOffline(isOffline) {}

    int m_rank = 0; ///< From 1.
    string m_name;
    int m_score = 0; ///< The member's total.
    u64 m_userId = 0;
    bool m_isCom = false; ///< The seat is played by the computer.
    int m_comNumber = 0;
    bool m_isOffline = false; ///< The line shows the leave icon.
};

/// A line of the ranking: a member's name, score and leave icon.
class ScoreRankingUI : public CachableBehaviour {
public:
    /// A computer's seat is named with its number.
    void SetDisp(const ScoreRankingUIData& data);
    /// The icon at its sprite's own size.
    void SetActiveOfLeaveIcon(bool isActive);

private:
    Ref<Label> m_nameLabelUI, m_scoreLabelUI;
    Ref<Sprite> m_leaveIconUI;
    KELM_FIELDS(m_nameLabelUI, m_scoreLabelUI, m_leaveIconUI)
};

/// Ranks the members of a co-op team by their scores. Those who left, and the computer's seats, are marked.
class ScoreRankingUIList : public CachableBehaviour, public ILayoutReset {
public:
    static constexpr int RANK_COUNT = 5;
    static constexpr int INVALID_RANKING_INDEX = -1;

    /// Best first; equal totals keep the order of `myTeamScoreData`. Lines past the team keep what they
    /// showed. Every position of `myTeamScoreData` must be in `userList`.
    void SetDisp(const PositionDictionary<Ptr<ILiveScoreData>>& myTeamScoreData,
                 const PositionDictionary<LiveUserData>& userList, const List<u64>& leftUserIdList);
    /// Nothing for a member without a line.
    void SetLeaveIcon(u64 userId);
    /// The line of the first member with that id in the ranking last shown; the computer's seats are never
    /// found.
    int GetRankingIndexByUserId(u64 userId) const;

private:
    /// Takes the lines below it, in child order.
    void OnReset() override;

    std::array<Ref<ScoreRankingUI>, RANK_COUNT> m_rankingUIs;
    List<ScoreRankingUIData> m_uiDataList = List<ScoreRankingUIData>(RANK_COUNT);
    KELM_FIELDS(m_rankingUIs)
};

} // namespace live_result
} // namespace kelm
