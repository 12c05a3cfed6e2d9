#include "menus/election_ranking/vote_task.h"

#include "content/sound/voice_player.h"
#include "master/items/item.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/sprite.h"
#include "protocol/messages/ranking.h"
#include "ui/dialogs/info_bar.h"
#include "ui/idols/idol_face_ui.h"
#include "userdata/managers/mng_item_data.h"

namespace kelm::election_ranking {

KELM_COMPONENT(VoteCheckUI)
KELM_COMPONENT(VoteSettingUI)
KELM_COMPONENT(VoteSelectUI)
KELM_COMPONENT(VoteTask)

namespace {

string TicketName(const RankingElectionMst& election) {
    const Ptr<ItemMst> item = election.ItemMst();
    return item ? item->ItemName : "";
}

/// The ballots held, and what a count leaves of them.
void ShowTickets(const RankingElectionMst& election, u32 count, Label& before, Label& after) {
    const i64 owned = MngItemData::GetAmount(election.ItemId);
    before.SetText(fmt::to_string(owned));
    after.SetText(fmt::to_string(owned - count));
}

} // namespace

void VoteCheckUI::Open(const RankingElectionMst& election, const CharaMst& chara, u32 count, Action<> onYes) {
    const Action<> close = m_uiDialog->Closer();
    m_uiDialog->SetBackEvent(close);
    m_noButtonUI->mReleased = close;
    m_yesButtonUI->mReleased = std::move(onYes);
    m_infoLabelUI->SetText(
        FormatWith(SYSTEM_TEXT_ID::ELECTION_RANKING_VOTE_CHECK_MESSAGE, chara.FullName, count));
    m_ticketNameLabelUI->SetText(TicketName(election));
    ShowTickets(election, count, *m_beforeLabelUI, *m_afterLabelUI);
    m_uiDialog->Open();
}

void VoteSettingUI::OnCreate() {
    m_countSliderUI.Init(this, Weak(this, [this](u32 count, bool) { ShowCount(count); }));
}

void VoteSettingUI::Open(const Ptr<RankingElectionMst>& election, const Ptr<CharaMst>& chara,
                         Action<u32> onCompleted) {
    using enum SYSTEM_TEXT_ID;
    m_election = election;
    m_chara = chara;
    const u32 max = std::min(MngItemData::GetAmount(election->ItemId), MAX_VOTE_COUNT);
    m_countSliderUI.Reset(max);
    m_uiDialog->Open();
    const Action<> close = m_uiDialog->Closer();
    m_uiDialog->SetBackEvent(close);
    m_fadeUI->mReleased = m_closeButtonUI->mReleased = close;
    m_decideButtonUI->mReleased = Weak(this, [this, onCompleted] {
        const u32 count = m_countSliderUI.Count();
        m_voteCheckUI->Open(*m_election, *m_chara, count, [onCompleted, count] { onCompleted(count); });
    });
    m_charaIconUI->SetSpriteNameAndSnap(IdolFaceAtlas::base_idolface(chara->CharaImageId));
    m_nameLabelUI->SetText(chara->FullName);
    m_titleLabelUI->SetText(ToText(ELECTION_RANKING_VOTE_SETTING_TITLE));
    m_infoLabelUI->SetText(max == 1 ? ToText(ELECTION_RANKING_VOTE_SETTING_INFO_ONLY_ONE)
                                    : FormatWith(ELECTION_RANKING_VOTE_SETTING_INFO, MAX_VOTE_COUNT));
    m_sliderGroupUI->SetActive(max != 1);
    m_ticketNameLabelUI->SetText(TicketName(*election));
    ShowCount(m_countSliderUI.Count());
}

void VoteSettingUI::ShowCount(u32 count) {
    m_countLabelUI->SetText(fmt::to_string(count));
    if (m_election) ShowTickets(*m_election, count, *m_beforeLabelUI, *m_afterLabelUI);
}

void VoteTask::Play(const Ptr<RankingElectionMst>& election, const Ptr<CharaMst>& chara,
                    Action<> onCompleted) {
    m_rankingElectionMst = election;
    m_charaMst = chara;
    m_voteCount = 0;
    SingleTask task;
    task.Add("count", Weak(this, [this](Action<> next) {
                 m_voteSettingUI->Open(m_rankingElectionMst, m_charaMst, Weak(this, [this, next](u32 count) {
                                           m_voteCount = count;
                                           next();
                                       }));
             }));
    task.Add("send", Weak(this, [this](Action<> next) {
                 Protocol::send_ranking_election_vote(m_rankingElectionMst->RankingId, m_charaMst->CharaId,
                                                      m_voteCount, next);
             }));
    task.Add("thanks", Weak(this, [this](Action<> next) {
                 if (!m_voicePlayer) m_voicePlayer.emplace(VoiceGroupType::ELECTION_RANKING);
                 m_voicePlayer->Play(m_charaMst->CharaId);
                 OpenInfoBarUI(SYSTEM_TEXT_ID::ELECTION_RANKING_VOTE_COMPLETE_MESSAGE);
                 m_voteSettingUI->CheckUI()->Close(
                     Weak(this, [this, next] { m_voteSettingUI->Close(next); }));
             }));
    task.Play(std::move(onCompleted));
}

} // namespace kelm::election_ranking
