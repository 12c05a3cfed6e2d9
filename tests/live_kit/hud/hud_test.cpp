/*
 * Exercises the widgets of the live screen one at a time: each test builds a small layout, lets
 * frames or seconds pass, and compares sprite names, alphas, positions and callbacks with literal
 * expectations. The base fixture loads the sample tables before a piece is built, and the fixtures
 * for the hand, the stamps and the tracker add the values and objects their widgets are bound to.
 * The widgets mostly read bound values where these live, so a test changes a value first and then
 * asks for a redraw or steps time. Several pieces keep pictures or registrations in static
 * storage, which the tests that fill it mostly clear again.
 */
#include "live_kit/call/call_info_ui.h"
#include "live_kit/dialogs/pause_dialog_ui.h"
#include "live_kit/hud/appeal_cut_in_ui.h"
#include "live_kit/hud/appeal_hand.h"
#include "live_kit/hud/gauges.h"
#include "live_kit/hud/idol_pictures.h"
#include "live_kit/hud/live_effects.h"
#include "live_kit/hud/live_icons.h"
#include "live_kit/hud/live_number.h"
#include "live_kit/hud/music_info_ui.h"
#include "live_kit/hud/object_tracker.h"
#include "live_kit/hud/player_parts.h"
#include "live_kit/hud/player_ui.h"
#include "live_kit/hud/special_buttons.h"
#include "live_kit/hud/stamp_tasks.h"
#include "live_kit/hud/stamps.h"
#include "live_kit/hud/target_appeal_ui.h"
#include "live_kit/hud/tween_controller.h"
#include "live_kit/hud/tween_player.h"
#include "live_kit/hud/voltage_break_cut_in_ui.h"
#include "live_kit/hud/voltage_icons.h"
#include "live_kit/hud/voltage_rate_ui.h"
#include "live_kit/settings/sound_setting_ui.h"
#include "live_rules/call_info.h"
#include "live_rules/counter.h"
#include "master/live/live_const.h"
#include "master/live/music.h"
#include "master/master_manager.h"
#include "platform/animation/animator.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/sprite.h"
#include "support/checks.h"
#include "support/room_link.h"
#include "support/sound_effects.h"
#include "support/widget_test.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/back_key.h"
#include "ui/dialogs/info_bar.h"
#include "ui/effects/animation_players.h"
#include "ui/effects/motion_effects.h"
#include "userdata/cards/card_data.h"
#include "userdata/quests/rival_data.h"

namespace kelm {
namespace {

using enum DeckCardType;
using enum PARAM_TYPE;
using testing::_;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Not;

/// The game's own pieces over the sample tables.
class HudTest : public WidgetTest {
protected:
    // Both calls fill static storage that outlives the test object, so the destructor has to empty
    // it again or the next test would start from this one's tables. The base class is built first,
    // so the constructors and member initialisers of derived fixtures may already use the tables
    // and the produce constants.
    HudTest() {
        MasterManager::LoadFolder(CheckoutPath("assets/master"));
        LiveConstIdExt::Load(LiveConstType::PRODUCE);
    }
    // Undoes the constructor in the opposite order. The members of a derived fixture, such as the
    // hand's cards and deck, are released before this body runs, so they go while the tables are
    // still loaded; this class's own m_root is released after it.
    ~HudTest() override {
        LiveConstIdExt::Clear();
        MasterManager::Clear();
    }

    // Builds the named layout file together with the given elements on a canvas, steps the scene
    // and returns the first T found, inactive objects included, so a piece that starts hidden is
    // found as well. It replaces m_root and destroys nothing itself; a test for which an earlier
    // tree would get in the way must destroy that one first.
    template <class T>
    Ref<T> ShowPiece(string_view file, string_view elements) {
        // The elements go in as an argument and not as part of the format string, so braces inside
        // them, such as ${item} or format="n{0}_s", reach the layout untouched. A caller that
        // formats its own elements first has to double such braces.
        m_root = Build(fmt::format(R"(<Layout><Use file="Layouts/Live/{}.xml"/><Canvas>{}</Canvas></Layout>)",
                                   file, elements));
        // Lets the new components go through their first frame before a test looks at them.
        // Effects that run from the start have therefore moved a little by the time the piece is
        // returned, which is why a test on exact motion sets its starting point itself.
        StepFrames();
        return m_root->GetComponentInChildren<T>(true);
    }

    /// A chart strip that waits for `Create`, its markers' templates 10 above the middle.
    Ref<CallInfoUI> ShowCallStrip() {
        // The Repeat yields three pairs, touchMarkerRoot with touchMarker and the same for
        // cyalumeState and cyalumeColor. The templates are inactive, so a search for labels that
        // leaves out inactive objects returns the created markers alone. The y of 10 shows whether
        // a marker keeps its template's height.
        return ShowPiece<CallInfoUI>("parts", R"(
            <CallInfoUI isCreateInAwake="false">
              <Repeat each="touch, cyalumeState, cyalumeColor">
                <Object name="${item}MarkerRoot"><Label name="${item}Marker" y="10" active="false"/></Object>
              </Repeat>
            </CallInfoUI>)");
    }

    // Gives two sides with equal params, each with a score record of its own, so that what a bar
    // or marker shows comes from the rates that the test sets on the record and not from a
    // difference between the sides.
    static Ptr<VoltageData> EvenVoltage() {
        const ParamData params{1000, 1000, 1000};
        return New<VoltageData>(New<LiveScoreData>(params), New<LiveScoreData>(params), true);
    }

    Ref<SceneObject> m_root;
};

/// A hand of six cards on these abilities, in order, that each cost 4.
class HandTest : public HudTest {
protected:
    // Prepares the cards and the deck before the hand is shown, because ShowHand binds the members
    // it finds. Each card gets a table row of its own, so a test can change the cost or ability of
    // one card in place without touching the others.
    HandTest() {
        const Ptr<ICardData> idol = RivalUnitData(RivalUnitTable::First()).CharaList().front();
        using enum ABILITY_TYPE;
        // Tests refer to cards by their index in this list. Buttons 0 to 3 show VOCAL, SELECT, ALL
        // and DANCE, the next display shows STYLE at index 4, and the second VOCAL at index 5
        // waits in the deck until a card has been played.
        for (const ABILITY_TYPE ability : {VOCAL, SELECT, ALL, DANCE, STYLE, VOCAL}) {
            const auto mst = New<LiveAppealMst>();
            mst->m_effectiveAbility = ability;
            mst->m_consumptionAp = 4;
            const auto owner = New<LiveCardData>(idol, POSITION_TYPE::CENTER, LiveCardType::MAIN);
            cards.push_back(New<AppealCardData>(owner, owner->PositionType(), mst, false, false, false));
        }
        deck = New<AppealDeckData>(cards, nullptr, false);
        hand = ShowHand("<AppealHand/>");
    }

    /// A hand of these elements in place of the one shown, bound to the fixture's deck, AP and params.
    Ref<AppealButtonUIList> ShowHand(string_view elements) {
        // The old tree must be gone before the new one is built, or two hands would share the
        // fixture's values and the same place on the canvas. In the constructor there is none yet,
        // hence the check.
        if (m_root) m_root->DestroyImmediate();
        const Ref<AppealButtonUIList> shown = ShowPiece<AppealButtonUIList>("hand", elements);
        // The 4 is the cost that the fixture gives its cards, not the cost read from the card
        // asked about. A test that alters a card's cost changes its shade but not this answer. The
        // null check is what refuses an empty slot.
        shown->CanRequest = [this](const Ptr<AppealCardData>& card) { return card && ap.Value() >= 4; };
        // Acts as the live screen would: it draws the slot from the deck and then starts the card
        // change. It goes through the member hand and not through shown, so the caller must assign
        // the returned hand to that member before anything is tapped.
        shown->OnSelected = [this](DeckCardType slot) {
            deck->Draw(slot);
            hand->PlayChangeCaedAnimation(slot);
        };
        // The flag is handed over by pointer, and the AP, target and counter are read from the
        // fixture's own members as well. A test can thus set a value and see it in the hand after
        // the matching update call, with no need to bind it again.
        shown->SetAppealChecker(&isAppeal);
        shown->SetStateManager(target, counter);
        shown->SetAppealDeck(deck);
        shown->SetDisp(ap);
        return shown;
    }

    /// Deals every display again from a deck of these cards, through its change effect.
    void Redeal(const List<Ptr<AppealCardData>>& dealt) {
        // Setting a deck does not by itself swap the cards on display; each display takes its new
        // card in the course of its change effect. So the effect is started on the four buttons
        // and on the next display, and a second is given for all of them to end. With three cards
        // dealt, the fourth button and the next display end up empty.
        hand->SetAppealDeck(New<AppealDeckData>(dealt, nullptr, false));
        for (const Ref<AppealButtonUI>& button : hand->ButtonList()) button->PlayChangeAnimation([] {});
        hand->NextAppealInfoUI()->PlayChangeAnimation([] {});
        StepSeconds(1);
    }

    /// Deals five style cards of the first rival idol at the left, each an appeal of 1.5 times her style that
    /// costs 4, of the given kind, under main cards of the first idol at the centre and the second at the
    /// left.
    void DealStyleCardsAtTheLeft(LiveCardType type) {
        const auto idols = RivalUnitData(RivalUnitTable::First()).CharaList();
        // A fatal assertion in a helper returns from the helper only, and the calling test goes
        // on. With fewer than two idols the hand would keep its old cards, and the test would then
        // fail on the numbers as well.
        ASSERT_GE(idols.size(), 2u);
        using enum POSITION_TYPE;
        // The owner stands at the left but is the first idol, who is also the main card at the
        // centre, while the main card at the left is the second idol. A power taken from the wrong
        // one of them therefore gives a different number: 1.5 times 2116 is the 3174 of the left
        // main card, against 1813 for the owner.
        const auto mst = New<LiveAppealMst>();
        mst->m_effectiveAbility = ABILITY_TYPE::STYLE;
        mst->m_mainAppealPower = 1.5f;
        mst->m_consumptionAp = 4;
        const auto owner = New<LiveCardData>(idols[0], LEFT_SIDE, type);
        // The flag after the row marks the card as an under card and has to agree with the type of
        // its owner. All five places in the deck hold this same card object, so every display
        // shows the same power.
        const auto card =
            New<AppealCardData>(owner, LEFT_SIDE, mst, type == LiveCardType::UNDER, false, false);
        // Bound before the redeal, because the displays work out power and mark when they take
        // their new cards, and they look up the main card of the position at that point.
        hand->SetMainCardList(
            List<Ptr<LiveCardData>>{New<LiveCardData>(idols[0], CENTER, LiveCardType::MAIN),
                                    New<LiveCardData>(idols[1], LEFT_SIDE, LiveCardType::MAIN)});
        Redeal(List<Ptr<AppealCardData>>(5, card));
    }

    /// The number that a button's attack power shows, read from its digits.
    int Power(int button) const {
        // Sprite names end in their digit, so the last characters in tree order make the number:
        // names ending in 3, 1, 7 and 4 read as 3174. Hidden digits are left out by the search. A
        // display without any digit would give an empty string, on which stoi throws.
        string shown;
        for (const Ref<Sprite>& digit :
             hand->ButtonList()[button]->FindDeep("attackPowerUI", true)->GetComponentsInChildren<Sprite>())
            shown += digit->SpriteName().back();
        return std::stoi(shown);
    }

    /// Each button's shade, drawn again for the AP.
    std::vector<float> Shades() const {
        // A change of the AP is not drawn until the hand is asked for it, so the update comes
        // first. In the result 0 is a bright button and 1 one that is shaded in full.
        hand->UpdateDispForAp();
        std::vector<float> shades;
        for (const Ref<AppealButtonUI>& button : hand->ButtonList())
            shades.push_back(button->FindDeep("filterUI")->GetComponent<Sprite>()->FillAmount());
        return shades;
    }

    // The shade of the first button is the share of its cost that the AP does not cover: for a
    // cost of 4, an AP of 1 gives (4 - 1) / 4 = 0.75, an AP of 2 gives 0.5, and from 4 upwards it
    // is 0. While an appeal runs it is 1 whatever the AP.
    float Shade() const {
        hand->UpdateDispForAp();
        return hand->ButtonList()[0]->FindDeep("filterUI")->GetComponent<Sprite>()->FillAmount();
    }

    // Reads the counter flag of the four buttons and not whether the highlight effect is playing.
    // The two can differ: stopping the effects leaves the flags set. The next display is not
    // included.
    std::vector<int> LitCards() const {
        std::vector<int> lit;
        for (int i = 0; i < hand->ButtonList().Count(); ++i)
            if (hand->ButtonList()[i]->IsCounterValid()) lit.push_back(i);
        return lit;
    }

