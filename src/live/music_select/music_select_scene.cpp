/*
 * Runs the song picker from its opening data to the decision. Loading copies the caller's wishes
 * out of MusicSelectDoor, builds the source list and derives from it the filtered list that the
 * carousel shows. Carousel events then set m_selectedMusicData, whose change event calls
 * UpdateDisp, so that score, logo and names follow one selection. The sort data is static and
 * outlives the scene, while the downloader belongs to the scene and is only borrowed by the list
 * and its items.
 */
#include "doors/music_select_scene.h"

#include "content/bundles/asset_bundle_accesor.h"
#include "content/bundles/cachable_texture_loader.h"
#include "content/sound/music_downloader.h"
#include "core/selectable.h"
#include "core/sequence.h"
#include "debug_kit/debug_panel/debug_panel_ui.h"
#include "doors/free_live_setup_scene.h"
#include "live/music_select/music_dialogs.h"
#include "live/pickers/carousel_ui.h"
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
        // Without a song or a downloader the mark stays hidden, since nothing can then be said
        // about the download.
        m_downloadBaseUI->SetActive(m_data && m_musicDownloader &&
                                    !m_musicDownloader->IsDownloaded(m_data->MusicId()));
    }
    const Ptr<MusicData>& Data() const { return m_data; }

private:
    // Called by the base class's fall-off with a grey level; each part has to be tinted here, or
    // it would stay bright on an item away from the centre.
    void SetColor(const Color& color) override {
        m_imageUI->SetColor(color);
        m_newIconUI->SetColor(color);
        m_downloadBaseUI->SetColor(color);
        m_downloadLabelUI->SetColor(color);
    }

    Ref<UIMusicImage> m_imageUI;
    Ref<Widget> m_newIconUI, m_downloadBaseUI, m_downloadLabelUI;
    KELM_MORE_FIELDS(CarouselItemUI, m_imageUI, m_newIconUI, m_downloadBaseUI, m_downloadLabelUI)

    Ptr<MusicData> m_data;
    const MusicDownloader* m_musicDownloader = nullptr;
};
KELM_COMPONENT(MusicItemUI)

/// The songs' carousel, which hands the screen's downloader to the items it shows.
class MusicListUI : public CarouselUI<MusicItemUI, MusicData> {
public:
    void SetMusicDownloader(const MusicDownloader* downloader) { m_musicDownloader = downloader; }
    /// The download marks of every item again, as the downloader has them now.
    void UpdateDownloadListDisp() const {
        for (const Ref<MusicItemUI>& item : m_musicItemUIList) item->UpdateDownloadDisp();
    }

private:
    Ref<MusicItemUI>& ItemUIOriginal() override { return m_musicItemUIOriginal; }
    List<Ref<MusicItemUI>>& ItemUIList() override { return m_musicItemUIList; }
    void ShowItem(MusicItemUI& item, const Ptr<MusicData>& music) override {
        // The downloader goes in first because SetDisp draws the download mark at once and would
        // hide it without one.
        item.SetMusicDownloader(m_musicDownloader);
        item.SetDisp(music);
    }

    Ref<MusicItemUI> m_musicItemUIOriginal;
    // Not owned: it is the address of the scene's member, which stays the same when that member is
    // assigned a new value.
    const MusicDownloader* m_musicDownloader = nullptr;
    List<Ref<MusicItemUI>> m_musicItemUIList;
    KELM_MORE_FIELDS(CarouselUI, m_musicItemUIOriginal)
};
KELM_COMPONENT(MusicListUI)

class MusicSelectScene : public PickerSceneBase {
public:
    /// The order, with no filter.
    static void ResetSortData() { m_sortData.Reset(); }

private:
    void DoLoadContent(Action<> onCompleted) override {
        // The callback reads the selection when it runs, so it previews the song chosen further
        // down, not one captured here.
        SlideIn(Weak(this, [this] { Preview(m_selectedMusicData.Value()); }));
        // Has to come before SortList, which would otherwise apply filters left in the static data
        // by an earlier opening.
        m_sortData.ResetFilter();
        // Opened by its type alone, it offers the player's songs and leaves as the free live's set-up does.
        const bool hasSceneData = MusicSelectDoor::door.HasData();
        // Puts default data in, so that Pending has something to point at below: no callbacks, no
        // starting song, high score shown.
        if (!hasSceneData) MusicSelectDoor::door.Put({});
        const MusicSelectSceneData& data = *MusicSelectDoor::door.Pending();
        // The choice rests on whether data was passed, not on whether its list has songs, so a
        // caller's empty list stays empty.
        const PtrList<MusicData>& list = hasSceneData ? data.m_list : MngMusicData::List();
        m_initMusicData = data.m_selectedMusicData;
        m_isIgnoreUnloadAssetBundle = data.m_isIgnoreUnloadAssetBundle;
        m_isDispHighScore = data.m_isDispHighScore;
        m_onBack = data.m_onBack;
        m_onDecide = data.m_onDecide;
        m_sourceList = ToCarouselOrder(list, m_initMusicData);
        // Takes the first song in carousel order, or null if there are none. No change event is
        // wanted yet: the filtered list that UpdateDisp reads is not built until SortList, and
        // UpdateDisp is called explicitly at the end.
        m_selectedMusicData.SetValueWithoutCallback(ElementAtOrDefault(m_sourceList, 0));
        m_musicDownloader = MusicDownloader(m_sourceList);
        m_musicListUI->SetMusicDownloader(&m_musicDownloader);

        // The handlers are attached before the carousel gets its list, so any event it raises
        // while filling reaches them.
        RegisterEvent();
        // Fills m_sortedList, which both of the next two calls read.
        SortList();
        m_musicListUI->SetDisp(m_sortedList);
        UpdateDisp();
        onCompleted();
    }

