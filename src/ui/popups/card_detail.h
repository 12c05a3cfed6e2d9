#pragma once

#include "core/selectable.h"
#include "ui/buttons/tab_button_list.h"
#include "ui/cards/card_tasks.h"
#include "ui/icons/skill_icon.h"
#include "ui/popups/popup.h"
#include "userdata/record.h"

namespace kelm {

class AbilityBaseUIList;
class AbilityIconUIList;
class CardData;
class CardParamUI;
class Label;
class RewardCardData;
class Sprite;
class UICardImage;
class Widget;
struct CardMst;

namespace card_detail {
class AppealPlateUI;
class BestPositionUI;
class SkillListUI;
} // namespace card_detail

/// The shared popup of a card, which pages through `list`. `caller` is the screen that hides while the card
/// is viewed full-screen. With `canChange` the player may change an own card (lock it, lend it out, set its
/// abilities, costumes and panels), which `onChanged` is told of. Without `isPositionFix` its best positions
/// are shown as not yet known. The system scene makes two; the static operations open the first, or the
/// second for screens that are themselves opened from the first.
class CardDetailUI : public PagedPopup {
public:
    KELM_NESTED_ENUM(TabType, APPEAL, SKILL);
    using UITabButtonList = kelm::UITabButtonList<TabType>;

    /// The objects that carry the two popups, done by the system scene.
    static void SetInstance(const Ref<SceneObject>& instance1, const Ref<SceneObject>& instance2);
    static void OpenFromCardData(const Ptr<CardData>& card, const PtrList<CardData>& list = {},
                                 const Ref<SceneNode>& caller = {}, Action<> onChanged = {});
    static void OpenFromCardData(const Ptr<CardData>& card, const PtrList<CardData>& list,
                                 const Ref<SceneNode>& caller, bool canChange, bool isPositionFix,
                                 Action<> onChanged = {});
    /// In the second popup.
    static void OpenFromCardData2(const Ptr<CardData>& card, const PtrList<CardData>& list,
                                  const Ref<SceneNode>& caller, bool canChange, bool isPositionFix,
                                  Action<> onChanged = {});
    static void OpenFromRewardCard(const Ptr<RewardCardData>& reward, const Ref<SceneNode>& caller = {});
    static void OpenFromRewardCard(const Ptr<CardData>& card, bool isPositionFix,
                                   const Ref<SceneNode>& caller = {});
    /// Both of them, without sending the lock.
    static void Close();

    // The screens that the popup opens over itself and its caller, each given a way to hide and show the two
    // meanwhile. `onUpdate` runs after each change that the screen has made to the card. The main wiring
    // fills them.

    /// A card's memorial stories.
    static inline Action<Action<bool>, Ptr<CardMst>> OpenMemorial;
    /// An owned card's idol sphere; `onBack` runs when the popup shows again.
    static inline Action<Action<bool>, Ptr<CardData>, Action<>, Action<>> OpenIdolSphere;
    /// The choice of an own card's abilities.
    static inline Action<Action<bool>, Ptr<CardData>, Action<>> OpenAbilityEdit;
    /// And the choice of what it wears.
    static inline Action<Action<bool>, Ptr<CardData>, Action<>> OpenCostumeEdit;

private:
    /// An empty place of a unit has nothing to show: the popup stays closed. Null entries of `list` are
    /// left out.
    void DoOpen(const Ptr<CardData>& card, const PtrList<CardData>& list, bool isPositionFix,
                const Ref<SceneNode>& caller, bool canChange, Action<> onChanged);
    /// Shows `card`, as it is now; nothing for none.
    void SetDisp(const Ptr<CardData>& card);
    /// Shows the card again; nothing once the popup has closed (a screen opened over it may come back after
    /// that).
    void UpdateDisp();
    /// Fills the skill list anew from the card; nothing once the popup has closed.
    void PreUpdateDisp();
    /// The tab buttons show the selected tab, and only its base is opaque.
    void ApplyTab();
    void SetGrowthDisp(const Ptr<CardData>& card);
    void SetAppealDisp(const Ptr<CardData>& card);
    void SetCenterSkillDisp(const Ptr<CardData>& card);
    void SetAbilityDisp(const Ptr<CardData>& card);
    void OnCreate() override;
    void OnDestroy() override;
    void OpenMemorialScene();
    void OpenAbilityEditScene();
    void OpenCostumeEditScene();
    void OpenIdolSphereScene();
    /// For a screen opened from here that has changed the card: the popup shows it anew, and tells the
    /// caller.
    Action<> Changed();
    void Paging(int offset) override;
    /// Cards that nobody owns all have the unique id 0.
    bool IsShown(const Ptr<CardData>& card) const;
    void TurnTo(const Ptr<CardData>& card);
    /// Only here, so that any number of taps costs one request at most.
    void ToggleLock();
    /// Before the card is left. After a refusal the popup stays, and the next try sends it again.
    void PlayLockTask(const Action<>& next);
    /// Once closed, it shows no card. What the opener gave stays until the next opening, for a screen opened
    /// from here may come back after the popup has closed and still tell the opener of a change.
    void Forget();
    /// Hides or shows the popup and its caller for a screen opened over them. The caller is the one of now,
    /// so that it comes back even if the popup has closed meanwhile.
    Action<bool> ShownSetter();

