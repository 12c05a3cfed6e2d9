#include "ui/images/chara_image.h"

#include "content/bundles/cachable_texture_loader.h"
#include "platform/render/texture.h"
#include "platform/widgets/picture.h"
#include "userdata/cards/chara_data.h"
#include "userdata/managers/mng_deck_data.h"

namespace kelm {

void CharaImageUI::Init() {
    if (m_isInit) return;
    m_isInit = true;
    m_uiTexture = m_sceneObject->GetComponent<Picture>();
}

void CharaImageUI::SetDisp(const Ptr<CharaMst>& mst) {
    Init();
    if (mst->CharaId() == 0) return;
    const string path = mst->TexturePath();
    *m_path = path;
    m_uiTexture->SetTexture(nullptr);
    // Both watch this record's path, which goes with the record: a load that ends after it is dropped.
    const Ref<optional<string>> current = m_path;
    CachableTextureLoaderExt::LoadIfNotNull(
        m_loader, m_sceneObject, path, [current, path] { return current && *current == path; },
        [current, picture = m_uiTexture](const Ptr<Texture>& texture) {
            if (!texture || !current || !picture) return;
            picture->SetTexture(texture);
            picture->MakePixelPerfect();
        });
}

/// An id without a row shows nothing new.
void CharaImageUI::SetDisp(u32 charaId) {
    if (const Ptr<CharaMst> mst = CharaTable::FindAtCharaId(charaId)) SetDisp(mst);
}
void CharaImageUI::SetDisp(const Ptr<CardData>& data) {
    SetDisp(data->CharaId());
}
void CharaImageUI::SetDisp(const Ptr<CharaData>& data) {
    SetDisp(data->CharaMst());
}
/// A main deck without a centre card shows nothing new.
void CharaImageUI::SetDispFromCenter() {
    if (const Ptr<CardData> center = MngDeckData::CenterCardData()) SetDisp(center);
}

void CharaImageUI::SetGrayOut(bool isGrayout) {
    Init();
    m_uiTexture->SetColor(isGrayout ? GAYOUT_COLOR : Color::White());
}

void CharaImageUI::Dispose() {
    if (m_uiTexture) m_uiTexture->SetTexture(nullptr);
}

} // namespace kelm
