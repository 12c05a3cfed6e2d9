#include "cards/idol_sphere/release_conditions.h"

#include "core/sequence.h"
#include "master/cards/skill.h"
#include "master/items/item.h"
#include "master/texts/system_text.h"
#include "userdata/cards/card_data.h"
#include "userdata/cards/skill_data.h"
#include "userdata/items/currency_data.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_item_data.h"
#include "userdata/managers/mng_panel_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm::idol_sphere {

namespace {

using Text = SYSTEM_TEXT_ID;

/// "5 to go" under a row that is short.
string Shortfall(u32 need, u32 now) {
    return FormatWith(Text::COMMON_AFTER, need > now ? need - now : 0);
}

ReleaseCondition AtLeast(string name, u32 need, u32 now, bool isMaterial, string notMeet) {
    return {std::move(name), need, now, Shortfall(need, now), now >= need, isMaterial, std::move(notMeet)};
}

bool OwnsSkill(const CardData& card, u32 skillId) {
    const Ptr<SkillData> center = card.CenterSkillData();
    if (center && center->SkillId() == skillId) return true;
    return Any(card.SkillList(), [=](const Ptr<SkillData>& skill) { return skill->SkillId() == skillId; });
}

} // namespace

List<ReleaseCondition> IdolSphereTask::CalcConditionList(const SpherePanelMst& panel, const CardData& card) {
    List<ReleaseCondition> list;
    list.push_back(AtLeast("", panel.ReleaseCoin, MngCurrencyData::Free(), true,
                           ToText(Text::IDOL_SPHERE_IS_NOT_MEET_LACK_COIN)));
    for (size_t i = 0; i < panel.ReleaseItemIdList.size(); ++i) {
        const u32 itemId = panel.ReleaseItemIdList[i];
        const u32 need = i < panel.ReleaseItemNumberList.size() ? panel.ReleaseItemNumberList[i] : 0;
        const string name = ItemTable::FindOrEmpty(&ItemMst::ItemId, itemId)->ItemName;
        list.push_back(AtLeast(name, need, MngItemData::GetAmount(itemId), true,
                               FormatWith(Text::IDOL_SPHERE_IS_NOT_MEET_LACK_ITEM, name)));
    }
    if (panel.ChangeSkillId != 0) {
        const string name =
            MasterTable<SkillMst>::FindOrEmpty(&SkillMst::SkillId, panel.ChangeSkillId)->SkillName;
        list.push_back({name, panel.ChangedSkillId, panel.ChangeSkillId,
                        ToText(Text::IDOL_SPHERE_REMAIN_NOT_GET), OwnsSkill(card, panel.ChangeSkillId), false,
                        FormatWith(Text::IDOL_SPHERE_IS_NOT_MEET_LACK_SKILL, name)});
    }
    // The levels and the card's growth: a need of 0 is no condition.
    const struct {
        u32 need, now;
        Text name, notMeet;
    } levels[] = {
        {panel.ReleaseLevel, card.Level(), Text::IDOL_SPHERE_NEED_LEVEL,
         Text::IDOL_SPHERE_IS_NOT_MEET_LACK_LEVEL},
        {panel.ReleaseProducerLevel, MngPlayerData::Level(), Text::IDOL_SPHERE_NEED_PRODUCER_LEVEL,
         Text::IDOL_SPHERE_IS_NOT_MEET_LACK_PRODUCER_LEVEL},
        {panel.ReleaseChanceRank, card.ChanceRank(), Text::IDOL_SPHERE_NEED_CHANCE_RANK,
         Text::IDOL_SPHERE_IS_NOT_MEET_LACK_CHANCE_RANK},
        {panel.ReleaseDear, card.Dear(), Text::IDOL_SPHERE_NEED_DEAR,
         Text::IDOL_SPHERE_IS_NOT_MEET_LACK_DEAR},
    };
    for (const auto& each : levels)
        if (each.need != 0)
            list.push_back(AtLeast(FormatWith(each.name, each.need), each.need, each.now, false,
                                   FormatWith(each.notMeet, each.need)));
    if (panel.ReleaseAwake != 0)
        list.push_back({ToText(Text::IDOL_SPHERE_NEED_AWAKE), panel.ReleaseAwake, card.Awake(),
                        ToText(Text::IDOL_SPHERE_REMAIN_NOT_AWAKE), card.Awake() >= panel.ReleaseAwake, false,
                        ToText(Text::IDOL_SPHERE_IS_NOT_MEET_LACK_AWAKE)});

    const Ptr<StarData> stars = MngPlayerData::StarData();
    const struct {
        PARAM_TYPE type;
        Text name, notMeet;
    } starKinds[] = {
        {PARAM_TYPE::VOCAL, Text::IDOL_SPHERE_NEED_VOCAL_STAR, Text::IDOL_SPHERE_IS_NOT_MEET_LACK_VOCAL_STAR},
        {PARAM_TYPE::DANCE, Text::IDOL_SPHERE_NEED_DANCE_STAR, Text::IDOL_SPHERE_IS_NOT_MEET_LACK_DANCE_STAR},
        {PARAM_TYPE::STYLE, Text::IDOL_SPHERE_NEED_STYLE_STAR, Text::IDOL_SPHERE_IS_NOT_MEET_LACK_STYLE_STAR},
    };
    for (const auto& each : starKinds) {
        const u32 need = panel.GetNeedStar(each.type);
        if (need != 0)
            list.push_back(AtLeast(FormatWith(each.name, need), need, stars->GetAmount(each.type), true,
                                   ToText(each.notMeet)));
    }

    const PtrList<PanelData> released = MngPanelData::FindAllAtCardUniqId(card.UniqId());
    for (const u32 id : panel.ReleasePanelIdList) {
        const bool isMeet = Any(released, [=](const Ptr<PanelData>& each) { return each->PanelId() == id; });
        list.push_back({FormatWith(Text::IDOL_SPHERE_NEED_PANEL_RELEASE, id), 0, 0,
                        ToText(Text::IDOL_SPHERE_REMAIN_NOT_RELEASE), isMeet, false,
                        ToText(Text::IDOL_SPHERE_IS_NOT_MEET)});
    }
    return list;
}

optional<ReleaseCondition> IdolSphereTask::FirstUnmet(const SpherePanelMst& panel, const CardData& card) {
    for (ReleaseCondition& condition : CalcConditionList(panel, card))
        if (!condition.IsMeet) return std::move(condition);
    return std::nullopt;
}

} // namespace kelm::idol_sphere
