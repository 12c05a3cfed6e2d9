/*
 * Drives the card, ability, idol, unit and notice icons through the shared kit fixture and checks
 * what they leave on the scene. The tests build a small layout from markup with Show, fetch nodes
 * or components with Get, hand them records or sample-table ids, and compare sprite names, label
 * texts, active flags and sizes. The tap tests put in a callback that records what it is handed,
 * tap at the origin and then read the record. Many tests bind one icon several times over, so the
 * order of the cases counts: a later case also shows that nothing of the earlier one lingers. The
 * tests that write to MngPlayerData or MngCharaData set them back at the end, because that state
 * does not belong to the layout.
 */
#include "master/cards/ability.h"
#include "master/cards/rarity.h"
#include "master/charas/chara.h"
#include "master/charas/unit.h"
#include "master/texts/enum_string.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/gray_out.h"
#include "ui/cards/card_params.h"
#include "ui/effects/loop_effects.h"
#include "ui/icons/card_icon.h"
#include "ui/icons/notice_icon.h"
#include "ui/icons/skill_icon.h"
#include "ui/idols/chara_buttons.h"
#include "ui/idols/idol_face_ui.h"
#include "ui/idols/unit_logo_ui.h"
#include "ui/kit_test.h"
#include "userdata/cards/card_data.h"
#include "userdata/cards/card_list.h"
#include "userdata/decks/deck_data.h"
#include "userdata/managers/mng_chara_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/social/support_user_data.h"

