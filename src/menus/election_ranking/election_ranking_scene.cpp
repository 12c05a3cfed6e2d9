/*
 * Shows the standing of an election and lets the player vote in it. Loading takes the information
 * from the door if it was handed over and fetches it otherwise, then binds the buttons, builds the
 * list and fills in the texts. A vote goes from the choice of an idol to the vote task, after
 * which the ranking is fetched again and redrawn. `m_isInvalid` and `m_eventStatus` decide which
 * of three panels is seen, and the election's record may only be read without a check when the
 * information is valid.
 */
#include "doors/election_ranking_scene.h"

#include "app/scene_base.h"
#include "app/web/web_view_dialog_ui.h"
#include "content/sound/voice_player.h"
#include "core/date_time.h"
#include "core/number_extensions.h"
#include "doors/sub_menu_scene.h"
#include "master/items/item.h"
#include "master/texts/enum_string.h"
#include "menu_kit/player_top/footer_ui.h"
#include "menu_kit/slide_menu_scene.h"
#include "menus/election_ranking/vote_task.h"
#include "model3d/background/three_d_background_scene.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/idols/idol_face_ui.h"
#include "ui/lists/simple_scroll.h"
#include "ui/slides/slide_ui.h"
#include "ui/text/label_color.h"
#include "userdata/managers/mng_item_data.h"
#include "userdata/requests/ranking_requests.h"

namespace kelm {

namespace election_ranking {

/// A date in the format that the election's texts hold.
string DateText(const DateTime& date) {
    return date.ToString(ToText(SYSTEM_TEXT_ID::ELECTION_RANKING_DATE_TIME_FORMAT));
}

/// One idol of the ranking: her face and name, her place, her votes, and, in a result, how she moved.
class ElectionRankingItemUI : public ScrollItemBehaviour,
                              public IUISimpleScrollItem<Ptr<IElectionRankingData>> {
public:
    // Keeps the data, so that a later `UpdateDisp` can redraw the row without being given it
    // again.
    void SetDisp(const Ptr<IElectionRankingData>& data) override {
        m_data = data;
        UpdateDisp();
    }
    void UpdateDisp() override {
        if (!m_data) return;
        const Ptr<CharaMst>& chara = m_data->CharaMst();
        // The image id is padded to three digits, so 7 becomes 007. A line whose idol is not found
        // uses 000 and gets an empty name below.
        m_charaIconUI->SetSpriteNameAndSnap(
            IdolFaceAtlas::base_idolface(UintExtensions::ZeroFill(chara ? chara->CharaImageId() : 0, 3)));
        m_nameLabelUI->SetText(chara ? chara->FullName() : "");
        // The change of place is shown for a result alone; its icon and label are written either
        // way.
        m_rankChangeBaseUI->SetActive(m_data->IsResult());
        m_rankChangeIconUI->SetSpriteName(
            ToElectionIconSpriteName(IElectionRankingDataExt::GetParamChangeType(*m_data)));
        m_rankChangeLabelUI->SetText(IElectionRankingDataExt::GetRankChangeText(*m_data));
        SetColorType(m_rankChangeLabelUI, IElectionRankingDataExt::GetRankChangeColorType(*m_data));
        m_rankIconUI->SetSpriteName(IRankingDataExt::GetRankIconSpriteName(*m_data));
        m_rankLabelUI->SetText(FormatWith(SYSTEM_TEXT_ID::EVENT_RANKING_RANK_FORMAT, m_data->Rank()));
        m_voteLabelUI->SetText(fmt::to_string(m_data->Votes()));
    }

private:
    Ref<Sprite> m_charaIconUI, m_rankChangeIconUI, m_rankIconUI;
    Ref<Label> m_nameLabelUI, m_rankChangeLabelUI, m_rankLabelUI, m_voteLabelUI;
    Ref<SceneObject> m_rankChangeBaseUI;
    Ptr<IElectionRankingData> m_data;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_charaIconUI, m_nameLabelUI, m_rankChangeBaseUI,
                     m_rankChangeIconUI, m_rankChangeLabelUI, m_rankIconUI, m_rankLabelUI, m_voteLabelUI)
};

/// The multi-line scroll that the ranking runs on.
class ElectionRankingScrollUI : public MultilineScrollUI<ElectionRankingItemUI> {};

// Adds nothing to its base, as the rows have no buttons to bind.
class ElectionRankingListUI
    : public UISimpleScrollBase<ElectionRankingItemUI, Ptr<IElectionRankingData>, ElectionRankingScrollUI> {};

KELM_COMPONENT(ElectionRankingItemUI)
KELM_COMPONENT(ElectionRankingListUI)

class ElectionRankingScene : public SlideMenuSceneBase {
    // Marks the sub menu in the footer, which is also where the default back leads.
    void DoAwake() override { FooterUI::SetIsSelected(FooterType::SUB_MENU); }

