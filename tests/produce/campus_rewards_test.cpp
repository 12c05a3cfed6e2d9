#include "master/player/const.h"
#include "platform/scene/time.h"
#include "platform/widgets/label.h"
#include "produce/campus/campus_effects.h"
#include "support/consts.h"
#include "support/sound_effects.h"
#include "ui/dialogs/dialog.h"
#include "ui/kit_test.h"
#include "ui/lists/reward_list.h"
#include "userdata/items/reward_data.h"
#include "userdata/managers/mng_currency_data.h"

namespace kelm::campus {
namespace {

/// The area's reward presentation as the campus scene lays it out: the flying icons, the currency bar and
/// the present dialog.
class CampusRewardTest : public KitTest {
protected:
    CampusRewardTest() {
        m_root = Build(R"(<Layout namespace="campus"><Use file="Scenes/CampusScene.xml"/><Canvas>
            <Widget name="area" stretch="Both" with="CampusEffectController" acquireEffectManager="effects"
                    addRewardEffectManager="currencies" receiveResultUI="receiveResultUI">
              <AcquireEffects/><CurrencyBar/>
            </Widget>
            <ReceiveResult/></Canvas></Layout>)");
        StepFrames();
        m_effects = m_root->FindDeep("area", true)->GetComponent<CampusEffectController>();
    }
    // The caps that a case set are not kept for the next.
    ~CampusRewardTest() override { ConstIdExt::m_list.clear(); }

    static bool Shows(string_view text) {
        const std::vector<string> texts = Texts();
        return std::ranges::find(texts, text) != texts.end();
    }
    bool IsShown(string_view name) const { return m_root->FindDeep(name, true)->IsActiveInHierarchy(); }
    string TextOf(string_view name) const {
        return m_root->FindDeep(name, true)->GetComponent<Label>()->Text();
    }

