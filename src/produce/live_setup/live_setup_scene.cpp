/*
 * Runs the screen before a course's live: it reads the turn in progress, shows both units, and
 * leads on to the live, to a skip's result or to the song and item pickers. DoLoadContent gathers
 * the data first, fills the widgets, hooks the events, and then fades in and slides the panels.
 * After that the song and the items are what the player can change; both changes are redrawn
 * through UpdateDisp, and MakeStartTaskData reads them afresh for a start or a skip. A two-step
 * state decides between the slide-in's skip button and the versus mark.
 */
#include "doors/live_setup_scene.h"

#include "app/fade_manager.h"
#include "app/scene_base.h"
#include "app/scene_loader.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "content/sound/music_downloader.h"
#include "core/kelm_tester.h"
#include "core/scene/cachable_behaviour.h"
#include "core/selectable.h"
#include "core/task.h"
#include "doors/item_select_scene.h"
#include "doors/live_result_scene.h"
#include "doors/music_select_scene.h"
#include "doors/produce_live_scene.h"
#include "live_kit/settings/live_setting_ui.h"
#include "platform/tween/shake.h"
#include "produce/lesson/lesson_tutorial.h"
#include "produce/live_setup/active_master_skill_ui.h"
#include "produce/live_setup/slide_ui.h"
#include "produce/live_setup/start_task.h"
#include "produce/live_setup/total_param_ui.h"
#include "produce/missions/challenge_mission_detail_ui.h"
#include "ui/buttons/button_lock.h"
#include "ui/cards/card_rows.h"
#include "ui/dialogs/info_bar.h"
#include "ui/idols/idol_face_ui.h"
#include "ui/idols/unit_logo_ui.h"
#include "ui/popups/item_detail.h"
#include "ui/text/label_ext.h"
#include "ui/text/music_title.h"
#include "ui/tutorial/simple_tutorial.h"
#include "ui/tutorial/tutorial_highlight_ui.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_lesson_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {

namespace live_setup {

using lesson::LessonTutorial::IsDue;

/// What one side's panel shows: the producer's or the rivals' name, and their five main cards.
struct DeckInfoUIData {
    string m_name;
    PtrList<IUICardIconData> m_cardList;
};

template <class Card>
DeckInfoUIData MakeDeckInfoUIData(string name, const PtrList<Card>& cards) {
    // The range constructor converts each card pointer to IUICardIconData, so the player's deck
    // cards and the rival's characters fit the same panel.
    return {std::move(name), {cards.begin(), cards.end()}};
}

/// One side's name and cards.
class DeckInfoUI : public CachableBehaviour {
public:
    void SetDisp(const DeckInfoUIData& data) {
        m_nameLabelUI->SetText(data.m_name);
        m_cardIconUIList->SetDispSimple(data.m_cardList);
    }

private:
    Ref<Label> m_nameLabelUI;
    Ref<CardIconUIList> m_cardIconUIList;
    KELM_FIELDS(m_nameLabelUI, m_cardIconUIList)
};
KELM_COMPONENT(DeckInfoUI)

/// The menu of the setup: its buttons' callbacks open their dialogs above it, and it stays open.
class LiveMenuUI : public CachableBehaviour {
public:
    // LiveSetupScene::RegisterEvent assigns these; the menu itself knows none of the dialogs.
    Action<> mReleasedLiveSettingButtonUI, mReleasedChallengeMissionButtonUI,
        mReleasedActiveMasterSkillButtonUI, mReleasedHelpButtonUI;

