#include "content/bundles/rig_2d_loader.h"
#include "master/texts/system_text.h"
#include "platform/animation/animator.h"
#include "platform/assets/assets.h"
#include "platform/scene/layout.h"
#include "platform/scene/time.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "produce/lesson/acquire_effect_ui.h"
#include "produce/lesson/acquire_ui.h"
#include "produce/lesson/lesson_process_controller.h"
#include "produce/lesson/lesson_result_ui.h"
#include "produce/lesson/member_rig_2d_ui.h"
#include "produce/lesson/member_rig_2d_ui_list.h"
#include "support/player_test.h"
#include "support/scene_test.h"
#include "support/sound_effects.h"
#include "support/widget_test.h"
#include "ui/effects/animation_players.h"
#include "ui/idols/rig_2d_object.h"
#include "userdata/managers/mng_lesson_data.h"
#include "userdata/managers/mng_quest_data.h"

namespace kelm::lesson {
namespace {

constexpr string_view CONTROLLER = R"(
<Widget name="controller" with="lesson.LessonProcessController Rig2DLoader" memberRig2DUIList="figures"
        lessonResultUI="report" scale="0.5">
  <Widget name="figures" with="lesson.MemberRig2DUIList" memberUIContainer.grid="grid"
          memberUIContainer.original="member">
    <Grid name="grid" cell="100 0"/>
    <lesson.MemberRig2DUI name="member" loader="controller" acquireEffectUI="acquireEffectUI" active="false">
      <UIRig2DObject name="rigUI"/>
      <Animator name="successEffect" controller="verdict.controller" with="AnimeEventHandler" root="."/>
      <Animator name="failureEffect" controller="verdict.controller" with="AnimeEventHandler" root="."/>
    </lesson.MemberRig2DUI>
  </Widget>
  <Widget name="report" with="lesson.LessonResultUI" lineLabelUIList="line*">
    <Label name="titleLabelUI"/>
    <Repeat count="4"><Label name="line$i"/></Repeat>
  </Widget>
  <Widget name="acquireUI" with="lesson.AcquireUI" pos="100 50">
    <Repeat each="vocalStarUI, danceStarUI, styleStarUI, cardUI, itemUI">
      <lesson.AcquireElemUI name="$item" x="${i*50}" onceScaleUI="labelUI"><Label name="labelUI" with="UIOnceScale"/></lesson.AcquireElemUI>
    </Repeat>
  </Widget>
  <Widget name="acquireAddUI" with="lesson.AcquireAddUI">
    <Repeat each="vocalStarUI, danceStarUI, styleStarUI, cardUI, itemUI">
      <lesson.AcquireAddElemUI name="$item" onceScaleUI="labelUI"><Label name="labelUI" with="UIOnceScale"/></lesson.AcquireAddElemUI>
    </Repeat>
  </Widget>
  <Widget name="acquireEffectUI" with="lesson.AcquireEffectUI">
    <Widget name="acquireEffectManager" with="lesson.AcquireEffectManager" acquireEffectUI="icon"
            starVocalEndTarget="acquireUI/vocalStarUI" starDanceEndTarget="acquireUI/danceStarUI"
            starStyleEndTarget="acquireUI/styleStarUI" cardEndTarget="acquireUI/cardUI" itemEndTarget="acquireUI/itemUI">
      <Sprite name="icon" with="lesson.AcquireEffectItemUI" iconUI="." particleSystem="sparkle"><ParticleSystem name="sparkle"/></Sprite>
    </Widget>
  </Widget>
</Widget>)";

/// The offline player after the first lesson of the first course, and the presentation of its results.
class LessonPresentationTest : public OfflinePlayerTest {
protected:
    LessonPresentationTest() {
        Frame::Reset();
        m_assets = MakeMemorySource(
            {{"verdict.controller", R"(<State name="pop"><Event time="0.5" value="END"/></State>)"},
             {"figure.controller", R"(<Controller>
                <State name="idle" loop="true" length="2"/><State name="vocal_lesson" loop="true" length="2"/>
                <State name="success" loop="true" length="2"/><State name="failure" loop="true" length="2"/>
              </Controller>)"}});
        Assets::Mount(m_assets);
        MngLessonData::SendQuestReceive(FindAtId(MngQuestData::List(), 100101000u), nullptr, [] {});
        // The lesson's own draws, whatever the making of the player drew before them: a first lesson that
        // adds to the stack.
        Random::Seed(1);
        MngLessonData::SendQuestLesson([this](const Ptr<LessonData>& before) { m_before = before; });
        const Bytes xml(CONTROLLER.begin(), CONTROLLER.end());
        m_controller =
            Layout::Decode({"test.xml", xml})->Instantiate(nullptr)->GetComponent<LessonProcessController>();
    }
    ~LessonPresentationTest() override {
        Frame::Reset();
        Assets::Unmount(m_assets);
    }

    struct Counters {
        Ref<AcquireEffectUI> effect;
        Ref<AcquireUI> totals;
        Ref<AcquireAddUI> added;
    };
    /// The effect and both rows of counters, wired as the scene wires them; each arrival is noted in `moved`.
    Counters CountArrivals(List<std::pair<LessonAcquireType, u32>>& moved) const {
        const Counters counters{m_controller->GetComponentInChildren<AcquireEffectUI>(),
                                m_controller->GetComponentInChildren<AcquireUI>(),
                                m_controller->GetComponentInChildren<AcquireAddUI>()};
        counters.effect->mMoved += [&moved, counters](const AcquireEffectData& data) {
            moved.emplace_back(data.m_type, data.m_num);
            counters.totals->Add(data);
            counters.added->Add(data);
        };
        return counters;
    }

    Ptr<AssetSource> m_assets;
    Ptr<LessonData> m_before;
    Ref<LessonProcessController> m_controller;
};

// Each member shows for 1 s and stands 2 s more: five take 15 s, and without the automatic progress the
// presentation waits on the first member until a tap moves it on.
TEST_F(LessonPresentationTest, MembersFollowEachOtherOnlyWithTheAutomaticProgress) {
    ASSERT_TRUE(m_before && m_controller);
    for (const bool isAuto : {true, false}) {
        bool isCompleted = false;
        m_controller->PlayAll({m_before}, isAuto, [&] { isCompleted = true; });
        StepSeconds(14.8f);
        EXPECT_FALSE(isCompleted) << isAuto;
        EXPECT_EQ(m_controller->IsNotCompleted(), !isAuto) << isAuto;
        StepSeconds(0.4f);
        EXPECT_EQ(isCompleted, isAuto) << isAuto;
        EXPECT_EQ(m_controller->IsCompleted(), isAuto) << isAuto;
    }

    // By taps: the fifth tap presents the last member, and the one after completes.
    int completions = 0;
    m_controller->PlayAll({m_before}, false, [&] { ++completions; });
    for (int tap = 0; tap < 4; ++tap) m_controller->PlayMemberEffect();
    EXPECT_TRUE(m_controller->IsCompleted());
    EXPECT_EQ(completions, 0);
    m_controller->PlayMemberEffect();
    m_controller->PlayMemberEffect();
    EXPECT_EQ(completions, 1) << "once";
}

// The turn's added items and cards are told in the window of one member only: the one on whom the stack
// falls.
TEST_F(LessonPresentationTest, OnlyOneMembersWindowTellsOfTheTurnsAddedItemsAndCards) {
    const Ptr<LessonData> after = MngLessonData::Data();
    ASSERT_GT(after->ItemAddNum() + after->CardAddNum(), 0u) << "the first lesson adds to the stack";
    const auto shownLines = [&] {
        long shown = 0;
        for (int line = 0; line < 4; ++line)
            shown += !m_controller->GetSceneObject()
                          ->Find("report/line" + std::to_string(line))
                          ->GetComponent<Label>()
                          ->Text()
                          .empty();
        return shown;
    };
    m_controller->PlayAll({m_before}, false, [] {});
    int withStack = 0;
    for (int index = 0; index < 5; ++index) {
        if (index > 0) m_controller->PlayMemberEffect();
        const string plain = after->MemberList()[index]->GetResultText(*m_before, nullptr, 0, 0);
        const long plainLines = std::ranges::count(plain, '\n') + 1;
        withStack += shownLines() == plainLines + 1;
        EXPECT_LE(shownLines() - plainLines, 1) << index;
    }
    EXPECT_EQ(withStack, 1);
}

// A result longer than the window shows its first four lines; a shorter one leaves the rest empty.
TEST_F(LessonPresentationTest, TheWindowShowsTheFirstFourLinesOfAResult) {
    const Ref<LessonResultUI> report = m_controller->GetComponentInChildren<LessonResultUI>();
    const auto lines = [&] {
        List<string> shown;
        for (int line = 0; line < 4; ++line)
            shown.push_back(m_controller->GetSceneObject()
                                ->Find("report/line" + std::to_string(line))
                                ->GetComponent<Label>()
                                ->Text());
        return shown;
    };
    for (const auto& [menu, shown] :
         {std::pair("one<br>two<br>three<br>four<br>five", List<string>{"one", "two", "three", "four"}),
          std::pair("one<br>two", List<string>{"one", "two", "", ""})}) {
        SystemTextIdExt::Clear();
        SystemTextTable::LoadFromCsv(fmt::format("LESSON_RESULT_WINDOW,LESSON_MENU,{}\n", menu));
        report->SetDisp(*m_before, nullptr, *MngLessonData::Data()->MemberData1(), 0, 0);
        EXPECT_EQ(lines(), shown) << menu;
    }
}

// At the fastest lesson speed the five members take a sixth of their 15 s: 2.5 s of real time.
TEST_F(LessonPresentationTest, AtSixTimesTheSpeedTheMembersTakeTwoAndAHalfSeconds) {
    Time::SetTimeScale(6);
    StepFrames();
    bool isCompleted = false;
    m_controller->PlayAll({m_before}, true, [&] { isCompleted = true; });
    StepSeconds(2.45f);
    EXPECT_FALSE(isCompleted);
    StepSeconds(0.1f);
    EXPECT_TRUE(isCompleted);
    Time::SetTimeScale(1);
}

// Each lesson has its motion, a mixed one any of its three, drawn at each call; a lesson that the table lacks
// has none. The sample lessons 1 to 8 are the menus in their order.
TEST_F(LessonPresentationTest, AMemberTakesUpTheMotionOfHerLesson) {
    const Ref<MemberRig2DUI> figure = m_controller->GetComponentInChildren<MemberRig2DUIList>()->List()[0];
    const auto motion = [&](u32 lessonId) {
        LessonMemberDataP data;
        data.lesson_id = lessonId;
        return figure->GetAnimationName({m_before}, LessonMemberData(0, New<LessonMemberDataP>(data)));
    };
    for (const auto& [lessonId, name] : {std::pair<u32, string_view>(1, "vocal_lesson"),
                                         {2, "hard_vocal_lesson"},
                                         {3, "dance_lesson"},
                                         {4, "hard_dance_lesson"},
                                         {5, "style_lesson"},
                                         {6, "hard_style_lesson"},
                                         {99, ""}})
        EXPECT_EQ(motion(lessonId), name) << lessonId;
    for (const auto& [lessonId, names] : {std::pair(7u, MemberRig2DUI::MIX_ANIMATION_NAME_LIST),
                                          {8u, MemberRig2DUI::HARD_MIX_ANIMATION_NAME_LIST}}) {
        std::set<string> drawn;
        for (int call = 0; call < 30; ++call) drawn.insert(motion(lessonId));
        EXPECT_EQ(drawn, std::set<string>(names.begin(), names.end())) << lessonId;
    }
}

// A success and a failure each have their motion and their mark; a great success, like no result, has neither
// and goes on with the member's lesson.
TEST_F(LessonPresentationTest, AFigureShowsASuccessOrAFailureAndAnyOtherResultAsHerLesson) {
    const Ref<MemberRig2DUI> figure = m_controller->GetComponentInChildren<MemberRig2DUIList>()->List()[0];
    const Ref<UIRig2DObject> rig = figure->GetSceneObject()->FindComponent<UIRig2DObject>("rigUI");
    constexpr string_view FIGURE =
        R"(<Object><Animator name="body" controller="figure.controller"/></Object>)";
    rig->Setting(
        New<NewRig2DData>(NewRig2DData{Layout::Decode({"figure.xml", Bytes(FIGURE.begin(), FIGURE.end())})}));
    const Ref<Animator> animator = rig->GetComponentInChildren<Animator>();
    const auto mark = [&](string_view name) {
        return figure->GetSceneObject()->FindComponent<AnimeEventHandler>(name)->IsPlaying();
    };
    test::SoundEffects sounds("LESSON", {"success", "failure"},
                              "LESSON_SUCCESS,LESSON,success,\nLESSON_FAILURE,LESSON,failure,\n");
    // By the success type's number.
    const struct {
        int successType;
        string_view motion;
        bool isSuccessMark, isFailureMark;
        List<string_view> heard;
    } cases[] = {{0, "vocal_lesson", false, false, {}},
                 {1, "failure", false, true, {"failure"}},
                 {2, "success", true, false, {"success"}},
                 {3, "vocal_lesson", false, false, {}}};
    for (const auto& each : cases) {
        LessonMemberDataP data;
        data.lesson_id = 1;
        data.lesson_success_type = static_cast<SUCCESS_TYPE>(each.successType);
        figure->StopResultEffect();
        rig->Play("idle", true, 0);
        figure->PlayResultEffect(*MngLessonData::Data(), LessonMemberData(0, New<LessonMemberDataP>(data)),
                                 false);
        sounds.Forget();
        StepFrames();
        sounds.Listen(0);
        EXPECT_THAT(Select(sounds.Cues(), [](const auto& cue) { return string_view(cue.first); }),
                    testing::ElementsAreArray(each.heard))
            << each.successType;
        EXPECT_TRUE(animator->CurrentState().Is(AnimatorId(each.motion).hash)) << each.successType;
        EXPECT_EQ(mark("successEffect"), each.isSuccessMark) << each.successType;
        EXPECT_EQ(mark("failureEffect"), each.isFailureMark) << each.successType;
    }
}

// A place whose member has no card is left without an idol, but is shown with the others and, when her turn
// comes, shows how her lesson went.
TEST_F(LessonPresentationTest, AFigureWithoutACardIsShownWithTheOthersAndShowsHerResult) {
    LessonDataP data = MngLessonData::Data()->Data();
    LessonMemberDataP third = *data.member_data3;
    third.card_uniqid = 0;
    third.lesson_success_type = SUCCESS_TYPE::NORMAL;
    data.member_data3 = third;
    const LessonData course(New<LessonDataP>(std::move(data)));
    ASSERT_FALSE(course.MemberList()[2]->CardData());
    const Ref<MemberRig2DUIList> list = m_controller->GetComponentInChildren<MemberRig2DUIList>();
    list->SetInitDisp(course);
    list->SetShown(true);
    for (int index = 0; index < 5; ++index) EXPECT_TRUE(list->List()[index]->IsActiveSelf()) << index;
    const Ref<SceneObject> place = list->List()[2]->GetSceneObject();
    EXPECT_FALSE(place->FindComponent<UIRig2DObject>("rigUI")->GetComponentInChildren<Animator>(true));

    list->PlayIdolEffect({m_before});
    list->PlayResultEffect(2, true, course, {});
    StepFrames();
    EXPECT_TRUE(place->FindComponent<AnimeEventHandler>("successEffect")->IsPlaying());
}

// A tap cuts the running member short: the next starts at once and stops the marks of the one before, and
// the cut sequence no longer moves the presentation on.
TEST_F(LessonPresentationTest, ATapDuringTheThirdMemberStartsTheFourthAtOnce) {
    const Ref<MemberRig2DUIList> list = m_controller->GetComponentInChildren<MemberRig2DUIList>();
    const auto marked = [&](int index) {
        const Ref<SceneObject> figure = list->List()[index]->GetSceneObject();
        return figure->FindComponent<AnimeEventHandler>("successEffect")->IsPlaying() ||
               figure->FindComponent<AnimeEventHandler>("failureEffect")->IsPlaying();
    };
    const auto hasMark = [&](int index) {
        const SUCCESS_TYPE type = MngLessonData::Data()->MemberList()[index]->SuccessType();
        return type == SUCCESS_TYPE::NORMAL || type == SUCCESS_TYPE::FAILURE;
    };
    bool isCompleted = false;
    m_controller->PlayAll({m_before}, true, [&] { isCompleted = true; });
    StepSeconds(6.2f);
    EXPECT_EQ(marked(2), hasMark(2));
    m_controller->PlayMemberEffect();
    StepFrames();
    EXPECT_FALSE(marked(2));
    EXPECT_EQ(marked(3), hasMark(3));
    // The fourth and the fifth take their whole time from the tap: 6 s.
    StepSeconds(5.9f);
    EXPECT_FALSE(isCompleted);
    StepSeconds(0.2f);
    EXPECT_TRUE(isCompleted);
}

// Card icons fly one for one, the eleventh from a pool that grows, and are parked out of sight on arrival.
TEST_F(LessonPresentationTest, IconsFlyOneForOneFromAPoolThatGrows) {
    const Ref<AcquireEffectManager> manager = m_controller->GetComponentInChildren<AcquireEffectManager>();
    const auto flying = [&] {
        return std::ranges::count_if(manager->GetComponentsInChildren<AcquireEffectItemUI>(true),
                                     [](const Ref<AcquireEffectItemUI>& icon) { return icon->IsActive(); });
    };
    bool isCompleted = false;
    manager->Play(LessonAcquireType::CARD, 11, {}, [&] { isCompleted = true; });
    EXPECT_EQ(flying(), 11);
    StepSeconds(1.3f);
    EXPECT_FALSE(isCompleted) << "before the last icon";
    StepSeconds(0.5f);
    EXPECT_TRUE(isCompleted);
    EXPECT_EQ(flying(), 0);
    for (const auto& icon : manager->GetComponentsInChildren<AcquireEffectItemUI>(true)) {
        if (!icon->IsActiveSelf()) continue; // the template
        EXPECT_EQ(icon->LocalPosition().y, 9999);
    }

    isCompleted = false;
    manager->Play(LessonAcquireType::ITEM, 0, {}, [&] { isCompleted = true; });
    EXPECT_TRUE(isCompleted) << "nothing to fly";

    // A lone icon sets off at once and closes on its counter, at (100 + 4 * 50, 50) in the layout's units,
    // whatever the scale above them.
    manager->Play(LessonAcquireType::ITEM, 1, {}, [] {});
    StepSeconds(1.3f);
    const auto icons = manager->GetComponentsInChildren<AcquireEffectItemUI>();
    const auto lone = std::ranges::find_if(icons, &AcquireEffectItemUI::IsActive);
    ASSERT_NE(lone, icons.end());
    EXPECT_LT(glm::distance(Vec2((*lone)->LocalPosition()), Vec2(300, 50)), 10.f);
}

// The counters grow by what has arrived, as the scene counts it: the totals by the amount, the turn's row
// with a plus. A kind that gains nothing keeps its turn's counter empty, and a clearing takes the icons away
// uncounted.
TEST_F(LessonPresentationTest, TheCountersGrowByWhatHasArrivedAndNotAfterAClearing) {
    List<std::pair<LessonAcquireType, u32>> moved;
    const auto [effect, totals, added] = CountArrivals(moved);
    const auto label = [&](const Ref<CachableBehaviour>& row, string_view counter) {
        return row->GetSceneObject()->Find(string(counter) + "/labelUI")->GetComponent<Label>()->Text();
    };
    const Ptr<LessonData> course = MngLessonData::Data();
    totals->SetDisp(*course);
    added->SetDisp();
    const string cardTotal = label(totals, "cardUI"), itemTotal = label(totals, "itemUI");
    const u32 cards = course->CardAddNum(), items = course->ItemAddNum();
    ASSERT_GT(cards + items, 0u);

    effect->PlayStackEffect(*course, {});
    StepSeconds(1.2f);
    EXPECT_TRUE(moved.empty()) << "in flight";
    StepSeconds(3);
    std::ranges::sort(moved); // in the order of arrival
    List<std::pair<LessonAcquireType, u32>> expected;
    if (cards > 0) expected.emplace_back(LessonAcquireType::CARD, cards);
    if (items > 0) expected.emplace_back(LessonAcquireType::ITEM, items);
    EXPECT_EQ(moved, expected) << "none for a kind without gain";
    struct Case {
        string_view counter;
        u32 gain;
        string total;
    };
    for (const Case& row : {Case{"cardUI", cards, cardTotal}, Case{"itemUI", items, itemTotal}}) {
        EXPECT_EQ(label(totals, row.counter), std::to_string(std::stoul(row.total) + row.gain))
            << row.counter;
        EXPECT_EQ(label(added, row.counter), row.gain > 0 ? "+" + std::to_string(row.gain) : "")
            << row.counter;
    }

    moved.clear();
    effect->PlayStackEffect(*course, {});
    StepSeconds(0.3f);
    effect->Complete();
    StepSeconds(3);
    EXPECT_TRUE(moved.empty()) << "cleared";

    added->SetDisp();
    EXPECT_EQ(label(added, "cardUI"), "");
    const Ptr<LessonMemberData> member = course->MemberList()[0];
    effect->PlayStarEffect(*member, {});
    StepSeconds(4);
    std::ranges::sort(moved);
    EXPECT_EQ(moved, (List<std::pair<LessonAcquireType, u32>>{
                         {LessonAcquireType::VOCAL_STAR, member->StarData()->VocalStar()},
                         {LessonAcquireType::DANCE_STAR, member->StarData()->DanceStar()},
                         {LessonAcquireType::STYLE_STAR, member->StarData()->StyleStar()}}))
        << "stars are told even for none";
}

// A kind that gains nothing flies no icon and leaves both its counters still: no number, no pulse, no plus.
// Stars split by the sizes 25, 5 and 1, so that 12 dance points fly as four stars.
TEST_F(LessonPresentationTest, AKindThatGainsNothingFliesNoIconAndLeavesItsCountersStill) {
    LessonAcquireEffectStarTable::LoadFromCsv("l,25\nm,5\ns,1");
    const Ref<AcquireEffectManager> manager = m_controller->GetComponentInChildren<AcquireEffectManager>();
    List<std::pair<LessonAcquireType, u32>> moved;
    const auto [effect, totals, added] = CountArrivals(moved);
    static constexpr string_view COUNTERS[] = {"vocalStarUI", "danceStarUI", "styleStarUI", "cardUI",
                                               "itemUI"};
    static constexpr string_view SPRITES[] = {"icon_dropstar_vocal_l", "icon_dropstar_dance_l",
                                              "icon_dropstar_style_l", "icon_dropitem_card",
                                              "icon_dropitem_item"};
    const auto labelOf = [&](const Ref<CachableBehaviour>& row, string_view counter) {
        return row->GetSceneObject()->Find(string(counter) + "/labelUI")->GetComponent<Label>();
    };
    LessonDataP stack = MngLessonData::Data()->Data();
    stack.card_add_num = 0;
    stack.item_add_num = 2;
    const LessonData course(New<LessonDataP>(stack));
    LessonMemberDataP stars;
    stars.star_data = {.vocal_star = 0, .dance_star = 12, .style_star = 0};
    const LessonMemberData member(0, New<LessonMemberDataP>(stars));
    using Type = LessonAcquireType;
    const struct {
        string_view name;
        std::function<void()> play;
        std::array<u32, 5> gains;
        std::array<int, 5> icons;
        List<std::pair<Type, u32>> moved;
    } cases[] = {{"card 0, item 2",
                  [&] { effect->PlayStackEffect(course, {}); },
                  {0, 0, 0, 0, 2},
                  {0, 0, 0, 0, 2},
                  {{Type::ITEM, 2}}},
                 {"stars 0, 12, 0",
                  [&] { effect->PlayStarEffect(member, {}); },
                  {0, 12, 0, 0, 0},
                  {0, 4, 0, 0, 0},
                  {{Type::VOCAL_STAR, 0}, {Type::DANCE_STAR, 12}, {Type::STYLE_STAR, 0}}}};
    for (const auto& each : cases) {
        moved.clear();
        totals->SetDisp(course);
        added->SetDisp();
        std::array<string, 5> before;
        for (size_t i = 0; i < 5; ++i) before[i] = labelOf(totals, COUNTERS[i])->Text();
        each.play();
        std::array<int, 5> icons{};
        for (const auto& icon : manager->GetComponentsInChildren<AcquireEffectItemUI>())
            if (icon->IsActive())
                for (size_t i = 0; i < 5; ++i)
                    icons[i] += icon->GetComponentInChildren<Sprite>()->SpriteName() == SPRITES[i];
        EXPECT_EQ(icons, each.icons) << each.name;
        std::array<bool, 5> pulsed{};
        for (int frame = 0; frame < 240; ++frame) {
            StepFrames();
            for (size_t i = 0; i < 5; ++i)
                pulsed[i] |= labelOf(totals, COUNTERS[i])->LocalScale().x != 1 ||
                             labelOf(added, COUNTERS[i])->LocalScale().x != 1;
        }
        std::ranges::sort(moved);
        EXPECT_EQ(moved, each.moved) << each.name;
        for (size_t i = 0; i < 5; ++i) {
            const u32 gain = each.gains[i];
            EXPECT_EQ(labelOf(totals, COUNTERS[i])->Text(), std::to_string(std::stoul(before[i]) + gain))
                << each.name << " " << COUNTERS[i];
            EXPECT_EQ(labelOf(added, COUNTERS[i])->Text(), gain > 0 ? "+" + std::to_string(gain) : "")
                << each.name << " " << COUNTERS[i];
            EXPECT_EQ(pulsed[i], gain > 0) << each.name << " " << COUNTERS[i];
        }
    }
}

// The icons follow the lesson's speed: at 6 the whole flight of a lone icon, 0.6 s of hop, 0.15 s of pause
// and 0.6 s of flight, takes a sixth of its 1.35 s.
TEST_F(LessonPresentationTest, AtLessonSpeedSixAFlightTakesASixthOfItsTime) {
    const Ref<AcquireEffectManager> manager = m_controller->GetComponentInChildren<AcquireEffectManager>();
    Time::SetTimeScale(6);
    StepFrames();
    bool isCompleted = false;
    manager->Play(LessonAcquireType::CARD, 1, {}, [&] { isCompleted = true; });
    StepSeconds(0.2f);
    EXPECT_FALSE(isCompleted);
    StepSeconds(0.05f);
    EXPECT_TRUE(isCompleted);
    Time::SetTimeScale(1);
}

// Icons that land within 0.1 s of the arrival sound land silently; the first to land after that sounds again.
// The tenth of a second is the lesson's time: at lesson speed 6 it passes in a sixtieth of a second, which
// the frames here take in six.
TEST_F(LessonPresentationTest, ArrivalsSoundAtMostOnceInATenthOfASecond) {
    test::SoundEffects sounds("LESSON", {"get"}, "COMMON_GET,LESSON,get,\n");
    const Ref<AcquireEffectManager> manager = m_controller->GetComponentInChildren<AcquireEffectManager>();
    const auto flying = [&] {
        return std::ranges::count_if(manager->GetComponentsInChildren<AcquireEffectItemUI>(true),
                                     [](const Ref<AcquireEffectItemUI>& icon) { return icon->IsActive(); });
    };
    for (const float speed : {1.f, 6.f}) {
        SCOPED_TRACE(fmt::format("lesson speed {}", speed));
        Time::SetTimeScale(speed);
        sounds.Forget();
        StepSeconds(1); // the last lock of the speed before
        manager->Play(LessonAcquireType::CARD, 20, {}, [] {});
        // In the lesson's seconds, a sixtieth of one a frame.
        List<float> landings;
        for (int frame = 1, left = 20; left > 0 && frame < 600; ++frame) {
            Frame::Step(TEST_FRAME_SECONDS / speed, false);
            const float seconds = float(frame) * TEST_FRAME_SECONDS;
            sounds.Listen(seconds);
            if (const int now = int(flying()); std::exchange(left, now) > now) landings.push_back(seconds);
        }
        const List<float> heard = sounds.StartsOf("get");
        ASSERT_FALSE(heard.empty());
        EXPECT_LT(heard.Count(), landings.Count()) << "twenty icons land closer together than that";
        optional<float> lastHeard;
        for (const float landing : landings) {
            const bool isHeard = std::ranges::count(heard, landing) == 1;
            const float since = lastHeard ? landing - *lastHeard : 1;
            if (since < 0.1f - 0.001f) {
                EXPECT_FALSE(isHeard) << landing << " s, " << since << " s after a sound";
            } else if (since > 0.1f + 2 * TEST_FRAME_SECONDS) {
                EXPECT_TRUE(isHeard) << landing << " s, " << since << " s after a sound";
            }
            if (isHeard) lastHeard = landing;
        }
        EXPECT_EQ(
            std::ranges::count_if(landings, [&](float at) { return std::ranges::count(heard, at) > 0; }),
            heard.Count())
            << "a sound only as an icon lands, and one at a time";
    }
    Time::SetTimeScale(1);
}

// An icon that lands after its screen has gone still lands and is parked, but nothing is heard.
TEST_F(LessonPresentationTest, ALandingAfterTheScreenHasGoneIsSilent) {
    test::SoundEffects sounds("LESSON", {"get"}, "COMMON_GET,LESSON,get,\n");
    const Ref<AcquireEffectManager> manager = m_controller->GetComponentInChildren<AcquireEffectManager>();
    bool isCompleted = false;
    manager->Play(LessonAcquireType::CARD, 1, {}, [&] { isCompleted = true; });
    StepSeconds(0.5f);
    manager->GetSceneObject()->SetActive(false);
    for (int frame = 0; frame < 120; ++frame) {
        StepFrames();
        sounds.Listen(0);
    }
    EXPECT_TRUE(isCompleted);
    EXPECT_TRUE(sounds.Cues().empty());
}

// The lesson screen's icons, as its layout builds them, hop up by 100 and 80 to 170 sideways.
class LessonScreenIconsTest : public WidgetTest {};

TEST_F(LessonScreenIconsTest, HopUpByAHundredAndSidewaysByEightyToAHundredAndSeventy) {
    const Ref<SceneObject> root = Build(R"(<Layout namespace="lesson"><Use file="Scenes/LessonScene.xml"/>
        <Canvas><Widget name="acquireUI"><Repeat each="vocalStarUI, danceStarUI, styleStarUI, cardUI, itemUI">
          <Widget name="$item" pos="0 250"/></Repeat></Widget><AcquireEffect name="acquireEffectUI"/></Canvas>
        </Layout>)");
    StepFrames();
    const Ref<AcquireEffectManager> manager = root->GetComponentInChildren<AcquireEffectManager>();
    ASSERT_TRUE(manager);
    for (int flight = 0; flight < 8; ++flight) {
        manager->Play(LessonAcquireType::CARD, 1, {}, [] {});
        const auto icons = manager->GetComponentsInChildren<AcquireEffectItemUI>();
        const Ref<AcquireEffectItemUI> icon = *std::ranges::find_if(icons, &AcquireEffectItemUI::IsActive);
        const Vec2 from(icon->LocalPosition());
        float peak = 0;
        for (float passed = 0; passed < 0.6f - 0.001f; passed += TEST_FRAME_SECONDS) {
            StepFrames();
            peak = std::max(peak, icon->LocalPosition().y - from.y);
        }
        const float reach = std::abs(icon->LocalPosition().x - from.x);
        EXPECT_NEAR(peak, 100, 3) << flight;
        EXPECT_GE(reach, 80 - 0.5f) << flight;
        EXPECT_LE(reach, 170 + 0.5f) << flight;
        StepSeconds(1);
    }
}

} // namespace
} // namespace kelm::lesson
