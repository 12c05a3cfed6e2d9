#include "story/adventure/stage/character_ui.h"

#include "ui/effects/emotion_player.h"

namespace kelm::adventure {

KELM_COMPONENT(CharacterUI)

namespace {

constexpr float OFF_STAGE_X = 900;

using enum ShowType;
using enum ShowPositionType;

float Eased(const Curve& curve, float share) {
    return std::clamp(curve.Evaluate(share), 0.f, 1.f);
}

} // namespace

const ShowTypeTable CharacterUI::SHOW_TYPE_DATA = {
    {NONE, {CURRENT, CURRENT, 1, 1}},
    {FADE_IN, {CURRENT, CURRENT, 0, 1}},
    {SLIDE_IN_LEFT, {LEFT_OUT, CURRENT, 1, 1}},
    {SLIDE_IN_RIGHT, {RIGHT_OUT, CURRENT, 1, 1}},
    {SLIDE_FADE_IN_LEFT, {LEFT_OUT, CURRENT, 0, 1}},
    {SLIDE_FADE_IN_RIGHT, {RIGHT_OUT, CURRENT, 0, 1}},
};

const ShowTypeTable CharacterUI::HIDE_TYPE_DATA = {
    {NONE, {CURRENT, CURRENT, 1, 1}},
    {FADE_OUT, {CURRENT, CURRENT, 1, 0}},
    {SLIDE_OUT_LEFT, {CURRENT, LEFT_OUT, 1, 1}},
    {SLIDE_OUT_RIGHT, {CURRENT, RIGHT_OUT, 1, 1}},
    {SLIDE_FADE_OUT_LEFT, {CURRENT, LEFT_OUT, 1, 0}},
    {SLIDE_FADE_OUT_RIGHT, {CURRENT, RIGHT_OUT, 1, 0}},
};

Vec3 CharacterUI::GetTargetPosition(ShowPositionType type) const {
    if (type == LEFT_OUT) return {-OFF_STAGE_X, 0, 0};
    if (type == RIGHT_OUT) return {OFF_STAGE_X, 0, 0};
    return LocalPosition();
}

Finish CharacterUI::Show(const Cue& cue, Vec2 position, ShowType type, float seconds) {
    // A hide still fading would switch her off at its end.
    m_transition.Complete();
    SetLocalPosition(Vec3(position, 0));
    RootUI().SetAlpha(0);
    SetActive(true);
    return Transit({cue.isSkip || seconds <= 0, cue.onEnded}, SHOW_TYPE_DATA, type, seconds);
}

Finish CharacterUI::Hide(const Cue& cue, ShowType type, float seconds) {
    const Action<> off = Weak(this, [this] {
        SetActive(false);
        HideEmotion();
    });
    const Action<> onEnded = [onEnded = cue.onEnded, off] {
        onEnded();
        off();
    };
    return Transit({cue.isSkip, onEnded}, HIDE_TYPE_DATA, type, seconds);
}

Finish CharacterUI::Transit(const Cue& cue, const ShowTypeTable& table, ShowType type, float seconds) {
    const ShowTypeData& entry = EntryOf(table, type);
    const Vec3 start = GetTargetPosition(entry.startPos);
    const Vec3 end = GetTargetPosition(entry.endPos);
    const bool moves = type >= SLIDE_IN_TOP;
    if (moves) SetLocalPosition(start);
    RootUI().SetAlpha(entry.startAlpha);
    m_transition = Tweens::Sequence()
                       .Append(SetAlpha(entry.endAlpha, seconds, Ease::Linear))
                       .Join(moves ? SetPosition(end, seconds, Ease::Linear) : Tween());
    return cue.Follow(m_transition);
}

void CharacterUI::SetCharaTexture(u32 charaId, const Ptr<Texture>& texture, Vec2 facePosition,
                                  bool isExistExpression) {
    m_figure->SetPicture(charaId, texture, facePosition, isExistExpression);
    SetExpression(m_expressionType);
}

void CharacterUI::SetFacePosition(Vec2 position) {
    m_figure->SetFacePosition(position);
}

void CharacterUI::SetExpression(ExpressionType type) {
    m_figure->SetExpression(ExpressionTypeExt::ToSpriteName(type));
}

void CharacterUI::SetBrightness(float brightness) {
    m_figure->SetBrightness(brightness);
}

void CharacterUI::SetStandLayer(int layer) {
    m_depth = layer * BASE_DEPTH;
    RootUI().SetDepth(m_depth);
}

Finish CharacterUI::Move(const Cue& cue, Vec2 position, float seconds) {
    const Tween move = Glide(this, seconds, [=, this, start = Vec2(LocalPosition())](float share) {
        SetLocalPosition(share < 1 ? glm::mix(start, position, Eased(m_moveEase, share)) : position);
    });
    return cue.Follow(move);
}

Finish CharacterUI::Jump(const Cue& cue, float height, float seconds, int count) {
    if (cue.isSkip || count <= 0) return cue.End();
    const Tween jumps = Glide(this, seconds, [=, this](float share) {
        m_jumper->SetLocalPositionY(share < 1 ? height * Eased(m_jumpEase, share) : 0);
    });
    return cue.Follow(jumps.SetLoops(count));
}

void CharacterUI::SetDirection(FlipType flip) {
    // Turned about the vertical axis; a flat picture shows its mirror image, since nothing culls its back.
    if (flip == FlipType::REVERSE) SetLocalEulerAngleY(180);
    if (flip == FlipType::NORMAL) SetLocalEulerAngleY(0);
}

void CharacterUI::ShowEmotion(const Ref<EmotionPlayer>& mark, FlipType flip, Vec2 offset, Action<> onEnded) {
    if (!IsActiveInHierarchy()) return onEnded(); // off the stage, the mark would never play to its end
    HideEmotion();
    const bool isReverse = flip == FlipType::REVERSE;
    const Ref<EmotionPlayer> copy = m_playingEmotion = Instantiate(mark, m_characterRoot);
    copy->Init();
    const Vec2 at = (m_figure->FacePosition() + EMOTION_OFFSET + offset) * Vec2(isReverse ? -1 : 1, 1);
    copy->SetPos(at.x, at.y);
    copy->SetFlip(isReverse);
    copy->SetDepth(m_depth + EMOTION_DEPTH_OFFSET);
    copy->Play([copy, onEnded] {
        copy->DestroySceneObject();
        onEnded();
    });
}

void CharacterUI::HideEmotion() {
    if (!m_playingEmotion) return;
    m_playingEmotion->Stop(false);
    m_playingEmotion->DestroySceneObject();
    m_playingEmotion = {};
}

} // namespace kelm::adventure