    void DoLoadContent(Action<> onCompleted) override {
        // The slide starts before the information is asked for, so it does not wait for a reply.
        m_slideUI->ReadySlideIn();
        m_slideUI->PlaySlideIn(true);
        ThreeDBackgroundScene::Disable();
        m_rankingElectionMst = RankingElectionTable::First();
        SingleTask task;
        task.Add("info", Weak(this, &ElectionRankingScene::FetchInfo));
        // Runs once the information is stored. The list is built before `UpdateDisp`, which ends
        // by refreshing its rows, and `onCompleted` comes last, when the page is filled.
        task.Play("ElectionRankingScene.DoLoadContent", Weak(this, [this, onCompleted] {
                      RegisterEvents();
                      UpdateList();
                      UpdateDisp();
                      onCompleted();
                  }));
    }

    void DoPreMove(Action<> next) override {
        // The idol's thanks for a vote may still be playing when the scene is left.
        VoicePlayer::Stop();
        SlideMenuSceneBase::DoPreMove(std::move(next));
    }

    void OnBackByDefault() override { SubMenuDoor::SendAndLoad(); }

    void DoPreOnDestroy() override {
        SlideMenuSceneBase::DoPreOnDestroy();
        ElectionRankingDoor::door.Release();
        // Lets go of the closure that came from the scene that opened this one.
        m_onBack = {};
    }

    void FetchInfo(Action<> next) {
        // Both ways of getting the information end in this handler, so they fill the same fields
        // and `next` runs only after they are set.
        const Action<const ElectionRankingSceneData&> take =
            Weak(this, [this, next](const ElectionRankingSceneData& fetched) {
                const Ptr<ElectionRankingGetInfoData>& info = fetched.m_electionRankingGetInfoData;
                m_isInvalid = info->m_isInvalid;
                m_param = info->m_param;
                m_eventStatus = info->m_eventStatus;
                m_rankingElectionMst = info->m_rankingElectionMst;
                m_electionRankingList = info->m_electionRankingList;
                next();
            });
        auto data = ElectionRankingDoor::door.Take();
        // Taken out before the check below, because a caller may give a way back without giving
        // the information.
        m_onBack = std::move(data.m_onBack);
        // With the information at hand the step ends at once and no request is sent.
        if (data.m_electionRankingGetInfoData) return take(data);
        ElectionRankingDoor::Fetch(take);
    }

    void RegisterEvents() {
        BindBackButton();
        m_voteButtonUI->mReleased = Weak(this, [this] {
            // An invalid election has no record, and so nothing to vote in.
            if (!m_rankingElectionMst) return;
            // A single ballot is enough to go on, as the number is chosen later. The vote task
            // relies on this check, since its count starts at 1.
            if (MngItemData::HasAmount(m_rankingElectionMst->ItemId(), 1)) return m_voteSelectUI->Open();
            const Ptr<ItemMst> ticket = m_rankingElectionMst->ItemMst();
            const string name = ticket ? ticket->ItemName() : "";
            OpenOk(FormatTitle(DIALOG_TEXT_ID::ELECTION_RANKING_VOTE_LACK_TICKET, name).FormatMessage(name));
        });
        // The idol choice is closed only at the very end, after the vote has gone through and the
        // new ranking is drawn.
        m_voteSelectUI->mReleased = Weak(this, [this](Ptr<CharaMst> chara) {
            m_voteTask->Play(m_rankingElectionMst, chara, Weak(this, [this] {
                                 // The whole ranking is asked for again instead of adding the
                                 // votes here, because places, and the votes of other players, may
                                 // have changed too.
                                 Protocol::SendRankingElectionGetList(
                                     m_rankingElectionMst->RankingId(),
                                     Weak(this, [this](PtrList<IElectionRankingData> list) {
                                         m_electionRankingList = std::move(list);
                                         // Gives the rows the new list. `UpdateDisp` then rewrites
                                         // the number of ballots left as well.
                                         UpdateList();
                                         UpdateDisp();
                                         m_voteSelectUI->Close();
                                     }));
                             }));
        });
        m_ruleButtonUI->mReleased = Weak(this, [this] {
            // The address of the rules comes from the election's record, so without one the button
            // does nothing.
            if (m_rankingElectionMst)
                WebViewDialogUI::OpenElectionRanking(m_rankingElectionMst->RankingHelpUrl());
        });
    }

