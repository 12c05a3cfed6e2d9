#pragma once

#include "core/enums/param_type.h"
#include "core/enums/position_type.h"
#include "core/enums/unit_type.h"
#include "master/charas/unit.h"
#include "master/table.h"

namespace kelm {

KELM_TABLE(Rig2D, "rig2d", (u32, Rig2DId), (string, Rig2DName));

/// An idol: her names, her profile and the ids of her pictures.
struct CharaMst {
    KELM_ROW(CharaMst, "chara", (u32, CharaId), (u32, MainFlag), (u32, UnitId), (string, FullName),
             (string, LastName), (string, FirstName), (string, HuriganaName), (string, LastHurigana),
             (string, FirstHurigana), (string, Nickname), (string, SchoolName), (string, Year),
             (string, IdolRank), (PARAM_TYPE, InitParamType), (POSITION_TYPE, PositionType),
             (u32, KaraokeCostumeBodyId), (u32, HomeCostumeBodyId), (string, Birthday), (string, Bloodtype),
             (string, Height), (string, Bust), (string, Waist), (string, Hip), (string, Cup),
             (string, BodyType), (string, BustType), (string, Detail), (string, CharacterVoice),
             (u32, Rig2DId), (u32, SortId), (u32, CharaImageId), (u32, ReleaseFlag), (u32, VrFlag));

    u32 Id() const { return CharaId; }
    bool IsMain() const { return MainFlag == 1; }
    bool IsRelease() const { return ReleaseFlag == 1; }
    bool IsNotRelease() const { return !IsRelease(); }
    bool CanViewVr() const { return VrFlag == 1; }
    bool CannotViewVr() const { return !CanViewVr(); }

    /// Her unit's row and her 2D-rig row, each kept once found; while there is none, each read looks again.
    Ptr<kelm::UnitMst> UnitMst() const;
    /// NONE without a unit row.
    UNIT_TYPE UnitType() const;
    Ptr<kelm::Rig2DMst> Rig2DMst() const;
    string Rig2DName() const;
    /// The content key of her small figure for the lesson screen.
    string Rig2DPath() const;

    // The formatted texts are kept from their first read, even one before the system texts were loaded.
    const string& HeightWithUnit() const;
    const string& ThreeSize() const;
    const string& SchoolNameWithYear() const;
    /// Her portrait, and its copy that can be shown during the first download.
    const string& TexturePath() const;
    const string& PreloadTexturePath() const;

private:
    mutable Ptr<kelm::Rig2DMst> m_rig2dMst;
    mutable Ptr<kelm::UnitMst> m_unitMst;
    mutable optional<string> m_heightWithUnit, m_threeSize, m_schoolNameWithYear, m_texturePath,
        m_preloadTexturePath;
};
using CharaMstListExtensions = MstListExtensions<CharaMst>;

struct CharaTable : MasterTable<CharaMst> {
    using MasterTable::Clear;

    /// The main idols, and those of them that are released.
    static const Rows& MainList();
    static const Rows& SelectableList();
};

} // namespace kelm
