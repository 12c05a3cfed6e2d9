#include "net/wire_format.h"
#include "platform/widgets/label.h"
#include "protocol/protocol.h"
#include "support/dispatch.h"
#include "ui/dialogs/dialog.h"
#include "ui/icons/card_icon.h"
#include "ui/icons/reward_icon.h"
#include "ui/kit_test.h"
#include "ui/popups/card_detail.h"
#include "userdata/cards/card_data.h"
#include "userdata/items/reward_data.h"

namespace kelm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Both popups as the system scene holds them, with the screens that they open noted instead, and the server
/// played by the test.
class CardDetailTest : public KitTest {
protected:
    CardDetailTest() {
        Protocol::Init("");
        m_canvas = Build(R"(<Layout><Use file="Layouts/System/card_detail.xml"/>
            <Canvas><CardDetail name="first"/><CardDetail name="second"/><InfoBarUI/></Canvas></Layout>)");
        CardDetailUI::SetInstance(m_canvas->FindDeep("first", true), m_canvas->FindDeep("second", true));
        StepFrames();
        CardDetailUI::OpenMemorial = [this](Action<bool>, Ptr<CardMst>) { Opened("memorial", {}); };
        CardDetailUI::OpenAbilityEdit = [this](Action<bool>, Ptr<CardData>, Action<> onUpdate) {
            Opened("abilities", onUpdate);
        };
        CardDetailUI::OpenCostumeEdit = [this](Action<bool>, Ptr<CardData>, Action<> onUpdate) {
            Opened("costumes", onUpdate);
        };
        CardDetailUI::OpenIdolSphere = [this](Action<bool>, Ptr<CardData>, Action<>, Action<> onUpdate) {
            Opened("sphere", onUpdate);
        };
    }
    ~CardDetailTest() override {
        CardDetailUI::OpenMemorial = {};
        CardDetailUI::OpenAbilityEdit = CardDetailUI::OpenCostumeEdit = {};
        CardDetailUI::OpenIdolSphere = {};
        Protocol::Init("");
    }

    void Opened(const string& screen, Action<> onUpdate) {
        m_heard.push_back(screen);
        m_onUpdate = std::move(onUpdate);
    }

    /// Her SR card, with so many ability slots.
    static Ptr<CardData> Card(u8 abilitySlots) {
        return New<CardData>(
            CardDataP{.card_uniqid = 7, .card_id = 103, .level = 1, .ability_slot = abilitySlots});
    }

    static void TapNamed(string_view name) {
        for (const Inspection::Tappable& target : Inspection::Tappables())
            if (target.object->Name() == name && target.point)
                return Tap(Canvas::ScreenToDesign(*target.point));
        ADD_FAILURE() << "Nothing tappable is named " << name;
    }

    static void AgreeToLock() {
        string payload;
        WireFormat::AppendItem(payload, 4101, R"({"result":0})");
        EXPECT_TRUE(test::Dispatch(payload, static_cast<FUNCTIONS>(4100)));
        StepFrames(3);
    }

    /// Of the first popup.
    template <class T>
    Ref<T> Get(string_view name) const {
        return m_canvas->FindDeep(name, true)->GetComponent<T>();
    }

    Ref<SceneObject> m_canvas;
    Action<> m_onUpdate;
};

TEST_F(CardDetailTest, EachScreenOpensOnceTheServerHasTheLockAndItsChangesReachTheCaller) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"Memorial", "memorial", false},
        {"Edit", "abilities", true},
        {"Costumes", "costumes", true},
        {"Idol Sphere", "sphere", true},
    };
    for (const auto& [button, screen, changes] : cases) {
        SCOPED_TRACE(screen);
        const Ptr<CardData> card = Card(2);
        int changed = 0;
        CardDetailUI::OpenFromCardData(card, {}, {}, [&] { ++changed; });
        StepSeconds(0.5f);
        TapText("Skills");

        TapNamed("lockButtonUI");
        EXPECT_TRUE(card->IsLock());
        EXPECT_EQ(changed, 1);
        TapText(button);
        EXPECT_THAT(TakeHeard(), IsEmpty()) << "opened before the server knew of the lock";
        AgreeToLock();
        EXPECT_THAT(TakeHeard(), ElementsAre(screen));

        // Once the server has it, the next screen opens at once.
        TapText(button);
        EXPECT_THAT(TakeHeard(), ElementsAre(screen));
        EXPECT_EQ(static_cast<bool>(m_onUpdate), changes);
        m_onUpdate();
        EXPECT_EQ(changed, changes ? 2 : 1);
        m_onUpdate = {};
        CardDetailUI::Close();
        StepSeconds(0.5f);
    }
}