namespace kelm {
namespace {

using IconTest = KitTest;

/// A deck of these main and under cards, by unique id.
class Deck : public IDeckData {
public:
    // Takes both lists by value and moves them in, so callers can pass braces or a list of their
    // own. The getters return references into this object, which therefore has to outlive whoever
    // reads them.
    Deck(List<u64> main, List<u64> under) : m_main(std::move(main)), m_under(std::move(under)) {}
    const string& DeckName() const override { return m_name; }
    const List<u64>& CardUniqIdList() const override { return m_main; }
    const List<u64>& UnderCardUniqIdList() const override { return m_under; }

private:
    // The same for every deck built here, so decks in one list differ only by the card ids they
    // hold.
    string m_name = "Deck";
    List<u64> m_main, m_under;
};

TEST_F(IconTest, ANewMarkerTakesThePlaceAndDepthOfItsPlaceholder) {
    // The templates sit under an inactive holder and so never show themselves. What counts for a
    // copy is the template's own flag: "marker" is active in itself and "hidden" is not, and the
    // two slots show the result of each.
    Show(R"(<Widget name="templates" active="false">
              <Sprite name="marker" sprite="icon_new" depth="1"><Sprite name="spare" depth="2" active="false"/></Sprite>
              <Sprite name="hidden" sprite="icon_new" active="false"/>
            </Widget>
            <Sprite name="slot" sprite="icon_new" depth="3" pos="100 40" with="UILoopAlpha UINewIcon" template="marker"/>
            <Sprite name="hiddenSlot" sprite="icon_new" with="UINewIcon" template="hidden"/>)");
    const Ref<Sprite> slot = Get<Sprite>("slot");
    EXPECT_FALSE(slot->GetComponent<UILoopAlpha>()) << "the placeholder does not blink";
    EXPECT_FALSE(slot->IsEnabled()) << "left as a placeholder";
    // The copy is looked for beneath the placeholder, under the template's name with "(Clone)"
    // added. The placeholder's object must stay active although its sprite is disabled, or the
    // copy would not be active in the hierarchy.
    const Ref<SceneObject> copy = slot->GetSceneObject()->FindDeep("marker(Clone)", true);
    EXPECT_TRUE(copy->IsActiveInHierarchy()) << "the copy of a shown template shows";
    // The placeholder's depth is added to the template's: 3 + 1 = 4. The inactive "spare" keeps
    // its 2 and does not become 5.
    EXPECT_EQ(copy->GetComponent<Sprite>()->Depth(), 4);
    EXPECT_EQ(copy->FindDeep("spare", true)->GetComponent<Sprite>()->Depth(), 2) << "only shown sprites move";
    EXPECT_THAT(copy->GetGlobalPosition(), IsNear(Vec3(100, 40, 0)));
    // The copy is as the template is: the icon shows nothing of its own.
    const Ref<SceneObject> hidden =
        Get<Sprite>("hiddenSlot")->GetSceneObject()->FindDeep("hidden(Clone)", true);
    EXPECT_FALSE(hidden->IsActiveInHierarchy());
}

// A badge shows at most 99 and hides for nothing; an unsigned count is taken as its signed 32-bit value.
TEST_F(IconTest, ANoticeBadgeShowsACountUpTo99AndHidesBelowOne) {
    Show("<NoticeIcon/>");
    const Ref<NoticeIconUI> badge = Get<NoticeIconUI>("noticeIconUI");
    // Folds visibility and text into one string, so a case needs one comparison and the text left
    // in a hidden badge is never mistaken for a shown count.
    const auto shown = [&] {
        return badge->IsActiveInHierarchy() ? string(Get<Label>("label")->Text()) : string("hidden");
    };
    EXPECT_EQ(shown(), "hidden") << "it starts hidden";
    struct Case {
        // The variant keeps the signedness of each count, so that std::visit calls SetDisp with a
        // real i32 or u32. Taken as signed, 0x80000000u is -2147483648 and UINT32_MAX is -1; both
        // are below one and hide the badge.
        std::variant<i32, u32> count;
        string shows;
    };
    // One badge goes through all the cases in order. 99u comes after two hidden cases, so it also
    // shows that a hidden badge comes back.
    for (const Case& test : List<Case>{{3, "3"},
                                       {150, "99"},
                                       {0, "hidden"},
                                       {-2, "hidden"},
                                       {99u, "99"},
                                       {0x80000000u, "hidden"},
                                       {UINT32_MAX, "hidden"}}) {
        std::visit([&](auto count) { badge->SetDisp(count); }, test.count);
        EXPECT_EQ(shown(), test.shows) << test.shows;
    }
}

// A badge whose layout has no count label still shows and hides by the count.
TEST_F(IconTest, ANoticeBadgeWithoutALabelStillShowsAndHides) {
    const Ref<NoticeIconUI> badge =
        Show(R"(<Sprite name="badge" sprite="shape_circle" with="NoticeIconUI"/>)")
            ->GetComponentInChildren<NoticeIconUI>(true);
    badge->SetDisp(5);
    EXPECT_TRUE(badge->IsActiveSelf());
    badge->SetDisp(0);
    EXPECT_FALSE(badge->IsActiveSelf());
}

TEST_F(IconTest, AFaceShowsTheSpriteOfItsImageId) {
    Show(R"(<IdolFace name="face"/>)");
    const Ref<IdolFaceUI> face = Get<IdolFaceUI>("face");
    // Fetched once and kept: SetDisp renames the picture of this same sprite, so the checks below
    // read it again without another lookup.
    const Ref<Sprite> sprite = Get<Sprite>("baseUI");
    EXPECT_THROW(face->SetDisp(Ptr<CardData>()), Error) << "a face is for a card";
    const auto card = New<CardData>(1u);
    face->SetDisp(card);
    // The image id, not the card id, picks the face, so the expected name is built from what the
    // card itself reports.
    EXPECT_EQ(sprite->SpriteName(), fmt::format("base_idolface_{:03}", card->CharaImageId()));
    EXPECT_EQ(IdolFaceAtlas::base_idolface("007"), "base_idolface_007") << "the caller's text as it stands";
    // The atlas's named sprites: each block's first and last, and the count.
    for (const auto& [constant, name] : {std::pair(IdolFaceAtlas::base_idolface_001, "base_idolface_001"),
                                         {IdolFaceAtlas::base_idolface_021, "base_idolface_021"},
                                         {IdolFaceAtlas::base_idolface_532, "base_idolface_532"},
                                         {IdolFaceAtlas::base_idolface_619, "base_idolface_619"},
                                         {IdolFaceAtlas::base_idolface_732, "base_idolface_732"},
                                         {IdolFaceAtlas::base_idolface_817, "base_idolface_817"},
                                         {IdolFaceAtlas::base_idolface_901, "base_idolface_901"},
                                         {IdolFaceAtlas::base_idolface_995, "base_idolface_995"}})
        EXPECT_EQ(constant, name);
    EXPECT_EQ(IdolFaceAtlas::Names.size(), 100u);
    // The index counts from zero, so this is the fortieth of the hundred names. It pins the order
    // of the list as well as its content.
    EXPECT_EQ(IdolFaceAtlas::Names[39], "base_idolface_600");
    // Three digits are a minimum width, not a limit: 42 becomes 042 and 7 becomes 007, while 1234
    // keeps all four digits. The id form needs no card.
    for (const auto& [id, name] :
         {std::pair(42u, "base_idolface_042"), {7u, "base_idolface_007"}, {1234u, "base_idolface_1234"}}) {
        face->SetDisp(id);
        EXPECT_EQ(sprite->SpriteName(), name);
    }
}

TEST_F(IconTest, AUnitEmblemTakesThePictureOfItsSizeAtThePicturesOwnSize) {
    // The "." points the logo's baseUI at its own node, which is why the sprite and the logo are
    // both fetched under the name "emblem". The 10 by 10 size matches no expected result, so a
    // size left untouched would fail.
    Show(
        R"(<Sprite name="emblem" atlas="Atlas/IdolFace.xml" size="10 10" with="UnitLogoUI" UnitLogoUI.baseUI="."/>)");
    const Ref<Sprite> sprite = Get<Sprite>("emblem");
    const Ref<UnitLogoUI> logo = Get<UnitLogoUI>("emblem");
    using Set = void (*)(const Ref<UnitLogoUI>&, u32);
    using namespace UnitLogUIExt;
    const struct {
        // Naming the exact pointer type picks the form of each setter that takes a unit id over
        // the form of the same name that takes a unit's row.
        Set set;
        u32 unitId;
        const char* name;
        Vec2 size; ///< Of the sample atlas, which has no emblem for 12 or 1000.
    } cases[] = {
        {SetLargeSizeIfNotNull, 7, "unitemblem_l_007", {200, 80}},
        {SetMiddleSizeIfNotNull, 1, "unitemblem_m_001", {150, 60}},
        {SetDefaultSizeIfNotNull, 5, "unitemblem_005", {100, 40}},
        {SetDefaultSizeIfNotNull, 12, "unitemblem_012", {0, 0}},
        {SetLargeSizeIfNotNull, 1000, "unitemblem_l_1000", {0, 0}},
    };
    // The name is set even when the atlas has no such picture; the sprite then has no image and a
    // size of zero. The missing ids come after a 100 by 40 emblem, so a size left over from the
    // previous unit would be caught.
    for (const auto& c : cases) {
        c.set(logo, c.unitId);
        EXPECT_EQ(sprite->SpriteName(), c.name);
        // Works as a test for "in the atlas" only for these cases: 7, 1 and 5 have a picture, 12
        // and 1000 have none. A new case has to fit that split or change this line.
        EXPECT_EQ(sprite->HasImage(), c.unitId < 10) << c.name;
        EXPECT_EQ(sprite->Size(), c.size) << c.name;
    }

    logo->SetMiddleSize(UnitTable::FindAtUnitId(3));
    EXPECT_EQ(sprite->SpriteName(), "unitemblem_m_003") << "a unit's row stands for its id";
    logo->SetDefaultSize(UnitTable::FindAtUnitId(2));
    EXPECT_EQ(sprite->SpriteName(), "unitemblem_002");
    EXPECT_THROW(logo->SetDefaultSize(Ptr<UnitMst>{}), Error) << "every row form needs its row";
    // A null logo must be passed over without an error, although the row is valid. There is
    // nothing to compare afterwards: the check is that the call returns.
    SetLargeSizeIfNotNull(Ref<UnitLogoUI>{}, UnitTable::FindAtUnitId(3));
    logo->GetSceneObject()->Destroy();
    // Lets the destruction take effect before the next call. The reference is still held but its
    // object is gone, and the setter has to treat that like a null logo.
    StepFrames();
    SetDefaultSizeIfNotNull(logo, 1);
}

TEST_F(IconTest, ACardIconBoundAgainAndAgainShowsTheFramesValueAndMarkOfTheCardNowShown) {
    Show("<CardIcon/>");
    const Ref<UICardIcon> icon = Get<UICardIcon>("cardIconUI");
    const auto sprite = [&](string_view name) { return Get<Sprite>(name)->SpriteName(); };
    const struct {
        u32 cardId; ///< Of the sample tables.
        CardSortType sortType;
        const char *back, *front, *param, *caption;
    } cases[] = {
        {101, CardSortType::LEVEL, "character_frame_vo_n", "character_frame_rare_n", "vdsicon_default_vo_s",
         "character_textbase_lv"},
        {203, CardSortType::RARITY, "character_frame_da_r", "character_frame_rare_sr", "vdsicon_default_da_s",
         "character_textbase_lv"},
        {104, CardSortType::TOTAL_PARAM, "character_frame_vo_r", "character_frame_rare_ssr",
         "vdsicon_default_vo_s", "character_textbase_total"},
        {101, CardSortType::DATE_TIME, "character_frame_vo_n", "character_frame_rare_n",
         "vdsicon_default_vo_s", "character_textbase_lv"},
    };
    // The same icon is bound four times. The last case returns to card 101 after a total was
    // shown, so the caption has to go back from "total" to "lv" and the frames from the rarer
    // card's to the first ones.
    for (const auto& c : cases) {
        const auto card = New<CardData>(c.cardId);
        // The sort type goes in before the card, so that binding the card finds it already in
        // place when the value and caption are chosen.
        icon->SetSortType(c.sortType);
        icon->SetDisp(card);
        EXPECT_EQ(sprite("backFrameUI"), c.back) << c.cardId;
        EXPECT_EQ(sprite("frontFrameUI"), c.front) << c.cardId;
        EXPECT_EQ(sprite("paramIconUI"), c.param) << c.cardId;
        EXPECT_EQ(sprite("levelTitleUI"), c.caption) << c.cardId;
        EXPECT_EQ(sprite("levelBaseUI"), "fade") << c.cardId;
        // Of the sort types tried here, only TOTAL_PARAM puts a parameter in the label. Sorting by
        // rarity or by date has no number of its own to show, so the card's level stands there.
        EXPECT_EQ(Get<Label>("levelLabelUI")->Text(),
                  std::to_string(c.sortType == CardSortType::TOTAL_PARAM
                                     ? card->GetParam(CardSortType::TOTAL_PARAM)
                                     : card->Level()))
            << c.cardId;
        EXPECT_EQ(sprite("bestPositionIconUI"), ToMatchIconSpriteName(card->BestPositionType())) << c.cardId;
        // A card has one best position, so at least one of these two must leave the mark hidden.
        // Both are set on the card already bound, without another SetDisp.
        for (const POSITION_TYPE position : {POSITION_TYPE::CENTER, POSITION_TYPE::RIGHT_FRONT}) {
            icon->SetIsBestPositionMatch(position);
            EXPECT_EQ(Get<Sprite>("bestPositionMatchUI")->IsActiveSelf(),
                      card->BestPositionType() == position);
        }
    }
}

TEST_F(IconTest, ACardIconOfAnotherPlayersCardShowsItsLevelPlateButNoValueAndTapsTellOfNoCard) {
    Show("<CardIcon/>");
    const Ref<UICardIcon> icon = Get<UICardIcon>("cardIconUI");
    // Gives the label a known text first. Otherwise the later check that the rival's binding
    // writes no value would have nothing to compare with.
    icon->SetDisp(New<CardData>(101u));
    const string shownValue = Get<Label>("levelLabelUI")->Text();
    std::vector<Ptr<CardData>> tapped;
    icon->mReleased = [&](const Ptr<CardData>& card) { tapped.push_back(card); };

    const auto rival = New<CardData>(203u);
    // The cast picks the overload that takes only the display data. Passing the pointer would bind
    // the card itself, and taps would then be expected to hand it on.
    icon->SetDisp(static_cast<const IUICardIconData&>(*rival));
    EXPECT_EQ(Get<Sprite>("backFrameUI")->SpriteName(), "character_frame_da_r");
    EXPECT_TRUE(Get<Sprite>("levelBaseUI")->IsActiveSelf()) << "its level 1 is not 0";
    EXPECT_EQ(Get<Label>("levelLabelUI")->Text(), shownValue) << "the value is not written";
    for (const string_view mark : {"newIconUI", "keyIconUI", "supportCardIconUI"})
        EXPECT_FALSE(Get<Sprite>(mark)->IsActiveSelf()) << mark;

    // Binds a card by pointer again, yet the tap below still hands on null: once the icon has been
    // bound through the display data alone, a later card does not replace that binding.
    icon->SetDisp(New<CardData>(101u));
    Tap(Vec2{0, 0});
    StepSeconds(0.5f);
    ASSERT_EQ(tapped.size(), 1u);
    EXPECT_EQ(tapped[0], nullptr) << "the binding to no card stays";

    // The deck form for display data hides the level plate, whereas SetDisp with the same rival
    // showed it.
    icon->SetDispFromDeck(static_cast<const IUICardIconData&>(*rival));
    EXPECT_FALSE(Get<Sprite>("levelBaseUI")->IsActiveSelf());
}

TEST_F(IconTest, ACardIconTellsItsRibbonsFromTheDecksItIsGiven) {
    Show("<CardIcon/>");
    const Ref<UICardIcon> icon = Get<UICardIcon>("cardIconUI");
    // The unique id 7 and the card id 101 differ on purpose: decks list unique ids, so a match
    // made on the card id would find nothing.
    const auto card = New<CardData>(CardDataP{.card_uniqid = 7, .card_id = 101});
    // The first deck has only main cards and the second only under cards. In the first case card 7
    // is in the second deck's under list, which shows that the search goes past the first deck;
    // the last case has it in neither and must clear the ribbon left by the case before.
    const struct {
        List<u64> firstMain, secondUnder;
        bool isDeck, isUnder;
    } cases[] = {{{1, 2}, {7}, false, true}, {{7}, {3}, true, false}, {{1}, {2}, false, false}};
    for (const auto& c : cases) {
        // The decks go in before the card, since the ribbons are worked out for the card being
        // bound from the list held at that time.
        icon->SetDeckList(
            PtrList<IDeckData>{New<Deck>(c.firstMain, List<u64>{}), New<Deck>(List<u64>{}, c.secondUnder)});
        icon->SetDisp(card);
        EXPECT_EQ(Get<SceneNode>("deckRibbonUI")->IsActiveSelf(), c.isDeck);
        EXPECT_EQ(Get<SceneNode>("underRibbonUI")->IsActiveSelf(), c.isUnder);
    }
}

TEST_F(IconTest, ACardIconInADeckKeepsOnlyItsLockAndSupportMarksAndItsPlate) {
    Show("<CardIcon/>");
    const Ref<UICardIcon> icon = Get<UICardIcon>("cardIconUI");
    const auto card =
        New<CardData>(CardDataP{.card_uniqid = 7, .card_id = 101, .lock_flag = 1, .new_flag = 1});
    // The support mark comes from the player's record and not from the card, so the card's unique
    // id has to be entered there before the icon is bound.
    MngPlayerData::SetSupportCardUniqId(7);
    icon->SetDeckList(PtrList<IDeckData>{New<Deck>(List<u64>{7}, List<u64>{})});
    const auto shown = [&](string_view name) { return Get<SceneNode>(name)->IsActiveSelf(); };
    // Binding as in a list turns all four marks on first. Without this the checks after
    // SetDispFromDeck could pass on marks that had never been shown.
    icon->SetDisp(card);
    for (const string_view mark : {"newIconUI", "deckRibbonUI", "keyIconUI", "supportCardIconUI"})
        ASSERT_TRUE(shown(mark)) << mark << ", shown in a list";
    icon->SetDispFromDeck(card);
    for (const string_view mark : {"newIconUI", "deckRibbonUI", "underRibbonUI", "expeditionRibbonUI"})
        EXPECT_FALSE(shown(mark)) << mark;
    for (const string_view mark : {"keyIconUI", "supportCardIconUI", "levelBaseUI", "levelLabelUI"})
        EXPECT_TRUE(shown(mark)) << mark;
    // The setting outlives this layout, and other tests here also make cards with unique id 7,
    // which would then count as the support card.
    MngPlayerData::SetSupportCardUniqId(0);
}

// Another player's support card is never new or locked, whatever its record says; the same record as the
// player's own card is both.
TEST_F(IconTest, ACardIconOfASupportCardShowsNoNewOrKeyMark) {
    Show("<CardIcon/>");
    const Ref<UICardIcon> icon = Get<UICardIcon>("cardIconUI");
    const CardDataP record{.card_uniqid = 7, .card_id = 101, .lock_flag = 1, .new_flag = 1};
    // The record and the icon stay the same and only the support flag changes. The support card
    // comes first, so the second round also shows that the marks can come on after having been
    // held back.
    for (const bool isSupport : {true, false}) {
        icon->SetDisp(New<CardData>(record, isSupport));
        for (const string_view mark : {"newIconUI", "keyIconUI"})
            EXPECT_EQ(Get<SceneNode>(mark)->IsActiveSelf(), !isSupport) << mark;
    }
}

// A caller's condition holds back the release until it holds again; taps go on reaching the icon after that.
TEST_F(IconTest, ACardIconTakesNoTapWhileItsConditionFails) {
    Show("<CardIcon/>");
    const Ref<UICardIcon> icon = Get<UICardIcon>("cardIconUI");
    int released = 0;
    icon->mReleased = [&](const Ptr<CardData>&) { ++released; };
    icon->SetDisp(New<CardData>(203u));
    bool isOpen = false;
    // Added with +=, next to whatever conditions are there. The flag is captured by reference, so
    // changing isOpen below takes effect on the next tap without touching the icon.
    icon->mCanRelease += [&isOpen] { return isOpen; };
    Tap(Vec2{0, 0});
    EXPECT_EQ(released, 0);
    isOpen = true;
    Tap(Vec2{0, 0});
    EXPECT_EQ(released, 1);
    // The flag isOpen is still true at this point, so the new condition alone is what holds this
    // tap back.
    icon->mCanRelease = [] { return false; };
    Tap(Vec2{0, 0});
    EXPECT_EQ(released, 1) << "a condition set anew replaces the ones before";
}

TEST_F(IconTest, ACardIconSortedByVocalShowsTheVocalBesideItsCaption) {
    Show("<CardIcon/>");
    const Ref<UICardIcon> icon = Get<UICardIcon>("cardIconUI");
    const auto card = New<CardData>(CardDataP{.card_uniqid = 7, .card_id = 101, .vocal = 123});
    icon->SetSortType(CardSortType::VOCAL);
    icon->SetDisp(card);
    // Asked of the card rather than written as 123, so the test follows whatever GetParam makes of
    // the record.
    const u32 vocal = card->GetParam(CardSortType::VOCAL);
    // A guard for the next check: if the vocal and the level were equal, the label could not tell
    // which of them it shows.
    ASSERT_NE(vocal, card->Level());
    EXPECT_EQ(Get<Label>("levelLabelUI")->Text(), std::to_string(vocal));
    EXPECT_EQ(Get<Sprite>("levelTitleUI")->SpriteName(), ToTextSpriteName(CardSortType::VOCAL));
    // The label starts 4 units past the caption's right edge, so its place follows the width of
    // the caption's picture. With an edge at 30 it would stand at 34.
    EXPECT_EQ(Get<Label>("levelLabelUI")->GetLocalPositionX(),
              Get<Sprite>("levelTitleUI")->GetLocalRight() + 4);
}

TEST_F(IconTest, ACardIconGivenNoCardKeepsWhatItShowedAndTellsOfNoCard) {
    Show("<CardIcon/>");
    const Ref<UICardIcon> icon = Get<UICardIcon>("cardIconUI");
    std::vector<Ptr<CardData>> tapped;
    icon->mReleased = [&](const Ptr<CardData>& card) { tapped.push_back(card); };
    icon->SetDisp(New<CardData>(203u));
    // A null card does not throw here, unlike on a face. The picture of card 203 stays, but the
    // binding is gone: the tap still reaches the callback and hands it null.
    icon->SetDisp(Ptr<CardData>());
    EXPECT_EQ(Get<Sprite>("backFrameUI")->SpriteName(), "character_frame_da_r");
    Tap(Vec2{0, 0});
    StepSeconds(0.5f);
    ASSERT_EQ(tapped.size(), 1u);
    EXPECT_EQ(tapped[0], nullptr);
}

TEST_F(IconTest, ASimpleCardIconTakesTapsOnlyOnceItShowsACardAndPassesNoCardOn) {
    Show("<CardIconSimple/>");
    // The simple icon goes by the same node name as the full one, so the type given to Get is what
    // tells them apart.
    const Ref<UICardIconSimple> icon = Get<UICardIconSimple>("cardIconUI");
    std::vector<Ptr<CardData>> tapped;
    icon->mReleased = [&](const Ptr<CardData>& card) { tapped.push_back(card); };
    Tap(Vec2{0, 0});
    EXPECT_TRUE(tapped.empty()) << "nothing is bound before a card is shown";
    icon->SetDisp(New<CardData>(203u));
    Tap(Vec2{0, 0});
    ASSERT_EQ(tapped.size(), 1u);
    EXPECT_EQ(tapped[0], nullptr) << "the caller takes the card itself";
}

TEST_F(IconTest, APositionBalloonTakesTheBaseAndMarkOfItsRowAtTheirOwnSizes) {
    const struct {
        const char *type, *position;
        const char *base, *mark;
    } cases[] = {
        {"BALLOON", "LEFT_FRONT", "base_position_purple", "icon_position_spade"},
        {"BALLOON", "CENTER", "base_position_darkpurple", "icon_position_crown"},
        {"NONE", "LEFT_FRONT", "shape_circle", "shape_ring"},
    };
    // A new layout is built for each case because the type and the position are given in the
    // markup. The circle and the ring are the layout's own sprites, so finding them again in the
    // NONE case means that nothing was replaced.
    for (const auto& c : cases) {
        Show(fmt::format(
            R"(<Sprite name="balloon" sprite="shape_circle" size="10 10" type="Sliced" with="UIBestPosition"
                                    UIBestPosition.type="{}" UIBestPosition.positionType="{}">
                              <Sprite name="mark" sprite="shape_ring" size="10 10" type="Sliced"/>
                            </Sprite>)",
            c.type, c.position));
        const Ref<Sprite> base = Get<Sprite>("balloon"), mark = Get<Sprite>("mark");
        EXPECT_EQ(base->SpriteName(), c.base) << c.type << " " << c.position;
        EXPECT_EQ(mark->SpriteName(), c.mark);
        // Without a row the sizes and sprite types stay as the layout gave them, so the checks
        // below do not apply.
        if (string_view(c.type) == "NONE") continue;
        EXPECT_EQ(base->GetType(), Sprite::Type::Simple);
        EXPECT_EQ(mark->GetType(), Sprite::Type::Simple);
        EXPECT_NE(base->Size(), Vec2(10, 10)) << "snapped";
        // The mark is set at 3 on the y axis of its base, not at the centre where the layout left
        // it.
        EXPECT_EQ(mark->GetLocalPosition(), Vec3(0, 3, 0));
    }
    // A row but no child sprite for the mark: the base is left as it is too.
    Show(R"(<Sprite name="lone" sprite="shape_circle" size="10 10" type="Sliced" with="UIBestPosition"
                    UIBestPosition.type="BALLOON" UIBestPosition.positionType="CENTER"><Widget/></Sprite>)");
    // The only child is a plain widget without a sprite. Base and mark change together or not at
    // all, so the row for CENTER must leave the base's picture, type and size alone.
    const Ref<Sprite> lone = Get<Sprite>("lone");
    EXPECT_EQ(lone->SpriteName(), "shape_circle");
    EXPECT_EQ(lone->GetType(), Sprite::Type::Sliced);
    EXPECT_EQ(lone->Size(), Vec2(10, 10));
}

// The kit's grid holds a button for each main idol, in id order, and a tap hands on that idol.
TEST_F(IconTest, TheIdolButtonsShowEachMainIdolByIdAndHandHerOnWhenTapped) {
    Show(R"(<CharaButtons/>)");
    const Ref<CharaButtonUIList> list = Get<CharaButtonUIList>("charaButtonUIList");
    std::vector<u32> tapped;
    list->mReleased = [&](const Ptr<CharaMst>& idol) { tapped.push_back(idol->CharaId()); };
    list->SetDisp(true);
    const List<Ref<CharaButtonUI>> buttons = list->GetComponentsInChildren<CharaButtonUI>(true);
    ASSERT_EQ(buttons.size(), CharaTable::MainList().size());
    for (const Ref<CharaButtonUI>& button : buttons) EXPECT_TRUE(button->IsActiveSelf()) << button->Name();
    // The node names count from zero, so "idol1" is the second button, and the idol it hands on
    // has id 2.
    TapObject("idol1");
    StepSeconds(0.5f);
    EXPECT_EQ(tapped, std::vector<u32>{2}) << "the second idol by id";
}

// A grid with more buttons than there are idols is a fault of its layout, and showing it stops.
TEST_F(IconTest, TheIdolButtonsRefuseALayoutWithMoreButtonsThanIdols) {
    // One button more than there are idols leaves the last one without an idol to show. The layout
    // itself builds without complaint; the mismatch comes out when SetDisp fills the buttons.
    Show(fmt::format(R"(<Grid name="charaButtonUIList" cell="190 68" with="CharaButtonUIList">
        <Repeat count="{}"><RoundButton size="184 62" with="CharaButtonUI">
            <Sprite name="imageUI" size="48 48"/><Label name="nameLabelUI" with="UILabelColor"/>
        </RoundButton></Repeat></Grid>)",
                     CharaTable::MainList().size() + 1));
    EXPECT_ANY_THROW(Get<CharaButtonUIList>("charaButtonUIList")->SetDisp(true));
}

