#pragma once

#include "ui/effects/animation_players.h"

namespace kelm {

class Widget;

/// Plays one emotion mark (an exclamation, a heart) once over a face. A copy of a template is placed with
/// `SetPos`, `SetFlip` and `SetDepth`, then played; its animator's first state is the mark's one animation.
class EmotionPlayer : public AnimationPlayer {
public:
    /// Once per player, and on creation: takes the state to play and the widgets to layer, and leaves it
    /// inactive. A player whose animator has no controller destroys itself at the end of the frame.
    void Init();
    /// Every widget of the mark takes `depth`, inactive ones too.
    void SetDepth(int depth);
    /// Local, in design units; `m_offset` is added and the depth coordinate is kept.
    void SetPos(float x, float y);
    /// Turned half round about the vertical axis when reversed.
    void SetFlip(bool isReverse);

    bool IsInitialized() const { return m_isInitialized; }
    i32 StateNameFullPathHash() const { return m_stateNameFullPathHash; }

protected:
    void OnCreate() override { Init(); }

private:
    Vec2 m_offset{0};
    i32 m_stateNameFullPathHash = 0;
    bool m_isInitialized = false;
    List<Ref<Widget>> m_spriteList;
    KELM_MORE_FIELDS(AnimationPlayer, m_offset)
};

} // namespace kelm
