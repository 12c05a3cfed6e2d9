/*
 * Checks the records that join a player's payload to rows of the master tables: costumes, costume
 * sets, abilities and master skills, and also the text forms of the skill enums. A test loads the
 * tables from CSV text, builds records over small payloads, then checks what they compute, how
 * lists of them are searched, filtered and sorted, and what stands in for a missing row or record.
 * The tables and the costume manager are shared state, so loading must come before reading. Some
 * tests reload or clear that state halfway, which separates what a record keeps from what it looks
 * up again.
 */
#include "core/enums/skill_effect.h"
#include "core/enums/skill_trigger_type.h"
#include "core/enums/skill_type.h"
#include "core/json.h"
#include "userdata/cards/ability_data.h"
#include "userdata/cards/costume_data.h"
#include "userdata/cards/costume_set_data.h"
#include "userdata/cards/master_skill_data.h"
#include "userdata/cards/skill_data.h"
#include "userdata/managers/mng_costume_data.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

using testing::ElementsAre;

/// The costumes of these tests: id, name, kind, vocal/dance/style rates, skills, experience to master it.
void LoadCostumes() {
    // Rates are in hundredths of a percent, so 250 means 2.5%. The last column is the experience
    // that masters the costume: Plain needs none, and Shoes need only 8, which gives shares that
    // fall on exact halves of a percent.
    CostumeTable::LoadFromCsv("1,Plain,,,VOCAL,BODY,N,0,0,0,[],0,0\n"
                              "2,Gown,,,VOCAL,BODY,R,250,0,0,[0/5/0],0,200\n"
                              "3,Shoes,,,DANCE,BODY,R,0,10000,0,[7],0,8\n"
                              "4,Hat,,,STYLE,HEAD,R,0,0,120,[],0,200\n");
    // Only skill 5 gets a row. Skill 7, named by the Shoes, must stay without one, or the check
    // for a null skill entry would fail.
    SkillTable::LoadFromCsv("5,,,,,,,,,,,,[1]");
}

// The payload takes the idol before the experience, the reverse of these parameters: Costume(99,
// 30, 6) is costume 99 of idol 6 with 30 experience.
Ptr<CostumeData> Costume(u32 id, u32 exp = 0, u32 charaId = 1) {
    return New<CostumeData>(CostumeDataP{id, charaId, exp});
}

// A null entry becomes 0, so one expected list can show both the order and the gaps. This works
// because no costume here has id 0.
List<u32> Ids(const PtrList<CostumeData>& costumes) {
    return Select(costumes, [](const Ptr<CostumeData>& costume) { return costume ? costume->Id() : 0; });
}

TEST(CostumeRecordsTest, ExperienceIsShownAsAShareThatReadsOneHundredOnlyOnceMastered) {
    LoadCostumes();
    struct Case {
        u32 id, exp;
        float amount;
        bool isMaster;
        int percent;
    };
    // 199 of 200 is 99.5%, which must stay at 99 because the costume is not mastered yet. The
    // cases of 12.5 and 37.5 belong together: expecting 12 and 38 rules out both cutting off (12
    // and 37) and rounding halves up (13 and 38).
    const Case cases[] = {
        {1, 0, 0, true, 100},                                   // nothing to gather: mastered from the start
        {2, 199, 0.995f, false, 99},                            // would round to 100
        {2, 250, 1, true, 100},                                 // past the maximum
        {2, 100, 0.5f, false, 50},   {3, 1, 0.125f, false, 12}, // 12.5, halves to even
        {3, 3, 0.375f, false, 38},                              // 37.5
    };
    for (const Case& each : cases) {
        const Ptr<CostumeData> costume = Costume(each.id, each.exp);
        // The share is a float quotient, so it is compared with a small tolerance. The ids in the
        // message tell which case failed, since all cases share these lines.
        EXPECT_FLOAT_EQ(costume->CostumeExpAmount(), each.amount) << each.id << " at " << each.exp;
        EXPECT_EQ(costume->IsMaster(), each.isMaster) << each.id << " at " << each.exp;
        EXPECT_EQ(costume->CostumeExpPercent(), each.percent) << each.id << " at " << each.exp;
    }
}

