/*
 * Runs the dialog that shows one sphere panel and the small rows inside it. Open stores the card,
 * the sphere's panel list and the chosen panel, binds the buttons, and hands over to SetDisp,
 * which redraws everything from those members. Paging swaps the current panel and redraws the same
 * way, so the button handlers read the members when pressed and need no new binding. Release and
 * paging are reported through the two public callbacks, which the owner sets; the dialog itself
 * sends no release request. The row classes colour their plates blue when a need is met and pink
 * when it is not.
 */
#include "cards/idol_sphere/panel_detail_ui.h"

#include "core/kelm_utils.h"
#include "core/names/common_atlas.h"
#include "core/regex.h"
#include "core/sequence.h"
#include "core/strings.h"
#include "master/cards/master_skill.h"
#include "master/cards/skill.h"
#include "master/items/item.h"
#include "master/live/live_appeal.h"
#include "master/texts/system_text.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"
#include "ui/buttons/button_lock.h"
#include "ui/buttons/gray_out.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/info_bar.h"
#include "ui/icons/item_icon.h"
#include "ui/popups/item_detail.h"
#include "ui/popups/skill_details.h"
#include "ui/text/label_ext.h"
#include "ui/tutorial/tutorial_highlight_ui.h"
#include "userdata/cards/card_data.h"
#include "userdata/cards/skill_data.h"
#include "userdata/cards/sphere_panel_text.h"
#include "userdata/items/currency_data.h"
#include "userdata/managers/mng_item_data.h"
#include "userdata/managers/mng_panel_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm::idol_sphere {

KELM_COMPONENT(ReleaseConditionUI)
KELM_COMPONENT(NeedItemUI)
KELM_COMPONENT(NeedStarUI)
KELM_COMPONENT(PanelDetailUI)

namespace {

constexpr string_view BLUE = CommonAtlas::base_text_s_blue, PINK = CommonAtlas::base_text_s_pink;

} // namespace

string ReleaseCompleteMessage(const SpherePanelMst& panel, const CardData& now, const CardData& old,
                              bool isPositionMax) {
    if (isPositionMax) return ToText(SYSTEM_TEXT_ID::IDOL_SPHERE_RELEASE_COMPLETE_MESSAGE_COMMON);
    const string detail =
        RemoveBBCodeColorTag(RemoveBBCodeColorTag(SpherePanelExtensions::GetDetailMessage(panel, now, old)));
    return FormatWith(SYSTEM_TEXT_ID::IDOL_SPHERE_RELEASE_COMPLETE_MESSAGE, detail);
}

// A null condition draws a spare row: a blue plate with the name, tick and remaining text hidden.
// The early return keeps the pointer from being read in that case. The remaining text shows only
// for an unmet condition that has some.
void ReleaseConditionUI::SetDisp(const ReleaseCondition* condition) {
    m_nameLabelUI->SetActive(condition);
    m_clearIconUI->SetActive(condition && condition->IsMeet);
    m_remainLabelUI->SetActive(condition && !condition->IsMeet && !IsNullOrWhiteSpace(condition->RemainText));
    m_baseUI->SetSpriteName(!condition || condition->IsMeet ? BLUE : PINK);
    if (!condition) return;
    m_nameLabelUI->SetText(condition->Name);
    m_remainLabelUI->SetText(condition->RemainText);
}

/// A row without an item keeps its plate, empty.
void NeedItemUI::SetActive(bool isActive) {
    // The plate goes back to blue here, so SetDisp has to come after SetActive for its pink to
    // last.
    m_baseUI->SetSpriteName(BLUE);
    m_itemIconUI->SetActive(isActive);
    m_countLabelUI->SetActive(isActive);
}

void NeedItemUI::SetDisp(const Ptr<ItemMst>& item, u32 need) {
    // A missing item counts as none owned. Owning exactly the need is enough: 5 owned of 5 is
    // blue, 3 of 5 is pink.
    const u32 owned = item ? MngItemData::GetAmount(item->ItemId()) : 0;
    m_baseUI->SetSpriteName(owned >= need ? BLUE : PINK);
    m_itemIconUI->SetDisp(item);
    m_countLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_SLASH, owned, need);
}

void NeedItemUI::SetReleasedOrHold(Action<> onTapped) {
    m_itemIconUI->mReleasedOrHold(std::move(onTapped));
}

void NeedStarUI::SetDisp(const SpherePanelMst& panel, PARAM_TYPE type) {
    const u32 need = panel.GetNeedStar(type);
    m_baseUI->SetSpriteName(MngPlayerData::StarData()->GetAmount(type) >= need ? BLUE : PINK);
    m_countLabelUI->SetText(SYSTEM_TEXT_ID::IDOL_SPHERE_STAR_COUNT, need);
}

