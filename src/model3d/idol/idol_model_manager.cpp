/*
 * Loads what a group of idols needs, builds the idols one by one and then drives them together. A
 * load list call stores the parameters and collects the motion paths; LoadAndCreate then loads the
 * shadow template and the animations, and runs one build step per parameter. SetupIdolModel hands
 * both loaded things to each new model, which is why they come first. Playback calls on the whole
 * group go over CreatorsModels, so they also reach models that are not ready yet.
 * UnloadAssetBundle releases bundles step by step, and OnDestroy takes down whatever the manager
 * holds.
 */
#include "model3d/idol/idol_model_manager.h"

#include "content/bundles/loader.h"
#include "core/scene/frame_wait_utils.h"
#include "core/task.h"
#include "master/live/music.h"
#include "model3d/stage/appeal_info.h"
#include "platform/scene/layout.h"
#include "userdata/cards/card_interfaces.h"
#include "userdata/cards/costume_data.h"

namespace kelm {
namespace {

using Parameter = IdolModelCreateParameter;

// No component is passed, unlike in the wait between two idols, because Dispose still needs this
// wait after it has destroyed the manager's object.
void WaitOneFrame(Action<> next) {
    FrameWaitUtils::CallWaitForEndOfFrame(std::move(next));
}

/// The lists one after another, as they are: a row that two of them hold is listed twice.
CharaMotionList Concatenated(std::initializer_list<CharaMotionList> lists) {
    CharaMotionList rows;
    for (const CharaMotionList& list : lists) rows.insert(rows.end(), list.begin(), list.end());
    return rows;
}

} // namespace

KELM_COMPONENT(IdolModelManager)

void IdolModelManager::CreateLoadList(IdolParameterList parameters, const CharaMotionList& motions) {
    m_createParameters = std::move(parameters);
    m_motMstList = motions;
    // Without this, a second load list would also load the paths of the first.
    m_animationLoadList.clear();
    for (const Ptr<CharaMotionMst>& motion : m_motMstList) {
        // A row that a look-up did not find has no paths to load.
        if (!motion) continue;
        // Rows often share a path, and each is to be loaded once: rows with the paths (b1, f1) and
        // (b2, f1) give b1, f1, b2.
        for (const string& path : {motion->BodyPath(), motion->FacePath()})
            if (std::ranges::count(m_animationLoadList, path) == 0) m_animationLoadList.push_back(path);
    }
    m_unloader.AddRange(m_animationLoadList);
    m_unloader.Add(m_shadowTemplatePath);
}

void IdolModelManager::CreateLoadListForLive(const IdolParameterList& parameters,
                                             const List<AppealInfo>& appealInfo, const Ptr<MusicMst>& music) {
    m_musicMst = music;
    // The song must not be null here, since its id selects the dances; the two VR lists merely
    // store it and can take null.
    CreateLoadList(parameters, Concatenated({Parameter::GetLiveMotionMst(music->MusicId(), parameters),
                                             AppealInfoExt::GetAppealAnimationMst(appealInfo)}));
}

void IdolModelManager::CreateLoadListForVrScene(const IdolParameterList& parameters,
                                                const Ptr<CharaMotionMst>& motion,
                                                const Ptr<MusicMst>& music) {
    m_musicMst = music;
    // A null motion stays in the list as one row and adds no path.
    CreateLoadList(parameters, {motion});
}

void IdolModelManager::CreateLoadListForVrLiveScene(const IdolParameterList& parameters,
                                                    const CharaMotionList& motions,
                                                    const Ptr<MusicMst>& music) {
    m_musicMst = music;
    CreateLoadList(parameters, motions);
}

void IdolModelManager::CreateLoadListForCostumeEdit(const IdolParameterList& parameters) {
    CharaMotionList motions;
    for (const Ptr<Parameter>& parameter : parameters) motions.push_back(parameter->GetBasicMotionMst());
    CreateLoadList(parameters, motions);
}

void IdolModelManager::CreateLoadListForMotionViewer(const IdolParameterList& parameters,
                                                     const List<AppealInfo>& appealData,
                                                     const CharaMotionList& appealResultList) {
    const CharaMotionList others =
        GetAnimationMst([](const CharaMotionMst& row) { return !row.IsMusic() && !row.IsAppeal(); });
    CreateLoadList(parameters, Concatenated({others, AppealInfoExt::GetAppealAnimationMst(appealData),
                                             appealResultList}));
}

void IdolModelManager::CreateLoadListForAppealViewer(const IdolParameterList& parameters,
                                                     const List<AppealInfo>& appealData) {
    CreateLoadList(parameters,
                   Concatenated({GetAnimationMst([](const CharaMotionMst& row) { return row.IsTPose(); }),
                                 AppealInfoExt::GetAppealAnimationMst(appealData),
                                 Parameter::GetAppealResultUniqueMotionMst(parameters),
                                 Parameter::GetAppealResultMotionMst()}));
}

CharaMotionList IdolModelManager::GetAnimationMst(const Func<bool(const CharaMotionMst&)>& func) {
    CharaMotionList rows;
    for (const Ptr<CharaMotionMst>& row : CharaMotionTable::List())
        if (func(*row)) rows.push_back(row);
    return rows;
}

void IdolModelManager::CreateForLiveScene(Action<> onCompleted) {
    // Uses the load list set last, so one must be given first; with no parameters, no build step
    // is queued.
    LoadAndCreate(IdolModelCreator::Mode::OnceBuild, std::move(onCompleted));
}

void IdolModelManager::CreateForCostumeEditScene(const IdolParameterList& parameters, Action<> onCompleted,
                                                 ModelCallback onCompletedBuild) {
    CreateLoadListForCostumeEdit(parameters);
    LoadAndCreate(IdolModelCreator::Mode::Rebuild, std::move(onCompleted), std::move(onCompletedBuild));
}

void IdolModelManager::LoadAndCreate(IdolModelCreator::Mode mode, Action<> onCompleted,
                                     ModelCallback onCompletedBuild) {
    // From here GetIdolModels returns an empty list instead of none, though nothing is built yet.
    m_creatorList.emplace();
    SingleTaskWithLog task;
    // The shadow and the animations must precede the idols: SetupIdolModel dereferences the
    // template and passes on the animation list.
    task.Add("影をロード", Weak(this, &IdolModelManager::LoadShadow));
    task.Add("アニメーションをロード", Weak(this, &IdolModelManager::LoadAnimations));
    // Each step copies the parameter, the mode and the callback, because it may run after this
    // function has returned.
    for (const Ptr<Parameter>& parameter : m_createParameters) {
        task.Add(parameter->SceneObjectName + "を作成", Weak(this, [=, this](Action<> next) {
                     const Action<> onBuilt =
                         Weak(this, [this, next] { FrameWaitUtils::CallWaitForEndOfFrame(this, next); });
                     const Ref<IdolModelCreator> creator = IdolModelCreator::Create(
                         mode, parameter, Weak(this, &IdolModelManager::SetupIdolModel), onBuilt,
                         onCompletedBuild);
                     // Her place is the world's: a screen that moves its manager later takes her along.
                     creator->SetParent(this, true);
                     // The next step waits for the end of the frame, so creators enter the list in
                     // the order of the parameters.
                     m_creatorList.value().push_back(creator);
                 }));
    }
    task.Play("【IdolModelManager】モデル作成開始", std::move(onCompleted));
}

void IdolModelManager::OnDestroy() {
    // They are children of this object, but the component may go alone.
    for (const Ref<IdolModelCreator>& creator : GetCreators())
        if (creator) creator->DestroySceneObject();
    m_creatorList.reset();
    if (m_shadowTemplate) m_shadowTemplate->Destroy();
    // Models and pending loads may share this map, so it is emptied and not just let go: its
    // controllers are dropped before the bundles are unloaded below.
    if (m_animationList) std::exchange(m_animationList, nullptr)->clear();
    m_unloader.Unload();
}

void IdolModelManager::LoadShadow(Action<> onCompleted) {
    Loader::LoadWithDownloadErrorDialog<Layout>(
        this, m_shadowTemplatePath, Weak(this, [this, onCompleted](const Ptr<Layout>& layout) {
            // Switched off before it enters the scene, so that none of its hooks runs.
            const Ptr<SceneObject> clone = layout->BuildDetached().front();
            clone->SetActive(false);
            m_shadowTemplate = SceneObject::Attach(clone, this);
            onCompleted();
        }));
}

void IdolModelManager::LoadAnimations(Action<> onCompleted) {
    // The map has to exist before the first load starts, as LoadAnimation copies the pointer to
    // it.
    m_animationList = New<AnimationList>();
    MultiTask::Play(
        m_animationLoadList,
        [this](const string& path, Action<> onLoaded) { LoadAnimation(path, std::move(onLoaded)); },
        std::move(onCompleted));
}

void IdolModelManager::LoadAnimation(const string& path, Action<> onCompleted) {
    // The callback holds the map itself and does not read the member, which OnDestroy sets to
    // null. A load that ends late thus writes to the map it was started for.
    Loader::LoadWithDownloadErrorDialog<AnimatorController>(
        this, path, [list = m_animationList, path, onCompleted](const Ptr<AnimatorController>& controller) {
            (*list)[path] = controller;
            onCompleted();
        });
}

void IdolModelManager::SetupIdolModel(const Ref<IdolModel>& model) {
    model->SetFootShadowTemplate(*m_shadowTemplate);
    model->SetAnimationList(m_animationList);
    model->Setup();
}

// None means that nothing was started or all is destroyed; an empty list means that no idol is
// ready yet. Idols not ready are left out and the rest move up: with the second of three still in
// setup, the third is at index 1, so an index matches a position only once all are ready.
optional<List<Ref<IdolModel>>> IdolModelManager::GetIdolModels() const {
    if (!m_creatorList) return std::nullopt;
    List<Ref<IdolModel>> models;
    for (const Ref<IdolModelCreator>& creator : *m_creatorList)
        if (creator && creator->GetIdolModel() && creator->GetIdolModel()->IsInitialized())
            models.push_back(creator->GetIdolModel());
    return models;
}

List<Ref<IdolModel>> IdolModelManager::CreatorsModels() const {
    List<Ref<IdolModel>> models;
    // Also those not set up yet; a creator that is still loading has no model.
    for (const Ref<IdolModelCreator>& creator : GetCreators())
        if (creator && creator->GetIdolModel()) models.push_back(creator->GetIdolModel());
    return models;
}

List<Ref<Transform>> IdolModelManager::GetBoneTransforms(IdolBone::Type type) const {
    List<Ref<Transform>> bones;
    for (const Ref<IdolModel>& model : CreatorsModels()) bones.push_back(model->GetBone(type, true));
    return bones;
}

Ptr<AnimatorController> IdolModelManager::GetAnimation(const string& path) const {
    // A path enters the map when its load ends, so one still loading throws as well. The map
    // exists from LoadAnimations until OnDestroy, and this must be called in between.
    if (!m_animationList->contains(path)) Throw(ErrorKind::KeyNotFound, "the motion {} is not loaded", path);
    return m_animationList->at(path);
}

void IdolModelManager::PlayLiveAnimationFirst(bool isAll) {
    for (const Ref<IdolModel>& model : CreatorsModels()) model->PlayLiveAnimationFirst(isAll);
}

void IdolModelManager::PlayLiveAnimation(float time) {
    for (const Ref<IdolModel>& model : CreatorsModels()) model->PlayLiveAnimation(time, true);
}

void IdolModelManager::ReturnMainAnimation(float musicTime) {
    for (const Ref<IdolModel>& model : CreatorsModels()) model->ReturnMainAnimation(musicTime);
}

void IdolModelManager::SetMainMotion(const Ptr<CharaMotionMst>& mst) {
    for (const Ref<IdolModel>& model : CreatorsModels()) model->SetMainAnimation(mst);
}

void IdolModelManager::ApplyMainAnimation() {
    for (const Ref<IdolModel>& model : CreatorsModels()) {
        // The motion is applied between the two scale calls, so that the scale goes on last, over
        // the new pose.
        model->ResetScale();
        model->ApplyMainAnimation();
        model->ApplyScale();
    }
}

void IdolModelManager::ApplyScale() {
    for (const Ref<IdolModel>& model : CreatorsModels()) model->ApplyScale();
}

void IdolModelManager::HideOthers(const Ref<IdolModel>& idolModel) {
    // She is not switched on here: a model that plays a motion switches itself on.
    for (const Ref<IdolModel>& model : CreatorsModels())
        if (model != idolModel) model->SetActive(false);
}

void IdolModelManager::PlayAppealAnimation(const Ref<IdolModel>& idolModel, u32 motionId) {
    const Ptr<CharaMotionMst> motion = CharaMotionTable::FindAtMotionId(motionId);
    // Leaves before anything is hidden, so an unknown id changes nothing on the screen.
    if (!motion) return;
    idolModel->PlayAppealAnimation(motion);
    HideOthers(idolModel);
}

void IdolModelManager::PlayAppealResultAnimation(const Ref<IdolModel>& idolModel) {
    List<Ref<IdolModel>> performers = CreatorsModels();
    std::erase_if(performers, [](const Ref<IdolModel>& model) { return model->IsSupporterOrEnemy(); });
    if (idolModel->IsSupporterOrEnemy()) {
        // The centre takes the supporter's place; the others keep the poses of their build order.
        idolModel->SetActive(false);
        // The numbering relies on the centre being first among the performers: with five of them,
        // indices 1 to 4 take positions 0 to 3.
        for (size_t i = 0; i < performers.size(); ++i) {
            if (performers[i]->IsCenter())
                performers[i]->PlayAppealResultCenterAnimation();
            else
                performers[i]->PlayAppealResultAnimation(static_cast<int>(i) - 1);
        }
        return;
    }
    // Counts only the others, so their positions have no gap wherever she stands: if she is third
    // of five, indices 0, 1, 3 and 4 take positions 0, 1, 2 and 3.
    int position = 0;
    for (const Ref<IdolModel>& model : performers) {
        model->SetActive(true);
        if (model == idolModel)
            model->PlayAppealResultCenterAnimation();
        else
            model->PlayAppealResultAnimation(position++);
    }
}

void IdolModelManager::PlayAppealResultAnimationFor10Live(const Ref<IdolModel>& idolModel) {
    HideOthers(idolModel);
    idolModel->PlayAppealResultCenterAnimation();
}

void IdolModelManager::UnloadAssetBundle(Action<> onCompleted) {
    SingleTaskWithLog task;
    // Each creator adds a release and a wait, and the manager's own bundles come last: three
    // creators make eight steps.
    for (const Ref<IdolModelCreator>& creator : GetCreators()) {
        if (!creator) continue;
        task.Add(creator->Name() + " AB開放", Keep(creator, &IdolModelCreator::UnloadAssetBundle));
        task.Add("1フレーム待機", WaitOneFrame);
    }
    task.Add("AB開放", Keep(this, [this](Action<> next) { m_unloader.Unload(next); }));
    task.Add("1フレーム待機", WaitOneFrame);
    // Raised before the task starts, so that the first step already sees it.
    m_isUnloading = true;
    task.Play("IdolModelManager AB開放", [onCompleted] {
        // The flag is still up while onCompleted runs, so IsUnloading returns true inside it. The
        // flag is static, so clearing it needs no living manager.
        onCompleted();
        m_isUnloading = false;
    });
}

void IdolModelManager::Dispose(Action<> onDispose, Action<> onCompleted) {
    SingleTaskWithLog task;
    task.Add("アセットバンドル開放", Keep(this, &IdolModelManager::UnloadAssetBundle));
    task.Add("IdolModelManager を削除", Keep(this, [this, onDispose](Action<> next) {
                 // From here on only captured values are used, not the manager's members, as its
                 // object is being destroyed.
                 DestroySceneObject(); // Nothing when it is already gone.
                 onDispose();
                 WaitOneFrame(next);
             }));
    task.Play("IdolModelManager.Dispose", std::move(onCompleted));
}

bool IdolModelManager::IsUnloading() {
    return m_isUnloading;
}

void IdolModelManager::Clear() {
    // The flag outlives the managers, so a release that was cut short would otherwise leave it
    // raised for the next one.
    m_isUnloading = false;
}

} // namespace kelm