TEST(CostumeRecordsTest, RatesAreWholePercentsAndSkillsKeepTheirGaps) {
    LoadCostumes();
    // 250 reads as 2 here, and the Hat's 120 reads as 1 below: the part of a percent does not
    // show.
    EXPECT_EQ(Costume(2)->VocalParamPercent(), 2u);
    EXPECT_EQ(Costume(3)->DanceParamPercent(), 100u);
    EXPECT_EQ(Costume(4)->StyleParamPercent(), 1u);
    // GetParam hands out the stored rate, not the whole percent, so the same costume gives 120
    // here and 1 above.
    EXPECT_EQ(Costume(4)->GetParam(PARAM_TYPE::STYLE), 120u);
    EXPECT_EQ(Costume(4)->GetParam(PARAM_TYPE::NONE), 0u);

    // The zeros are left out; a skill that the table lacks stays as a null entry.
    const PtrList<SkillMst> gown = Costume(2)->SkillMstList();
    // The size has to be asserted, not just expected, because the next line indexes the list and
    // would read past its end if it were empty.
    ASSERT_EQ(gown.size(), 1u);
    EXPECT_EQ(gown[0]->SkillId(), 5u);
    const PtrList<SkillMst> shoes = Costume(3)->SkillMstList();
    ASSERT_EQ(shoes.size(), 1u);
    EXPECT_FALSE(shoes[0]);

    // A costume that the table does not know still answers from its payload.
    const Ptr<CostumeData> unknown = Costume(99, 30, 6);
    EXPECT_FALSE(unknown->Mst());
    EXPECT_EQ(unknown->Id(), 99u);
    EXPECT_EQ(unknown->CharaId(), 6u);
    EXPECT_EQ(unknown->CostumeExp(), 30u);
}

TEST(CostumeRecordsTest, FiltersKeepWhatMatchesAnyChosenFlagOfEachGroup) {
    LoadCostumes();
    using P = COSTUME_PARAM_FILTER_FLAG;
    using E = COSTUME_EXP_FILTER_FLAG;
    const Ptr<CostumeData> shoes = Costume(3); // dance only, learning
    // Within a group one matching flag is enough, and an empty group lets the costume through. The
    // Shoes have only a dance rate, so adding VOCAL to DANCE does no harm, while VOCAL with STYLE
    // finds nothing.
    EXPECT_TRUE(shoes->IsFilter({P::VOCAL, P::DANCE}, {}));
    EXPECT_FALSE(shoes->IsFilter({P::VOCAL, P::STYLE}, {}));
    EXPECT_TRUE(shoes->IsFilter({}, {E::MAX, E::NOT_MAX}));
    EXPECT_FALSE(shoes->IsFilter({}, {E::MAX}));
    // Plain needs no experience, so it counts as mastered with 0 gathered.
    EXPECT_TRUE(Costume(1)->IsFilter({}, {E::MAX}));

    // The order 4, 2, 3 is sorted neither up nor down by id. Untouched sort data must keep it, and
    // Reverse must mirror it to 3, 2, 4, where a descending sort by id would give 4, 3, 2.
    const PtrList<CostumeData> given = {Costume(4), Costume(2), Costume(3)};
    CostumeSortData data;
    EXPECT_THAT(Ids(SortAtData(given, data)), ElementsAre(4, 2, 3));
    data.Reverse();
    EXPECT_THAT(Ids(SortAtData(given, data)), ElementsAre(3, 2, 4));
    // The filter works on the reversed data too. Of the three costumes only the Gown has a vocal
    // rate.
    data.ParamFilterList = {P::VOCAL};
    EXPECT_THAT(Ids(SortAtData(given, data)), ElementsAre(2));
}

