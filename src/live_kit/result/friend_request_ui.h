#pragma once

#include "core/scene/cachable_behaviour.h"
#include "userdata/record.h"

namespace kelm {

class BattleUserData;
class CardData;
class FreeLiveBattleUserData;
class Label;
class Sprite;
class UIButtonEvent;
class UICardIcon;
class UIDialog;
class UITitleIcon;

/// Offers to send the opponent of a battle a friend request. It calls back once the player has declined, or
/// the request has been answered in any way; it leaves its dialog open, for the fade that follows.
class FriendRequestUI : public CachableBehaviour {
public:
    /// After a free battle.
    void Open(const FreeLiveBattleUserData& user, Action<> onCompleted);
    /// After a battle live, with the card that the opponent led with.
    void Open(const BattleUserData& user, const Ptr<CardData>& card, Action<> onCompleted);
    void Open(u64 userId, const Ptr<CardData>& card, u32 titleId, u32 favoriteCharaId, const string& name,
              u16 level, u32 totalParam, const string& freeComment, const string& lastLoginText,
              Action<> onCompleted);
    void Send(u64 userId, const string& name, Action<> onCompleted);

private:
    Ref<UIDialog> m_uiDialog;
    Ref<Label> m_infoLabelUI, m_nameLabelUI, m_levelLabelUI, m_totalParamUI, m_freeCommentUI, m_lastLoginUI;
    Ref<UICardIcon> m_cardIconUI;
    Ref<UITitleIcon> m_titleIconUI;
    Ref<Sprite> m_rankIconUI;
    Ref<UIButtonEvent> m_cancelButtonUI, m_friendRequestButtonUI;
    KELM_FIELDS(m_uiDialog, m_infoLabelUI, m_cardIconUI, m_titleIconUI, m_nameLabelUI, m_levelLabelUI,
                m_rankIconUI, m_totalParamUI, m_freeCommentUI, m_lastLoginUI, m_cancelButtonUI,
                m_friendRequestButtonUI)
};

} // namespace kelm
