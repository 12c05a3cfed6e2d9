#include "cards/answering_server_test.h"
#include "cards/growth/talent_mix_task.h"
#include "cards/growth/training_task.h"
#include "doors/growth_scenes.h"
#include "support/dispatch.h"
#include "support/sound_effects.h"
#include "support/whole_json.h"
#include "ui/cards/card_presentation.h"
#include "ui/icons/card_icon.h"
#include "ui/icons/item_icon.h"
#include "userdata/cards/card_data.h"
#include "userdata/cards/card_growth.h"
#include "userdata/items/item_data.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm::growth {
namespace {

/// The runs of the training and the talent mix over the dialogs and animations of their pages, against a
/// server that the test answers.
class GrowthTasksTest : public AnsweringServerTest {
protected:
    template <class Component>
    Ref<Component> Part(const Ref<SceneObject>& scene) const {
        return scene->GetComponentInChildren<Component>(true);
    }
    Ref<CardAnimePlayer> Anim(const Ref<SceneObject>& scene, string_view name) const {
        return scene->FindDeep(name, true)->GetComponent<CardAnimePlayer>();
    }

    /// The main deck's centre card, at `rank` of its chance rank and `talent` of its talent level, with a
    /// material card that is not in the deck.
    void PickCards(u32 rank, u32 talent) {
        base = MngDeckData::CenterCardData();
        CardDataP data = base->Data();
        data.chance_rank = rank;
        data.talent_level = talent;
        base->Set(data);
        for (const Ptr<CardData>& card : MngCardData::List())
            if (card->CanSelectMixFabric(*base) && materials.empty()) materials.push_back(card);
    }

    bool IsSent(FUNCTIONS request) const {
        return std::ranges::count(Protocol::SendList(), static_cast<i32>(request)) > 0;
    }

    Ptr<CardData> base;
    PtrList<CardData> materials;
    PtrList<ItemData> items;
};

// The coins come first, then the chance rank's limit: a card already at the top with too few coins hears
// only of the coins. Neither sends anything, and the run does not complete.
TEST_F(GrowthTasksTest, TrainingTellsOfTheCoinsBeforeTheTopRank) {
    GrowthDoors::LoadAdditive(GrowthKind::TRAINING, {});
    AwaitScene("TrainingScene");
    const Ref<SceneObject> scene = Scenes::Find("/Training");
    ASSERT_TRUE(scene);
    TrainingTask task;
    task.m_trainingCheckUI = Part<TrainingCheckUI>(scene);
    task.m_trainingResultUI = Part<TrainingResultUI>(scene);
    task.m_trainingAnim = Anim(scene, "trainingAnim");
    task.Init(task.m_trainingCheckUI.Get());
    PickCards(0, 0);
    ASSERT_FALSE(materials.empty());
    CardDataP top = base->Data();
    top.chance_rank = base->ChanceRankMax();
    base->Set(top);
    const u32 price = GetTrainingNeedPrice(*base, materials, items);
    ASSERT_GT(price, 0u);
    const struct {
        u32 coins;
        const char* says;
    } cases[] = {{price - 1, "You do not have enough coins."},
                 {price, "This card is already at its top chance rank."}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.coins);
        MngCurrencyData::UpdateData(CURRENCY_TYPE::FREE, each.coins);
        bool isCompleted = false;
        task.Play(base, materials, items, [&] { isCompleted = true; });
        StepSeconds(0.5f);
        EXPECT_TRUE(Shows(each.says));
        EXPECT_FALSE(Shows("Train with the selected materials"));
        Answer("OK");
        EXPECT_FALSE(IsSent(FUNCTIONS::TRAINING_CARD));
        EXPECT_FALSE(isCompleted);
    }
}

// The confirmation shows the cards first, then each item unit, each in a slot of its own; the slots left over
// are hidden.
TEST_F(GrowthTasksTest, TheConfirmationShowsTheCardsThenEachUnit) {
    GrowthDoors::LoadAdditive(GrowthKind::TRAINING, {});
    AwaitScene("TrainingScene");
    const Ref<SceneObject> scene = Scenes::Find("/Training");
    ASSERT_TRUE(scene);
    const auto item = New<ItemData>(ItemDataP{.item_uniqid = 1, .item_id = 101, .amount = 9});
    const PtrList<CardData> cards(3, MngDeckData::CenterCardData());
    const PtrList<ItemData> units(2, item);
    Part<TrainingCheckUI>(scene)->Open(cards, units, {.info = SYSTEM_TEXT_ID::TRAINING_TRAINING_CHECK_INFO},
                                       {});
    StepSeconds(0.5f);
    List<Ref<FabricIconUI>> slots = scene->GetComponentsInChildren<FabricIconUI>(true);
    ASSERT_EQ(slots.size(), 11u);
    slots.erase(slots.begin()); // the template of the slots, which stays hidden
    for (size_t i = 0; i < slots.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(slots[i]->IsActiveSelf(), i < 5);
        if (i >= 5) continue;
        EXPECT_EQ(slots[i]->GetComponentInChildren<UICardIcon>(true)->IsActiveSelf(), i < 3);
        EXPECT_EQ(slots[i]->GetComponentInChildren<UIItemIcon>(true)->IsActiveSelf(), i >= 3);
    }
}

