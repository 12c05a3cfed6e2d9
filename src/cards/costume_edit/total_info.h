#pragma once

#include "core/scene/cachable_behaviour.h"
#include "ui/lists/simple_scroll.h"
#include "userdata/cards/card_data.h"

namespace kelm {
class Label;
class UISkillIcon;
} // namespace kelm

namespace kelm::costume_edit {

/// One skill that a worn costume brings, as its icon.
class SkillItemUI : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<SkillMst>> {
public:
    Action<> mReleasedOrHold;

    /// Null hides the icon.
    void SetDisp(const Ptr<SkillMst>& mst) override;
    void UpdateDisp() override { SetDisp(m_mst); }

private:
    void OnCreateCell() override;

    Ref<UISkillIcon> m_skillIconUI;
    Ptr<SkillMst> m_mst;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_skillIconUI)
};

/// The scroll that the skill list runs on.
class SkillScrollUI : public MultilineScrollUI<SkillItemUI> {};

/// The skills of the worn costumes, side by side.
class SkillListUI : public UISimpleScrollBase<SkillItemUI, Ptr<SkillMst>, SkillScrollUI> {
public:
    Action<Ptr<SkillMst>> mReleasedOrHold;

protected:
    void OnInitializedItem(const Ref<SkillItemUI>& cell, int, const Ptr<SkillMst>& mst) override;
    void OnDestroy() override { mReleasedOrHold = {}; }
};

/// What the chosen costumes make of the card: its three parameters, the bonus the costumes add to each (shown
/// only when not 0), and the skills they bring.
class TotalInfoUI : public CachableBehaviour {
public:
    void SetDisp(const CardData& card, const PtrList<CostumeData>& chosen);
    /// True while the skill list is being built; the scene takes no costume taps meanwhile.
    bool IsCreating() const { return m_isCreating; }
    bool IsNotCreating() const { return !m_isCreating; }
    void mReleasedOrHoldSkillIconUI(Action<Ptr<SkillMst>> action) {
        m_skillListUI->mReleasedOrHold = std::move(action);
    }

private:
    Ref<Label> m_vocalLabelUI, m_danceLabelUI, m_styleLabelUI;
    Ref<Label> m_vocalCostumeLabelUI, m_danceCostumeLabelUI, m_styleCostumeLabelUI;
    Ref<SkillListUI> m_skillListUI;
    Ref<SceneObject> m_emptySkillLabelUI;
    bool m_isCreating = false;
    KELM_FIELDS(m_vocalLabelUI, m_danceLabelUI, m_styleLabelUI, m_vocalCostumeLabelUI, m_danceCostumeLabelUI,
                m_styleCostumeLabelUI, m_skillListUI, m_emptySkillLabelUI)
};

/// The skills that the chosen costumes bring, in the order of their kinds; rows that name no skill are left
/// out.
PtrList<SkillMst> CostumeSkillList(const PtrList<CostumeData>& chosen);

} // namespace kelm::costume_edit