    void UpdateList() {
        // Without a valid election there is no ranking to build rows from.
        if (!m_isInvalid) m_rankingListUI->ClearAndCreate(m_electionRankingList);
    }

    void UpdateDisp() {
        using enum SYSTEM_TEXT_ID;
        // Exactly one of the three panels is active: the empty one if the election is invalid,
        // else the calculation one during `CALC`, else the main one. A new state has to keep that
        // so.
        const bool isCalc = m_eventStatus == EVENT_STATUS::CALC;
        m_mainBaseUI->SetActive(!m_isInvalid && !isCalc);
        m_calcBaseUI->SetActive(!m_isInvalid && isCalc);
        m_emptyBaseUI->SetActive(m_isInvalid);
        m_emptyInfoLabelUI->SetText(ToText(ELECTION_RANKING_INVALID));
        // Needs only the received time, not the election's record, so it may stand before the
        // return below.
        m_calcInfoLabelUI->SetText(FormatWith(
            ELECTION_RANKING_CALC, DateText(DateManager::DateTimeFromUnixTime(m_param.calc_end_time))));
        // From here on the record is read without a check, and an invalid election has none. This
        // return has to stay ahead of those lines.
        if (m_isInvalid) return;
        m_termLabelUI->SetText(FormatWith(ELECTION_RANKING_TERM_FORMAT,
                                          DateText(m_rankingElectionMst->BeginDate()),
                                          DateText(m_rankingElectionMst->EndDate())));
        const Ptr<ItemMst> ticket = m_rankingElectionMst->ItemMst();
        m_ticketNameLabelUI->SetText(ticket ? ticket->ItemName() : "");
        m_ticketCountLabelUI->SetText(
            FormatWith(COMMON_SHEET, MngItemData::GetAmount(m_rankingElectionMst->ItemId())));
        // Votes are taken only while the election runs, so both `CALC` and `RESULT` gray the
        // button.
        m_voteButtonUI->SetGrayOut(m_eventStatus != EVENT_STATUS::RUNNING);
        m_rankingListUI->UpdateDisp();
    }

    Ref<SceneObject> m_mainBaseUI, m_emptyBaseUI, m_calcBaseUI;
    Ref<Label> m_emptyInfoLabelUI, m_calcInfoLabelUI, m_termLabelUI, m_ticketNameLabelUI,
        m_ticketCountLabelUI;
    Ref<ElectionRankingListUI> m_rankingListUI;
    Ref<UIButtonEvent> m_voteButtonUI, m_ruleButtonUI;
    Ref<VoteSelectUI> m_voteSelectUI;
    Ref<VoteTask> m_voteTask;
    // True until `FetchInfo` has stored an answer, which keeps `UpdateList` and `UpdateDisp` from
    // reading a record that has not arrived.
    bool m_isInvalid = true;
    // Its `calc_end_time` is a Unix time, turned into a date for the calculation panel.
    RecvElectionGetInfoR m_param;
    EVENT_STATUS m_eventStatus{};
    /// The first of the table until the information is in; none when it is invalid.
    Ptr<RankingElectionMst> m_rankingElectionMst;
    // Replaced as a whole by the first information and again after a completed vote.
    PtrList<IElectionRankingData> m_electionRankingList;
    KELM_MORE_FIELDS(SlideMenuSceneBase, m_mainBaseUI, m_emptyBaseUI, m_calcBaseUI, m_emptyInfoLabelUI,
                     m_calcInfoLabelUI, m_termLabelUI, m_ticketNameLabelUI, m_ticketCountLabelUI,
                     m_rankingListUI, m_voteButtonUI, m_ruleButtonUI, m_voteSelectUI, m_voteTask)
};

KELM_COMPONENT(ElectionRankingScene)

} // namespace election_ranking
} // namespace kelm
