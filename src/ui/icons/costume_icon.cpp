/*
 * Draws a costume from its master record, which an id, a reward, a shop entry or an owned costume
 * is first resolved to. Each overload of the plain icon ends in the one that takes the master, so
 * the hiding of an unknown costume is decided there alone. The gauge variant keeps the costume it
 * was given and can redraw it after its experience changes.
 */
#include "ui/icons/costume_icon.h"
#include "core/names/costume_icon_atlas.h"

#include "platform/widgets/sprite.h"
#include "userdata/cards/costume_data.h"
#include "userdata/items/reward_data.h"
#include "userdata/shop/shop_data.h"

namespace kelm {

KELM_COMPONENT(UICostumeIcon)
KELM_COMPONENT(UICostumeIconWithExp)

void UICostumeIcon::SetDisp(const Ptr<CostumeMst>& mst) {
    m_baseUI->SetActive(IsValid(mst));
    if (!IsValid(mst)) return;
    // The gate is asked at each release, so a condition put into `mCanRelease` after this call
    // still counts.
    m_baseUI->mCanRelease = Weak(this, [this] { return mCanRelease(); });
    m_frameUI->SetSpriteNameAndSnap(CostumeIconAtlas::get_base_costume(RarityUtils::ToLower(mst->Rarity())));
    m_iconUI->SetSpriteName(mst->SpriteName());
}

void UICostumeIcon::SetDisp(u32 costumeId) {
    SetDisp(CostumeTable::FindAtCostumeId(costumeId));
}
void UICostumeIcon::SetDisp(u64 rewardId) {
    SetDisp(static_cast<u32>(rewardId));
}
// Null hides the icon here; the shop and reward overloads below need a non-null argument.
void UICostumeIcon::SetDisp(const Ptr<CostumeData>& data) {
    SetDisp(data ? data->Mst() : nullptr);
}
void UICostumeIcon::SetDisp(const Ptr<ShopCostumeData>& data) {
    SetDisp(data->CostumeMst());
}
void UICostumeIcon::SetDisp(const Ptr<RewardData>& data) {
    SetDisp(data->RewardId());
}

void UICostumeIconWithExp::SetDisp(const Ptr<CostumeData>& data) {
    m_data = data;
    UpdateDisp();
}

void UICostumeIconWithExp::UpdateDisp() {
    if (!m_data) return;
    m_costumeIconUI->SetDisp(m_data);
    m_expBaseUI->SetActive(!m_data->IsMaster());
    m_expBarUI->SetActive(!m_data->IsMaster());
    m_expBarUI->SetFillAmount(m_data->CostumeExpAmount());
    m_masterIconUI->SetActive(m_data->IsMaster());
}

} // namespace kelm
