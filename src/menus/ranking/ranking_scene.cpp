/*
 * Shows the producer ranking in two tabs, one over all producers and one for a single idol, each
 * with a list and the player's own line. The data either comes with the door's record or is
 * fetched, and OnLoaded then picks the main, calculating or empty page and wires the buttons. The
 * idol tab stays unfilled until an idol is chosen; the answer to that request both fills it and
 * switches to it. The selected tab is the shared state: a change of it sets the pages' alpha and
 * the look of the buttons.
 */
#include "doors/ranking_scene.h"

#include "app/scene_base.h"
#include "app/web/web_view_dialog_ui.h"
#include "core/names/common_atlas.h"
#include "core/selectable.h"
#include "doors/sub_menu_scene.h"
#include "master/charas/chara.h"
#include "menu_kit/chara_select_ui.h"
#include "menu_kit/player_top/footer_ui.h"
#include "menu_kit/ranking/ranking_row_ui.h"
#include "menu_kit/slide_menu_scene.h"
#include "model3d/background/three_d_background_scene.h"
#include "ui/popups/card_detail.h"
#include "ui/slides/slide_ui.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/requests/ranking_requests.h"

namespace kelm {

namespace ranking {

// The order counts: OnChangedSelectedTab compares a value's number with a page's index in
// m_tabPageList.
KELM_ENUM(RankingTabType, PRODUCER, CHARA_PRODUCER);

class ProducerRankingItemUI : public RankingItemUIBase<ProducerRankingData> {
    string RankText(const ProducerRankingData& line) const override {
        return IRankingDataExt::FormatRankText(line, SYSTEM_TEXT_ID::RANKING_RANK);
    }
};
class ProducerRankingScrollUI : public MultilineScrollUI<ProducerRankingItemUI> {};
class ProducerRankingListUI
    : public RankingListUIBase<ProducerRankingItemUI, ProducerRankingData, ProducerRankingScrollUI> {};

/// The player's own line of a tab.
class SelfProducerRankingItemUI : public CachableBehaviour {
public:
    // Takes no argument, unlike the list's action, because this line can only be the player's own.
    Action<> mReleasedOrHoldCardIconUI;

    void SetDisp(const SelfRankingData& self) {
        m_rowUI.SetDispSelf(self, self.Point(),
                            IRankingDataExt::FormatRankText(self, SYSTEM_TEXT_ID::RANKING_RANK));
        // Assigned, not added, so showing the line again leaves a single handler. The lambda reads
        // mReleasedOrHoldCardIconUI when the icon is used, so the scene may set that action after
        // SetDisp, as it does for the first tab.
        m_rowUI.m_cardIconUI->mReleasedOrHold =
            Weak(this, [this](const auto&) { mReleasedOrHoldCardIconUI(); });
    }

private:
    void OnDestroy() override { mReleasedOrHoldCardIconUI = {}; }

    RankingRowUI m_rowUI;
    KELM_FIELDS(m_rowUI)
};

/// A tab's button, lit while its tab is shown.
class RankingTabButtonUI : public CachableBehaviour {
public:
    Action<RankingTabType> mReleased;

    // Takes the scene's selected tab, not a flag, so the scene can pass the same value to each
    // button and let it compare with its own type.
    void SetDisp(RankingTabType selected) {
        const bool isSelected = selected == m_type;
        m_baseUI->SetSpriteName(isSelected ? CommonAtlas::button_default_s_09
                                           : CommonAtlas::button_default_s_05);
        m_baseUI->SetLabelColorType(isSelected ? UI_LABEL_COLOR_TYPE::WHITE : UI_LABEL_COLOR_TYPE::BLACK);
    }

    /// Makes a release of the button tell its tab; once only.
    void Init() {
        // exchange returns the old flag while setting it: the first call gets false and goes on,
        // later ones get true and leave.
        if (std::exchange(m_isInit, true)) return;
        // The outer mReleased is looked up at the press, so RegisterEvents may assign it after
        // this has run.
        m_baseUI->mReleased = Weak(this, [this] { mReleased(m_type); });
    }

private:
    void OnCreate() override { Init(); }

    Ref<UIButtonEvent> m_baseUI;
    RankingTabType m_type = RankingTabType::PRODUCER;
    bool m_isInit = false;
    KELM_FIELDS(m_baseUI, m_type)
};

/// The idol whose producers are ranked.
class CharaSelectUI : public CharaChoiceUIBase {};

KELM_COMPONENT(ProducerRankingItemUI)
KELM_COMPONENT(ProducerRankingListUI)
KELM_COMPONENT(SelfProducerRankingItemUI)
KELM_COMPONENT(RankingTabButtonUI)
KELM_COMPONENT(CharaSelectUI)

class RankingScene : public SlideMenuSceneBase {
    void DoAwake() override {
        FooterUI::SetIsSelected(FooterType::SUB_MENU);
        m_tabButtonUIList = {m_producerTabButtonUI, m_charaProducerTabButtonUI};
        // Must follow the order of RankingTabType, since the index is compared with the enum's
        // number. The button list has no such need, as a button knows its own type.
        m_tabPageList = {m_producerPageUI, m_charaProducerPageUI};
    }

