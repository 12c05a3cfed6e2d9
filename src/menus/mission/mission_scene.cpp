/*
 * Runs the mission screen: it takes or fetches the mission list, shows it one tab at a time and
 * sends taps on to the detail dialog, the receive task or another screen. m_list is the full list
 * and m_sortedList the part on the selected tab, rebuilt from the first on a tab change and after
 * a receive. The load fetches first and then wires the events and draws, since drawing needs the
 * list. A receive comes back through OnReceived with a new list, which replaces the old one and
 * redraws tabs, badges and cells.
 */
#include "doors/mission_scene.h"

#include "app/scene_base.h"
#include "core/selectable.h"
#include "core/sequence.h"
#include "doors/album_scene.h"
#include "doors/chapter_select_scene.h"
#include "doors/event_scene.h"
#include "doors/expedition_scene.h"
#include "doors/friend_scene.h"
#include "doors/gacha_scene.h"
#include "doors/home_scene.h"
#include "doors/idol_scene.h"
#include "doors/matching_top_scene.h"
#include "doors/present_box_scene.h"
#include "doors/sub_menu_scene.h"
#include "menus/mission/mission_detail_ui.h"
#include "menus/mission/receive_task.h"
#include "model3d/background/three_d_background_scene.h"
#include "ui/buttons/tab_button_list.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/icons/notice_icon.h"
#include "ui/layout/page_header.h"
#include "ui/slides/slide_ui.h"
#include "userdata/managers/mng_mission_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {

namespace mission {

class MissionScene : public MenuSceneBase {
public:
    // The values double as indices into m_noticeIconUIList and m_emptyLabelUIList, so a new or
    // moved tab needs both lists changed to match, and a case in ToMissionType.
    KELM_NESTED_ENUM(TabType, NORMAL, EVENT, DAILY, WEEKLY, BEGINNER);

    static MISSION_TYPE ToMissionType(TabType tab) {
        switch (tab) {
        case TabType::NORMAL: return MISSION_TYPE::NORMAL;
        case TabType::EVENT: return MISSION_TYPE::EVENT;
        case TabType::DAILY: return MISSION_TYPE::DAILY;
        case TabType::WEEKLY: return MISSION_TYPE::WEEKLY;
        case TabType::BEGINNER: return MISSION_TYPE::BEGINNER;
        }
        return MISSION_TYPE::NONE;
    }

    MISSION_TYPE SelectedMissionType() const { return ToMissionType(m_selectedTabType.Value()); }

private:
    void DoAwake() override {
        // Runs when a tab tap changes the value; the receive-all button must follow, as it goes by
        // the selected tab alone.
        m_selectedTabType.mChanged = Weak(this, [this] {
            OnChangedSelectedMissionType();
            UpdateAllReceiveButtonUI();
        });
    }

    void DoLoadContent(Action<> onCompleted) override {
        m_slideUI->ReadySlideIn();
        ThreeDBackgroundScene::Disable();
        // Set without the callback, because the list that the callback would draw has not been
        // loaded yet.
        m_selectedTabType.SetValueWithoutCallback(TabType::NORMAL);
        SingleTask task;
        task.Add("list", Weak(this, &MissionScene::FetchList));
        // Runs when the list has arrived. UpdateDisp comes before OnChangedSelectedMissionType,
        // whose SetType puts the beginner caption on show and whose ClearAndCreate fills the list.
        task.Play("MissionScene.DoLoadContent", Weak(this, [this, onCompleted] {
                      m_slideUI->PlaySlideIn(true);
                      RegisterEvents();
                      UpdateDisp();
                      UpdateAllReceiveButtonUI();
                      OnChangedSelectedMissionType();
                      onCompleted();
                  }));
    }

    void DoPreMove(Action<> next) override { m_slideUI->PlaySlideOut(std::move(next)); }

    bool DoOnReleasedBackButtonUI() override {
        // While the button cannot be tapped, going back does nothing; otherwise home is loaded,
        // with DoPreMove handed over as the leaving step.
        if (m_backButtonUI->CannotTapSelf()) return false;
        HomeDoor::SendAndLoad(Weak(this, &MissionScene::DoPreMove));
        return true;
    }

    void DoOnDestroy() override {
        // FetchList reads the record without taking it, so it is released here; one left behind
        // would serve the next visit its old list.
        MissionDoor::door.Release();
        m_selectedTabType.Dispose();
    }

    void FetchList(Action<> next) {
        // The hand-over record stays in its slot until the scene is destroyed.
        if (const auto& data = MissionDoor::door.Pending()) {
            m_list = data->m_list;
            return next();
        }
        MissionDoor::Fetch(Weak(this, [this, next](const MissionSceneData& data) {
            m_list = data.m_list;
            next();
        }));
    }

    void RegisterEvents() {
        m_backButtonUI->mReleased(Weak(this, [this] { OnReleasedBackButtonUI(); }));
        // Tapping the tab already shown changes nothing, so the list is not rebuilt.
        m_tabButtonUIList.mReleased() =
            Weak(this, [this](TabType type) { m_selectedTabType.SetValueIfNotEqual(type); });
        m_missionListUI->mReleasedDetailButtonUI = Weak(this, [this](Ptr<MissionData> mission) {
            // The sorted list goes along, so the arrows page through this tab in the order of its
            // cells.
            m_detailUI->Open(mission, m_sortedList, Weak(this, &MissionScene::ChallengeMission));
        });
        m_missionListUI->mReleasedReceiveButtonUI = Weak(this, [this](Ptr<MissionData> mission) {
            m_receiveTask.Play(mission, Weak(this, &MissionScene::OnReceived));
        });
        // Receivable() is evaluated at the tap, so it uses the tab and list of that moment.
        m_allReceiveButtonUI->mReleased =
            Weak(this, [this] { m_receiveTask.Play(Receivable(), Weak(this, &MissionScene::OnReceived)); });
        m_presentBoxButtonUI->mReleased = Weak(this, [this] {
            // The present box is loaded on top of this scene rather than in its place; the last
            // callback slides this screen back in.
            DoPreMove(Weak(this, [this] {
                PresentBoxDoor::SendAndLoadAdditive(GetRoot(),
                                                    Weak(this, [this] { m_slideUI->PlaySlideIn(); }));
            }));
        });
    }