TEST(CostumeRecordsTest, AnIdolsOwnCopyIsFoundByBothIds) {
    LoadCostumes();
    // Two idols own costume 2 with different experience, so a search by costume id alone could not
    // tell the copies apart.
    const PtrList<CostumeData> owned = {Costume(2, 10, 1), Costume(2, 20, 2), Costume(4, 0, 2)};
    EXPECT_EQ(FindAtCharaIdAndCostumeId(owned, 2, 2)->CostumeExp(), 20u);
    EXPECT_FALSE(FindAtCharaIdAndCostumeId(owned, 1, 4));
    // The result has one place for each id asked for, in that order. Id 9 is owned by nobody and
    // leaves a null, which Ids shows as 0.
    const PtrList<CostumeData> byIds = ToListFromCostumeIdList(owned, {4, 9, 2});
    EXPECT_THAT(Ids(byIds), ElementsAre(4, 0, 2));
    EXPECT_EQ(byIds[2]->CharaId(), 1u) << "the first of that id";

    // A payload made from a table row has no owner, so its idol id is 0.
    const CostumeDataP unowned = CreateCostumeDataP(*CostumeTable::FindAtCostumeId(4));
    EXPECT_EQ(unowned.costume_id, 4u);
    EXPECT_EQ(unowned.chara_id, 0u);
    EXPECT_EQ(GetCostumeIdIfNotNull(Ptr<CostumeMst>()), 0u);
    EXPECT_FALSE(CostumeData::CreateOrNull(nullptr));
    const Ptr<CostumeData> copy = CostumeData::CreateOrNull(owned[1]);
    EXPECT_NE(copy, owned[1]);
    EXPECT_EQ(copy->CostumeExp(), 20u);
    // The payload is copied but the table row is shared: both records point to the same one.
    EXPECT_EQ(copy->Mst(), owned[1]->Mst());
    copy->Data().costume_exp = 30;
    EXPECT_EQ(owned[1]->CostumeExp(), 20u) << "the copy holds a payload of its own";
}

// An owned costume travels under the short keys: ci the costume, chi its idol, ce its experience.
// The parts are the idol's own copies, found and summed once when the set is built.
TEST(CostumeSetRecordsTest, PartsAreTheOwnedCopiesAndTheTotalsAddOnlyThose) {
    LoadCostumes();
    // Costume 4 goes to idol 2, while the set below belongs to idol 1 and names it as its head
    // part. That makes the head a part that exists but is not hers.
    MngCostumeData::OnRecvCostumeInsertR({{.costume_id = 3, .chara_id = 1},
                                          {.costume_id = 2, .chara_id = 1},
                                          {.costume_id = 4, .chara_id = 2}});
    const auto payload = New<CostumeSetDataP>(CostumeSetDataP{.chara_id = 1,
                                                              .set_num = 2,
                                                              .set_name = "Day",
                                                              .costume_bodyid = 3,
                                                              .costume_headid = 4,
                                                              .costume_faceid = 2,
                                                              .costume_backid = 1,
                                                              .costume_face_disp_flag = 2});
    CostumeSetData set(payload);
    // The places run body, head, face, back. The head is owned by another idol and the back by
    // nobody, so both stay null instead of closing up the list.
    EXPECT_THAT(Ids(set.CostumeList()), ElementsAre(3, 0, 2, 0));
    EXPECT_EQ(set.CostumeBodyData(), set.CostumeList()[0]);
    EXPECT_EQ(set.CostumeFaceData()->Id(), 2u);
    EXPECT_FALSE(set.CostumeHeadData() || set.CostumeBackData());
    // The Shoes give 100 dance and the Gown 2 vocal. The Hat's 1 style is missing because that
    // part was not found, which leaves 102 in all.
    EXPECT_EQ(std::tuple(set.TotalVocalPercent(), set.TotalDancePercent(), set.TotalStylePercent(),
                         set.TotalParamPercent()),
              std::tuple(2u, 100u, 0u, 102u));
    // With the manager emptied, parts looked up again would not be found and the total would drop
    // to 0.
    MngCostumeData::Clear();
    EXPECT_EQ(set.TotalParamPercent(), 102u) << "worked out once";

    // The payload sets no display flag for the body, yet the body counts as shown.
    EXPECT_TRUE(set.IsDisp(COSTUME_TYPE::BODY));
    EXPECT_FALSE(set.IsDisp(COSTUME_TYPE::FACE)) << "a flag of 2 is not shown";
    // The set was built on the shared pointer, so the new name is written into the caller's
    // payload as well.
    set.SetSetName("Night");
    EXPECT_EQ(payload->set_name, "Night") << "the shared record";
    // Deleting only makes the set invalid; its number and name can still be read.
    set.Delete();
    EXPECT_FALSE(set.IsValid());
    EXPECT_EQ(std::tuple(set.SetNum(), set.SetName()), std::tuple(u8{2}, string("Night")));

    // With true as second argument the list has no places at all, unlike the set above, which
    // keeps a null for each missing part.
    const CostumeSetData empty(CostumeSetDataP{.set_num = 3, .costume_bodyid = 3}, true);
    EXPECT_TRUE(empty.CostumeList().empty());
    EXPECT_EQ(empty.TotalParamPercent(), 0u);

    // Both sets carry number 1, which shows that the first match in list order is returned.
    const PtrList<CostumeSetData> sets = {
        New<CostumeSetData>(CostumeSetDataP{.set_num = 1, .set_name = "a"}),
        New<CostumeSetData>(CostumeSetDataP{.set_num = 1, .set_name = "b"})};
    EXPECT_EQ(FindAtSetNum(sets, 1)->SetName(), "a");
    EXPECT_FALSE(FindAtSetNum(sets, 2));
}

