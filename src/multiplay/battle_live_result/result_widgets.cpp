/*
 * Plays what follows a battle's result as a chain in which each step hands control on through its
 * callback. The task compares the rank before the battle with the player's current one, keeps the
 * outcome, and runs medals, rank animation, rank dialog and friend request in that order. Medal
 * and rank steps with nothing to show call back at once, so the chain moves on. The player's data
 * must already include the battle, since the numbers after it are read from there. The stamp and
 * leave mark stands apart from this chain.
 */
#include "multiplay/battle_live_result/result_widgets.h"

#include "content/sound/jingle_player.h"
#include "core/task.h"
#include "doors/battle_live_result_scene.h"
#include "live_kit/hud/stamps.h"
#include "live_kit/result/friend_request_ui.h"
#include "master/live/battle_rank.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"
#include "ui/effects/animation_players.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/rooms/battle_room_data.h"

namespace kelm::battle_live_result {

KELM_COMPONENT(BattleMedalResultUI)
KELM_COMPONENT(MultiBattleRankResultUI)
KELM_COMPONENT(RankUpAnim)
KELM_COMPONENT(PlayerInfoUI)
KELM_COMPONENT(ResultTask)

namespace {

void SetAll(const List<Ref<Label>>& labels, u32 value) {
    for (const Ref<Label>& label : labels) label->SetText(value);
}

/// OK closes the dialog, and then it calls back.
void CloseOnOk(UIDialogBase& dialog, UIButtonEvent& okButton, Action<> onCompleted) {
    // Set anew for each opening, so the button carries this call's callback and not the one
    // before.
    okButton.mReleased = dialog.Closer(std::move(onCompleted));
    dialog.Open();
}

} // namespace

void BattleMedalResultUI::Open(bool isWin, const BattleLiveResultInfo& data, Action<> onCompleted) {
    Open(isWin, data.m_oldBattleMedal, data.m_resultInfo.battle_medal, data.m_oldMultiBattlePoint,
         data.m_resultInfo.battle_point, data.m_oldMultiBattleRank, std::move(onCompleted));
}

void BattleMedalResultUI::Open(bool isWin, u32 beforeBattleMedal, u32 addBattleMedal, u32 beforeBattlePoint,
                               i32 addBattlePoint, u32 beforeRank, Action<> onCompleted) {
    using enum SYSTEM_TEXT_ID;
    // Both must be zero: no medals but 5 points lost still opens the dialog.
    if (addBattleMedal == 0 && addBattlePoint == 0) return onCompleted();
    // At the top a win moves no rank, whatever the points say.
    const bool isTop = beforeRank >= BattleRankTable::MaxRank() && isWin;
    // The top is tested first, since the points may be positive there too. Otherwise 20 picks the
    // text for a gain, and -20 the text for a loss, shown as 20. Widening to 64 bits before the
    // sign is turned keeps even the lowest `i32` from overflowing.
    if (isTop)
        m_infoLabelUI->SetText(BATTLE_LIVE_RESULT_BATTLE_MEDAL_RESULT_INFO_MAX, addBattleMedal);
    else if (addBattlePoint > 0)
        m_infoLabelUI->SetText(BATTLE_LIVE_RESULT_BATTLE_MEDAL_RESULT_INFO_UP, addBattleMedal,
                               addBattlePoint);
    else if (addBattlePoint < 0)
        m_infoLabelUI->SetText(BATTLE_LIVE_RESULT_BATTLE_MEDAL_RESULT_INFO_DOWN, addBattleMedal,
                               -i64{addBattlePoint});
    else
        m_infoLabelUI->SetText(BATTLE_LIVE_RESULT_BATTLE_MEDAL_RESULT_INFO, addBattleMedal);
    CloseOnOk(*m_uiDialog, *m_okButtonUI, std::move(onCompleted));
    m_titleLabelUI->SetText(BATTLE_LIVE_RESULT_BATTLE_MEDAL_RESULT_TITLE);
    m_beforeBattleMedalUI->SetText(beforeBattleMedal);
    // Read from the player's current total, not added up from the two arguments. The points below
    // are read the same way.
    m_afterBattleMedalUI->SetText(MngCurrencyData::BattleMedal());
    // Unchanged points use the panel for a gain, so exactly one of the two panels is active.
    const bool isDown = addBattlePoint < 0 && !isTop;
    m_battlePointUpResultBaseUI->SetActive(!isDown);
    m_battlePointDownResultBaseUI->SetActive(isDown);
    SetAll(m_beforeBattlePointUIList, beforeBattlePoint);
    SetAll(m_afterBattlePointUIList, MngPlayerData::MultiBattleData()->Point());
}

void MultiBattleRankResultUI::Open(const BattleLiveResultInfo& data, Action<> onCompleted) {
    // The new rank has the same source as in `ResultTask::Play`, so the dialog and the animation
    // agree on the direction.
    Open(data.m_oldMultiBattleRank, MngPlayerData::MultiBattleData()->Rank(), std::move(onCompleted));
}

void MultiBattleRankResultUI::Open(u32 beforeRank, u32 afterRank, Action<> onCompleted) {
    using enum SYSTEM_TEXT_ID;
    if (beforeRank == afterRank) return onCompleted();
    // A higher number is the better rank: from 3 to 4 is up.
    const bool isUp = beforeRank < afterRank;
    CloseOnOk(*m_uiDialog, *m_okButtonUI, std::move(onCompleted));
    m_titleLabelUI->SetText(BATTLE_LIVE_RESULT_RANK_RESULT_TITLE);
    m_infoLabelUI->SetText(isUp ? BATTLE_LIVE_RESULT_RANK_RESULT_INFO_UP
                                : BATTLE_LIVE_RESULT_RANK_RESULT_INFO_DOWN);
    m_rankUpResultBaseUI->SetActive(isUp);
    m_rankDownResultBaseUI->SetActive(!isUp);
    SetAll(m_beforeRankUIList, beforeRank);
    SetAll(m_afterRankUIList, afterRank);
}

void RankUpAnim::Play(Action<> onCompleted) {
    // The controller arrives through a callback and is kept, so that the end of the animation can
    // stop the jingle.
    if (m_jingleType != JingleType::NONE)
        JingleTypeExt::PlayDelay(m_jingleType, GetSceneObject(), m_delay,
                                 Weak(this, [this](SoundController jingle) { m_jingle = jingle; }));
    m_anim->Play(Weak(this, [this, onCompleted] {
        std::exchange(m_jingle, {}).Stop();
        onCompleted();
    }));
}

void PlayerInfoUI::Init() {
    // `OnCreate` and the calls that show something all come through here, since the mark may be
    // used before it is created. Without the flag a late `OnCreate` would hide a leave icon that
    // is already set.
    if (std::exchange(m_isInit, true)) return;
    m_leaveIconUI->SetActive(false);
}

void PlayerInfoUI::SetDisp(bool isOffline) {
    SetActiveOfLeaveIcon(isOffline);
}

void PlayerInfoUI::SetActiveOfLeaveIcon(bool isActive) {
    Init();
    m_leaveIconUI->SetActive(isActive);
}

void PlayerInfoUI::PlayStamp(u32 stampId) {
    Init();
    m_stampMessageUI->Play(stampId);
}

void ResultTask::Play(bool isWin, const BattleLiveResultInfo& data, const Ptr<BattleUserData>& battleUserData,
                      const Ptr<CardData>& battleCardData, Action<> onCompleted) {
    m_isWin = isWin;
    // A copy of its own, because the steps run after this call has returned and the caller's data
    // may be gone.
    m_data = New<BattleLiveResultInfo>(data);
    m_battleUserData = battleUserData;
    m_battleCardData = battleCardData;
    const u32 rank = MngPlayerData::MultiBattleData()->Rank();
    // An old rank of 3 and a current one of 4 sets only the first flag. Equal ranks leave both
    // false, and the two rank steps are passed over.
    m_isRankUp = data.m_oldMultiBattleRank < rank;
    m_isRankDown = rank < data.m_oldMultiBattleRank;

    // The steps read the members and not the arguments, so one chain serves every `Play`. The
    // members must therefore be set before it starts.
    if (!m_task) {
        m_task.emplace();
        m_task->Add("OpenBattleMedalResultUI", Weak(this, &ResultTask::OpenBattleMedalResultUI));
        m_task->Add("PlayAnim", Weak(this, &ResultTask::PlayAnim));
        m_task->Add("OpenMultiBattleRankResultUI", Weak(this, &ResultTask::OpenMultiBattleRankResultUI));
        m_task->Add("OpenFriendRequestUI", Weak(this, &ResultTask::OpenFriendRequestUI));
    }
    m_task->Play("BattleLiveResult.ResultTask", std::move(onCompleted));
}

void ResultTask::OpenBattleMedalResultUI(Action<> onCompleted) {
    m_battleMedalResultUI->Open(m_isWin, *m_data, std::move(onCompleted));
}

void ResultTask::PlayAnim(Action<> onCompleted) {
    if (m_isRankUp) return m_rankUpAnim->Play(std::move(onCompleted));
    if (m_isRankDown) return m_rankDownAnim->Play(std::move(onCompleted));
    onCompleted();
}

void ResultTask::OpenMultiBattleRankResultUI(Action<> onCompleted) {
    // The same flags as in `PlayAnim`, so the animation and the dialog come together or not at
    // all.
    if (!m_isRankUp && !m_isRankDown) return onCompleted();
    m_multiBattleRankResultUI->Open(*m_data, std::move(onCompleted));
}

void ResultTask::OpenFriendRequestUI(Action<> onCompleted) {
    // The opponent's record is dereferenced, so it must not be null, even for an opponent without
    // a name. The card is passed on as a pointer.
    m_friendRequestUI->Open(*m_battleUserData, m_battleCardData, std::move(onCompleted));
}

} // namespace kelm::battle_live_result
