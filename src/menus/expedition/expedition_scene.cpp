/*
 * Runs the expedition screen, which shows one of four states: locked, no expedition, running or
 * complete. UpdateDisp picks the panel from the manager's status, and whatever may change that
 * status ends by calling it: loading, the timer's check, a skip, receiving the rewards, a return
 * from the present box and a departure. DoUpdate refreshes the remaining time and asks the server
 * to settle an expedition that has ended. A completed one passes through ShowComplete, which plays
 * the grade and the affection before the reward panel appears.
 */
#include "doors/expedition_scene.h"
#include "app/scene_base.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "doors/home_scene.h"
#include "doors/present_box_scene.h"
#include "menus/expedition/expedition_result_ui.h"
#include "menus/expedition/expedition_tasks.h"
#include "menus/expedition/expedition_views.h"
#include "menus/expedition_list/expedition_detail_ui.h"
#include "model3d/background/three_d_background_scene.h"
#include "platform/scene/time.h"
#include "platform/widgets/sprite.h"
#include "ui/layout/page_header.h"
#include "ui/popups/card_detail.h"
#include "ui/slides/slide_ui.h"
#include "ui/tutorial/simple_tutorial.h"
#include "userdata/managers/mng_expedition_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/managers/mng_tutorial_flag.h"

namespace kelm {

namespace expedition {

class ExpeditionScene : public MenuSceneBase {
    void DoLoadContent(Action<> onCompleted) override {
        m_slideUI->ReadySlideIn();
        ThreeDBackgroundScene::Disable();
        // The record stays in the door until the scene is destroyed.
        const optional<ExpeditionSceneData>& sceneData = ExpeditionDoor::door.Pending();
        // Kept as a plain bool, so the task below does not depend on the door's record.
        const bool isChecked = sceneData && sceneData->m_isChecked;
        SingleTask task;
        task.Add("check", [isChecked](Action<> next) {
            // The caller has already fetched the state in this case, so a second request is
            // spared.
            if (isChecked) return next();
            ExpeditionDoor::Fetch([next](const ExpeditionSceneData&) { next(); });
        });
        task.Play("ExpeditionScene.DoLoadContent", Weak(this, [this, onCompleted] {
                      // A party that is home already shows its panel in place.
                      m_slideUI->PlaySlideInIf(!MngExpeditionData::IsCompleted(), true);
                      RegisterEvents();
                      UpdateDisp();
                      // This runs on its own: onCompleted below does not wait for the slide, the
                      // flag or the tutorial.
                      SingleTask tutorial;
                      tutorial.Add("slide", Weak(this, [this](Action<> next) {
                                       m_slideUI->WaitCompleteSlideIn(next);
                                   }));
                      tutorial.Add("seen", [](Action<> next) {
                          // Reaching this screen settles the home flag as well, and it is sent
                          // only if it has not ended yet.
                          if (MngTutorialFlag::IsEnded(TUTORIAL_FLAG::EXPEDITION_DETAIL_HOME)) return next();
                          MngTutorialFlag::SendTutorialSetFlag(TUTORIAL_FLAG::EXPEDITION_DETAIL_HOME, next);
                      });
                      tutorial.Play(Weak(this, [this] {
                          m_simpleTutorialUI->SendAndOpen(TUTORIAL_FLAG::EXPEDITION_DETAIL);
                      }));
                      onCompleted();
                  }));
    }

    /// Counts the time down, and asks the server to settle the expedition once it is up.
    void DoUpdate() override {
        // Limits the work below to about twice a second at the default interval of 0.5. The timer
        // restarts from 0 and drops the excess, so a slow frame does not bring the next pass
        // forward.
        m_timer += Time::DeltaTime();
        if (m_timer < m_updateInterval) return;
        m_timer = 0;
        // Has to come before the next line, which dereferences the expedition's data.
        if (!MngExpeditionData::IsRunnning()) return;
        m_runningBaseUI.UpdateRemainTimeDisp(*MngExpeditionData::Data());
        // A reply may take longer than one interval, and without the flag each pass until then
        // would send another request.
        if (m_isSending || !MngExpeditionData::IsEnd()) return;
        m_isSending = true;
        MngExpeditionData::SendExpeditionCheck(Weak(this, [this] {
            m_isSending = false;
            // The detail popup describes the running expedition, so it is closed before the panels
            // are chosen again.
            m_detailUI->Close(Weak(this, &ExpeditionScene::UpdateDisp));
        }));
    }

