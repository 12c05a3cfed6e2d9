#include "multiplay/coop_live/coop_live_ui_scene.h"

#include "content/sound/se_player.h"
#include "core/names/live_atlas.h"
#include "live_kit/hud/live_effects.h"
#include "live_kit/hud/live_number.h"
#include "live_kit/hud/stamps.h"
#include "live_kit/versus/versus_ui_scene_base.h"
#include "master/live/music.h"
#include "multiplay/coop_live/coop_live_utils.h"
#include "multiplay/coop_live/other_player_info_ui.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"

namespace kelm::coop_live {

/// The co-op screen: the versus screen of my seat against the rival, with the other four members' lines and
/// the stamps. It cannot be paused, given up or skipped.
class CoopLiveUIScene : public VersusUISceneBase, public LiveUISceneOf<CoopLiveUIScene> {
public:
    /// Redraws the line of the member at that position.
    void OnRecvUnitMembetNotify(POSITION_TYPE position) { m_otherPlayerInfoUIList->UpdateDisp(position); }
    void PlayStamp(u64 userId, u32 stampId) { m_otherPlayerInfoUIList->PlayStamp(userId, stampId); }

    void OnUpdateVoltageRate(Action<> onUpdate) { m_onUpdateVoltageRate = std::move(onUpdate); }
    void OnUpdateRivalVoltageRate(Action<> onUpdate) { m_onUpdateRivalVoltageRate = std::move(onUpdate); }
    void OnReleasedStampButtonUI(Action<const Ptr<StampMst>&> onReleased) {
        m_onReleasedStampButtonUI = std::move(onReleased);
    }

    void OnRecvMyChangeTarget(POSITION_TYPE position, PARAM_TYPE target) {
        m_match->ApplyTarget(position, target);
    }
    void OnRecvRivalChangeTarget(PARAM_TYPE target) { m_match->ApplyRivalTarget(target); }
    /// Mine shows on my panel, and then its points count; the others' show nothing but their points.
    void OnRecvMyUseNormalAppeal(POSITION_TYPE position, const LiveAppealDataP& move) {
        const Ptr<LivePlayerData> seat = SeatAt(position);
        if (!seat) return;
        if (seat == m_myPlayerData) ShowNormalAppeal(true, seat->TargetType(), ScoresOf(move));
        m_match->ApplyNormalAppeal(position, move);
    }
    void OnRecvRivalUseNormalAppeal(const LiveAppealDataP& move) {
        ShowNormalAppeal(false, m_rivalPlayerData->TargetType(), ScoresOf(move));
        m_match->ApplyRivalNormalAppeal(move);
    }

    /// The appeal plays, and then its points count. A special appeal plays on the stage, and so does each of
    /// mine: only mine keeps the player from appealing until it is over.
    void OnRecvMyUseAppeal(POSITION_TYPE position, const LiveAppealDataP& move) {
        ShowRelayedAppeal(true, position, move);
        m_match->ApplyAppeal(position, move);
    }
    void OnRecvRivalUseAppeal(POSITION_TYPE position, const LiveAppealDataP& move) {
        ShowRelayedAppeal(false, position, move);
        m_match->ApplyRivalAppeal(position, move);
    }

private:
    /// First of the screen's reactions: a side's rates go out as its flag turns false, at the end of a frame
    /// in which its voltage moved.
    void RegisterKindEvent() override {
        m_isChangedMyVoltageRate.mChangedFalse = Weak(this, [this] {
            if (m_onUpdateVoltageRate) m_onUpdateVoltageRate();
        });
        m_isChangedRivalVoltageRate.mChangedFalse = Weak(this, [this] {
            if (m_onUpdateRivalVoltageRate) m_onUpdateRivalVoltageRate();
        });
    }

