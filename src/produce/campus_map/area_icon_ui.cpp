/*
 * Fills the area buttons of the map and passes their taps upward. The list hands the same areas to
 * each icon, which picks its own by m_campusAreaId; a tap travels back through the icon's
 * mReleased to the list's, carrying the area last shown.
 */
#include "produce/campus_map/area_icon_ui.h"

#include "core/format.h"
#include "core/list_helpers.h"
#include "core/names/produce_atlas.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/buttons/button_event.h"
#include "ui/buttons/gray_out.h"
#include "ui/text/label_ext.h"

namespace kelm::campus_map {

void AreaIconUI::SetDisp(const PtrList<CampusAreaData>& areas) {
    const Ptr<CampusAreaData> area = FirstOrDefault(
        areas, [this](const Ptr<CampusAreaData>& each) { return each->CampusAreaId() == m_campusAreaId; });
    if (area) SetDisp(area);
}

void AreaIconUI::SetDisp(const Ptr<CampusAreaData>& area) {
    // Assigned anew on each call, so a tap reports the latest area data.
    m_buttonUI->mReleased = Weak(this, [this, area] { mReleased(area); });
    SetActive(!area->IsHide());
    m_grayOutBaseUI->SetGrayOutInChildren(area->IsClose());
    m_keyIconUI->SetActive(area->IsClose());
    // An area or event without its row is bad content, and following the missing row says so.
    const CampusAreaMst& row = *area->AreaMst();
    m_buttonUI->GetComponent<Sprite>()->SetSpriteName(row.ButtonSpriteName());
    m_nameLabelUI->SetText(row.AreaName());
    const CampusEventMst& event = *area->EventMst();
    m_noticeIconUI->SetActive(event.IsExistChara() && area->IsNotViewed());

    const List<Ptr<CharaMst>> idols = area->CharaMstList();
    // Runs over the icons, not the idols: spare icons are switched off, and idols beyond the last
    // icon get no face.
    for (size_t k = 0; k < m_charaIconUIList.size(); ++k) {
        const bool isShown = k < idols.size() && idols[k];
        m_charaIconUIList[k]->SetActive(isShown);
        // Id 7 is looked up as "007".
        if (isShown)
            m_charaIconUIList[k]->SetSpriteName(ProduceAtlas::get_chara(ZeroFill(idols[k]->CharaId(), 3)));
    }
    m_charaIconBaseUI->SetActive(event.IsExistChara());
    m_charaIconGridUI->Reposition();
    // Entry k - 1 is the width for k idols; more idols than entries take the last.
    const size_t count = std::min(std::max<size_t>(idols.size(), 1), m_charaBalloonWidthList.size());
    m_charaBalloonUI->SetSize(static_cast<float>(m_charaBalloonWidthList.at(count - 1)),
                              m_charaBalloonUI->Size().y);
}

void AreaIconUI::OnCreate() {
    // Child order decides which idol gets which icon; children without a sprite are passed over.
    for (const Ref<SceneObject>& child : m_charaIconGridUI->GetChildren(true))
        if (const Ref<Sprite> sprite = child->GetComponent<Sprite>()) m_charaIconUIList.push_back(sprite);
}

KELM_COMPONENT(AreaIconUI)

void AreaIconUIList::SetDisp(const PtrList<CampusAreaData>& areas) {
    for (const Ref<AreaIconUI>& icon : m_areaIconUIList) {
        // The list's mReleased is read at the tap, so a handler set after SetDisp is still
        // reached.
        icon->mReleased = Weak(this, [this](const Ptr<CampusAreaData>& area) { mReleased(area); });
        icon->SetDisp(areas);
    }
}

KELM_COMPONENT(AreaIconUIList)

} // namespace kelm::campus_map
