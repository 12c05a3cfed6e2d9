#include "doors/produce_live_scene.h"

#include "base/fields.h"
#include "core/json_dump.h"
#include "core/sequence.h"
#include "core/strings.h"
#include "master/quests/quest_continue_buff.h"
#include "userdata/cards/master_skill_data.h"
#include "userdata/items/item_data.h"

namespace kelm {

namespace {

KELM_RECORD(SerializableProduceLiveSceneData, (u32, m_liveId), (u32, m_musicId), (u32, m_stageId),
            (u32, m_condition), (u32, m_continueCount), (List<ItemDataP>, m_itemList),
            (List<string>, m_buffMstList), (List<MasterSkillDataP>, m_activeMasterSkillList),
            (LiveControlType, m_liveControlType));

/// The writer knows the bonus rows only as texts, so their list is written empty and then filled with each
/// row's own JSON (its raw cells), indented to stand at the list's depth. Only the row's own breaks, before
/// a cell's name and before its closing brace, are indented: a break within a cell stays as the cell has it.
string WithBuffRows(const string& json, const List<string>& rows) {
    constexpr string_view EMPTY = "\"m_buffMstList\": []";
    if (rows.empty()) return json;
    string list = "\"m_buffMstList\": [";
    for (size_t i = 0; i < rows.size(); ++i) {
        string row = Replace(rows[i], "\n  \"_", "\n      \"_");
        if (row.ends_with("\n}")) row.insert(row.size() - 1, "    ");
        list.append(i > 0 ? ",\n    " : "\n    ").append(row);
    }
    return Replace(json, EMPTY, list + "\n  ]");
}

} // namespace

string ProduceLiveSceneData::ToJson() const {
    const auto payload = [](const auto& record) { return record->Data(); };
    const List<string> buffRows = Select(m_buffMstList, [](const auto& row) { return row->ToJson(); });
    const SerializableProduceLiveSceneData dump{m_liveId,
                                                m_musicId,
                                                m_stageId,
                                                m_condition,
                                                m_continueCount,
                                                Select(m_itemList, payload),
                                                {},
                                                Select(m_activeMasterSkillList, payload),
                                                m_liveControlType};
    return IJsonExt::Readable(WithBuffRows(
        JsonManager::ToIndentJson(dump, JsonManager::Keys::Names, JsonManager::Wide::Number), buffRows));
}

} // namespace kelm
