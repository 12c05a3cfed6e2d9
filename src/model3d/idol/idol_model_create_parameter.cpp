/*
 * Gathers the ids, scales and placement that one idol is built from, and turns them into asset
 * paths and motion rows by table lookups made at the moment of the call. The constructors fill the
 * record from a card or a character, and ChangeCharacter derives face, hair and figure from the
 * character's settings; Init takes them ready-made instead. Since the getters read the ids anew, a
 * changed id shows in the next path asked for. The functions that take a group of idols pass their
 * rows through JoinMotions, so that a motion shared by several idols is listed once.
 */
#include "model3d/idol/idol_model_create_parameter.h"

#include "master/charas/accessory_model.h"
#include "master/charas/chara.h"
#include "master/live/music.h"
#include "userdata/cards/card_interfaces.h"
#include "userdata/cards/costume_data.h"

namespace kelm {
namespace {

u32 VisibleModelId(const IHaveCostumeData& card, COSTUME_TYPE type) {
    return GetModelIdIfNotNull(card.GetCostumeDataIfVisible(type));
}

/// Axes that the table leaves out are not scaled.
Vec3 ToScale(const List<float>& numbers) {
    Vec3 scale(1);
    // A list of {1.1, 0.9} gives (1.1, 0.9, 1), and an empty one leaves all three axes at 1. The
    // limit of 3 keeps further numbers from being written outside the vector.
    for (int axis = 0; axis < std::min(numbers.Count(), 3); ++axis) scale[axis] = numbers[axis];
    return scale;
}

} // namespace

// Searches the result so far before each addition, so {A, empty, B} and {B, empty, C} become {A,
// empty, B, C}. A row's place in the result therefore does not tell which slot it came from.
CharaMotionList JoinMotions(std::initializer_list<CharaMotionList> lists) {
    CharaMotionList joined;
    for (const CharaMotionList& list : lists)
        for (const Ptr<CharaMotionMst>& row : list)
            if (std::ranges::find(joined, row) == joined.end()) joined.push_back(row);
    return joined;
}

IdolModelCreateParameter::IdolModelCreateParameter(u32 positionId, IdolModelMode mode,
                                                   const IHaveCostumeData& card, const Vec3& position3d,
                                                   float rotation, u32 musicId)
    : IdolModelCreateParameter(
          positionId, mode, card.CharaMst(), position3d, VisibleModelId(card, COSTUME_TYPE::BODY),
          VisibleModelId(card, COSTUME_TYPE::HEAD), VisibleModelId(card, COSTUME_TYPE::FACE),
          VisibleModelId(card, COSTUME_TYPE::BACK), musicId) {
    // A delegating constructor cannot initialise members itself, so the rotation is set here, over
    // the 0 that the other constructor leaves.
    Rotation = rotation;
}

// The character is dereferenced for the name and again in ChangeCharacter, so it must not be null.
// The held object keeps its default of 0.
IdolModelCreateParameter::IdolModelCreateParameter(u32 positionId, IdolModelMode mode,
                                                   const Ptr<CharaMst>& charaMst, const Vec3& position3d,
                                                   u32 costumeId, u32 headAccId, u32 faceAccId, u32 backAccId,
                                                   u32 musicId)
    : PositionId(positionId), Mode(mode), SceneObjectName(charaMst->FullName()), Position3d(position3d),
      MusicId(musicId), CostumeId(costumeId), HeadAccId(headAccId), FaceAccId(faceAccId),
      BackAccId(backAccId) {
    ChangeCharacter(charaMst);
}

// Also runs at the end of construction, where it replaces the header's defaults, such as the body
// scale of 1.6. Face, hair and figure are read from one settings row, so they cannot come from
// different characters.
void IdolModelCreateParameter::ChangeCharacter(const Ptr<CharaMst>& charaMst) {
    const Ptr<CharaModelStgMst> settings = CharaModelStgMst::Find(charaMst);
    CharaId = charaMst->CharaId();
    FaceId = settings->FaceModelId();
    HairId = settings->HairModelId();
    BodyScale = settings->BodyScale();
    HeadScale = settings->HeadScale();
    BreastScale = ToScale(settings->BreastScale());
    WaistScale = ToScale(settings->WaistScale());
    BreastStiffness = settings->BreastStiffness();
    BreastDragForce = settings->BreastDragForce();
}

// Ids of 0 are copied as well: an accessory that the source goes without is dropped here too.
void IdolModelCreateParameter::CopyCostumeAndAcc(const IdolModelCreateParameter& source) {
    CostumeId = source.CostumeId;
    HeadAccId = source.HeadAccId;
    FaceAccId = source.FaceAccId;
    BackAccId = source.BackAccId;
}

Ptr<CharaModelStgMst> IdolModelCreateParameter::GetCharaModelStgMst() const {
    // Looks the row up again by CharaId, so the result follows a ChangeCharacter or Init made
    // since construction.
    return CharaModelStgTable::FindOrFirst(&CharaModelStgMst::CharaId, CharaId);
}

// Stores the values as given and consults no table, so face, hair and scales must already fit the
// character.
void IdolModelCreateParameter::Init(u32 _positionId, u32 _charaId, IdolModelMode _mode, u32 _musicId,
                                    string _sceneObjectName, u32 _faceId, u32 _hairId, u32 _costumeId,
                                    u32 _headAccId, u32 _faceAccId, u32 _backAccId, u32 _holdingModelId,
                                    float _bodyScale, float _headScale, const Vec3& _breastScale,
                                    const Vec3& _waistScale, float _breastStiffness, float _breastDragForce,
                                    const Vec3& _position3d, float _rotation) {
    PositionId = _positionId;
    CharaId = _charaId;
    Mode = _mode;
    MusicId = _musicId;
    SceneObjectName = std::move(_sceneObjectName);
    FaceId = _faceId;
    HairId = _hairId;
    CostumeId = _costumeId;
    HeadAccId = _headAccId;
    FaceAccId = _faceAccId;
    BackAccId = _backAccId;
    HoldingModelId = _holdingModelId;
    BodyScale = _bodyScale;
    HeadScale = _headScale;
    BreastScale = _breastScale;
    WaistScale = _waistScale;
    BreastStiffness = _breastStiffness;
    BreastDragForce = _breastDragForce;
    Position3d = _position3d;
    Rotation = _rotation;
}

// The body's path, its material, the material index and the skirt shadow of the skin are read from
// the row of CostumeId. An id without a row sends them to the same first row, so they still belong
// together.
string IdolModelCreateParameter::GetBodyModelPath() const {
    return FindModelRow<CharaCostumeModelMst>(CostumeId)->ModelAssetPath();
}

string IdolModelCreateParameter::GetBodyMaterialPath() const {
    return FindModelRow<CharaCostumeModelMst>(CostumeId)->MaterialAssetPath();
}

// Counted from 0 among the body's placeholder materials: the same column tells Dress which of them
// becomes the costume.
u32 IdolModelCreateParameter::GetCostumeMaterialIndex() const {
    return FindModelRow<CharaCostumeModelMst>(CostumeId)->CosMaterialIndex();
}

string IdolModelCreateParameter::GetSkinMaterialPath() const {
    return SkinMaterialPath(CharaId, *FindModelRow<CharaCostumeModelMst>(CostumeId));
}

string IdolModelCreateParameter::SkinMaterialPath(u32 charaId, const CharaCostumeModelMst& costume) {
    // The character's own row alone; one without a row has the base skin tone.
    const Ptr<CharaModelStgMst> settings = CharaModelStgTable::FindAtCharaId(charaId);
    const SKIN_TEX_TYPE skin = settings ? settings->SkinTexType() : SKIN_TEX_TYPE::BASE;
    // Just the skin tone has a fallback; the skirt shadow is the costume's in either case.
    return SkinMaterialTable::GetPath(skin, costume.SkirtShadowType());
}

string IdolModelCreateParameter::GetHairModelPath() const {
    return FindModelRow<CharaHairModelMst>(HairId)->AssetPath();
}

string IdolModelCreateParameter::GetFaceModelPath() const {
    return FindModelRow<CharaFaceModelMst>(FaceId)->AssetPath();
}

// An id of 0 gives the first row's path here, not an empty one, so ask HeadAccIsValid first. The
// same holds for the face, back and held-object getters below and their own checks.
string IdolModelCreateParameter::GetHeadAccessoryModelPath() const {
    return FindModelRow<HeadAccessoryModelMst>(HeadAccId)->ModelAssetPath();
}

string IdolModelCreateParameter::GetHeadAccessoryMaterialPath() const {
    return FindModelRow<HeadAccessoryModelMst>(HeadAccId)->MaterialAssetPath();
}

string IdolModelCreateParameter::GetFaceAccessoryModelPath() const {
    return FindModelRow<FaceAccessoryModelMst>(FaceAccId)->ModelAssetPath();
}

string IdolModelCreateParameter::GetFaceAccessoryMaterialPath() const {
    return FindModelRow<FaceAccessoryModelMst>(FaceAccId)->MaterialAssetPath();
}

string IdolModelCreateParameter::GetBackAccessoryModelPath() const {
    return FindModelRow<BackAccessoryModelMst>(BackAccId)->ModelAssetPath();
}

string IdolModelCreateParameter::GetBackAccessoryMaterialPath() const {
    return FindModelRow<BackAccessoryModelMst>(BackAccId)->MaterialAssetPath();
}

string IdolModelCreateParameter::GetHoldingModelPath() const {
    return FindModelRow<HoldingModelMst>(HoldingModelId)->AssetPath();
}

List<string> IdolModelCreateParameter::GetModelAssetsPath() const {
    List<string> paths{GetBodyModelPath(), GetSkinMaterialPath(), GetHairModelPath(), GetFaceModelPath()};
    // Without these checks, an idol with no accessories would list the first one of each table.
    // With a head accessory alone, the list has five paths.
    if (HeadAccIsValid()) paths.push_back(GetHeadAccessoryModelPath());
    if (FaceAccIsValid()) paths.push_back(GetFaceAccessoryModelPath());
    if (BackAccIsValid()) paths.push_back(GetBackAccessoryModelPath());
    if (HoldingModelIsValid()) paths.push_back(GetHoldingModelPath());
    return paths;
}

Ptr<CharaMotionMst> IdolModelCreateParameter::GetMusicMotionMst() const {
    const Ptr<MusicMst> music = MusicTable::FindOrEmpty(&MusicMst::MusicId, MusicId);
    // Position 3 reads entry 2. Position 6 reads entry 0 as a supporter, but entry 5 after
    // DisableSupporterOrEnemy. Widening to i64 before subtracting turns position 0 into -1, which
    // is no index, instead of wrapping round to 4294967295.
    const i64 slot = IsSupporterOrEnemy() ? 0 : i64{PositionId} - 1;
    return CharaMotionTable::FindAtMotionId(
        music->IdolMotionIdList().HasIndex(slot) ? music->IdolMotionIdList()[slot] : 0);
}

Ptr<CharaMotionMst> IdolModelCreateParameter::GetBasicMotionMst() const {
    return CharaMotionTable::FindAtMotionId(GetCharaModelStgMst()->BasicMotionId());
}

Ptr<CharaMotionMst> IdolModelCreateParameter::GetAppealResultUniqueMotionMst() const {
    const Ptr<CharaMst> chara = CharaTable::FindOrEmpty(&CharaMst::CharaId, CharaId);
    // Finds the settings through the character's row, as ChangeCharacter does, and not through
    // GetCharaModelStgMst as the basic motion does.
    return CharaMotionTable::FindAtMotionId(CharaModelStgMst::Find(chara)->AppealResultMotionId());
}

Ptr<CharaMotionMst> IdolModelCreateParameter::GetAppealResultMotionMst(int position) {
    const CharaMotionList& rows = CharaMotionTable::List();
    const auto poseAt = [&rows](i64 index) -> Ptr<CharaMotionMst> {
        // The range is tested first, so a short table is not read past its end.
        if (!rows.HasIndex(index) || rows[index]->MotionType() != MOTION_TYPE::APPEAL_RESULT_OTHER)
            return nullptr;
        return rows[index];
    };
    // The row after the position's, else the second row: the first pose stands in for a missing one.
    if (const Ptr<CharaMotionMst> pose = poseAt(i64{position} + 1)) return pose;
    // Position 2 asks for row 3; if that is missing or of another type, row 1 is tried, and the
    // result is empty when row 1 fails too.
    return poseAt(1);
}

CharaMotionList IdolModelCreateParameter::GetAppealResultMotionMst() {
    CharaMotionList rows;
    // Positions that fall back to row 1 repeat it here; GetLiveMotionMst drops the repeats when it
    // joins the lists.
    for (int position = 0; position < 4; ++position) rows.push_back(GetAppealResultMotionMst(position));
    return rows;
}

CharaMotionList IdolModelCreateParameter::GetAppealResultUniqueMotionMst(const IdolParameterList& idols) {
    CharaMotionList rows;
    for (const auto& idol : idols)
        if (const Ptr<CharaMotionMst> row = idol->GetAppealResultUniqueMotionMst()) rows.push_back(row);
    // Joining a single list serves to drop the repeats, when two idols share a motion.
    return JoinMotions({rows});
}

CharaMotionList IdolModelCreateParameter::GetLiveMotionMst(u32 musicId, const IdolParameterList& idols) {
    const Ptr<MusicMst> music = MusicTable::FindOrEmpty(&MusicMst::MusicId, musicId);
    CharaMotionList dances;
    for (const u32 motionId : music->IdolMotionIdList())
        dances.push_back(CharaMotionTable::FindAtMotionId(motionId));
    // Dances come first, in slot order, then the idols' own poses, then the common ones. Slots
    // with the rows A, A, B add two entries.
    return JoinMotions({dances, GetAppealResultUniqueMotionMst(idols), GetAppealResultMotionMst()});
}

} // namespace kelm
