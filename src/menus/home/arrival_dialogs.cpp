/*
 * Fills and opens the dialogs for new friends, ranking results and election results. Each Open
 * hands its callback to OpenUntil, which ties the closing button and the back key to one closer.
 * The friend and ranking dialogs wrap that callback so that their lists are emptied before the
 * caller goes on. Rows are recycled cells: SetDisp binds one to an entry and keeps it, and
 * UpdateDisp draws the kept entry again.
 */
#include "menus/home/arrival_dialogs.h"

#include "content/sound/jingle_player.h"
#include "doors/election_ranking_scene.h"
#include "doors/event_scene.h"
#include "doors/present_box_scene.h"
#include "doors/producer_info_scene.h"
#include "doors/ranking_scene.h"
#include "master/player/const.h"
#include "master/texts/enum_string.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"
#include "ui/icons/card_icon.h"
#include "ui/icons/reward_icon.h"
#include "ui/icons/title_icon.h"
#include "ui/lists/reward_item_ui.h"
#include "ui/lists/simple_scroll.h"
#include "ui/text/label_ext.h"
#include "ui/text/sprite_number.h"
#include "userdata/events/ranking_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/social/friend_data.h"

namespace kelm::home {

namespace {

/// Opens a dialog that `button` and the back key close.
void OpenUntil(const Ref<UIDialog>& dialog, const Ref<UIButtonEvent>& button, Action<> onClosed) {
    // Both ways out share this closer, so onClosed follows whichever is used. It must be assigned
    // before the next line copies it to the back event.
    button->mReleased = dialog->Closer(std::move(onClosed));
    dialog->SetBackEvent(button->mReleased);
    dialog->Open();
}

} // namespace

// Its fields are filled from one FriendData, and the row itself has no press handler; only the
// card icon reacts.
class NewFriendItemUI : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<FriendData>> {
public:
    void SetDisp(const Ptr<FriendData>& data) override {
        m_data = data;
        m_cardIconUI->SetDisp(data->CardData());
        m_titleIconUI->SetDisp(data);
        m_nameLabelUI->SetText(data->Name());
        m_levelLabelUI->SetText(data->PlayerLevel());
        m_rankIconUI->SetSpriteName(ToIconSpriteName(data->DeckRank()));
        m_totalParamUI->SetText(data->TotalParam());
        m_freeCommentUI->SetText(data->FreeCommentShrink());
        m_lastLoginUI->SetText(data->LastPlayTimeText());
    }
    /// A cell that has never shown a friend stays as it is.
    void UpdateDisp() override {
        if (m_data) SetDisp(m_data);
    }

    // Public because NewFriendListUI attaches its handler straight to the icon.
    Ref<UICardIcon> m_cardIconUI;

private:
    Ref<UITitleIcon> m_titleIconUI;
    Ref<Label> m_nameLabelUI;
    Ref<Label> m_levelLabelUI;
    Ref<Sprite> m_rankIconUI;
    Ref<Label> m_totalParamUI;
    Ref<Label> m_freeCommentUI;
    Ref<Label> m_lastLoginUI;
    // Null until the first SetDisp.
    Ptr<FriendData> m_data;

    KELM_MORE_FIELDS(ScrollItemBehaviour, m_cardIconUI, m_titleIconUI, m_nameLabelUI, m_levelLabelUI,
                     m_rankIconUI, m_totalParamUI, m_freeCommentUI, m_lastLoginUI)
};
KELM_COMPONENT(NewFriendItemUI)

class NewFriendScrollUI : public MultilineScrollUI<NewFriendItemUI> {};
class NewFriendListUI : public UISimpleScrollBase<NewFriendItemUI, Ptr<FriendData>, NewFriendScrollUI> {
public:
    /// A press or a hold on a row's card, with that card.
    Action<Ptr<CardData>> mReleasedOrHoldCardIconUI;

private:
    void OnInitializedItem(const Ref<NewFriendItemUI>& cell, int, const Ptr<FriendData>&) override {
        // The icon passes its own card to the handler, so the row's entry need not be captured and
        // the handler stays right when the cell is bound to another friend.
        cell->m_cardIconUI->mReleasedOrHold =
            Weak(this, [this](const Ptr<CardData>& card) { mReleasedOrHoldCardIconUI(card); });
    }
};
KELM_COMPONENT(NewFriendListUI)

KELM_COMPONENT(NewFriendUI)

void NewFriendUI::Open(PtrList<FriendData> list, Action<> onCompleted) {
    OpenUntil(m_uiDialog, m_okButtonUI, Weak(this, [this, onCompleted] {
                  // Empties the list before onCompleted, so rows of this visit are gone if the
                  // caller opens the dialog again from there.
                  m_friendListUI->ClearAndCreate({});
                  onCompleted();
              }));
    m_friendListUI->ClearAndCreate(std::move(list));
}

// One row of the title list; gained and lost titles share the list and differ only in the flag.
struct TitleItemUIData {
    Ptr<TitleData> m_titleData;
    bool m_isAdd; ///< Gained, rather than lost.
};

class TitleItemUI : public ScrollItemBehaviour, public IUISimpleScrollItem<TitleItemUIData> {
public:
    // Exactly one of the two labels is active after this, and both are set each time because the
    // cell may have shown the other kind before.
    void SetDisp(const TitleItemUIData& data) override {
        m_data = data;
        m_titleIconUI->SetDisp(data.m_titleData, MngPlayerData::FavoriteCharaId());
        m_addLabelUI->SetActive(data.m_isAdd);
        m_deleteLabelUI->SetActive(!data.m_isAdd);
    }
    /// A cell that has never shown a title stays as it is.
    void UpdateDisp() override {
        if (m_data) SetDisp(*m_data);
    }

private:
    // Optional because the row data is a plain struct with no null state of its own.
    optional<TitleItemUIData> m_data;
    Ref<UITitleIcon> m_titleIconUI;
    Ref<SceneObject> m_addLabelUI;
    Ref<SceneObject> m_deleteLabelUI;