TEST(CostumeRecordsTest, ReadsTheCompactKeysOfAnOwnedCostume) {
    LoadCostumes();
    const CostumeData costume(JsonManager::FromJson<CostumeDataP>(R"({"ci":2,"chi":6,"ce":30})"));
    EXPECT_EQ(std::tuple(costume.CostumeId(), costume.CharaId(), costume.CostumeExp()),
              std::tuple(2u, 6u, 30u));
    // The name is not in the JSON. It comes from the table row of costume 2.
    EXPECT_EQ(costume.CostumeName(), "Gown");
    EXPECT_EQ(JsonManager::ToJson(CostumeDataP{4, 1, 7}), R"({"ci":4,"chi":1,"ce":7})");
}

/// The abilities of these tests: id, reading, filter flags, sort id.
void LoadAbilities() {
    // The readings are picked so that natural and plain text order differ: natural order puts item
    // 2 before item 10, plain text the other way round.
    AbilityTable::LoadFromCsv("1,A,item 10,,[VOCAL/UP],,,,,,,,,,,,3\n"
                              "2,B,item 2,,[DOWN],,,,,,,,,,,,1\n"
                              "3,C,item 1,,[],,,,,,,,,,,,2\n");
}

Ptr<AbilityData> Ability(u32 id, u32 created) {
    return New<AbilityData>(
        AbilityDataP{.ability_id = id, .chara_id = 1, .ability_level = 1, .created = created});
}

// Entries are read without a null check, so this overload is for lists without gaps.
List<u32> Ids(const PtrList<AbilityData>& abilities) {
    return Select(abilities, [](const Ptr<AbilityData>& ability) { return ability->Id(); });
}

TEST(AbilityRecordsTest, FiltersKeepAnAbilityWithAnyChosenFlag) {
    LoadAbilities();
    using F = ABILITY_FILTER_FLAG;
    EXPECT_TRUE(Ability(3, 0)->IsFilter({})) << "no flag of its own, and no filter";
    EXPECT_TRUE(Ability(1, 0)->IsFilter({F::UP, F::DOWN}));
    EXPECT_FALSE(Ability(3, 0)->IsFilter({F::UP, F::DOWN}));
    EXPECT_FALSE(Ability(1, 0)->IsFilter({F::DANCE}));
}

TEST(AbilityRecordsTest, SortsByTypeByNewestOrByReadingInNaturalOrder) {
    LoadAbilities();
    const PtrList<AbilityData> given = {Ability(1, 500), Ability(2, 900), Ability(3, 100)};
    // Sort ids 3, 1, 2 for abilities 1, 2, 3 give 2, 3, 1 by type. By date the newest comes first
    // unless reversed: 900, 500, 100 is 2, 1, 3.
    const std::tuple<AbilitySortType, bool, List<u32>> cases[] = {
        {AbilitySortType::TYPE, false, {2, 3, 1}},
        {AbilitySortType::DATE_TIME, false, {2, 1, 3}},
        {AbilitySortType::DATE_TIME, true, {3, 1, 2}},
        {AbilitySortType::NAME, false, {3, 2, 1}},
    };
    for (const auto& [type, isDesc, expected] : cases) {
        // Sort data is made anew for each case, so a reversal cannot carry over into the next.
        AbilitySortData data;
        data.SetSortType(type);
        if (isDesc) data.Reverse();
        EXPECT_EQ(Ids(SortAtData(given, data)), expected)
            << fmt::format("{}{}", type, isDesc ? " descending" : "");
    }
    EXPECT_EQ(GetLevelIfNotNull(Ptr<AbilityData>()), 1);
    EXPECT_EQ(GetIdIfNotNull(Ptr<AbilityData>()), 0u);
}