    void Open() {
        m_uiDialog->Open();
        // The assignments run from right to left, so one closer serves the close button, the fade
        // and the back event alike.
        m_uiDialog->SetBackEvent(m_fadeUI->mReleased = m_closeButtonUI->mReleased = m_uiDialog->Closer());
    }

private:
    void OnCreate() override {
        // The lambdas look up the public callback at the press, so the scene may assign it after
        // OnCreate has run; a copy taken here would keep whatever was set at this moment.
        m_liveSettingButtonUI->mReleased = Weak(this, [this] { mReleasedLiveSettingButtonUI(); });
        m_challengeMissionButtonUI->mReleased = Weak(this, [this] { mReleasedChallengeMissionButtonUI(); });
        m_activeMasterSkillButtonUI->mReleased = Weak(this, [this] { mReleasedActiveMasterSkillButtonUI(); });
        m_helpButtonUI->mReleased = Weak(this, [this] { mReleasedHelpButtonUI(); });
    }

    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_fadeUI, m_closeButtonUI, m_liveSettingButtonUI, m_challengeMissionButtonUI,
        m_activeMasterSkillButtonUI, m_helpButtonUI;
    KELM_FIELDS(m_uiDialog, m_fadeUI, m_closeButtonUI, m_liveSettingButtonUI, m_challengeMissionButtonUI,
                m_activeMasterSkillButtonUI, m_helpButtonUI)
};
KELM_COMPONENT(LiveMenuUI)

class LiveSetupScene : public MenuSceneBase {
public:
    /// Skips the live without asking.
    void AutoSkip() {
        // Sends the request directly, while the skip button goes through m_skipTask; both hand
        // over SkipLive to follow. The selected items are not part of this request.
        MngLessonData::SendQuestLiveSkip(m_liveId, Music()->MusicId(), Weak(this, &LiveSetupScene::SkipLive));
    }

    /// The start button's action.
    void OnReleasedStartButtonUI() {
        // The data is put together at the press, so it holds the song and items chosen last. OnEnd
        // is only handed over here: the preview plays on until the task calls it.
        m_startTask.Play(MakeStartTaskData(), Weak(this, &LiveSetupScene::OnEnd));
    }

    /// Stops the song's preview as the screen is left.
    void OnEnd() { MusicPreviewer::Stop(); }

    /// Shows the result of a skipped live.
    void SkipLive(const Ptr<ProduceLiveSkipData>& reply) {
        // Both are needed for each side's voltage below: the player's takes `mine` first, the
        // rival's takes them in swapped order.
        const Scores mine = ScoresOf(*reply->m_scoreInfo.user_score_data),
                     rival = ScoresOf(*reply->m_scoreInfo.rival_score_data);
        // The result screen expects live data even though no live was played, so it is built from
        // the same data that the start button passes on.
        const auto live = New<ProduceLiveSceneData>(CreateLiveSceneData(MakeStartTaskData(), true));
        LiveResultSceneData result(live, New<SkipScoreData>(*reply->m_scoreInfo.user_score_data),
                                   New<SkipScoreData>(*reply->m_scoreInfo.rival_score_data),
                                   SkipVoltageData(mine, rival), SkipVoltageData(rival, mine),
                                   *reply->m_resultInfo.live_result_data,
                                   MngDeckData::MainDeckData()->AllCardList());
        // A skip does not pass through m_startTask, so the preview has to be stopped here, before
        // the fade to the result.
        OnEnd();
        LiveResultDoor::LoadWithFade(std::move(result));
    }

private:
    void DoLoadContent(Action<> onCompleted) override {
        // The record carries nothing: the course in progress says what the screen shows.
        LiveSetupDoor::door.TryTake();
        m_lessonData = MngLessonData::Data();
        const Ptr<QuestLiveTurnData> current = m_lessonData->CurrentLiveTurnData();
        // Without a current turn an empty one takes its place, so the reads below have an object
        // to ask rather than a null pointer.
        const Ptr<QuestLiveTurnData> turn = current ? current : New<QuestLiveTurnData>();
        m_deckData = MngDeckData::MainDeckData();
        m_supportUserData = MngLessonData::SupportUserData();
        // A load starts with no items selected, whatever an earlier one had.
        m_selectedItemList = {};
        m_rivalUnitData = turn->RivalUnitData();
        m_liveId = turn->LiveId();
        m_questLiveMst = turn->QuestLiveMst();
        // Set quietly: a change handler would start the preview now, though it is to begin from
        // the fade-in's callback.
        m_selectedMusicData.SetValueWithoutCallback(DefaultMusicData(*m_questLiveMst));
        // Reads the deck, the quest, the rival unit, the items and the song set above, so it has
        // to come after them.
        UpdateDisp();
        // Called by hand because no change has been signalled: the state is SLIDE_IN from the
        // start, and the versus mark must be hidden before the fade uncovers the screen.
        OnChangedSelectedState();
        RegisterEvent();
        for (const Ref<SlideUI>& side : Sides()) {
            // SetParam comes first: it works out the distance that OnUpdate(0) needs to place the
            // panel off its edge.
            side->SetParam(m_slideInTweenParam);
            side->OnUpdate(0);
        }
        FadeManager::FadeIn(Weak(this, [this, onCompleted] {
            PlaySlideIn(Weak(this, &LiveSetupScene::OnSlidIn));
            CallWaitForEndOfFrame(Weak(this, &LiveSetupScene::PlayPreview));
            // Does not wait for the slide: loading counts as done while the panels still move.
            onCompleted();
        }));
    }

