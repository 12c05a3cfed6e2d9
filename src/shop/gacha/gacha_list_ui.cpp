#include "shop/gacha/gacha_list_ui.h"

#include "master/texts/system_text.h"
#include "platform/widgets/label.h"
#include "ui/icons/notice_icon.h"
#include "ui/images/loaded_image.h"
#include "ui/text/label_ext.h"

namespace kelm::gacha {

void GachaItemUI::SetDisp(const Ptr<GachaGroupData>& data) {
    const bool isNewGroup = !m_data || m_data->GachaGroupId != data->GachaGroupId;
    m_data = data;
    const u32 id = data->GachaGroupId;
    if (isNewGroup) m_baseUI->SetLocalPositionX(TargetX());
    m_bannerUI->Show(data->BannerSpriteNameM,
                     Weak(this, [this, id] { return m_data && m_data->GachaGroupId == id; }));
    UpdateDisp();
}

void GachaItemUI::UpdateDisp() {
    const bool isSelected = m_data->GachaGroupId == m_selectedGroupId;
    m_tapIconUI->SetActive(isSelected && !m_isTutorial);
    m_arrowIconUI->SetActive(isSelected && !m_isTutorial);
    m_noticeIconUI->SetDisp(m_data->NormalGachaData ? m_data->NormalGachaData->RunnableCount() : 0);
    m_expireBaseUI->SetActive(m_data->IsExpire);
    if (m_data->IsExpire && m_data->ExpireGachaData) {
        const string end =
            m_data->ExpireGachaData->EndTime().ToString(ToText(SYSTEM_TEXT_ID::GACHA_EXPIRE_DATETIME_FORMAT));
        m_expireLabelUI->SetText(SYSTEM_TEXT_ID::GACHA_EXPIRE_FORMAT, end);
    }
}

float GachaItemUI::TargetX() const {
    return m_data && m_data->GachaGroupId == m_selectedGroupId ? m_selectedX : m_unselectedX;
}

void GachaItemUI::CompleteMove(u32 selectedGroupId) {
    m_selectedGroupId = selectedGroupId;
    if (m_data) m_baseUI->SetLocalPositionX(TargetX());
}

void GachaItemUI::OnUpdate() {
    if (!m_data) return;
    const float x = m_baseUI->GetLocalPositionX();
    m_speed = (TargetX() - x) * m_speedRate;
    m_baseUI->SetLocalPositionX(x + m_speed);
}

void GachaListUI::OnInitializedItem(const Ref<GachaItemUI>& cell, int, const Ptr<GachaGroupData>& data) {
    cell->BaseUI()->mReleased = Weak(this, [this, data] { mReleased(data); });
    cell->SetSelectedGroupId(m_selectedGroupId);
    cell->SetIsTutorial(m_isTutorial);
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
    m_selectedGroupId = selectedGroupId;
    ForEach([selectedGroupId](const Ref<GachaItemUI>& cell) { cell->CompleteMove(selectedGroupId); });
}

KELM_COMPONENT(GachaItemUI)
KELM_COMPONENT(GachaListUI)

} // namespace kelm::gacha
