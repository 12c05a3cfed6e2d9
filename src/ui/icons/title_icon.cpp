/*
 * Draws a title plate and a character's face from a title record and a character id. The overloads
 * only find those two values, from an id, owned data, a user's summary or the player's own data,
 * and pass them to the first one.
 */
#include "ui/icons/title_icon.h"
#include "core/names/common_atlas.h"

#include "core/format.h"
#include "platform/widgets/sprite.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/social/support_user_data.h"

namespace kelm {

KELM_COMPONENT(UITitleIcon)

void UITitleIcon::SetDisp(const Ptr<TitleMst>& mst, u32 favoriteCharaId) {
    m_baseUI->SetSpriteName(OrEmpty(mst).SpriteName());
    // The id is padded to three digits to form the sprite name: 7 gives "007".
    m_iconUI->SetSpriteNameAndSnap(CommonAtlas::get_producer_title_chara(ZeroFill(favoriteCharaId, 3)));
}

void UITitleIcon::SetDisp(const Ptr<TitleData>& data, u32 favoriteCharaId) {
    SetDisp(data->Mst(), favoriteCharaId);
}
void UITitleIcon::SetDisp(u32 titleId, u32 favoriteCharaId) {
    SetDisp(TitleTable::FindAtTitleId(titleId), favoriteCharaId);
}
void UITitleIcon::SetDisp(const Ptr<SupportUserData>& user) {
    SetDisp(user->PlayerSummaryData());
}
void UITitleIcon::SetPlayerDisp() {
    SetDisp(MngPlayerData::TitleMst(), MngPlayerData::FavoriteCharaId());
}

} // namespace kelm
