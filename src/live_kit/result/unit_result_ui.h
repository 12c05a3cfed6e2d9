#pragma once

#include "core/enums/live_rank.h"
#include "live_rules/voltage_data.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace kelm {

class AnimeEventHandler;
class Label;
class Sprite;
class Widget;

struct UnitResultUIData {
    bool isHost = false; ///< This side takes a tied param.
    string name{};
    Scores score{};
    VoltageRates voltage{}, rivalVoltage{};
    /// Absent where no rank is shown.
    optional<LiveRank> rank{};
};

/// One side's panel. `SetDisp` leaves it blank, and each tween brings in a part.
class UnitResultUI : public Component {
public:
    void SetDisp(const UnitResultUIData& data);
    const UnitResultUIData& Data() const { return m_data; }

    Tween GetVoltageTween(int param) const;
    Tween GetCrownTween();
    Tween GetResultIconTween() const;
    /// Brings in the caption over the total.
    Tween GetScoreTitleTween() const;
    Tween GetTotalTween(float duration) const;
    /// None unless the rank is shown.
    Tween GetRankTween() const;
    /// Whether this panel shows its rank; `UnitResultUIList::Play` decides. A rank that the data leaves out
    /// is never shown.
    void SetIsPlayScoreRankEffect(bool isPlay) { m_isPlayScoreRankEffect = isPlay; }
    bool IsPlayScoreRankEffect() const { return m_isPlayScoreRankEffect && m_data.rank; }
    /// The final picture at once, as a skip leaves it.
    void Complete();

    /// A host takes a tie.
    static bool IsWin(bool isHost, int myVoltageRate, int rivalVoltageRate) {
        return isHost ? myVoltageRate >= rivalVoltageRate : myVoltageRate > rivalVoltageRate;
    }
    /// The share `value` of the score, in whole points.
    static void OnUpdateScore(const Ref<Label>& label, i64 score, double value);

private:
    bool IsWin(int param) const;

    Ref<Sprite> m_resultIconUI, m_totalRankUI;
    Ref<Label> m_nameLabelUI, m_totalScoreUI;
    Ref<Widget> m_scoreTitleUI;
    // Vocal, dance and style.
    List<Ref<Widget>> m_rows;
    List<Ref<Label>> m_rates;
    List<Ref<Widget>> m_crowns;
    // The local x of a row's slide.
    float m_moveFrom = 0, m_moveTo = 0;
    float m_moveDuration = 0.25f;
    Ease m_moveEase = Ease::Linear;
    UnitResultUIData m_data;
    bool m_isPlayScoreRankEffect = true;
    KELM_FIELDS(m_resultIconUI, m_totalRankUI, m_nameLabelUI, m_totalScoreUI, m_scoreTitleUI, m_rows, m_rates,
                m_crowns, m_moveFrom, m_moveTo, m_moveDuration, m_moveEase)
};

/// Both sides' panels and the announcement between them.
class UnitResultUIList : public Component {
public:
    /// Puts them off the screen.
    void SetDisp(const UnitResultUIData& mine, const UnitResultUIData& rival);
    /// The whole show, which starts by itself. Completing it leaves the final picture and plays no more
    /// sounds.
    TweenSequence GetSequence(bool isWin);
    /// Removes the announcement, for a skip.
    void StopEffects();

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
    void OnDestroy() override { m_sequence.Kill(); }

    TweenSequence m_sequence;
    Ref<SceneObject> m_baseUI;
    Ref<UnitResultUI> m_myUnitResultUI, m_rivalUnitResultUI;
    Ref<Widget> m_vsIconUI;
    Ref<AnimeEventHandler> m_screenWinAnim, m_screenLoseAnim;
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
    KELM_FIELDS(m_baseUI, m_myUnitResultUI, m_rivalUnitResultUI, m_vsIconUI, m_screenWinAnim,
                m_screenLoseAnim, m_delay, m_scoreInterval, m_totalScoreDuration, m_moveFrom, m_moveTo,
                m_moveDuration, m_moveEase, m_moveInterval, m_vsIconAnimInterval, m_scoreLabelAnimInterval,
                m_crownMarkAnimInterval, m_screenResultAnimInterval, m_resultIconAnimInterval,
                m_scoreTitleAnimInterval, m_totalScoreAnimInterval, m_scoreRankAnimInterval)
};

} // namespace kelm
