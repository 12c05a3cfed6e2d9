/*
 * Gathers the figures and the landscape of one campus area, then runs the scene that shows them. A
 * caller that already has an area uses the screen call at the end, which loads first and passes
 * the result through CampusDoor::door. A scene that finds nothing in the door checks the events
 * itself and picks an area at random. Both ways go through the same Load, whose three steps fill
 * one shared holder before its callback gets the bundle. The isLoading flag spans that load, and
 * the scene state reports and clears it.
 */
#include "doors/campus_scene.h"

#include "app/fade_manager.h"
#include "app/scene_base.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "content/bundles/loader.h"
#include "content/sound/bgm_player.h"
#include "core/random_utils.h"
#include "core/task.h"
#include "doors/campus_map_scene.h"
#include "master/charas/chara.h"
#include "menu_kit/player_top/footer_ui.h"
#include "model3d/background/three_d_background_scene.h"
#include "platform/scene/layout.h"
#include "produce/campus/area_ui.h"
#include "ui/buttons/button_event.h"
#include "ui/layout/page_header.h"
#include "userdata/managers/mng_campus_event_data.h"

namespace kelm {

namespace campus {
namespace {

// Raised by Load alone; loading a single figure or one list by itself leaves it untouched.
bool isLoading = false;

/// Loads one figure a step, under its id; an id that comes twice keeps its first figure.
template <class Entry>
void LoadRig2DDataList(string_view name, const List<Entry>& entries, Func<u32(const Entry&)> id,
                       Func<string(const Entry&)> path, Func<string(const Entry&)> label,
                       Action<std::map<u32, Ptr<Rig2DData>>> onCompleted) {
    // Shared, because the callbacks may fill the map after this function has returned.
    const auto list = New<std::map<u32, Ptr<Rig2DData>>>();
    SingleTaskWithLog task;
    for (const Entry& entry : entries) {
        // Key and path are taken now and captured by value, so no step holds a reference into the
        // caller's list.
        const u32 key = id(entry);
        const string file = path(entry);
        task.Add(label(entry), [list, key, file](Action<> next) {
            CampusResourceLoader::LoadRig2DData(file, [list, key, next](Ptr<Rig2DData> data) {
                // An id that comes twice still costs its second load; emplace then drops that
                // result.
                list->emplace(key, std::move(data));
                next();
            });
        });
    }
    task.Play(fmt::format("CampusResourceLoader.{}", name), [list, onCompleted] { onCompleted(*list); });
}

} // namespace

/// Loads what an area shows before the area opens.
namespace CampusResourceLoader {

bool IsLoading() {
    return isLoading;
}

void Clear() {
    isLoading = false;
}

// Id 7 gives "Rig2D/Campus/sp_chara_0007/sp_chara_0007.xml": the one argument fills both places,
// padded to four digits.
string GetMainCharaSkeletonDataPath(u32 charaId) {
    return fmt::format("Rig2D/Campus/sp_chara_{0:04}/sp_chara_{0:04}.xml", charaId);
}

// The path needs only the id; the idol's master row is read just for the label of the step.
void LoadMainCharaRig2DDataList(const CampusEventMst& event,
                                Action<std::map<u32, Ptr<Rig2DData>>> onCompleted) {
    LoadRig2DDataList<CampusEventMstCharaData>(
        "LoadMainCharaRig2DDataList", event.CharaList(), [](const auto& idol) { return idol.CharaId(); },
        [](const auto& idol) { return GetMainCharaSkeletonDataPath(idol.CharaId()); },
        [](const auto& idol) { return OrEmpty(idol.CharaMst()).FullName(); }, std::move(onCompleted));
}

// Unlike an idol, an extra takes its path from its master row, so here the row decides which file
// is loaded.
void LoadMobCharaRig2DDataList(const CampusEventMst& event,
                               Action<std::map<u32, Ptr<Rig2DData>>> onCompleted) {
    LoadRig2DDataList<CampusEventMstMobCharaData>(
        "LoadMobCharaRig2DDataList", event.MobCharaList(),
        [](const auto& extra) { return extra.MobCharaId(); },
        [](const auto& extra) { return OrEmpty(extra.MobCharaMst()).Rig2DSkeletonDataPath(); },
        [](const auto& extra) { return OrEmpty(extra.MobCharaMst()).Name(); }, std::move(onCompleted));
}

void LoadRig2DData(const string& path, Action<Ptr<Rig2DData>> onCompleted) {
    Loader::LoadWithDownloadErrorDialog<Layout>(
        path, [onCompleted](const Ptr<Layout>& asset) { onCompleted(New<Rig2DData>(Rig2DData{asset})); });
}

void Load(const Ptr<CampusAreaData>& area, Action<Ptr<CampusResourceData>> onCompleted) {
    // A missing area, event or row throws, and the error dialog leads to the title.
    const Ptr<CampusEventMst> event = area->EventMst();
    // This path and the event above are read before the flag is raised, so a throw at either
    // leaves IsLoading false.
    const string landscapePath = area->AreaMst()->LandscapeObjectPath();
    isLoading = true;
    struct Loaded {
        std::map<u32, Ptr<Rig2DData>> idols, extras;
        Ptr<Layout> landscape;
    };
    // The steps finish in callbacks, so their results meet in this holder, which the lambdas keep
    // alive until the last one has run.
    const auto loaded = New<Loaded>();
    SingleTaskWithLog task;
    task.Add("LoadMainCharaRig2DDataList", [event, loaded](Action<> next) {
        LoadMainCharaRig2DDataList(*event, [loaded, next](auto list) {
            loaded->idols = std::move(list);
            next();
        });
    });
    task.Add("LoadMobCharaRig2DDataList", [event, loaded](Action<> next) {
        LoadMobCharaRig2DDataList(*event, [loaded, next](auto list) {
            loaded->extras = std::move(list);
            next();
        });
    });
    task.Add("Landscape", [landscapePath, loaded](Action<> next) {
        Loader::LoadWithDownloadErrorDialog<Layout>(landscapePath,
                                                    [loaded, next](const Ptr<Layout>& landscape) {
                                                        loaded->landscape = landscape;
                                                        next();
                                                    });
    });
    task.Play("CampusResourceLoader.Load", [loaded, onCompleted] {
        // Lowered before the callback, so that whatever it starts, such as opening the scene, no
        // longer sees a load under way.
        isLoading = false;
        onCompleted(
            New<CampusResourceData>(Rig2DResourceData(loaded->idols, loaded->extras), loaded->landscape));
    });
}

} // namespace CampusResourceLoader

// Shows one area and owns the way back from it. The area and its resources must both be set before
// the completion in DoLoadContent runs, since that dereferences the resources.
class CampusScene : public MenuSceneBase {
    // Hidden until DoLoadContent has the data that SetDisp needs.
    void DoAwake() override { m_areaUI->SetActive(false); }

