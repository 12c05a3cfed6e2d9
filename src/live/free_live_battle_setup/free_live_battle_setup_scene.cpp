/*
 * Runs the screen where the player prepares a free battle: unit, song, stage and opponent are
 * shown, and each has a button to the scene that changes it. On load the door's data is taken or
 * fetched, then the handlers are wired and everything is drawn once. After that a new song, stage
 * or opponent redraws the screen through its mChanged, while the unit, read from MngDeckData, is
 * redrawn by the callbacks of the deck scenes. Additive scenes opened after a slide-out get a
 * callback that slides the UI in again. The start button hands the current choices to StartTask.
 */
#include "doors/free_live_battle_setup_scene.h"

#include "app/fade_manager.h"
#include "app/scene_base.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "content/bundles/cachable_texture_loader.h"
#include "content/sound/bgm_player.h"
#include "core/selectable.h"
#include "doors/deck_edit_scene.h"
#include "doors/deck_save_scene.h"
#include "doors/free_live_battle_user_select_scene.h"
#include "doors/music_select_scene.h"
#include "doors/produce_scene.h"
#include "doors/stage_select_scene.h"
#include "live/free_live_battle_setup/friend_button_ui.h"
#include "live/free_live_battle_setup/start_task.h"
#include "live/pickers/chosen_song_stage.h"
#include "live_kit/settings/live_setting_ui.h"
#include "master/texts/enum_string.h"
#include "menu_kit/player_top/footer_ui.h"
#include "menu_kit/player_top/player_status_ui.h"
#include "model3d/background/three_d_background_scene.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"
#include "ui/buttons/button_lock.h"
#include "ui/cards/card_info_ui.h"
#include "ui/cards/card_params.h"
#include "ui/icons/skill_icon.h"
#include "ui/images/loaded_image.h"
#include "ui/layout/layout_helpers.h"
#include "ui/popups/card_detail.h"
#include "ui/slides/slide_ui.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_music_data.h"
#include "userdata/managers/mng_stage_data.h"
#include "userdata/managers/mng_tutorial_flag.h"
#include "userdata/social/free_live_battle_data.h"

namespace kelm::free_live_battle_setup {

namespace {

/// By `DeckConfirmDispType`.
constexpr SYSTEM_TEXT_ID DISP_TEXTS[] = {
    SYSTEM_TEXT_ID::DECK_CONFIRM_DISP_TEXT_MAIN, SYSTEM_TEXT_ID::DECK_CONFIRM_DISP_TEXT_UNDER,
    SYSTEM_TEXT_ID::DECK_CONFIRM_DISP_TEXT_COSTUME, SYSTEM_TEXT_ID::DECK_CONFIRM_DISP_TEXT_ABILITY};

// While this flag has not ended, UpdateDisp locks the ways off the tutorial's path.
constexpr TUTORIAL_FLAG CURRENT_TUTORIAL_FLAG = TUTORIAL_FLAG::LESSON_PLAY;

/// The positions of a unit shown.
constexpr int POSITION_COUNT = 5;

} // namespace

// Song and stage are static and outlive the scene; the opponent, the display type and the back
// action belong to one instance and start afresh with it.
class FreeLiveBattleSetupScene : public MenuSceneBase {
    /// The screen's tutorial form: the lesson-play tutorial has not ended.
    static bool IsTutorial() { return MngTutorialFlag::IsNotEnded(CURRENT_TUTORIAL_FLAG); }

    // Prepares what needs no server data, then runs show either at once or after the fetch.
    // onCompleted is called last in show, so the load counts as done only when the screen is wired
    // and drawn.
    void DoLoadContent(Action<> onCompleted) override {
        m_slideUI->ReadySlideIn();
        m_slideUI->PlaySlideIn(true);
        ThreeDBackgroundScene::Disable();
        // std::exchange hands over the old flag and clears it in one step: the first load of the
        // run passes true, each later one false.
        KeepChosenSongStage(std::exchange(m_isFirst, false), m_selectedMusicData, m_selectedStageData);
        // The card widgets must exist before show runs, because ApplyDispType and UpdateDisp walk
        // this list.
        m_cardInfoUIList = m_cardInfoUIContainer.Instantiate<CardInfoUI>(POSITION_COUNT);

        const optional<FreeLiveBattleSetupSceneData> data = FreeLiveBattleSetupDoor::door.TryTake();
        // Shared by both ways in. RegisterEvent comes before the drawing, and the handlers for
        // changed choices are set only here, so what was chosen before this point reaches the
        // screen through the direct UpdateDisp call.
        const Action<> show = Weak(this, [this, onCompleted] {
            FadeManager::FadeIn();
            RegisterEvent();
            ApplyDispType();
            UpdateDisp();
            PlayBgm();
            onCompleted();
        });
        if (data) {
            // Set only on this path; after a fetch m_onBack stays empty and the back button takes
            // its default route.
            m_onBack = data->m_onBack;
            return show();
        }
        // Opened by its type alone: the points were not asked for on the way in.
        FreeLiveBattleSetupDoor::Fetch([show](const FreeLiveBattleSetupSceneData&) { show(); });
    }