    // Used for leaving to the home scene as well as for opening the present box, so both wait for
    // the slide to finish.
    void DoPreMove(Action<> next) override { m_slideUI->PlaySlideOut(std::move(next)); }

    bool DoOnReleasedBackButtonUI() override {
        // A press is refused while the button itself cannot be tapped, and nothing is loaded.
        if (m_backButtonUI->CannotTapSelf()) return false;
        // The slide is handed to the door as a step to run, not played here first.
        HomeDoor::SendAndLoad(Weak(this, &ExpeditionScene::DoPreMove));
        return true;
    }

    void DoOnDestroy() override {
        // DoLoadContent only looked at the record without taking it, so it is let go here.
        ExpeditionDoor::door.Release();
        AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::ENGINE_ANIMATION_TOUR);
    }

    void RegisterEvents() {
        m_backButtonUI->mReleased(Weak(this, [this] { OnReleasedBackButtonUI(); }));
        // The list can be opened from both the empty and the running panel, with the same handler.
        m_defaultBaseUI.mReleasedListButtonUI() = m_runningBaseUI.mReleasedListButtonUI() =
            Weak(this, &ExpeditionScene::OpenList);
        m_runningBaseUI.mReleasedDetailButtonUI() =
            Weak(this, [this] { m_detailUI->Open(MngExpeditionData::Data()->Mst()); });
        // A skip may complete the expedition, in which case UpdateDisp leads on to ShowComplete.
        m_runningBaseUI.mReleasedSkipButtonUI() = Weak(this, [this] {
            m_skipTask->Play(MngExpeditionData::Data(), Weak(this, &ExpeditionScene::UpdateDisp));
        });
        // Reads the manager's data at the moment of the press, so one binding serves each later
        // expedition. The running and the complete panel share it.
        const auto openCard = Weak(this, [this](POSITION_TYPE, Ptr<CardData> card) {
            CardDetailUI::OpenFromCardData(card, MngExpeditionData::Data()->CardList(), GetRoot());
        });
        m_runningBaseUI.mReleasedOrHoldCardIconUI() = openCard;
        m_completeBaseUI.mReleasedOrHoldCardIconUI() = openCard;
        m_completeBaseUI.mReleasedReceiveButtonUI() = Weak(this, [this] {
            m_receiveTask.Play(MngExpeditionData::Data(), Weak(this, &ExpeditionScene::UpdateDisp));
        });
        m_presentBoxButtonUI->mReleased = Weak(this, [this] {
            // The present box is loaded over this scene only after the slide-out. On the way back
            // the panels are chosen again, because the status may have moved on in the meantime.
            DoPreMove(Weak(this, [this] {
                PresentBoxDoor::SendAndLoadAdditive(GetRoot(), Weak(this, [this] {
                                                        m_slideUI->PlaySlideIn();
                                                        UpdateDisp();
                                                    }));
            }));
        });
        m_helpButtonUI->mReleased = Weak(this, [this] { m_simpleTutorialUI->OpenIgnoreCheck(); });
    }

    void OpenList() {
        m_slideUI->PlaySlideOut(Weak(this, [this] {
            // The first callback brings this screen back in unchanged, and the second is for a
            // party that has set off.
            ExpeditionListDoor::LoadAdditive(GetRoot(), Weak(this, [this] { m_slideUI->PlaySlideIn(); }),
                                             Weak(this, &ExpeditionScene::OnExecuted));
        }));
    }

    /// The party has set off from the edit scene over the list.
    void OnExecuted() {
        ExpeditionEditDoor::UnloadScene();
        ExpeditionListDoor::UnloadScene();
        // The root is made active again and the running panel chosen before the slide, so that the
        // old panel does not slide in.
        GetRoot()->SetActive(true);
        UpdateDisp();
        m_slideUI->PlaySlideIn();
    }