    List<Ref<SlideUI>> Sides() const { return {m_leftSlideUI, m_rightSlideUI}; }

    /// Both panels come in together; once both are in, they meet with the shake.
    void PlaySlideIn(Action<> onCompleted) {
        // On the first run the state is SLIDE_IN already and nothing is signalled; coming from
        // IDLE, this brings the skip button back and hides the mark.
        m_selectedState.SetValueIfNotEqual(State::SLIDE_IN);
        MultiTask::Play(
            Sides(), [](const Ref<SlideUI>& side, Action<> next) { side->PlaySlideIn(next); },
            Weak(this, [this, onCompleted] {
                // Comes before `onCompleted`, so the state is IDLE and the mark is shown by the
                // time OnSlidIn starts the tutorial or the live.
                CompleteSlideIn(true);
                onCompleted();
            }));
    }

    /// The panels at rest, facing each other; the versus mark shakes as they meet, but not after a skip.
    void CompleteSlideIn(bool isShake) {
        // Signals OnChangedSelectedState, which shows the mark before the shake moves it.
        m_selectedState.SetValue(State::IDLE);
        // An earlier shake must not go on writing the mark's position beside the new one.
        m_vsIconTween.Kill();
        if (isShake) {
            // `rest` is read once, when the lambda is made, so each offset is added to the same
            // point: with a rest x of 0, offsets of 5 and then -3 put the mark at 5 and then -3,
            // not at 2.
            const auto shake = [this, rest = m_vsIconUI->LocalPosition()](Vec3 offset) {
                m_vsIconUI->SetLocalPosition(rest + offset);
            };
            m_vsIconTween = Tweens::Shake(Weak(this, shake), m_shakeDuration, Vec3(m_shakeStrength), 10, 90)
                                .SetUnscaled();
        }
        // The flag doubles as SlideUI's `isCallback`. After a skip it is false: the tweens are
        // killed without calling their `next`, so the end of PlaySlideIn, and with it OnSlidIn, is
        // not reached.
        for (const Ref<SlideUI>& side : Sides()) side->CompleteSlideIn(isShake);
    }

    /// The panels have come in by themselves: a skipped slide-in does not come here.
    void OnSlidIn() {
        if (IsDue())
            // The highlight stays until the live starts: a start asked and cancelled leaves it up.
            lesson::LessonTutorial::PlayLiveSetup(Weak(this, [this] {
                TutorialHighlightUI::Play(m_startButtonBaseUI);
                m_tapIconUI->SetActive(true);
            }));
        // Under the tester's produce mode the live starts without a press, by the same path as the
        // button.
        if (KelmTester::IsProduce()) OnReleasedStartButtonUI();
    }

    void DoOnDestroy() override {
        // Ends the selectables and the shake before the widgets they act on go away; the panels
        // end their own tweens in SlideUI::OnDestroy.
        m_selectedState.Dispose();
        m_selectedMusicData.Dispose();
        m_vsIconTween.Kill();
        AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::ENGINE_ANIMATION_LIVESETUP);
    }

