/*
 * Lists the events as banners and leads from them to quests, co-op rooms, rankings and web pages.
 * Loading gets the list from the door or by a request, waits for the background and the stage, and
 * only then binds the actions and builds the rows. A press on a row passes through the list's
 * actions to the scene, which picks the way by the event's state and type. The scenes opened over
 * this one are given a back action that restores the background, slides the list in again, or
 * both.
 */
#include "doors/event_scene.h"

#include <algorithm>

#include "app/fade_manager.h"
#include "app/scene_base.h"
#include "app/web/web_view_dialog_ui.h"
#include "content/bundles/cachable_texture_loader.h"
#include "content/sound/bgm_player.h"
#include "core/list_helpers.h"
#include "core/sequence.h"
#include "core/strings.h"
#include "doors/coop_room_search_scene.h"
#include "doors/episode_select_scene.h"
#include "doors/produce_scene.h"
#include "master/events/event.h"
#include "menu_kit/card_limit/over_card_dialog.h"
#include "menus/event/select_coop_live_ui.h"
#include "model3d/background/three_d_background_scene.h"
#include "platform/widgets/label.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/info_bar.h"
#include "ui/images/loaded_image.h"
#include "ui/layout/page_header.h"
#include "ui/lists/simple_scroll.h"
#include "ui/slides/slide_ui.h"
#include "userdata/managers/mng_lesson_data.h"
#include "userdata/managers/mng_quest_data.h"
#include "userdata/requests/ranking_requests.h"
#include "userdata/requests/social_requests.h"

namespace kelm {

namespace event {

/// One event as its banner, with the marks of its state and the buttons of its ranking and its page.
class EventItemUI : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<EventData>> {
public:
    // Sets all three actions together, so a cell that is filled again keeps none from its former
    // event.
    void Initialize(Action<> onReleased, Action<> onRanking, Action<> onDetail) {
        m_baseUI->mReleased = std::move(onReleased);
        m_rankingButtonUI->mReleased = std::move(onRanking);
        m_detailButtonUI->mReleased = std::move(onDetail);
    }

    void SetDisp(const Ptr<EventData>& data) override {
        m_data = data;
        m_rankingButtonUI->SetActive(data->IsEventRanking());
        // At most one of the two marks shows, and a running event has neither.
        m_calcIconUI->SetActive(data->EventStatus() == EVENT_STATUS::CALC);
        m_resultIconUI->SetActive(data->EventStatus() == EVENT_STATUS::RESULT);
        // An empty or blank page name means that there is no page to open.
        m_detailButtonUI->SetActive(!IsNullOrWhiteSpace(data->WebViewFilename()));
        // From the scene's cache. A recycled cell that shows another event by then drops the late banner.
        m_path = fmt::format("Textures/Banner/Event/{}.png", data->SpriteName());
        // `path` is a copy made when the banner is asked for. Comparing the member with itself
        // would match at any time, and a late banner would be let through.
        m_bannerUI->Show(m_path, Weak(this, [this, path = m_path] { return m_path == path; }));
    }
    void UpdateDisp() override {
        // Runs the whole of `SetDisp` again, so the marks follow the event's present state and the
        // banner is asked for once more.
        if (m_data) SetDisp(m_data);
    }

private:
    Ref<UIButtonEvent> m_baseUI, m_rankingButtonUI, m_detailButtonUI;
    Ref<UILoadedImage> m_bannerUI;
    Ref<SceneObject> m_calcIconUI, m_resultIconUI;
    Ptr<EventData> m_data;
    /// The banner asked for last.
    string m_path;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_baseUI, m_rankingButtonUI, m_detailButtonUI, m_bannerUI,
                     m_calcIconUI, m_resultIconUI)
};

/// Scrolls the events.
class EventScrollUI : public MultilineScrollUI<EventItemUI> {};
class EventListUI : public UISimpleScrollBase<EventItemUI, Ptr<EventData>, EventScrollUI> {
public:
    // Looked up when a button is pressed. The scene sets them before it creates the rows.
    Action<Ptr<EventData>> mReleased, mReleasedRankingButtonUI, mReleasedDetailButtonUI;

protected:
    void OnInitializedItem(const Ref<EventItemUI>& cell, int, const Ptr<EventData>& data) override {
        // Each closure captures the event itself and not its index, so it keeps naming the right
        // one wherever the row stands in the list.
        cell->Initialize(Weak(this, [this, data] { mReleased(data); }),
                         Weak(this, [this, data] { mReleasedRankingButtonUI(data); }),
                         Weak(this, [this, data] { mReleasedDetailButtonUI(data); }));
    }
    void OnDestroy() override {
        // The closures are dropped with the list, so they keep nothing captured alive.
        mReleased = {};
        mReleasedRankingButtonUI = {};
        mReleasedDetailButtonUI = {};
    }
};

KELM_COMPONENT(EventItemUI)
KELM_COMPONENT(EventListUI)

class EventScene : public MenuSceneBase {
public:
    /// The idol stands behind the list, without a forced move.
    static void UpdateThreeDBackgroundScene() {
        ThreeDBackgroundScene::SetType(ThreeDBackgroundType::IDOL, false);
    }

private:
    void DoLoadContent(Action<> onCompleted) override {
        // Puts the page in its starting place at once; it slides in only when the steps below are
        // through.
        m_slideUI->ReadySlideIn();
        UpdateThreeDBackgroundScene();
        // Takes the list, the event to bring into view and the way the background is to move, as
        // the caller left them.
        auto data = EventDoor::door.Take();
        m_selectedEventId = data.m_selectedEventId;
        m_isForceMove = data.m_isForceMove;
        SingleTask task;
        task.Add("list", Weak(this, [this, list = data.m_list](Action<> next) {
                     // Tests whether a list was handed over, not whether it has entries: an empty
                     // one is used as it is and sends no request.
                     if (list) {
                         m_list = *list;
                         return next();
                     }
                     EventDoor::Fetch(Weak(this, [this, next](const EventSceneData& fetched) {
                         m_list = *fetched.m_list;
                         next();
                     }));
                 }));
        // The step ends when the background calls `next`, so the page does not slide in before it
        // is settled.
        task.Add("background", Weak(this, [this](Action<> next) {
                     ThreeDBackgroundScene::SetTypeOr(ThreeDBackgroundType::IDOL, m_isForceMove, next);
                 }));
        // Uses nothing of this scene, hence no capture.
        task.Add("stage", [](Action<> next) { ThreeDBackgroundScene::SetStageActive(true, next); });
        task.Play(
            "EventScene.DoLoadContent", Weak(this, [this, onCompleted] {
                BgmTypeExt::Play(BgmType::EVENT_MENU);
                m_slideUI->PlaySlideIn(true, [] { FadeManager::FadeIn(); });
                // The actions are in place before the first row exists, so no row can be pressed
                // without them.
                RegisterEvents();
                // The rows are built from this list and the index below is counted in it, so both
                // have to use the same one.
                m_sortedList = m_list;
                m_eventListUI->ClearAndCreate(m_sortedList);
                // The event that the way in names, the home screen's banner say, is brought into view.
                FindIndex(
                    m_sortedList,
                    [this](const Ptr<EventData>& event) { return event->EventId() == m_selectedEventId; },
                    [this](int index) { m_eventListUI->ShowFromIndex(index); });
                m_eventListUI->ForEach([](const Ref<EventItemUI>& cell) { cell->UpdateDisp(); });
                // Stands in place of the rows when there are no events.
                m_emptyLabelUI->SetActive(m_sortedList.empty());
                onCompleted();
            }));
    }

