// A live that its layout sets up, for checking a song and a stage together. The scene holds the live; this
// only readies the persistent scenes that a live needs.

#include "app/boot.h"
#include "core/scene/cachable_behaviour.h"

namespace kelm::test_live {

class LiveTest : public CachableBehaviour {
    void OnCreate() override { m_loadLocalCommonSceneTask.Play({}); }

    LoadLocalCommonSceneTask m_loadLocalCommonSceneTask;
};
KELM_COMPONENT(LiveTest)

} // namespace kelm::test_live