    void RegisterEvent() {
        m_slideInSkipButtonUI->mReleased = Weak(this, [this] { CompleteSlideIn(false); });
        m_selectedState.mChanged = Weak(this, &LiveSetupScene::OnChangedSelectedState);
        // Picking a song only has to set the value: this handler switches the preview and redraws
        // what depends on the song.
        m_selectedMusicData.mChanged = Weak(this, [this] {
            PlayPreview();
            UpdateDisp();
        });
        // Bound to the menu and not to the scene, as Open is the menu's own method.
        m_menuButtonUI->mReleased = Weak(m_liveMenuUI, &LiveMenuUI::Open);
        m_liveMenuUI->mReleasedLiveSettingButtonUI =
            Weak(this, [this] { m_liveSettingUI->Open(true, true); });
        m_liveSettingUI->mReleasedHelpButtonUI =
            Weak(this, [this] { m_liveControlSimpleTutorialUI->OpenIgnoreCheck(); });
        m_liveMenuUI->mReleasedChallengeMissionButtonUI =
            Weak(this, [this] { m_challengeMissionDetailUI->Open(MngLessonData::Data()); });
        m_liveMenuUI->mReleasedActiveMasterSkillButtonUI =
            Weak(this, [this] { m_activeMasterSkillUI->Open(GetActiveMasterSkillList()); });
        m_liveMenuUI->mReleasedHelpButtonUI =
            Weak(this, [this] { m_produceLiveSimpleTutorialUI->OpenIgnoreCheck(); });
        m_selectMusicButtonUI->mReleased = Weak(this, &LiveSetupScene::MoveToMusicSelectScene);
        m_itemIconUIList->mReleasedBaseUI = Weak(this, &LiveSetupScene::MoveToItemSelectScene);
        // Which icon was tapped does not matter: it opens the same picker as a tap on the base.
        m_itemIconUIList->mReleasedItemIconUI =
            Weak(this, [this](const Ptr<ItemData>&) { MoveToItemSelectScene(); });
        // The selection is read when the hold happens, so the detail gets the items selected then
        // and not those at registration.
        m_itemIconUIList->mHoldItemIconUI = Weak(this, [this](const Ptr<ItemData>& item) {
            ItemDetailUI::OpenFromItemData(item, ToMstList(m_selectedItemList));
        });
        m_startButtonUI->mReleased = Weak(this, &LiveSetupScene::OnReleasedStartButtonUI);
        m_skipButtonUI->mReleased = Weak(this, &LiveSetupScene::OnReleasedSkipButtonUI);
    }

    /// The skip of the slide-in while it runs, and the versus mark once the units face each other.
    void OnChangedSelectedState() {
        // The two exclude each other: SLIDE_IN shows just the button, IDLE just the mark.
        m_slideInSkipButtonUI->SetActive(m_selectedState.Value() == State::SLIDE_IN);
        m_vsIconUI->SetActive(m_selectedState.Value() == State::IDLE);
    }

    // Redraws the whole screen from the fields and accumulates nothing, so it can be repeated
    // after a change; the song's handler and the item picker rely on that.
    void UpdateDisp() {
        // Asked anew on each redraw: while the tutorial is due, the song choice and the skip are
        // locked.
        SetLocked(m_selectMusicButtonUI, IsDue());
        SetLocked(m_skipButtonUI, IsDue());
        m_musicTitleUI->SetDisp(Music());
        // A song of all units puts the title at x -363, another one at -249; set both ways, since
        // the song can change back.
        m_musicTitleUI->SetLocalPositionX(Music()->IsAll() ? m_allMusicTitlePosX : m_defaultMusicTitlePosX);
        m_unitLogoUI->SetMiddleSize(Music()->Mst()->UnitId());
        // Hidden altogether, not just locked, when the quest allows no choice of song.
        m_selectMusicButtonUI->SetActive(m_questLiveMst->CanSelectMusic());

        m_playerDeckInfoUI->SetDisp(MakeDeckInfoUIData(MngPlayerData::Name(), m_deckData->CardList()));
        m_opponentDeckInfoUI->SetDisp(
            MakeDeckInfoUIData(m_rivalUnitData->RivalUnitName(), m_rivalUnitData->CharaList()));
        m_opponentTotalParamLabelUI->SetText(m_rivalUnitData->TotalParam());
        m_opponentTotalParamLabelUI->SetBold();
        m_playerIdolFaceUI->SetDisp(m_deckData->Center());
        // The first character is the rival unit's face; an empty list yields null instead of a
        // read past its end.
        const auto rival = ElementAtOrDefault(m_rivalUnitData->CharaList(), 0);
        // A rival unit that the tables do not know has no idols, and its side shows no face.
        m_opponentIdolFaceUI->SetActive(bool(rival));
        if (rival) m_opponentIdolFaceUI->SetDisp(rival);
        m_itemIconUIList->SetDisp(m_selectedItemList);
        // The total takes the selected items into account, which is why a change of items has to
        // come back through here.
        m_totalParamUI->SetDisp(*m_deckData, *m_supportUserData, *m_lessonData, m_selectedItemList);
    }