    Song Init() override {
        if (!CoopLiveUIDoor::door.HasData())
            Throw(ErrorKind::InvalidOperation, "CoopLiveUIScene is loaded by CoopLiveScene only");
        const CoopLiveUISceneData& data = *CoopLiveUI::SceneData();
        // The live as the record gives it; the match is made of the same players and units, and the tick
        // sums the record's damage and score lists before the voltage moves.
        m_myPositionType = data.m_myPositionType;
        m_myUnitData = data.m_myUnitData;
        m_rivalUnitData = data.m_rivalUnitData;
        m_myUnitPlayerDataDict = data.m_myUnitPlayerDataDict;
        m_rivalPlayerData = data.m_rivalPlayerData;
        m_myUnitDamageList = data.m_myUnitDamageList;
        m_myUnitScoreList = data.m_myUnitScoreList;
        m_myPlayerData = SeatAt(m_myPositionType);
        if (!m_myPlayerData || !m_rivalPlayerData || !m_myUnitDamageList || !m_myUnitScoreList)
            Throw(ErrorKind::InvalidOperation,
                  "CoopLiveUIScene needs my seat, the rival and the unit's sums");
        m_otherPlayerDataList = CoopLiveUtils::GetOtherPlayerData(m_myUnitPlayerDataDict, m_myPositionType);
        m_match = data.m_match;
        const Ptr<MusicMst> music = MusicTable::FindAtMusicId(data.m_musicId);
        MakeVoicePlayer(*m_myPlayerData);
        WireMatch(m_match, data.m_isUseCardEffect);
        // After the rest of each side's reactions to its voltage.
        m_myPlayerData->VoltageData()->OnUpdate += Weak(this, [this] { m_isChangedMyVoltageRate.True(); });
        m_rivalPlayerData->VoltageData()->OnUpdate +=
            Weak(this, [this] { m_isChangedRivalVoltageRate.True(); });
        m_stampButtonUI->mReleased = Weak(this, &CoopLiveUIScene::OpenStampDialog);
        m_stampButtonUI->mReleasedForSound.Set([] { SeTypeExt::Play(SeType::LIVE_DECISION_01); });
        // The first look, once everything is wired: the first targets already run their reactions.
        ShowSong({music});
        SetFirstTargets();
        ShowVoltage();
        ShowSides();
        m_otherPlayerInfoUIList->SetDisp(m_otherPlayerDataList);
        m_appealButtonUIList->SetAppealChecker(&m_isAppeal);
        ShowHand();
        GrayOutHand();
        UpdateSpAppealButton();
        ShowTargetSelector();
        ShowVoltageBaseValues();
        return {music};
    }

    bool IsSongShownInInit() const override { return true; }

    void ShowRelayedAppeal(bool isUnit, POSITION_TYPE position, const LiveAppealDataP& move) {
        const Ptr<LivePlayerData> player = isUnit ? SeatAt(position) : m_rivalPlayerData;
        if (!player) return;
        // The main card of that side's unit at that position, as the match applies it.
        const Ptr<LiveCardData> card = (isUnit ? m_myUnitData : m_rivalUnitData)->GetMainCard(position);
        if (!card) return;
        // A peer whose tables differ may name an appeal that has no row here: the move is left out, as the
        // match leaves out its points, rather than ending the live.
        const Ptr<LiveAppealMst> appeal = LiveAppealTable::FindAtLiveAppealId(move.live_appeal_id);
        if (!appeal) return;
        const bool isSpecial = appeal->AppealType() == APPEAL_TYPE::SPECIAL;
        const bool isMyUse = isUnit && player == m_myPlayerData;
        if (isUnit && (isMyUse || isSpecial)) {
            UseAppeal(position, move.live_appeal_id, isMyUse);
            VoicePlayer().PlayAppealVoice(card, appeal);
        }
        VersusUISceneBase::ShowRelayedAppeal(isUnit, *player, card, move);
    }

    /// The co-op live reports no call timing, so its widget stays hidden.
    void OnAwake() override {
        VersusUISceneBase::OnAwake();
        m_callTimingUI->SetActive(false);
    }

    bool CanPause() const override { return false; }
    bool CanSkip() const override { return false; }
    bool IsAutoShutAtEnd() const override { return false; }
    /// Last: the two rate flags' reactions are taken out and the flags disposed, then the appeal history. The
    /// live scene disposes the sides and the unit's sums.
    void ReleaseMatch() override {
        for (SelectableBool* flag : {&m_isChangedMyVoltageRate, &m_isChangedRivalVoltageRate}) {
            flag->mChangedFalse = {};
            flag->Dispose();
        }
        VersusUISceneBase::ReleaseMatch();
    }

