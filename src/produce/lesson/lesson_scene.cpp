#include "doors/lesson_scene.h"

#include "app/errors/local_error_dialog_scene.h"
#include "app/fade_manager.h"
#include "app/scene_base.h"
#include "app/scene_loader.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "content/bundles/card_image_loader.h"
#include "content/bundles/rig_2d_loader.h"
#include "content/sound/bgm_player.h"
#include "content/sound/se_player.h"
#include "content/sound/voice_player.h"
#include "core/kelm_tester.h"
#include "core/kelm_utils.h"
#include "core/numbers.h"
#include "core/selectable.h"
#include "core/settings/saved_settings.h"
#include "core/time_scale_utils.h"
#include "debug_kit/debug_panel/debug_panel_ui.h"
#include "doors/scene_door.h"
#include "master/texts/enum_string.h"
#include "model3d/background/three_d_background_scene.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "produce/lesson/acquire_effect_ui.h"
#include "produce/lesson/acquire_ui.h"
#include "produce/lesson/lesson_commands.h"
#include "produce/lesson/lesson_counters.h"
#include "produce/lesson/lesson_process_controller.h"
#include "produce/lesson/lesson_result_ui.h"
#include "produce/lesson/lesson_tutorial.h"
#include "produce/lesson/member_rig_2d_ui_list.h"
#include "produce/lesson/next_task.h"
#include "produce/lesson/policy_select_ui.h"
#include "story_kit/adventure_manager.h"
#include "ui/buttons/button_event.h"
#include "ui/effects/animation_players.h"
#include "ui/effects/motion_effects.h"
#include "ui/tutorial/tutorial_highlight_ui.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_lesson_data.h"
#include "userdata/managers/mng_quest_data.h"

namespace kelm::lesson {

namespace {

/// The course of a scene that is started directly, offline.
constexpr u32 SAMPLE_QUEST_ID = 100101000;

/// The voices go round the deck, one card a turn.
void PlayVoice() {
    const auto cards = MngDeckData::MainDeckData()->CardList();
    if (cards.empty()) return;
    const Ptr<CardData> card = cards[TurnVoiceIndex(cards.size(), MngLessonData::Data()->Turn())];
    if (card) VoiceGroupTypeExt::PlayAtRandom(VoiceGroupType::LESSON_GOOD, card->CharaId());
}

/// For a developer's start of the scene, offline.
void ReceiveSampleQuest(Action<> next) {
    MngLessonData::SendQuestReceive(FindAtId(MngQuestData::List(), SAMPLE_QUEST_ID), nullptr, next);
}

void LoadMemberImages(Action<> next) {
    const auto cards =
        Select(MngLessonData::Data()->MemberList(), [](const auto& member) { return member->CardData(); });
    LoadCardImageTask::Play(true, true, cards, next);
}

} // namespace

} // namespace kelm::lesson

namespace kelm::lesson {

/// A turn is a lesson, its presentation and its follow-up. It runs by itself, and a tap hurries it along.
class LessonScene : public MenuSceneBase, public AnimationEventReceiver {
public:
    /// For the layout's animations: an animator beside the scene plays it by the event "PlayLessonDecideSe".
    void PlayLessonDecideSe() { SeTypeExt::Play(SeType::MIX_DECIDE); }

    void OnAnimationEvent(const AnimationEvent& event) override {
        if (event.name == "PlayLessonDecideSe") PlayLessonDecideSe();
    }

private:
    void DoAwake() override {
        m_onErrorToken = LocalErrorDialogScene::mError += Weak(this, &LessonScene::OnError);
        if (m_debugPanelUI) m_debugPanelUI->SetActive(false);
    }

