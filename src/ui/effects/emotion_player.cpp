#include "ui/effects/emotion_player.h"

#include "platform/widgets/widget.h"

namespace kelm {

KELM_COMPONENT(EmotionPlayer)

void EmotionPlayer::Init() {
    if (m_isInitialized) return;
    m_isInitialized = true;
    SetActive(true);
    if (!GetAnimator()->Controller()) return DestroySceneObject();
    m_stateNameFullPathHash = GetAnimator()->CurrentState().fullPathHash;
    m_spriteList = GetComponentsInChildren<Widget>(true);
    SetActive(false);
}

void EmotionPlayer::SetDepth(int depth) {
    for (const Ref<Widget>& sprite : m_spriteList)
        if (sprite) sprite->SetDepth(depth);
}

void EmotionPlayer::SetPos(float x, float y) {
    SetLocalPosition(Vec3(Vec2(x, y) + m_offset, LocalPosition().z));
}

void EmotionPlayer::SetFlip(bool isReverse) {
    SetLocalEulerAngleY(isReverse ? 180.f : 0.f);
}

} // namespace kelm
