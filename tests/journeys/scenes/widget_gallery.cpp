/*
 * Shows the shared widgets on three tabbed pages and wires them to small demonstrations. When it
 * begins, the gallery loads the masters, takes over the notice bar, binds the controls by object
 * name and opens the song page. The song list is rebuilt from generated songs whenever the sort
 * data changes, whether through the dialog or the order button, and both routes meet in
 * `ShowSongs`. Many of the other controls answer with a notice, so that a tap has a visible
 * result.
 */
#include "base/checkout.h"
#include "master/master_manager.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/widgets/center_on_child.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/text_input.h"
#include "ui/buttons/radio_button.h"
#include "ui/buttons/sort_buttons.h"
#include "ui/buttons/tab_button_list.h"
#include "ui/dialogs/back_key.h"
#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/dialogs/sort_dialog.h"
#include "ui/layout/web_view.h"
#include "ui/lists/simple_scroll.h"
#include "ui/text/sprite_number.h"
#include "userdata/sort_data.h"

namespace kelm {

KELM_ENUM(GalleryTab, SONGS, CONTROLS, PAGES);
// The order matters: `Kind` casts a remainder to this type, and `SetDisp` uses the value as an
// index into its icons.
KELM_ENUM(GalleryKind, VOCAL, DANCE, STYLE);
KELM_ENUM(GallerySortType, NUMBER, LEVEL);
using GallerySortData =
    SortData<GalleryKind, GallerySortType, GallerySortType::NUMBER, Ascending, ShowsFilter>;

struct GallerySong {
    int number = 0;

    // The kinds take turns by number: song 1 is DANCE, song 2 is STYLE, song 3 is VOCAL.
    GalleryKind Kind() const { return static_cast<GalleryKind>(number % 3); }
    // Gives levels from 1 to 30 out of number order: song 5 has 35 % 30 + 1 = 6. As 7 and 30 share
    // no factor, thirty songs in a row cover every level once.
    int Level() const { return number * 7 % 30 + 1; }
    string Name() const { return fmt::format("Song No. {}", number); }
};

class GallerySongUI : public ScrollItemBehaviour, public IUISimpleScrollItem<GallerySong> {
public:
    // Fills the cell and replaces its handlers. These capture the song by value, so they do not
    // depend on the list that it came from.
    void SetDisp(const GallerySong& song) override {
        constexpr string_view ICONS[] = {"vdsicon_default_vo", "vdsicon_default_da", "vdsicon_default_st"};
        m_typeUI->SetSpriteName(ICONS[static_cast<int>(song.Kind())]);
        m_nameUI->SetText(song.Name());
        // 30 is the highest level, so the gauge stays within 0 and 1: level 6 fills a fifth of it.
        m_gaugeUI->SetValue(static_cast<float>(song.Level()) / 30);
        m_levelUI->GetComponentInChildren<Label>(true)->SetText(fmt::format("Lv {}", song.Level()));
        m_cell->mReleased = [song] { InfoBarUI::Open("Tapped {0}", song.Name()); };
        m_cell->mHold = [song] { OkDialogUI::Open(song.Name(), "You held this song."); };
        m_playUI->mReleased = [song] { InfoBarUI::Open("Playing {0}", song.Name()); };
        // `UpdateDisp` passes the kept song back in, so `song` may be `m_song` itself, and this
        // then assigns it to itself.
        m_song = song;
    }
    // Draws the last song again, and does nothing before the first `SetDisp`.
    void UpdateDisp() override {
        if (m_song) SetDisp(*m_song);
    }

private:
    optional<GallerySong> m_song;
    Ref<UIButtonEvent> m_cell;
    Ref<UIButtonEvent> m_playUI;
    Ref<Sprite> m_typeUI;
    Ref<Label> m_nameUI;
    Ref<ProgressBar> m_gaugeUI;
    Ref<SceneObject> m_levelUI;