    List<Ptr<AppealCardData>> cards;
    Ptr<AppealDeckData> deck;
    Ref<AppealButtonUIList> hand;
    // Value, minimum and maximum: the AP starts at its top of 9. Nothing in the fixture takes AP
    // away when a card is played, so it stays where a test put it, and a full AP stays full
    // through a card change.
    FloatValue ap{9, 0, 9};
    SelectableBool isAppeal;
    Selectable<PARAM_TYPE> target{PARAM_TYPE::VOCAL}, counter{PARAM_TYPE::NONE};
};

TEST_F(HandTest, ACardsCostShowsAsItsNumberSprite) {
    for (const Ref<AppealButtonUI>& button : hand->ButtonList())
        EXPECT_EQ(button->FindDeep("pointUI", true)->GetComponent<Sprite>()->SpriteName(), "number_4");
}

TEST_F(HandTest, AMainCardShowsNoMainCardMark) {
    for (const Ref<AppealButtonUI>& button : hand->ButtonList()) {
        // Two things are checked because the mark consists of both: it is transparent, and its
        // picture has been reset, so no idol from an earlier card would appear if the alpha alone
        // came back.
        const Ref<SceneObject> mark = button->FindDeep("mainPosCardIconUI", true);
        EXPECT_EQ(mark->GetComponent<Widget>()->Alpha(), 0);
        EXPECT_EQ(mark->FindDeep("cardIconUI", true)->GetComponent<Sprite>()->SpriteName(), "none");
    }
}

TEST_F(HandTest, TheShadeIsTheMissingCostAndCoversAllDuringAnAppeal) {
    ap.SetValue(1);
    EXPECT_EQ(Shade(), 0.75f);
    EXPECT_FALSE(hand->ClickButton(HAND_01));
    ap.SetValue(5);
    EXPECT_EQ(Shade(), 0);
    // The AP of 5 would pay for the card, so the full shade here can come only from the running
    // appeal. The hand sees the flag through the pointer it was given.
    isAppeal.True();
    EXPECT_EQ(Shade(), 1);
}

TEST_F(HandTest, AFreeCardIsNeverShadedAndASelectCardsIconFollowsTheTarget) {
    // Changes the row of the first card alone. A cost of 0 has no share that could be missing, and
    // dividing by it would give no usable number, so the hand has to treat it apart: even with an
    // AP of 0 the card stays bright.
    hand->ButtonList()[0]->AppealData()->AppealMst()->m_consumptionAp = 0;
    ap.SetValue(0);
    EXPECT_EQ(Shade(), 0) << "a cost of 0";
    const auto icon = [&] {
        return hand->ButtonList()[1]->FindDeep("abilityIconUI", true)->GetComponent<Sprite>()->SpriteName();
    };
    EXPECT_EQ(icon(), "icon_type_none_vocal");
    target.SetValue(PARAM_TYPE::STYLE);
    // The icon of a SELECT card depends on the player's target, which is no part of the card, so a
    // new target must be followed by this redraw. The AP update does not stand in for it in this
    // test.
    hand->UpdateDispForCardIcon();
    EXPECT_EQ(icon(), "icon_type_none_style");
}

TEST_F(HandTest, AnUnderCardIsPoweredAndMarkedByTheMainCardOfItsPosition) {
    const auto idols = RivalUnitData(RivalUnitTable::First()).CharaList();
    ASSERT_GE(idols.size(), 2u);
    using enum POSITION_TYPE;
    const auto main = [&](int idol, POSITION_TYPE position) {
        return New<LiveCardData>(idols[idol], position, LiveCardType::MAIN);
    };
    // One owner at the left serves all the cards, while the position of each appeal card is chosen
    // separately. The second card names the right side, where no main card stands, and gets no
    // mark. That shows that the card's own position counts and not the position of its owner.
    const auto owner = New<LiveCardData>(idols[0], LEFT_SIDE, LiveCardType::UNDER);
    const auto under = [&](POSITION_TYPE position) {
        const auto mst = New<LiveAppealMst>();
        mst->m_consumptionAp = 4;
        return New<AppealCardData>(owner, position, mst, true, false, false);
    };
    // Four cards for the buttons and one for the next display, so that no slot is empty and each
    // button has an under card to show.
    List<Ptr<AppealCardData>> hand5{under(LEFT_SIDE), under(RIGHT_SIDE), under(LEFT_SIDE), under(LEFT_SIDE),
                                    under(LEFT_SIDE)};
    hand->SetMainCardList(List<Ptr<LiveCardData>>{main(0, CENTER), main(1, LEFT_SIDE)});
    hand->SetAppealDeck(New<AppealDeckData>(hand5, nullptr, false));
    for (const Ref<AppealButtonUI>& button : hand->ButtonList()) button->PlayChangeAnimation([] {});
    StepSeconds(1);
    const auto mark = [&](int card) { return hand->ButtonList()[card]->FindDeep("mainPosCardIconUI", true); };
    EXPECT_EQ(mark(0)->GetComponent<Widget>()->Alpha(), 1);
    EXPECT_EQ(mark(0)->FindDeep("cardIconUI", true)->GetComponent<Sprite>()->SpriteName(),
              std::to_string(idols[1]->CardId()));
    EXPECT_EQ(mark(1)->GetComponent<Widget>()->Alpha(), 0) << "no main card at the right side";
}

TEST_F(HandTest, APlayedCardIsSwappedUnderItsEffectAndBlocksTheOthersMeanwhile) {
    const Ref<AppealButtonUI> button = hand->ButtonList()[1];
    // A real tap at the button's place, so the path from the finger through the button to
    // OnSelected is covered. The old card must still be there right afterwards, since the new one
    // arrives in the middle of the effect and not at its start.
    Tap({button->GetLocalPositionX(), 0});
    hand->UpdateDispForAp();
    EXPECT_EQ(button->AppealData(), cards[1]);
    EXPECT_FALSE(hand->ClickButton(HAND_01));

    // StepUntil gives up after a second and answers false, so the limit also bounds how long the
    // change may take. Then the card that was next, index 4, has moved into the played slot, and
    // the next display has drawn index 5 from the deck.
    ASSERT_TRUE(StepUntil([&] { return !hand->IsPlayingChangeEffect(); }, 1));
    EXPECT_EQ(button->AppealData(), cards[4]);
    EXPECT_EQ(hand->NextAppealInfoUI()->AppealData(), cards[5]);
    EXPECT_TRUE(hand->ClickButton(HAND_01));
}

TEST_F(HandTest, ASlotLeftEmptyByASmallDeckIsHiddenAndReadAgainAtTheNextRedraw) {
    const Ref<AppealButtonUI> last = hand->ButtonList()[3];
    const Ref<Widget> base = last->FindDeep("baseUI")->GetComponent<Widget>();
    // Three cards for four buttons leave the last one without a card. The slot then has two
    // separate states: its effect has ended, but it still counts as changing. That second state is
    // what lets a later plain redraw read the deck again.
    hand->SetAppealDeck(
        New<AppealDeckData>(List<Ptr<AppealCardData>>{cards[0], cards[1], cards[2]}, nullptr, false));
    for (const Ref<AppealButtonUI>& button : hand->ButtonList()) button->PlayChangeAnimation([] {});
    ASSERT_TRUE(StepUntil([&] { return last->IsNotPlayingChangeEffect(); }, 1));
    EXPECT_EQ(base->Alpha(), 0);
    EXPECT_FALSE(last->AppealData());
    EXPECT_TRUE(last->IsChangeing()) << "the empty slot stays to be read again";

    hand->SetAppealDeck(deck);
    // No change effect is played here. UpdateDisp is enough because the slot is still waiting for
    // a card; once it has found one, the waiting ends and the base is opaque again.
    hand->UpdateDisp();
    EXPECT_EQ(base->Alpha(), 1);
    EXPECT_EQ(last->AppealData(), cards[3]);
    EXPECT_FALSE(last->IsChangeing());
}

TEST_F(HandTest, TheShadeIsDrawnAgainWhenACardChangeEndsThoughTheApStaysAtItsTop) {
    // Reads the fill without asking for a redraw, unlike the fixture's Shade. The last two checks
    // would otherwise cause the very update that the hand has to make by itself at the end of the
    // change.
    const auto shade = [&](int i) {
        return hand->ButtonList()[i]->FindDeep("filterUI")->GetComponent<Sprite>()->FillAmount();
    };
    hand->UpdateDispForAp();
    ASSERT_EQ(shade(0), 0);
    ASSERT_TRUE(hand->ClickButton(HAND_02));
    hand->UpdateDispForAp(); // the appeal came and went while the cards change
    EXPECT_EQ(shade(0), 1);
    ASSERT_TRUE(StepUntil([&] { return !hand->IsPlayingChangeEffect(); }, 1));
    EXPECT_EQ(shade(0), 0) << "a full AP raises no event that would lift the shade";
    EXPECT_EQ(shade(1), 0);
}

TEST_F(HandTest, GreyCardsAreDimmedInEveryPictureAndRefuseTapsButNotTheAutomaticPlayer) {
    // The red part of the colour serves as the measure of brightness: greying multiplies it, so a
    // grey picture shows half of its earlier value. The values are recorded first because the
    // pictures need not start at white.
    const auto red = [](const Ref<AppealInfoUI>& card, string_view name) {
        return card->FindDeep(name, true)->GetComponent<Widget>()->GetColor().r;
    };
    const Ref<AppealButtonUI> first = hand->ButtonList()[0];
    const Ref<AppealInfoUI> next = hand->NextAppealInfoUI();
    const string_view pictures[] = {
        "idolCardUI", "sheetUI", "abilityIconUI", "pointUI", "EffectClassificationUI",
        "cardIconUI", "digit1"};
    std::map<string_view, float> bright;
    for (const string_view name : pictures) bright[name] = red(first, name);
    EXPECT_EQ(red(next, "sheetUI"), bright["sheetUI"] * 0.5f) << "the next card is grey from the start";

    int selected = 0;
    // Replaces the fixture's callback, so the deck is not drawn from and no card change starts.
    // Without that, the accepted click would block the hand for the length of the effect, and
    // IsEnable and the later checks would see a different state.
    hand->OnSelected = [&](DeckCardType) { ++selected; };
    hand->SetGrayOut([](DeckCardType) { return true; });
    for (const string_view name : pictures) EXPECT_EQ(red(first, name), bright[name] * 0.5f) << name;
    EXPECT_TRUE(first->IsGrayOut());
    EXPECT_FALSE(hand->IsEnable(HAND_01));
    // Three ways to play a card meet the grey look here. The finger and the random pick are
    // refused, while ClickButton with a given slot goes through. The automatic player relies on
    // that, so the refusal must not move into the shared path.
    Tap({first->GetLocalPositionX(), 0});
    EXPECT_FALSE(hand->RandomClickButton());
    EXPECT_EQ(selected, 0);
    EXPECT_TRUE(hand->ClickButton(HAND_01));
    EXPECT_EQ(selected, 1);

    // The predicate concerns the buttons. The next display stays at half brightness even though
    // the predicate answers false for whatever it is asked.
    hand->SetGrayOut([](DeckCardType) { return false; });
    for (const string_view name : pictures) EXPECT_EQ(red(first, name), bright[name]) << name;
    EXPECT_EQ(red(next, "sheetUI"), bright["sheetUI"] * 0.5f);
    EXPECT_TRUE(hand->IsEnable(HAND_01));
}

TEST_F(HandTest, CardsLightUpWhenTheyWouldCounterAndCanBePaid) {
    ap.SetValue(0);
    hand->UpdateDispForAp();
    counter.SetValue(DANCE);
    hand->PlayCounterValidEffect();
    EXPECT_THAT(LitCards(), IsEmpty());

    // Raising the AP to exactly the cost is enough, and the AP update alone lights the card, with
    // no new check of the counter. The reverse does not hold: a later fall of the AP leaves a lit
    // card lit.
    ap.SetValue(4);
    hand->UpdateDispForAp();
    EXPECT_THAT(LitCards(), ElementsAre(3));

    // The SELECT card at index 1 takes the player's target as its param, so with the target on
    // DANCE it counters together with the dance card at index 3. With no counter param in force
    // nothing is left to counter.
    target.SetValue(DANCE);
    hand->PlayCounterValidEffect();
    EXPECT_THAT(LitCards(), ElementsAre(1, 3));

    counter.SetValue(NONE);
    hand->PlayCounterValidEffect();
    EXPECT_THAT(LitCards(), IsEmpty());
}

// An under card is performed by the main card of its position, so it shows her power, not that of the first
// main card; with no main cards it shows its owner's.
TEST_F(HandTest, AnUnderCardShowsThePowerOfTheMainCardOfItsPositionOrElseOfItsOwner) {
    // The first idol is both the owner and the first main card in the list, so either wrong choice
    // would show 1813. The 3174 can come only from the second idol, who holds the left position.
    DealStyleCardsAtTheLeft(LiveCardType::UNDER);
    EXPECT_EQ(Power(0), 3174) << "1.5 times the style of the main card at the left";

    hand->SetMainCardList({});
    hand->UpdateDisp();
    EXPECT_EQ(Power(0), 1813) << "1.5 times the owner's style";
}

// An accepted tap sounds the appeal once, before the screen hears of it; a refused one is silent.
TEST_F(HandTest, AnAcceptedTapSoundsTheAppealBeforeItIsReportedAndARefusedOneIsSilent) {
    test::SoundEffects sounds("LIVE_SOUND", {"appeal"}, "LIVE_EXECUTE_APPEAL,LIVE_SOUND,appeal,\n");
    std::vector<size_t> heardWhenSelected;
    // Listens from inside the callback, so the number stored is how many appeal sounds had started
    // by the time the screen heard of the tap. A 1 here means sound first, report second; a sound
    // started afterwards would have stored 0.
    hand->OnSelected = [&](DeckCardType slot) {
        sounds.Listen(0);
        heardWhenSelected.push_back(sounds.StartsOf("appeal").size());
        deck->Draw(slot);
        hand->PlayChangeCaedAnimation(slot);
    };
    const Ref<AppealButtonUI> first = hand->ButtonList()[0];
    Tap({first->GetLocalPositionX(), 0});
    sounds.Listen(0);
    EXPECT_THAT(heardWhenSelected, ElementsAre(1u));
    EXPECT_EQ(sounds.StartsOf("appeal").size(), 1u);

    // The order of these cases matters. The first needs the card change that the accepted tap has
    // just started, the second waits until that change has ended and then greys the cards, and the
    // third uses the grey that the second left behind.
    const struct {
        const char* name;
        std::function<bool()> tap;
    } refused[] = {
        {"during the card change", [&] { return hand->ClickButton(HAND_02); }},
        {"on a grey card",
         [&] {
             EXPECT_TRUE(StepUntil([&] { return hand->IsNotPlayingChangeEffect(); }, 1));
             hand->SetGrayOut([](DeckCardType) { return true; });
             Tap({first->GetLocalPositionX(), 0});
             return heardWhenSelected.size() > 1;
         }},
        {"at random with every card grey", [&] { return hand->RandomClickButton(); }},
    };
    for (const auto& [name, tap] : refused) {
        SCOPED_TRACE(name);
        // Drops what has been heard so far, so that the empty list below speaks for this one
        // attempt. The count of selections stays at the 1 of the accepted tap for all the cases.
        sounds.Forget();
        EXPECT_FALSE(tap());
        sounds.Listen(0);
        EXPECT_THAT(sounds.Cues(), IsEmpty());
        EXPECT_EQ(heardWhenSelected.size(), 1u);
    }
}

// While a card changes, its own button is unshaded until the effect's common event brings the new card in,
// and the other buttons, which cannot be played meanwhile, are shaded in full.
TEST_F(HandTest, WhileACardChangesItsButtonIsUnshadedUntilTheNewCardComesAndTheOthersAreShaded) {
    const Ref<AppealButtonUI> changing = hand->ButtonList()[1];
    ASSERT_TRUE(hand->ClickButton(HAND_02));
    int frames = 0;
    // Checks the shades in every frame until the new card is there, since a flicker of a single
    // frame would be missed by looking at the ends only. The limit of 120 frames keeps a change
    // that never comes from looping forever.
    for (; changing->AppealData() == cards[1]; ++frames) {
        ASSERT_LT(frames, 120) << "the new card never came";
        EXPECT_THAT(Shades(), ElementsAre(1.f, 0.f, 1.f, 1.f)) << "frame " << frames;
        StepFrames(1);
    }
    EXPECT_GT(frames, 1);
    ASSERT_TRUE(hand->IsPlayingChangeEffect());
    EXPECT_THAT(Shades(), ElementsAre(1.f, 1.f, 1.f, 1.f)) << "the new card cannot be played yet either";
}

// A display without a change effect has nothing to wait for, so its change ends inside the call.
TEST_F(HandTest, ACardChangeWithoutItsEffectsEndsAtOnce) {
    // Both displays lose their effect because a card change involves the played card and the next
    // one. If either still had its effect, the hand would go on counting as changing after the
    // call.
    hand = ShowHand(R"(
        <AppealHand>
          <Set target="card1" cardChangeEffectUI="none"/>
          <Set target="nextAppealInfoUI" cardChangeEffectUI="none"/>
        </AppealHand>)");
    hand->PlayChangeCaedAnimation(HAND_01);
    EXPECT_FALSE(hand->IsPlayingChangeEffect());
    hand->PlayChangeCaedAnimation(HAND_02);
    EXPECT_TRUE(hand->IsPlayingChangeEffect()) << "the second card has its effect";
}

// A lit card that can no longer be paid stays lit: the highlight is judged again only by the next check of
// the counter or by a change of that card.
TEST_F(HandTest, ALitCardThatCanNoLongerBePaidStaysLitUntilTheNextCheckOrItsChange) {
    counter.SetValue(DANCE);
    // The check comes first and the change second for a reason: the change leaves an effect
    // running, during which no card can be paid, and the next round could not light the card
    // again. Each round starts by raising the AP to 4, which relights index 3.
    const struct {
        const char* name;
        std::function<void()> end;
    } ends[] = {
        {"the next check", [&] { hand->PlayCounterValidEffect(); }},
        {"its change", [&] { hand->PlayChangeCaedAnimation(HAND_04); }},
    };
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        ap.SetValue(4);
        hand->UpdateDispForAp();
        ASSERT_THAT(LitCards(), ElementsAre(3));
        ap.SetValue(0);
        hand->UpdateDispForAp();
        EXPECT_THAT(LitCards(), ElementsAre(3));
        end();
        EXPECT_THAT(LitCards(), IsEmpty());
    }
}

// A card on all params counters nothing, whatever the counter and the player's target, while a card of the
// player's choice lights up on a target that counters.
TEST_F(HandTest, ACardOnAllParamsNeverLightsUp) {
    hand->UpdateDispForAp();
    for (const PARAM_TYPE counterType : {VOCAL, DANCE, STYLE}) {
        for (const PARAM_TYPE chosen : {VOCAL, DANCE, STYLE, NONE}) {
            SCOPED_TRACE(fmt::format("counter {}, target {}", counterType, chosen));
            counter.SetValue(counterType);
            target.SetValue(chosen);
            hand->PlayCounterValidEffect();
            EXPECT_THAT(LitCards(), Not(Contains(2)));
            // Guards against a test that passes because nothing ever lights: whenever the target
            // equals the counter, the SELECT card at index 1 must be lit in the same check that
            // leaves the card on all params at index 2 dark.
            if (chosen == counterType) {
                EXPECT_THAT(LitCards(), Contains(1));
            }
        }
    }
}

// A display that shows no card has neither an ability nor a param, though a target is chosen and the card it
// showed before had both.
TEST_F(HandTest, ADisplayWithoutACardHasNoAbilityNorParam) {
    // Each display held a card before this, the last button DANCE and the next one STYLE, so an
    // ability or param kept from the old card would be noticed. The three cards leave exactly
    // these two displays empty.
    Redeal({cards[0], cards[1], cards[2]});
    for (const Ref<AppealInfoUI>& empty :
         {Ref<AppealInfoUI>(hand->ButtonList()[3]), hand->NextAppealInfoUI()}) {
        SCOPED_TRACE(empty->Name());
        ASSERT_FALSE(empty->AppealData());
        EXPECT_EQ(empty->AbilityType(), ABILITY_TYPE::NONE);
        EXPECT_EQ(empty->ParamType(), NONE);
    }
}

// A main card is performed by its owner, so a bound list of main cards, one of them at the card's own
// position, neither marks it nor lends it her power.
TEST_F(HandTest, AMainCardShowsItsOwnersPowerAndNoMarkThoughMainCardsAreBound) {
    // Same cards and main cards as for the under cards, only the type differs. The second idol
    // stands at the card's position and would give 3174 and a mark, so 1813 and an alpha of 0
    // prove that the list is not consulted for a main card.
    DealStyleCardsAtTheLeft(LiveCardType::MAIN);
    for (int i = 0; i < hand->ButtonList().Count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Power(i), 1813) << "1.5 times the owner's style";
        const Ref<SceneObject> mark = hand->ButtonList()[i]->FindDeep("mainPosCardIconUI", true);
        EXPECT_EQ(mark->GetComponent<Widget>()->Alpha(), 0);
    }
}

// A vocal card and a card on all params each show the frame and the icon of their ability.
TEST_F(HandTest, ACardShowsTheFrameAndIconOfItsAbility) {
    const struct {
        int button;
        ABILITY_TYPE ability;
        string_view frame, icon;
    } cases[] = {
        {0, ABILITY_TYPE::VOCAL, "cardframe_vocal", "icon_type_vocal"},
        {2, ABILITY_TYPE::ALL, "cardframe_all", "icon_type_all"},
    };
    for (const auto& [button, ability, frame, icon] : cases) {
        // Each case is checked twice, once on the sprites drawn and once through the functions
        // that name them, so a display that bypassed those functions would be noticed.
        SCOPED_TRACE(fmt::format("{}", ability));
        const Ref<AppealButtonUI> card = hand->ButtonList()[button];
        ASSERT_EQ(card->AbilityType(), ability);
        EXPECT_EQ(card->FindDeep("sheetUI", true)->GetComponent<Sprite>()->SpriteName(), frame);
        EXPECT_EQ(card->FindDeep("abilityIconUI", true)->GetComponent<Sprite>()->SpriteName(), icon);
        EXPECT_EQ(card->GetSheetSpriteName(ability), frame);
        EXPECT_EQ(card->GetAbilityIconSpriteName(ability), icon);
    }
}

// The next card is shown but has no button, so it can neither be played nor be enabled.
TEST_F(HandTest, TheNextCardCannotBeClickedNorIsEnabled) {
    int selected = 0;
    hand->OnSelected = [&](DeckCardType) { ++selected; };
    // Makes sure that grey is not the reason for the refusal: no card is grey, and the next slot
    // still answers false, because there is no button behind it.
    hand->SetGrayOut([](DeckCardType) { return false; });
    EXPECT_FALSE(hand->ClickButton(NEXT));
    EXPECT_FALSE(hand->IsEnable(NEXT));
    EXPECT_EQ(selected, 0);
}

// The automatic player picks among the cards that are not grey only.
TEST_F(HandTest, ARandomClickPlaysOnlyACardThatIsNotGrey) {
    std::vector<DeckCardType> selected;
    // Recording the slot without drawing from the deck starts no card change, and the AP is not
    // spent, so twenty clicks in a row can be accepted. If grey cards were picked too, one chance
    // in four per click would make twenty hits on the same slot practically impossible.
    hand->OnSelected = [&](DeckCardType slot) { selected.push_back(slot); };
    hand->SetGrayOut([](DeckCardType slot) { return slot != HAND_03; });
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(hand->RandomClickButton());
    EXPECT_THAT(selected, Each(HAND_03));
    EXPECT_EQ(selected.size(), 20u);
}

// Greying passes over a button that holds no card, which keeps the look it had, and the others follow the
// predicate by their own slot.
TEST_F(HandTest, GreyingLeavesAButtonWithoutACardAsItWas) {
    const struct {
        bool before;
        std::vector<bool> after;
    } cases[] = {
        {true, {true, false, false, true}},
        {false, {false, true, true, false}},
    };
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(before ? "grey before" : "bright before");
        const bool wasGrey = before;
        // Gives all four buttons a card before the first greying, so each takes the starting look.
        // The three-card deal afterwards empties the last one, which then has a look but no card
        // when the second predicate arrives.
        Redeal(cards);
        hand->SetGrayOut([&](DeckCardType) { return wasGrey; });
        Redeal({cards[0], cards[1], cards[2]});
        ASSERT_FALSE(hand->ButtonList()[3]->AppealData());
        // The first slot keeps its look; every other, the empty one too, would take the opposite.
        hand->SetGrayOut([&](DeckCardType slot) { return (slot == HAND_01) == wasGrey; });
        std::vector<bool> grey;
        for (const Ref<AppealButtonUI>& button : hand->ButtonList()) grey.push_back(button->IsGrayOut());
        EXPECT_EQ(grey, after);
    }
}

// A card change darkens the card, and once the change has ended a card that would counter lights up again,
// though nothing checks the counter meanwhile.
TEST_F(HandTest, ACardThatWouldCounterLightsUpAgainWhenItsChangeEnds) {
    counter.SetValue(DANCE);
    hand->UpdateDispForAp();
    ASSERT_THAT(LitCards(), ElementsAre(3));
    hand->PlayChangeCaedAnimation(HAND_04);
    EXPECT_THAT(LitCards(), IsEmpty());
    ASSERT_TRUE(StepUntil([&] { return hand->IsNotPlayingChangeEffect(); }, 1));
    EXPECT_THAT(LitCards(), ElementsAre(3));
    // The flag alone would not prove that the player sees anything, so the effect object itself is
    // asked too. The flag fell when the change began, and its return is what starts the effect
    // again.
    EXPECT_TRUE(hand->ButtonList()[3]
                    ->FindDeep("counteValidEffectUI", true)
                    ->GetComponent<AnimeEventHandler>()
                    ->IsPlaying());
}

