#pragma once

#include "content/bundles/loader_manager.h"
#include "model3d/stage/stage_model.h"
#include "platform/render/camera.h"
#include "platform/scene/layout.h"

namespace kelm {

class TransformDictionary;

/// Loads a main stage, and those that stand in for it during special appeals. One is shown at a time.
class LiveStageManager : public LoaderManager<LiveStageManager, Layout, Ref<StageModel>> {
public:
    /// Before `Load`.
    void Init(u32 modelId, const List<string>& appealStageList);
    /// Loads and shows a stage on its own.
    void Create(u32 stageModelId, Action<> onCompleted);

    /// Showing it hides the others.
    void ShowMainStage(bool show);
    /// An unknown stage only hides the main one.
    void ShowAppealStage(u32 stageModelId);
    void HideAppealStageAll();
    void SetEnableMainStageAddMaterialLighting(bool enable);

    /// Empty for a stage that is not loaded.
    Ref<StageModel> GetStageModel(u32 stageModelId) const;
    Ref<StageModel> GetMainStageModel() const { return m_mainStage; }
    void SetMainStageModel(const Ref<StageModel>& stage) { m_mainStage = stage; }
    /// Hangs an object, with its local pose, on the node of that name below the manager, if there is one.
    void AttachObject(string_view objectName, const Ref<Transform>& transform);

private:
    void OnCreate() override;
    void OnDestroy() override;
    Ref<StageModel> OnLoadedAsset(const Ptr<Layout>& layout) override;
    void OnCompleted() override;

    OptionalRef<Camera> m_camera;
    string m_mainStageName;
    Ref<StageModel> m_mainStage;
    Ref<TransformDictionary> m_transformDictionary;

    KELM_FIELDS(m_camera)
};

} // namespace kelm
