#include "doors/battle_live_result_scene.h"

#include "app/fade_manager.h"
#include "app/scene_base.h"
#include "content/sound/bgm_player.h"
#include "core/task.h"
#include "doors/matching_top_scene.h"
#include "master/texts/system_text.h"
#include "realtime/messages/battle.h"
#include "realtime/web_socket_protocol.h"
#include "ui/buttons/button_event.h"
#include "ui/text/label_ext.h"

namespace kelm::battle_live_result {

namespace {

/// Runs `step` and goes on at its answer, or at once when the link is down or drops meanwhile: leaving a
/// battle must not hang on a room that has gone.
void UnlessCut(Action<Action<>> step, Action<> next) {
    if (WebSocketProtocol::IsNotConnect()) return next();
    const auto once = New<Action<>>(std::move(next));
    const Action<> goOn = [once] {
        if (*once) std::exchange(*once, {})();
    };
    WebSocketProtocol::mOnDisconnect = goOn;
    WebSocketProtocol::mOnClose = goOn;
    step(goOn);
}

} // namespace

/// Both sides' scores and the outcome as the live showed them, then the battle points as the server counted
/// them.
class BattleLiveResultScene : public MenuSceneBase {
    void DoLoadContent(Action<> onCompleted) override {
        m_data = BattleLiveResultDoor::door.Take();
        const LiveResultData& result = m_data.m_result;
        m_myNameUI->SetText(m_data.m_myName);
        m_rivalNameUI->SetText(m_data.m_rivalName);
        m_myScoreUI->SetText(fmt::to_string(result.MyScore.Total()));
        m_rivalScoreUI->SetText(fmt::to_string(result.RivalScore.Total()));
        m_rivalLeftUI->SetActive(m_data.m_isRivalLeft);
        m_rivalLeftUI->SetText(
            FormatWith(SYSTEM_TEXT_ID::BATTLE_LIVE_RESULT_LEAVE_MESSAGE, m_data.m_rivalName));
        m_outcomeUI->SetActive(false);
        m_pointUI->SetActive(false);
        m_backButtonUI->SetGrayOut(true);
        m_backButtonUI->mReleased = Weak(this, &BattleLiveResultScene::OnReleaseBack);
        BgmTypeExt::Play(BgmType::LIVE_RESULT);
        FadeManager::FadeIn();
        onCompleted();
        AskResult();
    }

    /// The room answers with the battle points that it has counted; without the room there are none.
    void AskResult() {
        using namespace WebSocketProtocol;
        if (!m_data.m_isRelayed || IsNotConnect()) return ShowResult(std::nullopt);
        recv_battle_live_result_info_r_once +=
            Weak(this, [this](const WebSocket::RecvBattleLiveResultInfoR& info) {
                mOnDisconnect = {};
                ShowResult(info.battle_point);
            });
        mOnDisconnect = Weak(this, [this] { ShowResult(std::nullopt); });
        send_battle_live_result_async();
    }

    void ShowResult(optional<i32> battlePoint) {
        if (std::exchange(m_isShown, true)) return;
        m_outcomeUI->SetActive(true);
        m_outcomeUI->SetText(m_data.m_isWin ? m_winText : m_loseText);
        m_pointUI->SetActive(battlePoint.has_value());
        if (battlePoint) m_pointValueUI->SetText(fmt::format("{:+}", *battlePoint));
        m_backButtonUI->SetGrayOut(false);
    }

    void OnReleaseBack() {
        if (!m_isShown || std::exchange(m_isLeaving, true)) return;
        SingleTask task;
        task.Add([](Action<> next) {
            UnlessCut(
                [](Action<> done) {
                    WebSocketProtocol::send_battle_live_exit([done](const auto&) { done(); });
                },
                next);
        });
        task.Add([](Action<> next) {
            UnlessCut([](Action<> done) { WebSocketProtocol::Disconnect(done); }, next);
        });
        task.Play([] {
            WebSocketProtocol::mOnDisconnect = {};
            WebSocketProtocol::mOnClose = {};
            MatchingTopDoor::SendAndLoad(true, true);
        });
    }

    void DoOnDestroy() override { WebSocketProtocol::recv_battle_live_result_info_r_once.Remove(this); }

    BattleLiveResultSceneData m_data;
    bool m_isShown = false, m_isLeaving = false;
    Ref<Label> m_myNameUI, m_rivalNameUI, m_myScoreUI, m_rivalScoreUI, m_outcomeUI, m_pointValueUI;
    Ref<Label> m_rivalLeftUI; ///< The mark of a rival who left during the live.
    Ref<SceneObject> m_pointUI;
    Ref<UIButtonEvent> m_backButtonUI;
    string m_winText = "You Win!", m_loseText = "You Lose...";
    KELM_MORE_FIELDS(MenuSceneBase, m_myNameUI, m_rivalNameUI, m_myScoreUI, m_rivalScoreUI, m_outcomeUI,
                     m_pointValueUI, m_rivalLeftUI, m_pointUI, m_backButtonUI, m_winText, m_loseText)
};
KELM_COMPONENT(BattleLiveResultScene)

} // namespace kelm::battle_live_result