    PtrList<MasterSkillData> GetActiveMasterSkillList() const {
        return m_lessonData->ActiveMasterSkillList();
    }

    const Ptr<MusicData>& Music() const { return m_selectedMusicData.Value(); }

    void PlayPreview() { MusicPreviewer::Play(Music()->MusicId()); }

    void MoveToMusicSelectScene() {
        MusicSelectDoor::LoadAdditive(this, MusicList(*m_questLiveMst), Music(), false, true,
                                      Weak(this, &LiveSetupScene::PlayPreview),
                                      Weak(this, [this](const Ptr<MusicData>& music) {
                                          // Compares ids, not pointers: another object for the
                                          // same song counts as no change, so this callback then
                                          // neither switches the preview nor redraws.
                                          if (music->MusicId() != Music()->MusicId())
                                              m_selectedMusicData.SetValue(music);
                                      }));
    }

    void MoveToItemSelectScene() {
        ItemSelectDoor::LoadAdditive(
            m_selectedItemList, Weak(this, &LiveSetupScene::SetActive),
            Weak(this, [this](const PtrList<ItemData>& items) {
                // Stored before UpdateDisp, which reads the field for the icons and the total.
                m_selectedItemList = items;
                UpdateDisp();
                // An empty choice is announced as a removal, even when nothing was selected
                // before.
                InfoBarUI::Open(items.empty() ? SYSTEM_TEXT_ID::LIVE_SETUP_REMOVE_ITEM_COMPLETE_MESSAGE
                                              : SYSTEM_TEXT_ID::LIVE_SETUP_CHANGE_ITEM_COMPLETE_MESSAGE);
            }));
    }

    // A fresh snapshot on each call. The items and their unique ids come from the same list, so
    // they match one to one and in order. The finish and retire handlers are LiveSetupDoor's and
    // are not bound to this object.
    StartTaskData MakeStartTaskData() const {
        return {.m_questLiveMst = m_questLiveMst,
                .m_isTutorial = IsDue(),
                .m_musicId = Music()->MusicId(),
                .m_stageId = m_questLiveMst->StageId(),
                .m_liveId = m_liveId,
                .m_liveSettingId = m_questLiveMst->LiveSettingId(),
                .m_condition = m_lessonData->Condition(),
                .m_supportUserData = m_supportUserData,
                .m_rivalUnitData = m_rivalUnitData,
                .m_itemList = m_selectedItemList,
                .m_buffItemUniqidList =
                    Select(m_selectedItemList, [](const auto& item) { return item->UniqId(); }),
                .m_activeMasterList = GetActiveMasterSkillList(),
                .m_onFinish = LiveSetupDoor::OnFinish,
                .m_onRetire = LiveSetupDoor::OnRetire};
    }

    void OnReleasedSkipButtonUI() {
        // The task learns whether items are selected, not which: two items give true, none gives
        // false.
        m_skipTask.Play(m_liveId, Music()->MusicId(), !m_selectedItemList.empty(),
                        Weak(this, &LiveSetupScene::SkipLive));
    }

    // CompleteSlideIn moves it to IDLE, on arrival as on a skip; PlaySlideIn sets it back.
    KELM_NESTED_ENUM(State, SLIDE_IN, IDLE);

