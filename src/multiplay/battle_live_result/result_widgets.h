#pragma once

#include "content/sound/sound_controller.h"
#include "core/enums/jingle_type.h"
#include "core/scene/cachable_behaviour.h"
#include "core/task.h"
#include "userdata/record.h"

namespace kelm {
class AnimeEventHandler;
class BattleUserData;
class CardData;
class FriendRequestUI;
class Label;
class StampMessageUI;
class UIButtonEvent;
class UIDialog;
class UIDialogAlpha;
struct BattleLiveResultInfo;
} // namespace kelm

// What the battle's result shows once it is left: the medals and points it earned, the rank it moved, and
// the offer of a friend request.
namespace kelm::battle_live_result {

/// The battle medals gained and the battle points moved, before and after.
class BattleMedalResultUI : public CachableBehaviour {
public:
    /// Nothing, and a call back at once, when neither changed.
    void Open(bool isWin, const BattleLiveResultInfo& data, Action<> onCompleted);
    void Open(bool isWin, u32 beforeBattleMedal, u32 addBattleMedal, u32 beforeBattlePoint,
              i32 addBattlePoint, u32 beforeRank, Action<> onCompleted);

private:
    Ref<UIDialog> m_uiDialog;
    Ref<Label> m_titleLabelUI, m_infoLabelUI, m_beforeBattleMedalUI, m_afterBattleMedalUI;
    Ref<SceneObject> m_battlePointUpResultBaseUI, m_battlePointDownResultBaseUI;
    /// Each label of a list shows the same number.
    List<Ref<Label>> m_beforeBattlePointUIList, m_afterBattlePointUIList;
    Ref<UIButtonEvent> m_okButtonUI;
    KELM_FIELDS(m_uiDialog, m_titleLabelUI, m_infoLabelUI, m_beforeBattleMedalUI, m_afterBattleMedalUI,
                m_battlePointUpResultBaseUI, m_battlePointDownResultBaseUI, m_beforeBattlePointUIList,
                m_afterBattlePointUIList, m_okButtonUI)
};

/// The battle rank before and after, when it moved.
class MultiBattleRankResultUI : public CachableBehaviour {
public:
    void Open(const BattleLiveResultInfo& data, Action<> onCompleted);
    /// Nothing, and a call back at once, for an unchanged rank.
    void Open(u32 beforeRank, u32 afterRank, Action<> onCompleted);

private:
    Ref<UIDialogAlpha> m_uiDialog;
    Ref<Label> m_titleLabelUI, m_infoLabelUI;
    Ref<SceneObject> m_rankUpResultBaseUI, m_rankDownResultBaseUI;
    List<Ref<Label>> m_beforeRankUIList, m_afterRankUIList;
    Ref<UIButtonEvent> m_okButtonUI;
    KELM_FIELDS(m_uiDialog, m_titleLabelUI, m_infoLabelUI, m_rankUpResultBaseUI, m_rankDownResultBaseUI,
                m_beforeRankUIList, m_afterRankUIList, m_okButtonUI)
};

/// The announcement of a rank that moved, with its jingle.
class RankUpAnim : public CachableBehaviour {
public:
    /// Calls back when the animation has ended, and cuts the jingle off then.
    void Play(Action<> onCompleted);

private:
    Ref<AnimeEventHandler> m_anim;
    JingleType m_jingleType = JingleType::NONE;
    float m_delay = 0; ///< Seconds from the start of the animation to the jingle.
    SoundController m_jingle;
    KELM_FIELDS(m_anim, m_jingleType, m_delay)
};

/// A producer's mark on the result: the stamps she sends, and whether she has left.
class PlayerInfoUI : public Component {
public:
    void SetDisp(bool isOffline);
    void SetActiveOfLeaveIcon(bool isActive);
    void PlayStamp(u32 stampId);
    void Init();

private:
    void OnCreate() override { Init(); }

    Ref<SceneObject> m_leaveIconUI;
    Ref<StampMessageUI> m_stampMessageUI;
    bool m_isInit = false;
    KELM_FIELDS(m_leaveIconUI, m_stampMessageUI)
};

/// What leaving the result sets going: the medals, the rank's animation and dialog, and the friend request.
class ResultTask : public Component {
public:
    void Play(bool isWin, const BattleLiveResultInfo& data, const Ptr<BattleUserData>& battleUserData,
              const Ptr<CardData>& battleCardData, Action<> onCompleted);

    void OpenBattleMedalResultUI(Action<> onCompleted);
    /// The rank's animation, up or down; nothing for an unchanged rank.
    void PlayAnim(Action<> onCompleted);
    void OpenMultiBattleRankResultUI(Action<> onCompleted);
    /// After every battle that had an opponent.
    void OpenFriendRequestUI(Action<> onCompleted);

private:
    Ref<BattleMedalResultUI> m_battleMedalResultUI;
    Ref<RankUpAnim> m_rankUpAnim, m_rankDownAnim;
    Ref<MultiBattleRankResultUI> m_multiBattleRankResultUI;
    Ref<FriendRequestUI> m_friendRequestUI;

    bool m_isWin = false;
    Ptr<BattleLiveResultInfo> m_data;
    Ptr<BattleUserData> m_battleUserData;
    Ptr<CardData> m_battleCardData;
    bool m_isRankUp = false, m_isRankDown = false;
    /// Built on the first `Play`.
    optional<SingleTaskReusable> m_task;
    KELM_FIELDS(m_battleMedalResultUI, m_rankUpAnim, m_rankDownAnim, m_multiBattleRankResultUI,
                m_friendRequestUI)
};

} // namespace kelm::battle_live_result
