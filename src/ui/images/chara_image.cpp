#include "ui/images/chara_image.h"

#include "content/bundles/cachable_texture_loader.h"
#include "platform/render/texture.h"
#include "platform/widgets/picture.h"
#include "userdata/cards/chara_data.h"
#include "userdata/managers/mng_deck_data.h"

namespace kelm {

KELM_COMPONENT(CharaImageUI)

void CharaImageUI::SetDisp(const Ptr<CharaMst>& mst) {
    if (!IsValid(mst)) return;
    const string path = mst->TexturePath();
    m_path = path;
    m_imageUI->SetTexture(nullptr);
    CachableTextureLoaderExt::LoadIfNotNull(m_loader, this, path,
                                            Weak(this, [this, path] { return m_path == path; }),
                                            Weak(this, [this](const Ptr<Texture>& texture) {
                                                if (!texture) return;
                                                m_imageUI->SetTexture(texture);
                                                m_imageUI->MakePixelPerfect();
                                            }));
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

void CharaImageUI::SetGrayOut(bool isGrayOut) {
    m_imageUI->SetColor(isGrayOut ? GAYOUT_COLOR : Color::White());
}

void CharaImageUI::Dispose() {
    if (m_imageUI) m_imageUI->SetTexture(nullptr);
}

} // namespace kelm
