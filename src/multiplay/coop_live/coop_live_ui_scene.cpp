#include "multiplay/coop_live/coop_live_ui_scene.h"

#include "content/sound/se_player.h"
#include "core/names/live_atlas.h"
#include "live_kit/hud/live_number.h"
#include "live_kit/hud/stamps.h"
#include "live_kit/versus/versus_ui_scene_base.h"
#include "master/texts/enum_string.h"
#include "multiplay/coop_live/coop_live_utils.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"

namespace kelm::coop_live {

/// One of the other four members: name, points, target and position, and her stamps.
class OtherPlayerInfoUI : public Component {
public:
    void SetDisp(Ptr<LivePlayerData> player) {
        m_data = std::move(player);
        m_shown = {};
        if (m_data) m_scoreUI->SetDisp(m_data->ScoreData());
        UpdateDisp();
    }
    /// Writes only what has changed since it was last shown: it runs in every frame.
    void UpdateDisp() {
        if (!m_data) return;
        const Shown now{m_data->ScoreData()->GetTotal(), m_data->TargetType(), m_data->IsCom()};
        if (m_shown == now) return;
        if (m_shown.score != now.score) m_scoreUI->UpdateDisp();
        m_shown = now;
        m_userNameUI->SetText(m_data->UserName());
        m_targetTypeUI->SetSpriteName(CoopLiveUI::TargetSpriteName(now.target));
        m_positionIconUI->SetSpriteName(CoopLiveUI::PositionSpriteName(m_data->MainPosition(), now.isCom));
    }
    /// Whose line this is. A seat that the computer plays matches only where `withCom` says so.
    bool IsOf(u64 userId, bool withCom) const {
        return m_data && m_data->UserId() == userId && (withCom || !m_data->IsCom());
    }
    bool IsAt(POSITION_TYPE position, bool withCom) const {
        return m_data && m_data->MainPosition() == position && (withCom || !m_data->IsCom());
    }
    void PlayStamp(u32 stampId) { m_stampMessageUI->Play(stampId); }

private:
    Ref<Label> m_userNameUI;
    /// Counts to each new total, as the player's own score does.
    Ref<ScoreUI> m_scoreUI;
    Ref<Sprite> m_targetTypeUI, m_positionIconUI;
    Ref<StampMessageUI> m_stampMessageUI;
    struct Shown {
        i32 score = -1;
        PARAM_TYPE target = PARAM_TYPE::NONE;
        bool isCom = false;
        bool operator==(const Shown&) const = default;
    };
    Ptr<LivePlayerData> m_data;
    Shown m_shown;
    KELM_FIELDS(m_userNameUI, m_scoreUI, m_targetTypeUI, m_positionIconUI, m_stampMessageUI)
};
KELM_COMPONENT(OtherPlayerInfoUI)

/// The co-op screen: the versus screen of my seat against the rival, with the other four members' lines and
/// the stamps. It cannot be paused, given up or skipped.
class CoopLiveUIScene : public VersusUISceneBase {
public:
    /// Empty unless the live scene has loaded it.
    static CoopLiveUIScene* Current() {
        return dynamic_cast<CoopLiveUIScene*>(LiveUISceneBase::Instance().Get());
    }

    static constexpr size_t MAX_OTHER_PLAYER_NUM = 4;

    /// Every line.
    void UpdateDisp() {
        for (const Ref<OtherPlayerInfoUI>& line : m_infoUIList) line->UpdateDisp();
    }
    /// The first line of the member at that position, the computer's seats included.
    void UpdateDisp(POSITION_TYPE position) {
        for (const Ref<OtherPlayerInfoUI>& line : m_infoUIList)
            if (line->IsAt(position, true)) return line->UpdateDisp();
    }
    /// The same by user id.
    void UpdateDisp(u64 userId) {
        for (const Ref<OtherPlayerInfoUI>& line : m_infoUIList)
            if (line->IsOf(userId, true)) return line->UpdateDisp();
    }
    /// A special appeal plays on the stage, and so does each of mine: only mine keeps the player from
    /// appealing until it is over.
    void ShowRelayedAppeal(bool isUnit, POSITION_TYPE position, const LiveAppealDataP& move) {
        const Ptr<LivePlayerData> player = isUnit ? m_match->Seat(position) : m_match->Rival();
        if (!player) return;
        const Ptr<LiveCardData> card =
            isUnit ? player->MainCardData() : player->UnitInfo()->GetMainCard(position);
        const Ptr<LiveAppealMst> appeal = LiveAppealTable::FindAtLiveAppealId(move.live_appeal_id);
        if (!card || !appeal) return;
        const bool isMyUse = isUnit && player == m_match->Mine();
        if (isUnit && (isMyUse || appeal->AppealType == APPEAL_TYPE::SPECIAL)) {
            UseAppeal(position, move.live_appeal_id, isMyUse);
            LiveVoicePlayer::PlayAppealVoice(card->CharaId(), appeal);
        }
        VersusUISceneBase::ShowRelayedAppeal(isUnit, *player, card, move);
    }

