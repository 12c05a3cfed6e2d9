/*
 * Fills a profile card from one character's record. The texts are set at once, while the picture
 * is loaded separately behind a loading icon, and `m_shownPath` remembers which picture the card
 * is waiting for.
 */
#include "app/title/first_download/local_chara_info_ui.h"

#include "content/bundles/cachable_texture_loader.h"
#include "master/charas/chara.h"
#include "platform/render/texture.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "ui/idols/unit_logo_ui.h"

namespace kelm::title {

KELM_COMPONENT(LocalCharaInfoUI)

void LocalCharaInfoUI::SetDisp(const Ptr<CharaMst>& chara) {
    m_unitLogoUI->SetDisp(chara->UnitMst());
    m_nameLabelUI->SetText(chara->FullName);
    m_birthDayLabelUI->SetText(chara->Birthday);
    m_bloodTypeLabelUI->SetText(chara->Bloodtype);
    m_heightLabelUI->SetText(chara->HeightWithUnit());
    m_schoolYearLabelUI->SetText(chara->SchoolNameWithYear());
    m_idolRankLabelUI->SetText(chara->IdolRank);
    m_detailLabelUI->SetText(chara->Detail);
    m_cvLabelUI->SetText(chara->CharacterVoice);
    LoadPicture(chara->PreloadTexturePath());
}

void LocalCharaInfoUI::LoadPicture(const string& path) {
    m_shownPath = path;
    // The old picture goes first, so that it does not stand beside the new character's texts
    // during the load.
    m_charaImageUI->SetTexture(nullptr);
    m_loadingIconUI->SetActive(true);
    // The condition holds while this path is the latest one asked for: after A and then B, the
    // condition of A is false and that of B is true.
    m_loader->Load(this, path, Weak(this, [this, path] { return m_shownPath == path; }),
                   Weak(this, [this](const Ptr<Texture>& texture) {
                       m_loadingIconUI->SetActive(false);
                       m_charaImageUI->SetTexture(texture);
                   }));
}

} // namespace kelm::title
