#include "doors/music_select_scene.h"

#include "content/bundles/asset_bundle_accesor.h"
#include "content/bundles/cachable_texture_loader.h"
#include "content/sound/music_downloader.h"
#include "core/selectable.h"
#include "core/sequence.h"
#include "debug_kit/debug_panel/debug_panel_ui.h"
#include "live/music_select/music_dialogs.h"
#include "live/pickers/picker_scene_base.h"
#include "master/charas/unit.h"
#include "platform/widgets/center_on_child.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/wrap_content.h"
#include "ui/buttons/sort_buttons.h"
#include "ui/idols/unit_logo_ui.h"
#include "ui/images/loaded_image.h"
#include "ui/text/sprite_number.h"
#include "userdata/managers/mng_music_data.h"

namespace kelm::music_select {

namespace {

/// Its order lasts for the run; its filters only while the screen is open.
MusicSortData sortData;

} // namespace

class MusicItemUI : public CarouselItemUI {
public:
    void SetMusicDownloader(const MusicDownloader* downloader) { m_musicDownloader = downloader; }
    void SetDisp(const Ptr<MusicData>& music) {
        m_data = music;
        m_imageUI->SetDispLarge(music->Mst());
        m_newIconUI->SetActive(music->IsNew());
        UpdateDownloadDisp();
    }
    /// The not-downloaded mark, as the downloader has it now.
    void UpdateDownloadDisp() {
        m_downloadBaseUI->SetActive(m_data && m_musicDownloader &&
                                    !m_musicDownloader->IsDownloaded(m_data->MusicId()));
    }
    const Ptr<MusicData>& Data() const { return m_data; }

private:
    void SetColor(const Color& color) override {
        m_imageUI->SetColor(color);
        m_newIconUI->SetColor(color);
        m_downloadBaseUI->SetColor(color);
        m_downloadLabelUI->SetColor(color);
    }

    Ref<UIMusicImage> m_imageUI;
    Ref<Widget> m_newIconUI, m_downloadBaseUI, m_downloadLabelUI;
    KELM_MORE_FIELDS(CarouselItemUI, m_imageUI, m_newIconUI, m_downloadBaseUI, m_downloadLabelUI)

    const MusicDownloader* m_musicDownloader = nullptr;
    Ptr<MusicData> m_data;
};
KELM_COMPONENT(MusicItemUI)

/// The songs' carousel, which tells the songs themselves and hands the screen's downloader to the items it
/// shows. It lets go of its listeners when it goes.
class MusicListUI : public CarouselUI {
public:
    /// The song on which it is going to rest.
    Action<Ptr<MusicData>> mCentered;
    /// Every frame: the song whose jacket is the largest.
    Action<Ptr<MusicData>> mChangeItem;

    void SetMusicDownloader(const MusicDownloader* downloader) { m_musicDownloader = downloader; }
    void SetDisp(PtrList<MusicData> list) {
        m_list = std::move(list);
        CarouselUI::mCentered = Weak(this, [this](int index) { mCentered(m_list[index]); });
        CarouselUI::mChangeItem = Weak(this, [this](int index) { mChangeItem(m_list[index]); });
        CarouselUI::SetDisp(m_list.Count(), Weak(this, [this](CarouselItemUI& item) {
                                const Ptr<MusicData>& music = m_list[item.Index];
                                if (!music) return false;
                                MusicItemUI& shown = *item.GetComponent<MusicItemUI>();
                                shown.SetMusicDownloader(m_musicDownloader);
                                shown.SetDisp(music);
                                return true;
                            }));
    }
    /// The download marks of every item again, as the downloader has them now.
    void UpdateDownloadListDisp() const {
        for (const Ref<CarouselItemUI>& item : Items())
            item->GetComponent<MusicItemUI>()->UpdateDownloadDisp();
    }

private:
    void OnDestroy() override {
        mCentered = {};
        mChangeItem = {};
        CarouselUI::OnDestroy();
    }

    /// The songs shown, in the carousel's order.
    PtrList<MusicData> m_list;
    const MusicDownloader* m_musicDownloader = nullptr;
};
KELM_COMPONENT(MusicListUI)

class MusicSelectScene : public PickerSceneBase {
    void DoLoadContent(Action<> onCompleted) override {
        SlideIn(Weak(this, [this] { Preview(m_selectedMusicData.Value()); }));
        sortData.ResetFilter();
        // Opened by its type alone, it offers the player's songs and leaves as the free live's set-up does.
        if (!MusicSelectDoor::door.HasData())
            MusicSelectDoor::door.Put(MusicSelectSceneData{.m_list = MngMusicData::List()});
        MusicSelectSceneData data = MusicSelectDoor::door.Take();
        m_initMusicData = data.m_selectedMusicData;
        m_isIgnoreUnloadAssetBundle = data.m_isIgnoreUnloadAssetBundle;
        m_isDispHighScore = data.m_isDispHighScore;
        m_onBack = std::move(data.m_onBack);
        m_onDecide = std::move(data.m_onDecide);
        m_sourceList = ToCarouselOrder(data.m_list, m_initMusicData);
        m_selectedMusicData.SetValueWithoutCallback(ElementAtOrDefault(m_sourceList, 0));
        m_musicDownloader = MusicDownloader(m_sourceList);
        MusicList().SetMusicDownloader(&m_musicDownloader);

        RegisterEvent();
        SetWays(m_onDecide ? Action<>(Weak(this, [this] { m_onDecide(m_selectedMusicData.Value()); }))
                           : Action<>(),
                m_onBack);
        Filter();
        onCompleted();
    }