class TalentMixTaskTest : public GrowthTasksTest {
protected:
    TalentMixTaskTest() {
        GrowthDoors::LoadAdditive(GrowthKind::TALENT_MIX, {});
        AwaitScene("TalentMixScene");
        scene = Scenes::Find("/Talent Mix");
        if (!scene) return;
        task.m_talentMixCheckUI = Part<TalentMixCheckUI>(scene);
        task.m_talentMixResultUI = Part<TalentMixResultUI>(scene);
        task.m_successAnim = Anim(scene, "successAnim");
        task.m_failureAnim = Anim(scene, "failureAnim");
        task.Init(task.m_talentMixCheckUI.Get());
    }

    Ref<SceneObject> scene;
    TalentMixTask task;
};

// The player's level, then the coins, then the talent's limit, each ending the run before anything is sent.
// The release level is 5 in the constants.
TEST_F(TalentMixTaskTest, TheLevelTheCoinsAndTheLimitAreAskedInThatOrder) {
    ASSERT_TRUE(scene);
    PickCards(0, 0);
    ASSERT_FALSE(materials.empty());
    const u32 price = GetTalentMixNeedPrice(*base, materials, items);
    ASSERT_GT(price, 0u);
    const struct {
        u16 level;
        u32 coins;
        bool isTop;
        const char* says;
    } cases[] = {
        {4, price, false, "Raise your producer level to open Talent."},
        {5, price - 1, true, "You do not have enough coins."},
        {5, price, true, "This card's talent is already in full bloom."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.says);
        MngPlayerData::Data().level = each.level;
        MngCurrencyData::UpdateData(CURRENCY_TYPE::FREE, each.coins);
        CardDataP data = base->Data();
        data.talent_level = each.isTop ? base->TalentLevelMax() : 0;
        base->Set(data);
        bool isCompleted = false;
        task.Play(base, materials, items, [&] { isCompleted = true; });
        StepSeconds(0.5f);
        EXPECT_TRUE(Shows(each.says));
        EXPECT_FALSE(Shows("Try for a talent"));
        Answer("OK");
        EXPECT_FALSE(IsSent(FUNCTIONS::TALENT_MIX));
        EXPECT_FALSE(isCompleted);
    }
}

// A failed roll is a result like a success, under its own title and with the plain decision sound in place of
// the idol's voice; any other outcome ends the run with no result. The same chain serves every press.
TEST_F(TalentMixTaskTest, TheOutcomeTitlesTheResult) {
    ASSERT_TRUE(scene);
    test::SoundEffects sounds("GROWTH", {"decide"}, "DECISION_01,GROWTH,decide,\n");
    PickCards(0, 0);
    ASSERT_FALSE(materials.empty());
    MngPlayerData::Data().level = 5;
    MngCurrencyData::UpdateData(CURRENCY_TYPE::FREE, 1000000);
    const struct {
        int successType;
        const char* title; // null: no result
        bool isDecisionHeard;
    } cases[] = {{1, "Not This Time...", true}, {2, "A Talent Bloomed!", false}, {0, nullptr, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.successType);
        Protocol::Init("");
        bool isCompleted = false;
        task.Play(base, materials, items, [&] { isCompleted = true; });
        StepSeconds(0.5f);
        ASSERT_TRUE(Shows("Try for a talent with the selected materials (1)?"));
        TapText("Yes");
        ASSERT_TRUE(IsSent(FUNCTIONS::TALENT_MIX));
        string reply;
        const string info = fmt::format(R"({{"card_data":{{"cu":"{}","ca":{}}},"success_type":{}}})",
                                        base->UniqId(), base->CardId(), each.successType);
        WireFormat::AppendItem(reply, 4082, test::Whole(Protocol::Catalogue(), 4082, info));
        WireFormat::AppendItem(reply, 4081, R"({"result":0})");
        // Forget the taps' sounds so far: only the result's own counts.
        sounds.Listen(0);
        sounds.Forget();
        test::Dispatch(reply, FUNCTIONS::TALENT_MIX);
        const auto isOpen = [&] { return task.m_talentMixResultUI->IsActiveInHierarchy(); };
        StepUntil([&] { return isOpen() || !each.title; }, 15);
        StepSeconds(0.5f);
        EXPECT_EQ(isOpen(), each.title != nullptr);
        EXPECT_EQ(isCompleted, each.title != nullptr);
        sounds.Listen(1);
        EXPECT_EQ(!sounds.StartsOf("decide").empty(), each.isDecisionHeard);
        if (!each.title) continue;
        EXPECT_TRUE(Shows(each.title));
        TapText("OK");
        StepSeconds(0.5f);
        EXPECT_FALSE(isOpen());
    }
}

} // namespace
} // namespace kelm::growth
