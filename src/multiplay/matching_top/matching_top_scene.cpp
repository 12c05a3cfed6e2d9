/*
 * Drives the multiplayer lobby: a top page that leads to a co-op page and a battle page, and from
 * those to the scenes opened over it. m_state names the current page, and a change of it swaps the
 * panels and slides the new page in, so a page is slid out first and the state set afterwards.
 * Scenes opened over the lobby leave m_state alone, and their way back slides the same page in
 * again. m_status, taken from the door's data or fetched at load, decides which modes answer with
 * a dialog instead of opening.
 */
#include "doors/matching_top_scene.h"

#include "app/fade_manager.h"
#include "app/scene_base.h"
#include "app/scene_loader.h"
#include "content/sound/bgm_player.h"
#include "core/selectable.h"
#include "core/task.h"
#include "doors/battle_room_scene.h"
#include "doors/coop_room_create_scene.h"
#include "doors/coop_room_search_scene.h"
#include "doors/game_id_search_scene.h"
#include "doors/produce_scene.h"
#include "model3d/background/three_d_background_scene.h"
#include "multiplay/coop_room_create/game_id_room_create_task.h"
#include "multiplay/matching_top/battle_matching_task.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/layout/page_header.h"
#include "ui/slides/slide_ui.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/requests/lobby_requests.h"

namespace kelm {

namespace matching_top {

/// The lobby's pages, in the order of their panels.
KELM_ENUM(State, TOP, COOP, BATTLE);

class MatchingTopScene : public MenuSceneBase {
    // Data waiting at the door spares the fetch and decides how the scene appears. Without it,
    // isForceMove is false, isSlideIn is true, and the status is fetched as a third step after the
    // two of the background.
    void DoLoadContent(Action<> onCompleted) override {
        for (const Ref<SlideUIBase>& slide : {m_topSlideUI, m_coopSlideUI, m_battleSlideUI})
            slide->ReadySlideIn();
        ThreeDBackgroundScene::SetTypeOr(m_backgroundType, false);
        // Both lists are indexed by State, so their order must stay that of the enum: TOP, COOP,
        // BATTLE.
        m_uiList = {m_topUI, m_coopUI, m_battleUI};
        m_slideUIList = {m_topSlideUI, m_coopSlideUI, m_battleSlideUI};
        const optional<MatchingTopSceneData> data = MatchingTopDoor::door.Pending();
        const bool isForceMove = data && data->m_isForceMove;
        const bool isSlideIn = !data || data->m_isSlideIn;

        SingleTask task;
        task.Add([type = m_backgroundType, isForceMove](Action<> next) {
            ThreeDBackgroundScene::SetTypeOr(type, isForceMove, next);
        });
        task.Add([](Action<> next) { ThreeDBackgroundScene::SetStageActive(true, next); });
        if (data) {
            m_status = data->m_status;
        } else {
            // A step of its own, so that the closing callback, where UpdateDisp reads m_status,
            // waits for the answer.
            task.Add(Weak(this, [this](Action<> next) {
                MatchingTopDoor::Fetch(Weak(this, [this, next](const MatchingTopSceneData& fetched) {
                    m_status = fetched.m_status;
                    next();
                }));
            }));
        }
        task.Play(Weak(this, [this, isSlideIn, onCompleted] {
            Slide(State::TOP).PlaySlideInIf(isSlideIn, true);
            FadeManager::FadeIn();
            BgmTypeExt::Play(BgmType::HOME);
            RegisterEvent();
            // False because the top page's slide-in was dealt with above, where isSlideIn may have
            // ruled it out; this call only switches on the right panel and title.
            OnChangedState(false);
            UpdateDisp();
            onCompleted();
        }));
    }

    void DoOnDestroy() override {
        MatchingTopDoor::door.Release();
        m_state.Dispose();
    }

    // Goes up one page: from co-op or battle to the top, and from the top out to the produce
    // scene. The result is true only in that last case.
    bool DoOnReleasedBackButtonUI() override {
        if (m_backButtonUI->CannotTapSelf()) return false;
        // Read once, before the slide: the callback changes m_state, and both it and the result
        // must speak of the page the press was made on.
        const State state = m_state.Value();
        DoPreMove(Weak(this, [this, state] {
            if (state == State::TOP) {
                ProduceDoor::door.Load({});
            } else {
                m_state.SetValue(State::TOP);
            }
        }));
        return state == State::TOP;
    }

    void DoPreMove(Action<> onCompleted) override {
        Slide(m_state.Value()).PlaySlideOut(std::move(onCompleted));
    }

    SlideUIBase& Slide(State state) const { return *m_slideUIList[static_cast<int>(state)]; }

