#pragma once

#include "core/bounded_value.h"
#include "core/settings/saved_settings.h"
#include "live_kit/frame/live_ui_scene_base.h"
#include "live_kit/hud/live_effects.h"
#include "live_kit/song/live_voice_player.h"
#include "platform/widgets/widget_tweens.h"

namespace kelm {

class AppealDeckData;
class RandomGenerator;
class UnitInfo;

/// The screen of a live without a rival: a hand of appeals that cost nothing, and the display types of
/// `FreeLiveUiType`, whose hidden forms pause by a tap area. Its layout adds `invisiblePauseButtonUI`,
/// `pauseFilterUI` and `pauseTextTweener` to the `LiveScreen` piece.
class FreeLiveUISceneBase : public LiveUISceneBase {
public:
    /// Plays the card of a hand slot, and draws the next one into it.
    void RequestLiveAppeal(DeckCardType slot);
    /// Speaks and has the stage perform the card, through `UseAppeal` or its like.
    virtual void RequestLiveAppeal(const AppealCardData& card) = 0;
    /// Plays the special appeal when there is one and a draw from the live's generator is at least the
    /// rate, and otherwise a hand card chosen at random.
    void RandomRequestAppeal(float spAppealRate);
    using LiveUISceneBase::EndLive;

protected:
    struct Stage {
        u32 MusicId = 0;
        Ptr<UnitInfo> Unit;
        FreeLiveUiType UiType = FreeLiveUiType::SHOW;
    };

    /// Takes the kind's scene data.
    virtual Stage TakeStage() = 0;
    /// Whether the deck is shuffled; otherwise the cards come in the unit's order.
    virtual bool IsShuffled() const = 0;
    /// Whether the hand is given the unit's main cards.
    virtual bool IsHandGivenMainCards() const = 0;

    /// `m_isAppeal` has changed.
    virtual void OnChangedAppeal();
    /// The widgets are set up.
    virtual void OnInitialized() {}

    const Ptr<UnitInfo>& Unit() const { return m_unitInfo; }
    FreeLiveUiType UiType() const { return m_uiType; }
    Ptr<AppealCardData> m_spAppealData;
    /// Made for the unit's main card.
    LiveVoicePlayer m_voicePlayer;

    /// Hides the call timing display.
    void OnAwake() override;
    void OnEndLive() override;
    /// Lets go of the HUD's shared caches: the synced animations and the idols' faces and cut-ins.
    void OnRelease() override;

private:
    /// The song, the unit and the display type; the hand's cards and deck, and the voices.
    void TakeSceneData() final;
    /// The pause areas, the special appeal and the hand.
    void RegisterKindEvent() final;
    /// The song's credits and dialog texts, the hand, the special appeal, the display type and the test mode;
    /// then the song's row for the calls.
    Song Init() final;
    bool IsSongShownInInit() const final { return true; }
    bool IsCallCountIgnored() const final { return true; }
    bool IsOpeningClockSetAfterItsChain() const final { return true; }
    void InitAppeals();
    void InitDisplay(FreeLiveUiType type);
    void OnReleasedPauseFilter();
    void EnablePauseAreas(bool enabled);

    Ref<UIButtonEvent> m_pauseFilterUI, m_invisiblePauseButtonUI;
    Ref<WidgetTween> m_pauseTextTweener;
    /// The verdicts on calls, where the layout has them; hidden from the start.
    OptionalRef<CallTimingUI> m_callTimingUI;

    u32 m_musicId = 0;
    Ptr<MusicMst> m_music;
    Ptr<UnitInfo> m_unitInfo;
    FreeLiveUiType m_uiType = FreeLiveUiType::SHOW;
    /// The main cards' appeals, then the under cards'.
    PtrList<AppealCardData> m_appealDataList;
    /// The live's own generator, seeded as the live is set up where the deck is shuffled: the shuffles and
    /// the automatic run's choice of the special appeal draw from it; the hand picks its card from the shared
    /// one, as does that choice without a generator of its own.
    Ptr<RandomGenerator> m_dice;
    Ptr<AppealDeckData> m_appealDeckData;
    /// 9 of 9, and never spent.
    FloatValue m_apData{9, 0, 9};
    KELM_MORE_FIELDS(LiveUISceneBase, m_pauseFilterUI, m_invisiblePauseButtonUI, m_pauseTextTweener,
                     m_callTimingUI)
};

} // namespace kelm