// A screen opened from the popup may come back after the popup has closed: its change still reaches the
// opener.
TEST_F(CardDetailTest, AChangeMadeAfterThePopupClosedStillReachesTheOpener) {
    int changed = 0;
    CardDetailUI::OpenFromCardData(Card(2), {}, {}, [&] { ++changed; });
    StepSeconds(0.5f);
    TapText("Skills");
    TapText("Edit");
    ASSERT_THAT(TakeHeard(), ElementsAre("abilities"));
    CardDetailUI::Close();
    StepSeconds(0.5f);
    m_onUpdate();
    EXPECT_EQ(changed, 1);
}

TEST_F(CardDetailTest, ACardWithoutAbilitySlotsSaysSoAndGreysTheWayToThem) {
    for (const u8 slots : {0, 2}) {
        SCOPED_TRACE(slots);
        CardDetailUI::OpenFromCardData(Card(slots));
        StepSeconds(0.5f);
        TapText("Skills");
        EXPECT_EQ(Get<UIButtonEvent>("abilityEditButtonUI")->IsGrayOut(), slots == 0);
        EXPECT_EQ(Get<Label>("abilityEmptyUI")->IsActiveSelf(), slots == 0);
        CardDetailUI::Close();
        StepSeconds(0.5f);
    }
}

// A card reward opens its card from the reward's icon, its best positions known or not as the reward says.
TEST_F(CardDetailTest, ACardRewardsIconOpensItsCardWithItsPositionsFixedOrNot) {
    const Ref<SceneObject> root = Build(R"(<Canvas><RewardIcon/></Canvas>)");
    StepFrames();
    const Ref<UIRewardIcon> icon = root->FindDeep("rewardIconUI", true)->GetComponent<UIRewardIcon>();
    for (const bool isPositionFix : {true, false}) {
        SCOPED_TRACE(isPositionFix);
        icon->SetDisp(New<RewardData>(REWARD_TYPE::CARD, "103", 1, isPositionFix));
        root->FindDeep("cardIconUI", true)->GetComponent<UICardIconSimple>()->mReleasedOrHold(nullptr);
        StepSeconds(0.5f);
        ASSERT_TRUE(UIDialog::IsOpenAny());
        EXPECT_EQ(m_canvas->FindDeep("positionFixUI", true)->IsActiveSelf(), isPositionFix);
        EXPECT_EQ(m_canvas->FindDeep("positionNotFixUI", true)->IsActiveSelf(), !isPositionFix);
        CardDetailUI::Close();
        StepSeconds(0.5f);
    }
}

// An empty place of a unit has no card to show, and a list to page through skips its empty places.
TEST_F(CardDetailTest, OpensForACardAndNeverForAnEmptyPlace) {
    CardDetailUI::OpenFromCardData(nullptr, {nullptr, Card(2)}, {}, {});
    StepSeconds(0.5f);
    EXPECT_FALSE(UIDialog::IsOpenAny());

    const Ptr<CardData> card = Card(2);
    CardDetailUI::OpenFromCardData(card, {nullptr, card, nullptr}, {}, {});
    StepSeconds(0.5f);
    EXPECT_TRUE(UIDialog::IsOpenAny());
    EXPECT_THAT(Get<Label>("titleLabelUI")->Text(), testing::Not(IsEmpty()));
    CardDetailUI::Close();
    StepSeconds(0.5f);
}

// Not every layout of the popup carries the attack power; one without it shows the card all the same.
TEST_F(CardDetailTest, OpensWhereTheLayoutHasNoAttackPower) {
    Get<Label>("attackPowerUI")->GetSceneObject()->DestroySceneObject();
    StepFrames();
    const Ptr<CardData> card = Card(2);
    CardDetailUI::OpenFromCardData(card, {card}, {}, {});
    StepSeconds(0.5f);
    EXPECT_TRUE(UIDialog::IsOpenAny());
    EXPECT_EQ(Get<Label>("titleLabelUI")->Text(), card->CardName());
    EXPECT_THAT(TakeErrors(), IsEmpty());
    CardDetailUI::Close();
    StepSeconds(0.5f);
}

// Cards that nobody owns all have the unique id 0: paging still goes on from the card that is shown.
TEST_F(CardDetailTest, PagingThroughUnownedCardsStepsFromTheShownOne) {
    PtrList<CardData> cards;
    for (const u32 id : {101u, 102u, 103u})
        cards.push_back(New<CardData>(CardDataP{.card_id = id, .level = 1}));
    CardDetailUI::OpenFromCardData(cards[1], cards, {}, {});
    StepSeconds(0.5f);
    EXPECT_EQ(Get<Label>("titleLabelUI")->Text(), cards[1]->CardName());
    TapNamed("rightArrowUI");
    StepSeconds(0.5f);
    EXPECT_EQ(Get<Label>("titleLabelUI")->Text(), cards[2]->CardName());
    CardDetailUI::Close();
    StepSeconds(0.5f);
}

