#pragma once

#include "base/math.h"
#include "master/table.h"

namespace kelm {

/// A standing picture of an idol, as stories and profiles ask for it.
struct CharaClothesMst {
    KELM_ROW(CharaClothesMst, "chara_clothes", (u32, CostumeId, costumeId), (u32, CharaId, charaId),
             (string, Clothes, clothes), (float, FacePosX, facePosX), (float, FacePosY, facePosY),
             (string, FileName, fileName), (string, LogIconSpriteName, logIconSpriteName),
             (u32, ExpressionsExistFlag, expressionsExistFlag));

    /// Where the expression sprite sits, in the units of the picture's widget.
    Vec2 FacePosition() const { return {FacePosX(), FacePosY()}; }
    /// Whether the picture already carries a face.
    bool IsExistExpressions() const { return ExpressionsExistFlag() == 1; }
    bool IsNotExistExpressions() const { return !IsExistExpressions(); }
};
using CharaClothesMstListExtensions = MstListExtensions<CharaClothesMst>;

struct CharaClothesTable : MasterTable<CharaClothesMst> {
    static Ptr<CharaClothesMst> Find(u32 charaId, string_view clothes);
};

/// The card with which a story introduces an idol.
KELM_TABLE(CharaProfile, "chara_profile", (u32, CharaProfileId, charaProfileId),
           (u32, CharaImageId, charaImageId), (string, ExpressionName, expressionName),
           (string, ClothesName, clothesName), (string, Message, message),
           (string, CueSheetName, cueSheetName), (string, CueName, cueName));

} // namespace kelm
