/*
 * Turns loaded layouts into stage models and switches between the main stage and the appeals'
 * stages by visibility alone. Init sets the paths, Load brings each layout through OnLoadedAsset,
 * and OnCompleted picks out the main stage and shows it. The instances stay alive until OnDestroy,
 * so a switch during the live loads nothing.
 */
#include "live_kit/stage/live_stage_manager.h"

#include "core/list_helpers.h"
#include "master/live/stage.h"
#include "model3d/stage/transform_dictionary.h"

namespace kelm {

KELM_COMPONENT(LiveStageManager)

void LiveStageManager::Init(u32 modelId, const List<string>& appealStageList) {
    const Ptr<StageModelMst> row = StageModelTable::FindAtModelId(modelId);
    m_mainStageName = row ? row->AssetPath() : "";
    if (!m_mainStageName.empty()) SetLoadList({m_mainStageName});
    SetLoadList(Where(appealStageList, [](const string& path) { return !path.empty(); }));
}

void LiveStageManager::Create(u32 stageModelId, Action<> onCompleted) {
    Init(stageModelId, {});
    Load(std::move(onCompleted));
}

void LiveStageManager::OnCreate() {
    LoaderManager::OnCreate();
    m_transformDictionary = AddComponent<TransformDictionary>();
}

// The instances are destroyed while m_assetList still lists them, before the base class tears
// down.
void LiveStageManager::OnDestroy() {
    for (const auto& [path, stage] : m_assetList)
        if (stage) stage->DestroySceneObject();
    LoaderManager::OnDestroy();
}

// A layout without a StageModel gets one added, so callers can show and hide it like the others.
Ref<StageModel> LiveStageManager::OnLoadedAsset(const Ptr<Layout>& layout) {
    const Ref<SceneObject> instance = layout->Instantiate(this);
    const Ref<StageModel> stage = instance->GetComponent<StageModel>();
    return stage ? stage : instance->AddComponent<StageModel>();
}

void LiveStageManager::OnCompleted() {
    // Without a main stage path, a stage set by hand stays.
    if (!m_mainStageName.empty()) {
        m_mainStage = GetAsset(m_mainStageName);
        if (m_mainStage) m_mainStage->Setup(m_camera);
    }
    ShowMainStage(true);
}

void LiveStageManager::ShowMainStage(bool show) {
    // Without a main stage this hides every loaded stage, as none equals the empty m_mainStage.
    if (show) HideAppealStageAll();
    if (m_mainStage) m_mainStage->SetVisible(show);
}

// When the id is the main stage's own, that stage is hidden and then shown again.
void LiveStageManager::ShowAppealStage(u32 stageModelId) {
    ShowMainStage(false);
    if (const Ref<StageModel> stage = GetStageModel(stageModelId)) stage->SetVisible(true);
}

void LiveStageManager::HideAppealStageAll() {
    for (const auto& [path, stage] : m_assetList)
        if (stage != m_mainStage) stage->SetVisible(false);
}

void LiveStageManager::SetEnableMainStageAddMaterialLighting(bool enable) {
    if (m_mainStage) m_mainStage->SetEnableAddMaterialLighting(enable);
}

// Id 0 means no stage, even if the table had a row for it.
Ref<StageModel> LiveStageManager::GetStageModel(u32 stageModelId) const {
    const Ptr<StageModelMst> row = StageModelTable::FindAtModelId(stageModelId);
    return stageModelId != 0 && row ? GetAsset(row->AssetPath()) : nullptr;
}

void LiveStageManager::AttachObject(string_view objectName, const Ref<Transform>& transform) {
    if (const Ref<Transform> node = m_transformDictionary->GetTransform(objectName))
        transform->SetParent(node, false);
}

} // namespace kelm
