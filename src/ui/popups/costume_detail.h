#pragma once

#include "ui/popups/popup.h"
#include "ui/shared_instance.h"
#include "userdata/record.h"

namespace kelm {

class CostumeData;
class Label;
class RewardData;
class Sprite;
class UIAbilityIcon;
class UICostumeIcon;
class UIMasterSkillIcon;
class UISkillIcon;
struct CostumeMst;

/// The shared popup of a costume, owned or not, which pages through a list of costumes. The system scene
/// holds the one instance; every screen reaches it through the static functions.
class CostumeDetailUI : public PagedPopup, public SharedInstance<CostumeDetailUI> {
public:
    static void Open(const Ptr<CostumeData>& costume, const PtrList<CostumeData>& list);
    static void Open(const Ptr<CostumeData>& costume);
    /// These two are for a costume that the player need not own.
    static void Open(const Ptr<CostumeMst>& mst, const PtrList<CostumeData>& list);
    static void Open(const Ptr<CostumeMst>& mst);
    static void OpenFromCostumeId(u32 costumeId);
    /// A costume's reward id is the costume id, in its low 32 bits.
    static void OpenFromRewardId(u64 rewardId);
    static void OpenFromRewardData(const Ptr<RewardData>& reward);
    /// For a costume that a layout or a list may leave out.
    static void OpenIfNotNull(const Ptr<CostumeData>& costume);
    static void OpenIfNotNull(const Ptr<CostumeData>& costume, const PtrList<CostumeData>& list);
    /// Shows the current costume again.
    static void UpdateDisp();
    static void Close();

protected:
    void OnDestroy() override;

private:
    void DoOpen(const Ptr<CostumeData>& costume, const PtrList<CostumeData>& list);
    void DoClose();
    void Paging(int offset) override;
    void SetDisp(const Ptr<CostumeData>& costume);
    void ShowEffects(const CostumeData& costume);

    Ref<UICostumeIcon> m_costumeIconUI;
    Ref<Label> m_nameLabelUI;
    Ref<Sprite> m_abilityGaugeUI;
    Ref<Label> m_abilityPercentUI, m_vocalParamUI, m_danceParamUI, m_styleParamUI;
    /// Holds the skill icons, collected once, in child order.
    Ref<SceneNode> m_skillIconUIParent;
    List<Ref<UISkillIcon>> m_skillIconUIList;
    Ref<SceneObject> m_skillEmptyUI;
    Ref<UIMasterSkillIcon> m_masterSkillIconUI;
    Ref<SceneObject> m_masterSkillEmptyUI;
    Ref<UIAbilityIcon> m_abilityIconUI;
    Ref<SceneObject> m_abilityEmptyUI;
    /// None while closed.
    Ptr<CostumeData> m_costumeData;
    PtrList<CostumeData> m_costumeList;
    bool m_isInit = false;
    KELM_MORE_FIELDS(PagedPopup, m_costumeIconUI, m_nameLabelUI, m_abilityGaugeUI, m_abilityPercentUI,
                     m_vocalParamUI, m_danceParamUI, m_styleParamUI, m_skillIconUIParent, m_skillEmptyUI,
                     m_masterSkillIconUI, m_masterSkillEmptyUI, m_abilityIconUI, m_abilityEmptyUI)
};

} // namespace kelm
