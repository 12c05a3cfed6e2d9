// The developers' entry screen: the server, a dummy account id and the debug switches, then a normal start,
// the offline trial, an automatic test run, or a jump to a test scene.

#include "app/boot.h"
#include "app/errors/local_error_dialog_scene.h"
#include "app/scene_base.h"
#include "app/scene_loader.h"
#include "base/event.h"
#include "base/log_output.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "content/bundles/loading_manager.h"
#include "core/kelm_tester.h"
#include "core/kelm_utils.h"
#include "core/scene/object_lists.h"
#include "core/settings/build_info.h"
#include "core/settings/config_manager.h"
#include "core/settings/server_addresses.h"
#include "core/show_only.h"
#include "core/task.h"
#include "debug_kit/colliders/collider_visualizationer.h"
#include "debug_kit/debug_menu/debug_menu_widgets.h"
#include "doors/developer_scenes.h"
#include "doors/title_scene.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/label.h"
#include "platform/widgets/text_input.h"
#include "protocol/protocol.h"
#include "ui/buttons/button_event.h"
#include "ui/lists/simple_scroll.h"
#include "userdata/managers/mng_authentication.h"

namespace kelm::test_start {

/// One server of the list.
struct ServerItemUIData {
    explicit ServerItemUIData(SERVER_TYPE type) : m_type(type) {}
    const SERVER_TYPE m_type;
};

class ServerItemUI : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<ServerItemUIData>> {
public:
    void UpdateDisp() override {
        if (m_data) m_labelUI->SetText(GetName(m_data->m_type));
    }
    void SetDisp(const Ptr<ServerItemUIData>& data) override {
        m_data = data;
        UpdateDisp();
    }
    void mReleased(Action<> onReleased) { m_baseUI->mReleased = std::move(onReleased); }

private:
    Ref<UIButtonEvent> m_baseUI;
    Ref<Label> m_labelUI;
    Ptr<ServerItemUIData> m_data;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_baseUI, m_labelUI)
};
KELM_COMPONENT(ServerItemUI)

/// The plain recycled-row scroller of the server cells.
class ServerScrollUI : public MultilineScrollUI<ServerItemUI> {};

/// The list of every server type; a tap raises `mReleased` with its entry.
class ServerListUI : public UISimpleScrollBase<ServerItemUI, Ptr<ServerItemUIData>, ServerScrollUI> {
public:
    Event<Ptr<ServerItemUIData>> mReleased;

protected:
    void OnInitializedItem(const Ref<ServerItemUI>& cell, int, const Ptr<ServerItemUIData>& data) override {
        cell->mReleased(Weak(this, [this, data] { mReleased(data); }));
    }
    void OnDestroy() override { mReleased.Clear(); }
};
KELM_COMPONENT(ServerListUI)

/// The dummy account id: used in place of the stored one while its switch is on, for this run only.
class DummyUUIDSetting : public Component {
public:
    void SetUp() {
        m_config = ConfigManager::LoadConfig();
        m_isDummyUUIDButtonUI->SetIsSelected(m_config->m_isUseDummyUUID);
        m_dummyUUIDInputUI->SetValue(m_config->m_dummyUUID);
        m_dummyUUIDInputUI->OnChanged += Weak(this, &DummyUUIDSetting::OnCangeDummyUUID);
        m_randomDummyUUIDButtonUI->mReleased = Weak(this, [this] {
            m_config->m_dummyUUID = KelmUtils::CreateNewUUID();
            m_dummyUUIDInputUI->SetValue(m_config->m_dummyUUID);
        });
        m_isDummyUUIDButtonUI->SetReleased(Weak(this, [this] {
            m_config->m_isUseDummyUUID = !m_config->m_isUseDummyUUID;
            m_isDummyUUIDButtonUI->SetIsSelected(m_config->m_isUseDummyUUID);
        }));
    }
    void OnCangeDummyUUID() { m_config->m_dummyUUID = m_dummyUUIDInputUI->Value(); }

private:
    Ref<UIButtonEvent> m_randomDummyUUIDButtonUI;
    Ref<DebugMenu::SelectButtonUI> m_isDummyUUIDButtonUI;
    Ref<TextInput> m_dummyUUIDInputUI;
    /// The build's configuration, shared with the account code: the values last for this run only.
    Ptr<Config> m_config;
    KELM_FIELDS(m_randomDummyUUIDButtonUI, m_isDummyUUIDButtonUI, m_dummyUUIDInputUI)
};
KELM_COMPONENT(DummyUUIDSetting)

