/*
 * Fetches the exchangeable parts of an idol and puts them into the scene. Request only notes the
 * wanted id; StartLoad makes it the current one and runs Load, or Clear for id 0, and the
 * callbacks follow when that ends. Each Load is a task of Fetch steps that store what arrives in
 * the loader's members. The accessory and the held object become hidden models under their loader,
 * while the costume stays an inactive body from which the idol is copied.
 */
#include "model3d/idol/part_loaders.h"

#include "content/bundles/loader.h"
#include "content/graphics/shader_property.h"
#include "core/task.h"
#include "master/charas/accessory_model.h"
#include "platform/scene/layout.h"

namespace kelm {

KELM_COMPONENT(Costume)
KELM_COMPONENT(AccessoryLoader)
KELM_COMPONENT(HoldingObjectLoader)

void ModelLoaderBase::Request(u32 id, Action<> onEnded) {
    // Written even when the id is already shown, which withdraws an earlier wish: with 3 shown, a
    // request for 5 and then one for 3 leaves IsRequest() false.
    m_requestId = id;
    if (id == m_currentId) return onEnded();
    m_onEnded = std::move(onEnded);
}

// The loading flag falls before the callbacks run, so they see the loader as idle and can start
// the next load from there.
void ModelLoaderBase::StartLoad(Action<> onCompleted) {
    const Action<> finish = Weak(this, [this, onCompleted] {
        m_loading = false;
        onCompleted();
        // Kept for the next load: called from a copy, since it may replace itself.
        if (const Action<> onEnded = m_onEnded) onEnded();
    });
    // Set before Load, which reads the id through GetCurrentId(). A request made while the load
    // runs then differs from it, and IsRequest() turns true again.
    m_currentId = m_requestId;
    // Id 0 does not count as loading, even when Clear starts a load itself, as Costume does for a
    // first body.
    m_loading = m_currentId != 0;
    if (m_loading) return Load(finish);
    Clear(finish);
}

void ModelLoaderBase::OnDestroy() {
    m_onEnded = nullptr;
    m_onLoaded = nullptr;
}

// Builds a step that runs later, so the key and `use` are captured by value. `next` comes last:
// when the task moves on, the asset has already been put to use.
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

namespace {

// What the accessory and the held object are done alike with; `loader` owns `model`.

/// Takes a new model, hidden, under its loader.
template <class M>
void Adopt(Component& loader, Ref<M>& model, const Ref<M>& loaded) {
    model = loaded;
    model->SetParent(&loader, false);
    model->SetVisiblity(false);
}

/// Takes the model off her; it stays where it hangs until it is attached again or destroyed.
template <class M>
void DetachFrom(const Ref<M>& model) {
    if (model) model->Detach();
}

template <class M>
void Destroy(Ref<M>& model) {
    // Detached first, since it may hang on her bones. The reference is emptied before the object
    // is destroyed, so the loader never points to a model on its way out.
    DetachFrom(model);
    if (model) std::exchange(model, nullptr)->DestroySceneObject();
}

} // namespace

Ptr<CharaCostumeModelMst> Costume::GetCharaCostumeModelMst() const {
    return FindModelRow<CharaCostumeModelMst>(GetCurrentId());
}

// Each of the three steps fills its own member, so their order of arrival does not matter. The
// skin's path depends on the character as well as the row, so SetCharaId has to come before the
// load.
void Costume::Load(Action<> onCompleted) {
    const Ptr<CharaCostumeModelMst> row = GetCharaCostumeModelMst();
    MultiTask({Fetch<Layout>(row->ModelAssetPath(), [this](const Ptr<Layout>& body) { Replace(*body); }),
               Fetch<Material>(row->MaterialAssetPath(),
                               [this](const Ptr<Material>& loaded) {
                                   m_cosMat = MaterialExtensions::SafeCreate(loaded);
                               }),
               Fetch<Material>(IdolModelCreateParameter::SkinMaterialPath(m_charaId, *row),
                               [this](const Ptr<Material>& loaded) {
                                   m_skinMat = MaterialExtensions::SafeCreate(loaded);
                               })})
        .Play(std::move(onCompleted));
}

void Costume::Replace(const Layout& body) {
    // Runs only once the new layout has arrived, so the old body stays available while it is being
    // fetched.
    if (m_costume) std::exchange(m_costume, nullptr)->DestroySceneObject();
    // Switched off before it enters the scene, so that none of its hooks runs: the idol is built from copies.
    const Ptr<SceneObject> detached = body.BuildDetached().front();
    detached->SetActive(false);
    m_costume = SceneObject::Attach(detached, GetParent());
}

// StartLoad has already made the current id 0 here, so a first body is looked up with that id.
void Costume::Clear(Action<> onCompleted) {
    if (m_costume) return onCompleted();
    Load(std::move(onCompleted));
}

void Costume::OnDestroy() {
    ModelLoaderBase::OnDestroy();
    DestroyMaterial();
}

void AccessoryLoader::Load(Action<> onCompleted) {
    // Kept apart from the current id, which the next StartLoad changes while this model may still
    // be there. Attach finds the settings by it.
    m_loadModelId = GetCurrentId();
    MultiTask({Fetch<Layout>(m_modelPathFunc(m_loadModelId),
                             [this](const Ptr<Layout>& model) {
                                 DestroyModel();
                                 Adopt(*this, m_acc, model->Instantiate()->AddComponent<AccessoryModel>());
                             }),
               Fetch<Material>(m_materialPathFunc(m_loadModelId),
                               [this](const Ptr<Material>& loaded) {
                                   m_material = MaterialExtensions::SafeCreate(loaded);
                               })})
        .Play(Weak(this, [this, onCompleted] {
            // The material is put on only when both steps are done, so it makes no difference
            // which asset arrives first.
            m_acc->SetMaterial(m_material);
            onCompleted();
        }));
}

void AccessoryLoader::Clear(Action<> onCompleted) {
    DestroyModel();
    onCompleted();
}

// She wears the accessory before `onCompleted` runs, and the request's callback follows after
// that. For id 0 the old accessory has been destroyed by then, and Attach does nothing.
void AccessoryLoader::SrartLoadThenAttach(const Ref<IdolModel>& idolModel, Action<> onCompleted) {
    StartLoad(Weak(this, [this, idolModel, onCompleted] {
        Attach(idolModel);
        onCompleted();
    }));
}

void AccessoryLoader::Attach(const Ref<IdolModel>& idolModel) {
    if (!m_acc) return;
    // The settings are those of this character for the model last loaded; Init passes them on
    // before the model is attached.
    m_acc->Init(idolModel, FindAt(IndividualAccessoryStgTable::FindAllAtCharaId(m_charaId),
                                  &IndividualAccessoryStgMst::ModelId, m_loadModelId));
    m_acc->Attach();
}

void AccessoryLoader::Detach() {
    DetachFrom(m_acc);
}

void AccessoryLoader::SetVisiblity(bool visible) {
    if (m_acc) m_acc->SetVisiblity(visible);
}

void AccessoryLoader::DestroyModel() {
    Destroy(m_acc);
}

void AccessoryLoader::OnDestroy() {
    ModelLoaderBase::OnDestroy();
    DestroyMaterial();
}

void HoldingObjectLoader::Load(Action<> onCompleted) {
    SingleTask({Fetch<Layout>(FindModelRow<HoldingModelMst>(GetCurrentId())->AssetPath(),
                              [this](const Ptr<Layout>& model) {
                                  Adopt(*this, m_model,
                                        model->Instantiate()->AddComponent<HoldingObjectModel>());
                              })})
        .Play(std::move(onCompleted));
}

void HoldingObjectLoader::Attach(const Ref<IdolModel>& idolModel) {
    if (!m_model) return;
    // A held object has no settings per character, hence the null.
    m_model->Init(idolModel, nullptr);
    m_model->Attach();
}

void HoldingObjectLoader::Detach() {
    DetachFrom(m_model);
}

void HoldingObjectLoader::SetVisiblity(bool visible) {
    if (m_model) m_model->SetVisiblity(visible);
}

void HoldingObjectLoader::DestroyModel() {
    Destroy(m_model);
}

} // namespace kelm
