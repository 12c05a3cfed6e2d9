/*
 * Lets the player set up a free live and start it. Loading seeds or restores the choices, wires
 * the buttons and draws the page before the fade-in. The song, stage and back-dancer choices are
 * static selections whose change handlers redraw the page, so a picker only has to write a value.
 * The song, stage and deck pickers open over this scene once the menu has slid out, and their
 * return runs OnBack, which slides it in again. Start hands the ids and display options to a task
 * that asks the player, tells the server and loads the live.
 */
#include "doors/free_live_setup_scene.h"

#include <utility>

#include "app/fade_manager.h"
#include "app/scene_base.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "content/bundles/cachable_texture_loader.h"
#include "content/sound/bgm_player.h"
#include "debug_kit/debug_panel/debug_panel_ui.h"
#include "doors/deck_edit_scene.h"
#include "doors/deck_save_scene.h"
#include "doors/music_select_scene.h"
#include "doors/produce_scene.h"
#include "doors/scene_door.h"
#include "doors/stage_select_scene.h"
#include "doors/ten_idol_live_setup_scene.h"
#include "live/free_live_setup/free_live_task.h"
#include "live/pickers/chosen_song_stage.h"
#include "live_kit/settings/live_setting_ui.h"
#include "live_kit/settings/ui_setting_ui.h"
#include "model3d/background/three_d_background_scene.h"
#include "platform/widgets/label.h"
#include "ui/buttons/gray_out.h"
#include "ui/buttons/radio_button.h"
#include "ui/cards/card_rows.h"
#include "ui/images/loaded_image.h"
#include "ui/layout/page_header.h"
#include "ui/popups/card_detail.h"
#include "ui/slides/slide_ui.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_music_data.h"
#include "userdata/managers/mng_stage_data.h"

namespace kelm::free_live_setup {

// The object lives for one visit, while the three choices are static and pass on to the next.
// Callbacks that touch the instance are wrapped in Weak, because fades, slides and pickers can
// finish after the page has gone.
class FreeLiveSetupScene : public MenuSceneBase {
    void DoLoadContent(Action<> onCompleted) override {
        m_slideUI->ReadySlideIn();
        m_slideUI->PlaySlideIn(true);
        // The data stay at the door until the scene is destroyed.
        const optional<FreeLiveSetupSceneData>& data = FreeLiveSetupDoor::door.Pending();
        // With no data at the door, or data without a callback, this stays empty and the back
        // button leads to the produce scene instead.
        m_onBack = data ? data->m_onBack : Action<>();
        ThreeDBackgroundScene::Disable();
        // The first visit takes the first song and stage; later visits keep the choice as it stands.
        if (std::exchange(m_isFirst, false)) {
            // Set without the callback, because UpdateDisp below draws the page anyway. An empty
            // list gives a null choice, which Start turns away.
            m_selectedMusicData.SetValueWithoutCallback(ElementAtOrDefault(MngMusicData::List(), 0));
            m_selectedStageData.SetValueWithoutCallback(ElementAtOrDefault(MngStageData::List(), 0));
        }

        RegisterEvent();
        UpdateDisp();
        // The home music and the loader's completion wait for the fade-in to end.
        FadeManager::FadeIn(Weak(this, [this, onCompleted] {
            PlayBgm();
            onCompleted();
        }));
    }

    void DoUnitTest() override {}

    void RegisterEvent() {
        // Turns a member function into a button action that slides the menu out first and opens
        // the picker when the slide has ended. There are two Weak wrappers because there are two
        // waits: one until the tap, the other until the end of the slide.
        const auto slideOutThen = [this](void (FreeLiveSetupScene::*open)()) -> Action<> {
            return Weak(this, [=, this] { DoPreMove(Weak(this, open)); });
        };
        m_backButtonUI->mReleased(Weak(this, [this] { OnReleasedBackButtonUI(); }));
        m_musicSelectButtonUI->mReleased = slideOutThen(&FreeLiveSetupScene::MoveToMusicSelect);
        m_stageSelectButtonUI->mReleased = slideOutThen(&FreeLiveSetupScene::MoveToStageSelect);
        m_editDeckButtonUI->mReleased = slideOutThen(&FreeLiveSetupScene::MoveToDeckEdit);
        // Opens without a slide-out, so it needs no OnBack. The number it reports is ignored; the
        // redraw shows whatever the main deck is by then.
        m_callDeckButtonUI->mReleased =
            Weak(this, [this] { DeckSaveDoor::LoadAdditive(Weak(this, [this](u8) { UpdateDisp(); })); });
        m_menuButtonUI->mReleased = Weak(this, [this] { m_liveSettingUI->Open(false, false); });
        // The dialog starts from the saved type and passes the decided one to SaveDecidedType. No
        // copy is kept here, since Start reads the setting again.
        m_uiSettingButtonUI->mReleased = Weak(this, [this] {
            m_uiSettingUI->Open(MngLiveSettingData::DataOrDefault().FreeLiveUiType(),
                                &UiSettingUI::SaveDecidedType);
        });
        // Needs no instance, as the index is static. Tapping the button that is already selected
        // changes nothing; a real change redraws through mChanged, which also moves the radio mark
        // and updates the grey slots.
        m_backDancerRadioButtonUIList->mReleased = [](int index) {
            m_selectedBackDancerIndex.SetValueIfNotEqual(index);
        };
        m_cardIconUIList->mReleasedOrHold = Weak(this, [this](POSITION_TYPE, const Ptr<CardData>& card) {
            CardDetailUI::OpenFromCardData(card, MngDeckData::MainDeckData()->CardList(), this,
                                           Weak(this, &FreeLiveSetupScene::UpdateDisp));
        });
        m_startButtonUI->mReleased = Weak(this, &FreeLiveSetupScene::Start);
        // These selections outlive the scene, so each visit has to point their handlers at its own
        // page. Assigning replaces the handler of the visit before.
        m_selectedMusicData.mChanged = Weak(this, &FreeLiveSetupScene::UpdateDisp);
        m_selectedStageData.mChanged = Weak(this, &FreeLiveSetupScene::UpdateDisp);
        m_selectedBackDancerIndex.mChanged = Weak(this, &FreeLiveSetupScene::UpdateDisp);
    }