// Stopping the highlight ends its effect on every card and on the next card but leaves them marked as
// counters, so a check that finds the same counter does not start the effect again.
TEST_F(HandTest, StoppingTheHighlightEndsItsEffectEverywhereButKeepsTheCounterFlag) {
    // With both values on STYLE the cards that counter are the SELECT card at index 1, through the
    // target, and the STYLE card at index 4, which is the next display. That gives the pattern of
    // playing effects false, true, false, false, true.
    counter.SetValue(STYLE);
    target.SetValue(STYLE);
    hand->UpdateDispForAp();
    hand->PlayCounterValidEffect();
    const Ref<AppealInfoUI> next = hand->NextAppealInfoUI();
    const std::vector<Ref<AppealInfoUI>> all{hand->ButtonList()[0], hand->ButtonList()[1],
                                             hand->ButtonList()[2], hand->ButtonList()[3], next};
    const auto playing = [&] {
        std::vector<bool> shown;
        for (const Ref<AppealInfoUI>& card : all)
            shown.push_back(
                card->FindDeep("counteValidEffectUI", true)->GetComponent<AnimeEventHandler>()->IsPlaying());
        return shown;
    };
    ASSERT_THAT(LitCards(), ElementsAre(1));
    ASSERT_TRUE(next->IsCounterValid());
    ASSERT_EQ(playing(), (std::vector<bool>{false, true, false, false, true}));

    hand->StopCounterValidEffect();
    EXPECT_EQ(playing(), std::vector<bool>(5, false));
    EXPECT_THAT(LitCards(), ElementsAre(1));
    EXPECT_TRUE(next->IsCounterValid());
    // The effect starts when the flag goes from false to true. Stopping left the flags true, so
    // this check finds no change and starts nothing. Code that wants the effect back after a stop
    // must let the flag fall first.
    hand->PlayCounterValidEffect();
    EXPECT_EQ(playing(), std::vector<bool>(5, false)) << "the flag did not change";
}

// A hand bound to nothing: without `CanRequest` no card may be played, and without the live's flag the
// shade follows the AP alone; a flag taken back leaves one that stays false.
TEST_F(HandTest, UnboundTheHandRefusesEveryCardAndShadesByTheApAlone) {
    // Built without ShowHand, so it gets the deck and the AP but no CanRequest, flag, target or
    // counter. The member hand is pointed at it because Shade reads through that member.
    const Ref<AppealButtonUIList> bare = ShowPiece<AppealButtonUIList>("hand", "<AppealHand/>");
    bare->SetAppealDeck(deck);
    bare->SetDisp(ap);
    hand = bare;
    int selected = 0;
    bare->OnSelected = [&](DeckCardType) { ++selected; };
    EXPECT_FALSE(bare->ClickButton(HAND_01));
    EXPECT_FALSE(bare->RandomClickButton());
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(Shade(), 0);
    ap.SetValue(2);
    EXPECT_EQ(Shade(), 0.5f);

    bare->SetAppealChecker(&isAppeal);
    isAppeal.True();
    EXPECT_EQ(Shade(), 1);
    // Handing over null does not leave the old pointer in place, although the fixture's flag is
    // still true at this moment. The shade falls back to the share of the AP, (4 - 2) / 4 = 0.5.
    bare->SetAppealChecker(nullptr);
    EXPECT_EQ(Shade(), 0.5f) << "the hand's own flag is false";
}

// No button holds the next card, so asking for its change does nothing: no effect, and taps go on.
TEST_F(HandTest, AChangeAskedForTheNextCardDoesNothing) {
    // Kept for comparison after a full second: neither the card shown nor the state of the hand
    // may have moved, and the accepted click at the end shows that no blocking change was left
    // behind.
    const Ptr<AppealCardData> next = hand->NextAppealInfoUI()->AppealData();
    hand->PlayChangeCaedAnimation(NEXT);
    EXPECT_FALSE(hand->IsPlayingChangeEffect());
    StepSeconds(1);
    EXPECT_EQ(hand->NextAppealInfoUI()->AppealData(), next);
    EXPECT_TRUE(hand->ClickButton(HAND_01));
}

// An AP event while a card changes finds every card unplayable; with the AP at its top no other comes, so the
// counter that the changed card would make lights up once the change ends.
TEST_F(HandTest, AnApEventDuringAChangeDoesNotKeepACounterDarkAfterIt) {
    counter.SetValue(DANCE);
    ASSERT_TRUE(hand->ClickButton(HAND_01)); // deals VOCAL, SELECT, ALL, DANCE -> STYLE, SELECT, ALL, DANCE
    // Stands for an AP event in the middle of the change. The dance card at index 3 is not the one
    // being changed; it is dark because no card can be played meanwhile, so the hand has to judge
    // it again by itself once the effect is over.
    hand->UpdateDispForAp();
    EXPECT_THAT(LitCards(), IsEmpty());
    ASSERT_TRUE(StepUntil([&] { return hand->IsNotPlayingChangeEffect(); }, 1));
    EXPECT_THAT(LitCards(), ElementsAre(3));
}

// The hand's callbacks go with it, and its cards drop the change event of the live's counter param.
TEST_F(HandTest, AGoneHandLeavesNothingBound) {
    int heard = 0;
    // Overwrites the handler of the shared counter value. The count stays at 0 only if destroying
    // the hand empties that handler, whoever set it. A handler left behind would be called by the
    // SetValue below, and one set by the hand would then reach into destroyed cards.
    counter.mChanged = [&] { ++heard; };
    m_root->DestroyImmediate();
    // The fixture outlives the tree, so its reference is dropped together with the object and
    // nothing later takes the destroyed root for a live one.
    m_root = nullptr;
    counter.SetValue(DANCE);
    EXPECT_EQ(heard, 0);
}

// A display whose object carries no grey look keeps its look and its taps when the hand is greyed.
TEST_F(HandTest, ADisplayWithoutAGreyLookIsLeftAsItIs) {
    // Spells out a hand with a single button instead of using the ready element, so that the grey
    // look can be left out. As this is the one button in the list, the random click can succeed
    // only by picking it, although the predicate calls it grey.
    hand = ShowPiece<AppealButtonUIList>("hand", R"(
        <AppealButtonUIList buttonUIList="card1">
          <Widget name="card1" with="AppealButtonUI" deckCardType="HAND_01">
            <Widget name="baseUI">
              <Picture name="idolCardUI" size="88 84" with="UICardImage"/>
              <LiveSprite name="sheetUI" size="96 112"/>
              <LiveSprite name="abilityIconUI" size="30 30"/>
            </Widget>
            <LiveSprite name="filterUI" sprite="card_main" fill="Vertical"/>
            <Sprite name="pointUI"/>
            <TapArea name="selectButton" size="104 120"/>
          </Widget>
          <AppealCard name="nextAppealInfoUI" with="AppealInfoUI"/>
        </AppealButtonUIList>)");
    // Leaves the AP out of the decision: any card may be played. Whatever refuses a tap in this
    // test would therefore have to be the greying.
    hand->CanRequest = [](const Ptr<AppealCardData>& card) { return bool(card); };
    hand->SetAppealDeck(deck);
    hand->SetDisp(ap);
    int selected = 0;
    hand->OnSelected = [&](DeckCardType) { ++selected; };
    const Ref<AppealButtonUI> card = hand->ButtonList()[0];
    const float bright = card->FindDeep("sheetUI", true)->GetComponent<Widget>()->GetColor().r;

    hand->SetGrayOut([](DeckCardType) { return true; });
    EXPECT_FALSE(card->IsGrayOut());
    EXPECT_TRUE(hand->IsEnable(HAND_01));
    EXPECT_EQ(card->FindDeep("sheetUI", true)->GetComponent<Widget>()->GetColor().r, bright);
    EXPECT_TRUE(hand->RandomClickButton());
    EXPECT_EQ(selected, 1);
}

TEST(AppealInfoUI, ACardOfThePlayersChoiceShowsTheChosenTarget) {
    const std::pair<PARAM_TYPE, string_view> cases[] = {{VOCAL, "icon_type_none_vocal"},
                                                        {DANCE, "icon_type_none_dance"},
                                                        {STYLE, "icon_type_none_style"},
                                                        {PARAM_TYPE::NONE, "icon_type_none"}};
    for (const auto& [target, icon] : cases)
        EXPECT_EQ(AppealInfoUI::AbilityIconSpriteName(ABILITY_TYPE::SELECT, target), icon);
}

TEST(TargetTypeUI, EachParamHasItsWordGlowFrameAndBaseline) {
    // Without a param the two halves of the table differ: the word and the glow get no sprite name
    // at all, and the widget switches those sprites off, while the frame and the baseline take the
    // sprite named none.
    const struct {
        PARAM_TYPE type;
        string_view text, additive, frame, gauge;
    } cases[] = {
        {VOCAL, "text_vo", "ef_live_typechange_vo_add", "ef_main_frame_base_vo", "ef_baseline_vo"},
        {DANCE, "text_da", "ef_live_typechange_da_add", "ef_main_frame_base_da", "ef_baseline_da"},
        {STYLE, "text_st", "ef_live_typechange_st_add", "ef_main_frame_base_st", "ef_baseline_st"},
        {PARAM_TYPE::NONE, "", "", "none", "none"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(TargetTypeUI::GetTextSpriteName(each.type), each.text);
        EXPECT_EQ(TargetTypeUI::GetAdditiveSpriteName(each.type), each.additive);
        EXPECT_EQ(TargetTypeChangeEffectUI::GetFrameSpriteName(each.type), each.frame);
        EXPECT_EQ(TargetTypeChangeEffectUI::GetGaugeSpriteName(each.type), each.gauge);
    }
}

TEST_F(HudTest, AGaugeRisesAtItsSpeedDropsAtOnceAndReportsTheTopOnce) {
    const auto gauge =
        ShowPiece<GaugeUI>("panels", R"(<GaugeUI><Sprite name="gaugeUI" fillAmount="0"/></GaugeUI>)");
    const Ref<Sprite> bar = gauge->GetComponentInChildren<Sprite>();
    const auto power = New<PowerGaugeUIData>();
    FloatValue value(100, 0, 100);
    power->SetData(value);
    int tops = 0;
    gauge->OnMax = [&] { ++tops; };
    gauge->SetDisp(power);
    // The bar rises by its whole width in one second, so it is half full after 0.5 s and full
    // within the 0.6 s that follow. The extra UpdateDisp at the top must not report the top again,
    // since no new rise took place.
    StepSeconds(0.5f);
    EXPECT_NEAR(bar->FillAmount(), 0.5f, 0.01f);
    StepSeconds(0.6f);
    gauge->UpdateDisp();
    StepFrames(2);
    EXPECT_EQ(tops, 1);

    // A fall is not animated. The gauge holds the source and not a copy of its number, so the
    // change followed by UpdateDisp is all it takes: 10 of 100 is drawn as 0.1 in the next frame.
    value.SetValue(10);
    gauge->UpdateDisp();
    StepFrames();
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.1f);
}

TEST_F(HudTest, AGaugeAnimatesOnlyTowardsAnotherShareAndReportsOnlyAFullEnd) {
    // Fill at the start, the value out of 100, seconds of the rise at speed 100, and whether it ends full.
    const std::tuple<float, float, float, bool> cases[] = {
        {0.5f, 50, 0, false}, {1, 100, 0, false}, {0, 90, 0.9f, false}, {0.6f, 100, 0.4f, true}};
    for (const auto& [fill, value, seconds, reportsTop] : cases) {
        const auto gauge = ShowPiece<GaugeUI>(
            "panels", fmt::format(R"(<GaugeUI><Sprite name="gaugeUI" fillAmount="{}"/></GaugeUI>)", fill));
        const auto power = New<PowerGaugeUIData>();
        const FloatValue source(value, 0, 100);
        power->SetData(source);
        int tops = 0;
        gauge->OnMax = [&] { ++tops; };
        gauge->SetDisp(power);
        EXPECT_EQ(gauge->IsProsessing(), seconds > 0) << value;
        // Looks 0.05 s before and 0.05 s after the expected end, which pins the length of the rise
        // to within a tenth of a second. From 0.6 to 1 at one width per second takes 0.4 s. A
        // gauge that is full from the start has no rise and so reports no top.
        if (seconds > 0) {
            StepSeconds(seconds - 0.05f);
            EXPECT_TRUE(gauge->IsProsessing()) << value;
        }
        StepSeconds(0.1f);
        EXPECT_FALSE(gauge->IsProsessing()) << value;
        EXPECT_EQ(tops, reportsTop ? 1 : 0) << value;
    }
}

TEST_F(HudTest, TheApDigitPopsOnlyWhenTheWholePointsChange) {
    const auto gauge = ShowPiece<ApGaugeUI>("panels", "<ApGauge/>");
    const Ref<Sprite> bar = gauge->FindDeep("gaugeUI", true)->GetComponent<Sprite>();
    const Ref<Sprite> digit = gauge->FindDeep("pointUI", true)->GetComponent<Sprite>();
    const Ref<UIOnceScale> pop = gauge->GetComponentInChildren<UIOnceScale>();
    FloatValue ap(2, 0, 10);
    // The fill follows the exact value, the digit its whole part: 2.9 of 10 fills 0.29 but still
    // shows number_2 and does not pop. The first step pops because the digit is new to the gauge.
    // The second of waiting after each step lets a pop end, so the scale is back at 1 for the next
    // one.
    const std::tuple<float, float, const char*, bool> steps[] = {
        {2.0f, 0.2f, "number_2", true}, {2.9f, 0.29f, "number_2", false}, {3.0f, 0.3f, "number_3", true}};
    for (const auto& [value, fill, sprite, pops] : steps) {
        ap.SetValue(value);
        gauge->SetDisp(&ap);
        StepFrames();
        EXPECT_FLOAT_EQ(bar->FillAmount(), fill) << value;
        EXPECT_EQ(digit->SpriteName(), sprite) << value;
        EXPECT_EQ(pop->LocalScale().x != 1, pops) << value;
        StepSeconds(1);
    }
    gauge->SetDisp(nullptr);
    ap.SetValue(7);
    gauge->UpdateDisp();
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.3f) << "unbound, it draws nothing";
}

TEST_F(HudTest, TheSpButtonAnswersOnlyWhileEnabledAndItsTutorialPulseGoesOnInAPause) {
    const auto button =
        ShowPiece<SpAppealButtonUI>("hand", R"(<SpAppealButton SpAppealButtonUI.isTutorial="true"/>)");
    int released = 0;
    button->OnReleased = [&] { ++released; };
    button->SetEnable(false);
    button->Click();
    EXPECT_EQ(released, 0);
    button->SetEnable(true);
    button->Click();
    EXPECT_EQ(released, 1);

    const Ref<Widget> glow = button->FindDeep("additiveSpriteUI", true)->GetComponent<Widget>();
    // With the time scale at 0 only effects that run on unscaled time move. The glow loses 0.25 of
    // its alpha in 0.25 s, a full fade in one second, and an enable while it is part way down sets
    // it back to 1.
    Time::SetTimeScale(0);
    StepSeconds(0.25f);
    const float alpha = glow->Alpha();
    StepSeconds(0.25f);
    EXPECT_NEAR(alpha - glow->Alpha(), 0.25f, 0.05f);
    button->SetEnable(true);
    EXPECT_FLOAT_EQ(glow->Alpha(), 1) << "an enable starts the pulse again";
}

TEST_F(HudTest, TheSupportButtonPlaysOnceForAnAcceptedRequestAndCannotBeGreyedMeanwhile) {
    const auto button = ShowPiece<SupportAppealButtonUI>("hand", "<SupportAppealButton/>");
    const Ref<UIButtonEvent> face = button->GetComponentInChildren<UIButtonEvent>();
    const Ref<Widget> faceBase = button->FindDeep("baseUI")->GetComponent<Widget>();
    const Ref<Widget> flash = button->FindDeep("frameAdditiveUI")->GetComponent<Widget>();
    EXPECT_EQ(flash->Alpha(), 0) << "the flash starts dark";
    bool accept = false;
    int asked = 0;
    // The comma counts the request and then answers with accept, so the test controls whether the
    // screen takes it. The button starts its animation on that answer; the count of 2 at the end
    // covers the refused and the accepted request.
    button->OnReleased = [&] { return ++asked, accept; };
    button->CanRelease = [] { return true; };
    button->Click();
    EXPECT_FALSE(button->IsPlaying()) << "a refused request plays nothing";

    accept = true;
    button->Click();
    EXPECT_TRUE(button->IsPlaying());
    // Two guards hold while the animation runs: the face refuses a further release although
    // CanRelease answers true, and a call to grey it is ignored. Greying it then would alter the
    // face in the middle of its own animation.
    EXPECT_FALSE(face->mCanRelease()) << "no second release while it plays";
    button->SetGrayOut(true);
    EXPECT_FALSE(face->IsGrayOut());
    // Long enough for the whole animation. The button then hides itself but first puts the face
    // back to alpha 1 and scale 1 and the flash to 0, so it would not come up in the last pose of
    // the animation if it were shown again.
    StepSeconds(0.6f);
    EXPECT_FALSE(button->IsPlaying());
    EXPECT_FALSE(button->IsActiveSelf()) << "used once per live";
    EXPECT_EQ(fmt::format("{} {} {}", faceBase->Alpha(), flash->Alpha(), faceBase->GetLocalScaleX()), "1 0 1")
        << "the face is put back at rest";
    EXPECT_EQ(asked, 2);
}

TEST_F(HudTest, ASupportButtonWithoutItsCheckTakesNoRelease) {
    const auto button = ShowPiece<SupportAppealButtonUI>("hand", "<SupportAppealButton/>");
    int asked = 0;
    button->OnReleased = [&] { return ++asked, true; };
    // The face has a check from the start, which answers false as long as the button has no
    // CanRelease. It looks the callback up at each question, so one that is set after the piece
    // was built counts at once.
    EXPECT_FALSE(button->GetComponentInChildren<UIButtonEvent>()->mCanRelease());
    button->CanRelease = [] { return true; };
    EXPECT_TRUE(button->GetComponentInChildren<UIButtonEvent>()->mCanRelease());
}

TEST_F(HudTest, ASupportButtonShowsOnlyForACardWithASpecialAppeal) {
    const auto button = ShowPiece<SupportAppealButtonUI>("hand", "<SupportAppealButton/>");
    const auto supporter = [](u32 specialAppealId) {
        CardDataP card;
        card.card_id = 1001;
        card.special_appeal_id = specialAppealId;
        return New<LiveCardData>(New<CardData>(card), POSITION_TYPE::CENTER, LiveCardType::SUPPORT);
    };
    // A support card can exist and still have no special appeal, which the id 0 says. That case is
    // hidden like the case of no card at all, so both lead to the same look by different ways.
    const std::pair<Ptr<LiveCardData>, bool> cases[] = {
        {nullptr, false}, {supporter(0), false}, {supporter(1), true}};
    for (const auto& [card, isShown] : cases) {
        button->SetDisp(card);
        EXPECT_EQ(button->IsActiveSelf(), isShown) << bool(card);
    }
}

TEST_F(HudTest, TheHudEdgesSlideOutOfSightAndBackInUnscaledTimeAndACutSlideNeverAnswers) {
    m_root = Build(R"(<Layout><Canvas>
        <Widget name="tweener" with="TweenController" horizontalOffset="200" verticalOffset="160" duration="0.5">
          <Widget name="topUI" pos="0 250" with="UIDefaultPosition"/>
          <Widget name="bottomUI" pos="0 -250" with="UIDefaultPosition"/>
          <Widget name="leftUI" pos="-450 0" with="UIDefaultPosition"/>
          <Widget name="rightUI" pos="450 0" with="UIDefaultPosition"/>
        </Widget></Canvas></Layout>)");
    StepFrames();
    const auto tweener = m_root->GetComponentInChildren<TweenController>(true);
    const auto edges = [&] {
        string text;
        for (const string_view name : {"topUI", "bottomUI", "leftUI", "rightUI"}) {
            const Ref<Widget> edge = tweener->FindDeep(name, true)->GetComponent<Widget>();
            text += fmt::format("{} {} {}; ", edge->GetLocalPositionX(), edge->GetLocalPositionY(),
                                edge->Alpha());
        }
        return text;
    };
    // An edge moves along its own axis only.
    tweener->FindDeep("topUI", true)->SetLocalPositionX(30);
    tweener->FindDeep("leftUI", true)->SetLocalPositionY(-20);
    int answered = 0;
    // A duration of 0 places the edges at once. Each moves outwards by its offset: the top from
    // 250 by 160 to 410, the bottom to -410, the left from -450 by 200 to -650, the right to 650,
    // all with alpha 0.
    tweener->Play(true, 0, [&] { ++answered; });
    StepFrames();
    EXPECT_EQ(edges(), "30 410 0; 0 -410 0; -650 -20 0; 650 0 0; ");
    EXPECT_EQ(answered, 1);

    Time::SetTimeScale(0);
    // The three callbacks add 1, 10 and 100, so the sum tells which of them ran. The second slide
    // cuts the first one short, and 101 means that the 10 never came. A caller that waits for its
    // slide must not count on an answer once another slide has started.
    tweener->Play(false, [&] { answered += 10; });
    tweener->Play(false, [&] { answered += 100; });
    EXPECT_FALSE(tweener->IsIdle());
    StepSeconds(0.6f);
    EXPECT_EQ(edges(), "30 250 1; 0 -250 1; -450 -20 1; 450 0 1; ");
    EXPECT_EQ(answered, 101) << "the slide cut short never answers";
    EXPECT_TRUE(tweener->IsIdle());
}

