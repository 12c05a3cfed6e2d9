#pragma once

#include "core/scene/cachable_behaviour.h"

namespace kelm {

class Sprite;
class SupportUserData;
class TitleData;
struct TitleMst;

/// A title's plate, with the face of its holder's favourite idol: the `TitleIcon` piece.
class UITitleIcon : public CachableBehaviour {
public:
    /// An unknown title, as a summary from an older server may hold, leaves the plate blank.
    void SetDisp(const Ptr<TitleMst>& mst, u32 favoriteCharaId);
    void SetDisp(const Ptr<TitleData>& data, u32 favoriteCharaId);
    void SetDisp(u32 titleId, u32 favoriteCharaId);
    void SetDisp(const Ptr<SupportUserData>& user);
    /// For a friend, or a player's or user's summary.
    template <class Producer>
    void SetDisp(const Ptr<Producer>& producer) {
        SetDisp(producer->TitleMst(), producer->FavoriteCharaId());
    }
    /// The player's own.
    void SetPlayerDisp();

private:
    Ref<Sprite> m_baseUI, m_iconUI;
    KELM_FIELDS(m_baseUI, m_iconUI)
};

} // namespace kelm
