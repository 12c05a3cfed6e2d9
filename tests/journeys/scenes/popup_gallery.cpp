/*
 * Puts the game's popups, card list and widgets on one tabbed screen, fed from the player's data
 * and the master tables. DoLoadContent binds and fills all pages in one pass and then shows the
 * cards tab. The list hands its cells to the gallery through a hook, so that they follow the
 * current sort order and open the card's details. The popup buttons are clones of one template,
 * and many popups report through the info bar that their callback has run. The best-card button
 * and the slots page write to the player's own card objects, so their changes can show up
 * elsewhere in the gallery.
 */
#include "app/scene_base.h"
#include "core/kelm_utils.h"
#include "core/list_helpers.h"
#include "core/show_only.h"
#include "debug/debug_dialog.h"
#include "master/cards/card.h"
#include "master/cards/master_skill.h"
#include "master/live/music.h"
#include "master/quests/mission.h"
#include "master/quests/quest.h"
#include "master/texts/system_text.h"
#include "master/texts/tutorial_text.h"
#include "platform/scene/time.h"
#include "ui/buttons/sort_buttons.h"
#include "ui/buttons/tab_button_list.h"
#include "ui/cards/ability_rows.h"
#include "ui/cards/card_params.h"
#include "ui/cards/card_presentation.h"
#include "ui/cards/card_rows.h"
#include "ui/cards/card_sort_dialog.h"
#include "ui/cards/costume_rows.h"
#include "ui/cards/story_list.h"
#include "ui/dialogs/info_bar.h"
#include "ui/icons/notice_icon.h"
#include "ui/icons/reward_icon.h"
#include "ui/icons/title_icon.h"
#include "ui/idols/chara_buttons.h"
#include "ui/idols/standing_character.h"
#include "ui/images/chara_image.h"
#include "ui/images/loaded_image.h"
#include "ui/lists/item_element.h"
#include "ui/lists/simple_scroll.h"
#include "ui/loading/loading_dialog.h"
#include "ui/popups/billing_dialogs.h"
#include "ui/popups/card_detail.h"
#include "ui/popups/costume_detail.h"
#include "ui/popups/dear_max.h"
#include "ui/popups/item_detail.h"
#include "ui/popups/mission_notice.h"
#include "ui/popups/new_item_popups.h"
#include "ui/popups/set_dialog.h"
#include "ui/popups/skill_details.h"
#include "ui/popups/title_condition.h"
#include "ui/popups/topic_view.h"
#include "ui/text/quest_summary.h"
#include "ui/tutorial/simple_tutorial.h"
#include "ui/tutorial/tutorial_highlight_ui.h"
#include "ui/tutorial/tutorial_message.h"
#include "ui/tutorial/tutorial_skip.h"
#include "userdata/cards/card_list.h"
#include "userdata/items/reward_data.h"
#include "userdata/managers/mng_ability_data.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_costume_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_item_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/managers/mng_topic_data.h"

namespace kelm {

// Shows one card in the scrolling list. It remembers the card so that UpdateDisp can draw it again
// after the card has changed, without being given it anew.
class GalleryCardUI : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<CardData>> {
public:
    void SetDisp(const Ptr<CardData>& card) override {
        m_card = card;
        // The name follows the cell's index and not the card, so a position in the list can be
        // addressed by the same name under any sort order.
        m_cardIconUI->SetName(fmt::format("card{}", Index()));
        m_cardIconUI->SetDisp(card);
    }
    /// A cell that has never shown a card keeps its icon as it is.
    void UpdateDisp() override {
        if (m_card) m_cardIconUI->SetDisp(m_card);
    }

    Ref<UICardIcon> m_cardIconUI;
    Ptr<CardData> m_card;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_cardIconUI)
};

class GalleryCardListUI : public UISimpleScrollBase<GalleryCardUI, Ptr<CardData>> {
public:
    // Has to be set before the list is first filled, as it is called for each initialized cell
    // without a check.
    Action<Ref<GalleryCardUI>> mBindCell;

protected:
    void OnInitializedItem(const Ref<GalleryCardUI>& cell, int, const Ptr<CardData>&) override {
        mBindCell(cell);
    }
};