    // Redraws the whole page from the current choices and the main deck. It writes none of the
    // choices, so the change handlers can call it without setting each other off.
    void UpdateDisp() {
        const Ptr<MusicData>& music = m_selectedMusicData.Value();
        const Ptr<StageData>& stage = m_selectedStageData.Value();
        ChosenSongStageUI{*m_musicNameUI, *m_musicImageUI, *m_stageNameUI, *m_stageImageUI}.SetDisp(music,
                                                                                                    stage);
        m_cardIconUIList->SetDisp(MngDeckData::MainDeckData()->CardList());
        m_backDancerRadioButtonUIList->SetIsSelected(m_selectedBackDancerIndex);

        // Greys out the slots that the song marks as back dancers while these are hidden. With a
        // list of {false, true} and five slots, slot 1 turns grey and the others do not, as slots
        // past the end of the list count as not left out. With dancers shown, or no song, the list
        // is empty and the loop clears the grey of an earlier draw.
        const List<bool> isLeftOut = music && IsHideBackDancer() ? music->IsBackDancerList() : List<bool>();
        for (int slot = 0; slot < m_cardIconBaseUIList.Count(); ++slot)
            SetGrayOut(m_cardIconBaseUIList[slot], slot < isLeftOut.Count() && isLeftOut[slot]);
        for (const Ref<SceneObject>& filter : m_cardIconFilterUIList) filter->SetActive(false);
    }

    void MoveToMusicSelect() {
        // The picked song goes straight into the static selection, so the lambda captures nothing,
        // and mChanged does the redraw.
        MusicSelectDoor::LoadAdditive(
            this, MngMusicData::List(), m_selectedMusicData.Value(), true, true,
            Weak(this, &FreeLiveSetupScene::OnBack),
            [](const Ptr<MusicData>& music) { m_selectedMusicData.SetValueIfNotEqual(music); });
    }

    void MoveToStageSelect() {
        StageSelectDoor::LoadAdditive(this, m_selectedStageData.Value(),
                                      Weak(this, &FreeLiveSetupScene::OnBack),
                                      Weak(this, [this](const Ptr<StageData>& stage) {
                                          m_selectedStageData.SetValueIfNotEqual(stage);
                                          // mChanged stays silent when the same stage is picked
                                          // again; this redraw covers that case too.
                                          UpdateDisp();
                                      }));
    }

    void MoveToDeckEdit() {
        // The editor is given no callback for its result, only for its return, so an edited deck
        // shows up through the redraw in OnBack.
        DeckEditDoor::LoadAdditive(this, ThreeDBackgroundType::PRODUCE,
                                   Weak(this, &FreeLiveSetupScene::OnBack));
    }

    void MoveToTenIdolLiveScene() {
        DoPreMove([] { TenIdolLiveSetupDoor::Load(); });
    }

    void PlayBgm() { BgmTypeExt::Play(BgmType::HOME); }

    // Reverses DoPreMove when a picker closes: the home music starts again and the menu that was
    // slid out comes back.
    void OnBack() {
        PlayBgm();
        m_slideUI->PlaySlideIn();
        UpdateDisp();
    }

    /// Radio index 0 is "Hide".
    static bool IsHideBackDancer() { return m_selectedBackDancerIndex.Value() == 0; }