    Ref<SceneObject> m_root;
    Ref<CampusEffectController> m_effects;
};

// Only the counter of the reward's currency pulses: below its cap with the amount added, at the cap with the
// cap mark in its place.
TEST_F(CampusRewardTest, TheRewardsCounterPulsesWithTheAmountOrItsCapMark) {
    const struct {
        CampusAcquireType type;
        const char *constName, *counter;
        u32 count;
    } counters[] = {
        {CampusAcquireType::FREE, "MAX_FREE", "free", MngCurrencyData::Free()},
        {CampusAcquireType::BILLING, "MAX_BILLING", "billing", MngCurrencyData::Billing()},
        {CampusAcquireType::FRIEND_POINT, "MAX_FRIEND_POINT", "friend", MngCurrencyData::Friend()},
        {CampusAcquireType::BATTLE_MEDAL, "MAX_BATTLE_MEDAL", "medal", MngCurrencyData::BattleMedal()}};
    const Ref<AddRewardEffectManager> bar =
        m_root->FindDeep("currencies", true)->GetComponent<AddRewardEffectManager>();
    for (const auto& c : counters) {
        for (const bool isMax : {false, true}) {
            LoadConsts(fmt::format("{},{}", c.constName, isMax ? c.count : c.count + 1));
            bar->Play(c.type, 50);
            EXPECT_EQ(TextOf(string(c.counter) + "Label"), std::to_string(c.count));
            EXPECT_EQ(IsShown(string(c.counter) + "Add"), !isMax) << c.counter;
            EXPECT_EQ(IsShown(string(c.counter) + "Max"), isMax) << c.counter;
            if (!isMax) {
                EXPECT_EQ(TextOf(string(c.counter) + "Add"), "+50");
            }
            for (const auto& other : counters) {
                if (other.type == c.type) continue;
                EXPECT_FALSE(IsShown(string(other.counter) + "Add") || IsShown(string(other.counter) + "Max"))
                    << other.counter << " pulses for " << c.counter;
            }
            StepSeconds(2);
            EXPECT_FALSE(IsShown(string(c.counter) + "Add") || IsShown(string(c.counter) + "Max"))
                << c.counter;
        }
    }
}

// A coin of currency pulses its counter only once it has landed, and the area hears of it right after; a tap
// during the flight lands it at once, with its sound, and the pulse follows.
TEST_F(CampusRewardTest, ACurrencyRewardPulsesItsCounterOnceTheCoinHasLanded) {
    test::SoundEffects sounds("SE", {"get"}, "COMMON_GET,SE,get,\n");
    LoadConsts(fmt::format("MAX_FREE,{}", MngCurrencyData::Free() + 1));
    int frame = 0;
    const auto play = [&](float seconds) {
        for (const int end = frame + std::max(1, static_cast<int>(seconds * 60)); frame < end;) {
            StepFrames();
            sounds.Listen(static_cast<float>(++frame) / 60.f);
        }
    };
    for (const bool isTapped : {false, true}) {
        SCOPED_TRACE(isTapped);
        int done = 0;
        const int heard = sounds.StartsOf("get").Count();
        m_effects->PlayCurrency(New<RewardData>(REWARD_TYPE::CURRENCY, "FREE", 50, false), 0, 0, [&] {
            EXPECT_TRUE(IsShown("freeAdd")) << "the pulse starts before the area goes on";
            ++done;
        });
        play(0.5f);
        EXPECT_FALSE(IsShown("freeAdd")) << "still in flight";
        EXPECT_EQ(done, 0);
        if (isTapped) m_effects->Complete(false);
        play(isTapped ? 0 : 1.5f);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(TextOf("freeAdd"), "+50");
        EXPECT_EQ(sounds.StartsOf("get").Count(), heard + 1) << "one landing cue";
        play(2);
    }
}

// Every icon of an item lands before the present dialog opens, and the area goes on only after OK.
TEST_F(CampusRewardTest, AnItemRewardOpensThePresentDialogAfterItsLastIcon) {
    int done = 0;
    m_effects->PlayItem(New<RewardData>(REWARD_TYPE::ITEM, "102", 2, false), 0, 0, [&] { ++done; });
    const Ref<UIDialog> dialog = m_root->FindDeep("receiveResultUI", true)->GetComponent<UIDialog>();
    StepSeconds(0.3f);
    EXPECT_FALSE(dialog->IsOpen()) << "the icons are still hopping";
    StepSeconds(2);
    ASSERT_TRUE(dialog->IsOpen());
    EXPECT_EQ(done, 0);
    TapText("OK");
    StepSeconds(1);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(done, 1);
}

// A pulse keeps to the clock whatever the game's time scale.
TEST_F(CampusRewardTest, APulseIgnoresTheTimeScale) {
    LoadConsts(fmt::format("MAX_FREE,{}", MngCurrencyData::Free() + 1));
    Time::SetTimeScale(0);
    m_root->FindDeep("currencies", true)
        ->GetComponent<AddRewardEffectManager>()
        ->Play(CampusAcquireType::FREE, 5);
    StepSeconds(2);
    Time::SetTimeScale(1);
    EXPECT_FALSE(IsShown("freeAdd"));
}

// No items fly no icon, and the dialog opens at once; the back key closes it like OK, empties its list and
// calls back once.
TEST_F(CampusRewardTest, AnEmptyItemRewardOpensThePresentDialogAtOnceAndBackClosesIt) {
    int done = 0;
    m_effects->PlayItem(New<RewardData>(REWARD_TYPE::ITEM, "102", 0, false), 0, 0, [&] { ++done; });
    const Ref<CampusAcquireEffectManager> icons =
        m_root->FindDeep("effects", true)->GetComponent<CampusAcquireEffectManager>();
    EXPECT_EQ(icons->CanUseAcquireEffectList().Count(), icons->PoolSize()) << "no icon flies";
    StepSeconds(1);
    const Ref<UIDialog> dialog = m_root->FindDeep("receiveResultUI", true)->GetComponent<UIDialog>();
    ASSERT_TRUE(dialog->IsOpen());
    EXPECT_TRUE(Shows("A Present"));
    EXPECT_TRUE(Shows("The idols gave you something!"));
    const Ref<RewardListUI> list = m_root->FindDeep("rewards", true)->GetComponent<RewardListUI>();
    EXPECT_EQ(list->Items().Count(), 1);
    EXPECT_EQ(done, 0);

    PressBack();
    StepSeconds(1);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_TRUE(list->Items().empty());
    EXPECT_EQ(done, 1);
    PressBack();
    EXPECT_EQ(done, 1);
}

} // namespace
} // namespace kelm::campus