/// The player's cards, a button for every popup, and the widgets that show the game's things.
class PopupGallery : public SceneBase {
    KELM_NESTED_ENUM(Tab, CARDS, POPUPS, WIDGETS, IDOLS, SLOTS);

    // Finds the widget by its type at each call, so no field is needed for it. The callers use the
    // result unchecked, so the scene must contain a T.
    template <class T>
    Ref<T> The() const {
        return GetComponentInChildren<T>(true);
    }

    // Makes a callback that shows the text in the info bar. The text is copied into it, because
    // the popup calls it long after the button's handler has returned.
    static Action<> Say(string text) {
        return [text] { InfoBarUI::Open(text); };
    }

    // The handlers come first and the first tab last, so no page is shown before it is bound and
    // filled. Completion is reported at once, as nothing here is waited for.
    void DoLoadContent(Action<> onCompleted) override {
        m_tabs.mReleased() = Weak(this, &PopupGallery::ShowTab);
        BindCards();
        BindDetails();
        BindAnnouncements();
        BindGuides();
        ShowWidgets();
        ShowSlots();
        ShowTab(Tab::CARDS);
        onCompleted();
    }

    // Sets the tab button as well as the page, so the two agree whether a tap or DoLoadContent
    // chose the tab.
    void ShowTab(Tab tab) {
        m_tabs.SetType(tab);
        DictionaryExtensions::SetActive(m_pages, tab);
    }

    void BindCards() {
        The<SortButtonUI>()->mReleased = Weak(this, [this] {
            The<CardSortDialogUI>()->Open(m_sortData, Weak(this, &PopupGallery::ShowCards));
        });
        // Bound before the first ShowCards at the end of this method, which already creates cells.
        The<GalleryCardListUI>()->mBindCell = Weak(this, [this](const Ref<GalleryCardUI>& cell) {
            cell->m_cardIconUI->SetSortType(m_sortData.SortType());
            cell->m_cardIconUI->mReleased = Weak(this, [this](const Ptr<CardData>& card) {
                const Ref<GalleryCardListUI> list = The<GalleryCardListUI>();
                // The popup gets the list's items in their present order. Its callback draws the
                // cells again, so that what was changed on the card shows in the list.
                CardDetailUI::OpenFromCardData(card, list->Items(), this, [list] { list->UpdateDisp(); });
            });
        });
        ShowCards({});
    }

    // Both the first filling and the sort dialog's answer come through here, so the list, the sort
    // button and the count line stay in step.
    void ShowCards(const CardSortData& data) {
        // Stored before the list is rebuilt, because the cells read the sort type from m_sortData
        // while they are bound; otherwise they would still show the previous one.
        m_sortData = data;
        const PtrList<CardData> cards = SortAtData(MngCardData::List(), data);
        The<GalleryCardListUI>()->ClearAndCreate(cards);
        The<SortButtonUI>()->SetDisp(data);
        const auto locked = std::ranges::count_if(cards, [](const auto& card) { return card->IsLock(); });
        m_countUI->SetText(fmt::format("{} cards, {} locked", cards.size(), locked));
    }

    // Clones the template next to itself. The clone is activated explicitly, so the template can
    // stay hidden. The button is returned for callers that need to point at it, as BindGuides
    // does.
    Ref<UIButtonEvent> Add(string_view text, std::function<void()> open) {
        const Ref<UIButtonEvent> button = Instantiate(m_opener, m_opener->GetParent());
        button->SetActive(true);
        button->SetText(text);
        button->mReleased = Weak(this, open);
        return button;
    }