TEST(AbilityRecordsTest, AnIdolsOwnAbilityIsFoundItsIdolKeptAndAnUnknownOneAnswersFromItsPayload) {
    LoadAbilities();
    CharaTable::LoadFromCsv("1,1,3,Mio\n2,1,3,Rin");
    const List<AbilityDataP> wires = {{1, 1, 1, 0}, {1, 2, 1, 0}, {404, 2, 3, 77}};
    const auto records = AbilityDataExt::ToWithMst(wires);
    // The list holds on to one set of records. The pointer comparisons below need that, since
    // walking the view again gives different objects.
    const PtrList<AbilityData> list = ToList(records);
    EXPECT_NE(ToList(records).at(0), list[0]) << "every walk makes new records";
    EXPECT_EQ(AbilityDataExt::FindAtCharaIdAndAbilityId(list, 2, 1), list[1]);
    EXPECT_EQ(AbilityDataExt::FindAtCharaIdAndAbilityId(list, 1, 404), nullptr);
    EXPECT_EQ(Ids(AbilityDataExt::FindAllAtCharaId(list, 2)), (List<u32>{1, 404}));
    EXPECT_EQ(AbilityDataExt::GetAbilityIdIfNotNull(Ptr<AbilityData>()), 0u);
    EXPECT_EQ(AbilityDataExt::GetAbilityIdIfNotNull(AbilityTable::FindAtAbilityId(2)), 2u);

    const AbilityData& unknown = *list[2];
    EXPECT_EQ(unknown.Mst(), nullptr);
    EXPECT_EQ(std::tuple(unknown.Id(), unknown.CharaId(), unknown.Level(), unknown.Created()),
              std::tuple(404u, 2u, u16(3), 77u));
    EXPECT_EQ(unknown.AbilityName(), "");
    EXPECT_EQ(unknown.AbilityDetail(), "");

    // This first read must come before the table is reloaded without Rin: it is what makes the
    // record remember her row.
    const Ptr<CharaMst> rin = list[1]->CharaMst();
    ASSERT_TRUE(rin);
    CharaTable::LoadFromCsv("1,1,3,Mio");
    EXPECT_EQ(list[1]->CharaMst(), rin) << "the row found first is kept";
    list[1]->Set(AbilityDataP{2, 2, 1, 0});
    EXPECT_EQ(list[1]->CharaMst(), rin) << "a new payload keeps it too";
}

