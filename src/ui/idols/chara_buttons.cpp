/*
 * Fills idol buttons with a picture, a name and the look of the idol's unit, and passes their taps
 * on. The list collects its buttons once, sorts the main idols by id and pairs the two by
 * position. A tap then travels from the button to the list's own handler, which receives the idol.
 * The cell for a single idol forwards its button's tap without an argument.
 */
#include "ui/idols/chara_buttons.h"
#include "core/names/common_atlas.h"

#include "master/charas/unit.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/gray_out.h"
#include "ui/text/label_color.h"
#include "userdata/managers/mng_chara_data.h"

namespace kelm {

KELM_COMPONENT(CharaButtonUI)
KELM_COMPONENT(CharaButtonUIList)

void CharaButtonUI::SetDisp(const CharaMst& chara, bool isValid) {
    m_baseUI->SetSpriteName(CommonAtlas::get_button_unitcos(chara.UnitId()));
    m_imageUI->SetSpriteName(CommonAtlas::get_icon_unitcos(ZeroFill(chara.CharaImageId(), 3)));
    m_nameLabelUI->SetText(chara.FullName());
    SetColorType(m_nameLabelUI, OrEmpty(chara.UnitMst()).ButtonTextColor());
    m_nameLabelUI->SafeGetComponent<UIGrayOut>();
    m_baseUI->SetGrayOut(!isValid || chara.IsNotRelease());
}

void CharaButtonUIList::Init() {
    // The flag is set as the search starts, so creation and an earlier `SetDisp` share one search.
    // Buttons added afterwards are not picked up.
    if (!std::exchange(m_isInit, true)) m_charaButtonUIList = GetComponentsInChildren<CharaButtonUI>();
}

void CharaButtonUIList::SetDisp(bool isAllValid) {
    Init();
    PtrList<CharaMst> idols = CharaTable::MainList();
    SortBy(idols, [](const Ptr<CharaMst>& idol) { return idol->CharaId(); });
    // One button per main idol: a button without an idol is a fault of the layout, and stops here.
    for (int index = 0; index < m_charaButtonUIList.Count(); ++index) {
        const Ptr<CharaMst>& idol = idols.at(index);
        // The player's own idols are searched only when `isAllValid` is false.
        OnInitializeItem(index, New<CharaButtonUIData>(CharaButtonUIData{
                                    isAllValid || FindAtId(MngCharaData::List(), idol->CharaId()), idol}));
    }
}

void CharaButtonUIList::OnInitializeItem(int index, const Ptr<CharaButtonUIData>& data) {
    const Ref<CharaButtonUI>& button = m_charaButtonUIList[index];
    button->SetDisp(*data);
    // The list's handler is read at the tap, so it may be set after `SetDisp`. Showing the list
    // again replaces the button's handler and does not add a second.
    button->mReleased(Weak(this, [this, idol = data->m_mst] { mReleased(idol); }));
}

void MarkedCharaItemUI::Show(const CharaMst& chara, bool isNew) {
    m_charaButtonUI->SetDisp(chara, true);
    m_newIconUI->SetActive(isNew);
}

void MarkedCharaItemUI::OnCreateCell() {
    m_charaButtonUI->mReleased(Weak(this, [this] { mReleased(); }));
}

} // namespace kelm
