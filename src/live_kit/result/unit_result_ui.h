#pragma once

#include "core/enums/live_rank.h"
#include "core/enums/param_type.h"
#include "core/scene/cachable_behaviour.h"
#include "live_kit/result/effect_sound.h"
#include "live_rules/voltage_data.h"
#include "platform/tween/tween.h"

namespace kelm {

class AnimeEventHandler;
class Label;
class Sprite;
class Widget;

/// A side's record, for a result screen that was given its scores alone.
inline Ptr<ILiveScoreData> ScoreDataOf(const Scores& scores) {
    return New<DummyScoreData>(scores.Vocal, scores.Dance, scores.Style);
}

/// The content of one side's panel: its own records, and the other side's, against which it wins or loses.
struct UnitResultUIData {
    UnitResultUIData() = default;
    UnitResultUIData(bool isHost, string name, Ptr<ILiveScoreData> myScoreData,
                     Ptr<ILiveScoreData> rivalScoreData, const VoltageRates& myVoltageData,
                     const VoltageRates& rivalVoltageData, LiveRank liveRank);

    bool m_isHost = false; ///< This side takes a tied param.
    string m_name;
    Ptr<ILiveScoreData> m_myScoreData = New<DummyScoreData>(), m_rivalScoreData = New<DummyScoreData>();
    VoltageRates m_myVoltageData{}, m_rivalVoltageData{};
    /// Shown only where the list's show asks for it.
    LiveRank m_liveRank = LiveRank::E;
};

/// One side's panel. `SetDisp` leaves it blank; the list's show brings in each part, and `Complete` all of
/// them.
class UnitResultUI : public CachableBehaviour {
public:
    void SetDisp(const UnitResultUIData& data);
    const UnitResultUIData& Data() const { return m_data; }
    bool IsWin() const { return m_isWin; }
    /// The final picture at once, as a skip leaves it.
    void Complete();

    /// The row of a param slides in.
    Tween GetVoltageTween(PARAM_TYPE type) const;
    Tween GetVocalTween() const { return GetVoltageTween(PARAM_TYPE::VOCAL); }
    Tween GetDanceTween() const { return GetVoltageTween(PARAM_TYPE::DANCE); }
    Tween GetStyleTween() const { return GetVoltageTween(PARAM_TYPE::STYLE); }
    /// The total counts up from 0, after `delay`.
    Tween GetTotalTween(float duration, float delay = 0) const;

    /// The win or lose mark lands; it stays once its animation ends.
    void PlayResultIconAnim();
    void PlayScoreTitleEffect();
    /// The rates turn pink where this side has won, and a crown comes down on each of those.
    void PlayCrownMarkEffect(Action<> onPlayEffect = {});
    /// The rank lands, if this panel shows it; `onPlaySound` hears whether it is an S.
    void PlayScoreRankEffect(Action<bool> onPlaySound = {});
    /// Whether this panel shows its rank; `UnitResultUIList::Play` decides.
    void SetIsPlayScoreRankEffect(bool isPlay) { m_isPlayScoreRankEffect = isPlay; }
    bool IsPlayScoreRankEffect() const { return m_isPlayScoreRankEffect; }

    /// The live's own rule for a param, so that the panels agree with the live's outcome.
    static bool IsWin(bool isHost, int myVoltageRate, int rivalVoltageRate) {
        return ILiveVoltageDataExt::IsWinImpl(isHost, myVoltageRate, rivalVoltageRate);
    }
    /// The share `value` of the score, in whole points.
    static void OnUpdateScore(const Ref<Label>& label, i64 score, double value);

private:
    void OnCreate() override { Init(); }

    template <class T>
    using ParamMap = std::unordered_map<PARAM_TYPE, T, ParamTypeComparer, ParamTypeComparer>;

    /// The lookup tables, once.
    void Init();
    /// Ends every animation of the panel, each leaving its part shown, and puts out the rank's flash.
    void StopAnims();
    /// Pink where won, and black where lost.
    void SetRateColors();

    Ref<Sprite> m_resultIconUI;
    Ref<Label> m_nameLabelUI;
    Ref<Widget> m_vocalScoreBaseUI, m_danceScoreBaseUI, m_styleScoreBaseUI;
    Ref<Label> m_vocalScoreUI, m_danceScoreUI, m_styleScoreUI;
    Ref<Widget> m_vocalCrownMarkUI, m_danceCrownMarkUI, m_styleCrownMarkUI;
    Ref<Widget> m_scoreTitleUI;
    Ref<Label> m_totalScoreUI;
    Ref<Sprite> m_totalRankUI;
    // The local x of a row's slide.
    float m_moveFrom = 0, m_moveTo = 0;
    float m_moveDuration = 0.25f;
    Ease m_moveEase = Ease::Linear;
    Ref<AnimeEventHandler> m_winAnim, m_loseAnim, m_scoreTitleAnim;
    Ref<AnimeEventHandler> m_vocalCrownMarkAnim, m_danceCrownMarkAnim, m_styleCrownMarkAnim;
    Ref<AnimeEventHandler> m_scoreRankSAnim, m_scoreRankDefaultAnim;
    /// The rank's letter and its glow, which both rank animations move.
    Ref<Sprite> m_scoreRankIconUI, m_scoreRankIconAddUI;

