#include "content/voice_content_test.h"
#include "master/texts/system_text.h"
#include "platform/animation/animator.h"
#include "platform/render/particle_system.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "produce/campus/area_ui.h"
#include "produce/campus/campus_charas.h"
#include "produce/campus/campus_effects.h"
#include "produce/campus/talk_balloon.h"
#include "support/scene_test.h"
#include "support/sound_effects.h"
#include "userdata/items/reward_data.h"
#include "userdata/quests/campus_area_data.h"

namespace kelm::campus {
namespace {

// Event 1 stands idols 1 and 2 at the same height, and idol 3 nearer; two passers-by, one level with the
// idols. Its talk has a line for idol 9, who is not there.
void LoadEvent() {
    CampusAreaTable::LoadFromCsv("1,Courtyard,IN_CAMPUS,button,Campus/landscape.xml,1");
    CampusEventTable::LoadFromCsv(
        "1,0,1,Lunch,[1/2/3],[-100/0/100],[-100/-100/-150],[RIGHT/LEFT/RIGHT],CARD,101,1,7,[1/2],[-300/300],"
        "[-50/-100],[RIGHT/LEFT]");
    CampusCharaTalkTable::LoadFromCsv("7,1,One,NORMAL,talk,,\n7,9,Stray,NORMAL,talk,,\n7,2,Two,SHOUT,talk,,");
    SystemTextIdExt::Clear();
    SystemTextTable::LoadFromCsv("COMMON,BLUE,{0}");
}

TEST(CampusDepth, FiguresLowerOnTheScreenComeFirstAndEqualHeightsKeepTheirOrder) {
    LoadEvent();
    List<CharaDepthData> depths = CreateDepthList(*CampusEventTable::List()[0], 0.5f, 0.1f);
    ASSERT_EQ(depths.size(), 5u);
    // Idol 3 (-150), idols 1 and 2 and the second passer-by (-100), the first passer-by (-50).
    const float heights[] = {-150, -100, -100, -100, -50};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(depths[k].m_positionY, heights[k]) << k;
        EXPECT_FLOAT_EQ(depths[k].PositionZ, 0.5f + 0.1f * static_cast<float>(k)) << k;
    }
    // Three figures at one height claim its places in turn; a fourth is put behind everyone.
    EXPECT_EQ(ClaimDepth(depths, -100).Rank, 1);
    EXPECT_EQ(ClaimDepth(depths, -100).Rank, 2);
    EXPECT_EQ(ClaimDepth(depths, -100.0004f).Rank, 3);
    EXPECT_EQ(ClaimDepth(depths, -100).Rank, 5);
}

// Without a server an area runs the first event of its own, open or closed, with no idols of its own.
TEST(CampusAreas, AMadeUpAreaRunsTheFirstEventOfItsArea) {
    LoadEvent();
    bool wasOpen = false, wasClosed = false;
    for (int draw = 0; draw < 20; ++draw) {
        const Ptr<CampusAreaData> area = CampusAreaDataExt::CreateDummyData(*CampusAreaTable::List()[0]);
        EXPECT_EQ(area->CampusAreaId(), 1u);
        EXPECT_EQ(area->CampusEventId(), 1u);
        EXPECT_TRUE(area->Data().chara_id_list.empty());
        wasOpen |= area->IsOpen();
        wasClosed |= area->IsClose();
        EXPECT_TRUE(area->IsOpen() || area->IsClose());
    }
    EXPECT_TRUE(wasOpen && wasClosed);
    EXPECT_EQ(CampusAreaDataExt::CreateDummyData(404)->CampusEventId(), 0u) << "an area without events";
    EXPECT_EQ(CampusAreaDataExt::CreateDummyDataAtRandom()->CampusAreaId(), 1u);
    CampusAreaTable::LoadFromCsv("");
    EXPECT_EQ(CampusAreaDataExt::CreateDummyDataAtRandom(), nullptr) << "no area to draw";
}

TEST(CampusEmotions, EveryKindHasItsName) {
    const string_view names[] = {"ANGRY", "DISAPPOINT", "ENJOY", "EXCLAMATION", "LOVE",
                                 "PANIC", "QUESTION",   "SHOCK", "TURN"};
    for (int value = 0; value < 9; ++value)
        EXPECT_EQ(EmotionTypeExt::ToName(static_cast<adventure::EmotionType>(value)), names[value]) << value;
    EXPECT_EQ(EmotionTypeExt::ToName(static_cast<adventure::EmotionType>(9)), "");
    EXPECT_EQ(EmotionTypeExt::ToName(static_cast<adventure::EmotionType>(42)), "");
}

constexpr string_view GROUP = R"(
<Widget name="idols" with="campus.MainCharaGroupUI Collider UIButtonEvent" mainCharaUI="idol" mainCharaParent="figures"
        charaTapEvent="idols" groupCollider="idols" eventBalloonBase="notice" eventBalloonEvent="notice"
        talkBalloonController="talk" charaSize="100 200">
  <Object name="figures">
    <Widget name="idol" with="campus.MainCharaUI" rig2DUI="rig" emotionManager="emotions">
      <campus.CampusRig2DUI name="rig"/>
      <Widget name="emotions" with="campus.CampusEmotionManager"/>
    </Widget>
  </Object>
  <Widget name="notice" with="Collider UIButtonEvent"/>
  <Widget name="talk" with="campus.TalkBalloonController" normalBalloonUI="normal" shoutBalloonUI="shout" recallBalloonUI="normal">
    <Widget name="normal" with="campus.TalkBalloonUI" textLabelUI="normal/text"><Label name="text" size="300 60"/></Widget>
    <Widget name="shout" with="campus.TalkBalloonUI" textLabelUI="shout/text"><Label name="text" size="300 60"/></Widget>
  </Widget>
</Widget>)";