    static void PlayBgm() { BgmTypeExt::Play(BgmType::HOME); }

    void RegisterEvent() {
        // Builds a handler that slides the UI out and opens the given scene only as the
        // slide-out's completion. The member pointer is captured by value, since the handler
        // outlives this call.
        const auto slideOutThen = [this](void (FreeLiveBattleSetupScene::*open)()) -> Action<> {
            return Weak(this, [=, this] { DoPreMove(Weak(this, open)); });
        };
        m_backButtonUI->mReleased = Weak(this, [this] { OnReleasedBackButtonUI(); });
        m_menuButtonUI->mReleased = Weak(this, [this] { m_liveSettingUI->Open(true, false); });
        m_musicSelectButtonUI->mReleased = slideOutThen(&FreeLiveBattleSetupScene::MoveToMusicSelect);
        m_stageSelectButtonUI->mReleased = slideOutThen(&FreeLiveBattleSetupScene::MoveToStageSelect);
        m_editDeckButtonUI->mReleased = slideOutThen(&FreeLiveBattleSetupScene::MoveToDeckEdit);
        // Opens without a slide-out, unlike its neighbours, so MoveToDeckSave has no slide-in to
        // do on return.
        m_callDeckButtonUI->mReleased = Weak(this, &FreeLiveBattleSetupScene::MoveToDeckSave);
        m_friendButtonUI->mReleased = slideOutThen(&FreeLiveBattleSetupScene::MoveToUserSelect);
        m_friendButtonUI->mReleasedOrHoldCardIconUI =
            Weak(this, [this](Ptr<CardData> card) { CardDetailUI::OpenFromCardData(card, {}, this); });
        m_changeDispButtonUI->mReleased = Weak(this, [this] {
            // Steps to the next display type and wraps at the size of DISP_TEXTS: with four texts,
            // 0 becomes 1, and 3 becomes (3 + 1) % 4 = 0. The assignment itself draws nothing;
            // mChanged calls ApplyDispType.
            m_selectedDispType.SetValue(static_cast<DeckConfirmDispType>(
                (static_cast<size_t>(m_selectedDispType.Value()) + 1) % std::size(DISP_TEXTS)));
        });
        m_startButtonUI->mReleased = Weak(this, &FreeLiveBattleSetupScene::Start);
        m_selectedDispType.mChanged = Weak(this, &FreeLiveBattleSetupScene::ApplyDispType);
        // One handler serves all three choices, since UpdateDisp redraws the whole screen
        // whichever of them changed.
        const Action<> updateDisp = Weak(this, &FreeLiveBattleSetupScene::UpdateDisp);
        m_selectedMusicData.mChanged = updateDisp;
        m_selectedStageData.mChanged = updateDisp;
        m_selectedUserData.mChanged = updateDisp;
    }

    // Puts the selected type on the label and on every card widget. It is separate from
    // UpdateDisp, so switching the type leaves the deck, song and opponent displays alone.
    void ApplyDispType() {
        const DeckConfirmDispType type = m_selectedDispType.Value();
        const auto index = static_cast<size_t>(type);
        // Guards the table lookup: a type without an entry in DISP_TEXTS gets an empty label. The
        // text order must follow the enum's values.
        if (index < std::size(DISP_TEXTS))
            m_dispTypeLabelUI->SetText(DISP_TEXTS[index]);
        else
            m_dispTypeLabelUI->SetText("");
        for (const Ref<CardInfoUI>& position : m_cardInfoUIList) position->SetDispType(type);
    }

