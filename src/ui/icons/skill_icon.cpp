/*
 * Draws skills, master skills and abilities as a pictogram on a frame with a level, and writes a
 * skill's name and description into labels. For each icon, the overload for owned data takes out
 * the master and level and hands them to the master overload, which ends in the shared `Show`.
 * Null at either stage returns early and leaves the previous picture.
 */
#include "ui/icons/skill_icon.h"

#include "core/strings.h"
#include "master/texts/system_text.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/effects/motion_effects.h"
#include "userdata/cards/ability_data.h"
#include "userdata/cards/master_skill_data.h"
#include "userdata/cards/skill_data.h"

namespace kelm {

KELM_COMPONENT(UISkillIcon)
KELM_COMPONENT(UIMasterSkillIcon)
KELM_COMPONENT(UIAbilityIcon)

void LeveledIcon::Init() {
    // Without this flag, each later setter would hide a plate that `SetLevelActive` had shown.
    if (std::exchange(m_isInit, true)) return;
    m_levelBaseUI->SetActive(false);
}

void LeveledIcon::Show(string_view frameName, string_view iconName, u32 level) {
    m_frameUI->SetSpriteNameOrEnabled(frameName);
    m_iconUI->SetSpriteName(iconName);
    // Written even while the plate is hidden, so turning the plate on later shows the current
    // level.
    m_levelLabelUI->SetText(level);
}

void UISkillIcon::SetDisp(const Ptr<SkillData>& data) {
    Init();
    if (data) SetDisp(data->Mst(), data->SkillLevel());
}

void UISkillIcon::SetDisp(const Ptr<SkillMst>& mst, u32 level) {
    Init();
    if (mst) Show(mst->BaseSpriteName(), mst->IconSpriteName(), level);
}

void UIMasterSkillIcon::SetDisp(const Ptr<MasterSkillData>& data) {
    Init();
    if (data) SetDisp(data->Mst(), data->MasterSkillLevel());
}

void UIMasterSkillIcon::SetDisp(const Ptr<MasterSkillMst>& mst, u32 level) {
    Init();
    if (mst) Show(mst->BaseSpriteName(), mst->IconSpriteName(), level);
}

void UIAbilityIcon::SetDisp(const Ptr<AbilityData>& data) {
    Init();
    if (data) SetDisp(data->Mst(), data->Level());
}

void UIAbilityIcon::SetDisp(const Ptr<AbilityMst>& mst, u32 level) {
    Init();
    if (!mst) return;
    m_baseUI->mCanRelease = Weak(this, [this] { return mCanRelease(); });
    Show(mst->BaseSpriteName(), mst->IconSpriteName(), level);
}

void UIAbilityIcon::PlayOnceScale(bool condition) {
    Init();
    if (!m_onceScale) m_onceScale = GetComponent<UIOnceScale>();
    m_onceScale->PlayIf(condition);
}

void UIAbilityIcon::OnDestroy() {
    // Releases the condition, with whatever it captured, before the base class tears down.
    mCanRelease = Gate();
    LeveledIcon::OnDestroy();
}

void SkillLabelUI::SetDisp(const Ptr<SkillData>& data, bool isOneLine) {
    m_skillNameUI->SetText(SYSTEM_TEXT_ID::COMMON_NAME_WITH_LEVEL, data->SkillName(), data->SkillLevel());
    // On one line, "a\nb" becomes "a  b", with two spaces where the break was.
    m_skillDetailUI->SetText(isOneLine ? Replace(data->SkillDetail(), "\n", "  ") : data->SkillDetail());
}

// This class is no scene object itself, so both labels are switched separately.
void SkillLabelUI::SetActive(bool isActive) {
    m_skillNameUI->SetActive(isActive);
    m_skillDetailUI->SetActive(isActive);
}

} // namespace kelm
