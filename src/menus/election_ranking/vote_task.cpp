/*
 * Takes a vote from the count to the idol's thanks. `VoteTask::Play` opens the count dialog, whose
 * decide button opens the confirmation; yes there hands the count back, and the task sends it and
 * closes both dialogs. Within the count dialog the buttons and the slider both change
 * `m_voteCount`, and its callback redraws the rest. Leaving the count dialog before a yes ends the
 * matter without a request.
 */
#include "menus/election_ranking/vote_task.h"

#include "content/sound/voice_player.h"
#include "core/number_extensions.h"
#include "master/items/item.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/sprite.h"
#include "protocol/messages/ranking.h"
#include "ui/buttons/count_slider.h"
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
    return item ? item->ItemName() : "";
}

/// The ballots held, and what a count leaves of them.
void ShowTickets(const RankingElectionMst& election, u32 count, Label& before, Label& after) {
    // Signed and wider than the count, so the subtraction cannot wrap: 2 held and 3 chosen would
    // give -1, not a huge number.
    const i64 owned = MngItemData::GetAmount(election.ItemId());
    before.SetText(fmt::to_string(owned));
    after.SetText(fmt::to_string(owned - count));
}

} // namespace

void VoteCheckUI::Open(const RankingElectionMst& election, const CharaMst& chara, u32 count, Action<> onYes) {
    const Action<> close = m_uiDialog->Closer();
    m_uiDialog->SetBackEvent(close);
    m_noButtonUI->mReleased = close;
    // Replaced at each opening, so a count captured for an earlier question cannot be sent.
    m_yesButtonUI->mReleased = std::move(onYes);
    m_infoLabelUI->SetText(
        FormatWith(SYSTEM_TEXT_ID::ELECTION_RANKING_VOTE_CHECK_MESSAGE, chara.FullName(), count));
    m_ticketNameLabelUI->SetText(TicketName(election));
    ShowTickets(election, count, *m_beforeLabelUI, *m_afterLabelUI);
    m_uiDialog->Open();
}

void VoteSettingUI::OnCreate() {
    // Bound once; `Open` resets the value without the callback and calls the handler itself.
    m_voteCount.mChanged = Weak(this, &VoteSettingUI::OnChangedVoteCount);
}

void VoteSettingUI::Open(const Ptr<RankingElectionMst>& election, const Ptr<CharaMst>& chara,
                         Action<u32> onCompleted) {
    using enum SYSTEM_TEXT_ID;
    m_election = election;
    m_chara = chara;
    m_onCompleted = std::move(onCompleted);
    // The smaller of the ballots held and the limit: 250 held give 99, and 3 give 3. At least one
    // must be held, which the scene checks beforehand.
    m_maxVoteCount = static_cast<i32>(std::min(MngItemData::GetAmount(election->ItemId()), MAX_VOTE_COUNT));
    // Count 1 and slider position 0 belong together. Both are set silently, so that nothing is
    // redrawn until the end of `Open`.
    m_voteCount.SetValueWithoutCallback(1);
    m_sliderUI->SetValueWithoutCallback(0);
    m_uiDialog->Open();
    RegisterEvent();
    m_charaIconUI->SetSpriteNameAndSnap(
        IdolFaceAtlas::base_idolface(UintExtensions::ZeroFill(chara->CharaImageId(), 3)));
    m_nameLabelUI->SetText(chara->FullName());
    m_titleLabelUI->SetText(ToText(ELECTION_RANKING_VOTE_SETTING_TITLE));
    m_infoLabelUI->SetText(m_maxVoteCount == 1
                               ? ToText(ELECTION_RANKING_VOTE_SETTING_INFO_ONLY_ONE)
                               : FormatWith(ELECTION_RANKING_VOTE_SETTING_INFO, MAX_VOTE_COUNT));
    // With one ballot there is nothing to choose, and the text above says so.
    m_sliderGroupUI->SetActive(m_maxVoteCount != 1);
    m_ticketNameLabelUI->SetText(TicketName(*election));
    // The slider already stands where it should, so the first drawing is told to leave it alone.
    m_isChangeFromSlider = true;
    OnChangedVoteCount();
}

