// A live that its layout sets up, for checking a song and a stage together. The scene holds the live; this
// only readies the persistent scenes that a live needs.

#include "app/boot.h"
#include "core/scene/cachable_behaviour.h"
#include "core/task.h"

namespace kelm::test_live {

class LiveTest : public CachableBehaviour {
    void OnCreate() override {
        SingleTask task;
        task.Add("local scenes", [loader = m_loadLocalCommonSceneTask](Action<> next) { loader.Play(next); });
        task.Play("LiveTest", {});
    }

    LoadLocalCommonSceneTask m_loadLocalCommonSceneTask;
};
KELM_COMPONENT(LiveTest)

} // namespace kelm::test_live
