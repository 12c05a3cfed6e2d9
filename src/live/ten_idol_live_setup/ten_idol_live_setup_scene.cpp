/*
 * Runs the set-up screen of the ten-idol live, where the player picks ten cards, a song and
 * costumes before starting. The picks live in static selections that outlast the screen, and
 * `UpdateDisp` redraws the whole screen from them after a change. Leaving for another page goes
 * through `DoPreMove`, which slides this screen out first; the page's way back slides it in again.
 * Starting passes the places, song, stage and UI type to the start task, which does the checks and
 * loads the live.
 */
#include "doors/ten_idol_live_setup_scene.h"

#include "app/fade_manager.h"
#include "app/scene_base.h"
#include "content/bundles/cachable_texture_loader.h"
#include "content/sound/bgm_player.h"
#include "core/kelm_utils.h"
#include "core/selectable.h"
#include "core/selectable_list.h"
#include "doors/costume_edit_scene.h"
#include "doors/free_live_setup_scene.h"
#include "doors/music_select_scene.h"
#include "doors/produce_scene.h"
#include "doors/ten_idol_card_select_scene.h"
#include "live/ten_idol_live_setup/item_lists.h"
#include "live/ten_idol_live_setup/start_task.h"
#include "live_kit/settings/live_setting_ui.h"
#include "live_kit/settings/ui_setting_ui.h"
#include "master/live/music.h"
#include "master/live/stage.h"
#include "model3d/background/three_d_background_scene.h"
#include "platform/widgets/label.h"
#include "ui/layout/page_header.h"
#include "ui/popups/card_detail.h"
#include "ui/popups/costume_detail.h"
#include "ui/slides/slide_ui.h"
#include "ui/text/label_ext.h"
#include "userdata/album/music_data.h"
#include "userdata/cards/card_data.h"

namespace kelm::ten_idol_live_setup {

namespace {

/// Every song that ten idols can sing, each as a record of this screen's own, in table order.
PtrList<MusicData> TenIdolSongs() {
    PtrList<MusicData> songs;
    for (const Ptr<MusicMst>& row : MusicTable::List())
        if (row->IsTenLive()) songs.push_back(New<MusicData>(*row));
    return songs;
}

} // namespace

class TenIdolLiveSetupScene : public MenuSceneBase {
    void DoLoadContent(Action<> onCompleted) override {
        m_slideUI->ReadySlideIn();
        m_slideUI->PlaySlideIn(true);
        m_sceneData = TenIdolLiveSetupDoor::door.Take();
        m_onBack = m_sceneData.m_onBack;
        ThreeDBackgroundScene::Disable();
        m_musicList = TenIdolSongs();
        // Only the run's first visit fills the defaults; a later one keeps the earlier picks.
        // Setting them without a callback is enough, since `UpdateDisp` runs below.
        if (std::exchange(m_isFirst, false)) {
            m_selectedMusicData.SetValueWithoutCallback(m_musicList.empty() ? nullptr : m_musicList.front());
            m_selectedCardList.SetWithoutCallback(
                PtrList<CardData>(KelmUtils::TEN_IDOL_NUM, CardData::DUMMY()));
        }

        RegisterEvent();
        UpdateDisp();
        FadeManager::FadeIn([onCompleted] {
            BgmTypeExt::Play(BgmType::HOME);
            onCompleted();
        });
    }

    static Ptr<CardData> FirstCardData() { return ElementAtOrDefault(m_selectedCardList.Items(), 0); }
    // The stage follows from the song, not from a pick of the player's; it is null without a song.
    static Ptr<StageMst> Stage() {
        const Ptr<MusicData>& music = m_selectedMusicData.Value();
        return music ? music->TenLiveStageMst() : nullptr;
    }

