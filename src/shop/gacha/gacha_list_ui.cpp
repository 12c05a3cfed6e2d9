#include "shop/gacha/gacha_list_ui.h"

#include "content/bundles/cachable_texture_loader.h"
#include "master/texts/system_text.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "ui/icons/notice_icon.h"
#include "ui/images/loaded_image.h"
#include "ui/lists/select_icon_anim_data.h"
#include "ui/text/label_ext.h"

namespace kelm::gacha {

void GachaItemUI::OnCreateCell() {
    if (!m_loader) m_loader = GetComponentInParent<CachableTextureLoader>();
}

void GachaItemUI::SetDisp(const Ptr<GachaGroupData>& data) {
    m_data = data;
    m_bannerUI->SetTexture(nullptr);
    UILoadingIconExt::SetIsLoadingIfNotNull(m_loadingIconUI, true);
    const u32 id = data->GachaGroupId;
    CachableTextureLoaderExt::LoadIfNotNull(
        m_loader, this, data->BannerSpriteNameM,
        Weak(this, [this, id] { return m_data && m_data->GachaGroupId == id; }),
        Weak(this, [this](const Ptr<Texture>& texture) {
            if (UILoadingIcon::IsSkipLoad) return;
            UILoadingIconExt::SetIsLoadingIfNotNull(m_loadingIconUI, false);
            m_bannerUI->SetTexture(texture);
        }));
    UpdateDisp();
}

void GachaItemUI::UpdateDisp() {
    if (!m_data) return;
    const bool isSelected = m_data->GachaGroupId == m_selectedGroupId;
    m_tapIconUI->SetActive(isSelected && !m_isTutorial);
    m_arrowIconUI->SetActive(isSelected && !m_isTutorial);
    m_noticeIconUI->SetDisp(m_data->NormalGachaData ? m_data->NormalGachaData->RunnableCount() : 0);
    m_expireBaseUI->SetActive(m_data->IsExpire);
    if (!m_data->IsExpire) return;
    // The mark comes from the group's first master row, which the player may hold no record of: then
    // there is no end date, and a reused cell must not keep the one of the group it showed before.
    if (!m_data->ExpireGachaData) return m_expireLabelUI->SetText(string());
    const string end =
        m_data->ExpireGachaData->EndTime().ToString(ToText(SYSTEM_TEXT_ID::GACHA_EXPIRE_DATETIME_FORMAT));
    m_expireLabelUI->SetText(SYSTEM_TEXT_ID::GACHA_EXPIRE_FORMAT, end);
}

void GachaItemUI::CompleteMove(u32 selectedGroupId) {
    if (m_data)
        m_baseUI->SetLocalPositionX(
            SelectIconAnimData::Shared().GetTargetPosX(m_data->GachaGroupId == selectedGroupId));
}

void GachaItemUI::OnUpdate() {
    if (!m_data) return;
    const SelectIconAnimData& anim = SelectIconAnimData::Shared();
    const float x = m_baseUI->GetLocalPositionX();
    m_speed = (anim.GetTargetPosX(m_data->GachaGroupId == m_selectedGroupId) - x) * anim.Speed;
    m_baseUI->SetLocalPositionX(x + m_speed);
}

void GachaListUI::OnInitializedItem(const Ref<GachaItemUI>& cell, int, const Ptr<GachaGroupData>& data) {
    cell->mReleased(Weak(this, [this, data] { mReleased(data); }));
    cell->SetSelectedGroupId(m_selectedGroupId);
    cell->SetIsTutorial(m_isTutorial);
    // The cell still holds the group it showed before, if any: it rests where that one did and glides from
    // there once it is drawn with the new one.
    cell->CompleteMove(m_selectedGroupId);
    cell->SetColliderEnabled(m_colliderEnabled);
}

void GachaListUI::SetSelectedGroupId(u32 id) {
    m_selectedGroupId = id;
    ForEach([id](const Ref<GachaItemUI>& cell) { cell->SetSelectedGroupId(id); });
}

void GachaListUI::SetIsTutorial(bool isTutorial) {
    m_isTutorial = isTutorial;
    SetIsEnable(!isTutorial);
    ForEach([isTutorial](const Ref<GachaItemUI>& cell) { cell->SetIsTutorial(isTutorial); });
}

void GachaListUI::SetColliderEnabled(bool enabled) {
    m_colliderEnabled = enabled;
    ForEach([enabled](const Ref<GachaItemUI>& cell) { cell->SetColliderEnabled(enabled); });
}

void GachaListUI::CompleteMove(u32 selectedGroupId) {
    ForEach([selectedGroupId](const Ref<GachaItemUI>& cell) { cell->CompleteMove(selectedGroupId); });
}

KELM_COMPONENT(GachaItemUI)
KELM_COMPONENT(GachaListUI)

} // namespace kelm::gacha
