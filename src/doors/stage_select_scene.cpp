#include "doors/stage_select_scene.h"

#include "userdata/managers/mng_stage_data.h"

namespace kelm {

void StageSelectDoor::LoadAdditive(const Ref<SceneNode>& caller, Ptr<StageData> selected, Action<> onBack,
                                   Action<Ptr<StageData>> onDecide) {
    // The caller hears back, and only then is the screen unloaded.
    door.OpenOver(caller, {.m_list = MngStageData::List(),
                           .m_selectedStageData = std::move(selected),
                           .m_isIgnoreUnloadAssetBundle = true,
                           .m_onBack = door.WayBackThenUnload(caller, std::move(onBack)),
                           .m_onDecide = std::move(onDecide)});
}

} // namespace kelm