// A lock is the server's before the next card shows; the arrows go round, and a card alone has none.
TEST_F(CardDetailTest, PagingSendsTheLockFirstAndGoesRound) {
    PtrList<CardData> cards;
    for (const u32 id : {101u, 102u, 103u})
        cards.push_back(New<CardData>(CardDataP{.card_uniqid = id, .card_id = id, .level = 1}));
    const auto title = [this] { return Get<Label>("titleLabelUI")->Text(); };
    CardDetailUI::OpenFromCardData(cards[0], cards, {}, {});
    StepSeconds(0.5f);
    TapNamed("lockButtonUI");
    TapNamed("rightArrowUI");
    StepSeconds(0.5f);
    EXPECT_EQ(title(), cards[0]->CardName()) << "paged before the server knew of the lock";
    AgreeToLock();
    EXPECT_EQ(title(), cards[1]->CardName());
    TapNamed("rightArrowUI");
    TapNamed("rightArrowUI");
    StepSeconds(0.5f);
    EXPECT_EQ(title(), cards[0]->CardName()) << "from the last card to the first";
    CardDetailUI::Close();
    StepSeconds(0.5f);

    CardDetailUI::OpenFromCardData(cards[1], {cards[1]}, {}, {});
    StepSeconds(0.5f);
    for (const Inspection::Tappable& target : Inspection::Tappables())
        EXPECT_FALSE(target.point && target.object->Name().ends_with("ArrowUI")) << target.object->Name();
    CardDetailUI::Close();
    StepSeconds(0.5f);
}

// Another player's card and a reward show none of the ways to change a card, whatever the opener allows.
TEST_F(CardDetailTest, OnlyAnOwnCardOffersChanges) {
    const auto tappable = [] {
        List<string> names;
        for (const Inspection::Tappable& target : Inspection::Tappables())
            if (target.point) names.push_back(target.object->Name());
        return names;
    };
    const string changes[] = {"lockButtonUI",        "abilityEditButtonUI", "memorialButtonUI",
                              "supportCardButtonUI", "costumeEditButtonUI", "idolSphereButtonUI"};
    const CardDataP record{.card_uniqid = 7, .card_id = 103, .level = 1, .ability_slot = 2};
    const struct {
        const char* kind;
        Ptr<CardData> card;
        bool offers;
    } cases[] = {
        {"own", New<CardData>(record), true},
        {"lent", New<CardData>(record, true), false},
        {"reward", New<CardData>(record, false, true), false},
    };
    for (const auto& [kind, card, offers] : cases) {
        SCOPED_TRACE(kind);
        CardDetailUI::OpenFromCardData(card, {}, {}, true, true, {});
        StepSeconds(0.5f);
        TapText("Skills");
        const List<string> names = tappable();
        for (const string& change : changes) EXPECT_EQ(Contains(names, change), offers) << change;
        CardDetailUI::Close();
        StepSeconds(0.5f);
    }
}

// The server hears of a lock only when the card is left, and only if it differs from what it knows: locked
// and unlocked again, the popup closes at once; locked, it waits for the answer.
TEST_F(CardDetailTest, ALockFlippedBackSendsNothing) {
    for (const int flips : {2, 1}) {
        SCOPED_TRACE(flips);
        CardDetailUI::OpenFromCardData(Card(2));
        StepSeconds(0.5f);
        for (int i = 0; i < flips; ++i) TapNamed("lockButtonUI");
        PressBack();
        StepSeconds(0.5f);
        EXPECT_EQ(UIDialog::IsOpenAny(), flips == 1) << "waits for the lock's answer";
        if (flips == 1) AgreeToLock();
        StepSeconds(0.5f);
        EXPECT_FALSE(UIDialog::IsOpenAny());
    }
}

// Without a special appeal, or with one that has no row, the plate gives way to the line that says so.
TEST_F(CardDetailTest, ACardWithoutASpecialAppealSaysSo) {
    const struct {
        u32 specialAppealId;
        bool exists;
    } cases[] = {{0, false}, {404, false}, {112, true}};
    for (const auto& [id, exists] : cases) {
        SCOPED_TRACE(id);
        CardDetailUI::OpenFromCardData(
            New<CardData>(CardDataP{.card_uniqid = 7, .card_id = 103, .level = 1, .special_appeal_id = id}));
        StepSeconds(0.5f);
        EXPECT_EQ(m_canvas->FindDeep("specialAppealUI", true)->IsActiveSelf(), exists);
        EXPECT_EQ(m_canvas->FindDeep("specialAppealEmptyUI", true)->IsActiveSelf(), !exists);
        CardDetailUI::Close();
        StepSeconds(0.5f);
    }
}

} // namespace
} // namespace kelm