TEST_F(IconTest, AnIdolButtonGreysItsNameWithItsBase) {
    Show(R"(<CharaButtons/>)");
    const Ref<CharaButtonUIList> list = Get<CharaButtonUIList>("charaButtonUIList");
    const Ref<CharaButtonUI> first = list->GetComponentInChildren<CharaButtonUI>();
    // The label may have no UIGrayOut at all, so a missing one counts as not grey. It is looked up
    // anew on each call, so that one added by SetDisp is found.
    const auto isNameGrey = [&] {
        const Ref<UIGrayOut> grey = first->GetComponentInChildren<Label>()->GetComponent<UIGrayOut>();
        return grey && grey->IsGrayOut();
    };
    // With false, an idol the player does not have is greyed; with true, ownership does not count.
    // No idol has been entered for the player in this test, so false greys the first button.
    list->SetDisp(false);
    EXPECT_TRUE(first->BaseUI()->IsGrayOut()) << "no idol is the player's here";
    EXPECT_TRUE(isNameGrey());
    list->SetDisp(true);
    EXPECT_FALSE(isNameGrey());
}

TEST_F(IconTest, AnIdolButtonShowsHerUnitsButtonAndHerFaceAndGreysWhileSheIsNotReleased) {
    Show(R"(<CharaButtons/>)");
    const Ref<CharaButtonUI> button = Get<CharaButtonUI>("idol0");
    // A copy of the table's row, since the fields below are overwritten. Writing to the shared row
    // would change the idol for other tests too.
    auto idol = New<CharaMst>(*CharaTable::MainList()[0]);
    idol->m_unitId = 2;
    idol->m_charaImageId = 7;
    // The button keeps its colour only when the idol is released and the caller calls her valid.
    // The two grey cases fail one condition each.
    const struct {
        u32 releaseFlag;
        bool isValid, isGrey;
    } cases[] = {{1, true, false}, {0, true, true}, {1, false, true}};
    for (const auto& c : cases) {
        idol->m_releaseFlag = c.releaseFlag;
        button->SetDisp(*idol, c.isValid);
        EXPECT_EQ(button->GetComponent<Sprite>()->SpriteName(), "button_unitcos_2");
        // The list starts with the button's own sprite, checked just above, so index 1 is the
        // face. The image id is padded to three digits, 7 to 007, while the unit id in the
        // button's name is not.
        EXPECT_EQ(button->GetComponentsInChildren<Sprite>()[1]->SpriteName(), "icon_unitcos_007");
        EXPECT_EQ(button->BaseUI()->IsGrayOut(), c.isGrey) << c.releaseFlag << " " << c.isValid;
    }
}

