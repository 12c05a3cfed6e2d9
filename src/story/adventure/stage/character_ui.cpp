/*
 * Drives one figure of the stage: her entrances and exits, moves, jumps, face, brightness and
 * emotion mark. Timed operations run as tweens and give back a function that completes the tween,
 * so an early finish reaches the same end code as a full run. `Show` keeps its tween in
 * `m_transition`, so that a later show can end a running hide first. `SetStandLayer` fixes
 * `m_depth`, from which body, face and the next mark take their depths.
 */
#include "story/adventure/stage/character_ui.h"

#include "story_kit/adventure_manager.h"
#include "ui/effects/emotion_player.h"
#include "ui/idols/standing_character.h"

namespace kelm::adventure {

KELM_COMPONENT(CharacterUI)

namespace {

constexpr float OFF_STAGE_X = 900;

using enum ShowType;
using enum ShowPositionType;

// A curve that overshoots is cut at the ends: 1.2 counts as 1, so a move never passes its target.
float Eased(const Curve& curve, float share) {
    return std::clamp(curve.Evaluate(share), 0.f, 1.f);
}

} // namespace

// Each row holds the start place, end place, start alpha and end alpha. `CURRENT` here means the
// position that `Show` has just given her.
const ShowTypeTable CharacterUI::SHOW_TYPE_DATA = {
    {NONE, {CURRENT, CURRENT, 1, 1}},
    {FADE_IN, {CURRENT, CURRENT, 0, 1}},
    {SLIDE_IN_LEFT, {LEFT_OUT, CURRENT, 1, 1}},
    {SLIDE_IN_RIGHT, {RIGHT_OUT, CURRENT, 1, 1}},
    {SLIDE_FADE_IN_LEFT, {LEFT_OUT, CURRENT, 0, 1}},
    {SLIDE_FADE_IN_RIGHT, {RIGHT_OUT, CURRENT, 0, 1}},
};

// The `NONE` row keeps alpha 1 to the end: she disappears only when the end code switches her off.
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

// Matches the initial `m_isShow` of false, so the first `Show(true)` is a real change.
void CharacterUI::DoAwake() {
    SetActive(false);
}

Finish CharacterUI::Show(bool isShow, Vec2 position, float time, ShowType type, Action<> onEnded) {
    // The flag turns when a transition starts, not when it ends. A second hide during a running
    // hide therefore reports its end at once, and a show of a shown figure ignores the new
    // position.
    if (isShow == m_isShow) {
        onEnded();
        return {};
    }
    m_isShow = isShow;
    if (isShow) {
        // A hide still fading would switch her off at its end.
        m_transition.Complete();
        SetLocalPosition(Vec3(position, 0));
        RootUI().SetAlpha(0);
        SetActive(true);
    } else {
        const Action<> off = Weak(this, [this] {
            SetActive(false);
            HideEmotion();
        });
        onEnded = [onEnded, off] {
            onEnded();
            off();
        };
    }
    const ShowTypeData& entry = EntryOf(isShow ? SHOW_TYPE_DATA : HIDE_TYPE_DATA, type);
    // Both places are read before she is moved. For `SLIDE_IN_LEFT` to (300, 0) they are x -900
    // and 300; read after the jump to the start, the end would be -900 too.
    const Vec3 start = GetTargetPosition(entry.startPos);
    const Vec3 end = GetTargetPosition(entry.endPos);
    // Relies on the order of the enumeration: a slide type placed before `SLIDE_IN_TOP` would get
    // no position tween.
    const bool moves = type >= SLIDE_IN_TOP;
    if (moves) SetLocalPosition(start);
    // Must come before the tween is built, since `SetAlpha` reads the present alpha as its
    // starting value.
    RootUI().SetAlpha(entry.startAlpha);
    const Tween transition = m_transition = Tweens::Sequence()
                                                .Append(SetAlpha(entry.endAlpha, time, Ease::Linear))
                                                .Join(moves ? SetPosition(end, time, Ease::Linear) : Tween())
                                                .OnComplete(std::move(onEnded));
    // Holds its own copy of the tween, so it still finishes this transition after `m_transition`
    // has been given another.
    return [transition] { transition.Complete(); };
}

// The id and the flag are stored first because `SetExpression` reads both. The face goes back to
// `m_expressionType`, which `SetExpression` does not change, so a face set earlier does not
// outlast a new picture.
void CharacterUI::SetCharaTexture(u32 charaId, const Ptr<Texture>& texture, Vec2 facePosition,
                                  bool isExistExpression) {
    m_charaId = charaId;
    m_isExistExpression = isExistExpression;
    m_character->SetTextureAndSnap(texture);
    SetFacePosition(facePosition);
    SetExpression(m_expressionType);
}

void CharacterUI::SetFacePosition(Vec2 position) {
    m_facePosition = position;
    m_expression->SetLocalPosition(position.x, position.y, m_expression->LocalPosition().z);
}

void CharacterUI::SetExpression(ExpressionType type) {
    m_expression->SetSpriteNameAndSnap(
        StandingCharacterUI::FaceSpriteName(m_charaId, ExpressionTypeExt::ToSpriteName(type)));
    m_expression->SetActive(!m_isExistExpression);
}

void CharacterUI::SetBrightness(float brightness) {
    const float level = std::clamp(brightness, 0.f, 1.f);
    m_character->SetColor(Color(level, level, level, 1));
    m_expression->SetColor(Color(level, level, level, 1));
}

// Layer 2 gives depth 10 to root and body, 11 to the face and 12 to a mark; layer 3 starts at 15.
// A mark already playing keeps the depth it was started with.
void CharacterUI::SetStandLayer(int layer) {
    m_depth = layer * BASE_DEPTH;
    // Widgets stack by their depth among siblings, so the root takes it too, to order her among the cast.
    RootUI().SetDepth(m_depth);
    m_character->SetDepth(m_depth);
    m_expression->SetDepth(m_depth + EXPRESSION_DEPTH_OFFSET);
}

Finish CharacterUI::Move(Vec2 position, float time, Action<> onEnded) {
    // The start is captured once, at the call. At share 1 the curve is not asked, so one that ends
    // at 0.98 still brings her exactly to `position`.
    const Tween move = Glide(this, time, [=, this, start = Vec2(LocalPosition())](float share) {
        SetLocalPosition(share < 1 ? glm::mix(start, position, Eased(m_moveEase, share)) : position);
    });
    move.OnComplete(std::move(onEnded));
    return [move] { move.Complete(); };
}

Finish CharacterUI::Jump(float height, float time, int count, Action<> onEnded) {
    if (count <= 0) {
        onEnded();
        return {};
    }
    // From the height she stands at, and back to it at the end of every jump.
    const Tween jumps = Glide(this, time, [=, this, start = LocalPosition().y](float share) {
        SetLocalPositionY(share < 1 ? start + height * Eased(m_jumpEase, share) : start);
    });
    // The time is for each loop: three jumps of 0.5 seconds take 1.5.
    jumps.SetLoops(count).OnComplete(std::move(onEnded));
    return [jumps] { jumps.Complete(); };
}

void CharacterUI::SetDirection(FlipType flip) {
    // Turned about the vertical axis; a flat picture shows its mirror image, since nothing culls its back.
    if (flip == FlipType::REVERSE) SetLocalEulerAngleY(180);
    if (flip == FlipType::NORMAL) SetLocalEulerAngleY(0);
}

void CharacterUI::ShowEmotion(const Ref<EmotionPlayer>& mark, FlipType flip, Vec2 offset, Action<> onEnded) {
    // The mark is destroyed before `onEnded` runs, whichever path ends it.
    const Action<> once = AdventureUtils::ToOnceAction([mark, onEnded] {
        mark->DestroySceneObject();
        onEnded();
    });
    if (!IsActiveInHierarchy()) return once(); // off the stage, the mark would never play to its end
    HideEmotion();
    const bool isReverse = flip == FlipType::REVERSE;
    // The whole sum is mirrored, face included: a face at (10, 200) without offset puts the mark
    // at (90, 320), or at (-90, 320) when reversed.
    const Vec2 at = (m_facePosition + EMOTION_OFFSET + offset) * Vec2(isReverse ? -1 : 1, 1);
    mark->SetPos(at.x, at.y);
    mark->SetFlip(isReverse);
    mark->SetDepth(m_depth + EMOTION_DEPTH_OFFSET);
    mark->Play(once);
    m_playingEmotion = mark;
}

void CharacterUI::HideEmotion() {
    if (!m_playingEmotion) return;
    m_playingEmotion->Stop(false);
    m_playingEmotion->DestroySceneObject();
    m_playingEmotion = {};
}

} // namespace kelm::adventure