    void DoLoadContent(Action<> onCompleted) override {
        // The slide starts before the data is asked for; only onCompleted waits for the answer.
        m_slideUI->ReadySlideIn();
        m_slideUI->PlaySlideIn(true);
        ThreeDBackgroundScene::Disable();
        // Both pages start opaque; OnChangedSelectedTab, called from OnLoaded when the data is
        // valid, leaves just the selected one visible.
        for (const Ref<Widget>& page : m_tabPageList) page->SetAlpha(1);
        SingleTask task;
        task.Add("info", Weak(this, &RankingScene::FetchInfo));
        // OnLoaded goes first, so the page is chosen and the buttons are wired by the time the
        // base class hears that loading is complete.
        task.Play("RankingScene.DoLoadContent", Weak(this, [this, onCompleted] {
                      OnLoaded();
                      onCompleted();
                  }));
    }

    void OnBackByDefault() override { SubMenuDoor::SendAndLoad(); }

    void DoOnDestroy() override {
        RankingDoor::door.Release();
        // The callback came from whoever opened this scene, so what it captured is let go here.
        m_onBack = {};
        m_selectedTab.Dispose();
    }

    void FetchInfo(Action<> next) {
        auto data = RankingDoor::door.Take();
        // Kept before the ranking data is looked at, because a record may bring a way back without
        // any ranking, and the fetch below supplies only the ranking.
        m_onBack = std::move(data.m_onBack);
        // Data that came with the record saves the request, and the chain goes on at once.
        if (data.m_rankingGetInfoData) {
            m_rankingGetInfoData = std::move(data.m_rankingGetInfoData);
            return next();
        }
        RankingDoor::Fetch(Weak(this, [this, next](const RankingSceneData& fetched) {
            m_rankingGetInfoData = fetched.m_rankingGetInfoData;
            next();
        }));
    }

    void OnLoaded() {
        using enum SYSTEM_TEXT_ID;
        const bool isValid = m_rankingGetInfoData->IsValid();
        const bool isCalc = m_rankingGetInfoData->RecvRankingGetInfo().event_status == EVENT_STATUS::CALC;
        // At most one of the three pages is active: invalid data gives the empty page whatever the
        // status, valid data gives the calculating page under CALC and the main page otherwise.
        m_mainPageUI->SetActive(isValid && !isCalc);
        m_calcPageUI->SetActive(isValid && isCalc);
        m_emptyPageUI->SetActive(!isValid);
        m_emptyInfoLabelUI->SetText(ToText(EVENT_RANKING_EMPTY));
        m_calcInfoLabelUI->SetText(
            FormatWith(EVENT_RANKING_CALC,
                       m_rankingGetInfoData->CalcEndTime().ToString(ToText(RANKING_DATE_TIME_FORMAT))));
        // Without valid data the lists and dates are left alone, but the buttons are still wired
        // so that the player can go back.
        if (!isValid) return RegisterEvents();
        m_producerListUI->ClearAndCreate(m_rankingGetInfoData->ProducerRankingList());
        m_producerSelfUI->SetDisp(*m_rankingGetInfoData->SelfRankingData());
        // Called by hand because the tab still has its initial value and mChanged is not bound
        // until RegisterEvents, so no change would trigger the first display.
        OnChangedSelectedTab();
        RegisterEvents();
        const string format = ToText(RANKING_TERM_FORMAT);
        m_termStartLabelUI->SetText(m_rankingGetInfoData->BeginTime().ToString(format));
        m_termEndLabelUI->SetText(m_rankingGetInfoData->EndTime().ToString(format));
    }

