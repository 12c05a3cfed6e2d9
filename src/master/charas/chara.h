#pragma once

#include "core/enums/param_type.h"
#include "core/enums/position_type.h"
#include "core/enums/unit_type.h"
#include "master/charas/unit.h"
#include "master/table.h"

namespace kelm {

KELM_TABLE(Rig2D, "rig2d", (u32, Rig2DId, rig2dId), (string, Rig2DName, rig2dName));

/// An idol: her names, her profile and the ids of her pictures.
struct CharaMst {
    KELM_ROW(CharaMst, "chara", (u32, CharaId, charaId), (u32, MainFlag, mainFlag), (u32, UnitId, unitId),
             (string, FullName, fullName), (string, LastName, lastName), (string, FirstName, firstName),
             (string, HuriganaName, huriganaName), (string, LastHurigana, lastHurigana),
             (string, FirstHurigana, firstHurigana), (string, Nickname, nickname),
             (string, SchoolName, schoolName), (string, Year, year), (string, IdolRank, idolRank),
             (PARAM_TYPE, InitParamType, initParamType), (POSITION_TYPE, PositionType, positionType),
             (u32, KaraokeCostumeBodyId, karaokeCostumeBodyId), (u32, HomeCostumeBodyId, homeCostumeBodyId),
             (string, Birthday, birthday), (string, Bloodtype, bloodtype), (string, Height, height),
             (string, Bust, bust), (string, Waist, waist), (string, Hip, hip), (string, Cup, cup),
             (string, BodyType, bodyType), (string, BustType, bustType), (string, Detail, detail),
             (string, CharacterVoice, characterVoice), (u32, Rig2DId, rig2dId), (u32, SortId, sortId),
             (u32, CharaImageId, charaImageId), (u32, ReleaseFlag, releaseFlag), (u32, VrFlag, vrFlag));

    u32 Id() const { return CharaId(); }
    bool IsMain() const { return MainFlag() == 1; }
    bool IsRelease() const { return ReleaseFlag() == 1; }
    bool IsNotRelease() const { return !IsRelease(); }
    bool CanViewVr() const { return VrFlag() == 1; }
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