    // `next` is handed to the slide, so the move to another scene follows the slide out.
    void DoPreMove(Action<> next) override { m_slideUI->PlaySlideOut(std::move(next)); }

    bool DoOnReleasedBackButtonUI() override {
        // Back can be asked for while the button itself cannot be tapped. False then tells the
        // caller that nothing was done.
        if (m_backButtonUI->CannotTapSelf()) return false;
        DoPreMove([] { ProduceDoor::SendAndLoad(ProduceSceneState::TOP, false, true); });
        return true;
    }

    void DoOnDestroy() override {
        // What the door still holds and the loader's textures are given up together with the
        // scene.
        EventDoor::door.Release();
        m_loader->Dispose();
    }

    void RegisterEvents() {
        m_backButtonUI->mReleased(Weak(this, [this] { OnReleasedBackButtonUI(); }));
        m_helpButtonUI->mReleased = [] { WebViewDialogUI::OpenEventSchedule(); };
        m_eventListUI->mReleased = Weak(this, [this](Ptr<EventData> data) {
            // A press on the banner goes through the dialog about surplus cards first and
            // continues in its callback. The ranking and page buttons go straight on.
            KelmUtils::OpenOverCardDialog(Weak(this, [this, data] { OnReleasedEventItemUI(data); }));
        });
        m_eventListUI->mReleasedRankingButtonUI = Weak(this, &EventScene::MoveToEventRankingScene);
        m_eventListUI->mReleasedDetailButtonUI = [](Ptr<EventData> data) {
            WebViewDialogUI::OpenEventList(data->WebViewFilename());
        };
    }

    void OnReleasedEventItemUI(const Ptr<EventData>& data) {
        // A ranking event that has reached its result leads to the ranking, as its ranking button
        // does. The check stands before the switch, so it applies whatever the type.
        if (data->IsEventRanking() && data->IsResult()) return MoveToEventRankingScene(data);
        const u32 eventId = data->EventId();
        switch (data->EventType()) {
        case EVENT_TYPE::QUEST:
            // Quests and lives are kept in separate tables, but both come down to a list of quest
            // ids and go the same way from there.
            return MoveToEventQuestScene(
                data, Select(EventQuestTable::FindAllAtEventId(eventId), &EventQuestMst::QuestId));
        case EVENT_TYPE::LIVE:
            return MoveToEventQuestScene(
                data, Select(EventLiveTable::FindAllAtEventId(eventId), &EventLiveMst::QuestId));
        case EVENT_TYPE::COOP_LIVE:
            // The dialog answers whether to create a room or search for one. Only the id is
            // captured, as the move needs nothing else of the event.
            return m_selectCoopLiveUI->Open(
                Weak(this, [this, eventId](bool isCreate) { MoveToCoopRoomScene(eventId, isCreate); }));
        // Neither value names a kind of event that can be opened. With each value listed and no
        // default, a compiler can warn when a new type is added and not handled.
        case EVENT_TYPE::NONE:
        case EVENT_TYPE::SIZEOF: return;
        }
    }

