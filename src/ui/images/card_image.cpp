/*
 * Loads a card's illustration and shows it through a window onto the texture. The `SetDisp` and
 * `SetDispRimless` overloads narrow a card down to a path, with or without the frame, and meet in
 * `SetDispImpl`. That remembers the path, empties the picture and starts the load, whose result
 * counts only while the path is still the one remembered. Entry points that need the picture or
 * button call `Init` first, so they work before creation too.
 */
#include "ui/images/card_image.h"

#include "content/bundles/card_image_loader.h"
#include "platform/render/texture.h"
#include "platform/widgets/picture.h"
#include "userdata/cards/card_data.h"

namespace kelm {

KELM_COMPONENT(UICardImage)

void UICardImage::OnCreate() {
    UIApplyBase::OnCreate();
    Init();
}

void UICardImage::Init() {
    // The flag is set before the work, so a call that comes back here from `Apply` returns at
    // once.
    if (std::exchange(m_isInit, true)) return;
    // A screen may fill the image while it is still hidden under an inactive parent, as the gacha's effect
    // does before it shows the card: then nothing is active yet, and the hidden picture and button are taken.
    m_imageUI = GetComponentInChildren<Picture>();
    if (!m_imageUI) m_imageUI = GetComponentInChildren<Picture>(true);
    m_buttonUI = GetComponentInChildren<UIButtonEvent>();
    if (!m_buttonUI) m_buttonUI = GetComponentInChildren<UIButtonEvent>(true);
    // Kept before `Apply`, which may put the card's window in its place.
    m_defaultUvRect = m_imageUI->UvRect();
    Apply();
}

void UICardImage::DoApply() {
    if (m_isNotApply) return;
    // Searched anew at each call, so an active picture is preferred to the one kept by `Init`.
    Ref<Picture> picture = GetComponentInChildren<Picture>();
    if (!picture) picture = m_imageUI; // still hidden: the one that the initialisation took
    if (picture) picture->SetUvRect(KelmUtils::GetCardImageUvRect());
}

void UICardImage::SetDisp(const Ptr<CardData>& card, Action<> onCompleted) {
    SetDisp(card, true, std::move(onCompleted));
}
void UICardImage::SetDisp(const Ptr<CardData>& card, bool isWarning, Action<> onCompleted) {
    SetDisp(card->Mst(), card->IsAwaked(), isWarning, std::move(onCompleted));
}
void UICardImage::SetDisp(const Ptr<CardMst>& mst, bool isAwaked, Action<> onCompleted) {
    SetDisp(mst, isAwaked, true, std::move(onCompleted));
}
void UICardImage::SetDisp(const Ptr<CardMst>& mst, bool isAwaked, bool isWarning, Action<> onCompleted) {
    SetDispImpl(mst->GetCardImagePath(isAwaked), isWarning, std::move(onCompleted));
}

void UICardImage::SetDispRimless(const Ptr<CardData>& card, Action<> onCompleted) {
    SetDispRimless(card, true, std::move(onCompleted));
}
void UICardImage::SetDispRimless(const Ptr<CardData>& card, bool isWarning, Action<> onCompleted) {
    SetDispRimless(card->Mst(), card->IsAwaked(), isWarning, std::move(onCompleted));
}
void UICardImage::SetDispRimless(const Ptr<CardMst>& mst, bool isAwaked, Action<> onCompleted) {
    SetDispRimless(mst, isAwaked, true, std::move(onCompleted));
}
void UICardImage::SetDispRimless(const Ptr<CardMst>& mst, bool isAwaked, bool isWarning,
                                 Action<> onCompleted) {
    SetDispImpl(mst->GetCardImageRimlessPath(isAwaked), isWarning, std::move(onCompleted));
}

void UICardImage::SetDispImpl(const string& path, bool isWarning, Action<> onCompleted) {
    Init();
    // Before the first request `m_path` holds nothing and equals no path, so the first one always
    // loads.
    if (path == m_path) return onCompleted();
    m_path = path;
    // The previous card must not stay visible under the new request while it loads.
    m_imageUI->SetTexture(nullptr);
    UILoadingIconExt::SetIsLoadingIfNotNull(m_loadingIconUI, true);
    CardImageLoader::Load(this, path, isWarning, Weak(this, [=, this](const Ptr<Texture>& texture) {
                              // If A is asked for and then B, A's late arrival finds B in `m_path`
                              // and is dropped, without its callback.
                              if (path != m_path) return;
                              // In this mode the callback still runs, but the picture stays empty
                              // and the loading icon stays on.
                              if (UILoadingIcon::IsSkipLoad) return onCompleted();
                              UILoadingIconExt::SetIsLoadingIfNotNull(m_loadingIconUI, false);
                              m_imageUI->SetTexture(texture);
                              // Set again with each picture, which also undoes a shift by
                              // `SetUvRectX`.
                              m_imageUI->SetUvRect(m_isNotApply ? m_defaultUvRect
                                                                : KelmUtils::GetCardImageUvRect());
                              onCompleted();
                          }));
}

void UICardImage::SetUvRectX(float x) {
    Init();
    Rect uv = m_imageUI->UvRect();
    uv.x = x;
    m_imageUI->SetUvRect(uv);
}

} // namespace kelm