TEST_F(IconTest, TheIdolButtonsGreyTheIdolsThePlayerHasNotMet) {
    Show(R"(<CharaButtons/>)");
    const Ref<CharaButtonUIList> list = Get<CharaButtonUIList>("charaButtonUIList");
    PtrList<CharaMst> idols = CharaTable::MainList();
    // The buttons stand in id order, so the list is sorted the same way to make idols[0] and
    // idols[1] match "idol0" and "idol1". The sort works on a local copy of the table's list.
    SortBy(idols, [](const Ptr<CharaMst>& idol) { return idol->CharaId(); });
    ASSERT_GE(idols.size(), 2u);
    // An idol who is not released is grey whoever owns her. Both must be released, so that
    // ownership alone explains the difference between the two buttons.
    ASSERT_TRUE(idols[0]->IsRelease() && idols[1]->IsRelease());
    MngCharaData::OnRecvCharaInsertR({CharaDataP{.chara_id = idols[0]->CharaId()}});
    list->SetDisp(false);
    EXPECT_FALSE(Get<CharaButtonUI>("idol0")->BaseUI()->IsGrayOut()) << "her first idol";
    EXPECT_TRUE(Get<CharaButtonUI>("idol1")->BaseUI()->IsGrayOut());
    // The idols entered stay with the manager and not with the layout. The test of the greyed name
    // relies on the player having none.
    MngCharaData::Clear();
}

