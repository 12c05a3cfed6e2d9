/*
 * Checks what the reward, costume, item and skill icons and the costume rows show for the data
 * given to them, and which handlers and tap states they leave on their buttons. A test builds a
 * layout with Show, finds the pieces by object name, calls SetDisp and reads back visibility,
 * sprite names, labels and handlers. The order of calls matters: one reward icon reuses the same
 * child icons, so what one SetDisp sets can outlast the next. Some tests send a tap through the
 * screen, while others call a button's handler directly and so test the handler alone.
 */
#include "master/cards/costume.h"
#include "master/cards/master_skill.h"
#include "master/cards/skill.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/cards/costume_rows.h"
#include "ui/icons/card_icon.h"
#include "ui/icons/costume_icon.h"
#include "ui/icons/item_icon.h"
#include "ui/icons/reward_icon.h"
#include "ui/icons/skill_icon.h"
#include "ui/kit_test.h"
#include "userdata/cards/card_data.h"
#include "userdata/cards/costume_data.h"
#include "userdata/items/currency_data.h"
#include "userdata/items/item_data.h"
#include "userdata/items/reward_data.h"

namespace kelm {
namespace {

// Looks up the pieces of one reward icon by name. Each call of Icon shows a new layout, so
// references taken from an earlier one should not be carried over.
class RewardIconTest : public KitTest {
protected:
    /// The icon of the `RewardIcon` piece, counting items or not.
    Ref<UIRewardIcon> Icon(bool isDispItemCount) {
        // fmt writes a bool as the word true or false, which is the form the layout attribute
        // receives.
        Show(fmt::format(R"(<RewardIcon count="{}"/>)", isDispItemCount));
        return Get<UIRewardIcon>("rewardIconUI");
    }
    // Reads the object's own flag, so a piece that is itself switched on counts as shown whatever
    // its parents are.
    bool Shown(string_view name) const { return Get<SceneNode>(name)->IsActiveSelf(); }
};

TEST_F(RewardIconTest, AnItemOrCurrencyRewardShowsItsAmountOnlyWhenItCounts) {
    // An item needs both the counting flag and an amount above one: 1 with the flag and 5 without
    // it give no label, while 5 with it gives ×5. A currency ignores the flag, so 1200 is labelled
    // without it, and an amount of 0 is left unlabelled even with it.
    const struct {
        REWARD_TYPE type;
        const char* id;
        u32 amount;
        bool isDispItemCount;
        const char* label; ///< Null for none.
        bool isTappable;
    } cases[] = {
        {REWARD_TYPE::ITEM, "101", 1, true, nullptr, true},
        {REWARD_TYPE::ITEM, "101", 5, false, nullptr, true},
        {REWARD_TYPE::ITEM, "101", 5, true, "×5", true},
        {REWARD_TYPE::CURRENCY, "FREE", 0, true, nullptr, false},
        {REWARD_TYPE::CURRENCY, "FREE", 1200, false, "×1200", false},
    };
    for (const auto& c : cases) {
        // The layout is rebuilt for each case, so no label or collider state carries over from the
        // case before.
        const Ref<UIRewardIcon> icon = Icon(c.isDispItemCount);
        icon->SetDisp(New<RewardData>(c.type, c.id, c.amount, false));
        const Ref<Label> count = Get<Label>("countUI");
        EXPECT_TRUE(Shown("itemIconUI")) << c.id << " " << c.amount;
        EXPECT_EQ(count->IsActiveSelf(), c.label != nullptr) << c.id << " " << c.amount;
        // The text and font size are compared only where a label is expected; what a hidden label
        // holds is left open.
        if (c.label) {
            EXPECT_EQ(count->Text(), c.label);
            EXPECT_EQ(count->FontSize(), 20);
        }
        EXPECT_EQ(Get<UIButtonEvent>("itemIconUI")->GetCollider()->IsEnabled(), c.isTappable) << c.id;
    }
}

TEST_F(RewardIconTest, EachKindShowsItsOwnIconAndACardKeepsTheCostumeIconAsItWas) {
    const Ref<UIRewardIcon> icon = Icon(true);
    icon->SetDisp(New<RewardData>(REWARD_TYPE::COSTUME, "102", 1, false));
    EXPECT_TRUE(Shown("costumeIconUI"));
    EXPECT_EQ(Get<Sprite>("frameUI")->SpriteName(), "base_costume_ssr");
    EXPECT_EQ(Get<Sprite>("frameUI")->Size(), Vec2(96, 96)) << "at the frame's own size";

    // This form names the card by id inside a reward, and it switches off the icons of the other
    // kinds.
    icon->SetDisp(New<RewardData>(REWARD_TYPE::CARD, "104", 1, false));
    EXPECT_TRUE(Shown("cardIconUI"));
    EXPECT_FALSE(Shown("costumeIconUI")) << "a card reward hides the others";

    // The card reward above hid the costume icon, so it is shown again before the other form is
    // tried.
    icon->SetDisp(New<RewardData>(REWARD_TYPE::COSTUME, "102", 1, false));
    // With an empty reward and the player's own card as second argument, the item icon is hidden
    // but the costume icon and its handler are not touched.
    icon->SetDisp({}, New<CardData>(101u));
    EXPECT_TRUE(Shown("cardIconUI"));
    EXPECT_FALSE(Shown("itemIconUI"));
    EXPECT_TRUE(Shown("costumeIconUI")) << "a card of the player's leaves the costume icon alone";
    EXPECT_TRUE(Get<UICostumeIcon>("costumeIconUI")->BaseUI()->mReleasedOrHold) << "and its detail";

    // Comes last, while both the card and the costume icon are still on, so hiding them is a real
    // change.
    icon->SetDisp(New<RewardData>(REWARD_TYPE::NONE, "0", 1, false));
    for (const string_view name : {"cardIconUI", "itemIconUI", "costumeIconUI"})
        EXPECT_FALSE(Shown(name)) << name;
}

TEST_F(RewardIconTest, ACardAfterACostumeDropsTheCostumesDetailAndOpensTheCards) {
    const Ref<UIRewardIcon> icon = Icon(true);
    icon->SetDisp(New<RewardData>(REWARD_TYPE::COSTUME, "102", 1, false));
    // Without a handler here the check after the card reward would pass for nothing, so the test
    // stops if it is missing.
    ASSERT_TRUE(Get<UICostumeIcon>("costumeIconUI")->BaseUI()->mReleasedOrHold);
    icon->SetDisp(New<RewardData>(REWARD_TYPE::CARD, "104", 1, false));
    EXPECT_FALSE(Get<UICostumeIcon>("costumeIconUI")->BaseUI()->mReleasedOrHold);
    EXPECT_TRUE(Get<UICardIconSimple>("cardIconUI")->mReleasedOrHold);
}

// A reward clears only the handlers that open a detail: what a caller set on release stays.
TEST_F(RewardIconTest, ACardAfterAnItemKeepsTheItemIconsReleaseAndDropsItsDetail) {
    const Ref<UIRewardIcon> icon = Icon(true);
    const Ref<UIButtonEvent> item = Get<UIButtonEvent>("itemIconUI");
    icon->SetDisp(New<RewardData>(REWARD_TYPE::ITEM, "101", 2, false));
    ASSERT_TRUE(item->mReleasedOrHold);
    // An empty lambda is enough: the checks ask whether a handler is set, not what it does.
    item->mReleased = [] {};
    icon->SetDisp(New<RewardData>(REWARD_TYPE::CARD, "104", 1, false));
    EXPECT_FALSE(item->mReleasedOrHold);
    EXPECT_FALSE(item->mHold);
    EXPECT_TRUE(item->mReleased);
    EXPECT_FALSE(Shown("itemIconUI"));
    EXPECT_TRUE(Shown("cardIconUI"));
}

TEST_F(RewardIconTest, AnOwnedItemAfterACurrencyTakesTapsAgainAndABalanceShowsItsAmount) {
    const Ref<UIRewardIcon> icon = Icon(true);
    const Ref<UIButtonEvent> item = Get<UIButtonEvent>("itemIconUI");
    const Ref<Label> count = Get<Label>("countUI");
    // The balance comes first because it switches the collider off; the owned item after it must
    // switch the collider on again.
    icon->SetDisp(New<CurrencyData>(CurrencyDataP{CURRENCY_TYPE::FREE, 300}));
    EXPECT_EQ(count->Text(), "×300");
    EXPECT_TRUE(count->IsActiveSelf());
    EXPECT_FALSE(item->GetCollider()->IsEnabled()) << "a balance opens nothing";

    // The amount is 4 and this icon counts items, yet no label is expected: the count belongs to
    // the reward form, not to an owned item.
    icon->SetDisp({}, New<ItemData>(ItemDataP{.item_uniqid = 1, .item_id = 101, .amount = 4}));
    EXPECT_TRUE(Shown("itemIconUI"));
    EXPECT_FALSE(count->IsActiveSelf()) << "an owned item shows no amount";
    EXPECT_TRUE(item->GetCollider()->IsEnabled());
    EXPECT_TRUE(item->mReleasedOrHold) << "it opens the item's detail";
}

// A balance opens nothing, but leaves the detail that an item before it set; a costume reward where the
// layout has no costume icon shows nothing.
TEST_F(RewardIconTest, ABalanceKeepsTheDetailBeforeItAndACostumeNeedsItsIcon) {
    const Ref<UIRewardIcon> icon = Icon(true);
    const Ref<UIButtonEvent> item = Get<UIButtonEvent>("itemIconUI");
    icon->SetDisp({}, New<ItemData>(ItemDataP{.item_uniqid = 1, .item_id = 101, .amount = 4}));
    ASSERT_TRUE(item->mReleasedOrHold);
    // A balance blocks taps through the collider alone. The handler stays set behind it, so code
    // that needs to know whether the icon can be tapped must look at the collider and not at the
    // handler.
    icon->SetDisp(New<CurrencyData>(CurrencyDataP{CURRENCY_TYPE::FREE, 300}));
    EXPECT_FALSE(item->GetCollider()->IsEnabled());
    EXPECT_TRUE(item->mReleasedOrHold) << "set only by the forms that open a detail";

    // This layout has no costume icon among its children, and the two icons that it does have
    // start out inactive.
    Show(R"(<UIRewardIcon name="bare"><CardIconSimple width="96" active="false"/>
              <ItemIcon width="96" active="false"/></UIRewardIcon>)");
    const Ref<UIRewardIcon> bare = Get<UIRewardIcon>("bare");
    EXPECT_NO_THROW(bare->SetDisp(New<RewardData>(REWARD_TYPE::COSTUME, "102", 1, false)));
    // The search is told to include inactive children; both icons are expected to be inactive, so
    // a plain search could miss them.
    EXPECT_FALSE(bare->GetComponentInChildren<UICardIconSimple>(true)->IsActiveSelf());
    EXPECT_FALSE(bare->GetComponentInChildren<UIItemIcon>(true)->IsActiveSelf());
}

TEST_F(RewardIconTest, ACostumeRowShowsAnIconPerCostumeAndReportsTheOneTapped) {
    Show("<CostumeIconRow/>");
    const Ref<UICostumeIconList> row = Get<UICostumeIconList>("costumeIconUIList");
    const PtrList<CostumeData> costumes = {New<CostumeData>(CostumeDataP{.costume_id = 101}),
                                           New<CostumeData>(CostumeDataP{.costume_id = 102})};
    Ptr<CostumeData> tapped;
    row->mReleased = [&](const Ptr<CostumeData>& costume) { tapped = costume; };
    row->SetDisp(costumes);
    // The list takes its element type from the first entry, so that one is spelled as a std::pair
    // and the rest can be bare braces. Two costumes fill icons 0 and 1 of the four.
    for (const auto& [name, isShown] :
         {std::pair("costume0", true), {"costume1", true}, {"costume2", false}, {"costume3", false}})
        EXPECT_EQ(Shown(name), isShown) << name;
    // Icon 1 must hand over the second costume itself: the comparison is between pointers, not
    // between costume ids.
    Get<UICostumeIcon>("costume1")->BaseUI()->mReleased();
    EXPECT_EQ(tapped, costumes[1]);

    // Shrinks the list to one costume and grows it back to two, to show that the row can use a
    // hidden icon again.
    row->SetDisp(PtrList<CostumeData>{costumes[0]});
    EXPECT_TRUE(Shown("costume0"));
    EXPECT_FALSE(Shown("costume1")) << "an icon hidden by a shorter list stays in the row";
    row->SetDisp(costumes);
    EXPECT_TRUE(Shown("costume1"));
}

// Icon i of a deck's costume row stands for costume kind i + 1 (body, head, face, back) and shows only a
// costume really worn: one with id 0 or none hides its icon, and only a shown icon reports its taps.
TEST_F(RewardIconTest, ACostumeItemRowShowsTheWornKindsInOrderAndReportsTheOneTapped) {
    // The smallest source of worn costumes: a map that a test can fill, with null for a kind that
    // is not in it.
    struct Worn final : IGetCostumeData {
        std::map<COSTUME_TYPE, Ptr<CostumeData>> parts;
        Ptr<CostumeData> GetCostumeData(COSTUME_TYPE type) const override {
            // Uses find because the method is const, and because operator[] would add an empty
            // entry for each kind asked about.
            const auto found = parts.find(type);
            return found == parts.end() ? nullptr : found->second;
        }
    };
    Show("<CostumeItemRow/>");
    const Ref<CostumeItemUI> row = Get<CostumeItemUI>("costumeItemUI");
    const auto worn = New<Worn>();
    // Covers both ways of wearing nothing: the head has a costume with id 0 and the face has no
    // entry at all. The back is kind 4, so it belongs to costume3.
    worn->parts = {{COSTUME_TYPE::BODY, New<CostumeData>(CostumeDataP{.costume_id = 101})},
                   {COSTUME_TYPE::HEAD, New<CostumeData>(CostumeDataP{.costume_id = 0})},
                   {COSTUME_TYPE::BACK, New<CostumeData>(CostumeDataP{.costume_id = 102})}};
    // A list rather than a single pointer, so that an unwanted second report would show up.
    List<Ptr<CostumeData>> tapped;
    row->mReleased = [&](const Ptr<CostumeData>& costume) { tapped.push_back(costume); };
    row->SetDisp(worn);
    for (const auto& [name, isShown] :
         {std::pair("costume0", true), {"costume1", false}, {"costume2", false}, {"costume3", true}})
        EXPECT_EQ(Shown(name), isShown) << name;
    Get<UICostumeIcon>("costume3")->BaseUI()->mReleased();
    // Called after the shown icon: a report from the hidden one would add a second entry and break
    // the comparison below.
    Get<UICostumeIcon>("costume1")->BaseUI()->mReleased();
    EXPECT_EQ(tapped, (List<Ptr<CostumeData>>{worn->parts[COSTUME_TYPE::BACK]}));

    // A null source is accepted and hides the two icons that were showing.
    row->SetDisp(nullptr);
    for (const char* name : {"costume0", "costume3"}) EXPECT_FALSE(Shown(name)) << name;
}

TEST_F(RewardIconTest, ACostumeIconHidesForNoCostumeAndReadsAnIdFromTheLow32Bits) {
    Show("<CostumeIcon/>");
    const Ref<UICostumeIcon> icon = Get<UICostumeIcon>("costumeIconUI");
    // Id 0 and an id without a row both hide the icon. The last id is 7 × 2^32 + 102 =
    // 30064771174, whose low 32 bits are 102, so it shows the same costume as the first. It
    // follows two hidden cases, which also proves that the icon comes back.
    const struct {
        u64 id;
        bool isShown;
    } cases[] = {{102, true}, {0, false}, {9999, false}, {(u64{7} << 32) | 102, true}};
    for (const auto& c : cases) {
        icon->SetDisp(c.id);
        EXPECT_EQ(icon->IsActiveSelf(), c.isShown) << c.id;
        if (c.isShown) {
            EXPECT_EQ(Get<Sprite>("frameUI")->SpriteName(), "base_costume_ssr") << c.id;
        }
    }

    // The frame is named by the rarity's lower-case word, and one outside the table by "_ERROR".
    const auto costume = New<CostumeMst>(*CostumeTable::FindAtCostumeId(102));
    // The third name has two underscores because the word for an unknown rarity starts with one of
    // its own.
    const std::pair<RARITY, const char*> frames[] = {{RARITY::SSRP, "base_costume_ssrp"},
                                                     {RARITY::N, "base_costume_n"},
                                                     {static_cast<RARITY>(99), "base_costume__ERROR"}};
    for (const auto& [rarity, frame] : frames) {
        costume->m_rarity = rarity;
        icon->SetDisp(costume);
        EXPECT_EQ(Get<Sprite>("frameUI")->SpriteName(), frame);
    }
}

// An item icon shown by id takes the sprite of the item's row, and the empty name for an id without one.
TEST_F(RewardIconTest, AnItemIconByIdShowsItsRowsSpriteAndNoneForAMissingRow) {
    Show("<ItemIcon/>");
    const Ref<UIItemIcon> icon = Get<UIItemIcon>("itemIconUI");
    const std::pair<u32, string> cases[] = {{101, "icon_item_200000100"}, {999999, ""}};
    for (const auto& [id, sprite] : cases) {
        icon->SetDisp(id);
        EXPECT_EQ(Get<Sprite>("iconUI")->SpriteName(), sprite) << id;
    }
}

// The icon's own condition decides whether its button takes a release, from the next costume shown on.
TEST_F(RewardIconTest, ACostumeIconTakesNoTapWhileItsConditionFails) {
    Show("<CostumeIcon/>");
    const Ref<UICostumeIcon> icon = Get<UICostumeIcon>("costumeIconUI");
    int released = 0;
    icon->mReleased([&released] { ++released; });
    bool isOpen = false;
    // Captures the flag by reference and is asked at the time of a tap, so the second tap gets
    // through without another SetDisp. It is set before the costume is shown, since the show is
    // what puts it into effect.
    icon->mCanRelease = [&isOpen] { return isOpen; };
    icon->SetDisp(u32{102});
    Tap(Vec2{0, 0});
    EXPECT_EQ(released, 0);
    isOpen = true;
    // The same point as the first tap, so the earlier count of 0 is due to the condition and not
    // to a tap that missed the icon.
    Tap(Vec2{0, 0});
    EXPECT_EQ(released, 1);
}

TEST_F(RewardIconTest, ASkillIconShowsLevelOneInItsHiddenPlateAndNoFrameForABlankName) {
    const struct {
        const char* frame;
        bool isFrameShown;
    } cases[] = {{"base_ability_vo", true}, {"", false}, {"  ", false}};
    for (const auto& c : cases) {
        Show("<SkillIcon/>");
        const Ref<UISkillIcon> icon = Get<UISkillIcon>("skillIconUI");
        // A copy again, because the frame name is overwritten for each case.
        auto mst = New<SkillMst>(*SkillTable::First());
        mst->m_baseSpriteName = c.frame;
        icon->SetDisp(mst);
        // The level is written although its plate is hidden, so a layout that shows the plate has
        // a text ready.
        EXPECT_EQ(Get<Label>("levelLabelUI")->Text(), "1");
        EXPECT_FALSE(Get<SceneNode>("levelBaseUI")->IsActiveSelf()) << "the plate keeps its visibility";
        // A blank name turns off the sprite component, and a name made only of spaces counts as
        // blank.
        EXPECT_EQ(Get<Sprite>("frameUI")->IsEnabled(), c.isFrameShown) << "\"" << c.frame << "\"";
    }
}

// A skill icon has no condition of its own: its button keeps the one it was given, through the icon's start
// and a show.
TEST_F(RewardIconTest, ASkillIconLeavesItsButtonsReleaseConditionAlone) {
    for (const string_view name : {"skillIconUI", "masterSkillIconUI"}) {
        // The page starts inactive so that the handler and the condition are in place before the
        // icons start. An icon that replaced the condition on its start would then let the tap
        // through.
        Show(R"(<Object name="page" active="false"><SkillIcon/><MasterSkillIcon/></Object>)");
        const Ref<UIButtonEvent> button = Get<UIButtonEvent>(name);
        int released = 0;
        button->mReleased = [&released] { ++released; };
        button->mCanRelease = [] { return false; };
        Get<Transform>("page")->SetActive(true);
        // The two icons are separate classes fed from different tables, so the show cannot be
        // shared between them.
        if (name == "skillIconUI")
            Get<UISkillIcon>(name)->SetDisp(SkillTable::First());
        else
            Get<UIMasterSkillIcon>(name)->SetDisp(MasterSkillTable::First());
        // Both icons sit on one page; switching the other one off leaves only the icon under test
        // to receive the tap.
        for (const string_view other : {"skillIconUI", "masterSkillIconUI"})
            Get<SceneNode>(other)->SetActive(other == name);
        Tap(Vec2{0, 0});
        EXPECT_EQ(released, 0) << name;
    }
}

TEST_F(RewardIconTest, ACostumeWithExperienceFillsItsBarUntilMasteredAndThenShowsTheMark) {
    // Taken from the costume's row, so the cases follow the table's data instead of a fixed
    // number.
    const u32 max = CostumeTable::FindAtCostumeId(102)->CostumeExpMax();
    // An even maximum makes half of it exact. With 101, for example, the integer half would be 50
    // and the bar would fill to about 0.495, not 0.5.
    ASSERT_EQ(max % 2, 0u);
    const struct {
        u32 exp;
        bool isBarShown, isMarkShown;
        float fill;
    } cases[] = {{max / 2, true, false, 0.5f}, {max, false, true, 1}};
    for (const auto& c : cases) {
        Show("<CostumeIconWithExp/>");
        // The object has the same name as the plain costume icon's, so the component type asked
        // for is what selects this variant.
        Get<UICostumeIconWithExp>("costumeIconUI")
            ->SetDisp(New<CostumeData>(CostumeDataP{.costume_id = 102, .costume_exp = c.exp}));
        EXPECT_EQ(Get<SceneNode>("expBaseUI")->IsActiveSelf(), c.isBarShown) << c.exp;
        EXPECT_EQ(Get<SceneNode>("expBarUI")->IsActiveSelf(), c.isBarShown) << c.exp;
        EXPECT_EQ(Get<SceneNode>("masterIconUI")->IsActiveSelf(), c.isMarkShown) << c.exp;
        if (c.isBarShown) {
            EXPECT_FLOAT_EQ(Get<Sprite>("expBarUI")->FillAmount(), c.fill);
        }
    }
}

} // namespace
} // namespace kelm