    void BindDetails() {
        Add("Best card", [] {
            const Ptr<CardData> card =
                MaxBy(MngCardData::List(), [](const auto& owned) { return owned->TotalParam(); });
            // The two abilities set below are her own, so the data must hold at least two for the
            // character of the strongest card.
            const auto abilities = FindAllAtCharaId(MngAbilityData::List(), card->CharaId());
            // This is the player's card itself and not a copy. It gets three slots before two of
            // them are filled and the rest cleared with 0, so the popup has filled slots and an
            // empty one to show.
            card->Data().ability_slot = 3;
            card->SetAbility(abilities[0]->Id(), abilities[1]->Id(), 0, 0);
            CardDetailUI::OpenFromCardData(card);
        });
        Add("Reward card", [] { CardDetailUI::OpenFromRewardCard(New<CardData>(204u), false); });
        Add("Two cards", [] {
            // Both popups are opened in the same tap, the second while the first is still there.
            // The player needs at least seven cards for index 6.
            CardDetailUI::OpenFromCardData(MngCardData::List()[0]);
            CardDetailUI::OpenFromCardData2(MngCardData::List()[6], {}, {}, false, true);
        });
        // Two buttons open the same dialog, once with a choice that can be confirmed and once with
        // one that cannot.
        for (const bool canDecide : {true, false}) {
            Add(canDecide ? "Free ability" : "Taken ability", [=, this] {
                The<SetDialogUI>()->Open(MngAbilityData::List()[0], canDecide, Say("Ability set"));
            });
        }
        Add("Items", [] { ItemDetailUI::Open(ItemTable::First(), ItemTable::List()); });
        Add("Wardrobe",
            [] { CostumeDetailUI::Open(CostumeTable::FindAtCostumeId(102), MngCostumeData::List()); });
        Add("Title list",
            [this] { The<TitleConditionUI>()->Open(TitleTable::First(), 1, false, TitleTable::List()); });
        Add("Album", [this] {
            // Created at the first tap and kept in a member, so it outlives this handler and later
            // taps play the same task again.
            if (!m_viewTask) m_viewTask.emplace(The<TopicViewUI>());
            m_viewTask->Play(TopicTable::First(), TopicTable::List(), {});
        });
        Add("Bonuses", BillingBuffInfoUI::Open);
        Add("Spend", [] {
            BillingCheckUI::Open("Restore Stamina", "Spend 50 gems to restore your stamina?", 50,
                                 Say("Spent"));
        });
        Add("Overspend", [this] {
            The<BillingLackUI>()->Open(SYSTEM_TEXT_ID::SHOP_RECOVERY_STAMINA_BILLING_LACK, 9'000'000,
                                       Say("Spent"));
        });
    }

    void BindAnnouncements() {
        Add("One costume", [] { NewCostumeUI::Open(MngCostumeData::List()[1], 2, 5, Say("Announced")); });
        Add("Many costumes", [] { NewCostumeMultiUI::Open(MngCostumeData::List(), Say("Announced")); });
        Add("Two titles", [] { NewTitleUI::Open(true, List<u32>{2, 9999, 3}, Say("Both shown")); });
        Add("Title lost", [] { NewTitleUI::Open(false, 2u, Say("Lost shown")); });
        Add("Mission", [] { MissionNoticeUI::Open(MissionTable::First(), Say("Banner gone")); });
        Add("Affection", [this] { The<DearMaxUI>()->Open(MngDeckData::CenterCardData(), {}); });
        Add("Card appears", [this] {
            // The first callback reports that the card has appeared, the second that it has left,
            // so each can be waited for by its own text.
            The<CardAnimePlayer>()->Play(MngCardData::List()[3], Say("Card shown"), Say("Card gone"));
        });
        Add("Card preview", [this] {
            // Her first card, the first that she does not own, and her third.
            const CardTable::Rows& cards = CardTable::List();
            // The first row of the table whose id is on none of the player's cards: with rows 101,
            // 102, 103 and cards 101 and 102 it is 103. In that case it is also the third row, and
            // the popup's list holds it twice.
            const Ptr<CardMst> unowned = First(cards, [](const Ptr<CardMst>& card) {
                return !Any(MngCardData::List(),
                            [&](const Ptr<CardData>& own) { return own->CardId() == card->CardId(); });
            });
            The<CardCheckUI>()->Open(this, cards[0], PtrList<CardMst>{cards[0], unowned, cards[2]});
        });
        for (const LOADING_DIALOG_TYPE type : EnumUtils<LOADING_DIALOG_TYPE>::ListWithoutNone()) {
            Add(fmt::format("Load {}", type), [this, type] {
                // Play takes no type, so it has to be set beforehand.
                KelmUtils::SetLoadingDialogType(type);
                // The wait of two seconds starts only in Play's callback, and it is this Stop that
                // ends the dialog.
                LoadingDialogUI::Play([this] { CallWaitForSeconds(2, [] { LoadingDialogUI::Stop(); }); });
            });
        }
    }