TEST_F(IconTest, AnAbilityIconHidesItsFrameForABlankNameAndKeepsItsBadgeHidden) {
    // A name of spaces counts as blank just as an empty one does. A new layout for each name keeps
    // a frame hidden by one round from passing for the result of the next.
    for (const char* frame : {"base_ability_vo", "", "  "}) {
        Show("<AbilityIcon/>");
        const Ref<UIAbilityIcon> icon = Get<UIAbilityIcon>("abilityIconUI");
        auto mst = New<AbilityMst>(*AbilityTable::First());
        mst->m_baseSpriteName = frame;
        // The level is written into the label although its badge stays hidden; showing the badge
        // is a separate step, SetLevelActive.
        icon->SetDisp(mst, 3);
        EXPECT_EQ(Get<Sprite>("frameUI")->IsEnabled(), string_view(frame) == "base_ability_vo") << frame;
        EXPECT_EQ(Get<Sprite>("iconUI")->SpriteName(), mst->IconSpriteName());
        EXPECT_EQ(Get<Label>("levelLabelUI")->Text(), "3");
        EXPECT_FALSE(Get<SceneNode>("levelBaseUI")->IsActiveSelf());
    }
}

TEST_F(IconTest, AnAbilityIconTakesATapOnlyWhileEveryGateOpens) {
    Show("<AbilityIcon/>");
    const Ref<UIAbilityIcon> icon = Get<UIAbilityIcon>("abilityIconUI");
    icon->mReleased(Note("ability"));
    icon->SetDisp(AbilityTable::First(), 2);
    bool isOpen = false;
    // Set after the ability is shown and read at each tap, so opening the gate needs no second
    // SetDisp.
    icon->mCanRelease = [&] { return isOpen; };
    Tap(Vec2{0, 0});
    EXPECT_TRUE(TakeHeard().empty());
    isOpen = true;
    Tap(Vec2{0, 0});
    EXPECT_EQ(TakeHeard(), std::vector<string>{"ability"});
}