    void RegisterEvent() {
        // Wraps a move so that the slide-out runs first. Both the tap and the move after the slide
        // are bound with `Weak`, since the screen may go in between.
        const auto slideOutThen = [this](void (TenIdolLiveSetupScene::*open)()) -> Action<> {
            return Weak(this, [=, this] { DoPreMove(Weak(this, open)); });
        };
        m_backButtonUI->mReleased(Weak(this, [this] { OnReleasedBackButtonUI(); }));
        m_menuButtonUI->mReleased = Weak(this, [this] { m_liveSettingUI->Open(false, false); });
        // The saved type is read at the tap, so the panel opens on the latest choice.
        m_uiSettingButtonUI->mReleased = Weak(this, [this] {
            m_uiSettingUI->Open(MngLiveSettingData::DataOrDefault().FreeLiveUiType(),
                                &UiSettingUI::SaveDecidedType);
        });
        m_musicSelectButtonUI->mReleased = slideOutThen(&TenIdolLiveSetupScene::MoveToMusicSelect);
        m_costumeSelectButtonUI->mReleased = slideOutThen(&TenIdolLiveSetupScene::MoveToCostumeEdit);
        m_freeLiveSetupButtonUI->mReleased = slideOutThen(&TenIdolLiveSetupScene::MoveToFreeLiveSetup);
        // The index is dropped: a tap on whichever place opens the same page for all ten.
        m_cardItemUIList->mReleased = Weak(this, [this](int, const Ptr<CardData>&) { MoveToCardSelect(); });
        // A dummy in an empty place is left out of the list handed to the detail: with three cards
        // picked, it gets three entries, not ten.
        m_cardItemUIList->mHold = Weak(this, [this](const Ptr<CardData>& card) {
            const PtrList<CardData> valid =
                FindAll(m_selectedCardList.Items(), [](const auto& each) { return IsValid(each); });
            CardDetailUI::OpenFromCardData(card, valid, this, Weak(this, &TenIdolLiveSetupScene::UpdateDisp));
        });
        // Nothing is captured: the places are static, and the first card is looked up at the tap,
        // so a later pick is respected.
        m_costumeItemUIList->mReleasedOrHold = [](COSTUME_TYPE, const Ptr<CostumeData>& costume) {
            const Ptr<CardData> first = FirstCardData();
            CostumeDetailUI::Open(costume, first ? first->ValidCostumeList() : PtrList<CostumeData>());
        };
        m_startButtonUI->mReleased = Weak(this, &TenIdolLiveSetupScene::Start);
        // These actions belong to static objects, so each visit must bind them to the new screen,
        // and `DoOnDestroy` clears them.
        m_selectedCardList.mChanged = Weak(this, &TenIdolLiveSetupScene::UpdateDisp);
        m_selectedMusicData.mChanged = Weak(this, &TenIdolLiveSetupScene::UpdateDisp);
    }

    void UpdateDisp() {
        const Ptr<CardData> first = FirstCardData();
        const Ptr<StageMst> stage = Stage();
        m_cardItemUIList->SetDisp(m_selectedCardList.Items());
        m_musicNameUI->SetText(MusicDataExt::GetMusicNameOrDefault(m_selectedMusicData.Value(), ""));
        m_stageNameUI->SetText(stage ? stage->StageName() : "");
        m_costumeItemUIList->SetDisp(first);
        m_stageWarningUI->SetText(SYSTEM_TEXT_ID::TEN_IDOL_LIVE_SETUP_STAGE_WARNING);
        m_costumeWarningUI->SetText(SYSTEM_TEXT_ID::TEN_IDOL_LIVE_SETUP_COSTUME_WARNING);
        m_costumeSelectButtonUI->SetGrayOut(!IsValid(first));
        // Empty places do not grey out the button; the start task's warning answers those.
        m_startButtonUI->SetGrayOut(!m_selectedMusicData.Value() || !stage);
    }

    void MoveToMusicSelect() {
        // The pick is stored only if it differs, and the change then redraws this screen through
        // `mChanged`.
        MusicSelectDoor::LoadAdditive(
            this, m_musicList, m_selectedMusicData.Value(), true, false,
            Weak(this, &TenIdolLiveSetupScene::OnBack),
            [](const Ptr<MusicData>& music) { m_selectedMusicData.SetValueIfNotEqual(music); });
    }

    /// The page keeps picks of its own: the places change only when it decides, which first leads back.
    /// Its data is made before this screen slides out, so it starts from the places as they were tapped.
    void MoveToCardSelect() {
        // The same way back serves a plain return and a decision.
        const Action<> back = TenIdolCardSelectDoor::door.WayBack(
            GetSceneObject(), Weak(this, [this] { m_slideUI->PlaySlideIn(); }));
        const Action<PtrList<CardData>> decide = Weak(this, [this, back](const PtrList<CardData>& picked) {
            back();
            // No callback here, because `UpdateDisp` is called directly after; with both, the
            // screen would be drawn twice.
            m_selectedCardList.SetWithoutCallback(picked);
            UpdateDisp();
        });
        TenIdolCardSelectSceneData data{m_selectedCardList.Items(), back, decide};
        DoPreMove(Weak(this, [this, data = std::move(data)] {
            TenIdolCardSelectDoor::LoadAdditive(GetSceneObject(), data);
        }));
    }

