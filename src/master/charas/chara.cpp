/*
 * Fills in what an idol's row and its neighbouring tables derive from raw columns: linked rows,
 * display texts, content keys and lookups with a fallback. The mutable members of a row act as a
 * cache that its const readers fill on first use, and the two idol lists build on each other, the
 * released idols being picked from the main ones.
 */
#include "master/charas/chara.h"

#include "core/list_helpers.h"
#include "master/charas/chara_clothes.h"
#include "master/charas/chara_model.h"
#include "master/texts/system_text.h"

namespace kelm {

Ptr<UnitMst> CharaMst::UnitMst() const {
    if (!m_unitMst) m_unitMst = UnitTable::FindAtUnitId(UnitId());
    return m_unitMst;
}

UNIT_TYPE CharaMst::UnitType() const {
    // Inside the class the method UnitMst hides the type of that name, so the type needs its
    // namespace.
    const Ptr<kelm::UnitMst> unit = UnitMst();
    return unit ? unit->UnitType() : UNIT_TYPE{};
}

Ptr<Rig2DMst> CharaMst::Rig2DMst() const {
    if (!m_rig2dMst) m_rig2dMst = Rig2DTable::FindAtRig2DId(Rig2DId());
    return m_rig2dMst;
}

string CharaMst::Rig2DName() const {
    const Ptr<kelm::Rig2DMst> rig = Rig2DMst();
    return rig ? rig->Rig2DName() : string();
}

string CharaMst::Rig2DPath() const {
    // Idol 7 gives "Rig2D/Lesson/chara_0007/sp_chara_0007.xml".
    return fmt::format("Rig2D/Lesson/chara_{0:04}/sp_chara_{0:04}.xml", CharaId());
}

const string& CharaMst::HeightWithUnit() const {
    // The optional tells "not read yet" from an empty text. The returned reference points into
    // this row and lasts no longer than it.
    if (!m_heightWithUnit) m_heightWithUnit = FormatWith(SYSTEM_TEXT_ID::IDOL_DETAIL_HEIGHT_UNIT, Height());
    return *m_heightWithUnit;
}

const string& CharaMst::ThreeSize() const {
    if (!m_threeSize)
        m_threeSize = FormatWith(SYSTEM_TEXT_ID::IDOL_DETAIL_THREE_SIZE, Bust(), Waist(), Hip());
    return *m_threeSize;
}

const string& CharaMst::SchoolNameWithYear() const {
    if (!m_schoolNameWithYear)
        m_schoolNameWithYear =
            FormatWith(SYSTEM_TEXT_ID::IDOL_DETAIL_SCHOOL_NAME_FORMAT, SchoolName(), Year());
    return *m_schoolNameWithYear;
}

const string& CharaMst::TexturePath() const {
    // The image id goes in as padded text, so 12 reaches the system text as "0012".
    if (!m_texturePath)
        m_texturePath =
            FormatWith(SYSTEM_TEXT_ID::COMMON_CHARA_IMAGE_PATH_FORMAT, fmt::format("{:04}", CharaImageId()));
    return *m_texturePath;
}

const string& CharaMst::PreloadTexturePath() const {
    // Needs no system text, unlike TexturePath, so it is right even before those are loaded.
    if (!m_preloadTexturePath)
        m_preloadTexturePath = fmt::format("Preload/Texture/Character/{:04}.png", CharaImageId());
    return *m_preloadTexturePath;
}

const CharaTable::Rows& CharaTable::MainList() {
    return Kept([] { return FindAllIf([](const CharaMst& row) { return row.IsMain(); }); });
}

// Of the main list as it is kept, so that both stay made of the same load.
const CharaTable::Rows& CharaTable::SelectableList() {
    return Kept([] { return Where(MainList(), [](const Ptr<CharaMst>& row) { return row->IsRelease(); }); });
}

Ptr<CharaClothesMst> CharaClothesTable::Find(u32 charaId, string_view clothes) {
    return FindIf(
        [&](const CharaClothesMst& row) { return row.CharaId() == charaId && row.Clothes() == clothes; });
}

Ptr<CharaModelStgMst> CharaModelStgMst::Find(const Ptr<CharaMst>& chara) {
    // The idol is read without a test, so it must not be null.
    return CharaModelStgTable::FindOrFirst(&CharaModelStgMst::CharaId, chara->CharaId());
}

bool CharaMotionMst::IsAppeal() const {
    return MotionType() == MOTION_TYPE::APPEAL || MotionType() == MOTION_TYPE::APPEAL_RESULT ||
           MotionType() == MOTION_TYPE::APPEAL_RESULT_OTHER;
}

string SkinMaterialTable::GetPath(SKIN_TEX_TYPE skinType, SKIRT_SHADOW_TYPE shadowType) {
    // Both types must match; a row that matches in one alone counts for nothing and the first row
    // is taken.
    auto found = FindIf([&](const SkinMaterialMst& row) {
        return row.SkinTexType() == skinType && row.SkirtShadowType() == shadowType;
    });
    if (!found) found = First();
    return found ? found->AssetPath() : "";
}

} // namespace kelm
