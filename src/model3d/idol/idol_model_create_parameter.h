#pragma once

#include "base/math.h"
#include "master/charas/chara_model.h"

namespace kelm {

class IHaveCostumeData;

/// The kind of screen that an idol is set up for. `Home` and `CostumeEdit` can play basic motions.
KELM_ENUM(IdolModelMode, Live, Home, CostumeEdit, MotionViewer, AppealViewer, VrScene);

using CharaMotionList = List<Ptr<CharaMotionMst>>;

/// What one idol is built from and where she stands. The manager, the creator and the model share one
/// record; changing it does not change a model that is already built.
///
/// An accessory or held object of id 0 is left out. Any other id without a row, and a costume, face or hair
/// of id 0, stands for the first row of its table.
struct IdolModelCreateParameter {
    static constexpr u32 SUPPORTER_POSITION = 6;

    /// In the visible parts of a card's outfit.
    IdolModelCreateParameter(u32 positionId, IdolModelMode mode, const IHaveCostumeData& card,
                             const Vec3& position3d, float rotation, u32 musicId);
    IdolModelCreateParameter(u32 positionId, IdolModelMode mode, const Ptr<CharaMst>& charaMst,
                             const Vec3& position3d, u32 costumeId, u32 headAccId, u32 faceAccId,
                             u32 backAccId, u32 musicId);

    u32 PositionId; ///< From 1, the centre.
    IdolModelMode Mode;
    string SceneObjectName;
    Vec3 Position3d;    ///< Under the model's parent.
    float Rotation = 0; ///< Degrees about the vertical.
    u32 MusicId;
    Ptr<CharaMotionMst> InitialMotionMst; ///< For `VrScene`.

    u32 CharaId = 0;
    u32 FaceId = 0;
    u32 HairId = 0;
    float BodyScale = 1.6f; ///< Her height.
    float HeadScale = 1;
    Vec3 BreastScale{1.0f};
    Vec3 WaistScale{1.0f};
    float BreastStiffness = 0;
    float BreastDragForce = 0;

    u32 CostumeId;
    u32 HeadAccId;
    u32 FaceAccId;
    u32 BackAccId;
    u32 HoldingModelId = 0;

    /// Sets every field but the initial motion and the supporter marking.
    void Init(u32 _positionId, u32 _charaId, IdolModelMode _mode, u32 _musicId, string _sceneObjectName,
              u32 _faceId, u32 _hairId, u32 _costumeId, u32 _headAccId, u32 _faceAccId, u32 _backAccId,
              u32 _holdingModelId, float _bodyScale, float _headScale, const Vec3& _breastScale,
              const Vec3& _waistScale, float _breastStiffness, float _breastDragForce,
              const Vec3& _position3d, float _rotation);

    /// Takes her id, face, hair and figure; the name and the outfit stay.
    void ChangeCharacter(const Ptr<CharaMst>& charaMst);
    /// The held object is not copied.
    void CopyCostumeAndAcc(const IdolModelCreateParameter& source);
    void SetHoldingModel(u32 holdingModelId) { HoldingModelId = holdingModelId; }
    /// Another outfit; the accessories stay.
    void ChangeCostume(u32 costumeId) { CostumeId = costumeId; }
    void ChangeHeadAcc(u32 headAccId) { HeadAccId = headAccId; }
    void ChangeFaceAcc(u32 faceAccId) { FaceAccId = faceAccId; }
    void ChangeBackAcc(u32 backAccId) { BackAccId = backAccId; }
    void SetInitialMotion(Ptr<CharaMotionMst> mst) { InitialMotionMst = std::move(mst); }
    /// Makes the sixth slot an ordinary performer's.
    void DisableSupporterOrEnemy() { m_disableSupporterOrEnemy = true; }

    bool HeadAccIsValid() const { return HeadAccId != 0; }
    bool FaceAccIsValid() const { return FaceAccId != 0; }
    bool BackAccIsValid() const { return BackAccId != 0; }
    bool HoldingModelIsValid() const { return HoldingModelId != 0; }
    bool IsCenter() const { return PositionId == 1; }
    /// She is shown only for her appeals.
    bool IsSupporterOrEnemy() const { return PositionId == SUPPORTER_POSITION && !m_disableSupporterOrEnemy; }

    Ptr<CharaModelStgMst> GetCharaModelStgMst() const;
    // The asset paths of her parts, as their rows hold them.
    string GetBodyModelPath() const;
    string GetBodyMaterialPath() const;
    u32 GetCostumeMaterialIndex() const;
    /// For her skin and the costume's skirt shadow.
    string GetSkinMaterialPath() const;
    /// The skin of her settings row (the first row for an idol who has none) with the costume's skirt shadow.
    static string SkinMaterialPath(u32 charaId, const CharaCostumeModelMst& costume);
    string GetHairModelPath() const;
    string GetFaceModelPath() const;
    string GetHeadAccessoryModelPath() const;
    string GetHeadAccessoryMaterialPath() const;
    string GetFaceAccessoryModelPath() const;
    string GetFaceAccessoryMaterialPath() const;
    string GetBackAccessoryModelPath() const;
    string GetBackAccessoryMaterialPath() const;
    string GetHoldingModelPath() const;
    /// Body, skin, hair and face, then the accessories and the held object that she has.
    List<string> GetModelAssetsPath() const;

    // Each motion is empty when it has no row.

    /// The dance of her slot; a supporter or enemy dances the centre's.
    Ptr<CharaMotionMst> GetMusicMotionMst() const;
    Ptr<CharaMotionMst> GetBasicMotionMst() const;
    Ptr<CharaMotionMst> GetAppealResultUniqueMotionMst() const;
    static Ptr<CharaMotionMst> GetTPoseMotionMst() { return CharaMotionTable::First(); }
    /// The pose of the idols beside the one who appealed, for positions 0 to 3: the file's row after the
    /// position's when it is an `APPEAL_RESULT_OTHER`, else empty.
    static Ptr<CharaMotionMst> GetAppealResultMotionMst(int position);

    /// The poses of positions 0 to 3, four entries; one that has no pose is empty.
    static CharaMotionList GetAppealResultMotionMst();
    /// The idols' own appeal-result motions, each once, in the order first met.
    static CharaMotionList GetAppealResultUniqueMotionMst(const List<Ptr<IdolModelCreateParameter>>& idols);
    /// The dances of all slots and every appeal-result pose, each once; a dance or pose without a row is
    /// one empty entry.
    static CharaMotionList GetLiveMotionMst(u32 musicId, const List<Ptr<IdolModelCreateParameter>>& idols);

private:
    bool m_disableSupporterOrEnemy = false;
};

using IdolParameterList = List<Ptr<IdolModelCreateParameter>>;

/// The lists one after another, without repeats: an empty entry, too, is kept once.
CharaMotionList JoinMotions(std::initializer_list<CharaMotionList> lists);

/// The row of a model table with this id, or else its first. Throws when the table is empty.
template <class Row>
Ptr<Row> FindModelRow(u32 modelId) {
    const Ptr<Row> row = MasterTable<Row>::FindOrFirst(&Row::ModelId, modelId);
    if (!row) Throw(ErrorKind::InvalidData, "the table {} is empty", Row::FILE_NAME);
    return row;
}

} // namespace kelm