using CampusTalkTest = SceneTest;

TEST_F(CampusTalkTest, ALineForAnIdolWhoIsNotThereIsPassedOverAndTheLastTapEndsTheTalk) {
    LoadEvent();
    const Ref<SceneObject> root = Build(GROUP);
    const Ref<MainCharaGroupUI> group = root->GetComponent<MainCharaGroupUI>();
    const CampusAreaData area(CampusAreaDataP{1, 1, {1, 2, 3}, AREA_STATUS::OPEN, 1, 0});
    List<CharaDepthData> depths = CreateDepthList(*area.EventMst(), 0, 0.1f);
    group->SetDisp(area, depths, {});
    EXPECT_EQ(Count(group->MainCharaUIs(), [](const Ref<MainCharaUI>& f) { return f->IsActiveSelf(); }), 3);

    int ends = 0, taps = 0;
    group->OnEndEvent = [&] { ++ends; };
    const auto text = [&](string_view balloon) {
        return root->FindDeep(string(balloon), true)->GetComponentInChildren<Label>(true)->Text();
    };
    group->StartTalk();
    StepSeconds(0.5f);
    EXPECT_EQ(text("normal"), "One");

    // A tap during the opening only finishes it; the stray line is passed over.
    group->TalkAndToNext([&] { ++taps; }, {});
    EXPECT_EQ(taps, 1);
    group->TalkAndToNext([&] { ++taps; }, {});
    EXPECT_EQ(taps, 1) << "the opening was finished, and no line was shown";
    EXPECT_EQ(text("shout"), "Two");
    group->TalkAndToNext({}, [&] { ++taps; });
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(taps, 2);
    EXPECT_FALSE(root->FindDeep("talk", true)->IsActiveSelf());
}