TEST_F(HudTest, AScrollingTextureWrapsKeepingTheSignOfItsOffset) {
    const auto scroll = ShowPiece<UVScrollUI>(
        "panels", R"(<Picture size="10 10" with="UVScrollUI" textureUI="." scrollUV="-1.4 0.3"/>)");
    const Ref<Picture> picture = scroll->GetComponent<Picture>();
    // The texture has been scrolling since the piece was shown, so the offset is put back to 0
    // first. After one second -1.4 has wrapped to -0.4 and not to 0.6: whole turns are dropped and
    // the sign stays.
    Rect uv = picture->UvRect();
    uv.x = uv.y = 0;
    picture->SetUvRect(uv);
    StepSeconds(1);
    uv = picture->UvRect();
    EXPECT_NEAR(uv.x, -0.4f, 1e-3f);
    EXPECT_NEAR(uv.y, 0.3f, 1e-3f);
}

TEST_F(HudTest, AnAppealScorePopUpShowsItsScoreOnAllThreeNumbersAndEndsTheOneBefore) {
    const auto score = ShowPiece<AppealScoreUI>("numbers", R"(<AppealScore type="LIVE_SCORE"/>)");
    string ended;
    // A score of 0 has nothing to show, so its callback runs inside the call. The 300 is cut off
    // by the 500, and its end is reported before the new one goes on. The b is still to come when
    // the string is checked.
    score->Play(0, [&] { ended += "0"; });
    EXPECT_EQ(ended, "0");
    score->Play(300, [&] { ended += "a"; });
    score->Play(500, [&] { ended += "b"; });
    EXPECT_EQ(ended, "0a");
    // The number is drawn three times over, and all the copies must agree. Digits without a sprite
    // or switched off are passed over, so a copy with more places than the score needs still reads
    // as 500.
    for (const auto& number : score->GetComponentsInChildren<UILiveNumber>(true)) {
        string shown;
        for (const auto& digit : number->GetComponentsInChildren<Sprite>(true))
            if (digit->IsActiveSelf() && !digit->SpriteName().empty()) shown += digit->SpriteName().back();
        EXPECT_EQ(shown, "500") << number->Name();
    }
    EXPECT_EQ(score->GetComponentsInChildren<UILiveNumber>(true).Count(), 3);
}

TEST(GaugeUIData, TheSourcesOfTheGaugesAreShares) {
    SpGaugeUIData sp;
    IntValue spValue(250, 0, 1000);
    sp.SetData(spValue);
    EXPECT_EQ(std::tuple(sp.Min(), sp.Max(), sp.Value(), sp.Percentage()),
              std::tuple(0.f, 1000.f, 250.f, 0.25f));
    spValue.SetValue(750);
    EXPECT_EQ(sp.Percentage(), 0.75f) << "the gauge reads the value where it lives";
    PowerGaugeUIData power;
    const FloatValue half(0.5f, 0, 2), empty(0, 0, 0);
    power.SetData(half);
    EXPECT_EQ(power.Percentage(), 0.25f);
    // The share divides by the room between the ends, so a value whose maximum is 0 needs a case
    // of its own; it gives 0 and not an undefined result.
    power.SetData(empty);
    EXPECT_EQ(power.Percentage(), 0) << "a gauge without room is empty";
}

TEST(LifeUIData, TwoLivesGoWithTheBreaksLost) {
    const auto breaks = [](std::initializer_list<bool> gained) {
        List<VoltageBreakData> list;
        for (const bool isGet : gained) list.push_back({.IsGet = isGet});
        return LifeUIData(New<List<VoltageBreakData>>(list));
    };
    // The damage is the number of breaks not gained, life is 2 less that but not below 0, and
    // overkill begins with the third loss. In the last row three of four breaks are lost: damage
    // 3, life 0, overkill. Exactly two losses use up the life without overkill.
    const struct {
        LifeUIData data;
        int damage, life;
        bool isOverKill;
    } cases[] = {{breaks({}), 0, 2, false},
                 {breaks({true, false, true}), 1, 1, false},
                 {breaks({false, false}), 2, 0, false},
                 {breaks({false, true, false, false}), 3, 0, true}};
    for (const auto& [data, damage, life, isOverKill] : cases)
        EXPECT_EQ(std::tuple(data.Damage(), data.Life(), data.IsOverKill()),
                  std::tuple(damage, life, isOverKill));
}

TEST_F(HudTest, LivesFollowTheSidesBreaksAsTheyComeAndNeverReturn) {
    const auto lives = ShowPiece<LifeUI>("panels", R"(
        <LifeUI lifeIconUIList="*">
          <LifeIconUI name="life0"><LiveSprite name="lifeIconUI" sprite="gauge_life_01"/></LifeIconUI>
          <LifeIconUI name="life1"><LiveSprite name="lifeIconUI" sprite="gauge_life_01"/></LifeIconUI>
        </LifeUI>)");
    const auto shown = [&] {
        List<bool> icons;
        for (const char* name : {"life0/lifeIconUI", "life1/lifeIconUI"})
            icons.push_back(lives->FindSceneObject(name)->IsActiveSelf());
        return icons;
    };
    const auto breaks = New<List<VoltageBreakData>>();
    lives->SetDisp(LifeUIData::Breaks(breaks));
    EXPECT_EQ(shown(), (List<bool>{true, true}));

    // Each step adds breaks to the side's own list, and the widget is only asked to redraw.
    const struct {
        List<bool> gained, shown;
    } steps[] = {{{true}, {true, true}},
                 {{false}, {false, true}},
                 {{true, false}, {false, false}},
                 {{false}, {false, false}}};
    for (const auto& step : steps) {
        for (const bool isGet : step.gained) breaks->push_back({.IsGet = isGet});
        lives->UpdateDisp();
        EXPECT_EQ(shown(), step.shown) << breaks->Count();
    }
}

TEST_F(HudTest, TheTargetRedrawsItsBoundValueAndAPopStartsAfresh) {
    const auto target = ShowPiece<TargetTypeUI>("panels", R"(
        <TargetTypeUI maxScale="2 2 1">
          <TargetTypeChangeEffectUI name="targetChangeEffectUI">
            <LiveSprite name="targetColorFrameUI"/><LiveSprite name="targetColorGaugeUI"/>
          </TargetTypeChangeEffectUI>
          <LiveSprite name="additiveSpriteUI" additive="true"/>
          <Sprite name="textUI"/>
        </TargetTypeUI>)");
    const auto sprite = [&](string_view name) {
        return target->FindDeep(name, true)->GetComponent<Sprite>();
    };
    const auto selectable = New<Selectable<PARAM_TYPE>>(VOCAL);
    target->SetDisp(selectable);
    EXPECT_EQ(sprite("textUI")->SpriteName(), "text_vo");
    EXPECT_TRUE(target->FindDeep("targetChangeEffectUI", true)->IsActiveSelf());

    selectable->SetValue(STYLE);
    target->UpdateDisp();
    EXPECT_EQ(sprite("textUI")->SpriteName(), "text_st");
    EXPECT_EQ(sprite("targetColorFrameUI")->SpriteName(), "ef_main_frame_base_st");

    selectable->SetValue(PARAM_TYPE::NONE);
    target->UpdateDisp();
    EXPECT_FALSE(sprite("textUI")->IsEnabled());
    EXPECT_FALSE(sprite("additiveSpriteUI")->IsEnabled());
    EXPECT_EQ(sprite("targetColorGaugeUI")->SpriteName(), "none");

    int ends = 0;
    // A pop that is played over a running one answers for the old one at once, which is why ends
    // is 1 before any time has passed. It then starts from full alpha and its small scale instead
    // of going on from where the first had got to.
    target->PlayEffect([&] { ++ends; });
    StepSeconds(0.4f);
    EXPECT_LT(sprite("additiveSpriteUI")->Alpha(), 1);
    target->PlayEffect([&] { ++ends; });
    EXPECT_EQ(ends, 1) << "the running pop is completed first";
    EXPECT_TRUE(target->FindDeep("additiveSpriteUI", true)->IsActiveSelf());
    StepFrames();
    EXPECT_GT(sprite("additiveSpriteUI")->Alpha(), 0.9f);
    EXPECT_LT(target->FindDeep("additiveSpriteUI", true)->LocalScale().x, 1.1f);
    StepSeconds(1);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(target->FindDeep("additiveSpriteUI", true)->IsActiveSelf());
}

TEST_F(HudTest, DamageShakesTheFaceAndPlaysTheHitOfItsParamAndSize) {
    // The param picks the place and the size picks one of three effects there, damage0 being the
    // place for no param. A size of NONE is no hit at all: no shake and no effect. A param past
    // the last one still shakes the face but has no place to play at.
    const struct {
        PARAM_TYPE param;
        DamageType size;
        bool shakes;
        const char* hit; ///< The one hit that plays, if any.
    } cases[] = {{PARAM_TYPE::NONE, DamageType::M, true, "damage0/damageMEffectUI"},
                 {VOCAL, DamageType::NONE, false, nullptr},
                 {DANCE, DamageType::L, true, "damage2/damageLEffectUI"},
                 {STYLE, DamageType::S, true, "damage3/damageSEffectUI"},
                 {PARAM_TYPE::SIZEOF, DamageType::L, true, nullptr}};
    for (const auto& c : cases) {
        const auto panel = ShowPiece<NewPlayerUI>("panels", R"(<PlayerPanel side="you" way="1"/>)");
        // The panel is bound to no side: the damage is shown all the same, and the redraws of a side do
        // nothing.
        panel->UpdateDispForSpGauge();
        panel->UpdateDispForIdolFace();
        panel->UpdateDispForBreakedVoltageIcon();
        panel->OnDamage(c.param, c.size);
        StepFrames(2);
        const Ref<SceneObject> face = panel->FindDeep("portrait", true);
        EXPECT_EQ(face->LocalPosition() != Vec3(0), c.shakes)
            << static_cast<int>(c.param) << " " << static_cast<int>(c.size);
        List<string> playing;
        // Goes through all twelve effects and not just the expected one, so a second hit playing
        // somewhere else fails the comparison too.
        for (const char* place : {"damage0", "damage1", "damage2", "damage3"})
            for (const char* size : {"damageSEffectUI", "damageMEffectUI", "damageLEffectUI"}) {
                const string path = fmt::format("{}/{}", place, size);
                if (panel->FindDeep(place, true)
                        ->FindSceneObject(size)
                        ->GetComponent<AnimeEventHandler>()
                        ->IsPlaying())
                    playing.push_back(path);
            }
        EXPECT_EQ(playing, c.hit ? List<string>{c.hit} : List<string>{})
            << static_cast<int>(c.param) << " " << static_cast<int>(c.size);
    }
}

TEST_F(HudTest, TheCounterRunShowsItsDigitsAndARunThatEndsFadesOut) {
    const auto combo = ShowPiece<CounterHitCountUI>("numbers", "<CounterHitCount/>");
    const Ref<SceneObject> base = combo->FindDeep("baseUI", true);
    const auto digits = [&] {
        std::vector<string> shown;
        for (const Ref<Sprite>& digit : combo->FindDeep("gridUI", true)->GetComponentsInChildren<Sprite>())
            shown.push_back(digit->SpriteName());
        return shown;
    };
    Counter run(0, 0, 99);
    combo->SetDisp(&run);
    EXPECT_FALSE(base->IsActiveSelf()) << "no run";

    // The widget has the counter by pointer, so a new value needs just the redraw. A run of 9
    // takes one digit and a run of 12 two, and the list must hold exactly the digits that show,
    // with no leading one.
    run.SetValue(9);
    combo->UpdateDisp();
    EXPECT_TRUE(base->IsActiveSelf());
    EXPECT_THAT(digits(), ElementsAre("ef_hit_number_9"));
    run.SetValue(12);
    combo->UpdateDisp();
    EXPECT_THAT(digits(), ElementsAre("ef_hit_number_1", "ef_hit_number_2"));

    combo->Hide();
    StepSeconds(0.1f);
    EXPECT_GT(base->GetComponent<Widget>()->Alpha(), 0);
    run.SetValue(1);
    combo->UpdateDisp(); // the fade ends at once, and the new run shows at full alpha
    EXPECT_EQ(base->GetComponent<Widget>()->Alpha(), 1);
    EXPECT_TRUE(base->IsActiveSelf());
    EXPECT_THAT(digits(), ElementsAre("ef_hit_number_1"));
    combo->SetDisp(nullptr);
    run.SetValue(0);
    combo->UpdateDisp();
    EXPECT_TRUE(base->IsActiveSelf()) << "none leaves the counter it had";
}

TEST_F(HudTest, ANumberWithoutItsOwnFormatTakesTheSpritesOfItsType) {
    // A number without a format uses the sprite pattern of its type. For 57 in three places two
    // digits remain, since unused places are hidden and not filled with zeros.
    const auto number = ShowPiece<UILiveNumber>("numbers", R"(<LiveNumber digits="3" type="LIVE_SCORE"/>)");
    number->SetValue(57);
    std::vector<string> shown;
    for (const Ref<Sprite>& digit : number->GetComponentsInChildren<Sprite>())
        shown.push_back(digit->SpriteName());
    EXPECT_THAT(shown, ElementsAre("number_score_5", "number_score_7")) << "the third digit is hidden";

    // The format is a pattern for one digit: {0} is replaced by it, so 40 becomes n4_s and n0_s.
    // The trailing 0 has to show, as only places in front of the number are left out.
    const auto formatted = ShowPiece<UILiveNumber>("numbers", R"(<LiveNumber digits="2" format="n{0}_s"/>)");
    formatted->SetValue(40);
    shown.clear();
    for (const Ref<Sprite>& digit : formatted->GetComponentsInChildren<Sprite>())
        shown.push_back(digit->SpriteName());
    EXPECT_THAT(shown, ElementsAre("n4_s", "n0_s"));
}

TEST_F(HudTest, TheSongsCreditsPutEachNameAfterItsOwnPrefix) {
    const auto info = ShowPiece<MusicInfoUI>("banners", "<MusicInfo/>");
    const auto text = [&](string_view label) {
        return info->FindDeep(label, true)->GetComponent<Label>()->Text();
    };
    const Ptr<MusicMst> song = New<MusicMst>();
    song->m_musicName = "S";
    song->m_lyricWriter = "L";
    song->m_composer = "C";
    song->m_arranger = "A";
    // The text is compared in its raw form, with the colour marks that surround each prefix. The
    // lyric writer belongs to the label songwriterNameUI; a swap with the composer would be seen
    // because the four names differ.
    info->SetDisp(MusicInfoData(song));
    EXPECT_EQ(std::tuple(text("musicNameUI"), text("composerNameUI"), text("songwriterNameUI"),
                         text("arrangementNameUI")),
              std::tuple("S", "[ffb3d6]Music[-]  C", "[ffb3d6]Lyrics[-]  L", "[ffb3d6]Arrangement[-]  A"));

    // Without a song the data answers with empty texts and a tempo of 0, so a caller can ask it
    // without checking for a song first.
    const MusicInfoData none;
    EXPECT_EQ(std::tuple(none.MusicName(), none.SongwriterName(), none.ComposerName(), none.ArrangementName(),
                         none.BPM()),
              std::tuple("", "", "", "", 0u));
}

TEST_F(HudTest, ANumberShowsItsSignAndItsNumericFormatOneSpriteACharacter) {
    const auto number = ShowPiece<UILiveNumber>("numbers", R"(<LiveNumber digits="3" format="n{0}"/>)");
    // Each character of the formatted text takes one place and goes through the pattern, the minus
    // sign included: -5 gives n- and n5. The format D3 pads to three digits, so 7 becomes 007. The
    // same widget serves both rows, so the places hidden by the first must come back for the
    // second.
    const struct {
        i64 value;
        string_view format;
        std::vector<string> sprites;
    } cases[] = {{-5, "", {"n-", "n5"}}, {7, "D3", {"n0", "n0", "n7"}}};
    for (const auto& [value, format, sprites] : cases) {
        number->SetValue(value, format);
        std::vector<string> shown;
        for (const Ref<Sprite>& digit : number->GetComponentsInChildren<Sprite>())
            shown.push_back(digit->SpriteName());
        EXPECT_EQ(shown, sprites) << value;
    }
}

TEST_F(HudTest, TheExtraLiveWordsStartHiddenAndThenBlinkBetweenHalfAndFull) {
    const auto extra = ShowPiece<ExtraLiveUI>("banners", "<ExtraLive/>");
    EXPECT_FALSE(extra->IsActiveSelf());
    extra->Show();
    const auto alpha = [&] { return extra->GetComponent<Widget>()->Alpha(); };
    // The alpha runs from 0.5 to 1 in half a second and back again. A quarter of a second is half
    // of that way, 0.75 both rising and falling, and the value near 1 between them tells the two
    // apart.
    StepSeconds(0.25f);
    EXPECT_NEAR(alpha(), 0.75f, 0.03f);
    StepSeconds(0.25f);
    EXPECT_NEAR(alpha(), 1, 0.03f);
    StepSeconds(0.25f);
    EXPECT_NEAR(alpha(), 0.75f, 0.03f) << "and back";
    EXPECT_TRUE(extra->IsActiveSelf());
}

TEST_F(HudTest, HighlightsOfOneTypeFollowTheFirstThatWasEnabled) {
    ShowPiece<SyncAnimationUI>("parts", R"(
        <Repeat count="2" from="1"><LiveEffect name="glow$i" clip="counter_chance" SyncAnimationUI.syncEffectType="LIVE_COUNTER_VALID"/></Repeat>)");
    const auto glow = [&](int i) { return m_root->FindDeep(fmt::format("glow{}", i), true); };
    const auto time = [&](int i) { return glow(i)->GetComponent<Animator>()->PlaybackTime(); };
    glow(1)->GetComponent<AnimeEventHandler>()->Play(); // shown, and so enabled, first
    StepSeconds(0.3f);
    // Starts 0.3 s after the first. On its own clock it would stand near 0, so the check that the
    // first is beyond 0.25 is what makes the equality below mean something.
    glow(2)->GetComponent<AnimeEventHandler>()->Play();
    StepFrames(2);
    EXPECT_GT(time(1), 0.25f);
    EXPECT_NEAR(time(2), time(1), 1e-4f) << "it took the first one's moment, not its own start";

    glow(1)->GetComponent<AnimeEventHandler>()->Stop();
    const float before = time(2);
    StepSeconds(0.2f);
    EXPECT_GT(time(2), before) << "alone, it runs on";
    // The effects register by type in storage shared by the class. Clearing it keeps a later test
    // from following an effect of this one.
    SyncAnimationUI::Clear();
}

