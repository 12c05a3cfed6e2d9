// Plays the live that its layout sets up: a song, a stage and the cards on it, to check them together.

#include "app/boot.h"
#include "core/scene/cachable_behaviour.h"
#include "doors/free_live_scene.h"
#include "userdata/cards/card_data.h"

namespace kelm::test_live {

class LiveTest : public CachableBehaviour {
    void OnCreate() override {
        BootTask::Play(Weak(this, [this] {
            FreeLiveDoor::Load(
                {.m_musicId = m_musicId,
                 .m_stageId = m_stageId,
                 .m_mainCardList = Select(m_cardIdList, [](u32 id) { return New<CardData>(id); })});
        }));
    }

    u32 m_musicId = 1;
    u32 m_stageId = 1;
    /// In position order, centre first.
    List<u32> m_cardIdList;
    KELM_FIELDS(m_musicId, m_stageId, m_cardIdList)
};
KELM_COMPONENT(LiveTest)

} // namespace kelm::test_live
