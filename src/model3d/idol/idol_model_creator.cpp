/*
 * Loads an idol's body, hair, face, accessories and held object, and joins them into one model.
 * CreateModel starts a routine that makes the loaders, loads the parts, then builds and attaches.
 * Costume, hair and face are kept as templates and cloned for each build, so a new costume does
 * not load hair and face again. Change and Detach leave a request with a loader, and in Rebuild
 * mode OnUpdate starts the load and swaps the part when it has arrived. Bundle keys are kept in
 * two groups, hair and face apart from the exchangeable parts, because the latter are also
 * released between changes.
 */
#include "model3d/idol/idol_model_creator.h"

#include "content/bundles/loader.h"
#include "core/scene/frame_wait_utils.h"
#include "core/task.h"
#include "master/charas/accessory_model.h"
#include "model3d/idol/mesh_merge.h"
#include "model3d/idol/part_loaders.h"
#include "platform/scene/layout.h"
#include "userdata/cards/card_interfaces.h"
#include "userdata/cards/costume_data.h"

namespace kelm {
namespace {

/// The bundles of exchanged parts are released after this many changes.
constexpr int CHANGES_PER_RELEASE = 10;

// BuildModel cannot go on without these bones, so a missing one stops it with the names of the
// part and the bone instead of passing on an empty node.
Ref<SceneObject> RequireNode(const SceneObject& part, IdolBone::Type type) {
    const Ref<SceneObject> node = IdolModelCreator::GetTransform(part, type);
    if (!node)
        Throw(ErrorKind::InvalidData, "the model {} has no bone '{}'", part.Name(), IdolBone::GetName(type));
    return node;
}

/// The body's placeholder materials are named "Default-...": one is the costume, and the others are skin.
void Dress(Renderer& renderer, const Costume& costume) {
    // With the materials Default-A, Eye, Default-B and a costume index of 1, Default-A becomes
    // skin, Eye stays and Default-B becomes the costume.
    List<Ptr<Material>> materials = renderer.SharedMaterials();
    u32 placeholder = 0;
    for (Ptr<Material>& material : materials) {
        if (!material || !material->Name().starts_with("Default-")) continue;
        // Counts placeholders, not material slots: empty slots and other materials were skipped
        // before the increment. An index past the last placeholder makes all of them skin.
        const bool isCostume = placeholder++ == costume.GetCharaCostumeModelMst()->CosMaterialIndex();
        material = isCostume ? costume.GetCostumeMaterial() : costume.GetSkinMaterial();
    }
    renderer.SetSharedMaterials(std::move(materials));
}

} // namespace

KELM_COMPONENT(IdolModelCreator)

Ref<IdolModelCreator> IdolModelCreator::Create(Mode mode, const Ptr<IdolModelCreateParameter>& parameter,
                                               ModelCallback setupFunc, Action<> onCompleted,
                                               ModelCallback onCompletedBuild) {
    // The parameter is read here for the name, so it must not be null.
    const auto object = SceneObject::Create(fmt::format("IdolModelCreator({})", parameter->SceneObjectName));
    const Ref<IdolModelCreator> creator = object->AddComponent<IdolModelCreator>();
    creator->CreateModel(mode, parameter, std::move(setupFunc), std::move(onCompleted),
                         std::move(onCompletedBuild));
    return creator;
}

void IdolModelCreator::CreateModel(Mode mode, const Ptr<IdolModelCreateParameter>& parameter,
                                   ModelCallback setupFunc, Action<> onCompleted,
                                   ModelCallback onCompletedBuild) {
    m_mode = mode;
    // Kept as a member because OnUpdate runs it again for a rebuilt model; the two other callbacks
    // travel with the routine and serve this first build alone.
    m_setupFunc = std::move(setupFunc);
    StartRoutine(CreateModelSequence(parameter, std::move(onCompleted), std::move(onCompletedBuild)));
}

// The parameter and the callbacks are taken by value, since the routine can still be waiting when
// the caller's own variables are gone.
Routine IdolModelCreator::CreateModelSequence(Ptr<IdolModelCreateParameter> parameter, Action<> onCompleted,
                                              ModelCallback onCompletedBuild) {
    while (!AssetBundleAccesor::IsCreated()) co_await Wait::NextFrame();
    // Must come before InitModelLoader and LoadParts, which read the ids and paths from it.
    m_param = std::move(parameter);
    InitModelLoader();
    LoadParts(Weak(this, [this, onCompleted, onCompletedBuild] {
        // The accessories need a model to hang on, so she is built first, and the callbacks get
        // her with them already in place.
        CreateIdolModel();
        AttachObjects();
        if (m_setupFunc) m_setupFunc(m_idolModel);
        if (onCompletedBuild) onCompletedBuild(m_idolModel);
        if (onCompleted) onCompleted();
    }));
}

// These lookups and the paths below are static and need just an id, so InitModelLoader can hand
// the path functions to the accessory loaders. An id of 0 gives the first row here, not an empty
// one.
Ptr<HeadAccessoryModelMst> IdolModelCreator::GetHeadAccModelMst(u32 id) {
    return FindModelRow<HeadAccessoryModelMst>(id);
}
Ptr<FaceAccessoryModelMst> IdolModelCreator::GetFaceAccModelMst(u32 id) {
    return FindModelRow<FaceAccessoryModelMst>(id);
}
Ptr<BackAccessoryModelMst> IdolModelCreator::GetBackAccModelMst(u32 id) {
    return FindModelRow<BackAccessoryModelMst>(id);
}
string IdolModelCreator::GetHeadAccModelPath(u32 id) {
    return GetHeadAccModelMst(id)->ModelAssetPath();
}
string IdolModelCreator::GetHeadAccMaterialPath(u32 id) {
    return GetHeadAccModelMst(id)->MaterialAssetPath();
}
string IdolModelCreator::GetFaceAccModelPath(u32 id) {
    return GetFaceAccModelMst(id)->ModelAssetPath();
}
string IdolModelCreator::GetFaceAccMaterialPath(u32 id) {
    return GetFaceAccModelMst(id)->MaterialAssetPath();
}
string IdolModelCreator::GetBackAccModelPath(u32 id) {
    return GetBackAccModelMst(id)->ModelAssetPath();
}
string IdolModelCreator::GetBackAccMaterialPath(u32 id) {
    return GetBackAccModelMst(id)->MaterialAssetPath();
}

Ref<SceneObject> IdolModelCreator::GetTransform(const SceneObject& root, IdolBone::Type type) {
    // The clones being assembled are still switched off.
    return root.FindDeep(IdolBone::GetName(type), true);
}

template <class T>
Ref<T> IdolModelCreator::AddLoader(string name, u32 id) {
    const Ref<T> loader = SceneObject::Create(std::move(name), this)->template AddComponent<T>();
    loader->Init(id);
    return loader;
}

Ref<AccessoryLoader> IdolModelCreator::AddAccessoryLoader(string name, u32 id,
                                                          AccessoryLoader::PathFunc model,
                                                          AccessoryLoader::PathFunc material) {
    // Head, face and back share one loader class; the two path functions make the difference
    // between them. They are set before LoadParts starts the loader.
    const Ref<AccessoryLoader> loader = AddLoader<AccessoryLoader>(std::move(name), id);
    loader->SetCharaId(m_param->CharaId);
    loader->SetPathFunc(std::move(model), std::move(material));
    return loader;
}

void IdolModelCreator::InitModelLoader() {
    m_costume = AddLoader<Costume>("CostumeLoader", m_param->CostumeId);
    m_costume->SetCharaId(m_param->CharaId);
    m_headAccLoader =
        AddAccessoryLoader("HeadAccLoader", m_param->HeadAccId, GetHeadAccModelPath, GetHeadAccMaterialPath);
    m_faceAccLoader =
        AddAccessoryLoader("FaceAccLoader", m_param->FaceAccId, GetFaceAccModelPath, GetFaceAccMaterialPath);
    m_backAccLoader =
        AddAccessoryLoader("BackAccLoader", m_param->BackAccId, GetBackAccModelPath, GetBackAccMaterialPath);
    m_holdingObjectLoader = AddLoader<HoldingObjectLoader>("HoldingObjectLoader", m_param->HoldingModelId);
    // Every key a loader reports is released with the creator.
    const Action<string> onLoaded = Weak(this, [this](const string& key) { m_removableAssets.Add(key); });
    // Set before LoadParts starts the loaders, so the keys of the first load are recorded too.
    m_costume->SetOnLoaded(onLoaded);
    for (const Ref<ModelLoaderBase>& loader : Attachables()) loader->SetOnLoaded(onLoaded);
    // Set last: OnUpdate dereferences the loaders and holds off until this is true.
    m_changerInitialized = true;
}

List<Ref<ModelLoaderBase>> IdolModelCreator::Attachables() const {
    // The costume is left out, because it is the body that these are put on.
    return {m_headAccLoader, m_faceAccLoader, m_backAccLoader, m_holdingObjectLoader};
}

Step IdolModelCreator::LoadFixedPart(const string& key, Ref<SceneObject> IdolModelCreator::*slot) {
    // Noted when the step is made, before its load starts, so OnDestroy covers the key even if the
    // load has not finished.
    m_fixedAssets.Add(key);
    return Weak(this, [this, key, slot](Action<> next) {
        Loader::LoadWithDownloadErrorDialog<Layout>(
            this, key, Weak(this, [this, slot, next](const Ptr<Layout>& layout) {
                // Switched off before it enters the scene, so that none of its hooks runs.
                const Ptr<SceneObject> clone = layout->BuildDetached().front();
                clone->SetActive(false);
                // The slot is a pointer to a member, so one function fills either m_hairModel or
                // m_faceModel. The template is stored before the step reports its end, since the
                // build that follows clones it.
                this->*slot = SceneObject::Attach(clone, this);
                next();
            }));
    });
}

// Runs for the first build; later changes go through the loaders' requests, so hair and face stay
// those loaded here.
void IdolModelCreator::LoadParts(Action<> onLoaded) {
    MultiTask task;
    task.Add(Weak(m_costume, &Costume::StartLoad));
    task.Add(LoadFixedPart(m_param->GetHairModelPath(), &IdolModelCreator::m_hairModel));
    task.Add(LoadFixedPart(m_param->GetFaceModelPath(), &IdolModelCreator::m_faceModel));
    for (const Ref<ModelLoaderBase>& loader : Attachables())
        task.Add(Weak(loader, &ModelLoaderBase::StartLoad));
    task.Play(std::move(onLoaded));
}

// Changes the clones it is given, and the body becomes the model. The order matters: hair bones
// in, renderers gathered, mesh node out, meshes merged, face on.
Ptr<SceneObject> IdolModelCreator::BuildModel(const Ptr<SceneObject>& srcCos, const Ptr<SceneObject>& srcHair,
                                              const Ptr<SceneObject>& srcFace) const {
    using enum IdolBone::Type;
    const Ref<SceneObject> head = RequireNode(*srcCos, Head), meshes = RequireNode(*srcCos, MeshBone);

    const Ref<SceneObject> hairRoot = RequireNode(*srcHair, HairRoot);
    // The hair bones must hang in the body before the merge, which maps bones below srcCos.
    hairRoot->SetParent(head, false);
    IdolModel::CorrectRotation(*hairRoot);

    // Gathered while the mesh node is still in the body, as a search from srcCos would not reach
    // the renderers below it afterwards. Switched-off objects are included, because the clones are
    // switched off.
    List<SkinnedMeshData> sources;
    for (const Ptr<SceneObject>& part : {srcCos, srcHair})
        for (const Ref<SkinnedMeshRenderer>& renderer :
             part->GetComponentsInChildren<SkinnedMeshRenderer>(true))
            sources.emplace_back().Setup(renderer);
    // Out of the body before its bones are mapped, switched off so that none of its hooks runs at the root.
    meshes->SetActive(false);
    meshes->SetParent(nullptr, false);
    Dress(*MergeSkinnedMeshes(*srcCos, sources, m_param->SceneObjectName + " BodyMesh"), *m_costume);

    // Bones are looked up by name, so this name lets GetTransform find the face. It goes on after
    // the merge and keeps its own renderers.
    srcFace->SetName(string(IdolBone::GetName(Face)));
    SceneObject::Attach(srcFace, head)->ResetLocalPosition();
    IdolModel::CorrectRotation(*srcFace);
    // Switched on at the end, the face before the body, so that the hooks meet a figure already
    // put together.
    srcFace->SetActive(true);
    srcCos->SetActive(true);
    // The source renderers go with their object; the rest of the hair clone is released with its handle.
    meshes->DestroySceneObject();
    return srcCos;
}

// Works on clones, so the templates stay unchanged for the next rebuild. Costume, hair and face
// must have been loaded before.
void IdolModelCreator::CreateIdolModel() {
    const Ptr<SceneObject> body = BuildModel(CloneDetached(*m_costume->GetModel()),
                                             CloneDetached(*m_hairModel), CloneDetached(*m_faceModel));
    // Built as a root, where its hooks run even while the creator is switched off.
    const Ref<IdolModel> model = SceneObject::Attach(body)->AddComponent<IdolModel>();
    try {
        model->Init(m_param);
    } catch (...) {
        // The model is not below the creator yet and would not go away with it, so it is removed
        // here before the error is passed on.
        model->OwnObject().DestroyImmediate();
        throw;
    }
    // Stored after Init has succeeded, so GetIdolModel does not hand out a half-made model.
    m_idolModel = model;
    model->SetParent(this, true);
}

void IdolModelCreator::DestroyIdolModel() {
    // The member is emptied before the object is destroyed, so code run by the destruction finds
    // no model here. Without a model, nothing happens.
    if (m_idolModel) std::exchange(m_idolModel, nullptr)->DestroySceneObject();
}

void IdolModelCreator::AttachObjects() {
    for (const Ref<AccessoryLoader>& loader : {m_headAccLoader, m_faceAccLoader, m_backAccLoader})
        loader->Attach(m_idolModel);
    m_holdingObjectLoader->Attach(m_idolModel);
}

void IdolModelCreator::DetachAccessories() {
    for (const Ref<AccessoryLoader>& loader : {m_headAccLoader, m_faceAccLoader, m_backAccLoader})
        loader->Detach();
    m_holdingObjectLoader->Detach();
}

// The accessories come off first, since they hang on the old model and would be destroyed with it.
// m_setupFunc is left to the caller.
void IdolModelCreator::RebuildIdolModel() {
    DetachAccessories();
    DestroyIdolModel();
    CreateIdolModel();
    AttachObjects();
}

void IdolModelCreator::OnUpdate() {
    // In OnceBuild mode, requests are not picked up here.
    if (m_mode != Mode::Rebuild || !m_changerInitialized) return;
    // A request made during a load waits until that load has ended, so this does not start a
    // second load on a busy loader.
    const auto isDue = [](const ModelLoaderBase& loader) {
        return loader.IsRequest() && !loader.IsLoading();
    };
    if (isDue(*m_costume))
        m_costume->StartLoad(Weak(this, [this] {
            RebuildIdolModel();
            // The rebuilt model is a new object, so whatever was set up on the old one has to be
            // done again.
            if (m_setupFunc) m_setupFunc(m_idolModel);
        }));
    // An accessory is swapped on the standing model, without a rebuild and without running
    // m_setupFunc.
    for (const Ref<AccessoryLoader>& loader : {m_headAccLoader, m_faceAccLoader, m_backAccLoader}) {
        if (!isDue(*loader)) continue;
        // Not `SrartLoadThenAttach` with the model of now: a new costume that arrives during this load
        // replaces the model, and the accessory belongs on the one that is there when it arrives.
        loader->StartLoad(Weak(this, [this, loader] {
            loader->Detach(); // the rebuild may have put it on already
            loader->Attach(m_idolModel);
            // Comes after the attach, so that the new part is in place when the materials are
            // collected.
            m_idolModel->CollectMaterials();
        }));
    }
}

// Callers treat an empty result as nothing to do: Detach and SetVisiblity change nothing then.
// Change picks the costume for the body before it asks here.
Ref<AccessoryLoader> IdolModelCreator::AccessoryOf(COSTUME_TYPE part) const {
    switch (part) {
    case COSTUME_TYPE::HEAD: return m_headAccLoader;
    case COSTUME_TYPE::FACE: return m_faceAccLoader;
    case COSTUME_TYPE::BACK: return m_backAccLoader;
    default: return nullptr;
    }
}

void IdolModelCreator::Change(COSTUME_TYPE part, u32 modelId, Action<> onEnded) {
    const Ref<ModelLoaderBase> loader =
        part == COSTUME_TYPE::BODY ? Ref<ModelLoaderBase>(m_costume) : AccessoryOf(part);
    // A part without a loader still reports its end, so a caller that waits for onEnded is not
    // left hanging.
    if (!loader) return onEnded();
    loader->Request(modelId, Weak(this, [this, onEnded] {
                        // Counted before onEnded, so that a release that is due starts before the
                        // caller goes on.
                        ChangedModel();
                        onEnded();
                    }));
}

void IdolModelCreator::Detach(COSTUME_TYPE part, Action<> onEnded) {
    const Ref<AccessoryLoader> loader = AccessoryOf(part);
    // Id 0 stands for no accessory. The callback is passed on directly, so taking something off
    // does not count towards the release in ChangedModel.
    loader ? loader->Request(0, std::move(onEnded)) : onEnded();
}

void IdolModelCreator::SetVisiblity(COSTUME_TYPE part, bool isVisible) {
    if (const Ref<AccessoryLoader> loader = AccessoryOf(part)) loader->SetVisiblity(isVisible);
}

void IdolModelCreator::ChangedModel() {
    // The first nine changes return here; the tenth sets the count back to 0 and releases. Costume
    // and accessories share this one count.
    if (++m_changedCount < CHANGES_PER_RELEASE) return;
    m_changedCount = 0;
    // Hair and face are kept in m_fixedAssets and are not touched, since Change does not exchange
    // them.
    m_removableAssets.Unload();
}

void IdolModelCreator::UnloadAssetBundle(Action<> onCompleted) {
    SingleTaskWithTimeLog task;
    // Each step hands its continuation to Unload, so the exchangeable parts have their turn after
    // hair and face.
    task.Add("固定アセット", Keep(this, [this](Action<> next) { m_fixedAssets.Unload(next); }));
    task.Add("読捨アセット", Keep(this, [this](Action<> next) { m_removableAssets.Unload(next); }));
    task.Play(Name() + " アセットバンドル開放", std::move(onCompleted));
}

void IdolModelCreator::OnDestroy() {
    // Dropped at once, together with whatever it has captured. The unloads below get no callback,
    // as nothing here waits for them.
    m_setupFunc = nullptr;
    m_fixedAssets.Unload();
    m_removableAssets.Unload();
}

} // namespace kelm
