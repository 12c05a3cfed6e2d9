#pragma once

#include "base/enum.h"
#include "core/enums/se_type.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace kelm {
class Label;
class LessonData;
class LessonMemberData;
class Sprite;
class UIOnceScale;
} // namespace kelm

namespace kelm::lesson {

KELM_ENUM(LessonAcquireType, VOCAL_STAR, DANCE_STAR, STYLE_STAR, CARD, ITEM);

/// The counter of one kind of gain: the course's total, and under it what this turn has added.
class AcquireElemUI : public Component {
public:
    /// Starts a turn.
    void SetDisp(u32 total);
    void Add(u32 amount);

    string IconName() const { return m_icon; }

private:
    Ref<Label> m_totalUI;
    Ref<Label> m_addedUI;
    string m_icon; ///< The sprite that flies here.
    u32 m_total = 0;
    u32 m_added = 0;
    KELM_FIELDS(m_totalUI, m_addedUI, m_icon)
};

/// The five counters, and the icons that hop out of a member and fly into them. It runs at the lesson speed.
class AcquireUI : public Component {
public:
    /// Icons made at the first play; more are made only when a play needs them.
    static constexpr int CREATE_EFFECT_NUM = 10;

    /// Removes the icons that are under way, uncounted, and shows the course's totals.
    void SetDisp(const LessonData& course);

    /// The member's vocal, dance and style stars, side by side; calls back when all have arrived.
    void PlayStarEffect(const LessonMemberData& member, const Vec3& worldStart, Action<> onCompleted = {});
    /// The cards and items that the turn added.
    void PlayStackEffect(const LessonData& course, const Vec3& worldStart, Action<> onCompleted = {});
    /// The counter grows when the last of the icons has arrived; at once when none is played.
    void Play(LessonAcquireType type, u32 amount, const Vec3& worldStart, Action<> onCompleted = {});
    /// Removes every icon at once, uncounted.
    void Complete();

private:
    void OnDestroy() override { KillAllAndClear(m_sequenceList); }

    Ref<Sprite> TakeIcon();
    void Fly(const Ref<AcquireElemUI>& counter, const Vec3& worldStart, float delay,
             const Action<>& onArrived);
    void PlaySe();

    List<Ref<AcquireElemUI>> m_counters; ///< In the order of `LessonAcquireType`.
    Ref<Sprite> m_iconTemplate;
    Vec2 m_playIntervalRange{0.1f, 0.3f};
    Curve m_bounceMoveYCurve;
    float m_bounceHeight = 100;
    Vec2 m_bounceDistanceRange{80, 170};
    float m_bounceDuration = 0.6f;
    float m_targetMoveInterval = 0.15f;
    float m_targetMoveDuration = 0.6f;
    Vec3 m_correctControlPoint{5, -25, 0};
    SeType m_seType = SeType::COMMON_GET; ///< On arrival.
    float m_sePlayTime = 0.1f;            ///< Seconds between two arrival sounds, at least.

    List<Ref<Sprite>> m_icons; ///< The pool; a free one is inactive.
    List<TweenSequence> m_sequenceList;
    double m_nextSeTime = 0;
    KELM_FIELDS(m_counters, m_iconTemplate, m_playIntervalRange, m_bounceMoveYCurve, m_bounceHeight,
                m_bounceDistanceRange, m_bounceDuration, m_targetMoveInterval, m_targetMoveDuration,
                m_correctControlPoint, m_seType, m_sePlayTime)
};

} // namespace kelm::lesson