    void DoLoadContent(Action<> onCompleted) override {
        m_defaultTimeScale = TimeScaleUtils::Value();
        ThreeDBackgroundScene::Disable();
        m_selectedTimeScaleType.SetValueWithoutCallback(
            MngLessonSettingData::DataOrDefault().LessonTimeScaleType());
        m_data = LessonDoor::door.TakeOr([] { return LessonSceneData{}; });
        m_isDirect = m_data.m_isDirect;
        m_screenTouchUI->mReleased = Weak(this, &LessonScene::OnReleasedScreenTouchUI);
        m_timeButtonUI->mReleased = Weak(this, &LessonScene::OnReleasedTimeButton);
        m_acquireEffectUI->mMoved += Weak(this, [this](const AcquireEffectData& data) {
            m_acquireUI->Add(data);
            m_acquireAddUI->Add(data);
        });
        m_selectedTimeScaleType.mChanged = Weak(this, &LessonScene::OnChangedSelectedTimeScaleType);

        SingleTaskWithLog task;
        task.Add("sample quest", [isDirect = m_isDirect](Action<> next) {
            if (isDirect && KelmUtils::IsOffline()) return ReceiveSampleQuest(next);
            next();
        });
        task.Add("figures", Weak(m_loader, &Rig2DLoader::LoadFromMainDeckData));
        task.Add("card images", LoadMemberImages);
        task.Add("display", Weak(this, &LessonScene::UpdateInitDisp));
        task.Add("story player", Weak(this, [this](Action<> next) { m_advManager.Load(next); }));
        if (m_data.m_isStart) task.Add("start", Weak(this, &LessonScene::PlayStart));
        task.Add("policy", Weak(this, [this, onCompleted](Action<> next) { Begin(next, onCompleted); }));
        // A developer's start of the scene waits after the policy, unless the automatic tester plays it. The
        // lessons start once, whether for the record or for the tester: each start sends a lesson, and two
        // would send the next turn's beside the first.
        task.Play("LessonScene.DoLoadContent", Weak(this, [this] {
                      if (m_isDirect && !KelmTester::IsProduce()) return;
                      m_isAuto.SetValueWithoutCallback(true);
                      if (KelmTester::IsProduce()) OnChangedSelectedTimeScaleType();
                      StartAutoMode();
                  }));
    }

