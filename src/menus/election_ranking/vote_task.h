#pragma once

#include "base/event.h"
#include "content/sound/voice_player.h"
#include "core/selectable.h"
#include "core/task.h"
#include "master/charas/chara.h"
#include "master/events/ranking.h"
#include "menu_kit/chara_select_ui.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"
#include "ui/text/label_ext.h"

namespace kelm {
class Slider;
}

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
    /// Lets go of the slider, then closes.
    void Close(Action<> onClosed = {});

    i32 VoteCount() const { return m_voteCount.Value(); }

private:
    void OnCreate() override;
    void OnDestroy() override { m_voteCount.Dispose(); }
    void RegisterEvent();
    void OnChangedSlider(float position);
    void OnChangedVoteCount();

    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_fadeUI, m_closeButtonUI, m_decideButtonUI, m_minusButtonUI, m_plusButtonUI;
    Ref<Label> m_titleLabelUI, m_nameLabelUI, m_infoLabelUI, m_countLabelUI, m_ticketNameLabelUI,
        m_beforeLabelUI, m_afterLabelUI;
    Ref<Sprite> m_charaIconUI;
    Ref<SceneObject> m_sliderGroupUI;
    Ref<Slider> m_sliderUI;
    Ref<VoteCheckUI> m_voteCheckUI;
    KELM_FIELDS(m_uiDialog, m_fadeUI, m_closeButtonUI, m_decideButtonUI, m_minusButtonUI, m_plusButtonUI,
                m_titleLabelUI, m_nameLabelUI, m_infoLabelUI, m_countLabelUI, m_ticketNameLabelUI,
                m_beforeLabelUI, m_afterLabelUI, m_charaIconUI, m_sliderGroupUI, m_sliderUI, m_voteCheckUI)

    /// From 1 to `m_maxVoteCount`: the ballots held, at most `MAX_VOTE_COUNT`.
    Selectable<i32> m_voteCount{1};
    i32 m_maxVoteCount = 1;
    /// The slider made the change that is being shown, so it is not moved to it.
    bool m_isChangeFromSlider = false;
    Ptr<RankingElectionMst> m_election;
    Ptr<CharaMst> m_chara;
    Action<u32> m_onCompleted;
    /// The slider's callback while the dialog is open.
    optional<EventToken> m_sliderToken;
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
    Ref<VoteCheckUI> m_voteCheckUI;
    RandomCharaVoicePlayer m_voicePlayer{VoiceGroupType::ELECTION_RANKING};
    Ptr<RankingElectionMst> m_rankingElectionMst;
    Ptr<CharaMst> m_charaMst;
    u32 m_voteCount = 0;
    KELM_FIELDS(m_voteSettingUI, m_voteCheckUI)
};

} // namespace kelm::election_ranking
