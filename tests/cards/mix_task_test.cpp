#include "cards/answering_server_test.h"
#include "cards/growth/mix_task.h"
#include "doors/growth_scenes.h"
#include "platform/widgets/label.h"
#include "support/dispatch.h"
#include "support/whole_json.h"
#include "ui/cards/card_presentation.h"
#include "ui/dialogs/dialog.h"
#include "userdata/cards/card_data.h"
#include "userdata/cards/card_growth.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_deck_data.h"

namespace kelm::growth {
namespace {

/// One mix chain over the dialogs and animations of the mix page, against a server that the test answers.
class MixTaskTest : public AnsweringServerTest {
protected:
    MixTaskTest() {
        GrowthDoors::LoadAdditive(GrowthKind::MIX, {});
        AwaitScene("MixScene");
        scene = Scenes::Find("/Mix");
        if (!scene) return;
        task.m_mixCheckUI = scene->GetComponentInChildren<MixCheckUI>(true);
        task.m_mixResultUI = scene->GetComponentInChildren<MixResultUI>(true);
        task.m_successAnim = scene->FindDeep("successAnim", true)->GetComponent<CardAnimePlayer>();
        task.m_greatAnim = scene->FindDeep("greatAnim", true)->GetComponent<CardAnimePlayer>();
        task.Init(task.m_mixCheckUI.Get());
        base = MngDeckData::CenterCardData();
        for (const Ptr<CardData>& card : MngCardData::List())
            if (card->CanSelectMixFabric(*base) && card->SameCardId() != base->SameCardId() &&
                materials.size() < 3)
                materials.push_back(card);
    }

    /// Answers the mix request with the outcome of that number and the base card a level up; false when none
    /// was sent.
    bool AnswerMix(int successType) const {
        if (std::ranges::count(Protocol::SendList(), static_cast<i32>(FUNCTIONS::MIX_CARD)) == 0)
            return false;
        string reply;
        const string info = fmt::format(R"({{"card_data":{{"cu":"{}","ca":{},"l":{}}},"success_type":{}}})",
                                        base->UniqId(), base->CardId(), base->Level() + 1, successType);
        WireFormat::AppendItem(reply, 4022, test::Whole(Protocol::Catalogue(), 4022, info));
        WireFormat::AppendItem(reply, 4021, R"({"result":0})");
        test::Dispatch(reply, FUNCTIONS::MIX_CARD);
        return true;
    }

    bool IsResultOpen() const { return task.m_mixResultUI->IsActiveInHierarchy(); }

    Ref<SceneObject> scene;
    MixTask task;
    Ptr<CardData> base;
    PtrList<CardData> materials;
    PtrList<ItemData> items;
};

// The coins are checked against the price as it is when the mix starts: the price itself passes, one coin
// less stops at the dialog and sends nothing. The same chain runs again for the next press.
TEST_F(MixTaskTest, TheCoinCheckPassesThePriceItselfAndStopsOneCoinShort) {
    ASSERT_TRUE(scene);
    ASSERT_FALSE(materials.empty());
    const u32 price = GetMixNeedPrice(*base, materials, items);
    ASSERT_GT(price, 0u);
    for (const auto& [coins, isAsked] : {std::pair(price - 1, false), std::pair(price, true)}) {
        SCOPED_TRACE(coins);
        Protocol::Init("");
        MngCurrencyData::UpdateData(CURRENCY_TYPE::FREE, coins);
        bool isCompleted = false;
        task.Play(base, materials, items, [&] { isCompleted = true; });
        StepSeconds(0.5f);
        EXPECT_EQ(Shows("You do not have enough coins."), !isAsked);
        EXPECT_EQ(Shows("Practise with the selected materials"), isAsked);
        if (isAsked) {
            EXPECT_TRUE(Shows(fmt::format("{}", price)));
            Answer("No");
        } else {
            Answer("OK");
        }
        EXPECT_FALSE(AnswerMix(1));
        EXPECT_FALSE(isCompleted);
    }
}

// A material that is a copy of the base card asks first: Cancel ends the run, OK goes on to the confirmation.
TEST_F(MixTaskTest, ACopyOfTheBaseCardAsksBeforeTheConfirmation) {
    ASSERT_TRUE(scene);
    ASSERT_FALSE(materials.empty());
    CardDataP copy = materials.front()->Data();
    copy.card_id = base->CardId();
    materials.front()->Set(copy);
    MngCurrencyData::UpdateData(CURRENCY_TYPE::FREE, 1000000);
    for (const auto& [answer, isConfirmed] : {std::pair("Cancel", false), std::pair("OK", true)}) {
        SCOPED_TRACE(answer);
        task.Play(base, materials, items, {});
        StepSeconds(0.5f);
        EXPECT_TRUE(Shows("A copy of this card is among the materials."));
        EXPECT_FALSE(Shows("Practise with the selected materials"));
        Answer(answer);
        EXPECT_EQ(Shows("Practise with the selected materials"), isConfirmed);
        if (isConfirmed) Answer("No");
    }
}

// The reply's outcome picks the animation's title and whether the result opens at all; the confirmation has
// closed either way, and the completion runs while the result is still open.
TEST_F(MixTaskTest, TheOutcomeDecidesTheResult) {
    ASSERT_TRUE(scene);
    ASSERT_EQ(materials.size(), 3u);
    MngCurrencyData::UpdateData(CURRENCY_TYPE::FREE, 1000000);
    const struct {
        int successType;
        const char* title; // null: no result
    } cases[] = {{2, "Great Practice!"}, {1, "Good Practice!"}, {0, nullptr}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& each = cases[i];
        SCOPED_TRACE(each.successType);
        Protocol::Init("");
        bool isCompleted = false;
        const PtrList<CardData> chosen{materials[i]};
        task.Play(base, chosen, items, [&] { isCompleted = true; });
        StepSeconds(0.5f);
        ASSERT_TRUE(Shows("Practise with the selected materials (1)?"));
        TapText("Yes");
        ASSERT_TRUE(AnswerMix(each.successType));
        StepUntil([&] { return IsResultOpen() || !each.title; }, 15);
        StepSeconds(0.5f);
        EXPECT_FALSE(task.m_mixCheckUI->IsActiveInHierarchy());
        EXPECT_EQ(IsResultOpen(), each.title != nullptr);
        EXPECT_EQ(isCompleted, each.title != nullptr);
        if (!each.title) continue;
        EXPECT_TRUE(Shows(each.title));
        TapText("OK");
        StepSeconds(0.5f);
        EXPECT_FALSE(IsResultOpen());
    }
}

// The result sets no back action: the back key passes it by, to the page beneath, and the result stays.
TEST_F(MixTaskTest, TheBackKeyPassesTheResultBy) {
    ASSERT_TRUE(scene);
    ASSERT_FALSE(materials.empty());
    MngCurrencyData::UpdateData(CURRENCY_TYPE::FREE, 1000000);
    const PtrList<CardData> chosen{materials.front()};
    task.Play(base, chosen, items, {});
    StepSeconds(0.5f);
    TapText("Yes");
    ASSERT_TRUE(AnswerMix(1));
    ASSERT_TRUE(StepUntil([&] { return IsResultOpen(); }, 15));
    StepSeconds(0.5f);
    PressBack();
    StepSeconds(1);
    ASSERT_TRUE(scene) << "the page beneath stays too, as its back button lies under the result";
    EXPECT_TRUE(IsResultOpen());
    EXPECT_TRUE(Shows("Good Practice!"));
}

} // namespace
} // namespace kelm::growth
