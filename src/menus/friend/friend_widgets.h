#pragma once

#include "core/scene/cachable_behaviour.h"
#include "ui/buttons/button_event.h"
#include "ui/lists/simple_scroll.h"
#include "userdata/social/friend_data.h"

namespace kelm {

class Label;
class Sprite;
class UIButtonEvent;
class UIButtonPress;
class UICardIcon;
class UITitleIcon;

namespace friends {

/// One producer of a list. It is greyed out while an action on her has just succeeded.
class FriendItemUI : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<FriendData>> {
public:
    Action<> mReleased;
    Action<> mReleasedOrHoldCardIconUI;

    void SetDisp(const Ptr<FriendData>& data) override;
    void UpdateDisp() override;
    void SetGrayOut(const PtrList<FriendData>& changed);

private:
    void OnDestroy() override;

    Ref<UIButtonEvent> m_baseUI;
    Ref<SceneObject> m_grayOutBaseUI;
    Ref<UICardIcon> m_cardIconUI;
    Ref<UITitleIcon> m_titleIconUI;
    Ref<Label> m_nameLabelUI, m_levelLabelUI, m_totalParamLabelUI, m_commentLabelUI, m_lastPlayLabelUI;
    Ref<Sprite> m_deckRankIconUI;
    Ptr<FriendData> m_data;
    PtrList<FriendData> m_changedList;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_baseUI, m_grayOutBaseUI, m_cardIconUI, m_titleIconUI,
                     m_nameLabelUI, m_levelLabelUI, m_totalParamLabelUI, m_commentLabelUI, m_lastPlayLabelUI,
                     m_deckRankIconUI)
};

class FriendScrollUI : public MultilineScrollUI<FriendItemUI> {};
/// The recycled list of the friend screen's tabs and of its search.
class FriendListUI : public UISimpleScrollBase<FriendItemUI, Ptr<FriendData>, FriendScrollUI> {
public:
    Action<Ptr<FriendData>> mReleasedItemUI;
    Action<Ptr<CardData>> mReleasedOrHoldCardIconUI;

    /// Greys out the live cells of the producers in `changed`, and the cells bound later.
    void SetGrayOut(PtrList<FriendData> changed);

private:
    void OnInitializedItem(const Ref<FriendItemUI>& cell, int, const Ptr<FriendData>& data) override;
    void OnDestroy() override;

    PtrList<FriendData> m_changedList;
};

/// A tab button that swaps between two sprites, and gives no press feedback while selected.
class SimpleTabButtonUI : public CachableBehaviour {
public:
    Action<> mReleased;

    void SetIsSelected(bool isSelected);

private:
    /// Finds the button, sprite and feedback on this object, once.
    void Init();
    void OnDestroy() override { mReleased = {}; }

    string m_selectedSpriteName;
    string m_unselectedSpriteName;
    Ref<UIButtonEvent> m_buttonUI;
    Ref<Sprite> m_spriteUI;
    Ref<UIButtonPress> m_buttonPressUI;
    bool m_isInitialized = false;
    KELM_FIELDS(m_selectedSpriteName, m_unselectedSpriteName)
};

} // namespace friends
} // namespace kelm