    KELM_MORE_FIELDS(ScrollItemBehaviour, m_cell, m_playUI, m_typeUI, m_nameUI, m_gaugeUI, m_levelUI)
};

class GallerySongListUI : public UISimpleScrollBase<GallerySongUI, GallerySong> {};
class GallerySortDialogUI : public SortDialogUIBase<GallerySortData> {
protected:
    // Packs the dialog's choices into new sort data, the type that the callback given to `Open` in
    // `BindSongs` receives.
    Ptr<GallerySortData> OnDecided(const List<GalleryKind>& filterList, GallerySortType sortType,
                                   bool isDesc) override {
        return New<GallerySortData>(filterList, sortType, isDesc);
    }
};

/// Runs the screen that shows every shared piece.
class WidgetGallery : public CachableBehaviour {
protected:
    // The gallery runs without the system scenes, so it pumps the back key in their stead.
    void OnUpdate() override { MngAndroidBackKey::Update(); }

    void OnBegin() override {
        MasterManager::LoadFolder(CheckoutPath("assets/master"));
        // Without the system scenes, the gallery's own notice bar is the one notices go to.
        InfoBarUI::SetInstance(GetComponentInChildren<InfoBarUI>(true));
        // Adds this gallery's busy flag to the checks shared by the buttons. `busyUI` raises it
        // for two seconds.
        UIButtonEvent::BusyChecks().push_back(Weak(this, [this] { return m_isBusy; }));
        m_tabList.mReleased() = Weak(this, &WidgetGallery::ShowTab);
        BindSongs();
        BindControls();
        BindDialogs();
        OnTap("leftArrowUI", [this] { m_pages->Step(-1); });
        OnTap("rightArrowUI", [this] { m_pages->Step(1); });
        ShowTab(GalleryTab::SONGS);
        GetComponent<SimpleMenuSlideUI>()->PlaySlideIn();
    }

private:
    // The object must exist and carry a `UIButtonEvent`, as neither lookup is checked. The action
    // is wrapped in `Weak` here, so callers can pass lambdas that capture a plain `this`. A second
    // call for the same button replaces the first action.
    void OnTap(string_view button, Action<> action) {
        FindDeep(button, true)->GetComponent<UIButtonEvent>()->mReleased = Weak(this, [action] { action(); });
    }

    // Sets the tab buttons, the pages and the dancer camera together, so that they agree. The
    // camera is enabled with the song page alone.
    void ShowTab(GalleryTab tab) {
        m_tabList.SetType(tab);
        m_songsPage->SetActive(tab == GalleryTab::SONGS);
        m_dancerCamera->SetEnabled(tab == GalleryTab::SONGS);
        m_controlsPage->SetActive(tab == GalleryTab::CONTROLS);
        m_pagesPage->SetActive(tab == GalleryTab::PAGES);
    }

    void BindSongs() {
        OnTap("sortButtonUI", [this] {
            m_sortDialogUI->Open(
                m_sortData, Weak(this, [this](const Ptr<GallerySortData>& decided) { ShowSongs(*decided); }));
        });
        // The order is reversed in the kept data first, and the list is then built anew from it.
        OnTap("ascButtonUI", [this] {
            m_sortData.Reverse();
            ShowSongs(m_sortData);
        });
        ShowSongs(m_sortData);
    }

    // Remembers the data, builds the list from all 200 songs and brings both sort buttons in line
    // with it. Starting from the full set means that songs hidden by an earlier filter can return.
    void ShowSongs(const GallerySortData& data) {
        // The order button passes `m_sortData` itself, so `data` and the member can be the same
        // object.
        m_sortData = data;
        List<GallerySong> songs;
        for (GallerySong song{1}; song.number <= 200; ++song.number) {
            if (!data.IsFilter() || IndexOf(data.FilterList(), song.Kind()) >= 0) songs.push_back(song);
        }
        // NUMBER needs no sorting, as the songs are made in that order. The stable sort keeps
        // songs of equal level by number: songs 1 and 31 both have level 8, and 1 comes first.
        if (data.SortType() == GallerySortType::LEVEL)
            std::ranges::stable_sort(songs, {}, &GallerySong::Level);
        // Reversing the whole list turns ties round as well, so song 31 then comes before song 1.
        // It has to follow the sort, which always runs upwards.
        if (data.IsDesc()) std::ranges::reverse(songs);
        m_listUI->ClearAndCreate(songs);
        m_sortButtonUI->SetDisp(data);
        m_ascButtonUI->SetDisp(data);
    }