TEST_F(HudTest, AScoreEndsOnItsExactValue) {
    const auto score = ShowPiece<ScoreUI>("numbers", "<LiveScore/>");
    // The score is too large for a float to hold: at this size floats are 8 apart, and the nearest
    // to 98765431 is 98765432. A count that ended on its last interpolated float would show the
    // wrong last digit, so the end has to be set from the whole number.
    score->PlayAnimation(98'765'431, 0.15f);
    StepSeconds(0.2f);
    EXPECT_EQ(fmt::format("{}", fmt::join(Texts(), "")), "SCORE98765431");
}

TEST_F(HudTest, ANewScoreMidCountJumpsToTheLastTargetAndCountsOnFromThere) {
    const auto score = ShowPiece<ScoreUI>("numbers", "<LiveScore/>");
    // The texts on screen join to the caption SCORE followed by the digits; dropping five
    // characters leaves the number.
    const auto shown = [this] { return std::stoi(fmt::format("{}", fmt::join(Texts(), "")).substr(5)); };
    score->PlayAnimation(1200, 0);
    StepFrames();
    score->PlayAnimation(1500, 0.15f);
    StepSeconds(0.075f);
    EXPECT_GT(shown(), 1200);
    EXPECT_LT(shown(), 1500);
    // Comes when half of the 0.15 s have passed. The running count is finished first, so the
    // display jumps to 1500 inside the call, and the new count starts from there and not from the
    // partial value that was showing.
    score->PlayAnimation(1800, 0.15f);
    EXPECT_EQ(shown(), 1500);
    StepSeconds(0.075f);
    EXPECT_GT(shown(), 1500);
    EXPECT_LT(shown(), 1800);
    StepSeconds(0.1f);
    EXPECT_EQ(shown(), 1800);
}

TEST_F(HudTest, TheTargetDrawerTakesNoTapWhileItSlidesAndTellsEachSlideOnce) {
    const auto drawer = ShowPiece<TargetAppealUI>("panels", "<TargetSelector/>");
    List<PARAM_TYPE> selected;
    int slides = 0;
    drawer->OnSelected = [&](PARAM_TYPE type) { selected.push_back(type); };
    drawer->OnOpenOrClose = [&](bool) { ++slides; };
    const auto toggle = drawer->FindDeep("openCloseButtonUI", true)->GetComponent<UIButtonEvent>();
    Ref<TargetSelectButtonUI> vocal;
    for (const auto& each : drawer->GetComponentsInChildren<TargetSelectButtonUI>(true))
        if (each->TargetType() == VOCAL) vocal = each;
    const auto button = vocal->FindDeep("selectButtonUI", true)->GetComponent<UIButtonEvent>();
    drawer->Open(true);
    // Both the button that opens the drawer and the buttons inside it refuse a release while the
    // slide runs, since their places are still moving. After 0.2 s the slide is over and both
    // accept again.
    EXPECT_FALSE(toggle->mCanRelease());
    EXPECT_FALSE(button->mCanRelease()) << "no pick while it slides";
    StepSeconds(0.2f);
    EXPECT_TRUE(toggle->mCanRelease() && button->mCanRelease());
    vocal->Click();
    EXPECT_THAT(selected, ElementsAre(VOCAL));
    EXPECT_EQ(slides, 1);
}

TEST_F(HudTest, EffectsThatLookAlikeShareAnIcon) {
    const auto list = ShowPiece<ActiveLiveEffectListUI>("icons", "<ActiveEffectList/>");
    const auto effect = [](APPEAL_EFFECT kind, APPEAL_EFFECT_RANGE range) {
        const auto mst = New<LiveAppealEffectMst>();
        mst->m_appealEffect = kind;
        mst->m_effectRange = range;
        return LiveAppealEffectData(nullptr, mst, nullptr).Execute();
    };
    using enum APPEAL_EFFECT_RANGE;
    using Effects = List<Ptr<LiveAppealEffectData::Playback>>;
    // Of the four effects the first and third agree in kind and range and so share one icon, the
    // second has no kind and gets none, and the fourth reaches another range and gets its own.
    // That leaves the captions Unit and Cards.
    list->SetDisp(Effects{effect(APPEAL_EFFECT::ALL_PARAM_UP, PLAYER), effect(APPEAL_EFFECT::NONE, PLAYER),
                          effect(APPEAL_EFFECT::ALL_PARAM_UP, PLAYER),
                          effect(APPEAL_EFFECT::ALL_PARAM_UP, DECK_CARD)});
    EXPECT_THAT(Texts(), ElementsAre("Unit", "Cards"));
    list->SetDisp(Effects{});
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST(EffectIconUI, TheCaptionSaysWhomTheEffectReachesTheCardFirst) {
    using enum APPEAL_EFFECT_RANGE;
    const struct {
        APPEAL_EFFECT_TARGET target;
        APPEAL_EFFECT_RANGE range;
        string_view caption;
    } cases[] = {{APPEAL_EFFECT_TARGET::SELF, PLAYER, "buff_debufficon_text_card"},
                 {APPEAL_EFFECT_TARGET::SELF, DECK_CARD, "buff_debufficon_text_card"},
                 {APPEAL_EFFECT_TARGET::NONE, PLAYER, "buff_debufficon_text_team"},
                 {APPEAL_EFFECT_TARGET::NONE, DECK_CARD, "buff_debufficon_text_allcard"},
                 {APPEAL_EFFECT_TARGET::NONE, APPEAL_EFFECT_RANGE::NONE, "none"}};
    for (const auto& [target, range, caption] : cases)
        EXPECT_EQ(EffectIconUI::GetTextSpriteName(target, range), caption);
}

TEST_F(HudTest, EffectsBeyondTheSlotsAreLeftOutAndEachGlowsInItsCategorysColour) {
    const auto list = ShowPiece<ActiveLiveEffectListUI>("icons", "<ActiveEffectList/>");
    List<Ptr<LiveAppealEffectData::Playback>> effects;
    // The remainder and the quotient of i by 3 give nine different pairs of target and range, so
    // no two effects share an icon; i = 4, for example, is target 1 with range 2. With eight slots
    // the ninth is left out. The second effect alone is a debuff.
    for (int i = 0; i < 9; ++i) {
        const auto mst = New<LiveAppealEffectMst>();
        mst->m_appealEffect = APPEAL_EFFECT::ALL_PARAM_UP;
        mst->m_effectTarget = static_cast<APPEAL_EFFECT_TARGET>(i % 3); // nine looks
        mst->m_effectRange = static_cast<APPEAL_EFFECT_RANGE>(1 + i / 3);
        mst->m_effectCategory = i == 1 ? EFFECT_CATEGORY_TYPE::DEBUFF : EFFECT_CATEGORY_TYPE::BUFF;
        effects.push_back(LiveAppealEffectData(nullptr, mst, nullptr).Execute());
    }
    list->SetDisp(effects);
    const auto icons = list->GetComponentsInChildren<EffectIconUI>(true);
    ASSERT_EQ(icons.Count(), 8);
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(icons[i]->IsValid()) << i;
    const auto glows = [&](int i, string_view name) {
        return icons[i]->FindDeep(name, true)->GetComponent<AnimeEventHandler>()->IsPlaying();
    };
    EXPECT_TRUE(glows(0, "buffEffectUI") && !glows(0, "debuffEffectUI"));
    EXPECT_TRUE(!glows(1, "buffEffectUI") && glows(1, "debuffEffectUI"));

    // None and an empty list mean different things: none leaves the icons as they are, while an
    // empty list clears them.
    list->SetDisp(std::nullopt);
    EXPECT_TRUE(icons[7]->IsValid()) << "none keeps what is shown";
    list->SetDisp(List<Ptr<LiveAppealEffectData::Playback>>{});
    EXPECT_FALSE(icons[0]->IsValid());
}

TEST_F(HudTest, TappingAnEffectDescribesItInTheInfoBarAndAnEmptySlotTakesNoTap) {
    const auto list = ShowPiece<ActiveLiveEffectListUI>("icons", "<InfoBarUI/><ActiveEffectList/>");
    // The tapped icon reaches the info bar through this shared instance, since the layout gives it
    // no reference to one. It has to be set before the tap.
    InfoBarUI::SetInstance(Scenes::FindComponents<InfoBarUI>(true).front());
    const auto mst = New<LiveAppealEffectMst>();
    mst->m_appealEffect = APPEAL_EFFECT::ALL_PARAM_UP;
    mst->m_effectRange = APPEAL_EFFECT_RANGE::PLAYER;
    mst->m_effectDetail = "Raises every param";
    list->SetDisp(
        List<Ptr<LiveAppealEffectData::Playback>>{LiveAppealEffectData(nullptr, mst, nullptr).Execute()});
    const auto icons = list->GetComponentsInChildren<EffectIconUI>(true);
    const auto detail = [&](int i) {
        return icons[i]->FindDeep("detailButtonUI", true)->GetComponent<UIButtonEvent>();
    };
    EXPECT_FALSE(detail(1)->mCanRelease()) << "an empty slot";
    TapObject("detailButtonUI");
    StepFrames();
    EXPECT_THAT(Texts(), testing::Contains("Raises every param"));
}

TEST_F(HudTest, TheLeaderByTheRulesHoldsAtLeastHalfTheBar) {
    const auto bar = ShowPiece<VoltageRateUI>("voltage", "<VoltageBar/>");
    const Ref<SceneObject> border = bar->FindDeep("borderEffectUI", true);
    // The border's glow shows only between the two ends.
    const std::tuple<VoltageRates, float, bool> cases[] = {
        {{60, 60, 90}, 0.7f, true}, {{55, 55, 10}, 0.5f, true},    {{45, 45, 90}, 0.5f, true},
        {{10, 20, 60}, 0.3f, true}, {{100, 100, 100}, 1.f, false}, {{0, 0, 0}, 0.f, false},
        {{60, 60, 90}, 0.7f, true}};
    for (const auto& [rates, share, glows] : cases) {
        const Ptr<VoltageData> voltage = EvenVoltage();
        for (const PARAM_TYPE type : PARAM_TYPES) voltage->SetVoltageRate(type, rates[type]);
        bar->SetDisp(voltage);
        StepSeconds(0.3f);
        EXPECT_FLOAT_EQ(bar->CurrentRate(), share);
        EXPECT_EQ(border->IsActiveSelf(), glows) << share;
        // My gauge stands at -246 and its foreground is 492 wide.
        EXPECT_NEAR(border->GetLocalPositionX(), -246 + share * 492, 1e-3f) << share;
    }

    // A second update in the middle of a move goes on from where the bar had got to.
    const Ptr<VoltageData> voltage = EvenVoltage();
    voltage->SetVoltageRate(90, 90, 90);
    bar->SetDisp(voltage);
    StepSeconds(0.125f);
    const float reached = bar->CurrentRate();
    EXPECT_TRUE(reached > 0.3f && reached < 0.9f) << reached;
    voltage->SetVoltageRate(60, 60, 60);
    bar->UpdateDisp();
    // The old move is completed, not dropped: for an instant the bar stands at the new end.
    EXPECT_FLOAT_EQ(bar->CurrentRate(), 0.6f);
    StepSeconds(0.01f);
    EXPECT_TRUE(bar->CurrentRate() < reached && bar->CurrentRate() > 0.6f) << bar->CurrentRate();
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(bar->CurrentRate(), 0.6f);

    // Without a record the bar stays as it is, and later updates no longer follow the old one.
    bar->SetDisp(nullptr);
    voltage->SetVoltageRate(100, 100, 100);
    bar->UpdateDisp();
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(bar->CurrentRate(), 0.6f);
    EXPECT_TRUE(border->IsActiveSelf());
}

TEST_F(HudTest, BreaksAreReportedTogetherWhenTheirMarkersHaveArrived) {
    const auto tracks =
        ShowPiece<VoltageIconUIList>("voltage", R"(<UIRandomShake name="voltageShaker"/><VoltageTracks/>)");
    const Ptr<VoltageData> voltage = EvenVoltage();
    std::vector<List<PARAM_TYPE>> reports;
    tracks->OnBreaked = [&](const List<Ptr<VoltageIconUIData>>& broken) {
        reports.push_back(ToList(Select(broken, [](const auto& data) { return data->VoltageType(); })));
    };
    // Vocal at 100 is a break gained and style at 0 one lost; both are breaks. Dance at 25 is none
    // and ends at -220 + 0.25 * 440 = -110. Nothing is reported at 0.2 s, as the markers are still
    // on their way.
    voltage->SetVoltageRate(VOCAL, 100);
    voltage->SetVoltageRate(DANCE, 25);
    voltage->SetVoltageRate(STYLE, 0);
    for (const PARAM_TYPE type : PARAM_TYPES) tracks->SetData(type, VoltageIconUIData::Of(voltage, type));
    StepSeconds(0.2f);
    EXPECT_THAT(reports, IsEmpty());

    StepSeconds(0.1f);
    // Redraws a param whose break has already been reported. The single report that is expected
    // afterwards shows that a break is announced once, however often its marker is drawn again.
    tracks->UpdateDisp(VOCAL);
    StepSeconds(0.3f);
    EXPECT_THAT(reports, ElementsAre(ElementsAre(VOCAL, STYLE)));
    EXPECT_FLOAT_EQ(tracks->GetUI(DANCE)->GetLocalPositionX(), -110);
}

TEST_F(HudTest, AMarkerSlidesBetweenItsRatesAndKeepsToItsTrack) {
    const auto tracks =
        ShowPiece<VoltageIconUIList>("voltage", R"(<UIRandomShake name="voltageShaker"/><VoltageTracks/>)");
    EXPECT_GT(tracks->GetUI(DANCE)->GetLocalPositionX(), -220) << "it slides in from 0 to the left end";
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(tracks->GetUI(DANCE)->GetLocalPositionX(), -220);

    // The track runs from -220 to 220: 40 % stands at -44, 55 % at 22.
    const Ptr<VoltageData> voltage = EvenVoltage();
    voltage->SetVoltageRate(DANCE, 40);
    tracks->SetData(DANCE, VoltageIconUIData::Of(voltage, DANCE));
    StepSeconds(0.3f);
    voltage->SetVoltageRate(DANCE, 55);
    tracks->UpdateDisp(DANCE);
    StepSeconds(0.1f);
    const float between = tracks->GetUI(DANCE)->GetLocalPositionX();
    EXPECT_TRUE(between > -44 && between < 22) << between;
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(tracks->GetUI(DANCE)->GetLocalPositionX(), 22);
}

TEST_F(HudTest, TheDangerWarningShowsThePlayersDangerBeforeTheRivals) {
    const auto tracks =
        ShowPiece<VoltageIconUIList>("voltage", R"(<UIRandomShake name="voltageShaker"/><VoltageTracks/>)");
    const Ref<SceneObject> danger = tracks->GetUI(VOCAL)->FindDeep("dangerUI", true);
    const Ref<Sprite> icon = danger->FindDeep("iconUI", true)->GetComponent<Sprite>();
    using State = StunSystem::State;
    // When both sides are in danger the player's picture wins. A stun is a state of its own and
    // not a stronger danger, so the third row hides the warning.
    const std::tuple<State, State, bool, string_view> cases[] = {
        {State::DANGER, State::DANGER, true, "ef_live_tip_danger_player"},
        {State::NORMAL, State::DANGER, true, "ef_live_tip_danger_enemy"},
        {State::STUN, State::NORMAL, false, ""},
    };
    for (const auto& [mine, rival, isShown, sprite] : cases) {
        tracks->SetState(VOCAL, mine, rival);
        EXPECT_EQ(danger->IsActiveSelf(), isShown) << sprite;
        if (isShown) {
            EXPECT_EQ(icon->SpriteName(), sprite);
        }
    }
}

TEST_F(HudTest, TheDangerWarningBlinksItsIconTextAndFlashOverOneSecond) {
    const auto danger = ShowPiece<DangerIconUI>("voltage", R"(
        <DangerIconUI iconSpriteUI="iconUI">
          <LiveSprite name="iconUI"/><Sprite name="textAddUI" sprite="shape_glow"/><Label name="textUI" text="DANGER"/>
        </DangerIconUI>)");
    const auto alpha = [&](string_view name) {
        return danger->FindDeep(name, true)->GetComponent<Widget>()->Alpha();
    };
    // The icon rises to 1 at the middle and falls again, so 0.4 gives 0.8 and 0.75 gives 0.5. The
    // text fades evenly as 1 minus the moment. The flash is full at 0.4, at two thirds by 0.5 and
    // gone at 0.75. The moments are passed in by hand, so no frame timing blurs the values.
    const struct {
        float value, icon, text, flash;
    } cases[] = {
        {0.05f, 0.1f, 0.95f, 0}, {0.4f, 0.8f, 0.6f, 1}, {0.5f, 1, 0.5f, 2 / 3.f}, {0.75f, 0.5f, 0.25f, 0}};
    for (const auto& c : cases) {
        danger->OnUpdateForIconUI(c.value);
        danger->OnUpdateForTextUI(c.value);
        danger->OnUpdateForAddTextUI(c.value);
        EXPECT_NEAR(alpha("iconUI"), c.icon, 1e-5f) << c.value;
        EXPECT_NEAR(alpha("textUI"), c.text, 1e-5f) << c.value;
        EXPECT_NEAR(alpha("textAddUI"), c.flash, 1e-5f) << c.value;
    }
    EXPECT_EQ(DangerIconUI::GetIconSpriteName(static_cast<DangerIconUI::DirectionType>(2)), "none");
}

TEST_F(HudTest, ADangerWarningPlayedBeforeItsFirstShowingStaysShownAndAnUnplayedOneStartsHidden) {
    for (const bool isPlayed : {false, true}) {
        const auto danger = ShowPiece<DangerIconUI>("voltage", R"(
            <Object name="holder" active="false">
              <DangerIconUI>
                <LiveSprite name="iconUI"/><Sprite name="textAddUI" sprite="shape_glow"/><Label name="textUI" text="DANGER"/>
              </DangerIconUI>
            </Object>)");
        // The holder is inactive, so the warning is played before its components have had their
        // first start. That start hides a warning that was not played; it must see that this one
        // was, or it would hide it again as soon as the holder comes on.
        if (isPlayed) danger->Play(DangerIconUI::DirectionType::LeftToRight);
        m_root->FindDeep("holder", true)->SetActive(true);
        StepFrames();
        EXPECT_EQ(danger->IsActiveSelf(), isPlayed);
        StepSeconds(0.25f);
        if (isPlayed) {
            EXPECT_NEAR(danger->FindDeep("textUI", true)->GetComponent<Widget>()->Alpha(), 0.75f, 0.05f);
        }
        m_root->DestroyImmediate();
    }
}

TEST_F(HudTest, AMarkerStandsOnItsTrackByTheRate) {
    // Left end and length of the track. The place is the left end plus the rate's share of the
    // length: 37 % of 400 is 148, so x = -52. With no record bound the marker rests at the left
    // end but does not count as broken, while a bound rate of 0 does.
    VoltageIconUIData data(-200, 400);
    EXPECT_EQ(std::tuple(data.GetPositionX(), data.VoltageType(), data.IsBreaked()),
              std::tuple(-200.f, PARAM_TYPE::NONE, false));
    const Ptr<VoltageData> voltage = EvenVoltage();
    data.SetData(VoltageIconUIData::Of(voltage, DANCE));
    for (const auto& [rate, x] : {std::pair(37, -52.f), std::pair(99, 196.f), std::pair(0, -200.f)}) {
        voltage->SetVoltageRate(DANCE, rate);
        EXPECT_FLOAT_EQ(data.GetPositionX(), x) << rate;
    }
    EXPECT_EQ(std::tuple(data.VoltageType(), data.IsBreaked()), std::tuple(DANCE, true)) << "lost at 0";
}

TEST_F(HudTest, ABreakCutInShowsTheLatestRunOfBreaksOnce) {
    const auto cutIn = ShowPiece<VoltageBreakCutInUI>("cut_ins", "<VoltageBreakCutIn/>");
    const struct {
        List<std::pair<bool, PARAM_TYPE>> breaks;
        std::vector<string> words;
        const char* calls;
    } cases[] = {
        {{}, {}, ""}, // an empty playlist calls neither callback
        {{{true, VOCAL}, {false, DANCE}, {false, STYLE}}, {"DANCE", "STYLE", "LOST"}, "play end"},
        {{{true, VOCAL}, {true, STYLE}}, {"VOCAL", "STYLE", "BREAK!"}, "play end"},
    };
    // The words name the last breaks that went to the same side. In the second row the gained
    // VOCAL comes before two lost ones and is dropped, leaving DANCE and STYLE with LOST. One
    // cut-in object serves all the rows, so each also shows that the row before left nothing in
    // the playlist.
    for (const auto& [breaks, words, expected] : cases) {
        string calls;
        for (const auto& [isWin, type] : breaks) cutIn->AddPlaylist(isWin, type);
        // The first Play takes the playlist. The second finds it empty, so it adds no callback and
        // does not cut the first one off, and the calls read play end just once.
        for (int play = 0; play < 2; ++play)
            cutIn->Play(
                1, 2, [&] { calls += "play "; }, [&] { calls += "end"; });
        StepSeconds(1);
        EXPECT_THAT(Texts(), ElementsAreArray(words));
        StepSeconds(1);
        EXPECT_EQ(calls, expected);
    }
}

TEST_F(HudTest, ABreakCutInWhosePictureCannotBeLoadedPlaysWithThatIdolEmpty) {
    const auto cutIn = ShowPiece<VoltageBreakCutInUI>("cut_ins", "<VoltageBreakCutIn/>");
    const test::LogCapture log;
    string calls;
    cutIn->AddPlaylist(true, DANCE);
    cutIn->Play(
        1, 0, [&] { calls += "play "; }, [&] { calls += "end"; });
    // A cut-in starts after its pictures have been answered for, which takes frames the first
    // time, hence the wait with a limit. The idol 0 has no losing picture: that half stays empty,
    // the start is not held back and no error is logged.
    ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }, 5));
    const auto picture = [&](string_view name) {
        return cutIn->FindDeep(name, true)->GetComponent<Picture>()->GetTexture();
    };
    EXPECT_TRUE(picture("winIdolUI"));
    EXPECT_FALSE(picture("loseIdolUI"));
    StepSeconds(2);
    EXPECT_EQ(calls, "play end");
    EXPECT_THAT(log.errors, IsEmpty());
    bool answered = false;
    VoltageBreakCutInUI::Load(0, false, [&](const Ptr<Texture>& texture) { answered = !texture; });
    EXPECT_TRUE(answered) << "a failed picture is kept, empty, and answered inside the call";
    // The kept pictures, failed ones included, belong to the class and not to this cut-in, so they
    // are dropped here for the tests that follow.
    VoltageBreakCutInUI::Clear();
}

