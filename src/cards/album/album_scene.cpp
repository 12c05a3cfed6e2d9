/*
 * Runs the album page, which has an album panel and a VR panel. Loading takes a way back and a
 * first tab from the door if there are any, binds the widgets, then shows the tab and fills in
 * texts, badges and ticket counts. A tap on a tab changes `m_selectedTabType`, whose callback
 * switches the panels. A tap on an entry slides the page out and opens another screen, and the way
 * back from there refreshes this page before it slides in again.
 */
#include "doors/album_scene.h"

#include "content/sound/bgm_player.h"
#include "core/kelm_tester.h"
#include "core/selectable.h"
#include "core/sequence.h"
#include "debug_kit/debug_panel/debug_panel_ui.h"
#include "doors/home_scene.h"
#include "doors/idol_story_scene.h"
#include "doors/lineup_scene.h"
#include "doors/main_story_scene.h"
#include "doors/memorial_scene.h"
#include "doors/topics_scene.h"
#include "doors/vr_setting_scenes.h"
#include "master/player/const.h"
#include "master/vr/vr.h"
#include "menu_kit/player_top/footer_ui.h"
#include "menu_kit/slide_menu_scene.h"
#include "ui/buttons/tab_button_list.h"
#include "ui/slides/slide_ui.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_card_memorial_data.h"
#include "userdata/managers/mng_item_data.h"
#include "userdata/managers/mng_story_data.h"
#include "userdata/managers/mng_topic_data.h"

namespace kelm::album {

namespace {

bool IsAnyNew(STORY_TYPE type) {
    // An empty list gives false, so no badge shows.
    return Any(MngStoryData::List(),
               [type](const Ptr<StoryData>& story) { return story->StoryType() == type && story->IsNew(); });
}

} // namespace

/// The widgets of one VR lesson, as the scene holds them: its entry, what it costs and the warning when
/// tickets are short.
struct VrLessonUI {
    // These refer to the scene's own fields, so the struct is built as a temporary for one SetDisp
    // call and must not outlive the scene.
    const Ref<UIButtonEvent>& button;
    const Ref<Label>&detail, &ticket, &warning;

    /// Short of tickets, the entry is greyed and takes no tap, and the warning says why.
    void SetDisp(VR_MODE mode, SYSTEM_TEXT_ID detailText, SYSTEM_TEXT_ID warningText) const {
        const i64 cost = GetUseTicket(mode);
        // With 3 tickets and a cost of 5 the entry is greyed; with exactly 5 it stays open. Both
        // sides are compared as i64.
        const bool isLacking = i64{MngItemData::HaveVrTicketCount()} < cost;
        button->SetGrayOut(isLacking);
        this->detail->SetText(detailText);
        ticket->SetText(SYSTEM_TEXT_ID::COMMON_MINUS, cost);
        this->warning->SetText(warningText);
        this->warning->SetActive(isLacking);
    }
};

class AlbumScene : public SlideMenuSceneBase {
    void DoLoadContent(Action<> onCompleted) override {
        // The door may hold nothing. Then the tab keeps its default and the back button is hidden,
        // as there is no `m_onBack`.
        if (auto data = AlbumDoor::door.TryTake()) {
            m_onBack = std::move(data->m_onBack);
            // Set quietly because the panels are not listed yet. OnChangedTab is called by hand
            // further down and applies the tab, also when it is the default one.
            m_selectedTabType.SetValueWithoutCallback(data->m_tabType);
        }
        m_backButtonUI->SetActive(bool(m_onBack));
        FooterUI::SetIsSelected(FooterType::ALBUM);
        BgmTypeExt::Play(BgmType::HOME);
        m_slideUI->ReadySlideIn();
        m_slideUI->PlaySlideIn(true);
        // The order has to follow the values of AlbumTabType, since OnChangedTab uses the tab's
        // value as the index into this list.
        m_baseUIList = {m_albumBaseUI, m_vrBaseUI};

        RegisterEvent();
        OnChangedTab();
        UpdateDisp();
        onCompleted();
        // Comes after `onCompleted`, so the random tap of a test run meets a page that has
        // finished loading.
        if (KelmTester::IsMainMenu()) m_footerUI->OnReleasedUIAtRandom();
    }