    // Redraws from the current state and keeps nothing of its own, so it may be called any number
    // of times. The tutorial state is read anew each time, and the locks are set or lifted to
    // match.
    void UpdateDisp() {
        const bool isTutorial = IsTutorial();
        m_playerStatusUI->SetButtonGrayOut(isTutorial);
        m_footerUI->SetButtonGrayOutAll(isTutorial);
        // Back, deck and display-type buttons follow the tutorial; the song, stage, opponent, menu
        // and start buttons are not touched here.
        for (const Ref<UIButtonEvent>& button :
             {m_backButtonUI, m_editDeckButtonUI, m_callDeckButtonUI, m_changeDispButtonUI})
            SetLocked(button, isTutorial);

        const Ptr<MainDeckData>& deck = MngDeckData::MainDeckData();
        m_skillLabelUI.SetDisp(deck->Center()->CenterSkillData(), true);
        m_deckRankUI->SetSpriteName(ToIconSpriteName(deck->Rank()));
        m_cardParamUI->SetDisp(deck);
        const PtrList<CardData> mains = deck->CardList(), unders = deck->UnderCardList();
        // Widget index i stands for position i + 1, so index 0 shows position 1 and index 4
        // position 5. ElementAtOrDefault covers lists shorter than five: with three main cards,
        // indexes 3 and 4 get the default instead of a read past the end.
        for (int i = 0; i < m_cardInfoUIList.Count(); ++i) {
            m_cardInfoUIList[i]->SetDisp(this, {static_cast<POSITION_TYPE>(i + 1),
                                                ElementAtOrDefault(mains, i), ElementAtOrDefault(unders, i)});
            // Without its collider a card takes no touches during the tutorial.
            m_cardInfoUIList[i]->SetColliderEnabled(!isTutorial);
        }

        const Ptr<MusicData>& music = m_selectedMusicData.Value();
        const Ptr<StageData>& stage = m_selectedStageData.Value();
        // A temporary that only groups the four song and stage widgets for this one call; the
        // widgets remain the scene's.
        ChosenSongStageUI{*m_musicNameUI, *m_musicImageUI, *m_stageNameUI, *m_stageImageUI}.SetDisp(music,
                                                                                                    stage);
        // The value is null until an opponent is chosen, and the button then shows its empty form.
        m_friendButtonUI->SetDisp(m_selectedUserData.Value());
    }

    void SlideIn() { m_slideUI->PlaySlideIn(); }

    // The chosen song comes back through the last callback, whose assignment triggers UpdateDisp.
    // That callback captures nothing because the selection is static.
    void MoveToMusicSelect() {
        MusicSelectDoor::LoadAdditive(
            this, MngMusicData::List(), m_selectedMusicData.Value(), true, true,
            Weak(this,
                 [this] {
                     // The home music is asked for again on return, before the UI slides in.
                     PlayBgm();
                     SlideIn();
                 }),
            [](const Ptr<MusicData>& music) { m_selectedMusicData.SetValueIfNotEqual(music); });
    }

    void MoveToStageSelect() {
        StageSelectDoor::LoadAdditive(this, m_selectedStageData.Value(),
                                      Weak(this, &FreeLiveBattleSetupScene::SlideIn),
                                      Weak(this, [this](const Ptr<StageData>& stage) {
                                          // Picking the stage already selected leaves the value
                                          // alone, so the call below makes sure of a redraw in
                                          // that case too.
                                          m_selectedStageData.SetValueIfNotEqual(stage);
                                          UpdateDisp();
                                      }));
    }

    void MoveToDeckEdit() {
        // Deck changes raise no mChanged here, so the return callback must call UpdateDisp itself
        // or the old unit would stay on screen.
        DeckEditDoor::LoadAdditive(this, ThreeDBackgroundType::PRODUCE, Weak(this, [this] {
                                       SlideIn();
                                       UpdateDisp();
                                   }));
    }

    /// A saved unit loaded there becomes the main unit, which the screen then shows.
    void MoveToDeckSave() {
        DeckSaveDoor::LoadAdditive(Weak(this, [this](u8) { UpdateDisp(); }));
    }

    void MoveToUserSelect() {
        // A decision and the return are separate callbacks: the first stores the opponent, which
        // redraws the button through mChanged, the second slides the UI in.
        FreeLiveBattleUserSelectDoor::SendAndLoadAdditive(
            this,
            Weak(this,
                 [this](Ptr<FreeLiveBattleUserData> user) { m_selectedUserData.SetValue(std::move(user)); }),
            Weak(this, &FreeLiveBattleSetupScene::SlideIn));
    }