    Ref<UIButtonEvent> m_menuButtonUI;
    Ref<UnitLogoUI> m_unitLogoUI;
    Ref<MusicTitleUI> m_musicTitleUI;
    Ref<UIButtonEvent> m_selectMusicButtonUI;
    Ref<DeckInfoUI> m_playerDeckInfoUI, m_opponentDeckInfoUI;
    Ref<IdolFaceUI> m_playerIdolFaceUI, m_opponentIdolFaceUI;
    Ref<Label> m_opponentTotalParamLabelUI;
    Ref<ItemIconUIList> m_itemIconUIList;
    Ref<ActiveMasterSkillUI> m_activeMasterSkillUI;
    Ref<UIButtonEvent> m_skipButtonUI, m_startButtonUI;
    Ref<LiveSettingUI> m_liveSettingUI;
    StartTask m_startTask;
    SkipTask m_skipTask;
    Ref<LiveMenuUI> m_liveMenuUI;
    Ref<TotalParamUI> m_totalParamUI;
    Ref<SceneObject> m_startButtonBaseUI; ///< What the tutorial highlights: the start button as a whole.
    Ref<TutorialTapIconUI> m_tapIconUI;   ///< On the start button, beside its highlight.
    Ref<SimpleTutorialUI> m_produceLiveSimpleTutorialUI, m_liveControlSimpleTutorialUI;
    Ref<ChallengeMissionDetailUI> m_challengeMissionDetailUI;
    Ref<UIButtonEvent> m_slideInSkipButtonUI;
    Ref<SceneObject> m_vsIconUI;
    Ref<SlideUI> m_leftSlideUI, m_rightSlideUI;
    SlideInTweenParam m_slideInTweenParam; ///< Of both panels.
    // The versus mark's shake, in seconds and design units.
    float m_shakeDuration = 0.3f;
    float m_shakeStrength = 8;
    // The song title's local x, for a song of one unit (with its logo) and for one of all.
    float m_defaultMusicTitlePosX = -249;
    float m_allMusicTitlePosX = -363;

    Selectable<State> m_selectedState{State::SLIDE_IN};
    // Holds no song until DoLoadContent sets the default. Music() is dereferenced by the redraw,
    // the preview and the requests, so none of them may run earlier.
    Selectable<Ptr<MusicData>> m_selectedMusicData;
    Ptr<LessonData> m_lessonData;
    Ptr<QuestLiveMst> m_questLiveMst;
    Ptr<MainDeckData> m_deckData;
    Ptr<SupportUserData> m_supportUserData;
    PtrList<ItemData> m_selectedItemList;
    // 0 until DoLoadContent takes it from the turn; the start and both ways to skip pass it on, so
    // they need a loaded screen.
    u32 m_liveId = 0;
    Ptr<RivalUnitData> m_rivalUnitData;
    Tween m_vsIconTween;
    // Lists the widget references and the tuning values; the tasks, the selection, the course data
    // and the shake's tween are run state and stay out.
    KELM_FIELDS(m_menuButtonUI, m_unitLogoUI, m_musicTitleUI, m_selectMusicButtonUI, m_playerDeckInfoUI,
                m_opponentDeckInfoUI, m_playerIdolFaceUI, m_opponentIdolFaceUI, m_opponentTotalParamLabelUI,
                m_itemIconUIList, m_activeMasterSkillUI, m_skipButtonUI, m_startButtonUI, m_liveSettingUI,
                m_liveMenuUI, m_totalParamUI, m_startButtonBaseUI, m_tapIconUI, m_produceLiveSimpleTutorialUI,
                m_liveControlSimpleTutorialUI, m_challengeMissionDetailUI, m_slideInSkipButtonUI, m_vsIconUI,
                m_leftSlideUI, m_rightSlideUI, m_slideInTweenParam, m_shakeDuration, m_shakeStrength,
                m_defaultMusicTitlePosX, m_allMusicTitlePosX)
};
KELM_COMPONENT(LiveSetupScene)

} // namespace live_setup
} // namespace kelm