// The tap box of two idols spans both and the figure size; of one, it is the figure itself. Either way it
// stands on the idols' feet, and the notice floats over the highest. A third figure is hidden.
TEST_F(CampusTalkTest, TheTapBoxCoversTheIdolsFromTheirFeetAndTheNoticeFloatsOverTheHighest) {
    LoadEvent();
    CampusEventTable::LoadFromCsv(
        "1,0,1,Pair,[1/2],[-100/100],[-100/-50],[RIGHT/LEFT],CARD,101,1,7,[],[],[],[]\n"
        "2,0,1,Alone,[1],[40],[10],[RIGHT],CARD,101,1,7,[],[],[],[]");
    const Ref<SceneObject> root = Build(GROUP);
    const Ref<MainCharaGroupUI> group = root->GetComponent<MainCharaGroupUI>();
    const struct {
        u32 eventId;
        Vec2 size, center, notice;
        int shown;
    } cases[] = {{1, {300, 250}, {0, 25}, {0, -50}, 2}, {2, {100, 200}, {40, 110}, {40, 10}, 1}};
    for (const auto& c : cases) {
        const CampusAreaData area(CampusAreaDataP{1, c.eventId, {1, 2}, AREA_STATUS::OPEN, 1, 0});
        List<CharaDepthData> depths = CreateDepthList(*area.EventMst(), 0, 0.1f);
        group->SetDisp(area, depths, {});
        const Rect box = root->GetComponent<Collider>()->LocalRect();
        EXPECT_EQ(box.Size(), c.size) << c.eventId;
        EXPECT_EQ(box.Center(), c.center) << c.eventId;
        const Vec3 notice = root->Find("notice")->LocalPosition();
        EXPECT_EQ(Vec2(notice.x, notice.y), c.notice) << c.eventId;
        EXPECT_EQ(Count(group->MainCharaUIs(), [](const Ref<MainCharaUI>& f) { return f->IsActiveSelf(); }),
                  c.shown)
            << c.eventId;
    }
}

// The same motion asked for again runs on, unless it is to start over.
TEST_F(CampusTalkTest, TheSameMotionRunsOnUnlessItIsToStartOver) {
    AddAsset("figure.controller", R"(<Controller><State name="idle" loop="true" length="2"/></Controller>)");
    const Ref<SceneObject> root = Build(R"(
<Widget name="idol" with="campus.MainCharaUI" rig2DUI="rig" emotionManager="emotions">
  <campus.CampusRig2DUI name="rig"/>
  <Widget name="emotions" with="campus.CampusEmotionManager"/>
</Widget>)");
    const Ref<MainCharaUI> idol = root->GetComponent<MainCharaUI>();
    idol->SetDisp(1,
                  New<Rig2DData>(Rig2DData{
                      ParseLayout(R"(<Object><Animator controller="figure.controller"/></Object>)")}),
                  {}, DIRECTION_TYPE::RIGHT);
    const auto played = [&] {
        return root->GetComponentInChildren<Animator>()->CurrentState().normalizedTime;
    };
    StepSeconds(1);
    idol->PlayAnimation("idle", "", 0, false);
    StepFrames();
    EXPECT_GT(played(), 0.4f);
    idol->PlayAnimation("idle", "", 0, true);
    StepFrames();
    EXPECT_LT(played(), 0.1f);
}

// Passer-by 2 stands at 300 facing left: on a landscape 2000 wide it walks to -1100, turns, and then walks
// between -1100 and 1100, turning at each end. An event without passers-by makes none.
TEST_F(CampusTalkTest, APasserByWalksOffTheEndItFacesAndThenBackAndForth) {
    LoadEvent();
    CampusEventTable::LoadFromCsv(
        "1,0,1,Lunch,[1/2/3],[-100/0/100],[-100/-100/-150],[RIGHT/LEFT/RIGHT],CARD,101,1,7,[1/2],[-300/300],"
        "[-50/-100],[RIGHT/LEFT]\n2,0,1,Quiet,[],[],[],[],NONE,0,0,0,[],[],[],[]");
    const Ref<SceneObject> root = Build(R"(
<Widget name="crowd" with="campus.MobCharaUIList" mobCharaUI="walker" mobCharaParent="crowd">
  <Widget name="walker" with="campus.MobCharaUI" rig2DUI="rig" speedPerSecond="1000"><campus.CampusRig2DUI name="rig"/></Widget>
</Widget>)");
    const Ref<MobCharaUIList> crowd = root->GetComponent<MobCharaUIList>();
    List<CharaDepthData> depths;
    crowd->SetDisp(*CampusEventTable::List()[1], depths, {}, 2000);
    EXPECT_TRUE(crowd->Figures().empty());
    EXPECT_FALSE(root->FindDeep("walker", true)->IsActiveSelf());

    depths = CreateDepthList(*CampusEventTable::List()[0], 0, 0.1f);
    crowd->SetDisp(*CampusEventTable::List()[0], depths, {}, 2000);
    ASSERT_EQ(crowd->Figures().size(), 2u);
    const Ref<MobCharaUI> walker = crowd->Figures()[1];
    const struct {
        float seconds, x;
        bool isRight;
    } legs[] = {{1.3f, -1000, false}, {0.2f, -1000, true}, {2.0f, 1000, true}, {0.2f, 1000, false}};
    for (const auto& leg : legs) {
        StepSeconds(leg.seconds);
        EXPECT_NEAR(walker->LocalPosition().x, leg.x, 25.f);
        EXPECT_EQ(walker->IsRight(), leg.isRight) << leg.x;
    }
}

