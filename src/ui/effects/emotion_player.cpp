/*
 * Prepares an emotion mark on top of AnimationPlayer and sets its place, facing and layer.
 */
#include "ui/effects/emotion_player.h"

#include "platform/widgets/graphic.h"

namespace kelm {

KELM_COMPONENT(EmotionPlayer)

void EmotionPlayer::Init() {
    // Asked before the base Init, which raises the flag itself; asked after it, the sprites would
    // never be collected.
    if (IsInitialized()) return;
    AnimationPlayer::Init();
    if (!GetAnimator()->Controller()) return DestroySceneObject();
    m_spriteList = GetComponentsInChildren<Graphic>(true);
}

void EmotionPlayer::SetDepth(int depth) {
    for (const Ref<Graphic>& sprite : m_spriteList)
        if (sprite) sprite->SetDepth(depth);
}

void EmotionPlayer::SetPos(float x, float y) {
    SetLocalPosition(Vec3(Vec2(x, y) + m_offset, LocalPosition().z));
}

void EmotionPlayer::SetFlip(bool isReverse) {
    SetLocalEulerAngleY(isReverse ? 180.f : 0.f);
}

} // namespace kelm
