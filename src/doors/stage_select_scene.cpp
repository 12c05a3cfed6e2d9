#include "doors/stage_select_scene.h"

#include "userdata/managers/mng_stage_data.h"

namespace kelm {

void StageSelectDoor::LoadAdditive(const Ref<SceneNode>& caller, Ptr<StageData> selected, Action<> onBack,
                                   Action<Ptr<StageData>> onDecide) {
    // The caller hears back, and only then is the screen unloaded; a decision comes before the back.
    const Action<> back = door.WayBackThenUnload(caller, std::move(onBack));
    door.OpenOver(caller, {.m_list = MngStageData::List(),
                           .m_selectedStageData = std::move(selected),
                           .m_isIgnoreUnloadAssetBundle = true,
                           .m_onBack = back,
                           .m_onDecide = [onDecide, back](const Ptr<StageData>& stage) {
                               if (onDecide) onDecide(stage);
                               back();
                           }});
}

} // namespace kelm