    /// The popups that exist, of the two.
    static List<Ref<CardDetailUI>> Popups();
    static Ref<CardDetailUI> m_instance1, m_instance2;

    Ref<Label> m_titleLabelUI;
    Ref<UICardImage> m_cardImageUI;
    Ref<UIButtonEvent> m_lockButtonUI;
    Ref<Label> m_levelUI, m_expUI;
    Ref<Sprite> m_expBarUI;
    Ref<Label> m_chanceRankUI, m_dearUI;
    /// Vocal, dance and style.
    Ref<CardParamUI> m_paramUI;
    /// Not every layout of the popup shows the attack power.
    OptionalRef<Label> m_attackPowerUI;
    /// One per deck position, `CENTER` first.
    List<Ref<card_detail::BestPositionUI>> m_bestPositionUIList;
    Ref<Label> m_talentLevelUI;
    Ref<SceneObject> m_positionFixUI, m_positionNotFixUI;
    UITabButtonList m_tabButtonUIList;
    /// The appeal base and the skill base, in tab order.
    List<Ref<Widget>> m_baseUIList;
    Ref<UIButtonEvent> m_memorialButtonUI, m_supportCardButtonUI, m_costumeEditButtonUI, m_idolSphereButtonUI;
    /// The live appeal, with its cost, and the special appeal, without.
    Ref<card_detail::AppealPlateUI> m_liveAppealUI, m_specialAppealUI;
    Ref<SceneObject> m_specialAppealEmptyUI;
    Ref<UISkillIcon> m_centerSkillIconUI;
    SkillLabelUI m_centerSkillLabelUI;
    Ref<SceneObject> m_centerSkillEmptyUI;
    Ref<card_detail::SkillListUI> m_skillListUI;
    Ref<SceneObject> m_skillEmptyUI;
    Ref<AbilityBaseUIList> m_abilityBaseUIList;
    Ref<AbilityIconUIList> m_abilityIconUIList;
    Ref<SceneObject> m_abilityEmptyUI;
    Ref<UIButtonEvent> m_abilityEditButtonUI;
    /// What is shown only for a card that may be changed.
    List<Ref<SceneObject>> m_changeUIList;

    Selectable<TabType> m_selectedTabType;
    card_detail::LockTask m_lockTask;
    card_detail::UpdateSupportCardTask m_updateSupportCardTask;
    Ptr<CardData> m_cardData;
    /// The lock flag as the server last agreed to it.
    bool m_isLock = false;
    PtrList<CardData> m_cardList;
    Ref<SceneNode> m_caller;
    Action<> m_onChanged;
    bool m_canChange = false;
    bool m_isPositionFix = true;
    bool m_isInit = false;
    KELM_MORE_FIELDS(PagedPopup, m_titleLabelUI, m_cardImageUI, m_lockButtonUI, m_levelUI, m_expUI,
                     m_expBarUI, m_chanceRankUI, m_dearUI, m_paramUI, m_attackPowerUI, m_bestPositionUIList,
                     m_talentLevelUI, m_positionFixUI, m_positionNotFixUI, m_tabButtonUIList, m_baseUIList,
                     m_memorialButtonUI, m_supportCardButtonUI, m_costumeEditButtonUI, m_idolSphereButtonUI,
                     m_liveAppealUI, m_specialAppealUI, m_specialAppealEmptyUI, m_centerSkillIconUI,
                     m_centerSkillLabelUI, m_centerSkillEmptyUI, m_skillListUI, m_skillEmptyUI,
                     m_abilityBaseUIList, m_abilityIconUIList, m_abilityEmptyUI, m_abilityEditButtonUI,
                     m_changeUIList)
};

} // namespace kelm
