#pragma once

#include "model3d/idol/idol_model_creator.h"

namespace kelm {

class AppealInfo;
struct MusicMst;

/// Where a screen gets its idols. Give it a load list, create, and wait for the completion; the idols then
/// stand below its object. They are built one after another, with a frame between them.
///
///     m_idols->CreateLoadListForLive(parameters, appeals, music);
///     m_idols->CreateForLiveScene(next);
class IdolModelManager : public Component {
public:
    using ModelCallback = IdolModelCreator::ModelCallback;

    static constexpr string_view SHADOW_TEMPLATE_PATH = "live/shadow/footshadow/shadow.xml";

    // Load lists: the idols, and the motions to load for them.

    void CreateLoadList(IdolParameterList parameters, const CharaMotionList& motions);
    /// The song's dances, all appeal-result poses, and the motions of the live's appeals.
    void CreateLoadListForLive(const IdolParameterList& parameters, const List<AppealInfo>& appealInfo,
                               const Ptr<MusicMst>& music);
    void CreateLoadListForCostumeEdit(const IdolParameterList& parameters);
    /// The idols of a VR scene and the one motion they play; the song is only kept.
    void CreateLoadListForVrScene(const IdolParameterList& parameters, const Ptr<CharaMotionMst>& motion,
                                  const Ptr<MusicMst>& music = nullptr);
    /// The idols of a VR live and the motions they dance; the song is only kept.
    void CreateLoadListForVrLiveScene(const IdolParameterList& parameters, const CharaMotionList& motions,
                                      const Ptr<MusicMst>& music);
    /// Every motion that is neither a dance nor an appeal, the motions of those appeals, and the results
    /// given.
    void CreateLoadListForMotionViewer(const IdolParameterList& parameters,
                                       const List<AppealInfo>& appealData,
                                       const CharaMotionList& appealResultList);
    /// The T-poses, the motions of those appeals, the idols' own appeal results and those of the places round
    /// them.
    void CreateLoadListForAppealViewer(const IdolParameterList& parameters,
                                       const List<AppealInfo>& appealData);
    /// The rows of the load list as they were given, repeats and all.
    const CharaMotionList& GetAnimationMstList() const { return m_motMstList; }
    /// The body and face paths of those rows, each once, in the order the rows give them: what is loaded.
    const List<string>& GetAnimationLoadList() const { return m_animationLoadList; }
    /// The rows of the motion table that `func` accepts, in table order.
    static CharaMotionList GetAnimationMst(const Func<bool(const CharaMotionMst&)>& func);

    // Creation. `onCompletedBuild` is given each model as soon as it is set up. If a download fails, or the
    // manager is destroyed, there is no completion.

    void LoadAndCreate(IdolModelCreator::Mode mode, Action<> onCompleted,
                       ModelCallback onCompletedBuild = {});
    void CreateForLiveScene(Action<> onCompleted);
    /// Idols with basic motions, whose clothes can be changed. Needs no load list.
    void CreateForCostumeEditScene(const IdolParameterList& parameters, Action<> onCompleted,
                                   ModelCallback onCompletedBuild = {});
    // `IdolModelManagerExt::CreateForMenuScene` makes one such idol as a card wears her clothes.

    /// The first creator; throws before `LoadAndCreate`.
    const Ref<IdolModelCreator>& GetCreator() const { return m_creatorList.value().at(0); }
    /// Empty before `LoadAndCreate`.
    List<Ref<IdolModelCreator>> GetCreators() const { return m_creatorList.value_or(CreatorList{}); }
    /// Those that are ready, in the order built; none before `LoadAndCreate`.
    optional<List<Ref<IdolModel>>> GetIdolModels() const;
    /// That bone of every model there is, in the order built, inactive ones included.
    List<Ref<Transform>> GetBoneTransforms(IdolBone::Type type) const;
    /// Throws for a key that was not in the load list.
    Ptr<AnimatorController> GetAnimation(const string& path) const;

    // For every idol that has a model, ready or still being set up, in the order built; see `IdolModel`.

    void PlayLiveAnimationFirst(bool isAll);
    void PlayLiveAnimation(float time);
    void ReturnMainAnimation(float musicTime);
    void SetMainMotion(const Ptr<CharaMotionMst>& mst);
    void ApplyMainAnimation();
    void ApplyScale();
    /// She performs alone. An unknown motion does nothing.
    void PlayAppealAnimation(const Ref<IdolModel>& idolModel, u32 motionId);
    /// She strikes her own pose with the other performers round her; for a supporter or enemy the centre
    /// does.
    void PlayAppealResultAnimation(const Ref<IdolModel>& idolModel);
    /// She strikes her own pose alone.
    void PlayAppealResultAnimationFor10Live(const Ref<IdolModel>& idolModel);

    /// Releases every bundle, a frame apart. The idols stay as they are.
    void UnloadAssetBundle(Action<> onCompleted);
    /// Releases the bundles, destroys the manager's object, runs `onDispose`, and completes a frame later.
    void Dispose(Action<> onDispose, Action<> onCompleted);
    /// Whether a manager is releasing bundles. One flag for all managers: the first release to end clears it.
    static bool IsUnloading();
    /// For the return to the title.
    static void Clear();

protected:
    void OnDestroy() override;

private:
    void LoadShadow(Action<> onCompleted);
    void LoadAnimations(Action<> onCompleted);
    void LoadAnimation(const string& path, Action<> onCompleted);
    void SetupIdolModel(const Ref<IdolModel>& model);
    void HideOthers(const Ref<IdolModel>& idolModel);
    /// The model of every creator that has one by now, set up or not, in build order: what the group
    /// operations and the bone look-up go over.
    List<Ref<IdolModel>> CreatorsModels() const;

    IdolParameterList m_createParameters;
    CharaMotionList m_motMstList;
    Ptr<MusicMst> m_musicMst; ///< Of the live and VR load lists.
    List<string> m_animationLoadList;
    using CreatorList = List<Ref<IdolModelCreator>>;
    optional<CreatorList> m_creatorList; ///< None until `LoadAndCreate`, and once destroyed.
    string m_shadowTemplatePath{SHADOW_TEMPLATE_PATH};
    Ref<SceneObject> m_shadowTemplate; ///< Switched off, below the manager; each idol copies it.
    Ptr<AnimationList> m_animationList;
    AssetBundleUnloader m_unloader;
    static inline bool m_isUnloading = false;

    KELM_FIELDS(m_shadowTemplatePath)
};

} // namespace kelm
