#pragma once

#include "platform/scene/component.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"

namespace kelm {
class Label;
class MasterSkillData;
class Sprite;
} // namespace kelm

namespace kelm::versus {

/// One master skill of the list: its idol's icon, its name and its short description.
class ActiveMasterSkillItemUI : public Component {
public:
    void SetDisp(const MasterSkillData& data);
    /// Moves its X from `from` to `to`.
    Tween GetMoveTween(float from, float to, float duration, Ease ease, float delay);
    /// Moves its X to `to`, from where it is when the tween starts.
    Tween GetMoveTween(float to, float duration, Ease ease);
    /// Moves it up by `moveValue`, from where it is when the tween starts.
    Tween GetUpMoveTween(float moveValue, float duration, Ease ease);
    /// Places it at X `from`.
    void ResetMoveTween(float from, float to);

private:
    Ref<Sprite> m_charaIconUI;
    Ref<Label> m_masterSkillNameUI, m_masterSkillDetailUI;
    KELM_FIELDS(m_charaIconUI, m_masterSkillNameUI, m_masterSkillDetailUI)
};

/// Brings the live's master skills in from the left one after another, each pushing the earlier ones up and
/// out of sight. It runs in real time. Distances are design units, durations seconds.
class ActiveMasterSkillListUI : public Component {
public:
    /// One item per skill, made from the template.
    void SetDisp(const List<Ptr<MasterSkillData>>& skills);
    /// Every item off to the left, and nothing running.
    void Ready();
    void Play(Action<> onCompleted = {});
    /// Every item back off to the left together.
    void PlayEnd(Action<> onCompleted);
    void PlaySe();

private:
    void OnDestroy() override { m_tween.Kill(); }
    /// The last `m_displayUINum` items before `count` move up a cell, the first of them appended to
    /// `sequence`.
    void AppendUpMove(const TweenSequence& sequence, int count);

    Ref<SceneObject> m_parent;
    Ref<ActiveMasterSkillItemUI> m_original;
    float m_playInterval = 0.4f;
    float m_inFrom = -300;
    float m_inTo = 0;
    float m_inDuration = 0.2f;
    Ease m_inEase = Ease::Linear;
    float m_inIntarval = 1.0f;
    float m_inDelay = 0.5f;
    int m_displayUINum = 2;
    float m_cellHeight = 49;
    float m_upMoveDuration = 0.8f;
    Ease m_upMoveEase = Ease::Linear;
    float m_endMoveDuration = 0.5f;
    Ease m_endMoveEase = Ease::Linear;
    float m_seDelay = 0;
    List<Ref<ActiveMasterSkillItemUI>> m_uiList;
    Tween m_tween;
    KELM_FIELDS(m_parent, m_original, m_playInterval, m_inFrom, m_inTo, m_inDuration, m_inEase, m_inIntarval,
                m_inDelay, m_displayUINum, m_cellHeight, m_upMoveDuration, m_upMoveEase, m_endMoveDuration,
                m_endMoveEase, m_seDelay)
};

} // namespace kelm::versus