    /// NONE has no row.
    ParamMap<Ref<Widget>> m_scoreBaseUIList;
    /// NONE is the total.
    ParamMap<Ref<Label>> m_scoreLabelUIList;
    ParamMap<Ref<Widget>> m_crownMarkUIList;
    ParamMap<Ref<AnimeEventHandler>> m_crownMarkAnimList;
    UnitResultUIData m_data;
    /// This side's own records, of `m_data`.
    Ptr<ILiveScoreData> m_myScoreData = New<DummyScoreData>();
    VoltageRates m_myVoltageData{};
    bool m_isInit = false;
    std::array<bool, 3> m_isWinList{}; ///< Vocal, dance and style.
    bool m_isWin = false;
    bool m_isPlayScoreRankEffect = false;
    KELM_FIELDS(m_resultIconUI, m_nameLabelUI, m_vocalScoreBaseUI, m_danceScoreBaseUI, m_styleScoreBaseUI,
                m_vocalScoreUI, m_danceScoreUI, m_styleScoreUI, m_vocalCrownMarkUI, m_danceCrownMarkUI,
                m_styleCrownMarkUI, m_scoreTitleUI, m_totalScoreUI, m_totalRankUI, m_moveFrom, m_moveTo,
                m_moveDuration, m_moveEase, m_winAnim, m_loseAnim, m_scoreTitleAnim, m_vocalCrownMarkAnim,
                m_danceCrownMarkAnim, m_styleCrownMarkAnim, m_scoreRankSAnim, m_scoreRankDefaultAnim,
                m_scoreRankIconUI, m_scoreRankIconAddUI)
};

/// Puts a rank animation's pose on the rank's letter and glow. Both rank animations move the same two
/// sprites, which therefore sit beside them: an animation reaches only what lies below it, and each one hides
/// its own object while it does not play.
class ScoreRankIconPose : public Component {
    void OnFieldsAnimated() override;

    Ref<Sprite> m_scoreRankIconUI, m_scoreRankIconAddUI;
    float m_iconScale = 1, m_iconAlpha = 0;
    float m_addScale = 1, m_addAlpha = 0;
    KELM_FIELDS(m_scoreRankIconUI, m_scoreRankIconAddUI, m_iconScale, m_iconAlpha, m_addScale, m_addAlpha)
};

/// Both sides' panels and the versus mark between them.
class UnitResultUIList : public CachableBehaviour {
public:
    /// Fills both panels.
    void SetDisp(const UnitResultUIData& mine, const UnitResultUIData& rival) {
        SetMyUnitResultUIDisp(mine);
        SetRivalUnitResultUIDisp(rival);
    }

    /// Ends what runs, and parks the frame out of sight with the versus mark clear.
    void Ready();
    void SetMyUnitResultUIDisp(const UnitResultUIData& data) { m_myUnitResultUI->SetDisp(data); }
    void SetRivalUnitResultUIDisp(const UnitResultUIData& data) { m_rivalUnitResultUI->SetDisp(data); }
    /// Plays the show after `Ready` and both panels' data, with each side's rank or not, in unscaled time but
    /// in a test run. `onCompleted` follows its end, not a `Complete`.
    void Play(bool isWin, bool isPlayScoreRankEffectMy, bool isPlayScoreRankEffectRival,
              Action<> onCompleted);
    /// Both panels in their final state, without the announcement.
    void Complete();

private:
    void OnDestroy() override { m_seqence.Kill(); }
    TweenSequence BuildSequence(bool isWin, Action<> onCompleted);
    void StopAnims();

    Ref<SceneObject> m_baseUI;
    Ref<UnitResultUI> m_myUnitResultUI, m_rivalUnitResultUI;
    Ref<Widget> m_vsIconUI;
    Ref<AnimeEventHandler> m_vsIconAnim, m_screenWinAnim, m_screenLoseAnim;
    EffectSeController m_vsIconAnimSound, m_scoreItemAnimSound, m_crownMarkAnimSound, m_screenWinAnimSound,
        m_screenLoseAnimSound, m_resultIconAnimSound, m_scoreTitleAnimSound;
    /// An S has a jingle.
    EffectJingleController m_scoreRankSAnimSound;
    EffectSeController m_scoreRankDefaultAnimSound, m_windowAnimSound;
    // Seconds, and the local y of the frame's drop.
    float m_delay = 0.2f;
    float m_scoreInterval = 0.1f;
    float m_totalScoreDuration = 0.7f;
    float m_moveFrom = 700, m_moveTo = 0;
    float m_moveDuration = 0.45f;
    Ease m_moveEase = Ease::OutBack;
    float m_moveInterval = 0;
    float m_vsIconAnimInterval = 0.1f;
    float m_scoreLabelAnimInterval = 0.3f;
    float m_crownMarkAnimInterval = 0.3f;
    float m_screenResultAnimInterval = 1.5f;
    float m_resultIconAnimInterval = 0.1f;
    float m_scoreTitleAnimInterval = 0.1f;
    float m_totalScoreAnimInterval = 0.2f;
    float m_scoreRankAnimInterval = 0;
    TweenSequence m_seqence;
    KELM_FIELDS(m_baseUI, m_myUnitResultUI, m_rivalUnitResultUI, m_vsIconUI, m_vsIconAnim, m_screenWinAnim,
                m_screenLoseAnim, m_vsIconAnimSound, m_scoreItemAnimSound, m_crownMarkAnimSound,
                m_screenWinAnimSound, m_screenLoseAnimSound, m_resultIconAnimSound, m_scoreTitleAnimSound,
                m_scoreRankSAnimSound, m_scoreRankDefaultAnimSound, m_windowAnimSound, m_delay,
                m_scoreInterval, m_totalScoreDuration, m_moveFrom, m_moveTo, m_moveDuration, m_moveEase,
                m_moveInterval, m_vsIconAnimInterval, m_scoreLabelAnimInterval, m_crownMarkAnimInterval,
                m_screenResultAnimInterval, m_resultIconAnimInterval, m_scoreTitleAnimInterval,
                m_totalScoreAnimInterval, m_scoreRankAnimInterval)
};

} // namespace kelm