    void BindGuides() {
        // Created first because the guide below needs it as its target. Tapping it undoes what the
        // guide has set up, the highlight and the tap icon.
        const Ref<UIButtonEvent> target = Add("Point here", [this] {
            m_highlight.Stop();
            The<TutorialTapIconUI>()->SetActive(false);
        });
        // As a child of the button, the icon moves along with it when the page is laid out or
        // scrolled.
        The<TutorialTapIconUI>()->SafeSetParent(target);
        Add("Guide", [this, target] {
            TutorialMessageTask task;
            task.Add(TUTORIAL_TEXT_ID::COURSE_RESULT_101);
            task.Add(TUTORIAL_TEXT_ID::COURSE_RESULT_102);
            // The highlight waits for the callback, so the messages have been read before anything
            // is pointed at.
            task.Play(Weak(this, [this, target] {
                m_highlight.Play({target});
                The<TutorialTapIconUI>()->SetActive(true);
            }));
        });
        Add("Self-closing guide", [] {
            // The setting is global, not part of this message, so the callback turns it off again;
            // left on, it would apply to the other guides as well.
            KelmUtils::SetIsEnableTutorialMessageAutoClose(true);
            TutorialMessageUI::Open(TUTORIAL_TEXT_ID::COURSE_RESULT_101, [] {
                KelmUtils::SetIsEnableTutorialMessageAutoClose(false);
                InfoBarUI::Open("Closed by itself");
            });
        });
        Add("Guide's picture", [] {
            // Built by hand instead of taken from the table, so the text and its picture do not
            // depend on any row of the master data.
            const auto message = New<TutorialTextMst>();
            message->m_value = "One picture, and a word on it.";
            message->m_imageFilenameList = {"sample"};
            TutorialMessageUI::Open(message, Say("Picture seen"));
        });
        Add("Pages", [this] { The<SimpleTutorialUI>()->Open("Live Controls", Say("Pages read")); });
        Add("Skip tutorial", [] {
            TutorialSkipUI::Open(TutorialFlagUtils::ListWithoutNone(),
                                 [](TUTORIAL_FLAG flag) { InfoBarUI::Open("Up to {0}", EnumName(flag)); });
        });
        Add("Debug",
            [] { DebugOkCancelDialogUI::Open("", "Run this tool?", Say("Ran"), Say("Did not run")); });
    }