void PanelDetailUI::OnCreate() {
    CreateRows();
}

void PanelDetailUI::OnDestroy() {
    mReleasedReleaseButtonUI = mReleasedArrowButtonUI = {};
    // Emptying the member while stopping the highlight means a later Open, Close or destroy finds
    // null and does not stop it twice.
    StopIfNotNull(std::exchange(m_highlightUI, nullptr));
}

void PanelDetailUI::CreateRows() {
    // The exchange returns the old flag and sets it in one step, so the first caller builds the
    // rows and each later call returns at once.
    if (std::exchange(m_isCreated, true)) return;
    m_conditionRows = m_releaseConditionContainer.Instantiate<ReleaseConditionUI>(m_releaseConditionUICount);
    m_itemRows = m_needItemContainer.Instantiate<NeedItemUI>(m_needItemUICount);
}

void PanelDetailUI::Open(bool isTutorial, const Ptr<CardData>& card, u32 panelId, Action<> onOpened) {
    InfoBarUI::Close();
    m_isTutorial = isTutorial;
    m_uiDialog->Open(std::move(onOpened));
    // In the tutorial the release is the one way on: all else in the dialog is held, so it is dimmed with the
    // board, the close button among it. The hold begins with the slide-in, lest an early tap page away.
    StopIfNotNull(std::exchange(m_highlightUI, nullptr));
    if (isTutorial) m_highlightUI = TutorialHighlightUI::Play(m_releaseButtonUI->GetParent(), 13);
    m_panelList = SpherePanelTable::FindAllAtSphereId(card->CardMst()->SphereId());
    m_card = card;
    m_panelId = panelId;
    // Null when the sphere has no such panel. SetDisp then returns without drawing, and the
    // release button passes that null on to its callback, which has to accept it.
    m_panel = FindAt(m_panelList, &SpherePanelMst::PanelId, panelId);
    CreateRows();

    const Action<> close = m_uiDialog->Closer();
    // In the tutorial the back event and the backdrop get empty actions. The close button keeps
    // its action but is locked in SetDisp.
    m_uiDialog->SetBackEvent(isTutorial ? Action<>{} : close);
    m_fadeUI->mReleased = isTutorial ? Action<>{} : close;
    m_closeButtonUI->mReleased = close;
    m_skillDetailButtonUI->mReleased = Weak(this, &PanelDetailUI::OpenSkillDetail);
    m_leftArrowUI->mReleased = Weak(this, [this] { Page(-1); });
    m_rightArrowUI->mReleased = Weak(this, [this] { Page(1); });
    // Reads m_panel at the press, not at the opening, so after paging it releases the panel now on
    // show.
    m_releaseButtonUI->mReleased = Weak(this, [this] { mReleasedReleaseButtonUI(m_panel); });
    SetDisp();
}

void PanelDetailUI::Close(Action<> onClosed) {
    StopIfNotNull(std::exchange(m_highlightUI, nullptr));
    m_uiDialog->Close(std::move(onClosed));
}

