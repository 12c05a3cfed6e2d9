#pragma once

#include "core/scene/cachable_behaviour.h"
#include "core/task.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"
#include "ui/layout/layout_helpers.h"
#include "ui/lists/simple_scroll.h"
#include "userdata/shop/gacha_data.h"

namespace kelm {
class Label;
class ScrollView;
class Sprite;
class TutorialTapIconUI;
class UIRewardIcon;
} // namespace kelm

// What a draw gave, the history of draws and the odds.
namespace kelm::gacha {

/// Shares a screenshot with the touch effect switched off.
class SnsPostTask {
public:
    void Play(Step onSend, Action<> onCompleted = {});

private:
    /// The object whose frames the waits count; they end with it.
    Ref<SceneNode> m_owner;
    KELM_FIELDS(m_owner)
};

class GachaResultUI : public CachableBehaviour {
public:
    /// `onRun` draws again; `onClosed` follows any closing, `onCancel` the player's.
    void Open(Ptr<GachaData> gachaData, Ptr<GachaResultData> resultData, bool canRunOnceAgain,
              bool isTutorial, Action<> onRun, Action<> onClosed, Action<> onCancel);
    void Close(Action<> onClosed = {});
    void Cancel();
    bool IsOpen() const { return m_uiDialog->IsOpen(); }

private:
    void UpdateDisp();
    /// Closes with the slide-out, or at once; `onClosed` of the opening first, then `then`.
    void CloseDialog(bool atOnce, Action<> then);
    void OnDestroy() override;

    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_closeButtonUI, m_twitterButtonUI, m_lineButtonUI, m_runButtonUI;
    Ref<Label> m_titleLabelUI;
    /// Clones the reward icon template, `m_max` times on the first opening.
    ContainerUI m_rewardIconUIContainer;
    const int m_max = 10;
    List<Ref<UIRewardIcon>> m_rewardIconUIList;
    bool m_isInit = false;
    Ref<TutorialTapIconUI> m_tapIconUI;
    Ptr<GachaData> m_gachaData;
    Ptr<GachaResultData> m_resultData;
    bool m_canRunOnceAgain = false, m_isTutorial = false;
    Action<> m_onRun, m_onClosed, m_onCancel;
    SnsPostTask m_snsPostTask;
    KELM_FIELDS(m_uiDialog, m_closeButtonUI, m_twitterButtonUI, m_lineButtonUI, m_runButtonUI, m_titleLabelUI,
                m_rewardIconUIContainer, m_tapIconUI, m_snsPostTask)
};

class HistoryItemUI : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<GachaHistoryData>> {
public:
    void SetDisp(const Ptr<GachaHistoryData>& data) override;
    void UpdateDisp() override;

private:
    Ref<UIRewardIcon> m_rewardIconUI;
    Ref<Label> m_rewardNameUI, m_gachaNameUI, m_dateTimeLabelUI;
    Ptr<GachaHistoryData> m_data;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_rewardIconUI, m_rewardNameUI, m_gachaNameUI, m_dateTimeLabelUI)
};

/// The multi-line scroll view under the history.
class HistoryScrollUI : public MultilineScrollUI<HistoryItemUI> {};

class HistoryListUI : public UISimpleScrollBase<HistoryItemUI, Ptr<GachaHistoryData>, HistoryScrollUI> {};

class GachaHistoryUI : public CachableBehaviour {
public:
    /// Newest first.
    void Open(const PtrList<GachaHistoryData>& history);
    void Close();

private:
    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_fadeUI, m_closeButtonUI;
    Ref<HistoryListUI> m_historyListUI;
    Ref<Label> m_emptyLabelUI;
    KELM_FIELDS(m_uiDialog, m_fadeUI, m_closeButtonUI, m_historyListUI, m_emptyLabelUI)
};