    /// Dresses the first place's card, over this screen.
    void MoveToCostumeEdit() {
        // The list of places is not assigned on this path, so `mChanged` does not fire; the last
        // callback does the redraw instead.
        CostumeEditDoor::LoadAdditive(true, false, COSTUME_TYPE::BODY,
                                      Weak(this, [this](bool isActive) { SetActive(isActive); }),
                                      FirstCardData(), Weak(this, [this] { m_slideUI->PlaySlideIn(); }),
                                      Weak(this, [this](const Ptr<CardData>&) { UpdateDisp(); }));
    }

    void MoveToFreeLiveSetup() { FreeLiveSetupDoor::Load(); }

    // The way back from the music select: the home music is started before the screen slides in.
    void OnBack() {
        BgmTypeExt::Play(BgmType::HOME);
        m_slideUI->PlaySlideIn();
    }

    void Start() {
        const Ptr<StageMst> stage = Stage();
        // This covers a missing song too, as `Stage` is null without one, so `music` below is not
        // null.
        if (!stage) return;
        const Ptr<MusicData> music = m_selectedMusicData.Value();
        // The task answers only once the live is there, so a warning or a cancel leaves the song's
        // new mark untouched. The song is captured by itself, since this screen may be gone by
        // then.
        m_freeLiveTask.Play({m_selectedCardList.Items(), music->MusicId(), stage->StageId(),
                             MngLiveSettingData::DataOrDefault().FreeLiveUiType()},
                            [music] { music->SetIsNew(0); });
    }

    bool DoOnReleasedBackButtonUI() override {
        if (m_backButtonUI->CannotTapSelf()) return false;
        // Without a way back from the opener, it returns to the produce screen in its free live
        // state.
        DoPreMove(m_onBack ? m_onBack
                           : [] { ProduceDoor::SendAndLoad(ProduceSceneState::FREE_LIVE, true, true); });
        return true;
    }

    void DoPreMove(Action<> onCompleted) override { m_slideUI->PlaySlideOut(std::move(onCompleted)); }

    void DoOnDestroy() override {
        m_selectedCardList.mChanged = nullptr;
        m_selectedMusicData.mChanged = nullptr;
        m_sceneData = {};
        m_onBack = nullptr;
        m_loader->Dispose();
        m_selectedCardList.Dispose();
        m_selectedMusicData.Dispose();
    }

    // Kept from one visit to the next, also across a live and a return to the title; filled on the first
    // visit of the run.
    /// Always ten; an empty place holds `CardData::DUMMY`.
    static inline SelectableList<Ptr<CardData>> m_selectedCardList;
    static inline Selectable<Ptr<MusicData>> m_selectedMusicData;
    static inline bool m_isFirst = true;
    /// What the screen was opened with; kept until it goes.
    static inline TenIdolLiveSetupSceneData m_sceneData;

    Ref<UIPageBackButton> m_backButtonUI;
    Ref<UIButtonEvent> m_musicSelectButtonUI, m_costumeSelectButtonUI, m_startButtonUI, m_menuButtonUI,
        m_uiSettingButtonUI, m_freeLiveSetupButtonUI;
    Ref<CardItemUIList> m_cardItemUIList;
    Ref<CostumeItemUIList> m_costumeItemUIList;
    Ref<Label> m_musicNameUI, m_stageNameUI, m_stageWarningUI, m_costumeWarningUI;
    Ref<LiveSettingUI> m_liveSettingUI;
    Ref<UiSettingUI> m_uiSettingUI;
    Ref<SlideUIBase> m_slideUI;
    Ref<CachableTextureLoader> m_loader;
    // Lives with the screen, so its chain of steps is built again on the first start of each
    // visit.
    TenIdolLiveStartTask m_freeLiveTask;

    Action<> m_onBack;
    // Built anew on each visit, so a song kept from an earlier visit is a record of that visit's
    // list, not an element of this one.
    PtrList<MusicData> m_musicList;
    KELM_FIELDS(m_backButtonUI, m_musicSelectButtonUI, m_costumeSelectButtonUI, m_startButtonUI,
                m_menuButtonUI, m_uiSettingButtonUI, m_freeLiveSetupButtonUI, m_cardItemUIList,
                m_costumeItemUIList, m_musicNameUI, m_stageNameUI, m_stageWarningUI, m_costumeWarningUI,
                m_liveSettingUI, m_uiSettingUI, m_slideUI, m_loader)
};
KELM_COMPONENT(TenIdolLiveSetupScene)

} // namespace kelm::ten_idol_live_setup
