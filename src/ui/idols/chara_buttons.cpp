#include "ui/idols/chara_buttons.h"

#include "master/charas/unit.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/text/label_color.h"
#include "userdata/managers/mng_chara_data.h"

namespace kelm {

KELM_COMPONENT(CharaButtonUI)
KELM_COMPONENT(CharaButtonUIList)

void CharaButtonUI::SetDisp(const CharaMst& chara, bool isValid) {
    SetSpriteName(fmt::format("button_unitcos_{}", chara.UnitId));
    m_imageUI->SetSpriteName(fmt::format("icon_unitcos_{:03}", chara.CharaImageId));
    m_nameLabelUI->SetText(chara.FullName);
    SetColorType(m_nameLabelUI, OrEmpty(chara.UnitMst()).ButtonTextColor);
    SetGrayOut(!isValid || chara.IsNotRelease());
}

void CharaButtonUIList::SetDisp(bool isAllValid) {
    PtrList<CharaMst> idols = CharaTable::MainList();
    SortBy(idols, [](const Ptr<CharaMst>& idol) { return idol->CharaId; });
    int index = 0;
    for (const Ref<CharaButtonUI>& button : GetComponentsInChildren<CharaButtonUI>(true)) {
        const Ptr<CharaMst> idol = ElementAtOrDefault(idols, index++);
        button->SetActive(static_cast<bool>(idol));
        if (!idol) continue;
        button->SetDisp(*idol, isAllValid || FindAtId(MngCharaData::List(), idol->CharaId));
        button->mReleased = Weak(this, [this, idol] { mReleased(idol); });
    }
}

} // namespace kelm