class TestStartScene : public CachableBehaviour {
    KELM_NESTED_ENUM(HierarchyType, SERVER_SELECT, LAST_CONFIRM);

    void OnCreate() override {
        StartOver();
        m_activeObjectList.Active();
        m_hierarchyUIList = {m_serverSelectUI, m_lastConfirmUI};
        const std::pair<Ref<UIButtonEvent>*, void (TestStartScene::*)()> actions[] = {
            {&m_backButtonUI, &TestStartScene::Back},
            {&m_startButtonUI, &TestStartScene::Start},
            {&m_trialButtonUI, &TestStartScene::Trial},
            {&m_moveToAutoTestButtonUI, &TestStartScene::MainMenuRun},
            {&m_mainStoryAutoTestButtonUI, &TestStartScene::ProduceRun},
            {&m_freeLiveAutoTestButtonUI, &TestStartScene::FreeLiveRun},
            {&m_costumeEditAutoTestButtonUI, &TestStartScene::CostumeEditRun},
            {&m_tutorialAutoTestButtonUI, &TestStartScene::TutorialRun},
            {&m_deleteUserButtonUI, &TestStartScene::DeleteUser},
            {&m_cacheClearButtonUI, &TestStartScene::CacheClear},
            {&m_remoconButtonUI, &TestStartScene::DoNothing},
            {&m_backKeyButtonUI, &TestStartScene::DoNothing},
            {&m_profilerButtonUI, &TestStartScene::DoNothing},
            {&m_colliderButtonUI, &TestStartScene::ToggleColliders},
            {&m_advButtonUI, &TestStartScene::ToggleStories},
            {&m_detailLogButtonUI, &TestStartScene::ToggleDetailLog},
            {&m_logButtonUI, &TestStartScene::ToggleLog},
            {&m_assetBundleLogButtonUI, &TestStartScene::NextBundleLog},
        };
        // The developer's other scenes, each opened by its type alone.
        const std::pair<Ref<UIButtonEvent>*, void (*)(Action<>)> moves[] = {
            {&m_adventureCheckButtonUI,
             [](Action<> done) { DeveloperDoors::adventureTest.LoadByType(done); }},
            {&m_liveButtonUI, [](Action<> done) { DeveloperDoors::liveTest.LoadByType(done); }},
            {&m_adventureBgButtonUI,
             [](Action<> done) { DeveloperDoors::adventureBackgroundCheck.LoadByType(done); }},
            {&m_modelViewerButtonUI, [](Action<> done) { DeveloperDoors::modelViewer.LoadByType(done); }},
            {&m_rig2DViewerButtonUI, [](Action<> done) { DeveloperDoors::rig2DViewer.LoadByType(done); }},
            {&m_cardImageViewerButtonUI,
             [](Action<> done) { DeveloperDoors::cardImageViewer.LoadByType(done); }},
        };
        const auto wire = [this](const Ref<UIButtonEvent>& button, Action<> action) {
            button->mReleased = std::move(action);
            button->mCanRelease = Weak(this, [this] { return !m_isMoved; });
        };
        for (const auto& [button, action] : actions) wire(*button, Weak(this, action));
        for (const auto& [button, load] : moves)
            wire(*button, Weak(this, [this, load] { MoveToOther(load); }));
        UpdateAssetBundleLogText();

        m_selectableHierarchyType.mChanged = Weak(this, &TestStartScene::ShowPage);
        List<Ptr<ServerItemUIData>> servers;
        for (const SERVER_TYPE type : EnumUtils<SERVER_TYPE>::ListWithoutNone())
            servers.push_back(New<ServerItemUIData>(type));
        m_dummyUUIDSetting->SetUp();
        m_serverListUI->mReleased += Weak(this, &TestStartScene::OnReleasedServerListUI);
        ShowPage();
        m_serverListUI->ClearAndCreate(servers);
    }