    void BindControls() {
        m_nameInputUI->OnSubmitted +=
            Weak(this, [this] { InfoBarUI::Open("Hello, {0}!", m_nameInputUI->Value()); });
        // The slider's value is taken as a fraction: 0.5 shows as 50%.
        m_volumeUI->OnChanged += Weak(
            this, [this](float value) { m_volumeLabelUI->SetText(fmt::format("{:.0f}%", value * 100)); });
        // The handler marks the tapped choice itself. The call after it sets the choice shown at
        // the start, index 1.
        m_qualityUI->mReleased = Weak(this, [this](int index) { m_qualityUI->SetIsSelected(index); });
        m_qualityUI->SetIsSelected(1);
        m_scoreUI->SetValue(48250);
        OnTap("celebrateUI", [this] { m_burstUI->Play(); });
        OnTap("lockedUI", [] { InfoBarUI::Open("Unlocked"); });
        // The button keeps its handler while greyed out, so a tap that still got through would
        // show itself by the notice.
        FindDeep("lockedUI", true)->GetComponent<UIButtonEvent>()->SetGrayOut(true);
        OnTap("noticeUI", [] { InfoBarUI::Open("Your stamina has recovered."); });
        OnTap("busyUI", [this] {
            m_isBusy = true;
            CallWaitForSeconds(2, [this] { m_isBusy = false; });
        });
    }

    void BindDialogs() {
        // Captures nothing, so the same question can be bound to two buttons.
        const auto ask = [] {
            OkCancelDialogUI::Open(
                "Start Live", "Spend [f9539c][b]15 stamina[/b][-] to start this live?",
                [] { InfoBarUI::Open("Accepted"); }, [] { InfoBarUI::Open("Declined"); });
        };
        OnTap("askUI", ask);
        OnTap("moreUI", ask);
        OnTap("helpUI", [this] {
            // The back key and the close button are given the same kind of closer, so both ways
            // out close the dialog alike. They are set before it opens.
            m_helpDialog->SetBackEvent(m_helpDialog->Closer());
            m_helpDialog->FindDeep("closeButtonUI", true)->GetComponent<UIButtonEvent>()->mReleased =
                m_helpDialog->Closer();
            m_helpDialog->Open();
            m_webViewUI->SetActive(true);
            m_webViewUI->LoadHTML(
                "http://localhost/",
                "<h1>How to play</h1><p>Raise your idols in lessons, then take them on stage.</p>"
                "<ul><li>Tap a card to appeal.<li>Hold a card for its details.</ul><a href='faq.html'>Questions</a>");
        });
    }

    UITabButtonList<GalleryTab> m_tabList;
    Ref<SceneObject> m_songsPage, m_controlsPage, m_pagesPage;
    Ref<Camera> m_dancerCamera;
    Ref<GallerySongListUI> m_listUI;
    Ref<SortButtonUI> m_sortButtonUI;
    Ref<AscButtonUI> m_ascButtonUI;
    Ref<GallerySortDialogUI> m_sortDialogUI;
    Ref<TextInput> m_nameInputUI;
    Ref<Slider> m_volumeUI;
    Ref<Label> m_volumeLabelUI;
    Ref<RadioButtonUIList> m_qualityUI;
    Ref<UISpriteNumber> m_scoreUI;
    Ref<ParticleSystem> m_burstUI;
    Ref<CenterOnChild> m_pages;
    Ref<UIDialog> m_helpDialog;
    Ref<UIWebView> m_webViewUI;
    // The order and filter now on show. `ShowSongs` writes it, and the sort dialog opens with it.
    GallerySortData m_sortData;
    bool m_isBusy = false;

    KELM_FIELDS(m_tabList, m_dancerCamera, m_songsPage, m_controlsPage, m_pagesPage, m_listUI, m_sortButtonUI,
                m_ascButtonUI, m_sortDialogUI, m_nameInputUI, m_volumeUI, m_volumeLabelUI, m_qualityUI,
                m_scoreUI, m_burstUI, m_pages, m_helpDialog, m_webViewUI)
};

KELM_COMPONENT(GallerySongUI)
KELM_COMPONENT(GallerySongListUI)
KELM_COMPONENT(GallerySortDialogUI)
KELM_COMPONENT(WidgetGallery)

} // namespace kelm
