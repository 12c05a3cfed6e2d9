#pragma once

#include "platform/widgets/slider.h"
#include "ui/buttons/button_event.h"
#include "ui/buttons/gray_out.h"
#include "ui/lists/simple_scroll.h"
#include "ui/text/label_ext.h"
#include "userdata/quests/mission_data.h"

namespace kelm::mission {

/// The progress of a mission, as a cell and the detail dialog show it.
void ShowProgress(const MissionData& mission, Label& label, ProgressBar& bar);

/// The missions of a kind as its tab lists them: the receivable ones first, then those under way, then the
/// received ones, each in the server's order.
PtrList<MissionData> TabList(const PtrList<MissionData>& list, MISSION_TYPE type);
/// What the badge of a kind's tab counts: its receivable missions, up to 99.
int BadgeCount(const PtrList<MissionData>& list, MISSION_TYPE type);
/// Every beginner's mission has been received; so it is when there are none.
bool IsBeginnerDone(const PtrList<MissionData>& list);
/// The mission is still to be worked on, at a screen of its own.
bool CanChallenge(const MissionData& mission);

/// One mission: its name, time left and progress, with buttons to receive it and to see it in full.
class MissionItemUI : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<MissionData>> {
public:
    void Initialize(Action<> onReceive, Action<> onDetail);
    void SetDisp(const Ptr<MissionData>& mission) override;
    /// Shows the bound mission again.
    void UpdateDisp() override;

private:
    Ref<UIGrayOut> m_baseUI;
    Ref<SceneObject> m_clearIconUI;
    Ref<Label> m_nameLabelUI, m_limitLabelUI, m_progressLabelUI;
    Ref<ProgressBar> m_progressBarUI;
    Ref<UIButtonEvent> m_receiveButtonUI, m_detailButtonUI;
    Ptr<MissionData> m_data;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_baseUI, m_clearIconUI, m_nameLabelUI, m_limitLabelUI,
                     m_progressLabelUI, m_progressBarUI, m_receiveButtonUI, m_detailButtonUI)
};

/// The scroll that the missions' list runs on, with nothing of its own; the list gives it its cells.
class MissionScrollUI : public MultilineScrollUI<MissionItemUI> {};

/// The missions of one tab. Its events tell which mission's button was tapped.
class MissionListUI : public UISimpleScrollBase<MissionItemUI, Ptr<MissionData>, MissionScrollUI> {
public:
    Action<Ptr<MissionData>> mReleasedReceiveButtonUI;
    Action<Ptr<MissionData>> mReleasedDetailButtonUI;

protected:
    void OnInitializedItem(const Ref<MissionItemUI>& cell, int index, const Ptr<MissionData>& data) override;
    void OnDestroy() override {
        mReleasedReceiveButtonUI = {};
        mReleasedDetailButtonUI = {};
    }
};

} // namespace kelm::mission