    void RegisterEvent() {
        BindBackButton();
        // A tap on the tab that is already open changes nothing and does not run OnChangedTab
        // again.
        m_tabButtonUIList.mReleased() =
            Weak(this, [this](AlbumTabType type) { m_selectedTabType.SetValueIfNotEqual(type); });
        m_selectedTabType.mChanged = Weak(this, &AlbumScene::OnChangedTab);

        // Every entry slides the page out, opens its screen over it and, on the way back, slides it in again.
        const Action<> back = Weak(this, [this] {
            // The visited screen may have used up tickets or shown something new, so the page is
            // refreshed before it slides back in.
            UpdateDisp();
            m_slideUI->PlaySlideIn(false);
        });
        // Turns an opener into a tap handler: DoPreMove runs first, and once it has completed the
        // opener gets `back` to call on return. Both are captured by copy, because the locals of
        // RegisterEvent are gone by the time of a tap.
        const auto over = [this, back](auto open) {
            return Weak(this,
                        [this, back, open] { DoPreMove(Weak(this, [this, back, open] { open(back); })); });
        };
        m_mainStoryButtonUI->mReleased =
            over([this](const Action<>& onBack) { MainStoryDoor::LoadAdditive(this, onBack); });
        m_idolStoryButtonUI->mReleased =
            over([this](const Action<>& onBack) { IdolStoryDoor::LoadAdditive(this, {}, onBack); });
        // This door is given a function that shows or hides the page, where the other entries pass
        // the scene itself.
        m_memorialButtonUI->mReleased = over([this](const Action<>& onBack) {
            MemorialDoor::LoadAdditive(Weak(this, [this](bool isActive) { SetActive(isActive); }), {}, true,
                                       onBack);
        });
        // The goods to show are found by an id from the constants. On return UpdateDisp reads the
        // ticket count again, so a purchase can open a greyed lesson.
        m_buyButtonUI->mReleased = over([this](const Action<>& onBack) {
            LineupDoor::SendAndLoadAdditive(GetValue(CONST_ID::VR_TICKET_GOODS_ID), this, onBack);
        });
        m_topicsButtonUI->mReleased =
            over([this](const Action<>& onBack) { TopicsDoor::LoadAdditive(this, onBack); });
        // Tickets are not checked here or in the karaoke handler. Both rely on VrLessonUI greying
        // the button when there are too few.
        m_danceLessonButtonUI->mReleased =
            over([this](const Action<>& onBack) { MoveToVrDanceLessonSettingSceneTask::Play(this, onBack); });
        m_karaokeLessonButtonUI->mReleased = over(
            [this](const Action<>& onBack) { MoveToVrKaraokeLessonSettingSceneTask::Play(this, onBack); });
        m_communicationButtonUI->mReleased = over(
            [this](const Action<>& onBack) { MoveToVrCommunicationSettingSceneTask::Play(this, onBack); });
    }

    void OnChangedTab() {
        const AlbumTabType tab = m_selectedTabType.Value();
        m_tabButtonUIList.SetType(tab);
        // Shows the panel at the tab's index and hides the other: value 1 shows `m_vrBaseUI` and
        // hides `m_albumBaseUI`.
        for (size_t i = 0; i < m_baseUIList.size(); ++i)
            m_baseUIList[i]->SetActive(i == static_cast<size_t>(tab));
    }

    // Reads everything from the managers again, so it can be called repeatedly. It runs at loading
    // and at each return from an entry.
    void UpdateDisp() {
        // The detail labels of the four album entries and the main story badge are optional, so
        // they go through helpers that accept null. The other widgets are used directly and have
        // to be set.
        SetTextIfNotNull(m_mainStoryDetailUI, SYSTEM_TEXT_ID::ALBUM_MAIN_STORY_DETAIL);
        SetTextIfNotNull(m_idolStoryDetailUI, SYSTEM_TEXT_ID::ALBUM_CHARA_STORY_DETAIL);
        SetTextIfNotNull(m_memorialDetailUI, SYSTEM_TEXT_ID::ALBUM_MEMORIAL_DETAIL);
        SetTextIfNotNull(m_topicsDetailUI, SYSTEM_TEXT_ID::ALBUM_TOPICS_DETAIL);
        SetActiveIfNotNull(m_mainStoryNewIconUI, IsAnyNew(STORY_TYPE::MAIN));
        m_idolStoryNewIconUI->SetActive(IsAnyNew(STORY_TYPE::CHARA));
        // A memorial counts as new until it has been played.
        m_memorialNewIconUI->SetActive(
            Any(MngCardMemorialData::List(), [](const Ptr<CardMemorialData>& m) { return m->IsNotPlay(); }));
        m_topicsNewIconUI->SetActive(IsNew(MngTopicData::List()));

        m_haveTicketUI->SetText(std::to_string(MngItemData::HaveVrTicketCount()));
        // Communication gets no cost or warning, and its button is never greyed here.
        m_communicationDetailUI->SetText(SYSTEM_TEXT_ID::ALBUM_COMMUNICATION_DETAIL);
        VrLessonUI{m_danceLessonButtonUI, m_danceLessonDetailUI, m_danceLessonTicketUI,
                   m_danceLessonWarningUI}
            .SetDisp(VR_MODE::DANCE_LESSON, SYSTEM_TEXT_ID::ALBUM_DANCE_LESSON_DETAIL,
                     SYSTEM_TEXT_ID::ALBUM_DANCE_LESSON_WARNING);
        VrLessonUI{m_karaokeLessonButtonUI, m_karaokeLessonDetailUI, m_karaokeLessonTicketUI,
                   m_karaokeLessonWarningUI}
            .SetDisp(VR_MODE::KARAOKE_LESSON, SYSTEM_TEXT_ID::ALBUM_KARAOKE_LESSON_DETAIL,
                     SYSTEM_TEXT_ID::ALBUM_KARAOKE_LESSON_WARNING);
        FooterUIExt::OnChangedAlbumDataIfNotNull(m_footerUI);
    }