    void PlayStamp(u64 userId, u32 stampId) {
        for (const Ref<OtherPlayerInfoUI>& line : m_infoUIList)
            if (line->IsOf(userId, false)) return line->PlayStamp(stampId);
    }
    /// The same by position.
    void PlayStamp(POSITION_TYPE position, u32 stampId) {
        for (const Ref<OtherPlayerInfoUI>& line : m_infoUIList)
            if (line->IsAt(position, false)) return line->PlayStamp(stampId);
    }

private:
    Song Init() override {
        if (!CoopLiveUIDoor::door.HasData())
            Throw(ErrorKind::InvalidOperation, "CoopLiveUIScene is loaded by CoopLiveScene only");
        CoopLiveUISceneData data = CoopLiveUIDoor::door.Take();
        m_match = data.m_match;
        m_onStamp = std::move(data.m_onStamp);
        Bind(m_match, data.m_isUseCardEffect);
        Mine().SetTargetTypeIfNotEquals(PARAM_TYPE::VOCAL);
        m_match->Rival()->SetTargetTypeIfNotEquals(PARAM_TYPE::VOCAL);
        SetLiveControlType(data.m_liveControlType);
        Mine().SetEnableAutoPlay(data.m_isEnableAutoPlay);
        m_myUserNameUI->SetText(m_match->Mine()->UserName());
        const List<Ptr<LivePlayerData>> others = CoopLiveUtils::GetOtherPlayerData(
            CoopLiveUtils::PlayerDataListToDictionary(m_match->Seats()), m_match->Mine()->MainPosition());
        for (size_t i = 0; i < m_infoUIList.size(); ++i)
            m_infoUIList[i]->SetDisp(i < others.size() ? others[i] : nullptr);
        m_stampButtonUI->mReleased = Weak(this, &CoopLiveUIScene::OpenStampDialog);
        m_stampButtonUI->mReleasedForSound.Set([] { SeTypeExt::Play(SeType::LIVE_DECISION_01); });
        return {data.m_music, SYSTEM_TEXT_ID::PRODUCE_LIVE_RETIRE_NOTE_OF_CAUTION};
    }

    bool CanPause() const override { return false; }
    bool CanSkip() const override { return false; }
    bool IsAutoShutAtEnd() const override { return false; }

    /// Moves that arrive once the song is over still move the voltage, which the host reports.
    void UpdateEnded() override {
        VersusUISceneBase::UpdateEnded();
        m_match->ReportRates();
    }

    void OpenStampDialog() {
        m_stampSelectUI->Open(Weak(this, [this](const Ptr<StampMst>& stamp) {
            if (!stamp) return;
            if (m_onStamp) m_onStamp(stamp->StampId);
            // The lines are the other members', so my own stamp shows on none of them.
            PlayStamp(m_match->Mine()->UserId(), stamp->StampId);
        }));
    }

    void OnRelease() override {
        VersusUISceneBase::OnRelease();
        m_onStamp = {};
    }

    Ref<Label> m_myUserNameUI;
    List<Ref<OtherPlayerInfoUI>> m_infoUIList;
    Ref<UIButtonEvent> m_stampButtonUI;
    Ref<StampSelectUI> m_stampSelectUI;
    Ptr<CoopLiveMatch> m_match;
    Action<u32> m_onStamp;
    KELM_MORE_FIELDS(VersusUISceneBase, m_myUserNameUI, m_infoUIList, m_stampButtonUI, m_stampSelectUI)
};
KELM_COMPONENT(CoopLiveUIScene)

namespace CoopLiveUI {

string TargetSpriteName(PARAM_TYPE type) {
    switch (type) {
    case PARAM_TYPE::VOCAL: return LiveAtlas::multi_tip_vo;
    case PARAM_TYPE::DANCE: return LiveAtlas::multi_tip_da;
    case PARAM_TYPE::STYLE: return LiveAtlas::multi_tip_st;
    default: return "none";
    }
}

string PositionSpriteName(POSITION_TYPE position, bool isCom) {
    const string plain = ToSortIconSpriteName(position);
    if (plain.empty()) return "none";
    return isCom ? plain : "multi_" + plain;
}

bool IsValid() {
    return CoopLiveUIScene::Current() != nullptr;
}

void OnRecvUnitMembetNotify(POSITION_TYPE position) {
    if (CoopLiveUIScene* scene = CoopLiveUIScene::Current()) scene->UpdateDisp(position);
}

void PlayStamp(u64 userId, u32 stampId) {
    if (CoopLiveUIScene* scene = CoopLiveUIScene::Current()) scene->PlayStamp(userId, stampId);
}

void OnRecvMyUseAppeal(POSITION_TYPE position, const LiveAppealDataP& move) {
    if (CoopLiveUIScene* scene = CoopLiveUIScene::Current()) scene->ShowRelayedAppeal(true, position, move);
}

void OnRecvRivalUseAppeal(POSITION_TYPE position, const LiveAppealDataP& move) {
    if (CoopLiveUIScene* scene = CoopLiveUIScene::Current()) scene->ShowRelayedAppeal(false, position, move);
}

} // namespace CoopLiveUI

} // namespace kelm::coop_live