    void RegisterEvent() {
        RegisterWays(Weak(this, [this] {
            // Without a decide callback, as when the screen was opened with no data, the decision
            // leads to the free live's set-up.
            if (m_onDecide)
                m_onDecide(m_selectedMusicData.Value());
            else
                FreeLiveSetupDoor::Load();
        }));
        m_sortButtonUI->mReleased = Weak(this, [this] {
            m_sortDialogUI->Open(m_sortData, Weak(this, [this](const MusicSortData& decided) {
                                     // The decided settings are stored first, since SortList
                                     // filters by them and UpdateDisp shows them on the sort
                                     // button.
                                     m_sortData.Set(decided);
                                     SortList();
                                     m_musicListUI->SetDisp(m_sortedList);
                                     UpdateDisp();
                                 }));
        });
        // Centring a song both selects and previews it, while mChangeItem below only selects. The
        // texts can thus keep up with a moving carousel without a preview starting for every song
        // that passes.
        m_musicListUI->mCentered = Weak(this, [this](const Ptr<MusicData>& music) {
            m_selectedMusicData.SetValueIfNotEqual(music);
            Preview(music);
        });
        m_musicListUI->mChangeItem = Weak(
            this, [this](const Ptr<MusicData>& music) { m_selectedMusicData.SetValueIfNotEqual(music); });
        // Hands over the filtered list, so the dialog's arrows page only through songs the
        // carousel offers. Selection and list are read at the press, not at registration.
        m_infoButtonUI->mReleased =
            Weak(this, [this] { m_musicInfoUI->Open(m_selectedMusicData.Value(), m_sortedList); });
        m_selectedMusicData.mChanged = Weak(this, &MusicSelectScene::UpdateDisp);
    }

    // Starts from the full source list each time, not from the last result, so loosening a filter
    // brings songs back.
    void SortList() { m_sortedList = MusicDataExt::SortAtData(m_sourceList, m_sortData); }

    void UpdateDisp() {
        m_existBaseUI->SetActive(!m_sortedList.empty());
        m_notExistBaseUI->SetActive(m_sortedList.empty());
        m_infoButtonUI->SetGrayOut(m_sortedList.empty());
        m_highScoreBaseUI->SetActive(m_isDispHighScore);

        const Ptr<MusicData>& music = m_selectedMusicData.Value();
        m_highScoreUI->SetValue(music ? music->HighScore() : 0);
        if (music) {
            const Ptr<UnitMst> unit = music->UnitMst();
            m_unitLogoUI->SetMiddleSize(unit ? unit->UnitId()
                                             : 0); // 0 has no emblem, so a lost row shows none
            m_musicNameUI->SetText(music->MusicName());
            m_unitNameUI->SetText(unit ? unit->UnitName() : "");
        }
        // Counts the source list, not the filtered one: if a filter hides all of three songs, the
        // info button greys out but this one does not, and the filter can still be changed.
        m_sortButtonUI->SetGrayOut(m_sourceList.Count() < 2);
        m_sortButtonUI->SetDisp(m_sortData);
    }

    void Preview(const Ptr<MusicData>& music) {
        // The selection is null when no songs are offered, and there is then nothing to play.
        if (music) MusicPreviewer::Play(*music);
    }

    const Action<>& OnBackAction() const override { return m_onBack; }

    void DoPreMove(Action<> onCompleted) override {
        // The preview stops before the base class starts its part of the move, which also takes
        // over calling `onCompleted`.
        MusicPreviewer::Stop();
        PickerSceneBase::DoPreMove(std::move(onCompleted));
    }

    void DoOnDestroy() override {
        MusicSelectDoor::door.Release();
        // Emptying the callbacks lets go of whatever the caller captured in them.
        m_onBack = {};
        m_onDecide = {};
        m_loader->Dispose();
        m_selectedMusicData.Dispose();
        // The unload covers the whole jacket group, not just this screen's songs, so a caller that
        // still shows jackets has to set the flag.
        if (!m_isIgnoreUnloadAssetBundle)
            AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::MUSIC_JACKET);
    }

    Ref<SortButtonUI> m_sortButtonUI;
    Ref<UnitLogoUI> m_unitLogoUI;
    Ref<MusicListUI> m_musicListUI;
    Ref<SceneObject> m_highScoreBaseUI;
    Ref<UISpriteNumber> m_highScoreUI;
    Ref<Label> m_musicNameUI, m_unitNameUI;
    Ref<UIButtonEvent> m_infoButtonUI;
    Ref<SceneObject> m_existBaseUI, m_notExistBaseUI;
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
    /// Its order lasts for the run; its filters only while the screen is open.
    static inline MusicSortData m_sortData;
    OptionalRef<DebugPanelUI> m_debugPanelUI; ///< Nothing here fills it.
    KELM_MORE_FIELDS(PickerSceneBase, m_sortButtonUI, m_unitLogoUI, m_musicListUI, m_highScoreBaseUI,
                     m_highScoreUI, m_musicNameUI, m_unitNameUI, m_infoButtonUI, m_existBaseUI,
                     m_notExistBaseUI, m_musicInfoUI, m_sortDialogUI, m_loader, m_debugPanelUI)
};
KELM_COMPONENT(MusicSelectScene)

} // namespace kelm::music_select

namespace kelm {

// Ties the door's reset call to the static method, which needs no open scene because the sort data
// is static too.
KELM_SCREEN_CALL(MusicSelectDoor::resetSortData, music_select::MusicSelectScene::ResetSortData);

} // namespace kelm