    void OnBackByDefault() override { HomeDoor::SendAndLoad(); }

    void DoOnDestroy() override {
        // Releases what the page got from its caller, the door's data and the callback with its
        // captures, and disposes of the tab selection bound to this scene.
        AlbumDoor::door.Release();
        m_onBack = {};
        m_selectedTabType.Dispose();
    }

    Ref<FooterUI> m_footerUI;
    Ref<SceneObject> m_albumBaseUI, m_vrBaseUI;
    using UITabButtonList = kelm::UITabButtonList<AlbumTabType>;
    UITabButtonList m_tabButtonUIList;
    Ref<UIButtonEvent> m_mainStoryButtonUI, m_idolStoryButtonUI, m_memorialButtonUI, m_topicsButtonUI;
    OptionalRef<Label> m_mainStoryDetailUI, m_idolStoryDetailUI, m_memorialDetailUI, m_topicsDetailUI;
    OptionalRef<SceneObject> m_mainStoryNewIconUI;
    Ref<SceneObject> m_idolStoryNewIconUI, m_memorialNewIconUI, m_topicsNewIconUI;
    Ref<UIButtonEvent> m_communicationButtonUI;
    Ref<Label> m_communicationDetailUI;
    Ref<UIButtonEvent> m_danceLessonButtonUI;
    Ref<Label> m_danceLessonDetailUI, m_danceLessonTicketUI, m_danceLessonWarningUI;
    Ref<UIButtonEvent> m_karaokeLessonButtonUI;
    Ref<Label> m_karaokeLessonDetailUI, m_karaokeLessonTicketUI, m_karaokeLessonWarningUI;
    Ref<UIButtonEvent> m_buyButtonUI;
    Ref<Label> m_haveTicketUI;

    Selectable<AlbumTabType> m_selectedTabType;
    // Filled at loading from the two panel fields, so it is not listed among the fields below.
    List<Ref<SceneObject>> m_baseUIList;
    OptionalRef<DebugPanelUI> m_debugPanelUI; ///< Nothing here fills it.
    KELM_MORE_FIELDS(SlideMenuSceneBase, m_footerUI, m_albumBaseUI, m_vrBaseUI, m_tabButtonUIList,
                     m_mainStoryButtonUI, m_idolStoryButtonUI, m_memorialButtonUI, m_topicsButtonUI,
                     m_mainStoryDetailUI, m_idolStoryDetailUI, m_memorialDetailUI, m_topicsDetailUI,
                     m_mainStoryNewIconUI, m_idolStoryNewIconUI, m_memorialNewIconUI, m_topicsNewIconUI,
                     m_communicationButtonUI, m_communicationDetailUI, m_danceLessonButtonUI,
                     m_danceLessonDetailUI, m_danceLessonTicketUI, m_danceLessonWarningUI,
                     m_karaokeLessonButtonUI, m_karaokeLessonDetailUI, m_karaokeLessonTicketUI,
                     m_karaokeLessonWarningUI, m_buyButtonUI, m_haveTicketUI, m_debugPanelUI)
};
KELM_COMPONENT(AlbumScene)

} // namespace kelm::album
