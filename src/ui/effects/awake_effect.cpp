#include "ui/effects/awake_effect.h"

#include "content/bundles/loader.h"
#include "master/charas/chara.h"
#include "master/texts/system_text.h"
#include "platform/render/texture.h"
#include "platform/widgets/picture.h"
#include "userdata/cards/card_data.h"

namespace kelm {

KELM_COMPONENT(AwakeEffect)

bool AwakeEffect::m_isLoading = false;

void AwakeEffect::Play(const Ptr<CardData>& card, Action<> onLoaded, Action<> onCompleted) {
    const Ref<ICardAnimePlayer> player = m_awakeAnim->GetComponent<ICardAnimePlayer>();
    player->Ready();
    m_silhouetteUI->SetTexture(nullptr);
    m_isLoading = true;
    const string key = FormatWith(SYSTEM_TEXT_ID::IDOL_SPHERE_AWAKE_SILETTO_IMAGE_PATH,
                                  ZeroFill(card->CharaMst()->CharaImageId(), 3));
    // The load outlives the screen, so that the flag always comes down; what it shows may be gone by then.
    const Ref<AwakeEffect> self = this;
    Loader::Load<Texture>(key, [=](const Ptr<Texture>& silhouette) {
        m_isLoading = false;
        if (!self || !player) return;
        self->m_silhouetteUI->SetTextureAndSnap(silhouette);
        player->Play(card, onLoaded, onCompleted);
    });
}

} // namespace kelm
