#pragma once

#include "base/enum.h"
#include "core/enums/se_type.h"
#include "core/scene/cachable_behaviour.h"
#include "master/quests/campus.h"
#include "platform/tween/curve.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"
#include "ui/effects/flying_icon_ui.h"
#include "userdata/record.h"

namespace kelm {
class Label;
class RewardData;
class RewardListUI;
class UIButtonEvent;
class UIDialog;
} // namespace kelm

namespace kelm::campus {

/// What flies out of the idols; the four currencies also say which counter it flies to.
KELM_ENUM(CampusAcquireType, FREE, BILLING, FRIEND_POINT, BATTLE_MEDAL, ITEM);

/// One flying icon, parked out of sight while it is not in use.
class CampusAcquireEffectItemUI : public FlyingIconUI {
public:
    void Active(float x, float y) {
        SetActive(true);
        FlyingIconUI::Active({x, y});
    }
};

/// Icons that hop out of a point and fly to their counter.
class CampusAcquireEffectManager : public CachableBehaviour {
public:
    static constexpr int CREATE_EFFECT_NUM = 10;

    void Init();
    /// `onCompleted` runs once every icon has arrived, at once for none.
    void Play(CampusAcquireType type, int count, float x, float y, Action<> onCompleted);
    /// Every icon arrives now; when the scene is left (`isDispose`), without a sound.
    void Complete(bool isDispose);
    List<Ref<CampusAcquireEffectItemUI>> CanUseAcquireEffectList();
    void CreateAcquireEffect(int count);
    static void SetAcquireSprite(CampusAcquireType type, CampusAcquireEffectItemUI& icon);
    static bool HasNotEndTarget(CampusAcquireType type) { return type == CampusAcquireType::ITEM; }
    int PoolSize() const { return static_cast<int>(m_acquireEffectList.size()); }

private:
    void OnCreate() override { Init(); }
    void OnEnable() override { Init(); }
    void PlayEffect(const Ref<CampusAcquireEffectItemUI>& icon, CampusAcquireType type, Vec2 start,
                    float delay, Action<> onCompleted);
    void PlayArrivalSe();

    Ref<CampusAcquireEffectItemUI> m_acquireEffectUI;
    Ease m_bounceEase = Ease::Linear;
    Ease m_targetMoveEase = Ease::Linear;
    Vec2 m_playIntervalRange{0.1f, 0.3f};
    Curve m_bounceMoveYCurve;
    float m_bounceHeight = 100;
    Vec2 m_bounceDistanceRange{80, 170};
    float m_bounceDuration = 0.6f;
    float m_targetMoveInterval = 0.15f;
    float m_targetMoveDuration = 0.6f;
    Vec3 m_correctControlPoint{5, -25, 0};
    Ref<SceneNode> m_freeEndTarget, m_billingEndTarget, m_friendPointEndTarget, m_battleMedalEndTarget;
    SeType m_seType = SeType::COMMON_GET;
    float m_sePlayTime = 0.1f;
    KELM_FIELDS(m_acquireEffectUI, m_bounceEase, m_targetMoveEase, m_playIntervalRange, m_bounceMoveYCurve,
                m_bounceHeight, m_bounceDistanceRange, m_bounceDuration, m_targetMoveInterval,
                m_targetMoveDuration, m_correctControlPoint, m_freeEndTarget, m_billingEndTarget,
                m_friendPointEndTarget, m_battleMedalEndTarget, m_seType, m_sePlayTime)

    List<Ref<CampusAcquireEffectItemUI>> m_acquireEffectList;
    List<Tween> m_sequenceList;
    bool m_isInit = false;
    List<Ref<SceneNode>> m_endTargetList;
    bool m_isPlaySe = false;
    bool m_isDispose = false;
    int m_playEffectNum = 0;
};

/// A counter's pulse, with what was added or the mark of a full purse.
class AddRewardEffectUI : public CachableBehaviour {
public:
    void Play(u32 count, u32 amount, bool isMax);
    void Complete() { m_sequence.Kill(true); }

private:
    void OnCreate() override;
    void OnDestroy() override { m_sequence.Kill(); }

    Ref<Label> m_valueLabelUI, m_addCountLabelUI;
    Ref<SceneNode> m_maxSpriteUI;
    float m_easeScale = 1.25f;
    float m_scaleDuration = 0.1f;
    float m_clearInterval = 1.5f;
    Ease m_easeType = Ease::OutQuad;
    KELM_FIELDS(m_valueLabelUI, m_addCountLabelUI, m_maxSpriteUI, m_easeScale, m_scaleDuration,
                m_clearInterval, m_easeType)

    Tween m_sequence;
};

class AddRewardEffectManager : public CachableBehaviour {
public:
    void Play(CampusAcquireType type, u32 amount);
    void Complete();

private:
    Ref<AddRewardEffectUI> m_freeUI, m_billingUI, m_friendPointUI, m_battleMedalUI;
    KELM_FIELDS(m_freeUI, m_billingUI, m_friendPointUI, m_battleMedalUI)

    Ref<AddRewardEffectUI> m_playingUI;
};

/// Lists the items that an event gave.
class ReceiveResultUI : public CachableBehaviour {
public:
    void Open(const Ptr<RewardData>& reward, Action<> onClosed);
    void Open(const PtrList<RewardData>& rewards, Action<> onClosed);

private:
    Ref<UIDialog> m_uiDialog;
    Ref<Label> m_titleLabelUI, m_infoLabelUI;
    Ref<RewardListUI> m_rewardListUI;
    Ref<UIButtonEvent> m_okButtonUI;
    KELM_FIELDS(m_uiDialog, m_titleLabelUI, m_infoLabelUI, m_rewardListUI, m_okButtonUI)
};

/// What the player gets for watching an event, presented once its talk has ended.
class CampusEffectController : public CachableBehaviour {
public:
    /// A reward that is neither item nor currency has no effect, and calls back at once.
    void Play(const CampusEventMst& event, float x, float y, Action<> onCompleted);
    void PlayCurrency(const Ptr<RewardData>& reward, float x, float y, Action<> onCompleted);
    void PlayItem(const Ptr<RewardData>& reward, float x, float y, Action<> onCompleted);
    static CampusAcquireType GetCurrencyType(const RewardData& reward);
    void Complete(bool isDispose);

private:
    Ref<CampusAcquireEffectManager> m_acquireEffectManager;
    Ref<AddRewardEffectManager> m_addRewardEffectManager;
    Ref<ReceiveResultUI> m_receiveResultUI;
    KELM_FIELDS(m_acquireEffectManager, m_addRewardEffectManager, m_receiveResultUI)
};

} // namespace kelm::campus