    void RegisterEvents() {
        BindBackButton();
        m_producerTabButtonUI->mReleased = Weak(
            this, [this](RankingTabType) { m_selectedTab.SetValueIfNotEqual(RankingTabType::PRODUCER); });
        // Opens the choice of idol instead of switching. The shown tab stays until a ranking has
        // arrived, and pressing the button while its tab is lit lets the player pick another idol.
        m_charaProducerTabButtonUI->mReleased = Weak(this, [this](RankingTabType) {
            m_charaSelectUI->Open(Weak(this, &RankingScene::FetchCharaRanking));
        });
        m_ruleButtonUI->mReleased = Weak(this, [this] {
            // Without a ranking group there is no help address, and the press does nothing.
            if (m_rankingGetInfoData->RankingGroupMst())
                WebViewDialogUI::OpenRanking(m_rankingGetInfoData->RankingGroupMst()->RankingHelpUrl());
        });
        // Captures nothing of the scene, so it needs no Weak and can serve both lists.
        const auto openOther = [](Ptr<ProducerRankingData> line) {
            CardDetailUI::OpenFromCardData(line->UserSummaryData()->CardData(), {}, {}, false, true);
        };
        m_producerListUI->mReleasedOrHoldCardIconUI = openOther;
        m_charaProducerListUI->mReleasedOrHoldCardIconUI = openOther;
        // The own lines show the support card, but the detail is of the unit's centre, which may be changed.
        const Action<> openOwn = Weak(this, [this] {
            // The centre card is read at the press, not when the handler is made.
            CardDetailUI::OpenFromCardData(MngDeckData::CenterCardData(), {}, GetRoot(), true, true);
        });
        m_producerSelfUI->mReleasedOrHoldCardIconUI = openOwn;
        m_charaProducerSelfUI->mReleasedOrHoldCardIconUI = openOwn;
        m_selectedTab.mChanged = Weak(this, &RankingScene::OnChangedSelectedTab);
    }

    void FetchCharaRanking(Ptr<CharaMst> chara) {
        // Built before the request, so the callbacks need only the finished text and not the idol.
        const string title =
            FormatWith(SYSTEM_TEXT_ID::RANKING_CHARA_PRODUCE_RANKING_TITLE, chara->FullName());
        Protocol::SendRankingCharaProducerGetList(
            m_rankingGetInfoData->RankingGroupMst()->CharaProducerRankingId(), chara->CharaId(),
            Weak(this, [this, title](Ptr<SelfRankingData> self, const PtrList<ProducerRankingData>& lines) {
                // Own line and list are captured by value, since the list arrives as a reference
                // and closing the choice may outlast the answer's callback.
                m_charaSelectUI->Close(Weak(this, [this, title, self, lines] {
                    // When the idol tab is already selected this changes nothing, but the title,
                    // own line and list below are still replaced.
                    m_selectedTab.SetValueIfNotEqual(RankingTabType::CHARA_PRODUCER);
                    m_charaTitleLabelUI->SetText(title);
                    m_charaProducerSelfUI->SetDisp(*self);
                    m_charaProducerListUI->ClearAndCreate(lines);
                }));
            }));
    }

    // Hides by alpha, so the page that is not selected stays active. With CHARA_PRODUCER, number
    // 1, page 0 gets alpha 0 and page 1 gets alpha 1.
    void OnChangedSelectedTab() {
        const RankingTabType selected = m_selectedTab.Value();
        for (size_t i = 0; i < m_tabPageList.size(); ++i)
            m_tabPageList[i]->SetAlpha(static_cast<int>(i) == static_cast<int>(selected) ? 1 : 0);
        for (const Ref<RankingTabButtonUI>& button : m_tabButtonUIList) button->SetDisp(selected);
    }

    Ref<SceneObject> m_mainPageUI, m_emptyPageUI, m_calcPageUI;
    Ref<Widget> m_producerPageUI, m_charaProducerPageUI;
    Ref<Label> m_emptyInfoLabelUI, m_calcInfoLabelUI, m_termStartLabelUI, m_termEndLabelUI,
        m_charaTitleLabelUI;
    Ref<RankingTabButtonUI> m_producerTabButtonUI, m_charaProducerTabButtonUI;
    Ref<UIButtonEvent> m_ruleButtonUI;
    Ref<SelfProducerRankingItemUI> m_producerSelfUI, m_charaProducerSelfUI;
    Ref<ProducerRankingListUI> m_producerListUI, m_charaProducerListUI;
    Ref<CharaSelectUI> m_charaSelectUI;
    Selectable<RankingTabType> m_selectedTab{RankingTabType::PRODUCER};
    List<Ref<RankingTabButtonUI>> m_tabButtonUIList;
    List<Ref<Widget>> m_tabPageList;
    // OnLoaded and the button handlers dereference this directly, so FetchInfo must have assigned
    // it before they run; it does so on both of its paths.
    Ptr<RankingGetInfoData> m_rankingGetInfoData;
    KELM_MORE_FIELDS(SlideMenuSceneBase, m_mainPageUI, m_emptyPageUI, m_calcPageUI, m_producerPageUI,
                     m_charaProducerPageUI, m_emptyInfoLabelUI, m_calcInfoLabelUI, m_termStartLabelUI,
                     m_termEndLabelUI, m_charaTitleLabelUI, m_producerTabButtonUI, m_charaProducerTabButtonUI,
                     m_ruleButtonUI, m_producerSelfUI, m_charaProducerSelfUI, m_producerListUI,
                     m_charaProducerListUI, m_charaSelectUI)
};

KELM_COMPONENT(RankingScene)

} // namespace ranking
} // namespace kelm
