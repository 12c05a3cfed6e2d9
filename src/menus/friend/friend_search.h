#pragma once

#include "core/enums/friend_search_type.h"
#include "core/scene/cachable_behaviour.h"
#include "userdata/social/friend_data.h"

namespace kelm {

class Label;
class TextInput;
class UIButtonEvent;
class UIDialog;

namespace friends {

class FriendListUI;

/// Finds a producer by her game ID. The body rises above an on-screen keyboard.
class IdSearchUI : public CachableBehaviour {
public:
    /// Closes once the server has answered, and hands over the ID as typed with what it found.
    void Open(Action<const string&, const PtrList<FriendData>&> onSearched);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void UpdateStartButton();

    Ref<UIDialog> m_uiDialog;
    Ref<SceneObject> m_baseUI;
    Ref<UIButtonEvent> m_fadeUI, m_closeButtonUI, m_startButtonUI;
    Ref<TextInput> m_inputUI;
    float m_maxPosY = 186;
    KELM_FIELDS(m_uiDialog, m_baseUI, m_fadeUI, m_closeButtonUI, m_startButtonUI, m_inputUI, m_maxPosY)
};

/// Chooses the kind of producers that the search offers.
class SearchSettingUI : public CachableBehaviour {
public:
    void Open(Action<FRIEND_SEARCH_TYPE> onChosen);

private:
    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_fadeUI, m_closeButtonUI, m_recommendButtonUI, m_sameProducerLevelButtonUI,
        m_sameUnitParamButtonUI, m_latestLoginButtonUI;
    KELM_FIELDS(m_uiDialog, m_fadeUI, m_closeButtonUI, m_recommendButtonUI, m_sameProducerLevelButtonUI,
                m_sameUnitParamButtonUI, m_latestLoginButtonUI)
};

/// The search tab: the player's own game ID, a search by ID and one by kind, and their results.
class FriendSearchUI : public CachableBehaviour {
public:
    Action<Ptr<FriendData>> mReleasedItemUI;
    Action<Ptr<CardData>> mReleasedOrHoldCardIconUI;
    /// A new result list.
    Action<PtrList<FriendData>> mChangedList;

    /// Back to the recommended producers, searched again.
    void Clear();
    void ClearAndCreate(const PtrList<FriendData>& list, const string& emptyText);
    void UpdateDisp();
    void SetGrayOut(const PtrList<FriendData>& changed);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void SearchTerms();

    Ref<Label> m_playerIdUI, m_searchTypeUI, m_emptyLabelUI;
    Ref<UIButtonEvent> m_copyButtonUI, m_idSearchButtonUI, m_searchSettingButtonUI;
    Ref<IdSearchUI> m_idSearchUI;
    Ref<SearchSettingUI> m_searchSettingUI;
    Ref<FriendListUI> m_friendListUI;
    FRIEND_SEARCH_TYPE m_searchType = FRIEND_SEARCH_TYPE::RECOMMEND;
    bool m_isCreating = false;
    KELM_FIELDS(m_playerIdUI, m_searchTypeUI, m_emptyLabelUI, m_copyButtonUI, m_idSearchButtonUI,
                m_searchSettingButtonUI, m_idSearchUI, m_searchSettingUI, m_friendListUI)
};

} // namespace friends
} // namespace kelm
