/*
 * Supplies what the live-rule tests run on: cards made of plain fields, small master tables, a set
 * of constants and a clock that moves when a test moves it. The constructor loads tables and
 * constants before it installs the clock, and the destructor gives the shared state back. Tests
 * build units from fake cards, join two into a match and drive it with Play, which moves engine
 * frame and music together before the match updates. Clock, tables and constants are reached
 * through static calls, so the matches of one test share them.
 */
#pragma once

#include "live_rules/live_clock.h"
#include "live_rules/live_match.h"
#include "master/live/live_const.h"
#include "master/master_manager.h"
#include "platform/scene/frame.h"
#include "support/live_units.h"

#include <gtest/gtest.h>

namespace kelm {

// GoogleTest finds PrintTo by argument-dependent lookup, so this overload sits in kelm and not in
// test. A failed comparison then prints the values as, say, 1000/2000/4000.
template <class T>
void PrintTo(const PerParam<T>& values, std::ostream* out) {
    *out << values.Vocal << '/' << values.Dance << '/' << values.Style;
}

namespace test {

/// The appeals of the fixture. Those on one param have power 2 and cost 3, 5 and 3 AP.
enum AppealId : u32 { VOCAL_APPEAL = 1, DANCE_APPEAL, STYLE_APPEAL, ALL_APPEAL, SELECT_APPEAL, SP_APPEAL };

struct FakeCard : ICardData {
    // Each value doubles the one before, so a plain sum shows which params went into it: 5000 is
    // vocal plus style.
    ParamData params{1000, 2000, 4000};
    u32 appealId = VOCAL_APPEAL, charaId = 1, unitId = 1;
    PARAM_TYPE type = PARAM_TYPE::VOCAL;
    /// At every position, or only at `levelPosition` when that is set.
    u16 positionLevel = 0;
    POSITION_TYPE levelPosition = POSITION_TYPE::NONE;
    // Written with its namespace because CardMst inside this class names the method below.
    Ptr<kelm::CardMst> row;
    Ptr<SkillData> centerSkill;
    PtrList<SkillData> skills;

    explicit FakeCard(u32 appealId = VOCAL_APPEAL) : appealId(appealId) {}

    u32 Vocal() const override { return params.Vocal; }
    u32 Dance() const override { return params.Dance; }
    u32 Style() const override { return params.Style; }
    u32 CardId() const override { return 0; }
    Ptr<kelm::CardMst> CardMst() const override { return row; }
    bool IsAwaked() const override { return false; }
    u32 CharaId() const override { return charaId; }
    u32 CharaImageId() const override { return charaId; }
    u32 UnitId() const override { return unitId; }
    PARAM_TYPE ParamType() const override { return type; }
    u32 LiveAppealId() const override { return appealId; }
    u32 SpecialAppealId() const override { return SP_APPEAL; }
    Ptr<SkillData> CenterSkillData() const override { return centerSkill; }
    PtrList<SkillData> SkillList() const override { return skills; }
    PtrList<AbilityData> AbilityList() const override { return {}; }
    PtrList<CostumeData> CostumeList() const override { return {}; }
    // With positionLevel 3 and levelPosition CENTER, the centre gives 3 and another position 0.
    // With levelPosition left at NONE, any position gives 3.
    u16 GetPositionLevel(POSITION_TYPE position) const override {
        return levelPosition == POSITION_TYPE::NONE || position == levelPosition ? positionLevel : 0;
    }
};

/// Small tables whose numbers are exact in binary, so that results can be worked out by hand, and a 60 s
/// song.
struct RulesTest : testing::Test {
    const Ptr<MusicMst> music = New<MusicMst>();

    // Runs before the members of a derived fixture are initialised, so those may already build on
    // the tables. The song gets its length before the clock is made from it.
    RulesTest() {
        // Row ids match AppealId. The style appeal alone names an effect, id 1, whose row is
        // loaded next: ALL_PARAM_DOWN of 50 on the rival's deck cards, ended by a timer of 5.
        LiveAppealTable::LoadFromCsv("1,Vocal,,1,1,NORMAL,VOCAL,2,1000,100,3,[],,NONE\n"
                                     "2,Dance,,1,2,NORMAL,DANCE,2,1000,100,5,[],,NONE\n"
                                     "3,Style,,1,3,NORMAL,STYLE,2,1000,100,3,[1],,NONE\n"
                                     "4,All,,1,4,NORMAL,ALL,1,1000,100,7,[],,NONE\n"
                                     "5,Select,,1,5,NORMAL,SELECT,1,1000,100,1,[],,NONE\n"
                                     "6,Special,,1,6,SPECIAL,ALL,4,10000,0,0,[],,NONE\n");
        LiveAppealEffectTable::LoadFromCsv("1,ALL_PARAM_DOWN,50,RIVAL,DECK_CARD,TIMER,5,,DEBUFF\n");
        AiSettingTable::LoadFromCsv("0,PROMPT,RANDOM,RANDOM,RANDOM_TIMER,0,LOW_MOST,2,0,1\n");
        LoadConstants();
        music->m_length = 60;
        LiveTimeManager::SetInstance(New<LiveTimeData>(music));
    }

    // The clock and the constants live outside the fixture and would otherwise still be set when
    // the next test starts.
    ~RulesTest() override {
        LiveTimeManager::SetInstance(nullptr);
        LiveConstIdExt::Clear();
        MasterManager::Clear();
    }