// Its own conditions take over the button only once an ability is shown; a missing one changes nothing.
TEST_F(IconTest, AnAbilityIconTakesOverItsButtonsConditionWhenItShowsAnAbility) {
    Show("<AbilityIcon/>");
    const Ref<UIAbilityIcon> icon = Get<UIAbilityIcon>("abilityIconUI");
    icon->mReleased(Note("ability"));
    icon->BaseUI()->mCanRelease = [] { return false; };
    icon->SetDisp(Ptr<AbilityMst>());
    Tap(Vec2{0, 0});
    EXPECT_TRUE(TakeHeard().empty()) << "the button's own condition still holds";
    // Showing a real ability puts the icon's own conditions in place of the one on its button. The
    // icon has none, so the tap goes through. A condition that has to last therefore belongs on
    // the icon, not on BaseUI.
    icon->SetDisp(AbilityTable::First(), 2);
    Tap(Vec2{0, 0});
    EXPECT_EQ(TakeHeard(), std::vector<string>{"ability"});
}

TEST_F(IconTest, AnAbilityIconPopsWholeWithItsBadgeAndKeepsItsSize) {
    Show(R"(<AbilityIcon width="48"/>)");
    const Ref<UIAbilityIcon> icon = Get<UIAbilityIcon>("abilityIconUI");
    icon->SetDisp(AbilityTable::First(), 2);
    // The badge is hidden by default, as the test of the blank frame names shows, so it has to be
    // turned on to be seen popping.
    icon->SetLevelActive(true);
    // Reads the scale with all parents counted in, so a pop applied to the icon's root shows in
    // the frame and the badge alike.
    const auto scaleOf = [&](const char* name) { return Get<SceneNode>(name)->LossyScale().x; };
    const float frame = scaleOf("frameUI"), badge = scaleOf("levelBaseUI");
    EXPECT_FLOAT_EQ(frame / icon->LossyScale().x, 0.5f) << "48 of the drawing's 96";

    icon->PlayOnceScale(false);
    StepSeconds(0.05f);
    EXPECT_FLOAT_EQ(scaleOf("levelBaseUI"), badge) << "no pop without the flag";
    icon->PlayOnceScale();
    StepSeconds(0.05f);
    // The time is in the middle of the pop. The margin of one percent keeps a rounding difference
    // from passing for growth.
    EXPECT_GT(scaleOf("frameUI"), frame * 1.01f);
    EXPECT_FLOAT_EQ(scaleOf("levelBaseUI") / badge, scaleOf("frameUI") / frame) << "the badge pops with it";
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(scaleOf("frameUI"), frame) << "back at its own size";
    EXPECT_FLOAT_EQ(scaleOf("levelBaseUI"), badge);
}
TEST_F(IconTest, TheParamsOfASupporterReadEachWithAPlus) {
    // The class attribute puts SupportParamUI in the place of the layout's usual component, while
    // the node keeps its name "paramUI".
    Show(R"(<CardParams class="SupportParamUI" total="true"/>)");
    // A supporter's card counts only what it has grown by.
    Get<SupportParamUI>("paramUI")->SetDisp(New<SupportUserData>(SupportUserDataP{
        .support_card_data = CardDataP{.card_id = 101, .vocal = 40, .dance = 50, .style = 30}}));
    // The total is the sum of the three grown values: 40 + 50 + 30 = 120.
    for (const auto& [label, text] : {std::pair("totalParamUI", "+120"),
                                      {"vocalParamUI", "+40"},
                                      {"danceParamUI", "+50"},
                                      {"styleParamUI", "+30"}})
        EXPECT_EQ(Get<Label>(label)->Text(), text) << label;
}

