/*
 * Defines the master row of a costume together with ready-made filters over the costume table. The
 * row's own methods compute straight from its columns and keep no state. The table narrows its
 * rows either by slot or by parameter type, and an id list first gets the matching row list and
 * then hands it to one shared converter. The free functions accept an empty row pointer, so the
 * result of a failed look-up can be passed on unchecked.
 */
#pragma once

#include "core/enums/costume_type.h"
#include "core/enums/param_type.h"
#include "core/enums/rarity.h"
#include "master/table.h"

namespace kelm {

/// A piece of clothing. Its three parameters are rates of the wearing card's own, in ten-thousandths.
struct CostumeMst {
    KELM_ROW(CostumeMst, "costume", (u32, CostumeId, costumeId), (string, CostumeName, costumeName),
             (string, HuriganaName, huriganaName), (string, CostumeDetail, costumeDetail),
             (PARAM_TYPE, ParamType, paramType), (COSTUME_TYPE, CostumeType, costumeType),
             (RARITY, Rarity, rarity), (u32, VocalParam, vocalParam), (u32, DanceParam, danceParam),
             (u32, StyleParam, styleParam), (List<u32>, SkillId, skillId), (u32, AbilityId, abilityId),
             (u32, CostumeExpMax, costumeExpMax), // experience at which it is mastered
             (u32, MasterSkillId, masterSkillId), (string, SpriteName, spriteName),
             (u32, ModelId, modelId), // a row of the model table of its slot
             (List<u32>, DefaultCharaIdList, defaultCharaIdList));

    u32 Id() const { return CostumeId(); }
    // The rate is unsigned, so non-zero means a raise; even a rate of 1, a hundredth of a percent,
    // counts.
    bool IsUpVocal() const { return VocalParam() != 0; }
    bool IsUpDance() const { return DanceParam() != 0; }
    bool IsUpStyle() const { return StyleParam() != 0; }
    // Adds rates, not points: 500, 300 and 0 give 800, eight percent in total but spread over
    // different parameters of the wearing card.
    u32 TotalParam() const { return VocalParam() + DanceParam() + StyleParam(); }
};
using CostumeMstListExtensions = MstListExtensions<CostumeMst>;

struct CostumeTable : MasterTable<CostumeMst> {
    static Ids IdListAtCostumeType(COSTUME_TYPE type);

    static Rows BodyList() { return FindAllAtCostumeType(COSTUME_TYPE::BODY); }
    static Rows HeadList() { return FindAllAtCostumeType(COSTUME_TYPE::HEAD); }
    static Rows FaceList() { return FindAllAtCostumeType(COSTUME_TYPE::FACE); }
    static Rows BackList() { return FindAllAtCostumeType(COSTUME_TYPE::BACK); }
    // Selects by the ParamType column and not by the rates, so a row found here need not answer
    // true to IsUpVocal.
    static Rows VocalList() { return FindAllAtParamType(PARAM_TYPE::VOCAL); }
    static Rows DanceList() { return FindAllAtParamType(PARAM_TYPE::DANCE); }
    static Rows StyleList() { return FindAllAtParamType(PARAM_TYPE::STYLE); }
    static Ids BodyIdList() { return CostumeIds(BodyList()); }
    static Ids HeadIdList() { return CostumeIds(HeadList()); }
    static Ids FaceIdList() { return CostumeIds(FaceList()); }
    static Ids BackIdList() { return CostumeIds(BackList()); }
    static Ids VocalIdList() { return CostumeIds(VocalList()); }
    static Ids DanceIdList() { return CostumeIds(DanceList()); }
    static Ids StyleIdList() { return CostumeIds(StyleList()); }

private:
    static Ids CostumeIds(const Rows& rows);
};

namespace CostumeMstExt {
/// The empty text where there is no row.
string GetCostumeNameIfNotNull(const Ptr<CostumeMst>& mst);
string GetHuriganaNameIfNotNull(const Ptr<CostumeMst>& mst);
} // namespace CostumeMstExt

} // namespace kelm
