#pragma once

#include "platform/scene/component.h"

namespace kelm {

class FriendPointResultUI;
struct LoadHomeDataP;

namespace home {

class ElectionRankingResultUI;
class NewFriendUI;
class RankingResultUI;

/// Shows, one after another, all that has happened since the last visit to the home screen.
class LoadTask : public Component {
public:
    /// `root` is hidden while the login bonus shows. During the tutorial it completes at once.
    void Play(const Ref<SceneObject>& root, const LoadHomeDataP& data, u32 beforeFriendPoint,
              Action<> onCompleted);

    /// Once, at start: the way back to the title through the error dialog has the news shown again.
    static void RegisterNotify();
    /// Has the news, which is shown once, come up again.
    static void OnBackToTitle();

private:
    Ref<FriendPointResultUI> m_friendPointResultUI;
    Ref<NewFriendUI> m_newFriendUI;
    Ref<RankingResultUI> m_rankingResultUI;
    Ref<ElectionRankingResultUI> m_electionRankingResultUI;

    KELM_FIELDS(m_friendPointResultUI, m_newFriendUI, m_rankingResultUI, m_electionRankingResultUI)
};

} // namespace home
} // namespace kelm