    void DoOnDestroy() override {
        LocalErrorDialogScene::mError.Remove(m_onErrorToken);
        m_isAuto.Dispose();
        m_selectedTimeScaleType.Dispose();
        AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::RIG2D);
        AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::ENGINE_ANIMATION_LESSON);
        MngLessonSettingData::Save({m_selectedTimeScaleType.Value()});
        TimeScaleUtils::SetValue(1);
    }

    /// An error the player is shown stops the lessons: none is sent after it.
    void OnError() { m_isAuto.SetValueWithoutCallback(false); }

    /// Still behind the fade and at the speed the scene found; the layout keeps the animation over both the
    /// fade and the connecting indicator, and lets a tap end it.
    void PlayStart(Action<> next) {
        PlayBgm();
        if (const auto centre = MngDeckData::CenterCardData())
            VoiceGroupTypeExt::PlayAtRandom(VoiceGroupType::LESSON_START, centre->CharaId());
        m_startAnimation->Play(next);
    }

    /// The scene counts as loaded from here, while the policy is still being chosen.
    void Begin(Action<> next, const Action<>& onLoaded) {
        FadeManager::FadeIn();
        PlayBgm();
        OnChangedSelectedTimeScaleType();
        PlayTutorial();
        m_setLessonPolicyTask.Play(MngLessonData::Data(), LessonTutorial::IsDue(), next);
        onLoaded();
    }

    /// Only in a player's first course, whether or not its policy is chosen yet: its talk, then the highlight
    /// that the next lesson takes away.
    void PlayTutorial() {
        if (!LessonTutorial::IsDue()) return;
        LessonTutorial::PlayStart(Weak(this, [this] {
            m_tutorialHighlightUI =
                TutorialHighlightUI::Play(m_tutorialHighlightTargetUI, m_tutorialHighlightDepth);
        }));
    }

    // The turn

    /// The automatic progress ends as a tap would.
    void StartAutoMode() {
        m_startAutoModeTask.Play(
            m_tutorialHighlightUI, Weak(this, [this] { return m_isAuto.Value(); }),
            Weak(this,
                 [this](const Ptr<LessonData>& before, Action<> onCompleted) {
                     OnCompletedFooterButtonTask({before, nullptr}, std::move(onCompleted));
                 }),
            Weak(this, &LessonScene::OnReleasedScreenTouchUI));
    }

    void OnCompletedFooterButtonTask(const LessonMenuData& menuData, Action<> onCompleted) {
        m_memberRig2DUIList->SetShown(true);
        m_memberRig2DUIList->PlayIdolEffect(menuData);
        m_processController->Ready();
        UpdateDisp();

        const Ptr<LessonData> course = MngLessonData::Data();
        m_awaitingFollowUp = course;
        m_processController->PlayAll(menuData, m_isAuto.Value(), std::move(onCompleted));
        m_remainCountUI->SetDispWithTween(course->RemainLessonCount());
        m_nextLiveCountUI->SetDispWithTween(course->UntilNextLiveTurn());
    }

    /// Presents the next member, or follows the lesson up: once for each lesson, whether a tap or the
    /// automatic progress gets here first.
    void OnReleasedScreenTouchUI() {
        if (m_processController->IsNotCompleted()) return m_processController->PlayMemberEffect();
        if (m_isPlayingNextTask || !m_awaitingFollowUp) return;
        const Ptr<LessonData> course = std::exchange(m_awaitingFollowUp, nullptr);
        m_processController->Stop();
        m_isPlayingNextTask = true;
        m_nextTask.Play(m_rootUI, course, &m_advManager, Weak(this, &LessonScene::OnUpdateDispNextTask),
                        Weak(this, &LessonScene::SetTimeScale),
                        Weak(this, [this](bool isAuto) { m_isAuto.SetValueIfNotEqual(isAuto); }),
                        Weak(this, &LessonScene::PlayBgm), m_isAuto.Value(),
                        Weak(this, &LessonScene::OnEndNextTask));
    }

    void OnEndNextTask(const NextTaskResultData& result) {
        m_isPlayingNextTask = false;
        PlayBgm();
        if (!result.IsOccurredEvent) PlayVoice();
        StartAutoMode();
    }

    // The display

    void UpdateInitDisp(Action<> next) {
        m_memberRig2DUIList->SetInitDisp(*MngLessonData::Data());
        m_memberRig2DUIList->SetShown(true);
        m_lessonResultUI->SetInitDisp();
        m_acquireUI->SetDisp(*MngLessonData::Data());
        m_acquireAddUI->SetDisp();
        m_remainCountUI->SetDisp(MngLessonData::Data()->RemainLessonCount());
        m_nextLiveCountUI->SetDisp(MngLessonData::Data()->UntilNextLiveTurn());
        UpdateDisp();
        next();
    }

    /// The one panel that says whether a live is still to come.
    void UpdateDisp() {
        const Ptr<LessonData> course = MngLessonData::Data();
        m_nextLiveUI->SetActive(course->IsExistNextLive());
        m_noNextLiveUI->SetActive(!course->IsExistNextLive());
    }

    /// The figures go idle at once; the rest of the display follows a frame later.
    void OnUpdateDispNextTask() {
        m_memberRig2DUIList->PlayIdleAll();
        CallWaitForEndOfFrame(Weak(this, &LessonScene::UpdateDispLateNextTask));
    }

    /// Unless the course goes on to a live or its result, the presentation is cleared away and the counters
    /// start the new turn.
    void UpdateDispLateNextTask() {
        const Ptr<LessonData> course = MngLessonData::Data();
        if (!course->IsNotEnded() || course->IsLiveTurn()) return;
        if (!m_isAuto.Value()) m_memberRig2DUIList->SetShown(false);
        m_memberRig2DUIList->StopResultEffect();
        m_acquireEffectUI->Complete();
        m_acquireUI->SetDisp(*course);
        m_acquireAddUI->SetDisp();
    }

    void PlayBgm() {
        CallWaitForEndOfFrame([] { BgmTypeExt::Play(BgmType::LESSON); });
    }

    // The speed

    void OnReleasedTimeButton() {
        m_selectedTimeScaleType.SetValue(NextLoop(m_selectedTimeScaleType.Value()));
    }

    void OnChangedSelectedTimeScaleType() {
        if (!KelmTester::IsProduce())
            TimeScaleUtils::SetValue(LessonTimeScaleTypeExt::ToTimeScale(m_selectedTimeScaleType.Value()));
        m_timeSpriteUI->SetSpriteName(ToTextSpriteName(m_selectedTimeScaleType.Value()));
        m_memberRig2DUIList->UpdateTimeScale();
    }

    /// Stories and moves to other scenes run at the normal speed.
    void SetTimeScale(bool isLesson) {
        if (KelmTester::IsProduce()) return;
        TimeScaleUtils::SetValue(isLesson
                                     ? LessonTimeScaleTypeExt::ToTimeScale(m_selectedTimeScaleType.Value())
                                     : m_defaultTimeScale);
    }

    Ref<SceneObject> m_rootUI;
    Ref<Rig2DLoader> m_loader;
    Ref<LessonProcessController> m_processController;
    Ref<MemberRig2DUIList> m_memberRig2DUIList;
    Ref<LessonResultUI> m_lessonResultUI;
    Ref<AcquireUI> m_acquireUI;
    Ref<AcquireAddUI> m_acquireAddUI;
    Ref<AcquireEffectUI> m_acquireEffectUI;
    Ref<SceneNode> m_tutorialHighlightTargetUI;
    int m_tutorialHighlightDepth = 0;
    Ref<AnimePlayer> m_startAnimation;
    Ref<LessonRemainCountUI> m_remainCountUI;
    Ref<NextLiveCountUI> m_nextLiveCountUI;
    Ref<SceneObject> m_nextLiveUI;
    Ref<SceneObject> m_noNextLiveUI;
    Ref<UIButtonEvent> m_screenTouchUI;
    OptionalRef<DebugPanelUI> m_debugPanelUI; ///< Hidden here.
    /// One for each member; the scene leaves them as the layout has them, empty and closed.
    OptionalRef<DebugPanelUI> m_memberDebugPanelUI1, m_memberDebugPanelUI2, m_memberDebugPanelUI3,
        m_memberDebugPanelUI4, m_memberDebugPanelUI5;
    Ref<UIButtonEvent> m_timeButtonUI;
    Ref<Sprite> m_timeSpriteUI;
    StartAutoModeTask m_startAutoModeTask;
    SetLessonPolicyTask m_setLessonPolicyTask;
    NextTask m_nextTask;

    LessonSceneData m_data;
    bool m_isDirect = false; ///< Opened without a record, as a developer does: the lessons wait.
    Ref<TutorialHighlightUI> m_tutorialHighlightUI;
    AdventureManager m_advManager;
    Selectable<LessonTimeScaleType> m_selectedTimeScaleType;
    SelectableBool m_isAuto;          ///< Lessons are sent; an error stops them.
    bool m_isPlayingNextTask = false; ///< From the follow-up's start to its end: taps meanwhile are ignored.
    // The flag alone would let a lesson be followed up twice, and so two lessons be sent for the next turn:
    // by a second tap before the next lesson has been answered, or by the automatic progress of the lesson
    // ending after a tap has followed it up. So the course awaiting its follow-up is kept, and the follow-up
    // ends the presentation, whose automatic end then never comes.
    Ptr<LessonData> m_awaitingFollowUp; ///< The course after a lesson that has not been followed up.
    float m_defaultTimeScale = 1;       ///< The engine's, as the scene found it.
    EventToken m_onErrorToken{};
    KELM_FIELDS(m_rootUI, m_loader, m_processController, m_memberRig2DUIList, m_lessonResultUI, m_acquireUI,
                m_acquireAddUI, m_acquireEffectUI, m_tutorialHighlightTargetUI, m_tutorialHighlightDepth,
                m_startAnimation, m_remainCountUI, m_nextLiveCountUI, m_nextLiveUI, m_noNextLiveUI,
                m_screenTouchUI, m_debugPanelUI, m_memberDebugPanelUI1, m_memberDebugPanelUI2,
                m_memberDebugPanelUI3, m_memberDebugPanelUI4, m_memberDebugPanelUI5, m_timeButtonUI,
                m_timeSpriteUI, m_nextTask, m_startAutoModeTask, m_setLessonPolicyTask)
};
KELM_COMPONENT(LessonScene)

} // namespace kelm::lesson

KELM_SCENE_STATE(
    LessonScene,
    .clear =
        [] {
            kelm::LessonDoor::door.Clear();
            kelm::lesson::ClearLoading();
        },
    .isLoading = kelm::lesson::IsLoading);