    /// The players, then the unit's sums and the voltage; they stand still while the live is paused.
    void UpdateLive() override {
        if (IsPause()) return ReportRates();
        m_match->UpdatePlayers();
        UpdateSums();
    }
    /// Moves that arrive once the song is over still move the voltage, which the host reports.
    void UpdateEnded() override { UpdateSums(); }
    /// The unit's damage, then its score, summed from the five seats; both sides' voltage from them; then the
    /// rates reported.
    void UpdateSums() {
        m_myUnitDamageList->Sum();
        m_myUnitScoreList->Sum();
        m_match->UpdateRates();
        ReportRates();
    }
    /// At most once a frame each, and only for a side whose voltage moved in it.
    void ReportRates() {
        m_isChangedMyVoltageRate.SetValueIfNotEqual(false);
        m_isChangedRivalVoltageRate.SetValueIfNotEqual(false);
    }

    void OpenStampDialog() {
        m_stampSelectUI->Open(Weak(this, [this](const Ptr<StampMst>& stamp) {
            if (!stamp) return;
            if (m_onReleasedStampButtonUI) m_onReleasedStampButtonUI(stamp);
            // The lines are the other members', so my own stamp shows on none of them.
            PlayStamp(m_myPlayerData->UserId(), stamp->StampId());
        }));
    }

    void OnClearSceneData() override { CoopLiveUIDoor::door.Release(); }

    /// Once the bundle has gone, with the frame's callbacks: the screen's own, then the match.
    void OnReleased() override {
        m_onReleasedStampButtonUI = {};
        m_onUpdateVoltageRate = {};
        m_onUpdateRivalVoltageRate = {};
        m_otherPlayerDataList = {};
        m_myUnitPlayerDataDict = {};
        m_myPlayerData = m_rivalPlayerData = {};
        m_myUnitDamageList = m_myUnitScoreList = {};
        VersusUISceneBase::OnReleased();
    }

    Ref<OtherPlayerInfoUIList> m_otherPlayerInfoUIList;
    Ref<UIButtonEvent> m_stampButtonUI;
    Ref<StampSelectUI> m_stampSelectUI;
    Ref<CallTimingUI> m_callTimingUI;
    /// Empty where the record has no player at that position.
    Ptr<LivePlayerData> SeatAt(POSITION_TYPE position) const {
        const auto seat = m_myUnitPlayerDataDict.find(position);
        return seat == m_myUnitPlayerDataDict.end() ? nullptr : seat->second;
    }

