#include "ui/images/card_image.h"

#include "content/bundles/card_image_loader.h"
#include "platform/render/texture.h"
#include "platform/widgets/picture.h"
#include "userdata/cards/card_data.h"

namespace kelm {

KELM_COMPONENT(UICardImage)

void UICardImage::OnCreate() {
    UILoadedImage::OnCreate();
    Init();
}

void UICardImage::Init() {
    if (std::exchange(m_isInit, true)) return;
    m_buttonUI = GetComponentInChildren<UIButtonEvent>();
    m_defaultUvRect = m_imageUI->UvRect();
    Apply();
}

void UICardImage::DoApply() {
    if (!m_isNotApply) m_imageUI->SetUvRect(KelmUtils::GetCardImageUvRect());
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
    if (std::exchange(m_hasPath, true) && path == m_path) return onCompleted();
    Await(path);
    CardImageLoader::Load(this, path, isWarning, Weak(this, [=, this](const Ptr<Texture>& texture) {
                              if (path != m_path) return;
                              Arrive(texture);
                              if (!UILoadingIcon::IsSkipLoad)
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
