#include "ui/images/chara_image.h"

#include "userdata/cards/chara_data.h"
#include "userdata/managers/mng_deck_data.h"

namespace kelm {

KELM_COMPONENT(CharaImageUI)

void CharaImageUI::SetDisp(const Ptr<CharaMst>& mst) {
    if (IsValid(mst)) Show(mst->TexturePath());
}

void CharaImageUI::SetDisp(u32 charaId) {
    SetDisp(CharaTable::FindAtCharaId(charaId));
}
void CharaImageUI::SetDisp(const Ptr<CardData>& card) {
    SetDisp(card ? card->CharaId() : 0);
}
void CharaImageUI::SetDisp(const Ptr<CharaData>& chara) {
    SetDisp(chara->CharaMst());
}
void CharaImageUI::SetDispFromCenter() {
    SetDisp(MngDeckData::CenterCardData());
}

void CharaImageUI::Arrive(const Ptr<Texture>& texture) {
    UILoadedImage::Arrive(texture);
    if (m_imageUI->GetTexture()) m_imageUI->MakePixelPerfect();
}

void CharaImageUI::SetGrayOut(bool isGrayOut) {
    SetColor(isGrayOut ? GAYOUT_COLOR : Color::White());
}

} // namespace kelm