    // The create and find buttons share one flag, as both belong to player ID battles. The rank
    // button's shade says nothing of battle points: with zero left in an open mode it is not
    // grayed, and the tap is what refuses.
    void UpdateDisp() {
        m_coopLiveButtonUI->SetGrayOut(m_status->IsCoopClose());
        m_battleLiveButtonUI->SetGrayOut(m_status->IsBattleClose());
        m_rankMatchButtonUI->SetGrayOut(m_status->IsRankBattleClose());
        m_freeMatchButtonUI->SetGrayOut(m_status->IsFreeBattleClose());
        m_createButtonUI->SetGrayOut(m_status->IsPlayerIdBattleClose());
        m_findButtonUI->SetGrayOut(m_status->IsPlayerIdBattleClose());
        m_coopMultiWinUI->SetText(fmt::to_string(MngPlayerData::MultiCoopData()->Win()));
        const Ptr<MultiBattleData> battle = MngPlayerData::MultiBattleData();
        m_battleMultiWinUI->SetText(fmt::to_string(battle->Win()));
        m_battleRankUI->SetText(fmt::to_string(battle->Rank()));
        m_battlePointUI->SetText(fmt::to_string(battle->Point()));
    }

    // Leaves one panel and one title on. With State::COOP, index is 1, so entry 1 is switched on
    // and entries 0 and 2 off. The loop is bounded by m_uiList but also reads m_pageTitleUIList,
    // which therefore needs at least as many entries.
    void OnChangedState(bool isSlideIn) {
        const int index = static_cast<int>(m_state.Value());
        if (isSlideIn) Slide(m_state.Value()).PlaySlideIn();
        for (int i = 0; i < m_uiList.Count(); ++i) {
            m_uiList[i]->SetActive(i == index);
            m_pageTitleUIList[i]->SetActive(i == index);
        }
    }

    /// A closed mode answers its button with the dialog that says so.
    void OnReleasedMode(bool isClose, DIALOG_TEXT_ID closeText, Action<> onOpen) {
        if (isClose) return OpenOk(closeText);
        onOpen();
    }

    // Meant for the top page only, since that is the page it slides out. Setting the state after
    // the slide fires mChanged, and OnChangedState(true) then brings the new page in.
    void ChangeState(State state) {
        Slide(State::TOP).PlaySlideOut(Weak(this, [this, state] { m_state.SetValue(state); }));
    }

    void RegisterEvent() {
        m_state.mChanged = Weak(this, [this] { OnChangedState(true); });
        m_backButtonUI->mReleased(Weak(this, [this] { OnReleasedBackButtonUI(); }));
        m_coopLiveButtonUI->mReleased = Weak(this, [this] {
            OnReleasedMode(m_status->IsCoopClose(), DIALOG_TEXT_ID::MATCHING_TOP_COOP_CLOSE,
                           Weak(this, [this] { ChangeState(State::COOP); }));
        });
        m_recruitButtonUI->mReleased = Weak(this, [this] {
            // m_state stays COOP while the other scene is open, so OnBackToCoop can bring the page
            // back without a change of state.
            Slide(State::COOP).PlaySlideOut(Weak(this, [this] {
                CoopRoomCreateDoor::LoadAdditive(this, 0, Weak(this, &MatchingTopScene::OnBackToCoop));
            }));
        });
        m_joinButtonUI->mReleased = Weak(this, [this] {
            Slide(State::COOP).PlaySlideOut(Weak(this, [this] {
                CoopRoomSearchDoor::LoadAdditive(this, 0, Weak(this, &MatchingTopScene::OnBackToCoop));
            }));
        });
        RegisterBattleEvent();
    }

    void RegisterBattleEvent() {
        m_battleLiveButtonUI->mReleased = Weak(this, [this] {
            OnReleasedMode(m_status->IsBattleClose(), DIALOG_TEXT_ID::MATCHING_TOP_BATTLE_CLOSE,
                           Weak(this, [this] { ChangeState(State::BATTLE); }));
        });
        m_rankMatchButtonUI->mReleased = Weak(this, [this] {
            // Rank has two reasons to refuse, tested in this order: a player with no points in a
            // closed mode is told that it is closed. Free matches do not look at points.
            if (m_status->IsRankBattleClose()) return OpenOk(DIALOG_TEXT_ID::MATCHING_TOP_RANK_BATTLE_CLOSE);
            if (MngPlayerData::IsBattlePointZero())
                return OpenOk(DIALOG_TEXT_ID::MATCHING_TOP_LACK_BATTLE_POINT);
            LoadBattleRoom(*m_rankMatchTask, true);
        });
        m_freeMatchButtonUI->mReleased = Weak(this, [this] {
            OnReleasedMode(m_status->IsFreeBattleClose(), DIALOG_TEXT_ID::MATCHING_TOP_FREE_BATTLE_CLOSE,
                           Weak(this, [this] { LoadBattleRoom(*m_freeMatchTask, false); }));
        });
        m_createButtonUI->mReleased = Weak(this, [this] {
            OnReleasedMode(m_status->IsPlayerIdBattleClose(),
                           DIALOG_TEXT_ID::MATCHING_TOP_PLAYER_ID_BATTLE_CLOSE,
                           Weak(this, &MatchingTopScene::OnReleaseCreate));
        });
        m_findButtonUI->mReleased = Weak(this, [this] {
            OnReleasedMode(m_status->IsPlayerIdBattleClose(),
                           DIALOG_TEXT_ID::MATCHING_TOP_PLAYER_ID_BATTLE_CLOSE, Weak(this, [this] {
                               Slide(State::BATTLE).PlaySlideOut(Weak(this, [this] {
                                   GameIDSearchDoor::LoadAdditive(
                                       this, Weak(this, &MatchingTopScene::OnBackToBattle));
                               }));
                           }));
        });
    }

