#pragma once

#include "core/scene/cachable_behaviour.h"
#include "live_rules/live_user_data.h"
#include "live_rules/per_param.h"
#include "platform/scene/component.h"

namespace kelm {

class Label;

/// Ranks the members of a co-op team by their scores. Those who left, and the computer's seats, are marked.
class ScoreRankingUIList : public CachableBehaviour {
public:
    static constexpr int INVALID_RANKING_INDEX = -1;

    struct Member {
        LiveUserData user;
        Scores score;
    };

    /// Equal scores keep the order given.
    void SetDisp(List<Member> team, const List<u64>& leftUserIds);
    void SetLeaveIcon(u64 userId);
    /// The computer's seats are never found.
    int GetRankingIndexByUserId(u64 userId) const;

private:
    struct Row {
        Ref<Label> name, score;
        Ref<SceneObject> leaveIcon;
        KELM_FIELDS(name, score, leaveIcon)
    };

    List<Row> m_rows;
    List<Member> m_ranking;
    KELM_FIELDS(m_rows)
};

} // namespace kelm