    /// The missions of the shown tab whose rewards can be received, in the server's order.
    PtrList<MissionData> Receivable() const {
        const MISSION_TYPE type = SelectedMissionType();
        return FindAll(m_list, [type](const Ptr<MissionData>& m) {
            return m->MissionType() == type && m->CanReceive();
        });
    }

    void OnReceived(PtrList<MissionData> list) {
        // UpdateDisp precedes the tab marking here too, so a beginner caption that has just
        // changed is picked up at once.
        m_list = std::move(list);
        UpdateDisp();
        UpdateAllReceiveButtonUI();
        OnChangedSelectedMissionType();
    }

    void OnChangedSelectedMissionType() {
        const TabType tab = m_selectedTabType.Value();
        const MISSION_TYPE type = ToMissionType(tab);
        m_tabButtonUIList.SetType(tab);
        m_sortedList = TabList(m_list, type);
        m_missionListUI->ClearAndCreate(m_sortedList);
        // At most one label shows: the one whose index is the tab's, and only while that tab has
        // no missions. On DAILY, index 2, an empty list lights the third label.
        for (size_t i = 0; i < m_emptyLabelUIList.size(); ++i)
            m_emptyLabelUIList[i]->SetActive(i == static_cast<size_t>(tab) && m_sortedList.empty());
    }

    void UpdateAllReceiveButtonUI() { m_allReceiveButtonUI->SetGrayOut(Receivable().empty()); }

    void UpdateDisp() {
        // The caption takes the name from the tabs' next marking, which follows every update.
        m_tabButtonUIList.SetTextSpriteName(TabType::BEGINNER, IsBeginnerDone(m_list)
                                                                   ? m_beginnerTabSpriteNameClear
                                                                   : m_beginnerTabSpriteNameDefault);
        for (const TabType tab : EnumValues<TabType>())
            m_noticeIconUIList[static_cast<size_t>(tab)]->SetDisp(BadgeCount(m_list, ToMissionType(tab)));
        // Redraws the cells on the missions they are bound to; new missions reach them through
        // ClearAndCreate.
        m_missionListUI->UpdateDisp();
    }

    /// The screen where the mission is worked on; the scene is left without its slide.
    static void ChallengeMission(Ptr<MissionData> mission) {
        using enum MISSION_CHALLENGE_TYPE;
        switch (mission->MissionChallengeType()) {
        case COURSE_SELECT: return ChapterSelectDoor::SendAndLoad(true);
        case IDOL: return IdolDoor::door.LoadByType();
        case GACHA: return GachaDoor::SendAndLoad();
        case FRIEND: return FriendDoor::SendAndLoad();
        case SUB_MENU: return SubMenuDoor::SendAndLoad();
        case EXPEDITION:
            // A locked expedition gets a message with the level that unlocks it, and the player
            // stays on this screen.
            if (MngPlayerData::IsLockExpedition())
                return OkDialogUI::OpenWithoutTitle(FormatWith(SYSTEM_TEXT_ID::HOME_EXPEDITION_LOCK_MESSAGE,
                                                               MngPlayerData::ReleaseLevelExpedition()));
            return ExpeditionDoor::SendAndLoad();
        case MATCHING_TOP: return MatchingTopDoor::SendAndLoad(true, true);
        case ALBUM_TOP: return AlbumDoor::Load({.m_tabType = AlbumTabType::ALBUM});
        case ALBUM_VR: return AlbumDoor::Load({.m_tabType = AlbumTabType::VR});
        case EVENT: return EventDoor::SendAndLoad();
        // A mission of kind NONE ends here, though CanChallenge already greys its button out.
        default: return;
        }
    }

    UITabButtonList<TabType> m_tabButtonUIList;
    Ref<UIPageBackButton> m_backButtonUI;
    /// In the order of the tabs.
    List<Ref<NoticeIconUI>> m_noticeIconUIList;
    List<Ref<SceneObject>> m_emptyLabelUIList;
    Ref<MissionListUI> m_missionListUI;
    Ref<MissionDetailUI> m_detailUI;
    ReceiveTask m_receiveTask;
    Ref<UIButtonEvent> m_presentBoxButtonUI, m_allReceiveButtonUI;
    /// The beginner tab's caption pictures, without "_on" or "_off".
    string m_beginnerTabSpriteNameDefault = "buttontabtext_missionbeginner";
    string m_beginnerTabSpriteNameClear = "buttontabtext_missionbeginnerclear";
    Ref<SlideUIBase> m_slideUI;

    PtrList<MissionData> m_list, m_sortedList;
    Selectable<TabType> m_selectedTabType{TabType::NORMAL};

    KELM_FIELDS(m_tabButtonUIList, m_backButtonUI, m_noticeIconUIList, m_emptyLabelUIList, m_missionListUI,
                m_detailUI, m_receiveTask, m_presentBoxButtonUI, m_allReceiveButtonUI,
                m_beginnerTabSpriteNameDefault, m_beginnerTabSpriteNameClear, m_slideUI)
};
KELM_COMPONENT(MissionScene)

} // namespace mission
} // namespace kelm