    void Start() {
        const Ptr<MusicData>& music = m_selectedMusicData.Value();
        const Ptr<StageData>& stage = m_selectedStageData.Value();
        // Either choice can be null, for instance when its list was empty on the first visit. Both
        // are dereferenced below, so the tap then does nothing.
        if (!music || !stage) return;
        // Read at the tap, so a type decided in the settings dialog a moment ago already counts.
        const FreeLiveUiType uiType = MngLiveSettingData::DataOrDefault().FreeLiveUiType();
        // The menu does not slide out here, so a cancel at the question leaves the page as it was.
        // The lambda holds its own pointer to the song and clears the new mark once the live's
        // scene is there; a cancelled start keeps the mark.
        m_freeLiveTask->Play({music->MusicId(), stage->StageId(), uiType, IsHideBackDancer()},
                             [music] { music->SetIsNew(0); });
    }

    bool DoOnReleasedBackButtonUI() override {
        // While the button cannot be tapped, the request is refused with false and nothing moves.
        if (m_backButtonUI->CannotTapSelf()) return false;
        // The opener's callback takes precedence over the produce scene. Whichever is chosen runs
        // after the slide-out.
        DoPreMove(m_onBack ? m_onBack
                           : [] { ProduceDoor::SendAndLoad(ProduceSceneState::FREE_LIVE, true, true); });
        return true;
    }

    void DoPreMove(Action<> onCompleted) override { m_slideUI->PlaySlideOut(std::move(onCompleted)); }

    void DoOnDestroy() override {
        // The next visit reads these statics again, so the kept choice relies on Dispose leaving
        // their values in place.
        m_selectedMusicData.Dispose();
        m_selectedStageData.Dispose();
        m_selectedBackDancerIndex.Dispose();
        FreeLiveSetupDoor::door.Clear();
        // Lets go of whatever the opener's callback has captured.
        m_onBack = {};
        m_musicImageUI->Dispose();
        m_stageImageUI->Dispose();
        m_loader->Dispose();
        // Keeps both bundle groups loaded while either picture is still on its way, so that no
        // bundle is unloaded under a running load. The return skips everything below it, so other
        // clean-up belongs above.
        if (m_musicImageUI->IsLoading() || m_stageImageUI->IsLoading()) return;
        AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::MUSIC_JACKET);
        AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::STAGE_CAPTURE);
    }

    Ref<UIPageBackButton> m_backButtonUI;
    Ref<UIButtonEvent> m_uiSettingButtonUI, m_menuButtonUI;
    Ref<Label> m_musicNameUI;
    Ref<UIButtonEvent> m_musicSelectButtonUI;
    Ref<UIMusicImage> m_musicImageUI;
    Ref<Label> m_stageNameUI;
    Ref<UIButtonEvent> m_stageSelectButtonUI;
    Ref<UIStageImage> m_stageImageUI;
    Ref<RadioButtonUIList> m_backDancerRadioButtonUIList; ///< Hide, show.
    List<Ref<SceneObject>> m_cardIconBaseUIList;          ///< In position order.
    Ref<CardIconUIList> m_cardIconUIList;
    List<Ref<SceneObject>> m_cardIconFilterUIList; ///< In position order.
    Ref<UIButtonEvent> m_editDeckButtonUI, m_callDeckButtonUI, m_startButtonUI;
    Ref<LiveSettingUI> m_liveSettingUI;
    Ref<UiSettingUI> m_uiSettingUI;
    Ref<SlideUIBase> m_slideUI;
    Ref<CachableTextureLoader> m_loader;
    // One task per page: a start after a cancel reuses the chain built by the first.
    Ptr<FreeLiveTask> m_freeLiveTask = New<FreeLiveTask>();

    Action<> m_onBack;
    // Kept from one visit to the next, for the run.
    static inline Selectable<Ptr<MusicData>> m_selectedMusicData;
    static inline Selectable<Ptr<StageData>> m_selectedStageData;
    /// Of the back-dancer radio: shown at first.
    static inline Selectable<int> m_selectedBackDancerIndex{1};
    /// The first visit of a run picks the first song and stage; later visits keep what is chosen, none too.
    static inline bool m_isFirst = true;
    OptionalRef<DebugPanelUI> m_debugPanelUI; ///< Nothing here fills it.
    KELM_FIELDS(m_backButtonUI, m_uiSettingButtonUI, m_menuButtonUI, m_musicNameUI, m_musicSelectButtonUI,
                m_musicImageUI, m_stageNameUI, m_stageSelectButtonUI, m_stageImageUI,
                m_backDancerRadioButtonUIList, m_cardIconBaseUIList, m_cardIconUIList, m_cardIconFilterUIList,
                m_editDeckButtonUI, m_callDeckButtonUI, m_startButtonUI, m_liveSettingUI, m_uiSettingUI,
                m_slideUI, m_loader, m_debugPanelUI)
};
KELM_COMPONENT(FreeLiveSetupScene)

} // namespace kelm::free_live_setup