TEST_F(IconTest, TheParamsOfOneCardLeaveTheTotalOfTheListBefore) {
    Show(R"(<CardParams total="true"/>)");
    const Ref<CardParamUI> params = Get<CardParamUI>("paramUI");
    const PtrList<CardData> cards = {New<CardData>(101u), New<CardData>(203u)};
    params->SetDisp(cards);
    const string total = Get<Label>("totalParamUI")->Text();
    EXPECT_EQ(total, std::to_string(GetTotalParam(cards)));
    // The form for one card writes the single parameters but does not touch the total, so the
    // number of the two cards together stays in view.
    params->SetDisp(cards[0]);
    EXPECT_EQ(Get<Label>("totalParamUI")->Text(), total);
    EXPECT_EQ(Get<Label>("vocalParamUI")->Text(), std::to_string(cards[0]->Vocal()));
}

// Each icon takes the trend at its place, and one past the end of the list is hidden; the note says "None"
// exactly when there is no trend.
TEST_F(IconTest, ARivalTrendShowsOneIconATrendAndTheNoteOnlyWithoutAny) {
    Show(R"(<RivalTrend/>)");
    const Ref<RivalTrendUI> trend = Get<RivalTrendUI>("rivalTrendUI");
    // The full list comes before the empty one, so the last case has three visible icons to hide
    // again.
    const std::pair<List<PARAM_TYPE>, std::array<bool, 3>> cases[] = {
        {{PARAM_TYPE::VOCAL}, {true, false, false}},
        {{PARAM_TYPE::DANCE, PARAM_TYPE::STYLE, PARAM_TYPE::VOCAL}, {true, true, true}},
        {{}, {false, false, false}},
    };
    for (const auto& [trends, shown] : cases) {
        trend->DoSetDisp(trends);
        EXPECT_EQ(Get<Label>("emptyLabelUI")->IsActiveSelf(), trends.empty()) << trends.size();
        for (int i = 0; i < 3; ++i) {
            const Ref<Sprite> icon = Get<Sprite>(fmt::format("trend{}", i));
            EXPECT_EQ(icon->IsActiveSelf(), shown[i]) << trends.size() << " " << i;
            // A hidden icon's sprite does not matter. The check also keeps trends[i] inside the
            // list, which can be shorter than three.
            if (shown[i]) {
                const char* sprite = trends[i] == PARAM_TYPE::VOCAL   ? "vdsicon_default_vo"
                                     : trends[i] == PARAM_TYPE::DANCE ? "vdsicon_default_da"
                                                                      : "vdsicon_default_st";
                EXPECT_EQ(icon->SpriteName(), sprite);
            }
        }
    }
}