// A slow passer-by keeps its own pace, however slow; one without a speed stands still.
TEST_F(CampusTalkTest, APasserByWalksAtItsOwnSpeed) {
    LoadEvent();
    CampusEventTable::LoadFromCsv("1,0,1,Lunch,[],[],[],[],CARD,101,1,7,[1],[0],[-50],[LEFT]");
    for (const auto& [speed, x] : {std::pair{"0.5", -5.f}, {"0", 0.f}}) {
        const Ref<SceneObject> root = Build(fmt::format(R"(
<Widget name="crowd" with="campus.MobCharaUIList" mobCharaUI="walker" mobCharaParent="crowd">
  <Widget name="walker" with="campus.MobCharaUI" rig2DUI="rig" speedPerSecond="{}"><campus.CampusRig2DUI name="rig"/></Widget>
</Widget>)",
                                                        speed));
        const Ref<MobCharaUIList> crowd = root->GetComponent<MobCharaUIList>();
        List<CharaDepthData> depths = CreateDepthList(*CampusEventTable::List()[0], 0, 0.1f);
        crowd->SetDisp(*CampusEventTable::List()[0], depths, {}, 2000);
        ASSERT_EQ(crowd->Figures().size(), 1u);
        StepSeconds(10);
        EXPECT_NEAR(crowd->Figures()[0]->LocalPosition().x, x, 0.1f) << "at " << speed << " a second";
    }
}

// A line that breaks hangs from the top of the text's box, and a single one sits in its middle: either way
// the text stays in the box that the balloon's frame holds, 26 to 94 above the balloon's foot.
TEST_F(CampusTalkTest, TheTextOfABalloonStaysInItsBoxOnOneLineOrTwo) {
    const Ref<SceneObject> root = Build(R"(
<Widget name="balloon" with="campus.TalkBalloonUI" textLabelUI="text" duration="0.1">
  <Sprite name="frame" size="420 104" pivot="BottomLeft"/>
  <Label name="text" size="380 68" pivot="Left" pos="-20 60"/>
</Widget>)");
    const Ref<TalkBalloonUI> balloon = root->GetComponent<TalkBalloonUI>();
    const Ref<Label> text = root->FindDeep("text", true)->GetComponent<Label>();
    const struct {
        string message;
        Pivot pivot;
    } cases[] = {{"One line.", Pivot::Left}, {"Two<br>lines.", Pivot::TopLeft}};
    for (const auto& [message, pivot] : cases) {
        balloon->ShowMessage(message, 0, 0, [] {});
        StepSeconds(0.3f);
        EXPECT_EQ(text->GetPivot(), pivot) << message;
        const float bottom = text->LocalRect().Min().y + text->LocalPosition().y;
        EXPECT_FLOAT_EQ(bottom, 26) << message;
        EXPECT_FLOAT_EQ(bottom + text->LocalRect().height, 94) << message;
    }
}

/// The story's common voice sheet, installed.
class CampusVoiceTest : public test::VoiceContentTest {
protected:
    CampusVoiceTest()
        : VoiceContentTest({{"ADV_COMMON_VOICE.acb", test::ToneBank({"hello"}, "GAME_VOICE", {0.1f})}}) {
        SystemTextIdExt::Clear();
        SystemTextTable::LoadFromCsv("COMMON,BLUE,{0}");
    }
};

