#include "doors/produce_live_scene.h"

#include "base/fields.h"
#include "core/json_dump.h"
#include "core/sequence.h"
#include "master/quests/quest_continue_buff.h"
#include "userdata/cards/master_skill_data.h"
#include "userdata/items/item_data.h"

namespace kelm {

namespace {

/// A bonus row under its columns' names, with the values that its getters give.
KELM_RECORD(SerializableQuestContinueBuff, (u32, ContinueBuffId), (CONTINUE_BUFF_TYPE, ContinueBuffType),
            (u32, EffectValue), (u32, EffectValueMax), (string, BuffName), (string, BuffDetailFormat),
            (string, SpriteName));

KELM_RECORD(SerializableProduceLiveSceneData, (u32, m_liveId), (u32, m_musicId), (u32, m_stageId),
            (u32, m_condition), (u32, m_continueCount), (List<ItemDataP>, m_itemList),
            (List<SerializableQuestContinueBuff>, m_buffMstList),
            (List<MasterSkillDataP>, m_activeMasterSkillList), (LiveControlType, m_liveControlType));

} // namespace

string ProduceLiveSceneData::ToJson() const {
    const auto payload = [](const auto& record) { return record->Data(); };
    return IJsonExt::ToJson(SerializableProduceLiveSceneData{
        m_liveId, m_musicId, m_stageId, m_condition, m_continueCount, Select(m_itemList, payload),
        Select(m_buffMstList,
               [](const Ptr<QuestContinueBuffMst>& row) {
                   return SerializableQuestContinueBuff{row->ContinueBuffId(), row->ContinueBuffType(),
                                                        row->EffectValue(),    row->EffectValueMax(),
                                                        row->BuffName(),       row->BuffDetailFormat(),
                                                        row->SpriteName()};
               }),
        Select(m_activeMasterSkillList, payload), m_liveControlType});
}

} // namespace kelm