TEST_F(IconTest, TheSameUnitBonusShowsTheMarkOfItsSizeOnly) {
    Show(R"(<SameUnitPlus/>)");
    const Ref<SameUnitPlusUI> plus = Get<SameUnitPlusUI>("sameUnitPlusUI");
    // Only the mark of the given size shows: the small one is plus0 and the large one plus2. LARGE
    // hides plus0, and SMALL must still be able to bring it back, so the marks found the first
    // time have to be kept and not searched for again among the visible ones.
    const std::pair<SAME_UNIT_CORRECT_TYPE, std::array<bool, 3>> cases[] = {
        {SAME_UNIT_CORRECT_TYPE::LARGE, {false, false, true}},
        {SAME_UNIT_CORRECT_TYPE::SMALL, {true, false, false}},
    };
    for (const auto& [type, shown] : cases) {
        plus->SetDisp(type);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Get<Transform>(fmt::format("plus{}", i))->IsActiveSelf(), shown[i]) << i;
    }
}

// The marks are those shown when it first looks: one hidden then is not among them, and a bonus filled while
// its whole screen is hidden finds none, so that it has no mark for the type.
TEST_F(IconTest, TheSameUnitBonusCountsOnlyTheMarksShownWhenItFirstLooks) {
    Show(R"(<SameUnitPlusUI name="sameUnitPlusUI">
              <Sprite name="plus0" active="false" with="UILoopScale"/>
              <Sprite name="plus1" with="UILoopScale"/>
              <Sprite name="plus2" with="UILoopScale"/>
            </SameUnitPlusUI>)");
    // With plus0 hidden, the marks found are plus1 and plus2. SMALL takes the first of those
    // found, so plus1 shows and plus2 is hidden.
    Get<SameUnitPlusUI>("sameUnitPlusUI")->SetDisp(SAME_UNIT_CORRECT_TYPE::SMALL);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Get<Transform>(fmt::format("plus{}", i))->IsActiveSelf(), i == 1) << i;

    Show(R"(<Object name="page" active="false"><SameUnitPlus/></Object>)");
    // Under the inactive page no mark counts as shown, so the list stays empty and MIDDLE has no
    // entry to take. A bonus has to be filled for the first time while its screen is visible.
    EXPECT_ANY_THROW(Get<SameUnitPlusUI>("sameUnitPlusUI")->SetDisp(SAME_UNIT_CORRECT_TYPE::MIDDLE));
}

} // namespace
} // namespace kelm