TEST_F(HudTest, ABreakCutInTurnsOverForALostBreakAndDressesEachSideInItsColours) {
    const auto cutIn = ShowPiece<VoltageBreakCutInUI>("cut_ins", "<VoltageBreakCutIn/>");
    const auto base = [&](string_view half) {
        return cutIn->FindDeep(half, true)->FindDeep("base", true)->GetComponent<Sprite>();
    };
    const struct {
        bool isWin;
        float turn;
        string_view winBase, loseBase;
    } cases[] = {{true, 0, "ef_break_base_you", "ef_break_base_rival"},
                 {false, 180, "ef_break_base_rival", "ef_break_base_you"}};
    // The winning half belongs to whoever won and takes that side's colours. When the break is
    // lost, the whole cut-in is turned by half a circle about the vertical axis, and the text root
    // is given the same angle.
    for (const auto& [isWin, turn, winBase, loseBase] : cases) {
        cutIn->AddPlaylist(isWin, VOCAL);
        cutIn->Play(
            5, 9, [] {}, [] {});
        StepSeconds(0.1f);
        EXPECT_EQ(cutIn->FindDeep("rootUI", true)->GetLocalEulerAngleY(), turn);
        EXPECT_EQ(cutIn->FindDeep("breakTextRootUI", true)->GetLocalEulerAngleY(), turn);
        EXPECT_EQ(base("winHalf")->SpriteName(), winBase);
        EXPECT_EQ(base("loseHalf")->SpriteName(), loseBase);
        EXPECT_TRUE(base("winHalf")->IsSnapped() && base("loseHalf")->IsSnapped());
        StepSeconds(2);
    }
}

TEST_F(HudTest, ABreakCutInShowsTheWinnersGainedAndTheLosersLostPictureAtTheirOwnSize) {
    const auto cutIn = ShowPiece<VoltageBreakCutInUI>("cut_ins", "<VoltageBreakCutIn/>");
    // Loads all four pictures beforehand and keeps them by idol and kind. The cut-ins below then
    // have their pictures at hand and can be checked right after a few frames, against the very
    // same texture objects.
    std::map<std::pair<u32, bool>, Ptr<Texture>> loaded;
    for (const u32 idol : {1u, 2u})
        for (const bool isWin : {true, false})
            VoltageBreakCutInUI::Load(idol, isWin, [&, idol, isWin](const Ptr<Texture>& texture) {
                loaded[{idol, isWin}] = texture;
            });
    ASSERT_TRUE(StepUntil([&] { return loaded.size() == 4; }, 5));
    bool answered = false;
    VoltageBreakCutInUI::Load(1, true, [&](const Ptr<Texture>&) { answered = true; });
    EXPECT_TRUE(answered) << "a kept picture comes inside the call";

    const auto picture = [&](string_view name) {
        return cutIn->FindDeep(name, true)->GetComponent<Picture>();
    };
    const struct {
        bool isWin;
        std::pair<u32, bool> winner, loser;
    } cases[] = {{true, {1, true}, {2, false}}, {false, {2, true}, {1, false}}};
    // Mine is idol 1 and the rival's is idol 2. For a gained break idol 1 appears with the winning
    // picture and idol 2 with the losing one; for a lost break the roles swap, so both kinds are
    // needed for each idol.
    for (const auto& [isWin, winner, loser] : cases) {
        cutIn->AddPlaylist(isWin, STYLE);
        cutIn->Play(
            1, 2, [] {}, [] {});
        StepFrames();
        EXPECT_EQ(picture("winIdolUI")->GetTexture(), loaded[winner]);
        EXPECT_EQ(picture("loseIdolUI")->GetTexture(), loaded[loser]);
        EXPECT_EQ(picture("winIdolUI")->Size(), Vec2(384, 192));
        StepSeconds(2);
    }
    VoltageBreakCutInUI::Clear();
}