    void DoLoadContent(Action<> onCompleted) override {
        FooterUI::SetIsSelected(FooterType::CAMPUS);
        ThreeDBackgroundScene::Disable();
        SingleTask task;
        // Door data comes with its resources loaded, so this branch adds no steps and leaves the
        // task only its completion.
        if (auto data = CampusDoor::door.TryTake()) {
            m_areaData = data->m_areaData;
            m_resourceData = data->m_resouceData;
            m_onBack = data->m_onBack;
        } else {
            task.Add([](Action<> next) { MngCampusEventData::SendCampusEventCheck(next); });
            // The list is read inside this step, not while the task is built, so that the event
            // check has called back before an area is chosen.
            task.Add(Weak(this, [this](Action<> next) {
                m_areaData = ElementAtRandom(MngCampusEventData::List());
                CampusResourceLoader::Load(m_areaData, Weak(this, [this, next](Ptr<CampusResourceData> data) {
                                               m_resourceData = std::move(data);
                                               next();
                                           }));
            }));
        }
        task.Play(Weak(this, [this, onCompleted] {
            BgmTypeExt::Play(BgmType::CAMPUS);
            m_areaUI->SetActive(true);
            m_areaUI->SetDisp(m_areaData, *m_resourceData);
            // The area hears of the way back first, while the scene is still up; only then does
            // the scene's own handling start.
            m_backButtonUI->mReleased(Weak(this, [this] {
                m_areaUI->OnBack();
                OnReleasedBackButtonUI();
            }));
            // Comes last, so that the fade uncovers an area that is already filled.
            FadeManager::FadeIn(onCompleted);
        }));
    }

    bool DoOnReleasedBackButtonUI() override {
        if (m_backButtonUI->CannotTapSelf()) return false;
        // m_onBack is set only from door data, so a scene that chose its own area goes to the
        // campus map.
        m_onBack ? m_onBack() : CampusMapDoor::LoadAndFetch();
        return true;
    }

    void DoOnDestroy() override {
        CampusDoor::door.Release();
        // Lets go of whatever the callback captured, such as the caller's node.
        m_onBack = {};
        for (const auto group :
             {AssetBundleUnloadGroup::CAMPUS, AssetBundleUnloadGroup::ENGINE_ANIMATION_CAMPUS,
              AssetBundleUnloadGroup::RIG2D})
            AssetBundleUnloadGroupExt::UnloadAll(group);
    }

    Ref<UIPageBackButton> m_backButtonUI;
    Ref<AreaUI> m_areaUI;
    KELM_FIELDS(m_backButtonUI, m_areaUI)

    Ptr<CampusAreaData> m_areaData;
    Ptr<CampusResourceData> m_resourceData;
    Action<> m_onBack;
};
KELM_COMPONENT(CampusScene)

} // namespace campus

// Loads before the scene is opened, so the caller stays on screen meanwhile and the scene finds
// its data in the door.
KELM_SCREEN_CALL(CampusDoor::loadResourceAndLoadAdditive,
                 [](const Ref<SceneNode>& caller, const Ptr<CampusAreaData>& area, Action<> onBack) {
                     campus::CampusResourceLoader::Load(
                         area, [caller, area, onBack](Ptr<campus::CampusResourceData> resources) {
                             // The node may be gone by the time this runs, after the load or on
                             // the way back, hence the test.
                             const Action<bool> setShown = [caller](bool shown) {
                                 if (caller) caller->SetActive(shown);
                             };
                             CampusDoor::LoadAddtive(caller,
                                                     {area, std::move(resources),
                                                      CampusDoor::door.ShowThenWayBack(setShown, onBack)});
                         });
                 });

KELM_SCENE_STATE(
    CampusScene,
    .clear =
        [] {
            // A load that was broken off never reaches the completion that lowers the flag, so it
            // is reset here along with the door.
            campus::CampusResourceLoader::Clear();
            CampusDoor::door.Clear();
        },
    .isLoading = [] { return campus::CampusResourceLoader::IsLoading(); });

} // namespace kelm
