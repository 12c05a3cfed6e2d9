#pragma once

#include "base/math.h"
#include "master/table.h"

namespace kelm {

/// A standing picture of an idol, as stories and profiles ask for it.
struct CharaClothesMst {
    KELM_ROW(CharaClothesMst, "chara_clothes", (u32, CostumeId), (u32, CharaId), (string, Clothes),
             (float, FacePosX), (float, FacePosY), (string, FileName), (string, LogIconSpriteName),
             (u32, ExpressionsExistFlag));

    /// Where the expression sprite sits, in the units of the picture's widget.
    Vec2 FacePosition() const { return {FacePosX, FacePosY}; }
    /// Whether the picture already carries a face.
    bool IsExistExpressions() const { return ExpressionsExistFlag == 1; }
    bool IsNotExistExpressions() const { return !IsExistExpressions(); }
};
using CharaClothesMstListExtensions = MstListExtensions<CharaClothesMst>;

struct CharaClothesTable : MasterTable<CharaClothesMst> {
    static Ptr<CharaClothesMst> Find(u32 charaId, string_view clothes);
};

/// The card with which a story introduces an idol.
KELM_TABLE(CharaProfile, "chara_profile", (u32, CharaProfileId), (u32, CharaImageId),
           (string, ExpressionName), (string, ClothesName), (string, Message), (string, CueSheetName),
           (string, CueName));

} // namespace kelm
