#pragma once

#include "ui/popups/popup.h"
#include "ui/shared_instance.h"
#include "userdata/record.h"

namespace kelm {

class AbilityData;
class CardData;
class Label;
class MasterSkillData;
class SkillData;
class UIAbilityIcon;
class UIMasterSkillIcon;
class UISkillIcon;
struct AbilityMst;
struct MasterSkillMst;
struct SkillMst;

// The shared popups that say what a skill or an ability does at a level, which the system scene holds.
// `isDispLevel` puts the level after the name, and the arrows page through `list`.

/// What the three have in common: an icon, a name and what the row does at that level.
template <class Mst, class Data, class Icon>
class EffectDetailPopup : public PagedPopup {
protected:
    void DoOpen(const Ptr<Mst>& mst, u32 level, bool isDispLevel, const PtrList<Data>& list);
    /// As the player dismisses it, before it has closed.
    virtual void OnDismiss() {}
    /// Once it has closed.
    virtual void OnClosed() {}

    /// The record shown, or null when a row is shown alone. Paging goes on from its entry in the list.
    Ptr<Data> m_data;

private:
    void Paging(int offset) override;
    void SetDisp(const Ptr<Mst>& mst, u32 level);

    Ref<Icon> m_iconUI;
    Ref<Label> m_nameLabelUI, m_detailLabelUI;
    Ptr<Mst> m_mst;
    u32 m_level = 0;
    PtrList<Data> m_list;
    bool m_isDispLevel = false;
    KELM_MORE_FIELDS(PagedPopup, m_iconUI, m_nameLabelUI, m_detailLabelUI)
};

class SkillDetailUI : public EffectDetailPopup<SkillMst, SkillData, UISkillIcon>,
                      public SharedInstance<SkillDetailUI> {
public:
    static void Open(const Ptr<SkillData>& skill, PtrList<SkillData> list = {});
    /// A skill of `card`, which the popup holds while it is open.
    static void Open(const Ptr<kelm::CardData>& card, const Ptr<SkillData>& skill, PtrList<SkillData> list);
    static void Open(const Ptr<kelm::CardData>& card, const Ptr<SkillData>& skill, u32 level,
                     PtrList<SkillData> list);
    /// At level 1.
    static void Open(const Ptr<SkillMst>& mst, bool isDispLevel, PtrList<SkillData> list = {});
    static void Open(const Ptr<SkillMst>& mst, u32 level, bool isDispLevel, PtrList<SkillData> list = {});
    /// The card of the skill shown, or null when the popup is closed or shows a row alone.
    static Ptr<kelm::CardData> CardData();

protected:
    void OnDestroy() override {
        EffectDetailPopup::OnDestroy();
        UnsetInstance(this);
    }

private:
    void OnDismiss() override {
        m_cardData = nullptr;
        m_data = nullptr;
    }

    Ptr<kelm::CardData> m_cardData;
};

class AbilityDetailUI : public EffectDetailPopup<AbilityMst, AbilityData, UIAbilityIcon>,
                        public SharedInstance<AbilityDetailUI> {
public:
    static void Open(const Ptr<AbilityData>& ability, PtrList<AbilityData> list = {});
    /// The record at another level than its own.
    static void Open(const Ptr<AbilityData>& ability, u32 level, bool isDispLevel,
                     PtrList<AbilityData> list = {});
    /// The record shown before, if any, stays the one paging goes on from.
    static void Open(const Ptr<AbilityMst>& mst, u32 level, bool isDispLevel, PtrList<AbilityData> list = {});
    static void Close();

protected:
    void OnDestroy() override {
        EffectDetailPopup::OnDestroy();
        UnsetInstance(this);
    }

private:
    void OnClosed() override { m_data = nullptr; }
};

class MasterSkillDetailUI : public EffectDetailPopup<MasterSkillMst, MasterSkillData, UIMasterSkillIcon>,
                            public SharedInstance<MasterSkillDetailUI> {
public:
    static void Open(const Ptr<MasterSkillData>& skill);
    /// At level 1.
    static void Open(const Ptr<MasterSkillMst>& mst, bool isDispLevel);
    static void Open(const Ptr<MasterSkillMst>& mst, u32 level, bool isDispLevel);
};

} // namespace kelm