// A line's voice is a cue of the common sheet, at the voices' volume of 0.7; the next line stops it, and a
// blank name plays nothing.
TEST_F(CampusVoiceTest, ALinesVoiceIsACueOfTheCommonSheetUntilTheNextLine) {
    const Ref<SceneObject> root = Build(R"(
<Widget name="talk" with="campus.TalkBalloonController" normalBalloonUI="normal" shoutBalloonUI="normal" recallBalloonUI="normal">
  <Widget name="normal" with="campus.TalkBalloonUI" textLabelUI="normal/text"><Label name="text" size="300 60"/></Widget>
</Widget>)");
    const Ref<TalkBalloonController> talk = root->GetComponent<TalkBalloonController>();
    talk->ShowMessage(
        "Hello!", 0, 0, "hello", BALLOON_TYPE::NORMAL, [] {}, [] {});
    EXPECT_NEAR(Hear(), 0.07f, 0.005f);
    StepFrames(2);
    talk->ShowMessage(
        "...", 0, 0, " ", BALLOON_TYPE::NORMAL, [] {}, [] {});
    EXPECT_NEAR(Hear(), 0, 0.001f);
}

TEST_F(CampusTalkTest, ARewardWithoutAnEffectCallsBackAtOnce) {
    LoadEvent();
    const Ref<SceneObject> root = SceneObject::Create("effects");
    const Ref<CampusEffectController> effects = root->AddComponent<CampusEffectController>();
    bool isDone = false;
    effects->Play(*CampusEventTable::List()[0], 0, 0, [&] { isDone = true; });
    EXPECT_TRUE(isDone) << "a card";
}

// The coin closes on its counter, at (200 + 100, 50) in the layer's units, whatever the scale above them.
TEST_F(CampusTalkTest, ACoinFliesToItsCounterUnderAScaledLayer) {
    const Ref<SceneObject> root = Build(R"(
<Widget name="root" scale="0.5" with="campus.CampusAcquireEffectManager" acquireEffectUI="icon"
        freeEndTarget="bar/freeIcon" billingEndTarget="bar/freeIcon" friendPointEndTarget="bar/freeIcon"
        battleMedalEndTarget="bar/freeIcon">
  <Widget name="bar" x="200"><Widget name="freeIcon" pos="100 50"/></Widget>
  <Widget name="icon" with="campus.CampusAcquireEffectItemUI" iconUI="sprite" particleSystem="sparkle">
    <Sprite name="sprite"/><ParticleSystem name="sparkle" loop="true"/>
  </Widget>
</Widget>)");
    const Ref<CampusAcquireEffectManager> manager = root->GetComponent<CampusAcquireEffectManager>();
    manager->Play(CampusAcquireType::FREE, 1, 0, 0, [] {});
    StepSeconds(1.3f);
    const auto icons = root->GetComponentsInChildren<CampusAcquireEffectItemUI>();
    const auto coin = std::ranges::find_if(icons, &CampusAcquireEffectItemUI::IsActive);
    ASSERT_NE(coin, icons.end());
    EXPECT_LT(glm::distance(Vec2((*coin)->LocalPosition()), Vec2(300, 50)), 10.f);
    const Ref<ParticleSystem> sparkle = (*coin)->FindComponent<ParticleSystem>("sparkle");
    EXPECT_TRUE(sparkle->IsEmitting()) << "a flying coin sparkles";
    StepSeconds(0.5f);
    EXPECT_FALSE((*coin)->IsActive());
    EXPECT_FALSE(sparkle->IsEmitting()) << "a parked coin does not";
}

// As a talk starts the header rises by 60 and the currency bar by 80, over half a second of real time, and
// the arrows go; as it ends they come back to where the layout put them.
TEST_F(CampusTalkTest, TheHeaderSlidesAwayForATalkAndBack) {
    const Ref<SceneObject> root = Build(R"(
<Widget name="front" with="campus.FrontUIController" headerUI="header" currencyBase="currencies" arrowUI="arrows"
        freeUI="n" billingUI="n" friendPointUI="n" battleMedalUI="n" titleUI="n" backButtonEvent="back">
  <Widget name="header" y="200" with="UIDefaultPosition"/>
  <Widget name="currencies" y="-100" with="UIDefaultPosition"/>
  <Widget name="arrows"/>
  <Label name="n"/>
  <Widget name="back" with="Collider UIButtonEvent"/>
</Widget>)");
    const Ref<FrontUIController> front = root->GetComponent<FrontUIController>();
    const Ref<SceneNode> header = root->Find("header"), currencies = root->Find("currencies");
    const struct {
        bool isShow;
        float headerY, currencyY;
    } cases[] = {{false, 260, -20}, {true, 200, -100}};
    for (const auto& c : cases) {
        int done = 0;
        front->PlayDispAnimation(c.isShow, [&] { ++done; });
        EXPECT_EQ(root->Find("arrows")->IsActiveSelf(), c.isShow);
        StepSeconds(0.25f);
        EXPECT_EQ(done, 0);
        StepSeconds(0.5f);
        EXPECT_EQ(done, 1) << c.isShow;
        EXPECT_FLOAT_EQ(header->LocalPosition().y, c.headerY) << c.isShow;
        EXPECT_FLOAT_EQ(currencies->LocalPosition().y, c.currencyY) << c.isShow;
    }
}

