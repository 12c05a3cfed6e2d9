#pragma once

#include "content/sound/voice_player.h"
#include "core/task.h"
#include "master/charas/chara.h"
#include "master/events/ranking.h"
#include "menu_kit/chara_select_ui.h"
#include "ui/buttons/count_slider.h"
#include "ui/dialogs/dialog.h"
#include "ui/text/label_ext.h"

namespace kelm::election_ranking {

/// Asks before the ballots are spent. Yes leaves it open; No and the back key return to the count.
class VoteCheckUI : public CachableBehaviour {
public:
    void Open(const RankingElectionMst& election, const CharaMst& chara, u32 count, Action<> onYes);
    void Close(Action<> onClosed = {}) { m_uiDialog->Close(std::move(onClosed)); }

private:
    Ref<UIDialog> m_uiDialog;
    Ref<Label> m_infoLabelUI, m_ticketNameLabelUI, m_beforeLabelUI, m_afterLabelUI;
    Ref<UIButtonEvent> m_noButtonUI, m_yesButtonUI;
    KELM_FIELDS(m_uiDialog, m_infoLabelUI, m_ticketNameLabelUI, m_beforeLabelUI, m_afterLabelUI, m_noButtonUI,
                m_yesButtonUI)
};

/// How many votes to give an idol: one ballot each, at most 99 at once.
class VoteSettingUI : public CachableBehaviour {
public:
    static constexpr u32 MAX_VOTE_COUNT = 99;

    /// `onCompleted` gets the count once it is confirmed. Closing it gives nothing.
    void Open(const Ptr<RankingElectionMst>& election, const Ptr<CharaMst>& chara, Action<u32> onCompleted);
    void Close(Action<> onClosed = {}) { m_uiDialog->Close(std::move(onClosed)); }
    const Ref<VoteCheckUI>& CheckUI() const { return m_voteCheckUI; }

private:
    void OnCreate() override;
    void ShowCount(u32 count);

    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_fadeUI, m_closeButtonUI, m_decideButtonUI;
    Ref<Label> m_titleLabelUI, m_nameLabelUI, m_infoLabelUI, m_countLabelUI, m_ticketNameLabelUI,
        m_beforeLabelUI, m_afterLabelUI;
    Ref<Sprite> m_charaIconUI;
    Ref<SceneObject> m_sliderGroupUI;
    /// The count (`m_voteCount`, from 1), its maximum (`m_maxVoteCount`: the ballots held, at most
    /// `MAX_VOTE_COUNT`) and whether the slider made the last change live in the count piece, which the
    /// expedition's count shares.
    CountSliderUI m_countSliderUI;
    Ref<VoteCheckUI> m_voteCheckUI;
    Ptr<RankingElectionMst> m_election;
    Ptr<CharaMst> m_chara;
    KELM_FIELDS(m_uiDialog, m_fadeUI, m_closeButtonUI, m_decideButtonUI, m_titleLabelUI, m_nameLabelUI,
                m_infoLabelUI, m_countLabelUI, m_ticketNameLabelUI, m_beforeLabelUI, m_afterLabelUI,
                m_charaIconUI, m_sliderGroupUI, m_countSliderUI, m_voteCheckUI)
};

/// The idol to vote for: every main idol.
class VoteSelectUI : public CharaChoiceUIBase {
public:
    Action<Ptr<CharaMst>> mReleased;

    void Open() {
        CharaChoiceUIBase::Open(Weak(this, [this](Ptr<CharaMst> chara) { mReleased(chara); }));
    }
};

/// A vote: the count, the confirmation, the request, and the idol's thanks.
class VoteTask : public Component {
public:
    void Play(const Ptr<RankingElectionMst>& election, const Ptr<CharaMst>& chara, Action<> onCompleted);

private:
    Ref<VoteSettingUI> m_voteSettingUI;
    /// Made on the first thanks, when the voices are at hand.
    optional<RandomCharaVoicePlayer> m_voicePlayer;
    Ptr<RankingElectionMst> m_rankingElectionMst;
    Ptr<CharaMst> m_charaMst;
    u32 m_voteCount = 0;
    KELM_FIELDS(m_voteSettingUI)
};

} // namespace kelm::election_ranking