    void RegisterEvent() {
        m_selectedMusicData.mChanged = Weak(this, &MusicSelectScene::UpdateDisp);
        MusicList().mChangeItem = Weak(
            this, [this](const Ptr<MusicData>& music) { m_selectedMusicData.SetValueIfNotEqual(music); });
        MusicList().mCentered = Weak(this, [this](const Ptr<MusicData>& music) {
            m_selectedMusicData.SetValueIfNotEqual(music);
            Preview(music);
        });
        m_infoButtonUI->mReleased =
            Weak(this, [this] { m_musicInfoUI->Open(m_selectedMusicData.Value(), m_sortedList); });
        m_sortButtonUI->mReleased = Weak(this, [this] {
            m_sortDialogUI->Open(sortData, Weak(this, [this](const MusicSortData& decided) {
                                     sortData.Set(decided);
                                     Filter();
                                 }));
        });
    }

    void Filter() {
        m_sortedList = MusicDataExt::SortAtData(m_sourceList, sortData);
        MusicList().SetDisp(m_sortedList);
        UpdateDisp();
    }

    MusicListUI& MusicList() const { return *m_carouselUI.As<MusicListUI>(); }

    void UpdateDisp() {
        m_existBaseUI->SetActive(!m_sortedList.empty());
        m_notExistBaseUI->SetActive(m_sortedList.empty());
        m_infoButtonUI->SetGrayOut(m_sortedList.empty());
        m_sortButtonUI->SetGrayOut(m_sourceList.Count() < 2);
        m_sortButtonUI->SetDisp(sortData);
        m_highScoreBaseUI->SetActive(m_isDispHighScore);

        const Ptr<MusicData>& music = m_selectedMusicData.Value();
        m_highScoreUI->SetValue(music ? music->HighScore() : 0);
        if (!music) return;
        const Ptr<UnitMst> unit = music->UnitMst();
        m_musicNameUI->SetText(music->MusicName());
        m_unitNameUI->SetText(unit ? unit->UnitName() : "");
        m_unitLogoUI->SetMiddleSize(unit ? unit->UnitId() : 0); // 0 has no emblem, so a lost row shows none
    }

    void Preview(const Ptr<MusicData>& music) {
        if (music) MusicPreviewer::Play(*music);
    }

    void DoPreMove(Action<> onCompleted) override {
        MusicPreviewer::Stop();
        PickerSceneBase::DoPreMove(std::move(onCompleted));
    }

    void DoOnDestroy() override {
        MusicSelectDoor::door.Clear();
        m_onBack = {};
        m_onDecide = {};
        m_loader->Dispose();
        m_selectedMusicData.Dispose();
        if (!m_isIgnoreUnloadAssetBundle)
            AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::MUSIC_JACKET);
    }

    Ref<SortButtonUI> m_sortButtonUI;
    Ref<UIButtonEvent> m_infoButtonUI;
    Ref<SceneObject> m_existBaseUI, m_notExistBaseUI, m_highScoreBaseUI;
    Ref<UISpriteNumber> m_highScoreUI;
    Ref<Label> m_musicNameUI, m_unitNameUI;
    Ref<UnitLogoUI> m_unitLogoUI;
    Ref<MusicInfoUI> m_musicInfoUI;
    Ref<MusicSortDialogUI> m_sortDialogUI;

    Ref<CachableTextureLoader> m_loader;

    Selectable<Ptr<MusicData>> m_selectedMusicData;
    PtrList<MusicData> m_sourceList; ///< The songs offered, in carousel order.
    PtrList<MusicData> m_sortedList; ///< Those the filter shows.
    Ptr<MusicData> m_initMusicData;  ///< The song to start on; may be empty.
    MusicDownloader m_musicDownloader;
    bool m_isIgnoreUnloadAssetBundle = false;
    bool m_isDispHighScore = true;
    Action<> m_onBack;
    Action<Ptr<MusicData>> m_onDecide;
    OptionalRef<DebugPanelUI> m_debugPanelUI; ///< Nothing here fills it.
    KELM_MORE_FIELDS(PickerSceneBase, m_sortButtonUI, m_infoButtonUI, m_existBaseUI, m_notExistBaseUI,
                     m_highScoreBaseUI, m_highScoreUI, m_musicNameUI, m_unitNameUI, m_unitLogoUI,
                     m_musicInfoUI, m_sortDialogUI, m_loader, m_debugPanelUI)
};
KELM_COMPONENT(MusicSelectScene)

} // namespace kelm::music_select

namespace kelm {

KELM_SCREEN_CALL(MusicSelectDoor::resetSortData, [] { music_select::sortData.Reset(); });

} // namespace kelm