TEST_F(HudTest, ABreakCutInThatHasLostAPictureNeverStarts) {
    const auto cutIn = ShowPiece<VoltageBreakCutInUI>("cut_ins", "<VoltageBreakCutIn/>");
    int calls = 0;
    // The removal takes effect with the next frames, hence the step before the cut-in is played.
    // Afterwards neither the start nor the end is called, so both callbacks share one count that
    // has to stay 0.
    cutIn->FindDeep("loseIdolUI", true)->DestroySceneObject();
    StepFrames();
    cutIn->AddPlaylist(true, DANCE);
    cutIn->Play(
        5, 9, [&] { ++calls; }, [&] { ++calls; });
    StepSeconds(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(HudTest, AFlashForAnotherTargetDropsTheEndOfTheFlashBefore) {
    const auto drawer = ShowPiece<TargetAppealUI>("panels", "<TargetSelector/>");
    string calls;
    // The second flash replaces the callback of the first, whose end is then not reported. The pop
    // of the target display and the cut-ins act differently: there the replaced run is answered
    // for before the new one starts.
    drawer->FlashForTargetType(DANCE, [&] { calls += "a"; });
    drawer->FlashForTargetType(STYLE, [&] { calls += "b"; });
    StepSeconds(3);
    EXPECT_EQ(calls, "b");
}

TEST_F(HudTest, ABreakCutInsWordsGlowUpAndOutOverHalfASecondFromTheirCue) {
    const auto cutIn = ShowPiece<VoltageBreakCutInUI>("cut_ins", "<VoltageBreakCutIn/>");
    bool isPlaying = false;
    cutIn->AddPlaylist(true, VOCAL);
    cutIn->Play(
        1, 2, [&] { isPlaying = true; }, [] {});
    // The times below count from the actual start, so the loading of the pictures has to be over
    // first. The glow begins at 0.25 s, peaks at 0.5 s and is gone by about 0.75 s.
    ASSERT_TRUE(StepUntil([&] { return isPlaying; }, 5));
    const auto glow = [&] {
        return cutIn->FindDeep("gained", true)->FindDeep("glow", true)->GetComponent<Widget>();
    };
    StepSeconds(0.25f); // the cue
    EXPECT_LT(glow()->Alpha(), 0.15f);
    StepSeconds(0.25f);
    EXPECT_GT(glow()->Alpha(), 0.85f);
    StepSeconds(0.27f);
    EXPECT_LT(glow()->Alpha(), 0.15f);
    StepSeconds(2);
    VoltageBreakCutInUI::Clear();
}

TEST_F(HudTest, ABreakCutInPlayedOverARunningOneEndsThatOneFirst) {
    const auto cutIn = ShowPiece<VoltageBreakCutInUI>("cut_ins", "<VoltageBreakCutIn/>");
    string calls;
    // The number of the run is captured by value because the parameter is gone by the time the
    // callbacks are called. With it in the text, the final string shows both that each run was
    // answered and in what order.
    const auto play = [&](string_view run) {
        cutIn->Play(
            1, 2, [&, run] { calls += fmt::format("play{} ", run); },
            [&, run] { calls += fmt::format("end{} ", run); });
    };
    cutIn->AddPlaylist(true, VOCAL);
    play("1");
    StepSeconds(0.3f);
    cutIn->AddPlaylist(false, DANCE);
    // Comes 0.3 s into the first run. The first is ended and answered before the second reports
    // its start, so a caller sees the runs one after the other and never two open at a time.
    play("2");
    StepSeconds(3);
    EXPECT_EQ(calls, "play1 end1 play2 end2 ");
}

TEST_F(HudTest, ABreakCutInCleanedUpForgetsItsPicturesAndItsColours) {
    const auto cutIn = ShowPiece<VoltageBreakCutInUI>("cut_ins", "<VoltageBreakCutIn/>");
    const auto picture = [&](string_view name) {
        return cutIn->FindDeep(name, true)->GetComponent<Picture>();
    };
    cutIn->AddPlaylist(true, STYLE);
    cutIn->Play(
        1, 2, [] {}, [] {});
    StepSeconds(2);
    ASSERT_TRUE(picture("winIdolUI")->GetTexture());
    // Empties the pictures on the widget and the stored colours as well. A later play does not
    // bring the colours back: the bases keep an empty sprite name, so a cleaned cut-in is not
    // meant to be dressed again.
    cutIn->Cleanup();
    EXPECT_FALSE(picture("winIdolUI")->GetTexture());
    EXPECT_FALSE(picture("loseIdolUI")->GetTexture());
    cutIn->AddPlaylist(true, STYLE);
    cutIn->Play(
        1, 2, [] {}, [] {});
    StepSeconds(0.1f);
    for (const string_view half : {"winHalf", "loseHalf"})
        EXPECT_EQ(cutIn->FindDeep(half, true)->FindDeep("base", true)->GetComponent<Sprite>()->SpriteName(),
                  "")
            << half;
    VoltageBreakCutInUI::Clear();
}

TEST_F(HudTest, TheTargetDrawerFinishesOneSlideBeforeTheNext) {
    const auto drawer = ShowPiece<TargetAppealUI>("panels", "<TargetSelector/>");
    string calls;
    drawer->Open(false, [&] { calls += "a"; });
    drawer->Open(true, [&] { calls += "b"; });
    // Asks for the direction in which the drawer is already moving. That joins the running slide:
    // nothing is cut short, b is not yet called, and b and c both come at its end. The opposite
    // direction finishes the running slide first, which calls b and c in order, and then slides
    // itself.
    drawer->Open(true, [&] { calls += "c"; });
    EXPECT_EQ(calls, "a");
    drawer->Open(false, [&] { calls += "d"; });
    EXPECT_EQ(calls, "abc");
    StepSeconds(0.2f);
    EXPECT_EQ(calls, "abcd");
    EXPECT_FALSE(drawer->IsOpen() || drawer->IsMoving());
}

// Holds the two stamp tasks as fields so that a layout can wire them: the battle and coop elements
// under this component fill m_battle and m_coop through the list in KELM_FIELDS.
struct StampRoom : Component {
    BattleStampTask m_battle;
    CoopStampTask m_coop;
    KELM_FIELDS(m_battle, m_coop)
};
KELM_COMPONENT(StampRoom)

class StampTest : public HudTest {
protected:
    /// "Balloon:sprite" of every stamp that shows.
    List<string> Shown() const {
        // The search leaves out inactive objects, so a balloon counts only while its stamp is on
        // display. The result follows the order of the tree, which puts mine before theirs.
        List<string> shown;
        for (const auto& balloon : m_root->GetComponentsInChildren<StampMessageUI>())
            if (const auto stamp = balloon->GetComponentInChildren<Sprite>())
                shown.push_back(balloon->Name() + ":" + stamp->SpriteName());
        return shown;
    }

    // Picks the third item of an open picker. The first second lets the picker finish opening, as
    // it has to stand still for the tap at a fixed place; the last one lets it close and the pick
    // be passed on.
    static void PickThird() {
        StepSeconds(1);
        Tap({83, 116});
        StepSeconds(1);
    }

    // This initialiser runs after the base fixture's constructor, so the stamp table is loaded
    // when the layout is built. Both tasks share the one picker. The coop task makes its balloons
    // from the template seat in the grid seats.
    Ref<StampRoom> m_room = ShowPiece<StampRoom>("stamps", R"(
        <StampRoom>
          <battle stampSelectUI="stampSelectUI" myStampMessageUI="mine" opponentStampMessageUI="theirs"/>
          <coop stampSelectUI="stampSelectUI" stampContainerUI.grid="seats" stampContainerUI.original="seat"
                stampUIBase="seats"/>
          <StampMessage name="mine"/><StampMessage name="theirs"/>
          <Grid name="seats" cell="150 0"/><StampMessage name="seat"/>
          <StampSelect/>
        </StampRoom>)");
};

TEST_F(StampTest, AStampIsShownOnlyWhenPickedAndFadesEvenInAPause) {
    int sent = 0;
    m_room->m_battle.PlaySend([&] { ++sent; });
    StepSeconds(1);
    // Lands outside the picker and closes it without a pick. The chain ends there: nothing is sent
    // and no balloon appears.
    Tap({-500, 0});
    StepSeconds(1);
    EXPECT_EQ(sent, 0);
    EXPECT_THAT(Shown(), IsEmpty());

    Time::SetTimeScale(0);
    m_room->m_battle.PlaySend([&] { ++sent; });
    PickThird();
    // No row has the id 999. The received stamp falls back to the first one in the table and is
    // shown, so an unknown id from the room leaves a visible balloon and no error.
    m_room->m_battle.PlayRecv(999);
    EXPECT_EQ(sent, 1);
    EXPECT_THAT(Shown(), ElementsAre("mine:text_stamp_3", "theirs:text_stamp_1"));
    StepSeconds(3);
    EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(StampTest, AStampRisesStaysAndFadesOnItsOwnTimesAndANewOneStartsAgain) {
    const Ref<StampMessageUI> balloon = m_root->FindDeep("mine", true)->GetComponent<StampMessageUI>();
    const Ref<Widget> base = balloon->GetComponentInChildren<Widget>(true);
    Time::SetTimeScale(0);
    // The arguments are the sprite, the time of the rise and the time it stays. With 0.5 and 2,
    // and a fade of 0.5 s, the whole takes 3 s: at 1 s the stamp is up at 20, at 2.75 s it is
    // halfway through the fade, and at 3.05 s it is hidden.
    balloon->Play("text_stamp_2", 0.5f, 2);
    const std::tuple<float, float, float, bool> marks[] = {
        {1.0f, 20, 1, true}, {2.75f, 20, 0.5f, true}, {3.05f, 20, 0, false}};
    float at = 0;
    for (const auto& [time, y, alpha, shown] : marks) {
        // The marks are moments counted from the start. The exchange stores the new moment and
        // returns the old one, so each step covers the difference: 1, then 1.75, then 0.3 s.
        StepSeconds(time - std::exchange(at, time));
        EXPECT_NEAR(base->LocalPosition().y, y, 0.01f) << time;
        EXPECT_NEAR(base->Alpha(), alpha, 0.05f) << time;
        EXPECT_EQ(base->IsActiveSelf(), shown) << time;
    }

    balloon->Play("text_stamp_2", 0.5f, 2);
    StepSeconds(1);
    // Starts a second stamp one second into the first. Place and alpha are back at their start
    // inside the call. If the end of the first were still pending, the balloon would go after 2 s
    // more, so being there after 2.9 s shows that it was dropped.
    balloon->Play("text_stamp_4", 0.5f, 2);
    EXPECT_EQ(base->LocalPosition().y, 0);
    EXPECT_EQ(base->Alpha(), 1);
    StepSeconds(2.9f);
    EXPECT_TRUE(base->IsActiveSelf()) << "the second runs its whole 3 s";
    StepSeconds(0.2f);
    EXPECT_FALSE(base->IsActiveSelf());
}

TEST_F(StampTest, ThePickerShowsTheFirstRowsOfTheTableUpToItsTwelveItems) {
    // One table shorter than the picker and one longer. Seven rows fill seven items and leave five
    // hidden; of fourteen rows the first twelve are shown and the last two cannot be picked.
    for (const int rows : {7, 14}) {
        string csv;
        for (int i = 1; i <= rows; ++i) csv += fmt::format("{},Stamp {},text_stamp_{},0.5,2\n", i, i, i);
        StampTable::LoadFromCsv(csv);
        const auto picker = ShowPiece<StampSelectUI>("stamps", "<StampSelect/>");
        picker->Open([](const Ptr<StampMst>&) {});
        StepSeconds(1);
        List<string> shown;
        int items = 0;
        for (const auto& item : picker->GetComponentsInChildren<StampItemUI>(true)) {
            if (item->Name() == "stamp") continue; // the template
            ++items;
            if (item->IsActiveSelf())
                shown.push_back(item->FindDeep("textUI", true)->GetComponent<Sprite>()->SpriteName());
        }
        EXPECT_EQ(items, 12) << rows;
        EXPECT_EQ(shown.Count(), std::min(rows, 12)) << rows;
        EXPECT_EQ(shown.back(), fmt::format("text_stamp_{}", std::min(rows, 12))) << rows;
    }
}

TEST_F(StampTest, InACoopRoomEachPositionHasItsBalloon) {
    m_room->m_coop.PlayRecv(7, POSITION_TYPE::RIGHT_SIDE);
    // The seats are counted from 0 and the balloons are named from 1, so RIGHT_SIDE, the last
    // seat, is 0005 and LEFT_FRONT is 0002. The places 5 and -1 lie just past either end and are
    // ignored without an exception.
    for (const int noPlace : {5, -1}) EXPECT_NO_THROW(m_room->m_coop.PlayRecv(8, noPlace)) << noPlace;
    EXPECT_THAT(Shown(), ElementsAre("0005:text_stamp_7"));
    StepSeconds(3);

    m_room->m_coop.PlaySend(POSITION_TYPE::LEFT_FRONT);
    PickThird();
    EXPECT_THAT(Shown(), ElementsAre("0002:text_stamp_3"));
}

TEST_F(StampTest, APickerClosedWithoutAPickEndsTheChain) {
    // Every way of closing the picker has to behave alike. Each waits a second at the end, so the
    // picker is shut before the next send opens it again.
    const std::pair<string, std::function<void()>> closers[] = {
        {"back key",
         [] {
             MngAndroidBackKey::SetIsPressedVirtual(true);
             MngAndroidBackKey::Update();
             StepSeconds(1);
         }},
        {"close button", [] { TapObject("closeButtonUI"), StepSeconds(1); }},
        {"tap outside",
         [] {
             Tap({-500, 0}), StepSeconds(1);
         }},
    };
    for (const auto& [how, close] : closers) {
        int sent = 0;
        m_room->m_battle.PlaySend([&] { ++sent; });
        StepSeconds(1);
        close();
        // Opens the shared picker again through the other task. This works only if the first
        // closing left the picker free and dropped the callback of the battle task.
        m_room->m_coop.PlaySend(0, [&] { ++sent; });
        StepSeconds(1);
        close();
        EXPECT_EQ(sent, 0) << how;
        EXPECT_THAT(Shown(), IsEmpty()) << how;
        EXPECT_THAT(Texts(), Not(Contains("Stamps"))) << how;
    }
}

// The room hears the picked row's id, not its place in the table, from either task: the third row is 30.
TEST_F(StampTest, TheRoomIsSentTheIdOfThePickedRow) {
    string csv;
    // The ids are ten times the place in the table, so the id 30 and the place 3 cannot be taken
    // for each other. The sprites still carry the place, which is what the balloon check at the
    // end reads.
    for (int i = 1; i <= 12; ++i) csv += fmt::format("{},Stamp {},text_stamp_{},0.5,2\n", 10 * i, i, i);
    StampTable::LoadFromCsv(csv);
    // Borrows the room connection of another fixture inside this test. The using declarations make
    // its members reachable, and TestBody is defined because a class with a pure virtual function
    // left open cannot be instantiated.
    struct Link : test::RoomLink {
        using RoomLink::Open, RoomLink::Receives, RoomLink::Sent, RoomLink::server;
        void TestBody() override {}
    } link;
    link.Open();
    // The room may have received frames while the connection opened, so the stamps are looked up
    // relative to this count: the first send is frame before and the second before + 1.
    const size_t before = link.server.Frames.size();
    m_room->m_battle.PlaySend([] {});
    PickThird();
    ASSERT_TRUE(link.Receives(before + 1));
    EXPECT_EQ(link.Sent(before), R"(1500 {"stamp_id":30})");
    // Lets the balloon of the first send fade out, so that the last check finds the coop balloon
    // alone. Seat 0 shows on the balloon named 0001.
    StepSeconds(3);
    m_room->m_coop.PlaySend(0, [] {});
    PickThird();
    ASSERT_TRUE(link.Receives(before + 2));
    EXPECT_EQ(link.Sent(before + 1), R"(1500 {"stamp_id":30})");
    EXPECT_THAT(Shown(), ElementsAre("0001:text_stamp_3"));
}

TEST_F(StampTest, APickIsKeptForTheNextSendAndASendBeforeOneThrows) {
    int sent = 0;
    // A send without an earlier pick has nothing to send and throws, in both tasks, before the
    // callback runs or a balloon shows. A caller has to let the player pick first or use PlaySend,
    // which does both.
    EXPECT_THROW(m_room->m_coop.Send([&] { ++sent; }), std::exception);
    EXPECT_THROW(m_room->m_battle.Send([&] { ++sent; }), std::exception);
    EXPECT_EQ(sent, 0);
    EXPECT_THAT(Shown(), IsEmpty());

    m_room->m_battle.OpenSelect([&] { ++sent; });
    PickThird();
    EXPECT_EQ(sent, 1);
    EXPECT_THAT(Shown(), IsEmpty()) << "picking alone shows nothing";
    // The pick is not used up by a send, so the same stamp goes out twice. With the callback of
    // the picker itself that makes three calls, and the second balloon replaces the first one in
    // the same place.
    m_room->m_battle.Send([&] { ++sent; });
    m_room->m_battle.Send([&] { ++sent; });
    EXPECT_EQ(sent, 3);
    EXPECT_THAT(Shown(), ElementsAre("mine:text_stamp_3"));
}

TEST_F(HudTest, VerdictsComeFromPoolsThatDoNotGrow) {
    const auto verdicts = ShowPiece<CallTimingUI>("banners", "<CallTiming/>");
    // An invalid verdict shows nothing and takes no copy from a pool. The single GOOD and the
    // PERFECTs come from separate pools, so six PERFECTs, one more than their pool holds, cannot
    // push the GOOD out.
    verdicts->Play(0, 0, TimingResult::Invalid);
    verdicts->Play(0, 0, TimingResult::Good);
    for (int i = 0; i < 6; ++i) verdicts->Play(0, 0, TimingResult::Perfect);
    StepSeconds(0.2f);
    EXPECT_THAT(Texts(), ElementsAre("PERFECT", "PERFECT", "PERFECT", "PERFECT", "PERFECT", "GOOD"));
    StepSeconds(3);
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(HudTest, AVerdictWithItsWholePoolBusyRestartsTheFirstCopyAtTheNewPlace) {
    const auto verdicts = ShowPiece<CallTimingUI>("banners", "<CallTiming/>");
    // The x given to each verdict marks its copy. Five copies take 0 to 4, and the sixth call
    // finds them all busy and takes over the one at 4. The copy that is taken is thus the first in
    // the pool's order and not the one that has been playing the longest.
    for (int x = 0; x < 6; ++x) verdicts->Play(static_cast<float>(x), 0, TimingResult::Perfect);
    List<float> places;
    for (const auto& copy : verdicts->GetComponentsInChildren<AnimationPlayer>(true))
        if (copy->IsPlaying()) places.push_back(copy->Position().x);
    EXPECT_THAT(places, testing::UnorderedElementsAre(0, 1, 2, 3, 5)) << "the copy at 4 went on to 5";
}

TEST_F(HudTest, AStunShakesTheScreenAndThenTheFaceAndShowsUntilStopped) {
    const auto stun = ShowPiece<StunUI>("parts", R"(
        <StunUI screenShaker="screen" charaFaceShaker="face">
          <UIRandomShake name="screen"/><UIRandomShake name="face"/>
          <LiveEffect name="animeEventHandler" clip="stun">
            <Object name="orbit"/><Label name="word" text="STUN"/>
          </LiveEffect>
        </StunUI>)");
    // A shaken object is recognised by being off its resting place. The two shakers start apart:
    // after two frames the screen moves and the face does not, and 0.2 s later the face does.
    const auto isShaking = [&](string_view name) { return stun->FindDeep(name)->LocalPosition() != Vec3(0); };
    stun->Play();
    StepFrames(2);
    EXPECT_TRUE(isShaking("screen") && !isShaking("face"));
    StepSeconds(0.2f);
    EXPECT_TRUE(isShaking("face"));
    StepSeconds(3);
    EXPECT_THAT(Texts(), ElementsAre("STUN"));
    stun->Stop();
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(HudTest, AChartsMarkersReachTheirTemplatesPlaceOnTheirBeat) {
    const auto strip = ShowPiece<CallInfoUI>("parts", R"(
        <CallInfoUI>
          <Repeat each="touch, cyalumeState, cyalumeColor">
            <Object name="${item}MarkerRoot"><Label name="${item}Marker" active="false"/></Object>
          </Repeat>
        </CallInfoUI>)");
    CallInfo chart;
    // A touch is a start and an end in beats. At 120 beats a minute the time of 2 s is beat 4, and
    // a beat is 100 wide, so x = (beat - 4) * 100. The touch at 2 has no length and becomes a
    // single mark at -200. The hold from 4 to 4.75 opens at 0, has a mark at each quarter and
    // closes at 75. The state at beat 6 stands at 200.
    chart.SetTouchs({{2, 2}, {4, 4.75f}});
    chart.SetCyalumeStates({{6, 3}});
    strip->SetBpm(120);
    strip->Create(&chart);
    strip->OnGetCurrentTime = [] { return 2.f; };
    StepFrames();

    const auto describe = [](const Ref<Label>& marker) {
        return fmt::format("{}{}", marker->VisibleText(), marker->GetLocalPositionX());
    };
    EXPECT_THAT(Select(strip->GetComponentsInChildren<Label>(), describe),
                ElementsAre("×-200", "<0", "=25", "=50", ">75", "(4)200"));
}

TEST_F(HudTest, AShortHoldEndsOnItsLastQuarterAndAColourChangeStacksItsColours) {
    const auto strip = ShowCallStrip();
    strip->Create();
    StepFrames();
    EXPECT_THAT(strip->GetComponentsInChildren<Label>(), IsEmpty()) << "no chart, no markers";

    CallInfo chart;
    // Lengths that do not fill whole quarters are cut back. The hold from 6 to 6.6 covers two
    // quarters, so it closes at 6.5, which is x = 650. The one from 4 to 4.1 covers none, so its
    // opening mark is left out and only the closing one at 400 remains.
    chart.SetTouchs({{4, 4.1f}, {6, 6.6f}});
    const Color red(1, 0, 0, 1), green(0, 1, 0, 1), blue(0, 0, 1, 1), white(1, 1, 1, 1), black(0, 0, 0, 1);
    // Five colours change on one beat, so their markers share the x of 200. They are stacked
    // downwards, 30 apart, from the template's height: 10, -20, -50, -80 and -110.
    chart.SetCyalumeColors({{2, {red, green, blue, white, black}, {}}});
    strip->SetBpm(120);
    strip->Create(&chart);
    strip->OnGetCurrentTime = [] { return 0.f; };
    StepFrames();

    const auto describe = [](const Ref<Label>& marker) {
        return fmt::format("{}{} {}", marker->VisibleText(), marker->GetLocalPositionX(),
                           marker->GetLocalPositionY());
    };
    const List<Ref<Label>> markers = strip->GetComponentsInChildren<Label>();
    EXPECT_THAT(Select(markers, describe), ElementsAre(">400 10", "<600 10", "=625 10", ">650 10", "200 10",
                                                       "200 -20", "200 -50", "200 -80", "200 -110"));
    const List<Color> colours = Select(markers, [](const Ref<Label>& marker) { return marker->GetColor(); });
    EXPECT_THAT(colours, ElementsAre(_, _, _, _, red, green, blue, white, black));
}

TEST_F(HudTest, AHoldWhoseLengthBinaryCannotHoldStillEndsOnItsEndBeat) {
    const auto strip = ShowCallStrip();
    CallInfo chart;
    // In floats 0.45 - 0.2 comes out slightly below 0.25 and 1.05 - 0.3 slightly below 0.75.
    // Counting quarters by plain rounding down would give 0 and 2 instead of 1 and 3, and the
    // holds would close a quarter too early. The count needs a small tolerance.
    chart.SetTouchs({{0.2f, 0.45f}, {0.3f, 1.05f}});
    strip->SetBpm(120);
    strip->Create(&chart);
    strip->OnGetCurrentTime = [] { return 0.f; };
    StepFrames();

    const auto describe = [](const Ref<Label>& marker) {
        return fmt::format("{}{:.0f}", marker->VisibleText(), marker->GetLocalPositionX());
    };
    EXPECT_THAT(Select(strip->GetComponentsInChildren<Label>(), describe),
                ElementsAre("<20", ">45", "<30", "=55", "=80", ">105"));
}

TEST_F(HudTest, ThePauseDialogHasHelpWhereTheLayoutGivesItAndOpensWithoutIt) {
    const struct {
        string_view help;
        bool hasCallback;
    } cases[] = {{"false", false}, {"false", true}, {"true", false}, {"true", true}};
    // The layout decides about the help button and the callback does not, so all four combinations
    // run. The search may return nothing where the layout leaves the button out, hence the test of
    // the pointer before its state is read.
    for (const auto& [help, hasCallback] : cases) {
        const auto dialog =
            ShowPiece<PauseDialogUI>("dialogs", fmt::format(R"(<PauseDialogUI help="{}"/>)", help));
        int resumed = 0;
        dialog->OnReleasedResumeButtonUI = [&] { ++resumed; };
        if (hasCallback) dialog->OnReleasedHelpButtonUI = [] {};
        dialog->Open(Action<>{});
        StepSeconds(1);
        const Ref<SceneObject> button = dialog->FindDeep("helpButtonUI", true);
        EXPECT_EQ(button && button->IsActiveInHierarchy(), help == "true") << help << hasCallback;
        TapText("Resume");
        EXPECT_EQ(resumed, 1) << help << hasCallback;
        // Removes this dialog before the next is built, so that the tap on Resume cannot find the
        // button of an earlier round.
        m_root->DestroyImmediate();
    }
}

TEST_F(HudTest, ThePauseDialogsShowButtonTakesTapsOnlyWhileTheWindowIsHidden) {
    const auto dialog = ShowPiece<PauseDialogUI>("dialogs", "<PauseDialogUI/>");
    int shown = 0;
    dialog->OnReleasedUIShowButtonUI = [&] { ++shown; };
    dialog->Open(Action<>{});
    StepSeconds(1);
    const Vec2 outside{460, 250};
    Tap(outside);
    EXPECT_EQ(shown, 0) << "the dimming takes a tap beside the window";
    // Hides the window but not the whole dialog. The dimming stops taking taps, and the button
    // that brings the window back lies open, so the same place that was dead a moment ago now
    // answers.
    dialog->Show(false);
    StepFrames();
    Tap(outside);
    EXPECT_EQ(shown, 1);
}

TEST_F(HudTest, ThePauseDialogsSongLineNamesWhatItShows) {
    const auto dialog = ShowPiece<PauseDialogUI>("dialogs", "<PauseDialogUI/>");
    dialog->SetText({"Song A", "Careful"});
    const auto text = [&](string_view name) {
        return dialog->FindDeep(name, true)->GetComponent<Label>()->VisibleText();
    };
    EXPECT_EQ(text("musicNameLabelUI"), "Song Played : Song A");
    EXPECT_EQ(text("noteOfCautionLabelUI"), "Careful");
}

TEST(LiveIdolPictures, PicturesAreNamedByTheImageIdOfThreeDigitsAtLeast) {
    using enum LiveIdolFaceType;
    EXPECT_EQ(LiveIdolPictures::FacePath(12, NORMAL),
              "Textures/Character/LiveFace/live_base_idolface_012_normal.png");
    EXPECT_EQ(LiveIdolPictures::FacePath(1234, SMILE),
              "Textures/Character/LiveFace/live_base_idolface_1234_smile.png");
    EXPECT_EQ(LiveIdolPictures::FacePath(7, SAD),
              "Textures/Character/LiveFace/live_base_idolface_007_sad.png");
    EXPECT_EQ(VoltageBreakCutInUI::GetPathFormat(7, true),
              "Textures/Character/LiveEffect/live_voltage_break_cutin_win_007.png");
    EXPECT_EQ(VoltageBreakCutInUI::GetPathFormat(5, true),
              "Textures/Character/LiveEffect/live_voltage_break_cutin_win_005.png");
    EXPECT_EQ(VoltageBreakCutInUI::GetPathFormat(1234, false),
              "Textures/Character/LiveEffect/live_voltage_break_cutin_lose_1234.png");
}

TEST_F(HudTest, AFaceTakesItsPicturesSizeAndAFailedLoadIsKeptUntilTheClear) {
    using enum LiveIdolFaceType;
    const auto face =
        ShowPiece<LiveIdolFaceUI>("panels", R"(<Picture size="10 10" with="LiveIdolFaceUI" baseUI="."/>)");
    const Ref<Picture> picture = face->GetComponent<Picture>();
    bool loaded = false;
    // Loads the faces of an idol into storage shared by the class and takes a few frames to
    // answer. SetDisp then finds the picture there and takes over its size of 80 by 80 in place of
    // the 10 by 10 from the layout.
    LiveIdolFaceUI::LoadAll(1, [&] { loaded = true; });
    StepFrames(3);
    ASSERT_TRUE(loaded);
    face->SetDisp(1);
    ASSERT_TRUE(picture->GetTexture());
    EXPECT_EQ(picture->Size(), Vec2(80, 80));
    face->SetFaceType(true, 0);
    EXPECT_EQ(picture->GetTexture(), LiveIdolFaceUI::GetFaceTex(1, SMILE));

    int answered = 0;
    LiveIdolFaceUI::LoadAll(999, [&] { ++answered; });
    StepFrames(3);
    // No frame is stepped between this call and the check, so the second answer has to come inside
    // the call. The failure is remembered, and a missing picture is not asked for again at each
    // request until Clear forgets it.
    LiveIdolFaceUI::LoadAll(999, [&] { ++answered; });
    EXPECT_EQ(answered, 2) << "a failed load answers again inside the call";
    EXPECT_FALSE(LiveIdolFaceUI::GetFaceTex(999, SMILE));
    LiveIdolFaceUI::Clear();
    EXPECT_FALSE(LiveIdolFaceUI::GetFaceTex(1, SMILE));
}

TEST_F(HudTest, TwoQuickFaceChangesLoadBothAndEndOnTheLastAnswer) {
    using enum LiveIdolFaceType;
    const auto face =
        ShowPiece<LiveIdolFaceUI>("panels", R"(<Picture size="10 10" with="LiveIdolFaceUI" baseUI="."/>)");
    // Forgets any picture kept from earlier, so both face changes below have to load. They are
    // asked for before either has arrived; both end up stored, and the face shows the one that was
    // asked for last.
    LiveIdolFaceUI::Clear();
    face->SetDisp(1);
    face->SetFaceType(SMILE);
    face->SetFaceType(SAD);
    StepFrames(3);
    ASSERT_TRUE(LiveIdolFaceUI::GetFaceTex(1, SMILE));
    ASSERT_TRUE(LiveIdolFaceUI::GetFaceTex(1, SAD));
    EXPECT_EQ(face->GetComponent<Picture>()->GetTexture(), LiveIdolFaceUI::GetFaceTex(1, SAD));
    LiveIdolFaceUI::Clear();
}

TEST(NewAppealCutInUI, AnAppealLooksAsItsTarget) {
    using enum UI_LABEL_COLOR_TYPE;
    const struct {
        PARAM_TYPE target;
        string_view sheet, icon;
        UI_LABEL_COLOR_TYPE color;
    } cases[] = {{VOCAL, "frame_ap_vocal", "icon_type_vocal", TOTAL_BONUS_RED},
                 {DANCE, "frame_ap_dance", "icon_type_dance", TOTAL_BONUS_ORANGE},
                 {STYLE, "frame_ap_style", "icon_type_style", TOTAL_BONUS_BLUE},
                 {PARAM_TYPE::NONE, "frame_apeffect", "icon_type_all", WHITE}};
    for (const auto& [target, sheet, icon, color] : cases) {
        EXPECT_EQ(NewAppealCutInUI::GetAppealNameSheetSpriteNmae(target), sheet);
        EXPECT_EQ(NewAppealCutInUI::GetParamIconSpriteNmae(target), icon);
        EXPECT_EQ(NewAppealCutInUI::GetTextOutLineColorType(target), color);
    }
}

TEST_F(HudTest, AnAppealCutInShowsTheMarksOfItsAppealAndEndsARunningOneFirst) {
    const auto cutIn =
        ShowPiece<NewAppealCutInUI>("cut_ins", R"(<AppealCutIn edge="Left" way="1" color="$pink"/>)");
    const Ref<Picture> picture = cutIn->FindDeep("cardImageUI", true)->GetComponent<Picture>();
    const auto shown = [&](string_view name) { return cutIn->FindDeep(name, true)->IsActiveSelf(); };
    const auto playing = [&](string_view name) {
        return cutIn->FindDeep(name, true)->GetComponent<AnimationPlayer>()->IsPlaying();
    };
    const Ptr<ICardData> card = RivalUnitData(RivalUnitTable::First()).CharaList().front();
    const auto normal = New<LiveAppealMst>();
    normal->m_appealType = APPEAL_TYPE::NORMAL;
    const auto special = New<LiveAppealMst>();
    special->m_appealType = APPEAL_TYPE::SPECIAL;
    special->m_appealEffectIdList = {1};

    int completed = 0;
    // With the first argument false the cut-in is skipped: the callback runs inside the call, and
    // no animation starts and no picture is loaded. The live goes on in the same way whether the
    // cut-in is shown or not.
    cutIn->Play(false, card, normal, VOCAL, true, true, [&] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(playing("cutInAnimationPlayer"));
    EXPECT_FALSE(picture->GetTexture());

    cutIn->Play(true, card, normal, VOCAL, false, false, [&] { ++completed; });
    StepFrames();
    ASSERT_TRUE(playing("cutInAnimationPlayer"));
    EXPECT_TRUE(playing("nameAnimationPlayer"));
    EXPECT_EQ(picture->Size(), Vec2(512, 1024));
    for (const string_view mark : {"counterUI", "effectUpUI", "effectDetailUI", "spAppealUI"})
        EXPECT_FALSE(shown(mark)) << mark;

    // Played over the running one, whose callback runs first and takes the count from 1 to 2. The
    // new one adds 10 at its own end, so 12 means that each was answered exactly once.
    cutIn->Play(true, card, special, DANCE, true, true, [&] { completed += 10; });
    StepFrames();
    EXPECT_EQ(completed, 2) << "the running one has ended";
    EXPECT_TRUE(playing("cutInAnimationPlayer"));
    for (const string_view mark : {"counterUI", "effectUpUI", "effectDetailUI", "spAppealUI"})
        EXPECT_TRUE(shown(mark)) << mark;
    ASSERT_TRUE(StepUntil([&] { return completed == 12; }, 5));
}

TEST(LiveCardIconUI, ACardIsShownByItsIdAndItsAwakening) {
    CardDataP awake;
    awake.card_id = 1001;
    awake.awake = 1;
    CardDataP plain;
    plain.card_id = 1002;
    EXPECT_EQ(LiveCardIconUI::GetIconSpriteName(New<CardData>(awake)), "awake_1001");
    EXPECT_EQ(LiveCardIconUI::GetIconSpriteName(New<CardData>(plain)), "1002");
    EXPECT_EQ(LiveCardIconUI::GetIconSpriteName(nullptr), "none");
}

TEST_F(HudTest, AParticleEffectHidesWithItsPanel) {
    const auto particles = ShowPiece<LiveParticleUI>(
        "parts",
        R"(<Widget name="panel"><ParticleSystem loop="true" rate="10" with="LiveParticleUI"/></Widget>)");
    const Ref<Renderer> renderer = particles->GetComponent<Renderer>();
    const Ref<Widget> panel = m_root->FindComponent<Widget>("panel");
    EXPECT_TRUE(renderer->IsEnabled());
    panel->SetAlpha(0);
    StepFrames();
    EXPECT_FALSE(renderer->IsEnabled());
    // The particles are switched and not faded: the renderer is off while the panel is fully
    // transparent and on at any alpha above that, here 0.5.
    panel->SetAlpha(0.5f);
    StepFrames();
    EXPECT_TRUE(renderer->IsEnabled());
}

TEST(PauseDialogUI, TheSubButtonLooksAsItsType) {
    using enum PauseDialogSubButtonType;
    // The last row is a value outside the enumeration. It looks like NONE, so an unknown type
    // leaves a plain button without a caption.
    const struct {
        PauseDialogSubButtonType type;
        string_view caption, base;
    } cases[] = {{RETIRE, "buttontabtext_retire", "button_default_red"},
                 {SKIP, "buttontext_skip", "button_default_01"},
                 {NONE, "none", "button_default_rightblue"},
                 {PauseDialogSubButtonType(9), "none", "button_default_rightblue"}};
    for (const auto& [type, caption, base] : cases) {
        EXPECT_EQ(PauseDialogUI::GetSubButtonTextSpriteName(type), caption);
        EXPECT_EQ(PauseDialogUI::GetSubButtonBaseSpriteName(type), base);
    }
}

TEST_F(HudTest, ThePauseDialogAnswersWithTheCallbacksOfTheMomentAndTheBackKeyOnlyWhileShown) {
    const auto dialog = ShowPiece<PauseDialogUI>("dialogs", "<PauseDialogUI/>");
    const auto pressBack = [] {
        MngAndroidBackKey::SetIsPressedVirtual(true);
        MngAndroidBackKey::Update();
        StepFrames();
    };
    dialog->Open(PauseDialogSubButtonType::RETIRE);
    StepSeconds(1);
    int resumed = 0;
    List<PauseDialogSubButtonType> subs;
    // Set after the dialog has opened. The dialog therefore has to look up its callback when the
    // button is released and not keep a copy from the opening.
    dialog->OnReleasedResumeButtonUI = [&] { ++resumed; };
    dialog->OnReleasedSubButtonUI = [&](PauseDialogSubButtonType type) { subs.push_back(type); };
    TapText("Resume");
    EXPECT_EQ(resumed, 1) << "the callback was set after the dialog opened";
    dialog->Show(false);
    pressBack();
    EXPECT_EQ(resumed, 1) << "a hidden window does not resume";
    dialog->Show(true);
    pressBack();
    EXPECT_EQ(resumed, 2);

    const Ref<UIButtonEvent> sub = dialog->GetButtonUI(PauseDialogButtonType::SUB_BUTTON);
    sub->mReleased();
    dialog->Close();
    StepSeconds(1);
    // Opened again without a type. The sub button now reports NONE and not the RETIRE of the first
    // opening, so a type does not carry over from one opening to the next.
    dialog->Open();
    StepSeconds(1);
    sub->mReleased();
    EXPECT_THAT(subs, ElementsAre(PauseDialogSubButtonType::RETIRE, PauseDialogSubButtonType::NONE));
    EXPECT_FALSE(dialog->GetButtonUI(PauseDialogButtonType(7)));
}

TEST_F(HudTest, TheRetireDialogsNoButtonAndBackKeyBothGoBackAndYesLeavesTheClosingToTheScene) {
    const auto dialog = ShowPiece<RetireDialogUI>("dialogs", "<RetireDialogUI/>");
    int no = 0, yes = 0;
    dialog->OnReleasedNoButtonUI = [&] { ++no; };
    dialog->OnReleasedYesButtonUI = [&] { ++yes; };
    dialog->Open();
    StepSeconds(1);
    // Neither answer closes the dialog by itself. It stays up after Go Back, which is why the back
    // key can count as a second no, and after Leave the closing is up to the scene.
    TapText("Go Back");
    EXPECT_EQ(std::pair(no, yes), std::pair(1, 0));
    MngAndroidBackKey::SetIsPressedVirtual(true);
    MngAndroidBackKey::Update();
    StepFrames();
    EXPECT_EQ(std::pair(no, yes), std::pair(2, 0));
    TapText("Leave");
    EXPECT_EQ(std::pair(no, yes), std::pair(2, 1));
    StepSeconds(1);
    EXPECT_THAT(Texts(), testing::Contains("Leave")) << "still open";
}

TEST_F(HudTest, ThePauseDialogGreysTheButtonItIsToldAndNoneForATypeItLacks) {
    const auto dialog = ShowPiece<PauseDialogUI>("dialogs", "<PauseDialogUI/>");
    const auto grey = [&](PauseDialogButtonType type) { return dialog->GetButtonUI(type)->IsGrayOut(); };
    // The pause dialog has no button of this type. The call is ignored: it throws nothing and
    // greys none of the others.
    dialog->SetGrayOutButton(PauseDialogButtonType(7), true);
    EXPECT_FALSE(grey(PauseDialogButtonType::SUB_BUTTON) || grey(PauseDialogButtonType::UI_HIDE_BUTTON));
    dialog->SetGrayOutButton(PauseDialogButtonType::SUB_BUTTON, true);
    EXPECT_TRUE(grey(PauseDialogButtonType::SUB_BUTTON));
    EXPECT_FALSE(grey(PauseDialogButtonType::UI_HIDE_BUTTON));
}

/// A volume row over a record of the test's own, which, like the dialogs, it shows again at each change; the
/// volumes that the row reported go to `changed`.
struct VolumeRow {
    Ref<SoundSettingUI> row;
    Ptr<SoundSettingData> data = New<SoundSettingData>();
    List<int> changed;

    // The handler keeps the address of this object, so a VolumeRow must stay where it was built
    // and must not be copied or moved. The tests therefore take its parts by reference. The volume
    // is noted before the redraw, so an extra report caused by the redraw would add an entry.
    explicit VolumeRow(Ref<SoundSettingUI> shown) : row(std::move(shown)) {
        row->mChanged = [this] {
            changed.push_back(data->Volume());
            row->SetDisp(data);
        };
    }
};

TEST_F(HudTest, TheVolumeRowsMinusAndPlusStepOnceAndStopAtTheEnds) {
    VolumeRow music(ShowPiece<SoundSettingUI>("settings", R"(<SoundSettingUI caption="Music"/>)"));
    auto& [row, data, changed] = music;
    // At either end the button still reports, with the volume unchanged: minus at 0 reports 0 and
    // plus at 10 reports 10. The record is set directly before each case, so the row has to be
    // shown again to take it over.
    const struct {
        int volume;
        const char* button;
        int after;
    } cases[] = {{0, "minButtonUI", 0},
                 {1, "minButtonUI", 0},
                 {5, "maxButtonUI", 6},
                 {9, "maxButtonUI", 10},
                 {10, "maxButtonUI", 10}};
    for (const auto& c : cases) {
        data->SetVolume(c.volume);
        row->SetDisp(data);
        changed.clear();
        m_root->FindDeep(c.button)->GetComponent<UIButtonEvent>()->mReleased();
        EXPECT_THAT(changed, ElementsAre(c.after)) << c.volume << " " << c.button;
        EXPECT_EQ(m_root->FindDeep("volumeLabelUI")->GetComponent<Label>()->Text(), fmt::to_string(c.after));
    }
}

// The slider's amount becomes the smallest whole volume not below ten times it; muting takes the taps from
// the slider, minus and plus, and unmuting gives them back.
TEST_F(HudTest, TheVolumeRowTakesTheSlidersAmountAndMutingStopsItsControls) {
    VolumeRow music(ShowPiece<SoundSettingUI>("settings", R"(<SoundSettingUI caption="Music"/>)"));
    auto& [row, data, changed] = music;
    data->SetVolume(5);
    row->SetDisp(data);
    const auto slider = m_root->FindDeep("sliderUI")->GetComponent<Slider>();
    for (const auto& [amount, volume] : {std::pair(0.01f, 1), {0.f, 0}, {1.f, 10}, {0.55f, 6}}) {
        changed.clear();
        // Moving the slider reports once, although the handler shows the row again and so sets the
        // slider anew: 0.55 becomes volume 6. A redraw that fed back into the report would leave
        // more than one entry.
        slider->SetValue(amount);
        EXPECT_THAT(changed, ElementsAre(volume)) << amount;
    }
    const auto colliders = [&] {
        List<bool> enabled;
        for (const char* name : {"sliderUI", "minButtonUI", "maxButtonUI"})
            enabled.push_back(m_root->FindDeep(name)->GetComponent<Collider>()->IsEnabled());
        return enabled;
    };
    EXPECT_THAT(colliders(), ElementsAre(true, true, true));
    m_root->FindDeep("muteButtonUI")->GetComponent<UIButtonEvent>()->mReleased();
    EXPECT_THAT(colliders(), ElementsAre(false, false, false));
    EXPECT_EQ(m_root->FindDeep("volumeLabelUI")->GetComponent<Label>()->Text(), "6") << "the volume kept";
    EXPECT_TRUE(data->IsMute()) << "the owner's record, changed in place";
    m_root->FindDeep("muteButtonUI")->GetComponent<UIButtonEvent>()->mReleased();
    EXPECT_THAT(colliders(), ElementsAre(true, true, true));
    EXPECT_FALSE(data->IsMute());
}

// A finger that leaves any of the row's controls, the slider's bar and thumb among them, asks for the sample.
TEST_F(HudTest, TheVolumeRowAsksForTheSampleWhenAFingerLeavesAnyControl) {
    VolumeRow voice(ShowPiece<SoundSettingUI>("settings", R"(<SoundSettingUI caption="Voices"/>)"));
    voice.row->SetDisp(voice.data);
    int samples = 0;
    // The sample is asked for on the release and not on the press. The counter is compared with
    // its value just before each control, so every one of the five is shown to ask exactly once by
    // itself.
    voice.row->mOnPlaySound = [&] { ++samples; };
    for (const char* name : {"muteButtonUI", "minButtonUI", "maxButtonUI", "sliderUI", "thumb"}) {
        const auto button = m_root->FindDeep(name)->GetComponent<UIButtonEvent>();
        ASSERT_TRUE(button) << name;
        const int before = samples;
        button->OnPress(true);
        EXPECT_EQ(samples, before) << name << ": not while pressed";
        button->OnPress(false);
        EXPECT_EQ(samples, before + 1) << name;
    }
}

TEST_F(HudTest, AFlashReportsTheEndOfItsLastPlayOnce) {
    Show(R"(<Sprite name="flash" sprite="shape_pill" TweenPlayer.tweener="." AlphaTween.from="1"
                    AlphaTween.to="0" AlphaTween.duration="0.4"/>)");
    const auto flash = Get<TweenPlayer>("flash");
    EXPECT_FALSE(flash->IsActiveAndEnabled()) << "hidden until played";
    string calls;
    flash->Play([&] { calls += "a"; });
    EXPECT_TRUE(flash->IsActiveAndEnabled());
    StepSeconds(0.3f);
    // Comes 0.3 s into a flash of 0.4 s. The alpha starts again at 1; after 0.2 s it is at 0.5,
    // and the first play would have ended 0.1 s earlier, yet nothing has been called. One more
    // quarter of a second ends the second play and calls b alone.
    flash->Play([&] { calls += "b"; });
    EXPECT_FLOAT_EQ(Get<Widget>("flash")->Alpha(), 1) << "played again from the beginning";
    StepSeconds(0.2f);
    EXPECT_EQ(calls, "") << "the first play's end has not come";
    EXPECT_NEAR(Get<Widget>("flash")->Alpha(), 0.5f, 0.05f);
    StepSeconds(0.25f);
    EXPECT_EQ(calls, "b") << "the first play's callback is dropped";
    EXPECT_FALSE(flash->IsActiveAndEnabled());
    flash->Stop(true);
    EXPECT_EQ(calls, "b") << "forgotten once called";

    flash->Play([&] { calls += "c"; });
    flash->Stop(false);
    flash->Stop(true);
    EXPECT_EQ(calls, "b") << "forgotten when stopped without a call";
    StepSeconds(0.5f);
    // The d is completed early with its call and the e has its event removed while it runs, so of
    // these two only d is reported. Together with the stopped c this covers every way in which a
    // play can end without its natural end.
    flash->Play([&] { calls += "d"; });
    flash->Complete(true);
    flash->Play([&] { calls += "e"; });
    flash->RemoveEvent();
    StepSeconds(0.5f);
    EXPECT_EQ(calls, "bd");
}

/// Reads the tracker that it stands under, when the two are destroyed together: after the tracker's own end.
struct TrackerReader : Component {
    // Static because the component itself has been destroyed by the time the test looks at what it
    // read. It holds position, scale and alpha as the tracker gave them in its last moment.
    inline static std::tuple<Vec3, Vec3, float> read;
    void OnDestroy() override {
        const auto tracker = GetComponentInParent<ObjectTracker>();
        read = {tracker->Position(), tracker->Scale(), tracker->Alpha()};
    }
};
KELM_COMPONENT(TrackerReader)

class ObjectTrackerTest : public HudTest {
protected:
    /// The base stands at 10 20 at twice its size and 0.8 opaque; each target differs in all three. The base
    /// and the position target stand under parents at different offsets, so their local positions are not
    /// their world positions, nor alike.
    Ref<ObjectTracker> ShowTracker(string_view targets) {
        // With the offsets of their parents the base stands at 10, -10 and the mover at -70, 50.
        // Each target also carries wrong values for the roles it does not have: the mover has
        // scale 3 and alpha 0.3, so a scale or alpha read from the wrong target would not match
        // the expected 4 and 0.5.
        Show(fmt::format(
            R"(<Widget pos="0 -30"><Widget name="base" pos="10 20" scale="2" alpha="0.8"/></Widget>
               <Widget pos="30 0"><Widget name="mover" pos="-100 50" scale="3" alpha="0.3"/></Widget>
               <Widget name="grower" pos="40 40" scale="4" alpha="0.3"/>
               <Widget name="fader" pos="40 40" scale="3" alpha="0.5"/>
               <ObjectTracker name="tracker" baseUI="base" {}><TrackerReader/></ObjectTracker>)",
            targets));
        return Get<ObjectTracker>("tracker");
    }

    /// The base's world position, scale and alpha.
    std::tuple<Vec3, Vec3, float> Base() const {
        const auto base = Get<Widget>("base");
        return {base->Position(), base->LocalScale(), base->Alpha()};
    }
};

TEST_F(ObjectTrackerTest, AnEnabledTrackerMovesTheBaseAfterEachPresentTarget) {
    const struct {
        string_view targets;
        bool position, scale, alpha; ///< Which ones the base follows.
    } cases[] = {
        {R"(positionTargetUI="mover" scaleTargetUI="grower" alphaTargetUI="fader")", true, true, true},
        {R"(positionTargetUI="mover")", true, false, false},
        {R"(scaleTargetUI="grower" alphaTargetUI="fader")", false, true, true},
        {"", false, false, false},
    };
    for (const auto& [targets, position, scale, alpha] : cases) {
        const auto tracker = ShowTracker(targets);
        const Vec3 ownPosition = std::get<0>(Base());
        EXPECT_EQ(Base(), std::tuple(ownPosition, Vec3(2), 0.8f)) << targets;
        const Vec3 moverPosition = Get<Widget>("mover")->Position();
        // The tracker answers for itself even while it is disabled, and for each target it lacks
        // it gives the value of the base. Applying all three answers is therefore harmless:
        // without a target the base keeps its own value.
        EXPECT_EQ(tracker->Position(), position ? moverPosition : ownPosition) << targets;
        EXPECT_EQ(tracker->Scale(), scale ? Vec3(4) : Vec3(2)) << targets;
        EXPECT_FLOAT_EQ(tracker->Alpha(), alpha ? 0.5f : 0.8f) << targets;

        StepFrames();
        EXPECT_EQ(Base(), std::tuple(ownPosition, Vec3(2), 0.8f)) << "disabled: " << targets;
        // Until here the frames must have left the base alone. The tracker writes to the base only
        // once it is enabled, and then in the frames that follow and not inside this call.
        tracker->SetEnable(true);
        StepFrames();
        // A world position set under a parent comes back to within rounding.
        const auto [at, size, opacity] = Base();
        EXPECT_THAT(at, IsNear(position ? moverPosition : ownPosition)) << targets;
        EXPECT_EQ(std::pair(size, opacity), std::pair(scale ? Vec3(4) : Vec3(2), alpha ? 0.5f : 0.8f))
            << targets;
    }
}

TEST_F(ObjectTrackerTest, ADestroyedTrackerForgetsThePositionAndAlphaTargets) {
    const auto tracker =
        ShowTracker(R"(positionTargetUI="mover" scaleTargetUI="grower" alphaTargetUI="fader")");
    const Vec3 ownPosition = Get<Widget>("base")->Position();
    // The reader stands under the tracker and is destroyed with it during the next frames, so the
    // base's position is noted beforehand. Afterwards position and alpha come from the base, while
    // the scale is still the 4 of its target.
    tracker->DestroySceneObject();
    StepFrames();
    EXPECT_EQ(TrackerReader::read, std::tuple(ownPosition, Vec3(4), 0.8f));
}

} // namespace
} // namespace kelm
