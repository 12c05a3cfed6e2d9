/*
 * Runs the ranking screen of one event: the players' lines, the player's own line and the tier
 * buttons. Loading takes the data handed over through the door or else fetches it, and OnLoad then
 * builds the buttons, binds the handlers and fills the view. After that m_selectedEventRankingMst
 * drives the screen: a tier button sets it, and its change handler requests that tier's lines and
 * redraws. UpdateList redraws the lines, while UpdateDisp redraws the event's state and the
 * buttons.
 */
#include "app/scene_base.h"
#include "app/scene_loader.h"
#include "app/web/web_view_dialog_ui.h"
#include "content/sound/bgm_player.h"
#include "core/names/common_atlas.h"
#include "core/selectable.h"
#include "core/sequence.h"
#include "doors/event_scene.h"
#include "master/events/event.h"
#include "menu_kit/player_top/footer_ui.h"
#include "menu_kit/ranking/ranking_row_ui.h"
#include "menu_kit/slide_menu_scene.h"
#include "menus/event_ranking/rank_button_ui.h"
#include "model3d/background/three_d_background_scene.h"
#include "ui/buttons/button_event.h"
#include "ui/layout/layout_helpers.h"
#include "ui/popups/card_detail.h"
#include "ui/slides/slide_ui.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/requests/ranking_requests.h"

namespace kelm::event_ranking {

// Formats the line's own rank for a row of the list. Unlike SelfRankItemUI, it has no separate
// text for rank 0.
class RankingItemUI : public RankingItemUIBase<RankingData> {
    string RankText(const RankingData& line) const override {
        return FormatWith(SYSTEM_TEXT_ID::EVENT_RANKING_RANK_FORMAT, line.Rank());
    }
};
/// Scrolls the ranking.
class RankingScrollUI : public MultilineScrollUI<RankingItemUI> {};
class RankingListUI : public RankingListUIBase<RankingItemUI, RankingData, RankingScrollUI> {};

/// The player's own line.
class SelfRankItemUI : public CachableBehaviour {
public:
    Action<> mReleasedOrHoldCardIconUI;

    void SetDisp(const RankingData& self) {
        using enum SYSTEM_TEXT_ID;
        // Rank 0 counts as having no rank and shows a fixed text, while a rank of 12 goes through
        // the format.
        m_rowUI.SetDispSelf(self, self.Point(),
                            self.Rank() == 0 ? ToText(EVENT_RANKING_INVALID_RANK)
                                             : FormatWith(EVENT_RANKING_RANK_FORMAT, self.Rank()));
        // The handler reads mReleasedOrHoldCardIconUI only when the icon is used, so the scene may
        // set it after SetDisp, as OnLoad does.
        m_rowUI.m_cardIconUI->mReleasedOrHold =
            Weak(this, [this](const auto&) { mReleasedOrHoldCardIconUI(); });
    }

private:
    void OnDestroy() override { mReleasedOrHoldCardIconUI = {}; }

    RankingRowUI m_rowUI;
    KELM_FIELDS(m_rowUI)
};

KELM_COMPONENT(RankingItemUI)
KELM_COMPONENT(RankingListUI)
KELM_COMPONENT(SelfRankItemUI)

class EventRankingScene : public SlideMenuSceneBase {
    void DoAwake() override { FooterUI::SetIsSelected(FooterType::HOME); }

    void DoLoadContent(Action<> onCompleted) override {
        // The slide is prepared before the fetch, which may have to wait for the server, and is
        // played only once the data is in.
        m_slideUI->ReadySlideIn();
        ThreeDBackgroundScene::Disable();
        BgmTypeExt::Play(BgmType::EVENT_MENU);
        SingleTask task;
        task.Add("ranking", Weak(this, &EventRankingScene::FetchRanking));
        task.Play("EventRankingScene.DoLoadContent", Weak(this, [this, onCompleted] {
                      m_slideUI->PlaySlideIn(true);
                      OnLoad();
                      onCompleted();
                  }));
    }

    /// The event scene alone, which then fetches its list itself.
    void OnBackByDefault() override { EventDoor::Load({}); }

    // m_onBack came in with the door's data, so it is emptied here to let go of whatever it
    // captured.
    void DoOnDestroy() override {
        EventRankingDoor::door.Release();
        m_onBack = {};
        m_selectedEventRankingMst.Dispose();
    }

    /// Without data the scene shows its sample event, fetched here.
    void FetchRanking(Action<> next) {
        // With data from the door no request is sent, and `next` runs at once.
        if (auto data = EventRankingDoor::door.TryTake()) {
            m_eventId = data->m_eventId;
            m_eventData = data->m_eventData;
            m_selfRankingData = data->m_selfRankingData;
            m_rankingList = data->m_rankingList;
            m_onBack = std::move(data->m_onBack);
            return next();
        }
        m_eventId = m_dummyEventId;
        // Built from an empty record, so the event's state and end time are that record's
        // defaults. The request below brings only the player's line and the list.
        m_eventData = New<EventData>(EventDataP{});
        Protocol::SendEventRankingGetInfo(
            m_eventId, 1, Weak(this, [this, next](Ptr<RankingData> self, PtrList<RankingData> lines) {
                m_selfRankingData = std::move(self);
                m_rankingList = std::move(lines);
                next();
            }));
    }