// Currency ids 1 to 4 (free, friend points, paid, battle medals) each have their counter and their icon; an
// item has an icon of its own, and a kind beyond the table none.
TEST_F(CampusTalkTest, EachRewardFliesAsItsOwnIcon) {
    const Ref<SceneObject> root = Build(R"(
<Widget name="icon" with="campus.CampusAcquireEffectItemUI" iconUI="sprite" particleSystem="sparkle">
  <Sprite name="sprite"/><ParticleSystem name="sparkle"/>
</Widget>)");
    CampusAcquireEffectItemUI& icon = *root->GetComponent<CampusAcquireEffectItemUI>();
    const Ref<Sprite> sprite = root->FindComponent<Sprite>("sprite");
    const struct {
        const char* currencyId;
        CampusAcquireType type;
        const char* sprite;
    } cases[] = {{"1", CampusAcquireType::FREE, "icon_campus_coin"},
                 {"2", CampusAcquireType::FRIEND_POINT, "icon_campus_friend"},
                 {"3", CampusAcquireType::BILLING, "icon_campus_daiya"},
                 {"4", CampusAcquireType::BATTLE_MEDAL, "icon_campus_battlemedal"},
                 {nullptr, CampusAcquireType::ITEM, "icon_campus_item"},
                 {nullptr, static_cast<CampusAcquireType>(7), ""}};
    for (const auto& c : cases) {
        if (c.currencyId) {
            const RewardData reward(REWARD_TYPE::CURRENCY, c.currencyId, 50, false);
            EXPECT_EQ(CampusEffectController::GetCurrencyType(reward), c.type) << c.currencyId;
        }
        sprite->SetSpriteName("before");
        CampusAcquireEffectManager::SetAcquireSprite(c.type, icon);
        EXPECT_EQ(sprite->SpriteName(), c.sprite);
    }
}

// Twelve items from a pool of ten: the pool grows to twelve, and the items hop without flying anywhere.
// Completing a flight at once runs every icon's follow-up then and there.
TEST_F(CampusTalkTest, ItemsGrowThePoolAndACompletedFlightCallsBackAtOnce) {
    const Ref<SceneObject> root = Build(R"(
<Widget name="root" with="campus.CampusAcquireEffectManager" acquireEffectUI="icon" freeEndTarget="target"
        billingEndTarget="target" friendPointEndTarget="target" battleMedalEndTarget="target">
  <Widget name="target" pos="300 200"/>
  <Widget name="icon" with="campus.CampusAcquireEffectItemUI" iconUI="sprite" particleSystem="sparkle">
    <Sprite name="sprite"/><ParticleSystem name="sparkle" loop="true"/>
  </Widget>
</Widget>)");
    const Ref<CampusAcquireEffectManager> manager = root->GetComponent<CampusAcquireEffectManager>();
    ASSERT_EQ(manager->PoolSize(), 10);
    int itemsDone = 0;
    manager->Play(CampusAcquireType::ITEM, 12, 0, 0, [&] { ++itemsDone; });
    EXPECT_EQ(manager->PoolSize(), 12);
    StepSeconds(0.9f);
    for (const auto& icon : root->GetComponentsInChildren<CampusAcquireEffectItemUI>()) {
        if (!icon->IsActive()) continue;
        EXPECT_LT(icon->LocalPosition().y, 150.f) << "no item flies to a counter";
    }
    StepSeconds(5);
    EXPECT_EQ(itemsDone, 1) << "once, after the last item";
    EXPECT_EQ(manager->CanUseAcquireEffectList().size(), 12u);

    int coinsDone = 0;
    manager->Play(CampusAcquireType::FREE, 3, 0, 0, [&] { ++coinsDone; });
    StepSeconds(0.5f);
    ASSERT_EQ(coinsDone, 0);
    manager->Complete(false);
    EXPECT_EQ(coinsDone, 1);
    EXPECT_EQ(manager->CanUseAcquireEffectList().size(), 12u) << "every icon parked";
}