void VoteSettingUI::Close(Action<> onClosed) {
    // The token is cleared as it is used, so closing twice removes the callback once and the next
    // opening can add it again.
    if (m_sliderToken) m_sliderUI->OnChanged.Remove(*std::exchange(m_sliderToken, std::nullopt));
    m_uiDialog->Close(std::move(onClosed));
}

void VoteSettingUI::RegisterEvent() {
    const Action<> close = Weak(this, [this] { Close(); });
    m_uiDialog->SetBackEvent(close);
    m_fadeUI->mReleased = m_closeButtonUI->mReleased = close;
    m_minusButtonUI->mReleased = m_minusButtonUI->mHolding =
        Weak(this, [this] { SelectableExtensions::Back(m_voteCount, 1); });
    m_plusButtonUI->mReleased = m_plusButtonUI->mHolding =
        Weak(this, [this] { SelectableExtensions::Next(m_voteCount, m_maxVoteCount); });
    // Without this check a repeated registration would add a second callback and lose the token of
    // the first.
    if (!m_sliderToken)
        m_sliderToken = m_sliderUI->OnChanged.Add(Weak(this, &VoteSettingUI::OnChangedSlider));
    m_decideButtonUI->mReleased = Weak(this, [this] {
        // Copied at the press, so the number that is confirmed is also the number that is sent.
        const u32 count = static_cast<u32>(m_voteCount.Value());
        m_voteCheckUI->Open(*m_election, *m_chara, count,
                            Weak(this, [this, count] { m_onCompleted(count); }));
    });
}

void VoteSettingUI::OnChangedSlider(float position) {
    const i32 count = static_cast<i32>(CountAt(position, static_cast<u32>(m_maxVoteCount)));
    // Many positions give the same count. Returning before the flag is set matters: a flag left
    // standing would keep the slider still at the next button press.
    if (count == m_voteCount.Value()) return;
    m_isChangeFromSlider = true;
    m_voteCount.SetValue(count);
}

void VoteSettingUI::OnChangedVoteCount() {
    const i32 count = m_voteCount.Value();
    // Read and cleared together, so the flag covers one change only.
    const bool isFromSlider = std::exchange(m_isChangeFromSlider, false);
    m_countLabelUI->SetText(fmt::to_string(count));
    if (m_election) ShowTickets(*m_election, static_cast<u32>(count), *m_beforeLabelUI, *m_afterLabelUI);
    m_minusButtonUI->SetGrayOut(count < 2);
    m_plusButtonUI->SetGrayOut(count >= m_maxVoteCount);
    // A single ballot hides the slider, and would put it at 0 / 0.
    if (!isFromSlider && m_maxVoteCount > 1)
        m_sliderUI->SetValueWithoutCallback(static_cast<float>(count - 1) /
                                            static_cast<float>(m_maxVoteCount - 1));
}

void VoteTask::Play(const Ptr<RankingElectionMst>& election, const Ptr<CharaMst>& chara,
                    Action<> onCompleted) {
    // Kept in members because the steps run later, after dialogs and a reply.
    m_rankingElectionMst = election;
    m_charaMst = chara;
    m_voteCount = 0;
    SingleTask task;
    task.Add("count", Weak(this, [this](Action<> next) {
                 // `next` is called on a confirmed count alone. If the dialog is closed instead,
                 // the task goes no further and `onCompleted` does not run.
                 m_voteSettingUI->Open(m_rankingElectionMst, m_charaMst, Weak(this, [this, next](u32 count) {
                                           m_voteCount = count;
                                           next();
                                       }));
             }));
    task.Add("send", Weak(this, [this](Action<> next) {
                 Protocol::send_ranking_election_vote(m_rankingElectionMst->RankingId(),
                                                      m_charaMst->CharaId(), m_voteCount, next);
             }));
    task.Add("thanks", Weak(this, [this](Action<> next) {
                 m_voicePlayer.Play(m_charaMst->CharaId());
                 OpenInfoBarUI(SYSTEM_TEXT_ID::ELECTION_RANKING_VOTE_COMPLETE_MESSAGE);
                 // The confirmation closes first and the count dialog after it, and `next` waits
                 // for both. The voice and the notice do not wait.
                 m_voteCheckUI->Close(Weak(this, [this, next] { m_voteSettingUI->Close(next); }));
             }));
    task.Play(std::move(onCompleted));
}

} // namespace kelm::election_ranking
