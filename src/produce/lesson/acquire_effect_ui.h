#pragma once

#include "base/event.h"
#include "core/enums/se_type.h"
#include "core/scene/cachable_behaviour.h"
#include "platform/tween/curve.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"
#include "produce/lesson/acquire_effect_data.h"
#include "ui/effects/flying_icon_ui.h"

namespace kelm {
struct LessonAcquireEffectStarMst;
class LessonData;
class LessonMemberData;
} // namespace kelm

namespace kelm::lesson {

/// One flying icon.
class AcquireEffectItemUI : public FlyingIconUI {};

/// Icons that hop out of a member and fly into their counter. They follow the lesson speed.
class AcquireEffectManager : public CachableBehaviour {
public:
    /// Icons made at the first play; more are made only when a play needs them.
    static constexpr int CREATE_EFFECT_NUM = 10;
    /// The flights follow the engine's time scale.
    static constexpr bool IS_INDEPENDENT_UPDATE = false;

    /// So many icons of the kind as `amount` makes (stars go by size), from the global point `start`;
    /// `onCompleted` runs once the last has arrived, at once for none.
    void Play(LessonAcquireType type, u32 amount, Vec2 start, Action<> onCompleted);
    /// Removes every icon at once; the flights under way never arrive.
    void Complete();

private:
    void OnCreate() override;
    void OnDestroy() override { KillAllAndClear(m_sequenceList); }

    void Prepare();
    void PlayEffect(const Ref<AcquireEffectItemUI>& icon, LessonAcquireType type, Vec2 start, float delay,
                    Action<> onCompleted);
    void PlaySe();

    Ref<AcquireEffectItemUI> m_acquireEffectUI; ///< The template, hidden.
    Ease m_bounceEase = Ease::Linear;
    Ease m_targetMoveEase = Ease::Linear;
    Vec2 m_playIntervalRange{0.1f, 0.3f}; ///< Seconds before each icon but the first.
    Curve m_bounceMoveYCurve;             ///< The hop's height over the hop, both 0 to 1.
    float m_bounceHeight = 100;
    Vec2 m_bounceDistanceRange{80, 170}; ///< Sideways, either way.
    float m_bounceDuration = 0.6f;
    float m_targetMoveInterval = 0.15f;
    float m_targetMoveDuration = 0.6f;
    Vec3 m_correctControlPoint{5, -25, 0}; ///< From the icon, for both control points of its flight.
    Ref<SceneNode> m_starVocalEndTarget, m_starDanceEndTarget, m_starStyleEndTarget, m_cardEndTarget,
        m_itemEndTarget;
    SeType m_seType = SeType::COMMON_GET; ///< On arrival.
    float m_sePlayTime = 0.1f;            ///< Seconds between two arrival sounds, at least.
    KELM_FIELDS(m_acquireEffectUI, m_bounceEase, m_targetMoveEase, m_playIntervalRange, m_bounceMoveYCurve,
                m_bounceHeight, m_bounceDistanceRange, m_bounceDuration, m_targetMoveInterval,
                m_targetMoveDuration, m_correctControlPoint, m_starVocalEndTarget, m_starDanceEndTarget,
                m_starStyleEndTarget, m_cardEndTarget, m_itemEndTarget, m_seType, m_sePlayTime)

    bool m_isInit = false;
    List<Ptr<LessonAcquireEffectStarMst>> m_starList; ///< The sizes of star, read at the first play.
    List<Ref<SceneNode>> m_endTargetList;             ///< In the order of `LessonAcquireType`.
    bool m_isPlaySe = false;
    List<Ref<AcquireEffectItemUI>> m_acquireEffectList;
    int m_playEffectNum = 0;
    List<Tween> m_sequenceList;
};

/// What a member's lesson gains, flown into the counters. The scene counts what arrives.
class AcquireEffectUI : public CachableBehaviour {
public:
    /// Raised when all the icons of one kind from one member have arrived; stars raise it for 0 as well.
    Event<const AcquireEffectData&> mMoved;

    /// The member's vocal, dance and style stars, side by side, from the global point `start`.
    void PlayStarEffect(const LessonMemberData& member, Vec2 start, Action<> onCompleted = {});
    /// The cards and items that the turn added; a kind with none plays nothing and raises nothing.
    void PlayStackEffect(const LessonData& course, Vec2 start, Action<> onCompleted = {});
    void Complete();

private:
    void OnDestroy() override { mMoved.Clear(); }

    void Play(LessonAcquireType type, u32 amount, Vec2 start, Action<> next);

    Ref<AcquireEffectManager> m_acquireEffectManager;
    KELM_FIELDS(m_acquireEffectManager)
};

} // namespace kelm::lesson
