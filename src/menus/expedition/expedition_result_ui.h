#pragma once

#include "content/sound/sound_controller.h"
#include "core/enums/se_type.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"
#include "ui/buttons/button_event.h"
#include "ui/effects/animation_players.h"
#include "ui/effects/motion_effects.h"
#include "ui/icons/card_icon.h"
#include "ui/layout/layout_helpers.h"
#include "ui/popups/dear_max.h"
#include "ui/text/label_ext.h"
#include "userdata/quests/expedition_data.h"

namespace kelm::expedition {

/// The jingle and the animation of an expedition's grade.
class SuccessEffect : public CachableBehaviour {
public:
    /// A grade of none plays nothing and completes at once.
    void Play(EXPEDITION_SUCCESS_TYPE type, Action<> onCompleted);

private:
    Ref<SceneObject> m_jingleOwner;
    Ref<AnimePlayer> m_normalAnime, m_greatAnime;
    float m_jingleNormalDelay = 0.2f, m_jingleGreatDelay = 0.2f;
    SoundController m_jingle;
    KELM_FIELDS(m_jingleOwner, m_normalAnime, m_greatAnime, m_jingleNormalDelay, m_jingleGreatDelay)
};

/// A card's affection, counting up from its old value to its new one.
class ResultCardDearUI : public CachableBehaviour {
public:
    void SetDisp(const CardData& card, u32 gain);
    /// Null for a card that was full already. `onMax` runs on each step at or past the maximum. The gauge
    /// sound stops once the sequence is let go, at its end or killed with the view's.
    Tween GetSequence(Action<> onMax, bool isGaugeSe);
    void OnUpdateNumber(float value, const Action<>& onMax);
    /// Shows the final value.
    void Complete();

private:
    Ref<Label> m_currentLabelUI, m_maxLabelUI;
    Ref<Sprite> m_barUI;
    Ref<UIOnceScale> m_numberPopUI;
    Ref<AnimeEventHandler> m_maxAnimeUI;
    float m_numberDuration = 1.2f;
    Ease m_numberEase = Ease::OutQuad;
    u32 m_oldDear = 0, m_nowDear = 0, m_maxDear = 1;
    bool m_isMaxDear = false;
    SoundController m_dearSeController;
    KELM_FIELDS(m_currentLabelUI, m_maxLabelUI, m_barUI, m_numberPopUI, m_maxAnimeUI, m_numberDuration,
                m_numberEase)
};

/// One card of the party, with its affection.
class ResultCardItemUI : public CachableBehaviour {
public:
    void SetDisp(const Ptr<CardData>& card, u32 gain);
    Tween GetDearSequence(Action<> onMax, bool isGaugeSe) {
        return m_dearUI->GetSequence(std::move(onMax), isGaugeSe);
    }
    void Complete() { m_dearUI->Complete(); }
    /// What the card shows as gained: 0 for one that was full.
    u32 AddDear() const { return m_addDear; }

private:
    Ref<UICardIconSimple> m_cardIconUI;
    Ref<ResultCardDearUI> m_dearUI;
    u32 m_addDear = 0;
    KELM_FIELDS(m_cardIconUI, m_dearUI)
};

/// What the party gained: each card's affection counts up together, OK cuts it short, and a second OK tells
/// of each card that became full on this trip.
class ExpeditionResultUI : public CachableBehaviour {
public:
    void UpdateDisp(const ExpeditionData& data);
    void Play(const ExpeditionData& data, Action<> next);
    /// Cuts the count-up short; its step never goes on.
    void Complete();

private:
    void OnCreate() override { Init(); }
    void OnDestroy() override { m_dearSequence.Kill(); }
    void Init();
    void PlayDearSequence(Action<> next);
    void PlayDearMaxSe();
    void OpenDearMaxDialog(Action<> next);

    Ref<Label> m_dearLabelUI;
    ContainerUI m_containerUI;
    Ref<UIButtonEvent> m_okButtonUI;
    Ref<DearMaxUI> m_dearMaxUI;
    SeType m_dearMaxSeType = SeType::DEAR_MAX;
    float m_sePlayTime = 0.1f;
    float m_dearTweenDelay = 0.2f;
    KELM_FIELDS(m_dearLabelUI, m_containerUI, m_okButtonUI, m_dearMaxUI, m_dearMaxSeType, m_sePlayTime,
                m_dearTweenDelay)

    List<Ref<ResultCardItemUI>> m_cells;
    bool m_isInit = false;
    Tween m_dearSequence;
    bool m_isCompleted = false;
    bool m_isPlayDearMaxSe = false;
    PtrList<CardData> m_dearMaxCardList;
};

} // namespace kelm::expedition
