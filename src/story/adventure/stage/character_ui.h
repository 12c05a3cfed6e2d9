#pragma once

#include "content/story/vocabulary.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "story/adventure/stage/cue.h"
#include "story/adventure/stage/object_base.h"

namespace kelm {
class EmotionPlayer;
class Texture;
} // namespace kelm

namespace kelm::adventure {

/// One member of a story's cast: a body picture with a face over it. It is inactive while it is off the
/// stage; its root widget carries her alpha, and its transform her place.
class CharacterUI : public ObjectBase {
public:
    /// Her picture (empty when it was not loaded), sized to its pixels, with her face at `facePosition` and
    /// the face of `m_expressionType`; a picture with its faces drawn in (`isExistExpression`) takes no face
    /// over it.
    void SetCharaTexture(u32 charaId, const Ptr<Texture>& texture, Vec2 facePosition, bool isExistExpression);
    void SetExpression(ExpressionType type);
    /// Moves her face over the picture; its depth coordinate stays.
    void SetFacePosition(Vec2 position);
    /// Of her body and face at once, limited to 0..1; a brightness takes no time.
    void SetBrightness(float brightness);

    /// To `isShow`, along the row of `type` in `SHOW_TYPE_DATA` or `HIDE_TYPE_DATA`, over `time`; a show
    /// places her at `position` first. Gives what brings her to the end at once; when she is already in that
    /// state, nothing, after `onEnded`.
    Finish Show(bool isShow, Vec2 position, float time, ShowType type, Action<> onEnded);
    /// Along `m_moveEase`, and exactly to `position` at the end.
    Finish Move(Vec2 position, float time, Action<> onEnded);
    /// `count` jumps of `time` each, along `m_jumpEase`, up to `height` above where she stands.
    Finish Jump(float height, float time, int count, Action<> onEnded);
    /// Where emotion marks are placed, and what a shake moves, so that it adds to her other motions.
    const Ref<SceneObject>& CharacterRoot() const { return m_characterRoot; }
    const Ref<SceneObject>& ShakeRoot() const { return m_characterRoot; }
    void SetDirection(FlipType flip);
    /// Higher layers stand in front: each takes `BASE_DEPTH` depths, for her body, face and mark.
    void SetStandLayer(int layer);
    int Depth() const { return m_depth; }
    bool IsShow() const { return m_isShow; }
    u32 CharaId() const { return m_charaId; }
    Vec2 FacePosition() const { return m_facePosition; }

    static constexpr int BASE_DEPTH = 5;
    static constexpr int EXPRESSION_DEPTH_OFFSET = 1;
    static constexpr int EMOTION_DEPTH_OFFSET = 2;
    /// From the face to an emotion mark.
    static constexpr Vec2 EMOTION_OFFSET{80, 120};
    /// Only the sideways slides move a figure; the other types only fade, or neither.
    static const ShowTypeTable SHOW_TYPE_DATA;
    static const ShowTypeTable HIDE_TYPE_DATA;

    /// Plays `mark`, made under `CharacterRoot()`, beside her face, in place of the one that is there; when
    /// it has played, it is destroyed and `onEnded` runs, once.
    void ShowEmotion(const Ref<EmotionPlayer>& mark, FlipType flip, Vec2 offset, Action<> onEnded);
    /// Takes the mark away without its end.
    void HideEmotion();

private:
    void DoAwake() override;
    Vec3 GetTargetPosition(ShowPositionType type) const;

    // What a shake moves, under her own position, which moves, slides and jumps set.
    Ref<SceneObject> m_characterRoot;
    Ref<Picture> m_character;
    Ref<Sprite> m_expression;
    Curve m_moveEase;
    Curve m_jumpEase;
    /// The face that a new picture starts with.
    ExpressionType m_expressionType = ExpressionType::NORMAL;

    u32 m_charaId = 0;
    int m_depth = 0;
    Vec2 m_facePosition{0};
    /// The picture has its faces drawn in.
    bool m_isExistExpression = false;
    bool m_isShow = false;
    Tween m_transition;
    Ref<EmotionPlayer> m_playingEmotion;
    KELM_MORE_FIELDS(ObjectBase, m_characterRoot, m_character, m_expression, m_moveEase, m_jumpEase,
                     m_expressionType)
};

namespace CharacterUIExt {
inline void SetStandLayerIfNotNull(const Ref<CharacterUI>& character, int layer) {
    if (character) character->SetStandLayer(layer);
}
} // namespace CharacterUIExt

} // namespace kelm::adventure
