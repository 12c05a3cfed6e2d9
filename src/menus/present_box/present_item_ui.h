#pragma once

#include "ui/buttons/button_event.h"
#include "ui/icons/reward_icon.h"
#include "ui/lists/simple_scroll.h"
#include "ui/text/label_ext.h"
#include "userdata/items/present_data.h"

namespace kelm::present_box {

/// One present: in the box with its creation time and receive button, or in the history with the time it was
/// received.
class PresentItemUI : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<PresentData>> {
public:
    void Initialize(Action<> onReceive, Ref<SceneNode> root, bool isHistory);
    void SetDisp(const Ptr<PresentData>& present) override;
    /// Shows the bound present again.
    void UpdateDisp() override;

private:
    Ref<UIButtonEvent> m_baseUI;
    Ref<UIRewardIcon> m_rewardIconUI;
    Ref<Label> m_nameLabelUI, m_messageLabelUI, m_createdTimeLabelUI, m_receiveTimeLabelUI;
    Ref<SceneObject> m_createdTimeUI, m_receiveTimeUI;
    Ref<UIButtonEvent> m_receiveButtonUI;
    Ptr<PresentData> m_data;
    Ref<SceneNode> m_root;
    bool m_isHistroy = false;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_baseUI, m_rewardIconUI, m_nameLabelUI, m_messageLabelUI,
                     m_createdTimeLabelUI, m_receiveTimeLabelUI, m_createdTimeUI, m_receiveTimeUI,
                     m_receiveButtonUI)
};

/// The kit's recycling scroll, with nothing of its own.
class PresentScrollUI : public MultilineScrollUI<PresentItemUI> {};

/// The box or the history. `mReleased` tells which present's receive button was tapped.
class PresentListUI : public UISimpleScrollBase<PresentItemUI, Ptr<PresentData>, PresentScrollUI> {
public:
    Action<Ptr<PresentData>> mReleased;

    void SetRoot(Ref<SceneNode> root) { m_root = std::move(root); }
    void SetIsHistory(bool isHistory) { m_isHistory = isHistory; }

protected:
    void OnInitializedItem(const Ref<PresentItemUI>& cell, int index, const Ptr<PresentData>& data) override;
    void OnDestroy() override { mReleased = {}; }

private:
    Ref<SceneNode> m_root;
    bool m_isHistory = false;
};

} // namespace kelm::present_box