    void OnDestroy() override { m_selectableHierarchyType.Dispose(); }

    static void StartOver() {
        KelmUtils::InitAll();
        // The reset took the persistent scenes away; a test started from here boots again, as a fresh run
        // does, so that the screens it leads to find the shared popups.
        SceneBase::GetBootTask().Forget();
    }

    void ShowPage() { HierarchyUIBaseExtensions::SetActive(m_hierarchyUIList, m_selectableHierarchyType); }

    void OnReleasedServerListUI(Ptr<ServerItemUIData> data) {
        if (m_isMoved) return;
        if (data->m_type != SERVER_TYPE::OFF_LINE) Protocol::Init(GetHttpUrl(data->m_type));
        m_serverType = data->m_type;
        ConfigManager::ChooseServerType(m_serverType);
        UpdateBuildInfoUIDisp();
        m_selectableHierarchyType.SetValue(HierarchyType::LAST_CONFIRM);
    }

    void UpdateBuildInfoUIDisp() {
        m_buildInfoLabelUI->SetText(fmt::format("{}\nサーバタイプ：{}\nHTTP URL：{}\n",
                                                BuildInfo::Current().ToString(), GetName(m_serverType),
                                                GetHttpUrl(m_serverType)));
    }

    void UpdateAssetBundleLogText() {
        m_assetBundleLogButtonUI->SetText(
            fmt::format("アセットバンドルログ\n{}", EnumName(AssetBundleAccesor::ABLogType())));
    }

    static void LoadAttention() { AttentionDoor::door.LoadByType(); }

    void StartAutoTest(TEST_FLAG flag) {
        if (m_serverType != SERVER_TYPE::OFF_LINE) return;
        KelmTester::SetFlags(flag);
        LoadAttention();
    }

    void Back() { m_selectableHierarchyType.SetValue(HierarchyType::SERVER_SELECT); }
    void Start() {
        KelmTester::Clear();
        LoadAttention();
    }
    void Trial() {
        ConfigManager::ChooseServerType(SERVER_TYPE::OFF_LINE);
        KelmTester::Clear();
        LoadAttention();
    }
    void MainMenuRun() { StartAutoTest(TEST_FLAG::MAIN_MENU); }
    void ProduceRun() { StartAutoTest(TEST_FLAG::PRODUCE); }
    void FreeLiveRun() { StartAutoTest(TEST_FLAG::FREE_LIVE); }
    void CostumeEditRun() { StartAutoTest(TEST_FLAG::COSTUME_EDIT); }
    void TutorialRun() {
        KelmTester::SetFlags(TEST_FLAG::TUTORIAL);
        LoadAttention();
    }
    /// Once the bundles can be had, the scene by its type alone, as the single scene; the chain ends when it
    /// has loaded. Every button and the server list are held from the first tap on, until the bundles fail.
    void MoveToOther(void (*loadByType)(Action<>)) {
        if (std::exchange(m_isMoved, true)) return;
        SingleTask task;
        // After a cache clear the list is read again, as the title's start does, from the server chosen now.
        task.Add("bundles", Weak(this, [this](Action<> next) {
                     const Action<> failed = Weak(this, &TestStartScene::OnFailedMove);
                     m_isCacheCleared ? LoadingManager::InitVersion(next, failed)
                                      : LoadingManager::CallOrAdd(next, failed);
                 }));
        task.Add("scene", loadByType);
        task.Play("TestStartScene.MoveToOther", [] {});
    }
    /// The bundles of the chosen server cannot be had. The reset at creation took the error dialog's scene
    /// away, so it is loaded again to say so. Closing it leaves the screen as it was before the move, the
    /// persistent scenes gone again for a start to load afresh, and gives the buttons back.
    void OnFailedMove() {
        m_loadLocalCommonSceneTask.Play(Weak(this, [this] {
            LocalErrorDialogScene::OpenDownloadError(Weak(this, [this] {
                StartOver();
                m_isMoved = false;
            }));
        }));
    }
    void DeleteUser() { MngAuthentication::DeleteUser(); }
    /// The bundle list goes with the cache, and a run that goes on from here has no title to read it again.
    void CacheClear() {
        KelmUtils::CacheClear();
        m_isCacheCleared = true;
    }
    void DoNothing() {}
    void ToggleColliders() {
        ColliderVisualizationer::SetIsEnableColliderRenderer(
            !ColliderVisualizationer::IsEnableColliderRenderer());
    }
    void ToggleStories() { KelmUtils::SetIsDisableAdv(!KelmUtils::IsDisableAdv()); }
    void ToggleDetailLog() { KelmUtils::SetIsEnabledDetailLog(!KelmUtils::IsEnabledDetailLog()); }
    void ToggleLog() { Log::SetIsPrinting(!Log::IsPrinting()); }
    /// None, each bundle, each asset too, then none again.
    void NextBundleLog() {
        const auto& types = EnumValues<AssetBundleLogType>();
        const auto next = std::ranges::find(types, AssetBundleAccesor::ABLogType()) + 1;
        AssetBundleAccesor::SetABLogType(next == types.end() ? types.front() : *next);
        UpdateAssetBundleLogText();
    }