/// A line of the odds: a class header, or one reward with its chance.
struct RateItemUIData {
    RateItemUIData() = default;
    /// A class header, or the line of a class without rewards: no rate.
    RateItemUIData(bool isHeader, string name) : m_isHeader(isHeader), m_name(std::move(name)) {}
    /// A reward's line: its name and its rate.
    explicit RateItemUIData(const GachaRateDetailData& detail);
    RateItemUIData(bool isHeader, string name, string rate)
        : m_isHeader(isHeader), m_name(std::move(name)), m_rate(std::move(rate)) {}

    bool m_isHeader = false;
    string m_name, m_rate;
};

class RateItemUI : public ScrollItemBehaviour, public IUISimpleScrollItem<RateItemUIData> {
public:
    void SetDisp(const RateItemUIData& data) override;
    void UpdateDisp() override { SetDisp(m_data); }

private:
    Ref<Sprite> m_baseUI;
    Ref<Label> m_nameLabelUI, m_rateLabelUI;
    RateItemUIData m_data;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_baseUI, m_nameLabelUI, m_rateLabelUI)
};

/// The multi-line scroll view under the odds.
class RateScrollUI : public MultilineScrollUI<RateItemUI> {};

class RateListUI : public UISimpleScrollBase<RateItemUI, RateItemUIData, RateScrollUI> {};

class GachaRateUI : public CachableBehaviour {
public:
    void Open(const Ptr<GachaRateData>& data, Action<> onCompleted);
    void Close(Action<> onClosed = {});
    /// Cards by rarity, then items and currencies, each lowest rate first, with an empty line for a class
    /// that has none.
    static List<RateItemUIData> Rows(const GachaRateData& data);

private:
    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_fadeUI, m_closeButtonUI;
    Ref<Label> m_titleLabelUI, m_ssrRateHeaderUI, m_srRateHeaderUI, m_rRateHeaderUI, m_nRateHeaderUI,
        m_itemRateHeaderUI, m_currencyRateHeaderUI, m_ssrRateUI, m_srRateUI, m_rRateUI, m_nRateUI,
        m_itemRateUI, m_currencyRateUI;
    Ref<RateListUI> m_rateListUI;
    KELM_FIELDS(m_uiDialog, m_fadeUI, m_closeButtonUI, m_titleLabelUI, m_rateListUI, m_ssrRateHeaderUI,
                m_srRateHeaderUI, m_rRateHeaderUI, m_nRateHeaderUI, m_itemRateHeaderUI,
                m_currencyRateHeaderUI, m_ssrRateUI, m_srRateUI, m_rRateUI, m_nRateUI, m_itemRateUI,
                m_currencyRateUI)
};

KELM_ENUM(GACHA_RATE_TYPE, NORMAL, SR_DECISION);

/// Which odds of a ten-draw: those of every card, or of its promised one.
class GachaRateTopUI : public CachableBehaviour {
public:
    void Open(Action<GACHA_RATE_TYPE> onSelected);
    void Close(Action<> onClosed = {});

private:
    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_fadeUI, m_closeButtonUI, m_normalButtonUI, m_srDecisionButtonUI;
    Ref<Label> m_titleLabelUI, m_infoLabelUI;
    Ref<ScrollView> m_scrollViewUI;
    KELM_FIELDS(m_uiDialog, m_fadeUI, m_closeButtonUI, m_titleLabelUI, m_normalButtonUI, m_srDecisionButtonUI,
                m_scrollViewUI, m_infoLabelUI)
};

/// Fetches a lineup's odds and shows them until the dialog is closed.
class GetRateTask : public Object {
public:
    void Play(u32 lineupId, Action<> onCompleted = {});

private:
    /// The dialog the odds open in; set in the scene's layout.
    Ref<GachaRateUI> m_gachaRateUI;
    u32 m_lineupId = 0;
    /// The odds last fetched.
    Ptr<GachaRateData> m_gachaRateData;
    /// Fetch, then the list until it closes; built on the first `Play`.
    optional<SingleTaskReusable> m_task;
    KELM_FIELDS(m_gachaRateUI)
};

} // namespace kelm::gacha