    // Needs FetchRanking to have finished, because the player's line and the event's data are
    // dereferenced on the way. The buttons must exist before RegisterEvents and UpdateDisp, which
    // reach them by index.
    void OnLoad() {
        // Tiers with any other border are dropped here and get no button.
        m_eventRankingMstList = FindAll(EventRankingTable::FindAllAtEventId(m_eventId),
                                        [](const Ptr<EventRankingMst>& row) { return row->Border() == 1; });
        // The opening lines are already in m_rankingList, so the first tier is selected without
        // reporting a change. Without tiers the selection is null.
        m_selectedEventRankingMst.SetValueWithoutCallback(
            m_eventRankingMstList.empty() ? nullptr : m_eventRankingMstList[0]);
        m_rankButtonUIList = m_rankButtonUIContainer.Instantiate<RankButtonUI>(m_eventRankingMstList.Count());
        m_selfRankItemUI->SetDisp(*m_selfRankingData);
        RegisterEvents();
        UpdateList();
        UpdateDisp();
    }

    void RegisterEvents() {
        BindBackButton();
        // Each handler captures its tier rather than the index. Pressing the button of the
        // selected tier changes nothing and so sends no request.
        for (int i = 0; i < m_eventRankingMstList.Count(); ++i)
            m_rankButtonUIList[i]->m_baseUI->mReleased = Weak(this, [this, tier = m_eventRankingMstList[i]] {
                m_selectedEventRankingMst.SetValueIfNotEqual(tier);
            });
        m_ruleButtonUI->mReleased =
            Weak(this, [this] { WebViewDialogUI::OpenEvent(fmt::to_string(m_eventId)); });
        // The centre card may be changed there, and the screen hides under what the popup opens for it.
        m_selfRankItemUI->mReleasedOrHoldCardIconUI = Weak(
            this, [this] { CardDetailUI::OpenFromCardData(MngDeckData::CenterCardData(), {}, GetRoot()); });
        m_rankingListUI->mReleasedOrHoldCardIconUI = [](Ptr<RankingData> line) {
            CardDetailUI::OpenFromCardData(line->UserSummaryData()->CardData(), {}, {}, false, true);
        };
        // After loading only the tier buttons set the selection, each to a tier of the list, so
        // the value can be dereferenced here.
        m_selectedEventRankingMst.mChanged = Weak(this, [this] {
            // Moves the highlight at once. The old lines stay on screen until the reply replaces
            // them.
            UpdateDisp();
            Protocol::SendEventRankingGetRange(m_eventId, m_selectedEventRankingMst.Value()->RankLow(),
                                               Weak(this, [this](PtrList<RankingData> lines) {
                                                   m_rankingList = std::move(lines);
                                                   UpdateList();
                                                   UpdateDisp();
                                               }));
        });
    }

    void UpdateList() {
        m_rankingListUI->ClearAndCreate(m_rankingList);
        // The notice takes the place of the lines when the tier has none.
        m_rankingEmptyUI->SetActive(m_rankingList.empty());
        m_rankingEmptyUI->SetText(ToText(SYSTEM_TEXT_ID::EVENT_RANKING_EMPTY));
    }

    void UpdateDisp() {
        using enum SYSTEM_TEXT_ID;
        // While the result is being calculated, the calculation panel with its end time replaces
        // the normal one.
        const bool isCalc = m_eventData->EventStatus() == EVENT_STATUS::CALC;
        m_defaultBaseUI->SetActive(!isCalc);
        m_calcBaseUI->SetActive(isCalc);
        const string date = DateManager::DateTimeFromUnixTime(m_eventData->CalcEndTimeUt())
                                .ToString(ToText(EVENT_RANKING_DATE_TIME_FORMAT));
        m_calcInfoLabelUI->SetText(FormatWith(EVENT_RANKING_CALC, date));
        // Button i belongs to tier i, since OnLoad creates as many buttons as there are tiers.
        for (int i = 0; i < m_rankButtonUIList.Count(); ++i) {
            m_rankButtonUIList[i]->SetDisp(m_eventRankingMstList[i]);
            m_rankButtonUIList[i]->SetIsSelected(m_selectedEventRankingMst.Value());
        }
    }

    Ref<SceneObject> m_defaultBaseUI, m_calcBaseUI;
    Ref<Label> m_calcInfoLabelUI, m_rankingEmptyUI;
    Ref<UIButtonEvent> m_ruleButtonUI;
    Ref<SelfRankItemUI> m_selfRankItemUI;
    Ref<RankingListUI> m_rankingListUI;
    ContainerUI m_rankButtonUIContainer;
    // Used only when the scene opens without data from the door.
    u32 m_dummyEventId = 2;
    u32 m_eventId = 0;
    Ptr<EventData> m_eventData;
    Ptr<RankingData> m_selfRankingData;
    // Replaced as a whole by each reply, not appended to.
    PtrList<RankingData> m_rankingList;
    // Filled once in OnLoad and kept in the same order as m_rankButtonUIList, which is indexed
    // alongside it.
    PtrList<EventRankingMst> m_eventRankingMstList;
    List<Ref<RankButtonUI>> m_rankButtonUIList;
    Selectable<Ptr<EventRankingMst>> m_selectedEventRankingMst;
    KELM_MORE_FIELDS(SlideMenuSceneBase, m_defaultBaseUI, m_calcBaseUI, m_calcInfoLabelUI, m_rankingEmptyUI,
                     m_ruleButtonUI, m_selfRankItemUI, m_rankingListUI, m_rankButtonUIContainer,
                     m_dummyEventId)
};

KELM_COMPONENT(EventRankingScene)

} // namespace kelm::event_ranking
