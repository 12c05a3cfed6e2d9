#pragma once

#include "content/bundles/asset_bundle_accesor.h"
#include "core/enums/costume_type.h"
#include "model3d/idol/idol_model.h"

namespace kelm {

class AccessoryLoader;
class ModelLoaderBase;
class Costume;
class HoldingObjectLoader;
class CostumeData;
struct BackAccessoryModelMst;
struct FaceAccessoryModelMst;
struct HeadAccessoryModelMst;

/// Loads the parts of one idol and assembles her below itself. A load that fails opens the download error
/// dialog and never calls back; nor does anything once the creator is destroyed.
class IdolModelCreator : public Component {
public:
    /// Only in `Rebuild` are changes of clothes carried out.
    enum class Mode { OnceBuild, Rebuild };
    using ModelCallback = Action<Ref<IdolModel>>;

    /// A new root object that starts loading. When the model is built, `setupFunc`, `onCompletedBuild` and
    /// `onCompleted` run in this order; `setupFunc` runs again after each change of costume.
    static Ref<IdolModelCreator> Create(Mode mode, const Ptr<IdolModelCreateParameter>& parameter,
                                        ModelCallback setupFunc, Action<> onCompleted,
                                        ModelCallback onCompletedBuild = {});
    /// The same on this creator, which has not built anyone yet.
    void CreateModel(Mode mode, const Ptr<IdolModelCreateParameter>& parameter, ModelCallback setupFunc,
                     Action<> onCompleted, ModelCallback onCompletedBuild = {});

    /// Empty before the first build. A change of costume replaces it.
    const Ref<IdolModel>& GetIdolModel() const { return m_idolModel; }
    bool IsOnceBuild() const { return m_mode == Mode::OnceBuild; }
    /// Whom it builds; 0 before it is given a parameter.
    u32 CharaId() const { return m_param ? m_param->CharaId : 0; }

    /// Puts on the part with this model id; `onEnded` runs at once if she wears it already.
    void Change(COSTUME_TYPE part, u32 modelId, Action<> onEnded);
    void ChangeCostume(u32 modelId, Action<> onEnded) {
        Change(COSTUME_TYPE::BODY, modelId, std::move(onEnded));
    }
    void ChangeHeadAccessory(u32 modelId, Action<> onEnded) {
        Change(COSTUME_TYPE::HEAD, modelId, std::move(onEnded));
    }
    void ChangeFaceAccessory(u32 modelId, Action<> onEnded) {
        Change(COSTUME_TYPE::FACE, modelId, std::move(onEnded));
    }
    void ChangeBackAccessory(u32 modelId, Action<> onEnded) {
        Change(COSTUME_TYPE::BACK, modelId, std::move(onEnded));
    }
    /// Takes off an accessory.
    void Detach(COSTUME_TYPE part, Action<> onEnded);
    void DetachHeadAccessory(Action<> onEnded) { Detach(COSTUME_TYPE::HEAD, std::move(onEnded)); }
    void DetachFaceAccessory(Action<> onEnded) { Detach(COSTUME_TYPE::FACE, std::move(onEnded)); }
    void DetachBackAccessory(Action<> onEnded) { Detach(COSTUME_TYPE::BACK, std::move(onEnded)); }

    /// Shows or hides an accessory; nothing for the body. `IdolModelCreatorExt` does this by costume type.
    void SetVisiblityOfHeadAccessory(bool isVisible) { SetVisiblity(COSTUME_TYPE::HEAD, isVisible); }
    void SetVisiblityOfFaceAccessory(bool isVisible) { SetVisiblity(COSTUME_TYPE::FACE, isVisible); }
    void SetVisiblityOfBackAccessory(bool isVisible) { SetVisiblity(COSTUME_TYPE::BACK, isVisible); }
    void PlayDressUpMotion(Action<> onCompleted) { m_idolModel->PlayDressUpMotion(std::move(onCompleted)); }

    /// Releases the bundles of all parts. The model stays as it is.
    void UnloadAssetBundle(Action<> onCompleted);

    /// The accessory rows of a model id, else each table's first row; and where their parts are.
    static Ptr<HeadAccessoryModelMst> GetHeadAccModelMst(u32 id);
    static Ptr<FaceAccessoryModelMst> GetFaceAccModelMst(u32 id);
    static Ptr<BackAccessoryModelMst> GetBackAccModelMst(u32 id);
    static string GetHeadAccModelPath(u32 id);
    static string GetHeadAccMaterialPath(u32 id);
    static string GetFaceAccModelPath(u32 id);
    static string GetFaceAccMaterialPath(u32 id);
    static string GetBackAccModelPath(u32 id);
    static string GetBackAccMaterialPath(u32 id);

    /// The node of that bone at or below `root`, or none.
    static Ref<SceneObject> GetTransform(const SceneObject& root, IdolBone::Type type);
    /// Puts the hair and the face of fresh clones on the body and merges their skinned meshes into one;
    /// the body is the result. Throws, naming it, when the body lacks a bone that this needs.
    Ptr<SceneObject> BuildModel(const Ptr<SceneObject>& srcCos, const Ptr<SceneObject>& srcHair,
                                const Ptr<SceneObject>& srcFace) const;

    /// A model from the parts loaded, under the creator.
    void CreateIdolModel();
    void DestroyIdolModel();
    /// The accessories, then the held object, onto the model, and back under their loaders.
    void AttachObjects();
    void DetachAccessories();
    /// For a new costume: the model is built again, with the same accessories.
    void RebuildIdolModel();

protected:
    void OnDestroy() override;

private:
    void OnUpdate() override;

    /// Waits for the bundle list, then makes the loaders and loads the parts.
    Routine CreateModelSequence(Ptr<IdolModelCreateParameter> parameter, Action<> onCompleted,
                                ModelCallback onCompletedBuild);
    template <class T>
    Ref<T> AddLoader(string name, u32 id);
    Ref<AccessoryLoader> AddAccessoryLoader(string name, u32 id, Func<string(u32)> model,
                                            Func<string(u32)> material);
    void InitModelLoader();
    /// The accessories, then the held object.
    List<Ref<ModelLoaderBase>> Attachables() const;
    Action<Action<>> LoadFixedPart(const string& key, Ref<SceneObject> IdolModelCreator::*slot);
    void LoadParts(Action<> onLoaded);
    /// Empty for the body and for `NONE`.
    Ref<AccessoryLoader> AccessoryOf(COSTUME_TYPE part) const;
    void SetVisiblity(COSTUME_TYPE part, bool isVisible);
    void ChangedModel();

    Mode m_mode = Mode::OnceBuild;
    Ptr<IdolModelCreateParameter> m_param;
    ModelCallback m_setupFunc;
    Ref<IdolModel> m_idolModel;

    Ref<Costume> m_costume;
    Ref<AccessoryLoader> m_headAccLoader;
    Ref<AccessoryLoader> m_faceAccLoader;
    Ref<AccessoryLoader> m_backAccLoader;
    Ref<HoldingObjectLoader> m_holdingObjectLoader;
    bool m_changerInitialized = false; ///< The loaders exist.
    Ref<SceneObject> m_hairModel;      ///< Switched-off templates below the creator.
    Ref<SceneObject> m_faceModel;

    AssetBundleUnloader m_fixedAssets;     ///< Hair and face.
    AssetBundleUnloader m_removableAssets; ///< What the loaders have loaded.
    int m_changedCount = 0;
};

} // namespace kelm
