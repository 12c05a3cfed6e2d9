/*
 * Takes a screen through its hooks from creation to destruction, and keeps in `m_list` which
 * scenes are still loading. `OnCreate` lists the scene, `OnBegin` plays the chain that ends by
 * setting `m_isLoaded`, and `OnDestroy` takes the scene out again. Menu screens add their leaving
 * step in `DoPreAwake` and remove it in `DoPreOnDestroy`.
 */
#include "app/scene_base.h"

#include "app/boot.h"
#include "app/player_top_ui_base.h"
#include "app/system/local_system_scene.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "content/bundles/card_image_loader.h"
#include "core/kelm_utils.h"
#include "platform/assets/assets.h"
#include "ui/dialogs/back_key.h"

namespace kelm {

namespace {

constexpr float SETTLE_SECONDS = 0.1f;

} // namespace

bool SceneBase::IsLoadedAll() {
    // One unfinished scene is enough for false. Null entries are passed over, and an empty list
    // counts as loaded.
    return std::ranges::all_of(m_list,
                               [](const Ref<SceneBase>& scene) { return !scene || scene->m_isLoaded; });
}

void SceneBase::ClearSceneList() {
    m_list.clear();
}

bool SceneBase::OnReleasedBackButtonUI() {
    return IsActiveInHierarchy() && DoOnReleasedBackButtonUI();
}

void SceneBase::OnCreate() {
    DoPreAwake();
    // Listed before the boot and `DoAwake`, so `IsLoadedAll` is already false while they run.
    m_list.push_back(this);
    if (!KelmUtils::IsStartedFromTitle()) SceneBase::GetBootTask().Play([] { LocalSystemScene::Load(); });
    DoAwake();
}

void SceneBase::OnBegin() {
    DoStart();
    SingleTask task;
    if (!KelmUtils::IsStartedFromTitle()) {
        // A direct start has to wait for the login here, before `DoLoadContent` may rely on tables
        // and player.
        task.Add(Weak(this, [](Action<> next) { LocalSystemScene::WaitForLoad(next); }));
    }
    task.Add(Weak(this, &SceneBase::LoadContent));
    task.Add(Weak(this, [this](Action<> next) { CallWaitForSeconds(SETTLE_SECONDS, next); }));
    task.Play(Name(), Weak(this, [this] {
                  m_isLoaded = true;
                  DoLateStart();
              }));
}

void SceneBase::LoadContent(Action<> next) {
    DoLoadContent(Weak(this, [this, next] {
        // Registered only when the content is there, so the back key cannot reach a scene that is
        // half loaded.
        MngAndroidBackKey::Add(this, Weak(this, &SceneBase::OnReleasedBackButtonUI));
        next();
    }));
}

void SceneBase::OnDestroy() {
    MngAndroidBackKey::Remove(this);
    CardImageLoader::Clear();
    AssetBundleAccesor::UnloadForCard();
    DoPreOnDestroy();
    DoOnDestroy();
    // Comes after both hooks, so that what they let go of can be unloaded too.
    Assets::UnloadUnused();
    std::erase(m_list, this);
}

void MenuSceneBase::DoPreAwake() {
    m_activeObjectList.Active();
    m_deactiveObjectList.Deactive();
    // Keyed by `this`, by which `DoPreOnDestroy` finds the step again.
    PlayerTopUIBase::AddPreReleasedButtonUI(this, Weak(this, &MenuSceneBase::PreMove));
}

void MenuSceneBase::DoPreOnDestroy() {
    PlayerTopUIBase::RemovePreReleasedButtonUI(this);
}

} // namespace kelm
