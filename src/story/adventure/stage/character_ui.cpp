#include "story/adventure/stage/character_ui.h"

#include "ui/effects/animation_players.h"

namespace kelm::adventure {

KELM_COMPONENT(CharacterUI)

namespace {

/// From the face.
const Vec2 EMOTION_OFFSET(80, 120);
constexpr float OFF_STAGE_X = 900;

/// Figures slide only sideways.
Transition TransitionOf(ShowType type, Transition::Way way) {
    const Transition transition = Transition::Of(type, way);
    return transition.side.y == 0 ? transition : Transition();
}

Vec2 Wing(const Transition& transition, Vec2 position) {
    return transition.Slides() ? transition.side * OFF_STAGE_X : position;
}

float Sign(FlipType flip) {
    return flip == FlipType::REVERSE ? -1 : 1;
}

float Eased(const Curve& curve, float share) {
    return std::clamp(curve.Evaluate(share), 0.f, 1.f);
}

} // namespace

Finish CharacterUI::Show(const Cue& cue, Vec2 position, ShowType type, float seconds) {
    m_move.Complete();
    m_transition.Complete();
    SetActive(true);
    const Transition transition = TransitionOf(type, Transition::Way::In);
    SetLocalPosition(position);
    m_transition = Glide(this, seconds, [=, this](float share) {
        if (transition.Slides()) SetLocalPosition(glm::mix(Wing(transition, position), position, share));
        RootUI().SetAlpha(transition.AlphaAt(share));
    });
    return Cue{cue.isSkip || seconds <= 0, cue.onEnded}.Follow(m_transition);
}

Finish CharacterUI::Hide(const Cue& cue, ShowType type, float seconds) {
    m_transition.Complete();
    const Transition transition = TransitionOf(type, Transition::Way::Out);
    m_transition = Glide(this, seconds, [=, this, position = Vec2(LocalPosition())](float share) {
        if (transition.Slides()) SetLocalPosition(glm::mix(position, Wing(transition, position), share));
        RootUI().SetAlpha(transition.AlphaAt(share));
    });
    return cue.Follow(m_transition, Weak(this, [this] {
                          HideEmotion();
                          SetActive(false);
                      }));
}

Finish CharacterUI::Move(const Cue& cue, Vec2 position, float seconds) {
    m_move.Kill();
    m_move = Glide(this, seconds, [=, this, start = Vec2(LocalPosition())](float share) {
        SetLocalPosition(share < 1 ? glm::mix(start, position, Eased(m_moveEase, share)) : position);
    });
    return cue.Follow(m_move);
}

Finish CharacterUI::Jump(const Cue& cue, float height, float seconds, int count) {
    if (cue.isSkip || count <= 0) return cue.End();
    const Tween jumps = Glide(this, seconds, [=, this](float share) {
        m_jumper->SetLocalPositionY(share < 1 ? height * Eased(m_jumpEase, share) : 0);
    });
    return cue.Follow(jumps.SetLoops(count));
}

void CharacterUI::SetDirection(FlipType flip) {
    m_characterRoot->SetLocalScaleX(Sign(flip));
}

void CharacterUI::ShowEmotion(const Ref<AnimationPlayer>& mark, FlipType flip, Vec2 offset,
                              Action<> onEnded) {
    if (!IsActiveInHierarchy()) return onEnded(); // off the stage, the mark would never play to its end
    HideEmotion();
    const Vec2 mirror(Sign(flip), 1);
    const Ref<AnimationPlayer> copy = m_playingEmotion = Instantiate(mark, m_characterRoot);
    copy->SetLocalPosition((m_figure->FacePosition() + EMOTION_OFFSET + offset) * mirror);
    copy->SetLocalScale(mirror);
    copy->Play([copy, onEnded] {
        copy->DestroySceneObject();
        onEnded();
    });
}

void CharacterUI::HideEmotion() {
    if (m_playingEmotion) m_playingEmotion->Stop(true);
}

} // namespace kelm::adventure