void PanelDetailUI::SetDisp() {
    if (!m_panel || !m_card) return;
    const SpherePanelMst& panel = *m_panel;
    m_fadeUI->SetReleaseSeType(m_isTutorial ? BUTTON_SE_TYPE::NONE : BUTTON_SE_TYPE::SWITCHING);
    SetLocked(m_closeButtonUI, m_isTutorial);
    m_releaseTapIconUI->SetActive(m_isTutorial);
    m_releaseGrayOutUI->SetGrayOutInChildren(MngPanelData::IsReleased(m_card->UniqId(), panel.PanelId()));

    m_panelFaceUI->SetDisp(m_card, panel);
    // The card stands for both its present and its earlier state, as nothing has been released
    // yet; ReleaseCompleteMessage passes two different states instead.
    m_infoLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_BLUE,
                           SpherePanelExtensions::GetDetailMessage(panel, *m_card, *m_card));

    m_vocalStarUI->SetDisp(panel, PARAM_TYPE::VOCAL);
    m_danceStarUI->SetDisp(panel, PARAM_TYPE::DANCE);
    m_styleStarUI->SetDisp(panel, PARAM_TYPE::STYLE);
    m_coinLabelUI->SetText(panel.ReleaseCoin());

    // Conditions marked IsNeedMaterial are left out of these rows; stars, coins and items are
    // drawn by their own widgets. The list has to outlive the loop below, which hands out pointers
    // into it.
    const List<ReleaseCondition> rows =
        FindAll(IdolSphereTask::CalcConditionList(panel, *m_card),
                [](const ReleaseCondition& each) { return !each.IsNeedMaterial; });
    m_conditionEmptyUI->SetActive(rows.empty());
    // With no conditions every row is hidden and the empty notice stands in. With two conditions
    // and four rows, the first two are filled and the other two stay as blank plates. The number
    // of rows caps how many conditions appear.
    for (size_t i = 0; i < m_conditionRows.size(); ++i) {
        m_conditionRows[i]->GetSceneObject()->SetActive(!rows.empty());
        m_conditionRows[i]->SetDisp(i < rows.size() ? &rows[i] : nullptr);
    }

    // The items that were found, in the order of the panel's ids, given to the item detail along
    // with the tapped one. Ids without a row in the table are skipped here, so positions in this
    // list may differ from the row numbers below.
    PtrList<ItemMst> items;
    for (const u32 id : panel.ReleaseItemIdList())
        if (const Ptr<ItemMst> item = FindAt(ItemTable::List(), &ItemMst::ItemId, id)) items.push_back(item);
    for (size_t i = 0; i < m_itemRows.size(); ++i) {
        const bool isActive = i < panel.ReleaseItemIdList().size();
        m_itemRows[i]->SetActive(isActive);
        if (!isActive) continue;
        const Ptr<ItemMst> item = FindAt(ItemTable::List(), &ItemMst::ItemId, panel.ReleaseItemIdList()[i]);
        // Ids and amounts are parallel lists; an id without a matching amount needs 0.
        const u32 need = i < panel.ReleaseItemNumberList().size() ? panel.ReleaseItemNumberList()[i] : 0;
        m_itemRows[i]->SetDisp(item, need);
        // Captures copies, since the tap comes long after these locals are gone.
        m_itemRows[i]->SetReleasedOrHold([item, items] {
            if (item) ItemDetailUI::Open(item, items);
        });
    }
    // OpenSkillDetail has a case for each type in this list. A type added to one needs adding to
    // the other, or the button does nothing or never appears.
    m_skillDetailButtonUI->SetActive(Contains(DETAIL_PANEL_TYPE_LIST, panel.PanelType()));
    // Paging wraps at both ends, so the two arrows show or hide together.
    const bool canPage = KelmUtils::CanPaging(m_panelList);
    m_leftArrowUI->SetActive(canPage);
    m_rightArrowUI->SetActive(canPage);
}

void PanelDetailUI::Page(int offset) {
    const int n = static_cast<int>(m_panelList.size());
    if (n == 0) return;
    const int i = IndexOf(m_panelList, m_panel);
    // Wraps round in both directions. With 5 panels, going back from index 0 gives -1 + 0 + 5 = 4,
    // the last; going on from index 4 gives 10 % 5 = 0, the first. The empty list has returned
    // above, which keeps the modulo from dividing by zero.
    const int next = ((offset + i + n) % n + n) % n;
    m_panel = m_panelList[next];
    m_panelId = m_panel->PanelId();
    // The panel is already switched when the owner hears of it, so the board's focus and the
    // redraw below agree.
    mReleasedArrowButtonUI(m_panel);
    SetDisp();
}

void PanelDetailUI::OpenSkillDetail() const {
    // A panel id that the sphere lacks shows no row, yet the button may still be up from the last one.
    if (!m_panel) return;
    using enum PANEL_TYPE;
    const SpherePanelMst& panel = *m_panel;
    switch (panel.PanelType()) {
    case SKILL_GET:
    case CENTER_SKILL_GET:
        if (const Ptr<SkillMst> skill = SkillTable::FindAtSkillId(panel.GetSkillId()))
            SkillDetailUI::Open(skill, false);
        break;
    // Shows the level that this panel would lead to: a centre skill at level 3 opens at 4. A card
    // without a centre skill opens nothing.
    case CENTER_SKILL_LEVEL_UP:
        if (const Ptr<SkillData> center = m_card->CenterSkillData())
            SkillDetailUI::Open(center->Mst(), center->SkillLevel() + 1u, true);
        break;
    case MASTER_SKILL_GET:
        if (const Ptr<MasterSkillMst> skill = MasterSkillTable::FindAtMasterSkillId(panel.GetMasterSkillId()))
            MasterSkillDetailUI::Open(skill, false);
        break;
    case SKILL_LEVEL_UP: {
        const PtrList<SkillData> owned = m_card->SkillList();
        // A skill the card already has opens from its own record, one level up. One it does not
        // have yet falls back to the master row, and nothing opens if that is missing too.
        const auto found = std::ranges::find(owned, panel.ChangeSkillId(), &SkillData::SkillId);
        if (found != owned.end()) {
            SkillDetailUI::Open(m_card, *found, (*found)->SkillLevel() + 1u, {});
        } else if (const Ptr<SkillMst> skill = SkillTable::FindAtSkillId(panel.ChangeSkillId())) {
            SkillDetailUI::Open(skill, true);
        }
        break;
    }
    default: break;
    }
}

} // namespace kelm::idol_sphere
