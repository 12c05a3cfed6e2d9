#include "model3d/idol/part_loaders.h"

#include "content/bundles/loader.h"
#include "core/task.h"
#include "master/charas/accessory_model.h"
#include "model3d/graphics/shader_property.h"
#include "platform/scene/layout.h"

namespace kelm {

KELM_COMPONENT(Costume)
KELM_COMPONENT(AccessoryLoader)
KELM_COMPONENT(HoldingObjectLoader)

void ModelLoaderBase::Request(u32 id, Action<> onEnded) {
    m_requestId = id;
    if (id == m_currentId) return onEnded();
    m_onEnded = std::move(onEnded);
}

void ModelLoaderBase::StartLoad(Action<> onCompleted) {
    const Action<> finish = Weak(this, [this, onCompleted] {
        m_loading = false;
        onCompleted();
        // Kept for the next load: called from a copy, since it may replace itself.
        if (const Action<> onEnded = m_onEnded) onEnded();
    });
    m_currentId = m_requestId;
    m_loading = m_currentId != 0;
    if (m_loading) return Load(finish);
    Clear(finish);
}

void ModelLoaderBase::OnDestroy() {
    m_onEnded = nullptr;
    m_onLoaded = nullptr;
}

template <class T>
Step ModelLoaderBase::Fetch(const string& key, Action<Ptr<T>> use) {
    return Weak(this, [this, key, use](Action<> next) {
        Loader::LoadWithDownloadErrorDialog<T>(this, key,
                                               Weak(this, [this, key, use, next](const Ptr<T>& asset) {
                                                   m_onLoaded(key);
                                                   use(asset);
                                                   next();
                                               }));
    });
}

Ptr<CharaCostumeModelMst> Costume::GetCharaCostumeModelMst() const {
    return FindModelRow<CharaCostumeModelMst>(GetCurrentId());
}

void Costume::Load(Action<> onCompleted) {
    const Ptr<CharaCostumeModelMst> row = GetCharaCostumeModelMst();
    MultiTask({Fetch<Layout>(row->ModelAssetPath,
                             [this](const Ptr<Layout>& body) { m_costume = body->BuildDetached().front(); }),
               Fetch<Material>(row->MaterialAssetPath,
                               [this](const Ptr<Material>& loaded) {
                                   m_cosMat = MaterialExtensions::SafeCreate(loaded);
                               }),
               Fetch<Material>(IdolModelCreateParameter::SkinMaterialPath(m_charaId, *row),
                               [this](const Ptr<Material>& loaded) {
                                   m_skinMat = MaterialExtensions::SafeCreate(loaded);
                               })})
        .Play(std::move(onCompleted));
}

void Costume::Clear(Action<> onCompleted) {
    if (m_costume) return onCompleted();
    Load(std::move(onCompleted));
}

void Costume::OnDestroy() {
    ModelLoaderBase::OnDestroy();
    DestroyMaterial();
}

void AttachableLoader::Adopt(const Ref<AttachableModel>& model) {
    m_model = model;
    m_model->SetParent(this, false);
    m_model->SetVisiblity(false);
}

void AttachableLoader::Attach(const Ref<IdolModel>& idolModel) {
    if (!m_model) return;
    m_model->Init(idolModel, FindSettings());
    m_model->Attach();
}

void AttachableLoader::Detach() {
    if (!m_model) return;
    m_model->Detach();
    m_model->SetParent(this, false);
}

void AttachableLoader::SetVisiblity(bool visible) {
    if (m_model) m_model->SetVisiblity(visible);
}

void AttachableLoader::DestroyModel() {
    Detach();
    if (m_model) std::exchange(m_model, nullptr)->DestroySceneObject();
}

void AccessoryLoader::Load(Action<> onCompleted) {
    m_loadModelId = GetCurrentId();
    MultiTask({Fetch<Layout>(m_modelPathFunc(m_loadModelId),
                             [this](const Ptr<Layout>& model) {
                                 DestroyModel();
                                 Adopt(model->Instantiate()->AddComponent<AccessoryModel>());
                             }),
               Fetch<Material>(m_materialPathFunc(m_loadModelId),
                               [this](const Ptr<Material>& loaded) {
                                   m_material = MaterialExtensions::SafeCreate(loaded);
                               })})
        .Play(Weak(this, [this, onCompleted] {
            m_model->SetMaterial(m_material);
            onCompleted();
        }));
}

void AccessoryLoader::Clear(Action<> onCompleted) {
    DestroyModel();
    onCompleted();
}

void AccessoryLoader::SrartLoadThenAttach(const Ref<IdolModel>& idolModel, Action<> onCompleted) {
    StartLoad(Weak(this, [this, idolModel, onCompleted] {
        Attach(idolModel);
        onCompleted();
    }));
}

void AccessoryLoader::OnDestroy() {
    AttachableLoader::OnDestroy();
    DestroyMaterial();
}

Ptr<IndividualAccessoryStgMst> AccessoryLoader::FindSettings() const {
    return FindAt(IndividualAccessoryStgTable::FindAllAtCharaId(m_charaId),
                  &IndividualAccessoryStgMst::ModelId, m_loadModelId);
}

void HoldingObjectLoader::Load(Action<> onCompleted) {
    SingleTask({Fetch<Layout>(FindModelRow<HoldingModelMst>(GetCurrentId())->AssetPath,
                              [this](const Ptr<Layout>& model) {
                                  Adopt(model->Instantiate()->AddComponent<HoldingObjectModel>());
                              })})
        .Play(std::move(onCompleted));
}

} // namespace kelm
