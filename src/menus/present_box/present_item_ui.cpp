/*
 * Fills one cell of a present list and passes its taps on. The list hands each cell a tap
 * callback, the root and the history flag; UpdateDisp draws the bound present from them, and a tap
 * returns as the list's mReleased with that present.
 */
#include "menus/present_box/present_item_ui.h"

namespace kelm::present_box {

KELM_COMPONENT(PresentItemUI)
KELM_COMPONENT(PresentListUI)

void PresentItemUI::Initialize(Action<> onReceive, Ref<SceneNode> root, bool isHistory) {
    m_receiveButtonUI->mReleased = std::move(onReceive);
    m_root = std::move(root);
    // Only stored here; the next UpdateDisp applies it.
    m_isHistroy = isHistory;
}

void PresentItemUI::SetDisp(const Ptr<PresentData>& present) {
    m_data = present;
    UpdateDisp();
}

void PresentItemUI::UpdateDisp() {
    if (!m_data) return;
    // A received present is greyed in the box, where it also loses long press; in the history it
    // looks normal.
    const bool isGrayOut = !m_isHistroy && m_data->IsReceive();
    m_baseUI->SetGrayOut(isGrayOut);
    m_rewardIconUI->SetDisp(m_root, m_data->RewardData());
    m_rewardIconUI->SetIsLongPressIndicator(!isGrayOut);
    m_rewardIconUI->SetCount(0);
    m_nameLabelUI->SetText(m_data->NameText());
    m_messageLabelUI->SetText(m_data->MessageBody());
    m_createdTimeLabelUI->SetText(m_data->CreatedTimeText());
    m_receiveTimeLabelUI->SetText(m_data->ReceiveTimeText());
    m_receiveButtonUI->SetActive(!m_isHistroy && m_data->IsNotReceive());
    m_createdTimeUI->SetActive(!m_isHistroy);
    m_receiveTimeUI->SetActive(m_isHistroy);
}

void PresentListUI::OnInitializedItem(const Ref<PresentItemUI>& cell, int, const Ptr<PresentData>& data) {
    cell->Initialize(Weak(this, [this, data] { mReleased(data); }), m_root, m_isHistory);
}

} // namespace kelm::present_box
