#include "ui/images/card_image.h"

#include "content/bundles/card_image_loader.h"
#include "platform/render/texture.h"
#include "platform/widgets/picture.h"
#include "userdata/cards/card_data.h"

namespace kelm {

KELM_COMPONENT(UICardImage)

void UICardImage::SetDisp(const Ptr<CardData>& card, Action<> onCompleted) {
    SetDisp(card->Mst(), card->IsAwaked(), std::move(onCompleted));
}

void UICardImage::SetDisp(const Ptr<CardMst>& mst, bool isAwaked, Action<> onCompleted) {
    SetDispImpl(mst->GetCardImagePath(isAwaked), true, std::move(onCompleted));
}

void UICardImage::SetDispRimless(const Ptr<CardData>& card, Action<> onCompleted) {
    SetDispRimless(card->Mst(), card->IsAwaked(), std::move(onCompleted));
}

void UICardImage::SetDispRimless(const Ptr<CardMst>& mst, bool isAwaked, Action<> onCompleted) {
    SetDispImpl(mst->GetCardImageRimlessPath(isAwaked), true, std::move(onCompleted));
}

void UICardImage::SetDispImpl(const string& path, bool isWarning, Action<> onCompleted) {
    if (path == m_path) return onCompleted();
    Await(path);
    CardImageLoader::Load(this, path, isWarning, Weak(this, [=, this](const Ptr<Texture>& texture) {
                              if (path != m_path) return;
                              Arrive(texture);
                              m_imageUI->SetUvRect(m_uv);
                              onCompleted();
                          }));
}

void UICardImage::SetUvRectX(float x) {
    Rect uv = m_imageUI->UvRect();
    uv.x = x;
    m_imageUI->SetUvRect(uv);
}

} // namespace kelm