    ActiveObjectList m_activeObjectList;
    Ref<SceneObject> m_serverSelectUI;
    Ref<SceneObject> m_lastConfirmUI;
    Ref<ServerListUI> m_serverListUI;
    Ref<Label> m_buildInfoLabelUI;
    Ref<UIButtonEvent> m_backButtonUI, m_startButtonUI, m_trialButtonUI, m_moveToAutoTestButtonUI,
        m_mainStoryAutoTestButtonUI, m_freeLiveAutoTestButtonUI, m_costumeEditAutoTestButtonUI,
        m_tutorialAutoTestButtonUI, m_deleteUserButtonUI, m_cacheClearButtonUI, m_remoconButtonUI,
        m_backKeyButtonUI, m_profilerButtonUI, m_colliderButtonUI, m_advButtonUI, m_detailLogButtonUI,
        m_assetBundleLogButtonUI, m_logButtonUI, m_liveButtonUI, m_modelViewerButtonUI, m_rig2DViewerButtonUI,
        m_cardImageViewerButtonUI, m_adventureCheckButtonUI, m_adventureBgButtonUI;
    Ref<DummyUUIDSetting> m_dummyUUIDSetting;

    Selectable<HierarchyType> m_selectableHierarchyType;
    SERVER_TYPE m_serverType = SERVER_TYPE::TEST;
    List<Ref<SceneObject>> m_hierarchyUIList;
    /// Holds every button once a move to a test scene has begun.
    bool m_isMoved = false;
    bool m_isCacheCleared = false;
    LoadLocalCommonSceneTask m_loadLocalCommonSceneTask;

    KELM_FIELDS(m_activeObjectList, m_serverSelectUI, m_lastConfirmUI, m_serverListUI, m_buildInfoLabelUI,
                m_backButtonUI, m_startButtonUI, m_trialButtonUI, m_moveToAutoTestButtonUI,
                m_mainStoryAutoTestButtonUI, m_freeLiveAutoTestButtonUI, m_costumeEditAutoTestButtonUI,
                m_tutorialAutoTestButtonUI, m_deleteUserButtonUI, m_cacheClearButtonUI, m_remoconButtonUI,
                m_backKeyButtonUI, m_profilerButtonUI, m_colliderButtonUI, m_advButtonUI, m_detailLogButtonUI,
                m_assetBundleLogButtonUI, m_logButtonUI, m_liveButtonUI, m_modelViewerButtonUI,
                m_rig2DViewerButtonUI, m_cardImageViewerButtonUI, m_adventureCheckButtonUI,
                m_adventureBgButtonUI, m_dummyUUIDSetting)
};
KELM_COMPONENT(TestStartScene)

} // namespace kelm::test_start