    // Missing choices are passed on as they are: a null opponent, and 0 for the id of an absent
    // song or stage. StartTask checks the opponent before anything is sent.
    void Start() {
        const Ptr<MusicData>& music = m_selectedMusicData.Value();
        const Ptr<StageData>& stage = m_selectedStageData.Value();
        m_startTask->Play(
            {m_selectedUserData.Value(), music ? music->MusicId() : 0, stage ? stage->StageId() : 0},
            [music] {
                // Runs only when the whole start has gone through, so a cancelled start leaves the
                // song's new mark. The captured pointer keeps this very song, whatever is selected
                // by then.
                if (music) music->SetIsNew(0);
            });
    }

    bool DoOnReleasedBackButtonUI() override {
        // False reports that the press was not handled, and nothing moves.
        if (m_backButtonUI->CannotTapSelf()) return false;
        // The opener's own back action wins; without one the player returns to the produce scene
        // in its free live state.
        DoPreMove(m_onBack ? m_onBack
                           : [] { ProduceDoor::SendAndLoad(ProduceSceneState::FREE_LIVE, true, true); });
        return true;
    }

    // The one way out of the screen for moves that slide: the completion is what actually changes
    // the scene.
    void DoPreMove(Action<> onCompleted) override { m_slideUI->PlaySlideOut(std::move(onCompleted)); }

    // Lets go of the door's data, the callbacks and the images. m_isFirst is left cleared, so the
    // next visit does not count as the first.
    void DoOnDestroy() override {
        m_selectedMusicData.Dispose();
        m_selectedStageData.Dispose();
        FreeLiveBattleSetupDoor::door.Clear();
        m_onBack = nullptr;
        m_musicImageUI->Dispose();
        m_stageImageUI->Dispose();
        m_loader->Dispose();
        m_selectedDispType.Dispose();
        m_selectedUserData.Dispose();
        // While either image is still loading, both bundle groups stay loaded; they are unloaded
        // together or not at all.
        if (m_musicImageUI->IsLoading() || m_stageImageUI->IsLoading()) return;
        AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::MUSIC_JACKET);
        AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::STAGE_CAPTURE);
    }

    Ref<SimplePlayerStatusUI> m_playerStatusUI;
    Ref<FooterUI> m_footerUI;
    Ref<UIButtonEvent> m_backButtonUI, m_menuButtonUI, m_musicSelectButtonUI, m_stageSelectButtonUI,
        m_editDeckButtonUI, m_callDeckButtonUI, m_startButtonUI, m_changeDispButtonUI;
    Ref<Label> m_musicNameUI, m_stageNameUI, m_dispTypeLabelUI;
    Ref<UIMusicImage> m_musicImageUI;
    Ref<UIStageImage> m_stageImageUI;
    SkillLabelUI m_skillLabelUI;
    Ref<Sprite> m_deckRankUI;
    Ref<CardParamUI> m_cardParamUI;
    ContainerUI m_cardInfoUIContainer;
    List<Ref<CardInfoUI>> m_cardInfoUIList; ///< In position order, made at load.
    Ref<FriendButtonUI> m_friendButtonUI;
    Ref<LiveSettingUI> m_liveSettingUI;
    Ref<SlideUIBase> m_slideUI;
    Ref<CachableTextureLoader> m_loader;

    /// Kept for the whole run, past the title too; the first visit takes the first of the player's songs and
    /// stages.
    static inline Selectable<Ptr<MusicData>> m_selectedMusicData;
    static inline Selectable<Ptr<StageData>> m_selectedStageData;
    // Cleared by the first load and never set again during the run.
    static inline bool m_isFirst = true;

    // An instance member, so each visit begins with the main display.
    Selectable<DeckConfirmDispType> m_selectedDispType{DeckConfirmDispType::MAIN};
    /// Chosen again on every visit.
    Selectable<Ptr<FreeLiveBattleUserData>> m_selectedUserData;
    // Empty unless the door's data brought one.
    Action<> m_onBack;
    // One task serves every press of the start button; Play resets its state each time.
    Ptr<StartTask> m_startTask = New<StartTask>();
    KELM_FIELDS(m_playerStatusUI, m_footerUI, m_backButtonUI, m_menuButtonUI, m_musicSelectButtonUI,
                m_stageSelectButtonUI, m_editDeckButtonUI, m_callDeckButtonUI, m_startButtonUI,
                m_changeDispButtonUI, m_musicNameUI, m_stageNameUI, m_dispTypeLabelUI, m_musicImageUI,
                m_stageImageUI, m_skillLabelUI, m_deckRankUI, m_cardParamUI, m_cardInfoUIContainer,
                m_friendButtonUI, m_liveSettingUI, m_slideUI, m_loader)
};
KELM_COMPONENT(FreeLiveBattleSetupScene)

} // namespace kelm::free_live_battle_setup