    Ptr<CoopLiveMatch> m_match;
    POSITION_TYPE m_myPositionType = POSITION_TYPE::CENTER;
    Ptr<UnitInfo> m_myUnitData, m_rivalUnitData;
    CoopLiveUISceneData::PlayerDict m_myUnitPlayerDataDict;
    Ptr<LivePlayerData> m_myPlayerData, m_rivalPlayerData;
    /// The unit's sums of its five seats' damage and score, the live scene's, summed each frame.
    Ptr<LiveScoreManager> m_myUnitDamageList, m_myUnitScoreList;
    /// The four other members, in seat order.
    List<Ptr<LivePlayerData>> m_otherPlayerDataList;
    /// Set when that side's voltage moves; turned false at the end of every frame.
    SelectableBool m_isChangedMyVoltageRate, m_isChangedRivalVoltageRate;
    Action<const Ptr<StampMst>&> m_onReleasedStampButtonUI;
    Action<> m_onUpdateVoltageRate, m_onUpdateRivalVoltageRate;
    KELM_MORE_FIELDS(VersusUISceneBase, m_otherPlayerInfoUIList, m_stampButtonUI, m_stampSelectUI,
                     m_callTimingUI)
};
KELM_COMPONENT(CoopLiveUIScene)
KELM_SCREEN_CALL(CoopLiveUIDoor::instance, []() -> LiveUISceneBase* { return CoopLiveUIScene::Instance(); });

namespace CoopLiveUI {

string TargetSpriteName(PARAM_TYPE type) {
    switch (type) {
    case PARAM_TYPE::VOCAL: return LiveAtlas::multi_tip_vo;
    case PARAM_TYPE::DANCE: return LiveAtlas::multi_tip_da;
    case PARAM_TYPE::STYLE: return LiveAtlas::multi_tip_st;
    default: return "none";
    }
}

// The member panel's own icons: fixed here so that an edit of the shared icon table leaves the panel as it
// is.
string PositionSpriteName(POSITION_TYPE position, bool isCom) {
    string plain;
    switch (position) {
    case POSITION_TYPE::CENTER: plain = "icon_positionsort_crown"; break;
    case POSITION_TYPE::LEFT_FRONT: plain = "icon_positionsort_spade"; break;
    case POSITION_TYPE::RIGHT_FRONT: plain = "icon_positionsort_heart"; break;
    case POSITION_TYPE::LEFT_SIDE: plain = "icon_positionsort_club"; break;
    case POSITION_TYPE::RIGHT_SIDE: plain = "icon_positionsort_diamond"; break;
    default: return "none";
    }
    return isCom ? plain : "multi_" + plain;
}

bool IsValid() {
    return CoopLiveUIScene::Instance() != nullptr;
}

bool IsLoaded() {
    const CoopLiveUIScene* scene = CoopLiveUIScene::Instance();
    return scene && scene->IsInitialized();
}

void OnRecvUnitMembetNotify(POSITION_TYPE position) {
    if (CoopLiveUIScene* scene = CoopLiveUIScene::Instance()) scene->OnRecvUnitMembetNotify(position);
}

void PlayStamp(u64 userId, u32 stampId) {
    if (CoopLiveUIScene* scene = CoopLiveUIScene::Instance()) scene->PlayStamp(userId, stampId);
}

namespace {
template <class F>
void WithScreen(F&& act) {
    if (CoopLiveUIScene* screen = CoopLiveUIScene::Instance()) act(*screen);
}
} // namespace

void SetLiveControlType(LiveControlType controlType) {
    WithScreen([&](CoopLiveUIScene& screen) { screen.SetLiveControlType(controlType); });
}
void OnUpdateVoltageRate(Action<> onUpdate) {
    WithScreen([&](CoopLiveUIScene& screen) { screen.OnUpdateVoltageRate(std::move(onUpdate)); });
}
void OnUpdateRivalVoltageRate(Action<> onUpdate) {
    WithScreen([&](CoopLiveUIScene& screen) { screen.OnUpdateRivalVoltageRate(std::move(onUpdate)); });
}
void OnReleasedStampButtonUI(Action<const Ptr<StampMst>&> onReleased) {
    WithScreen([&](CoopLiveUIScene& screen) { screen.OnReleasedStampButtonUI(std::move(onReleased)); });
}
void OnRecvMyChangeTarget(POSITION_TYPE position, PARAM_TYPE target) {
    WithScreen([&](CoopLiveUIScene& screen) { screen.OnRecvMyChangeTarget(position, target); });
}
void OnRecvRivalChangeTarget(PARAM_TYPE target) {
    WithScreen([&](CoopLiveUIScene& screen) { screen.OnRecvRivalChangeTarget(target); });
}
void OnRecvMyUseNormalAppeal(POSITION_TYPE position, const LiveAppealDataP& move) {
    WithScreen([&](CoopLiveUIScene& screen) { screen.OnRecvMyUseNormalAppeal(position, move); });
}
void OnRecvRivalUseNormalAppeal(const LiveAppealDataP& move) {
    WithScreen([&](CoopLiveUIScene& screen) { screen.OnRecvRivalUseNormalAppeal(move); });
}
void OnRecvMyUseAppeal(POSITION_TYPE position, const LiveAppealDataP& move) {
    WithScreen([&](CoopLiveUIScene& screen) { screen.OnRecvMyUseAppeal(position, move); });
}
void OnRecvRivalUseAppeal(POSITION_TYPE position, const LiveAppealDataP& move) {
    WithScreen([&](CoopLiveUIScene& screen) { screen.OnRecvRivalUseAppeal(position, move); });
}

} // namespace CoopLiveUI

} // namespace kelm::coop_live
