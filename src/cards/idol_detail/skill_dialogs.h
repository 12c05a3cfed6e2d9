#pragma once

#include "cards/ability_edit/ability_list_ui.h"
#include "ui/lists/simple_scroll.h"
#include "userdata/cards/chara_data.h"

namespace kelm {
class AbilitySortDialogUI;
class AscButtonUI;
class Label;
class SortButtonUI;
class UIButtonEvent;
class UIDialog;
class UIMasterSkillIcon;
} // namespace kelm

namespace kelm::idol_detail {

/// A master skill's row; a missing skill, or id 0, leaves it invisible.
class MasterSkillItemUI : public TapRowItemUI, public IUISimpleScrollItem<Ptr<MasterSkillData>> {
public:
    void UpdateDisp() override;
    void SetDisp(const Ptr<MasterSkillData>& data) override;

private:
    Ref<UIMasterSkillIcon> m_masterSkillIconUI;
    Ref<Label> m_nameLabelUI, m_detailLabelUI;
    Ptr<MasterSkillData> m_data;
    KELM_MORE_FIELDS(TapRowItemUI, m_masterSkillIconUI, m_nameLabelUI, m_detailLabelUI)
};

class MasterSkillScrollUI : public MultilineScrollUI<MasterSkillItemUI> {};
/// The rows tell the list's callbacks; the dialog sets none, so they are only read.
class MasterSkillListUI : public TapRowListUI<MasterSkillItemUI, Ptr<MasterSkillData>, MasterSkillScrollUI> {
};

/// An idol's master skills, by id.
class MasterSkillDialogUI : public CachableBehaviour {
public:
    void Open(const Ptr<CharaData>& chara) { Open(chara->Id()); }
    void Open(u32 charaId);
    void Close(Action<> onCompleted = {});

private:
    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_fadeUI, m_closeButtonUI;
    Ref<MasterSkillListUI> m_masterSkillListUI;
    Ref<Label> m_emptyLabelUI;
    PtrList<MasterSkillData> m_list;
    KELM_FIELDS(m_uiDialog, m_fadeUI, m_closeButtonUI, m_masterSkillListUI, m_emptyLabelUI)
};

/// The abilities that an idol has learnt, in an order that lasts while the scene does.
class AbilityDialogUI : public CachableBehaviour {
public:
    void Open(const Ptr<CharaData>& chara) { Open(chara->Id()); }
    void Open(u32 charaId);
    void Close(Action<> onCompleted = {});

    const PtrList<AbilityData>& SortedList() const { return m_sortedList; }

private:
    void Sort();
    void UpdateDisp();

    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_fadeUI, m_closeButtonUI;
    Ref<ability_edit::AbilityListUI> m_abilityListUI;
    Ref<Label> m_emptyLabelUI;
    Ref<SortButtonUI> m_sortButtonUI;
    Ref<AscButtonUI> m_ascButtonUI;
    Ref<AbilitySortDialogUI> m_sortDialogUI;
    PtrList<AbilityData> m_list;
    AbilitySortData m_sortData;
    PtrList<AbilityData> m_sortedList;
    KELM_FIELDS(m_uiDialog, m_fadeUI, m_closeButtonUI, m_abilityListUI, m_emptyLabelUI, m_sortButtonUI,
                m_ascButtonUI, m_sortDialogUI)
};

} // namespace kelm::idol_detail
