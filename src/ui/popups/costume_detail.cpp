#include "ui/popups/costume_detail.h"

#include "master/cards/ability.h"
#include "master/cards/master_skill.h"
#include "master/cards/skill.h"
#include "master/texts/system_text.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/icons/costume_icon.h"
#include "ui/icons/skill_icon.h"
#include "ui/popups/popup.h"
#include "ui/popups/skill_details.h"
#include "ui/shared_instance.h"
#include "userdata/cards/costume_data.h"
#include "userdata/items/reward_data.h"

namespace kelm {

class CostumeDetailPopup : public PagedPopup, public SharedInstance<CostumeDetailPopup> {
public:
    void Open(const Ptr<CostumeData>& costume, const PtrList<CostumeData>& list) {
        m_costumeList = ToList(NotNull(list));
        Show(Weak(this, [this] { Close(); }));
        SetPageCount(m_costumeList.size());
        SetDisp(costume);
    }

    /// Once it has closed, it shows no costume.
    void Close() {
        Popup::Close(Weak(this, [this] { m_costumeData = {}; }));
    }

    /// Shows the costume again, as it is now.
    void UpdateDisp() {
        if (m_costumeData) SetDisp(m_costumeData);
    }

private:
    void Paging(int offset) override {
        SetDisp(Neighbour(m_costumeList, offset, [&](const Ptr<CostumeData>& costume) {
            return costume->Id() == m_costumeData->Id() && costume->CharaId() == m_costumeData->CharaId();
        }));
    }

    void SetDisp(const Ptr<CostumeData>& costume) {
        m_costumeData = costume;
        m_costumeIconUI->SetDisp(costume);
        m_nameLabelUI->SetText(costume->CostumeName());
        m_abilityGaugeUI->SetFillAmount(costume->CostumeExpAmount());
        m_abilityPercentUI->SetText(SYSTEM_TEXT_ID::COMMON_PERCENT, costume->CostumeExpPercent());
        m_vocalParamUI->SetText(SYSTEM_TEXT_ID::COMMON_PERCENT, costume->VocalParamPercent());
        m_danceParamUI->SetText(SYSTEM_TEXT_ID::COMMON_PERCENT, costume->DanceParamPercent());
        m_styleParamUI->SetText(SYSTEM_TEXT_ID::COMMON_PERCENT, costume->StyleParamPercent());
        ShowEffects(*costume);
    }

    void ShowEffects(const CostumeData& costume) {
        const PtrList<SkillMst> skills = costume.SkillMstList();
        for (int i = 0; i < m_skillIconUIList.Count(); ++i) {
            const Ptr<SkillMst> skill = ElementAtOrDefault(skills, i);
            ShowIcon(m_skillIconUIList[i], skill, [skill] { SkillDetailUI::Open(skill, false); });
        }
        m_skillEmptyUI->SetActive(NotNull(skills).empty());

        const Ptr<AbilityMst> ability = costume.AbilityMst();
        ShowIcon(m_abilityIconUI, ability, [ability] { AbilityDetailUI::Open(ability, 1, false); });
        m_abilityEmptyUI->SetActive(!ability);

        const Ptr<MasterSkillMst> masterSkill = costume.MasterSkillMst();
        ShowIcon(m_masterSkillIconUI, masterSkill,
                 [masterSkill] { MasterSkillDetailUI::Open(masterSkill, false); });
        m_masterSkillEmptyUI->SetActive(!masterSkill);
    }

    template <class Icon, class Mst>
    static void ShowIcon(const Ref<Icon>& icon, const Ptr<Mst>& mst, Action<> onOpen) {
        icon->SetActive(static_cast<bool>(mst));
        icon->SetDisp(mst);
        icon->mReleasedOrHold = std::move(onOpen);
    }

    Ref<UICostumeIcon> m_costumeIconUI;
    Ref<Label> m_nameLabelUI, m_abilityPercentUI, m_vocalParamUI, m_danceParamUI, m_styleParamUI;
    Ref<Sprite> m_abilityGaugeUI;
    List<Ref<UISkillIcon>> m_skillIconUIList;
    Ref<UIAbilityIcon> m_abilityIconUI;
    Ref<UIMasterSkillIcon> m_masterSkillIconUI;
    Ref<SceneObject> m_skillEmptyUI, m_abilityEmptyUI, m_masterSkillEmptyUI;
    Ptr<CostumeData> m_costumeData;
    PtrList<CostumeData> m_costumeList;
    KELM_MORE_FIELDS(PagedPopup, m_costumeIconUI, m_nameLabelUI, m_abilityPercentUI, m_vocalParamUI,
                     m_danceParamUI, m_styleParamUI, m_abilityGaugeUI, m_skillIconUIList, m_abilityIconUI,
                     m_masterSkillIconUI, m_skillEmptyUI, m_abilityEmptyUI, m_masterSkillEmptyUI)
};
KELM_COMPONENT(CostumeDetailPopup)

void CostumeDetailUI::Open(const Ptr<CostumeData>& costume, const PtrList<CostumeData>& list) {
    if (costume) CostumeDetailPopup::Instance()->Open(costume, list);
}

void CostumeDetailUI::Open(const Ptr<CostumeMst>& mst, const PtrList<CostumeData>& list) {
    if (mst) Open(CreateCostumeData(*mst), list);
}

void CostumeDetailUI::OpenFromCostumeId(u32 costumeId) {
    Open(CostumeTable::FindAtCostumeId(costumeId));
}

void CostumeDetailUI::OpenIfNotNull(const Ptr<CostumeData>& costume, const PtrList<CostumeData>& list) {
    if (costume) Open(costume, list);
}

void CostumeDetailUI::OpenFromRewardId(u64 rewardId) {
    OpenFromCostumeId(static_cast<u32>(rewardId));
}

void CostumeDetailUI::OpenFromRewardData(const Ptr<RewardData>& reward) {
    OpenFromRewardId(reward->RewardId());
}

void CostumeDetailUI::UpdateDisp() {
    if (const auto popup = CostumeDetailPopup::Instance()) popup->UpdateDisp();
}

void CostumeDetailUI::Close() {
    if (const auto popup = CostumeDetailPopup::Instance()) popup->Close();
}

} // namespace kelm