    void UpdateDisp() {
        // Everything is hidden first, so that the branch taken below has only its own panel to
        // show.
        for (const auto& view : {m_defaultBaseUI.m_root, m_runningBaseUI.m_root, m_completeBaseUI.m_root})
            view->SetActive(false);
        m_lockBaseUI->SetActive(false);
        m_resultUI->SetActive(false);
        // The lock goes before any status, and returning here leaves the expedition's data
        // untouched.
        if (MngPlayerData::IsLockExpedition()) {
            m_lockBaseUI->SetActive(true);
            m_lockInfoLabelUI->SetText(FormatWith(SYSTEM_TEXT_ID::HOME_EXPEDITION_LOCK_MESSAGE,
                                                  MngPlayerData::ReleaseLevelExpedition()));
            return;
        }
        // Dereferenced only for a running or a complete expedition, since there may be none in the
        // first case.
        const Ptr<ExpeditionData>& data = MngExpeditionData::Data();
        switch (MngExpeditionData::Status()) {
        case EXPEDITION_STATUS::NONE:
        case EXPEDITION_STATUS::SIZEOF:
            m_topLayerUI->SetActive(true);
            m_defaultBaseUI.m_root->SetActive(true);
            m_defaultBaseUI.UpdateDisp();
            break;
        case EXPEDITION_STATUS::RUNNING:
            m_topLayerUI->SetActive(true);
            m_runningBaseUI.m_root->SetActive(true);
            m_runningBaseUI.UpdateDisp(*data, SkipTask::UseBilling());
            break;
        case EXPEDITION_STATUS::COMPLETE: return ShowComplete(data);
        }
    }

    /// The party's grade and affection, before the rewards are shown.
    void ShowComplete(const Ptr<ExpeditionData>& data) {
        // The timer can lead here while a popup is still open over the running panel, so the
        // billing check is closed before the result appears.
        BillingCheckUI::Close();
        m_topLayerUI->SetActive(false);
        m_resultUI->SetActive(true);
        // Fills the cells before the effect starts, so the old values are in place when the
        // count-up begins.
        m_resultUI->UpdateDisp(*data);
        SingleTask task;
        // The lambdas copy the pointer, so the data stays alive through the animations even if the
        // manager replaces its own.
        task.Add("effect",
                 Weak(this, [this, data](Action<> next) { PlaySuccessEffect(*data, std::move(next)); }));
        // Both steps go on at once when IsPlayDearEffect is false, and the rewards then appear
        // without a wait.
        task.Add("result",
                 Weak(this, [this, data](Action<> next) { m_resultUI->Play(*data, std::move(next)); }));
        task.Play(Weak(this, [this, data] {
            // The reward panel is filled before the result is hidden, so there is no empty moment
            // between them.
            m_topLayerUI->SetActive(true);
            m_completeBaseUI.m_root->SetActive(true);
            m_completeBaseUI.UpdateDisp(*data);
            m_resultUI->SetActive(false);
        }));
    }

    void PlaySuccessEffect(const ExpeditionData& data, Action<> next) {
        if (!data.IsPlayDearEffect()) return next();
        m_successEffect->Play(data.SuccessType(), std::move(next));
    }

    Ref<UIPageBackButton> m_backButtonUI;
    DefaultBaseUI m_defaultBaseUI;
    RunningBaseUI m_runningBaseUI;
    CompleteBaseUI m_completeBaseUI;
    // The top layer is hidden while the result plays and comes back with the rewards.
    Ref<SceneObject> m_lockBaseUI, m_topLayerUI;
    Ref<Label> m_lockInfoLabelUI;
    Ref<ExpeditionResultUI> m_resultUI;
    Ref<SuccessEffect> m_successEffect;
    Ref<expedition_list::ExpeditionDetailUI> m_detailUI;
    Ref<SkipTask> m_skipTask;
    ReceiveTask m_receiveTask;
    Ref<SimpleTutorialUI> m_simpleTutorialUI;
    Ref<UIButtonEvent> m_presentBoxButtonUI, m_helpButtonUI;
    Ref<SlideUIBase> m_slideUI;
    // Seconds between two passes of DoUpdate, and so also the longest usual delay before an ended
    // expedition is noticed.
    float m_updateInterval = 0.5f;
    float m_timer = 0;
    // True from sending the check until its reply.
    bool m_isSending = false;
    KELM_FIELDS(m_backButtonUI, m_defaultBaseUI, m_runningBaseUI, m_completeBaseUI, m_lockBaseUI,
                m_topLayerUI, m_lockInfoLabelUI, m_resultUI, m_successEffect, m_detailUI, m_skipTask,
                m_simpleTutorialUI, m_presentBoxButtonUI, m_helpButtonUI, m_slideUI, m_updateInterval)
};

KELM_COMPONENT(ExpeditionScene)

} // namespace expedition
} // namespace kelm
