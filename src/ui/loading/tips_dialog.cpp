/*
 * Shows shuffled tips during a load, as text alone or with a picture. TipsDialogUI picks one of
 * its two lists, activates it and calls its Play, which filters and shuffles the tips and passes
 * the first to SetDisp. In the text list a tap goes on through UpdateMessage; in the picture list
 * SetDisp also starts a load, and m_path decides whether the result is still wanted.
 */
#include "ui/loading/tips_dialog.h"

#include "content/bundles/asset_bundle_accesor.h"
#include "content/bundles/loader.h"
#include "core/kelm_utils.h"
#include "core/random_utils.h"
#include "master/player/const.h"
#include "master/texts/system_text.h"
#include "master/texts/tips.h"
#include "platform/render/texture.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "ui/buttons/button_event.h"
#include "ui/images/loaded_image.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {

KELM_COMPONENT(TextTipsUI)
KELM_COMPONENT(ImageTipsUI)
KELM_COMPONENT(TipsDialogUI)

void TipsListUI::Play() {
    // Whether Play or OnCreate comes first, the button is bound once.
    InitOnce();
    m_list = OrderByShuffle(FindAll(TipsTable::List(), [&](const Ptr<TipsMst>& tip) {
        return tip->ReleaseLevel() <= MngPlayerData::Level() && tip->IsTextOnly() == IsTextOnly();
    }));
    m_index = 0;
    // Before UpdateMessage, because the picture list clears m_path here and SetDisp then sets the
    // new one.
    OnPlay();
    UpdateMessage(0);
}

void TipsListUI::UpdateMessage(int index) {
    if (m_list.empty()) return;
    // With 3 tips, a tap on the last asks for index 3, and 3 % 3 shows tip 0 again. The check
    // above keeps an empty list from dividing by zero.
    m_index = index % m_list.Count();
    SetDisp(*m_list[m_index]);
}

void TipsListUI::SetDisp(const TipsMst& tip) {
    m_titleLabelUI->SetText(tip.Title());
    m_messageLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_BLUE, tip.Message());
}

void TextTipsUI::Init() {
    if (m_buttonUI) m_buttonUI->mReleased = Weak(this, [this] { UpdateMessage(m_index + 1); });
}

void ImageTipsUI::Init() {
    if (m_buttonUI) m_buttonUI->mReleased = [] {};
}

void ImageTipsUI::SetDisp(const TipsMst& tip) {
    TipsListUI::SetDisp(tip);
    m_path = tip.TexturePath();
    m_imageUI->SetTexture(nullptr);
    m_loadingIconUI->SetIsLoading(true);
    const Action<Ptr<Texture>> onLoaded = Weak(this, [this, path = m_path](const Ptr<Texture>& texture) {
        // A picture that fails keeps its spinner; the loader reports the failure.
        if (texture) OnLoaded(path, texture);
    });
    if (m_loader) return m_loader->Load(this, m_path, {}, onLoaded);
    Loader::Load<Texture>(this, m_path, onLoaded);
}

void ImageTipsUI::OnLoaded(const string& path, const Ptr<Texture>& texture) {
    if (path != m_path || UILoadingIcon::IsSkipLoad) return;
    m_loadingIconUI->SetIsLoading(false);
    m_imageUI->SetTexture(texture);
}

void ImageTipsUI::Dispose() {
    // A load still under way carries its old path, which no longer matches, so OnLoaded drops a
    // picture that arrives late.
    m_path.clear();
    if (m_imageUI) m_imageUI->SetTexture(nullptr);
}

void TipsDialogUI::OnCreate() {
    if (!std::exchange(m_isInit, true)) SetActive(false);
}

void TipsDialogUI::OnDestroy() {
    m_imageTipsUI->Dispose();
    AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::TIPS);
}

void TipsDialogUI::Play(const Action<>& onCompleted) {
    // Without an overlay nothing is drawn, so that a repeated run's random numbers stay the same.
    if (!RegisteredInstance()) return onCompleted();
    const bool isTextDrawn = std::cmp_less(Random::Range(0, 100), GetValue(CONST_ID::TIPS_TEXT_ONLY_RATE));
    const LOADING_DIALOG_TYPE type = KelmUtils::LoadingDialogType();
    // A fixed type wins over the draw: TIPS_TEXT gives text and TIPS_IMAGE a picture whatever was
    // drawn. Otherwise a rate of 40 gives text for a draw of 39 and a picture for 40.
    PlayImpl(type == LOADING_DIALOG_TYPE::TIPS_TEXT ||
                 (isTextDrawn && type != LOADING_DIALOG_TYPE::TIPS_IMAGE),
             onCompleted);
}

void TipsDialogUI::PlayImpl(bool isTextOnly, const Action<>& onCompleted) {
    if (const Ref<TipsDialogUI> overlay = RegisteredInstance()) {
        // Raised before activation: an OnCreate that first runs now or later finds the flag set
        // and does not hide the overlay again.
        overlay->m_isInit = true;
        overlay->m_baseUI->SetActive(true);
        overlay->m_textTipsUI->SetActive(isTextOnly);
        overlay->m_imageTipsUI->SetActive(!isTextOnly);
        isTextOnly ? overlay->m_textTipsUI->Play() : overlay->m_imageTipsUI->Play();
    }
    onCompleted();
}

void TipsDialogUI::Stop(const Action<>& onCompleted) {
    if (const Ref<TipsDialogUI> overlay = RegisteredInstance()) {
        overlay->m_baseUI->SetActive(false);
        overlay->m_imageTipsUI->Dispose();
        AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::TIPS);
    }
    onCompleted();
}

} // namespace kelm