// Coins that land together sound the counter's cue once; a flight completed as the area is left sounds
// nothing, and still calls back.
TEST_F(CampusTalkTest, CoinsLandingTogetherSoundOnceAndALeftFlightIsSilent) {
    test::SoundEffects sounds("SE", {"get"}, "COMMON_GET,SE,get,\n");
    const Ref<SceneObject> root = Build(R"(
<Widget name="root" with="campus.CampusAcquireEffectManager" acquireEffectUI="icon" playIntervalRange="0 0"
        freeEndTarget="target" billingEndTarget="target" friendPointEndTarget="target"
        battleMedalEndTarget="target">
  <Widget name="target" pos="300 200"/>
  <Widget name="icon" with="campus.CampusAcquireEffectItemUI" iconUI="sprite" particleSystem="sparkle">
    <Sprite name="sprite"/><ParticleSystem name="sparkle" loop="true"/>
  </Widget>
</Widget>)");
    const Ref<CampusAcquireEffectManager> manager = root->GetComponent<CampusAcquireEffectManager>();
    int frame = 0;
    const auto play = [&](float seconds) {
        for (const int end = frame + static_cast<int>(seconds * 60); frame < end;) {
            StepFrames();
            sounds.Listen(static_cast<float>(++frame) / 60.f);
        }
    };
    int done = 0;
    manager->Play(CampusAcquireType::FREE, 3, 0, 0, [&] { ++done; });
    play(2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(sounds.StartsOf("get").Count(), 1) << "three coins within 0.1 s";

    manager->Play(CampusAcquireType::FREE, 3, 0, 0, [&] { ++done; });
    play(0.5f);
    manager->Complete(true);
    play(2);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(sounds.StartsOf("get").Count(), 1) << "no cue for a flight cut short";
}

// The count grows about its centre while it pulses, and stands at its right edge, where it was, after.
TEST_F(CampusTalkTest, ACounterPulsesAboutItsCentreAndComesBackToItsPlace) {
    const Ref<SceneObject> root = Build(R"(
<Widget name="free" with="campus.AddRewardEffectUI" valueLabelUI="count" addCountLabelUI="add" maxSpriteUI="max">
  <Label name="count" size="90 28" pivot="Right" x="60"/>
  <Label name="add" size="90 24"/>
  <Label name="max" text="MAX" size="60 22"/>
</Widget>)");
    const Ref<Label> count = root->FindComponent<Label>("count");
    const Rect before = count->GetLocalRect();
    root->GetComponent<AddRewardEffectUI>()->Play(12500, 500, false);
    EXPECT_EQ(count->GetPivot(), Pivot::Center);
    EXPECT_EQ(count->GetLocalRect().Min(), before.Min()) << "the label stays where it is";

    StepSeconds(2.f);
    EXPECT_EQ(count->GetPivot(), Pivot::Right);
    EXPECT_EQ(count->GetLocalPositionX(), 60.f);
    EXPECT_FALSE(root->Find("add")->IsActiveSelf());
}

/// No area, or an area without its event, is bad data: it throws, and the error dialog leads to the title.
TEST(CampusResources, NoAreaOrAnAreaWithoutAnEventThrows) {
    LoadEvent();
    for (const Ptr<CampusAreaData>& area : {Ptr<CampusAreaData>(), CampusAreaDataExt::CreateDummyData(404)}) {
        bool isDone = false;
        EXPECT_ANY_THROW(CampusResourceLoader::Load(area, [&](Ptr<CampusResourceData>) { isDone = true; }));
        EXPECT_FALSE(isDone);
        CampusResourceLoader::Clear();
    }
}

} // namespace
} // namespace kelm::campus
