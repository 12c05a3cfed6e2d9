#pragma once

#include "ui/effects/animation_players.h"

namespace kelm {

class Graphic;

/// Plays one emotion mark (an exclamation, a heart) once over a face. A copy of a template is placed with
/// `SetPos`, `SetFlip` and `SetDepth`, then played; its animator's first state is the mark's one animation.
class EmotionPlayer : public AnimationPlayer {
public:
    /// Once per player, and on creation: takes the state to play and the drawn widgets to layer, and leaves
    /// it inactive. A player whose animator has no controller destroys itself at the end of the frame.
    void Init() override;
    /// Every sprite and picture of the mark takes `depth`, inactive ones too.
    void SetDepth(int depth);
    /// Local, in design units; `m_offset` is added and the depth coordinate is kept.
    void SetPos(float x, float y);
    /// Turned half round about the vertical axis when reversed.
    void SetFlip(bool isReverse);

private:
    Vec2 m_offset{0};
    List<Ref<Graphic>> m_spriteList;
    KELM_MORE_FIELDS(AnimationPlayer, m_offset)
};

} // namespace kelm