    void ShowWidgets() {
        const Ptr<MainDeckData>& deck = MngDeckData::MainDeckData();
        const Ref<CardIconUIList> row = The<CardIconUIList>();
        row->SetDisp(deck);
        row->SetBestPositionActive(true);
        row->SetIsBestPositionMatch();
        The<CardParamUI>()->SetDisp(deck);
        The<UICostumeIconList>()->SetDisp(deck->Center());
        The<CostumeBaseUIList>()->SetDisp(deck->Center());
        // The lists share only a base class, so they are found through it, and all of them show
        // the same card.
        for (const Ref<StoryListUIBase>& list : GetComponentsInChildren<StoryListUIBase>(true))
            list->SetDisp(CardTable::FindAtCardId(104));
        The<UITitleIcon>()->SetPlayerDisp();
        The<NoticeIconUI>()->SetDisp(150);
        The<RivalTrendUI>()->DoSetDisp({PARAM_TYPE::VOCAL, PARAM_TYPE::STYLE});
        The<SameUnitPlusUI>()->SetDisp(SAME_UNIT_CORRECT_TYPE::MIDDLE);
        The<UIMusicImage>()->SetDispMiddle(MusicTable::First());
        The<UIStageImage>()->SetDisp(StageTable::First());
        m_charaImageUI.SetDispFromCenter();
        The<CharaButtonUIList>()->SetDisp(false);
        The<QuestSummaryUI>()->SetText(
            "A line that is far too long for its frame scrolls past and then starts over.");
        The<QuestSummaryUI>()->Play();
        // Showing waits for the callback, since the character is not ready when Init returns.
        The<StandingCharacterUI>()->Init(2, "smile", "uniform",
                                         Weak(this, [this] { The<StandingCharacterUI>()->Show(true); }));
        // Picks the first item that has a buff text, because one without it would leave that part
        // of the element empty.
        The<ItemElementUI>()->SetDisp(
            kelm::Find(MngItemData::List(), [](const auto& item) { return !item->BuffDetail().empty(); }));

        // The icons are told apart only by their order in the scene, which must hold at least
        // four. Ids are strings because a currency is named by a word, "FREE", where the others
        // use numbers.
        const List<Ref<UIRewardIcon>> rewards = GetComponentsInChildren<UIRewardIcon>(true);
        rewards[0]->SetDisp(New<RewardData>(REWARD_TYPE::CARD, "104", 1, false));
        rewards[1]->SetDisp(New<RewardData>(REWARD_TYPE::ITEM, "101", 5, false));
        rewards[2]->SetDisp(New<RewardData>(REWARD_TYPE::CURRENCY, "FREE", 1200, false));
        rewards[3]->SetDisp(New<RewardData>(REWARD_TYPE::COSTUME, "102", 1, false));
    }

    /// The first four of the deck, and an empty position.
    void ShowSlots() {
        // The list is a copy, so the emptied last position leaves the deck whole. The cards in it
        // are shared, however, so the slot counts below are written to the player's own cards.
        PtrList<CardData> cards = MngDeckData::MainDeckData()->CardList();
        cards.back() = nullptr;
        // Gives the four cards 4, 3, 2 and 1 slots, so each row looks different. The deck must
        // have at least five positions, or the loop would reach the one just emptied.
        for (int i = 0; i < 4; ++i) cards[i]->Data().ability_slot = 4 - i;
        The<AbilityBaseUITable>()->SetDisp(cards);
        The<AbilityBaseUITable>()->mReleased = [](const Ptr<CardData>& card) {
            InfoBarUI::Open("One of {0} slots", card->AbilitySlot());
        };
        The<CostumeBaseUITable>()->SetDisp(cards);
        The<CostumeBaseUITable>()->mReleased = [](COSTUME_TYPE part, const Ptr<CardData>& card) {
            InfoBarUI::Open("{0} of {1}", EnumName(part), card->CharaId());
        };
    }

    UITabButtonList<Tab> m_tabs;
    List<Ref<SceneObject>> m_pages;
    Ref<UIButtonEvent> m_opener;
    Ref<Label> m_countUI;
    CharaImageUI m_charaImageUI;
    // The order last chosen, which the cells read while they are bound and the sort dialog starts
    // from.
    CardSortData m_sortData;
    tutorial_live::TutorialLiveHighlightUI m_highlight;
    optional<ViewTask> m_viewTask;
    // Only what the scene supplies is listed; the sort order, the highlight and the album's task
    // arise while the gallery runs.
    KELM_FIELDS(m_tabs, m_pages, m_opener, m_countUI, m_charaImageUI)
};

KELM_COMPONENT(GalleryCardUI)
KELM_COMPONENT(GalleryCardListUI)
KELM_COMPONENT(PopupGallery)

} // namespace kelm
