/*
 * Fills a profile panel from one character record and loads its picture separately, so the text is
 * there at once and the picture follows. `OnCreate` and `SetDisp` both pass through `Init`, in
 * whichever order they come.
 */
#include "title/first_download/local_chara_info_ui.h"

#include "content/bundles/cachable_texture_loader.h"
#include "master/charas/chara.h"
#include "platform/render/texture.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "ui/idols/unit_logo_ui.h"
#include "ui/images/loaded_image.h"

namespace kelm::title {

KELM_COMPONENT(LocalCharaInfoUI)

void LocalCharaInfoUI::Init() {
    // Without this guard an `OnCreate` that comes after the first `SetDisp` would blank the
    // profile just filled in.
    if (m_isInit) return;
    m_isInit = true;
    m_unitLogoUI->SetActive(false);
    m_charaImageUI->SetTexture(nullptr);
    for (const auto& label :
         {m_nameLabelUI, m_birthDayLabelUI, m_bloodTypeLabelUI, m_heightLabelUI, m_threeSizeLabelUI,
          m_schoolYearLabelUI, m_idolRankLabelUI, m_detailLabelUI, m_cvLabelUI})
        label->SetText("");
}

void LocalCharaInfoUI::SetDisp(const Ptr<CharaMst>& chara) {
    Init();
    // Has to precede `LoadPicture`, whose check compares the requested path with the one of
    // `m_charaMst`.
    m_charaMst = chara;
    m_unitLogoUI->SetActive(true);
    m_unitLogoUI->SetLargeSize(chara->UnitId());
    LoadPicture(chara->PreloadTexturePath());
    m_nameLabelUI->SetText(chara->FullName());
    m_birthDayLabelUI->SetText(chara->Birthday());
    m_bloodTypeLabelUI->SetText(fmt::format("Type {}", chara->Bloodtype()));
    m_heightLabelUI->SetText(fmt::format("{}cm", chara->Height()));
    // For example 80, 56 and 82 are shown as "B80/W56/H82".
    m_threeSizeLabelUI->SetText(fmt::format("B{}/W{}/H{}", chara->Bust(), chara->Waist(), chara->Hip()));
    m_schoolYearLabelUI->SetText(chara->SchoolNameWithYear());
    m_idolRankLabelUI->SetText(chara->IdolRank());
    m_detailLabelUI->SetText(chara->Detail());
    m_cvLabelUI->SetText(chara->CharacterVoice());
}

// A picture that arrives after the player has paged on to another idol is dropped.
void LocalCharaInfoUI::LoadPicture(const string& path) {
    // The former picture goes at once, or it would stand beside the new idol's profile while the
    // load runs.
    m_charaImageUI->SetTexture(nullptr);
    m_loadingIconUI->SetIsLoading(true);
    m_loader->Load(this, path, Weak(this, [this, path] { return m_charaMst->PreloadTexturePath() == path; }),
                   Weak(this, [this](const Ptr<Texture>& texture) {
                       // With this flag set the picture stays empty and the icon is left in its
                       // loading state.
                       if (UILoadingIcon::IsSkipLoad) return;
                       m_loadingIconUI->SetIsLoading(false);
                       m_charaImageUI->SetTextureAndSnap(texture);
                   }));
}

} // namespace kelm::title
