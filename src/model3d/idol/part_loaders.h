#pragma once

#include "model3d/idol/attachable_model.h"
#include "model3d/idol/idol_model_create_parameter.h"

namespace kelm {

class Layout;

/// Loads one exchangeable part of an idol. It knows the id that it shows and the id that is wanted; its
/// owner starts a load when they differ. Id 0 is no part. A load that fails never calls back.
class ModelLoaderBase : public Component {
public:
    /// The id shown and the id wanted, both.
    virtual void Init(u32 id) { m_currentId = m_requestId = id; }
    /// Takes the part off, for id 0.
    virtual void Clear(Action<> onCompleted) = 0;
    /// Loads the part of the current id.
    virtual void Load(Action<> onCompleted) = 0;

    /// Is told the key of each asset that arrives.
    void SetOnLoaded(Action<string> onLoaded) { m_onLoaded = std::move(onLoaded); }

    /// `onEnded` runs at once for the id that is shown, and the id shown keeps the callback it had. For
    /// another id it replaces that callback, which then runs at the end of every load until a request for
    /// another id replaces it: a request made during a load hears back when that load ends, and again when
    /// its own does.
    void Request(u32 id, Action<> onEnded);
    bool IsRequest() const { return m_currentId != m_requestId; }
    bool IsLoading() const { return m_loading; }
    u32 GetCurrentId() const { return m_currentId; }
    /// Loads or removes the part that is wanted; then runs `onCompleted`, then the request's callback.
    void StartLoad(Action<> onCompleted);

protected:
    void OnDestroy() override;

    /// A step that loads an asset, reports its key and hands it to `use`, unless this loader has gone.
    template <class T>
    Action<Action<>> Fetch(const string& key, Action<Ptr<T>> use);

private:
    u32 m_currentId = 0;
    u32 m_requestId = 0;
    bool m_loading = false;
    Action<> m_onEnded;
    Action<string> m_onLoaded;
};

/// The body with its two materials. It is only ever replaced, never removed.
class Costume : public ModelLoaderBase {
public:
    void SetCharaId(u32 charaId) { m_charaId = charaId; }
    /// Keeps the body that she wears. An idol that has none yet, as one built with costume id 0 is, gets the
    /// body of row 0, or of the first row: without one she cannot be built.
    void Clear(Action<> onCompleted) override;
    void Load(Action<> onCompleted) override;

    /// The body as loaded, switched off beside the loader, under the creator.
    const Ref<SceneObject>& GetModel() const { return m_costume; }
    const Ptr<Material>& GetCostumeMaterial() const { return m_cosMat; }
    const Ptr<Material>& GetSkinMaterial() const { return m_skinMat; }
    Ptr<CharaCostumeModelMst> GetCharaCostumeModelMst() const;

    void DestroyCosMaterial() { m_cosMat = nullptr; }
    void DestroySkinMaterial() { m_skinMat = nullptr; }
    void DestroyMaterial() {
        DestroyCosMaterial();
        DestroySkinMaterial();
    }

protected:
    void OnDestroy() override;

private:
    /// Puts `body` where the previous one was.
    void Replace(const Layout& body);

    u32 m_charaId = 0;
    Ref<SceneObject> m_costume;
    Ptr<Material> m_cosMat;
    Ptr<Material> m_skinMat;
};

/// An accessory on her head, face or back. Each operation on the accessory does nothing while none is loaded.
class AccessoryLoader : public ModelLoaderBase {
public:
    using PathFunc = Func<string(u32)>;

    /// Where the model and the material of an accessory id are.
    void SetPathFunc(PathFunc modelFunc, PathFunc materialFunc) {
        m_modelPathFunc = std::move(modelFunc);
        m_materialPathFunc = std::move(materialFunc);
    }
    void SetCharaId(u32 charaId) { m_charaId = charaId; }
    /// Destroys the accessory.
    void Clear(Action<> onCompleted) override;
    void Load(Action<> onCompleted) override;
    /// Loads what is wanted and hangs it on `idolModel`.
    void SrartLoadThenAttach(const Ref<IdolModel>& idolModel, Action<> onCompleted);
    /// Hangs it on her bones, by her settings for this accessory, if she has any.
    void Attach(const Ref<IdolModel>& idolModel);
    /// Takes it back under the loader, so that it outlives the idol.
    void Detach();
    void SetVisiblity(bool visible);
    void DestroyModel();
    void DestroyMaterial() { m_material = nullptr; }

protected:
    void OnDestroy() override;

private:
    u32 m_charaId = 0;
    u32 m_loadModelId = 0; ///< Whose model was loaded last.
    Ref<AccessoryModel> m_acc;
    Ptr<Material> m_material;
    PathFunc m_modelPathFunc;
    PathFunc m_materialPathFunc;
};

/// The object in her hand. Each operation on it does nothing while none is loaded.
class HoldingObjectLoader : public ModelLoaderBase {
public:
    /// Keeps the held object.
    void Clear(Action<> onCompleted) override { onCompleted(); }
    void Load(Action<> onCompleted) override;
    void Attach(const Ref<IdolModel>& idolModel);
    /// Takes it back under the loader, so that it outlives the idol.
    void Detach();
    void SetVisiblity(bool visible);
    void DestroyModel();

private:
    Ref<HoldingObjectModel> m_model;
};

} // namespace kelm
