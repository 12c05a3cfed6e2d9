#pragma once

#include <functional>

#include "app/scene_base.h"
#include "content/sound/sound_controller.h"
#include "core/enums/gacha_type.h"
#include "core/enums/se_type.h"
#include "shop/gacha_effect/effect_data.h"

namespace kelm {
class GachaData;
class GachaResultData;
class UICardImage;
class UIItemIcon;
class UIButtonEvent;
class Animator;
class ResultReceiver;
struct GachaSpecialEffectRateMst;
struct GachaRiseupEffectRateMst;
} // namespace kelm

namespace kelm::gacha_effect {

class StageBgUI;
class FilmSetUI;

/// Stages a draw by the animator's states: each reward is a pass through the controller's reveal, and the
/// states report back through the receiver. The scene only picks the look; what was drawn came from the
/// server. In a layout, the root of Scenes/GachaEffectScene.xml.
class GachaEffectScene : public MenuSceneBase {
public:
    /// The sound with which a reward of `rarity` appears: N and R share one, SR has its own. SSR sounds from
    /// its state, and every other rarity, the plus ones too, has none (`SeType::NONE`).
    static SeType GetCardAppearSeType(RARITY rarity);
    /// Seconds after the reward's entry that its appearance sound starts; 0 for a rarity without one.
    float GetCardAppearSeDelay(RARITY rarity) const;

private:
    static constexpr float STOP_SE_FADE_TIME = 0.3f;

    void DoAwake() override;
    void DoLoadContent(Action<> onCompleted) override;
    void DoOnDestroy() override;

    int Length() const;
    GACHA_TYPE GachaType() const;
    void Play();
    /// Stages `length` rewards. The receiver's reports become these calls: `onStart` once, before the
    /// first state; `onChanged` with the reward whose state was entered; `onChangedCard` with the reward
    /// whose rise-up point was reached; `onExit` after a reward's state but the last, `onCompleted` after it.
    void DoPlay(int length, Action<> onStart, Action<int> onChanged, Action<int> onChangedCard,
                Action<> onExit, Action<> onCompleted);
    void OnStartEffect();
    /// The opening, drawn by weight among the rows of `list` for the best rarity; `act` gets the pattern and
    /// the great flag, and is not called without a pick.
    static void IsLotteryGrate(const List<Ptr<GachaSpecialEffectRateMst>>& list, RARITY targetRare,
                               const std::function<void(RarePattern, bool)>& act);
    /// Whether a reward of that rarity rises, drawn among the rows of `list` for the opening.
    static bool IsLotteryFloatee(const List<Ptr<GachaRiseupEffectRateMst>>& list, RarePattern rarePattern,
                                 bool isGreat, RARITY originRare);
    void SetStartEffectParam(RarePattern rarePattern, bool isGreat);
    void SetCardEffectParam(bool isFloatee, LastRarePattern lastRarePattern, u32 unitId);
    void OnTap();
    void SetStateParam(int num);
    float GetDelay(u32 unitId) const;
    void SetCardDisp(int num);
    void OnChangeCard(int num);
    void PlayCardAppearSe(int num);
    void PlayCheerLoopSe();
    void StopCheerLoopSe();
    void Skip();
    void OnComplete();

    Ref<SceneObject> m_animatorRoot, m_itemIconUIRoot;
    Ref<Animator> m_animator;
    Ref<ResultReceiver> m_receiver;
    Ref<UICardImage> m_cardImageUI;
    Ref<UIItemIcon> m_itemIconUI;
    Ref<StageBgUI> m_stageBgUI;
    Ref<FilmSetUI> m_filmSetUI;
    Ref<UIButtonEvent> m_skipButtonUI;
    float m_appearCardNorRSeDelay = 0.1f, m_appearCardSRSeDelay = 0.2f;         ///< Seconds.
    float m_delay1 = 0, m_delay2 = 0, m_delay3 = 0, m_delay4 = 0, m_delay5 = 0; ///< Seconds, per unit id.
    KELM_FIELDS(m_animatorRoot, m_animator, m_receiver, m_cardImageUI, m_itemIconUIRoot, m_itemIconUI,
                m_stageBgUI, m_filmSetUI, m_skipButtonUI, m_appearCardNorRSeDelay, m_appearCardSRSeDelay,
                m_delay1, m_delay2, m_delay3, m_delay4, m_delay5)

    List<EffectUIData> m_effectDataList;
    /// The rows of both reveal tables for this draw's gacha type and kind of draw, chosen as it starts.
    List<Ptr<GachaSpecialEffectRateMst>> m_spEffectMstList;
    List<Ptr<GachaRiseupEffectRateMst>> m_riseEffectMstList;
    Ptr<GachaData> m_gachaData;
    Ptr<GachaResultData> m_resultData;
    Action<> m_onCompleted;
    SoundController m_cheerLoopSound;
    int m_repeatCount = 0; ///< The reward whose appearance sound waits.
    SeType m_appearSeType = SeType::NONE;
    bool m_isPlayGachaShot = false, m_isPlayingCheerSe = false, m_isReadyAppearSe = false,
         m_isTapSkipButton = false, m_isMulti = false, m_isEnded = false;
};

} // namespace kelm::gacha_effect