    KELM_MORE_FIELDS(ScrollItemBehaviour, m_titleIconUI, m_addLabelUI, m_deleteLabelUI)
};
KELM_COMPONENT(TitleItemUI)

class TitleScrollUI : public MultilineScrollUI<TitleItemUI> {};
class TitleListUI : public UISimpleScrollBase<TitleItemUI, TitleItemUIData, TitleScrollUI> {};
KELM_COMPONENT(TitleListUI)

KELM_COMPONENT(RankingResultUI)

void RankingResultUI::Open(RankingResultType type, const string& rankingName, const RankingDetailData& detail,
                           Action<> onCompleted) {
    JingleTypeExt::Play(JingleType::EVENT_RANKING_RESULT);
    // The closer empties both lists first and only then reports back.
    OpenUntil(m_uiDialog, m_closeButtonUI, Weak(this, [this, onCompleted] {
                  m_rewardListUI->ClearAndCreate({});
                  m_titleListUI->ClearAndCreate({});
                  onCompleted();
              }));

    // Picks the title text and which of the two ranking buttons is shown; the rest of the dialog
    // is filled alike for both types.
    const bool isEvent = type == RankingResultType::EVENT_RANKING;
    m_titleLabelUI->SetText(isEvent ? SYSTEM_TEXT_ID::RANKING_RESULT_EVENT_RANKING_TITLE
                                    : SYSTEM_TEXT_ID::RANKING_RESULT_RANKING_TITE,
                            rankingName);
    m_rankingButtonUI->SetActive(!isEvent);
    m_eventButtonUI->SetActive(isEvent);
    // These four go straight to another scene without the closer, so they don't run onCompleted
    // themselves.
    m_presentBoxButtonUI->mReleased = [] { PresentBoxDoor::SendAndLoad(); };
    m_producerInfoButtonUI->mReleased = [] { ProducerInfoDoor::Load(); };
    m_rankingButtonUI->mReleased = [] { RankingDoor::Load(); };
    m_eventButtonUI->mReleased = [] { EventDoor::SendAndLoad(); };

    // The two panels follow two separate queries on the detail; neither is derived from the other.
    // Rank and points are written in both cases.
    m_insideBaseUI->SetActive(detail.IsRankIn());
    m_outsideBaseUI->SetActive(detail.IsNotRankIn());
    m_rankSpriteNumberUI->SetValue(detail.Rank());
    m_pointLabelUI->SetText(detail.Point());

    const PtrList<RewardData> rewards = detail.RewardList();
    m_rewardListUI->ClearAndCreate(rewards);
    // Without rewards the arrow gives way to the empty notice, and the present box button is
    // greyed out as there is nothing to collect from this result.
    m_rewardArrowUI->SetActive(!rewards.empty());
    m_rewardEmptyUI->SetActive(rewards.empty());
    m_presentBoxButtonUI->SetGrayOut(rewards.empty());

    List<TitleItemUIData> titles;
    // Gained titles come first, then lost ones: two gained and one lost make three rows flagged
    // true, true, false.
    for (const Ptr<TitleData>& title : detail.AddTitleList()) titles.push_back({title, true});
    for (const Ptr<TitleData>& title : detail.DeleteTitleList()) titles.push_back({title, false});
    // Tested before the next line moves the list away.
    m_titleEmptyUI->SetActive(titles.empty());
    m_titleListUI->ClearAndCreate(std::move(titles));
}

KELM_COMPONENT(ElectionRankingResultUI)

void ElectionRankingResultUI::Open(Action<> onCompleted) {
    JingleTypeExt::Play(JingleType::ELECTION_RANKING_RESULT);
    // There is no list to empty here, so the caller's action goes to the closer unwrapped.
    OpenUntil(m_uiDialog, m_closeButtonUI, std::move(onCompleted));
    m_electionRankingButtonUI->mReleased = [] { ElectionRankingDoor::Load(); };
}

} // namespace kelm::home
