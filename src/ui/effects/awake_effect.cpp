#include "ui/effects/awake_effect.h"

#include "content/bundles/loader.h"
#include "master/charas/chara.h"
#include "master/texts/system_text.h"
#include "platform/render/texture.h"
#include "platform/widgets/picture.h"
#include "userdata/cards/card_data.h"

namespace kelm {
namespace {

/// Empties by itself with its scene, so the return to the title has nothing to clear.
Ref<AwakeEffect> loading;

} // namespace

KELM_COMPONENT(AwakeEffect)

bool AwakeEffect::IsLoading() {
    return static_cast<bool>(loading);
}

void AwakeEffect::Play(const Ptr<CardData>& card, Action<> onLoaded, Action<> onCompleted) {
    const Ref<ICardAnimePlayer> player = m_awakeAnim->GetComponent<ICardAnimePlayer>();
    player->Ready();
    m_silhouetteUI->SetTexture(nullptr);
    loading = this;
    const string key = FormatWith(SYSTEM_TEXT_ID::IDOL_SPHERE_AWAKE_SILETTO_IMAGE_PATH,
                                  ZeroFill(card->CharaMst()->CharaImageId, 3));
    Loader::Load<Texture>(key, Weak(this, [=, this](const Ptr<Texture>& silhouette) {
                              loading = nullptr;
                              m_silhouetteUI->SetTextureAndSnap(silhouette);
                              player->Play(card, onLoaded, onCompleted);
                          }));
}

} // namespace kelm