TEST(MasterSkillRecordsTest, AnIdolsSkillIsFoundByBothIdsAndFollowsItsNewLevel) {
    // The skill's last column names level table 3, which has values for levels 1 and 3 only: 10
    // and 30.
    MasterSkillTable::LoadFromCsv("7,Spark,Up $effect_val$,,,,3");
    MasterSkillLevelTableTable::LoadFromCsv("3,1,10\n3,3,30");
    // The table holds idols 4 and 5, while the payloads name 1 and 2. The searches compare payload
    // ids and need no idol row.
    CharaTable::LoadFromCsv("4,1,3,Mio\n5,1,3,Rin");
    const List<MasterSkillDataP> wires = {{7, 1, 1}, {7, 2, 1}};
    const auto records = MasterSkillDataExt::ToWithMst(wires);
    const PtrList<MasterSkillData> list = ToList(records);
    EXPECT_NE(ToList(records).at(0), list[0]) << "every walk makes new records";
    EXPECT_EQ(ToList(records).at(1)->CharaId(), 2u);
    EXPECT_TRUE(ToList(MasterSkillDataExt::ToWithMst(List<MasterSkillDataP>{})).empty());
    // An index of -1 means that nothing should be found, as for skill 8, which idol 1 lacks.
    const std::tuple<u32, u32, int> lookups[] = {{1, 7, 0}, {2, 7, 1}, {1, 8, -1}};
    for (const auto& [charaId, skillId, index] : lookups)
        EXPECT_EQ(MasterSkillDataExt::FindAtCharaIdAndMasterSkillId(list, charaId, skillId),
                  index < 0 ? nullptr : list[index])
            << charaId << "/" << skillId;
    EXPECT_EQ(MasterSkillDataExt::FindAtCharaId(list, 2), list[1]);

    MasterSkillData& skill = *list[0];
    EXPECT_EQ(skill.MasterSkillDetail(), "Up 10");
    // The new payload raises the level to 3, and the detail text must follow it from 10 to 30 and
    // not keep the text already read.
    skill.Set({7, 1, 3});
    EXPECT_EQ(skill.MasterSkillDetail(), "Up 30");
    EXPECT_EQ(MasterSkillDataExt::GetLevelIfNotNull(list[0]), 3);
    EXPECT_EQ(MasterSkillDataExt::GetLevelIfNotNull(nullptr), 1);

    const MasterSkillData fromRow(*MasterSkillTable::First());
    EXPECT_EQ(fromRow.CharaId(), 4u) << "the first idol of the table";
    EXPECT_EQ(fromRow.MasterSkillLevel(), 1);
    EXPECT_EQ(fromRow.MasterSkillName(), "Spark");
}

TEST(SkillEnumsTest, NamesAreReadExactlyAndNumbersPastTheMembersHaveNoText) {
    EXPECT_EQ(SkillTypeUtils::FromString("CENTER"), SKILL_TYPE::CENTER);
    // Text that is not an exact member name falls back to NORMAL; for effects and ability flags
    // the fallback is NONE.
    for (const char* text : {"center", "SIZEOF", ""})
        EXPECT_EQ(SkillTypeUtils::FromString(text), SKILL_TYPE::NORMAL);
    EXPECT_EQ(SkillTypeUtils::ToComment(SKILL_TYPE::CENTER), "センタースキル");
    EXPECT_EQ(SkillEffectUtils::FromString("SIZEOF"), SKILL_EFFECT::NONE);
    // Past the last member the two forms differ: the upper-case one is empty, the lower-case one
    // reads _ERROR.
    EXPECT_EQ(SkillEffectUtils::ToUpper(SKILL_EFFECT(34)), "");
    EXPECT_EQ(SkillEffectUtils::ToLower(SKILL_EFFECT(34)), "_ERROR");
    EXPECT_EQ(SkillEffectUtils::ToUpper(SKILL_EFFECT::VOCAL_VOTAGE_STUN_UPDOWN), "VOCAL_VOTAGE_STUN_UPDOWN");
    EXPECT_EQ(SkillTriggerTypeUtils::ListWithoutNone().front(), SKILL_TRIGGER_TYPE::ALWAYS);
    EXPECT_EQ(SkillTriggerTypeUtils::ListWithoutNone().size(), 31u);
    EXPECT_EQ(SkillEffectUtils::ListWithoutNone().size(), 33u);

    // Reading is case-sensitive, so the lower-case form that ToLower writes does not read back as
    // its flag.
    EXPECT_EQ(AbilityFilterFlagUtils::FromString("vocal"), ABILITY_FILTER_FLAG::NONE);
    EXPECT_EQ(AbilityFilterFlagUtils::ToLower(ABILITY_FILTER_FLAG(9)), "_ERROR");
    EXPECT_EQ(AbilityFilterFlagUtils::ToUpper(ABILITY_FILTER_FLAG(9)), "");
    EXPECT_EQ(AbilityFilterFlagUtils::ToLower(ABILITY_FILTER_FLAG::UNATTRIBUTE), "unattribute");
    EXPECT_EQ(AbilityFilterFlagUtils::ToComment(ABILITY_FILTER_FLAG::SPECIAL), "特殊系");
    EXPECT_EQ(AbilityFilterFlagUtils::List().size(), 9u);
    EXPECT_EQ(AbilityFilterFlagUtils::ListWithoutNone().size(), 8u);
}

} // namespace
} // namespace kelm