    /// The room creation or the search, over this scene, with the event's co-op live chosen. Without a live
    /// of the event they preselect their first.
    void MoveToCoopRoomScene(u32 eventId, bool isCreate) {
        // An event may have several lives; the first of them is the one chosen.
        const PtrList<EventCoopLiveMst> lives = EventCoopLiveTable::FindAllAtEventId(eventId);
        const u32 liveId = lives.empty() ? 0 : lives.front()->CoopLiveId();
        // A static function, so it can be called without reference to this scene object.
        const Action<> onBack = &EventScene::UpdateThreeDBackgroundScene;
        if (isCreate) {
            CoopRoomCreateDoor::LoadAdditive(GetRoot(), liveId, onBack);
        } else {
            CoopRoomSearchDoor::LoadAdditive(GetRoot(), liveId, onBack);
        }
    }

    void MoveToEventQuestScene(const Ptr<EventData>& data, const List<u32>& questIds) {
        // Checked before anything is sent, so the list stays as it is under the notice.
        if (MngLessonData::IsSuspend())
            return InfoBarUI::Open("This can't start while a course is suspended.");
        // The player's quests of the event.
        const PtrList<QuestData> quests = FindAll(MngQuestData::List(), [&](const Ptr<QuestData>& quest) {
            // Keeps what is in both lists: with ids 3, 5 and 8 for the event and a player who has
            // 5 and 9, only 5 remains.
            return Contains(questIds, quest->QuestId());
        });
        // The supporters are asked for while the list is still on screen, and the slide out begins
        // with the reply.
        Protocol::SendPlayerGetSupportList(Weak(this, [this, data,
                                                       quests](const SupportUserList& supporters) {
            // The supporters are read once the slide is over, when the whole reply has been read.
            m_slideUI->PlaySlideOut(Weak(this, [this, data, quests, supporters] {
                // Back unloads the quest list, shows this scene again and slides it in.
                EpisodeSelectDoor::LoadAdditiveUnloadingFirst(
                    GetRoot(), EpisodeSelectSceneData{PRODUCE_TYPE::EVENT, New<QuestSortData>(), *supporters,
                                                      0, data->EventName(), 0, false, false, quests, 0,
                                                      Weak(this, [this] { m_slideUI->PlaySlideIn(false); })});
            }));
        }));
    }

    void MoveToEventRankingScene(Ptr<EventData> data) {
        // Both the player's own line and the ranking's lines are fetched first, so the ranking
        // opens with them in hand.
        Protocol::SendEventRankingGetInfo(
            data->EventId(), 1, Weak(this, [this, data](Ptr<RankingData> self, PtrList<RankingData> lines) {
                m_slideUI->PlaySlideOut(Weak(this, [this, data, self, lines] {
                    // Back unloads the ranking, shows this scene again, sets the background and slides in.
                    const Action<> onBack = Weak(this, [this] {
                        // Set before the slide, so that the list comes back over the right
                        // background.
                        UpdateThreeDBackgroundScene();
                        m_slideUI->PlaySlideIn(false);
                    });
                    EventRankingDoor::LoadAdditive(GetRoot(), {data->EventId(), data, self, lines, onBack});
                }));
            }));
    }

    Ref<UIPageBackButton> m_backButtonUI;
    Ref<UIButtonEvent> m_helpButtonUI;
    Ref<EventListUI> m_eventListUI;
    Ref<Label> m_emptyLabelUI;
    Ref<SelectCoopLiveUI> m_selectCoopLiveUI;
    Ref<CachableTextureLoader> m_loader;
    Ref<SlideUIBase> m_slideUI;
    // Taken from the door at loading and compared with the ids once the rows exist.
    u32 m_selectedEventId = 0;
    // `m_list` is what arrived; `m_sortedList` is what is shown, searched and tested for being
    // empty.
    PtrList<EventData> m_list, m_sortedList;
    // Used for the background at loading only. Coming back from another scene goes through
    // `UpdateThreeDBackgroundScene`, which passes false.
    bool m_isForceMove = false;
    KELM_FIELDS(m_backButtonUI, m_helpButtonUI, m_eventListUI, m_emptyLabelUI, m_selectCoopLiveUI, m_loader,
                m_slideUI)
};

KELM_COMPONENT(EventScene)

} // namespace event
} // namespace kelm