    /// The search's wait panel opens over the lobby, whose battle page stays where it is.
    void LoadBattleRoom(BattleSearchBaseTask& searchTask, bool isRankMatch) {
        // The callback runs only for a search that went through, so after a cancel no room is
        // opened and the player is still on the battle page.
        searchTask.Play(Weak(
            this, [this, isRankMatch](const Ptr<BattleRoomData>& room, const Ptr<BattleUserData>& opponent) {
                OpenBattleRoom(room, opponent, isRankMatch);
            }));
    }

    // The battle page slides out only once the create task has delivered its room. No opponent is
    // known at that point, hence the null, and the room is opened as unranked.
    void OnReleaseCreate() {
        m_createTask.Play(Weak(this, [this](const Ptr<BattleRoomData>& room) {
            Slide(State::BATTLE).PlaySlideOut(Weak(this, [this, room] {
                OpenBattleRoom(room, nullptr, false);
            }));
        }));
    }

    // Rank, free and created rooms meet here; finding a room by ID goes through GameIDSearchDoor
    // and returns by OnBackToBattle instead.
    void OpenBattleRoom(const Ptr<BattleRoomData>& room, const Ptr<BattleUserData>& opponent,
                        bool isRankMatch) {
        BattleRoomDoor::LoadAdditive(this, room, opponent, isRankMatch,
                                     Weak(this, &MatchingTopScene::OnBackFromBattleRoom));
    }

    void OnBackFromBattleRoom() {
        Slide(State::BATTLE).PlaySlideIn();
        OnBack();
    }

    void OnBackToBattle() {
        OnBack();
        Slide(State::BATTLE).PlaySlideIn();
    }

    /// The 3D background and the music of the lobby, after a page over it has gone.
    void OnBack() {
        ThreeDBackgroundScene::SetTypeOr(m_backgroundType, false);
        BgmTypeExt::Play(BgmType::HOME);
    }

    void OnBackToCoop() {
        OnBack();
        Slide(State::COOP).PlaySlideIn();
    }

    List<Ref<SceneObject>> m_pageTitleUIList;
    Ref<SceneObject> m_topUI, m_coopUI, m_battleUI;
    Ref<SlideUIBase> m_topSlideUI, m_coopSlideUI, m_battleSlideUI;
    /// Both made at load, in the order of the pages.
    List<Ref<SceneObject>> m_uiList;
    Ref<UIPageBackButton> m_backButtonUI;
    Ref<UIButtonEvent> m_coopLiveButtonUI, m_recruitButtonUI, m_joinButtonUI;
    Ref<UIButtonEvent> m_battleLiveButtonUI, m_rankMatchButtonUI, m_freeMatchButtonUI, m_createButtonUI,
        m_findButtonUI;
    coop_room_create::GameIDRoomCreateTask m_createTask;
    Ref<RankMatchSearchTask> m_rankMatchTask;
    Ref<FreeMatchSearchTask> m_freeMatchTask;
    Ref<Label> m_coopMultiWinUI, m_battleMultiWinUI, m_battleRankUI, m_battlePointUI;
    List<Ref<SlideUIBase>> m_slideUIList;
    ThreeDBackgroundType m_backgroundType = ThreeDBackgroundType::MATCHING_TOP;
    Selectable<State> m_state{State::TOP};
    // A default object until load replaces it, because UpdateDisp and the button handlers
    // dereference it with no null test.
    Ptr<MultiplayCheckStatus> m_status = New<MultiplayCheckStatus>();
    // m_uiList and m_slideUIList are not listed: DoLoadContent fills them from the refs that are.
    KELM_MORE_FIELDS(MenuSceneBase, m_pageTitleUIList, m_topUI, m_coopUI, m_battleUI, m_backButtonUI,
                     m_coopLiveButtonUI, m_recruitButtonUI, m_joinButtonUI, m_coopMultiWinUI,
                     m_battleMultiWinUI, m_battleRankUI, m_battlePointUI, m_topSlideUI, m_coopSlideUI,
                     m_battleSlideUI, m_backgroundType, m_battleLiveButtonUI, m_rankMatchButtonUI,
                     m_freeMatchButtonUI, m_createButtonUI, m_findButtonUI, m_rankMatchTask, m_freeMatchTask)
};
KELM_COMPONENT(MatchingTopScene)

} // namespace matching_top
} // namespace kelm
