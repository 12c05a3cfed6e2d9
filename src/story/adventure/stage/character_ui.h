#pragma once

#include "content/story/vocabulary.h"
#include "platform/widgets/widget.h"
#include "story/adventure/stage/cue.h"
#include "story/adventure/stage/object_base.h"
#include "ui/idols/standing_character.h"

namespace kelm {
class EmotionPlayer;
} // namespace kelm

namespace kelm::adventure {

/// One member of a story's cast. It is inactive while it is off the stage. What her picture is made of (the
/// character, the face position, whether the face changes) is kept by the figure that draws it (`Figure()`),
/// which is shared with the other screens that stand an idol; whether she is shown is kept by the cast
/// (`CharacterManager`), which orders those on the stage.
class CharacterUI : public ObjectBase {
public:
    StandingCharacterUI& Figure() const { return *m_figure; }

    /// Her picture (empty when it was not loaded), with her face at `facePosition` and the face of
    /// `m_expressionType`; a picture with its faces drawn in (`isExistExpression`) takes no face over it.
    void SetCharaTexture(u32 charaId, const Ptr<Texture>& texture, Vec2 facePosition, bool isExistExpression);
    void SetExpression(ExpressionType type);
    /// Moves her face over the picture.
    void SetFacePosition(Vec2 position);
    /// Of her body and face at once, limited to 0..1; a brightness takes no time.
    void SetBrightness(float brightness);

    Finish Show(const Cue& cue, Vec2 position, ShowType type, float seconds);
    Finish Hide(const Cue& cue, ShowType type, float seconds);
    Finish Move(const Cue& cue, Vec2 position, float seconds);
    /// Each jump takes `seconds`.
    Finish Jump(const Cue& cue, float height, float seconds, int count);
    /// Where emotion marks are placed, and what a shake moves, so that it adds to her other motions.
    const Ref<SceneObject>& CharacterRoot() const { return m_characterRoot; }
    const Ref<SceneObject>& ShakeRoot() const { return m_characterRoot; }
    void SetDirection(FlipType flip);
    /// Higher layers stand in front: each takes `BASE_DEPTH` depths, for her body, face and mark.
    void SetStandLayer(int layer);
    int Depth() const { return m_depth; }

    static constexpr int BASE_DEPTH = 5;
    /// The face above the body. Widgets stack by their depth among siblings, and the figure already puts its
    /// face after its body, so only the figure's root takes a depth here.
    static constexpr int EXPRESSION_DEPTH_OFFSET = 1;
    static constexpr int EMOTION_DEPTH_OFFSET = 2;
    /// From the face to an emotion mark.
    static constexpr Vec2 EMOTION_OFFSET{80, 120};
    /// Only the sideways slides move a figure; the other types only fade, or neither.
    static const ShowTypeTable SHOW_TYPE_DATA;
    static const ShowTypeTable HIDE_TYPE_DATA;

    /// Plays a copy of `mark` beside her face, in place of the one that is there.
    void ShowEmotion(const Ref<EmotionPlayer>& mark, FlipType flip, Vec2 offset, Action<> onEnded);
    void HideEmotion();

private:
    Vec3 GetTargetPosition(ShowPositionType type) const;
    /// Along the table's row for `type`.
    Finish Transit(const Cue& cue, const ShowTypeTable& table, ShowType type, float seconds);

    // Each kind of motion has an object of its own, so that they add up and none displaces her for good.
    Ref<SceneObject> m_jumper;
    Ref<SceneObject> m_characterRoot;
    Ref<StandingCharacterUI> m_figure;
    Curve m_moveEase;
    Curve m_jumpEase;
    /// The face that a new picture starts with.
    ExpressionType m_expressionType = ExpressionType::NORMAL;

    Tween m_transition;
    int m_depth = 0;
    Ref<EmotionPlayer> m_playingEmotion;
    KELM_MORE_FIELDS(ObjectBase, m_jumper, m_characterRoot, m_figure, m_moveEase, m_jumpEase,
                     m_expressionType)
};

namespace CharacterUIExt {
inline void SetStandLayerIfNotNull(const Ref<CharacterUI>& character, int layer) {
    if (character) character->SetStandLayer(layer);
}
} // namespace CharacterUIExt

} // namespace kelm::adventure
