#include "doors/produce_live_scene.h"

#include "base/fields.h"
#include "core/json_dump.h"
#include "core/sequence.h"
#include "master/quests/quest_continue_buff.h"
#include "userdata/cards/master_skill_data.h"
#include "userdata/items/item_data.h"

namespace kelm {

namespace {

KELM_RECORD(SerializableProduceLiveSceneData, (u32, m_liveId), (u32, m_musicId), (u32, m_stageId),
            (u32, m_condition), (u32, m_continueCount), (List<ItemDataP>, m_itemList),
            (List<QuestContinueBuffMst>, m_buffMstList), (List<MasterSkillDataP>, m_activeMasterSkillList),
            (LiveControlType, m_liveControlType));

} // namespace

string ProduceLiveSceneData::ToJson() const {
    const auto payload = [](const auto& record) { return record->Data(); };
    return IJsonExt::ToJson(SerializableProduceLiveSceneData{
        m_liveId, m_musicId, m_stageId, m_condition, m_continueCount, Select(m_itemList, payload),
        Select(m_buffMstList, [](const Ptr<QuestContinueBuffMst>& row) { return *row; }),
        Select(m_activeMasterSkillList, payload), m_liveControlType});
}

} // namespace kelm