    // Since insert keeps a key that is already there, the caller's values win over these defaults:
    // passing CRITICAL_CORRECTION_VALUE as 3 leaves it at 3, not 2. A later call writes the
    // defaults again, so an override has to be repeated there.
    static void LoadConstants(std::map<string, float> values = {}) {
        values.insert({
            {"AP_ADD_VALUE_PER_SECOND", 50},
            {"SP_ADD_VALUE_FOR_NORMAL_APPEAL", 24},
            {"NORMAL_APPEAL_EXECUTE_REQUIRED_TIME", 6},
            {"VOLTAGE_CHARGE_ADD_VALUE_PER_SECOND", 30},
            {"VOLTAGE_CHARGE_SUB_VALUE_PER_SECOND", 20},
            {"SUPPORT_APPEAL_CORRECTION_VALUE", 2},
            {"NORMAL_APPEAL_POWER", 1},
            {"APPEAL_SCORE_CORRECTION_VALUE", 0.125},
            {"APPEAL_SCORE_RANDOM_CORRECTION_MIN_VALUE", 1},
            {"APPEAL_SCORE_RANDOM_CORRECTION_MAX_VALUE", 1},
            {"COUNTER_CORRECTION_VALUE", 1.5},
            {"APPEAL_TIME_CORRECTION_VALUE", 1.75},
            {"TARGET_CORRECTION_VALUE", 1.25},
            {"CRITICAL_CORRECTION_VALUE", 2},
            {"ENABLE_VOLTAGE_GAUGE_RANGE", 100},
            {"VOLTAGE_BASE_COEFFICIENT", 1},
            {"DAMAGE_CORRECTION_VALUE", 1},
            {"SCORE_CORRECTION_VALUE", 10},
        });
        string csv;
        // The value goes into the third column, as in
        // "APPEAL_SCORE_CORRECTION_VALUE,0,0.125,0,0,0,".
        for (const auto& [key, value] : values) csv += fmt::format("{},0,{},0,0,0,\n", key, value);
        LiveConstTable::LoadFromCsv(csv);
        LiveConstIdExt::Clear();
        LiveConstIdExt::Load(LiveConstType::PRODUCE);
    }

    /// Main cards of 1000/2000/4000 with these appeals.
    static Ptr<UnitInfo> Unit(std::initializer_list<u32> appealIds,
                              const Ptr<ICardData>& supporter = nullptr) {
        LineUp cards;
        for (const u32 id : appealIds) cards.push_back(New<FakeCard>(id));
        // The empty second list leaves the unit without under cards.
        return SetUpUnit(LiveDataCreator::CreateUnitData(cards, {}, supporter));
    }

    static Ptr<LiveCardData> Card(POSITION_TYPE position, LiveCardType cardType,
                                  const FakeCard& card = FakeCard()) {
        // The fake card is copied, so setting its fields afterwards does not reach the live card.
        return New<LiveCardData>(New<FakeCard>(card), position, cardType);
    }

    /// Records of `owner` with the trigger and the time type that each entry names. Their triggers see no
    /// side, so only those that need none can hold.
    static List<LiveSkillEffectData> Effects(const List<SkillEffectEntry>& entries,
                                             const Ptr<LiveCardData>& owner) {
        using namespace LiveSkillEffectUtils;
        List<LiveSkillEffectData> records;
        for (const SkillEffectEntry& entry : entries) {
            // One trigger serves the record twice: it starts the effect, and the continuation
            // condition is built from it too.
            const ActivationCondition trigger = CreateActivationCondition(
                {}, {}, owner, entry.TriggerType, entry.TriggerParam1, entry.TriggerParam2);
            records.push_back(
                LiveSkillEffectData(entry, owner, New<const SkillInfo>(), trigger,
                                    CreateContinuationCondition(entry.TimeType, entry.EffectTime, trigger)));
        }
        return records;
    }

    /// Both sides are played by hand, from unshuffled decks.
    Ptr<LiveMatch> Match(const Ptr<UnitInfo>& mine, const Ptr<UnitInfo>& rival) const {
        return New<LiveMatch>(LiveSetup{.Music = music,
                                        .Mine = {.Unit = mine, .IsValidShuffleAppeal = false},
                                        .Rival = {.Unit = rival, .IsValidShuffleAppeal = false}});
    }

    /// One engine frame, and the music with it.
    static void Step(float seconds) {
        Frame::Step(seconds, false);
        LiveTimeManager::AdvanceTheMusicTime(seconds);
    }

    /// Frames of a quarter of a second.
    static void Play(LiveMatch& match, float seconds = 0.25f) {
        // A quarter is exact in binary, so whole numbers of frames leave no remainder: 1 second
        // gives 4 updates. A part of a frame is rounded up, so 0.3 plays two frames, and zero or
        // less plays none.
        for (; seconds > 0; seconds -= 0.25f) {
            Step(0.25f);
            match.Update();
        }
    }
};

/// A side's hook holds one callback: this one runs what the match put there, then `more`.
template <class... Args, class F>
void Also(Action<Args...>& slot, F more) {
    // The old callback is copied into the new one before the slot is overwritten, so the match
    // must have filled the slot by then, and a later plain assignment drops the chain. Arguments
    // arrive as const references, so the first callback cannot move them away from the second.
    slot = [first = slot, more = std::move(more)](const auto&... args) {
        first(args...);
        more(args...);
    };
}

} // namespace test
} // namespace kelm
