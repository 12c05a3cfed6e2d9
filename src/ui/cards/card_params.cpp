/*
 * Fills the small panels that show parameters: the values of cards, decks and costumes, a
 * supporter's bonus, a card's fit for a position, a rival's favoured parameters and the mark of a
 * unit bonus. The SetDisp overloads reduce their source to plain values and pass them on until one
 * method writes the widgets. The two panels made of a row of icons or marks gather that row once,
 * before anything in it is hidden, and then work by index into the kept list.
 */
#include "ui/cards/card_params.h"

#include "core/names/common_atlas.h"
#include "core/show_only.h"
#include "master/live/coop_live.h"
#include "master/quests/quest.h"
#include "master/texts/enum_string.h"
#include "master/texts/system_text.h"
#include "platform/widgets/sprite.h"
#include "ui/effects/loop_effects.h"
#include "ui/text/label_ext.h"
#include "userdata/cards/card_list.h"
#include "userdata/cards/costume_data.h"
#include "userdata/decks/deck_data.h"
#include "userdata/quests/quest_turn_data.h"
#include "userdata/social/support_user_data.h"

namespace kelm {

KELM_COMPONENT(CardParamUI)
KELM_COMPONENT(SupportParamUI)
KELM_COMPONENT(RivalTrendUI)
KELM_COMPONENT(SameUnitPlusUI)

void CardParamUI::SetDisp(const PtrList<CardData>& cards) {
    // The total is written here and not in Show, so the overloads that go straight to Show cannot
    // touch it.
    m_totalParamUI->SetText(GetTotalParam(cards));
    Show(GetVocalParam(cards), GetDanceParam(cards), GetStyleParam(cards));
}

void CardParamUI::SetDisp(const Ptr<MainDeckData>& deck) {
    SetDisp(deck->AllCardList());
}
void CardParamUI::SetDisp(const Ptr<CardData>& card) {
    Show(card->Vocal(), card->Dance(), card->Style());
}
void CardParamUI::SetDisp(const Ptr<CostumeData>& costume) {
    Show(costume->VocalParam(), costume->DanceParam(), costume->StyleParam());
}

void CardParamUI::Show(u32 vocal, u32 dance, u32 style) {
    m_vocalParamUI->SetText(vocal);
    m_danceParamUI->SetText(dance);
    m_styleParamUI->SetText(style);
}

void SupportParamUI::SetDisp(const Ptr<SupportUserData>& user) {
    // The labels keep the texts of the last user; hiding them is left to SetActive.
    if (!user) return;
    const CardData& card = *user->CardData();
    m_totalParamUI->SetText(SYSTEM_TEXT_ID::COMMON_PLUS, card.TotalParam());
    m_vocalParamUI->SetText(SYSTEM_TEXT_ID::COMMON_PLUS, card.Vocal());
    m_danceParamUI->SetText(SYSTEM_TEXT_ID::COMMON_PLUS, card.Dance());
    m_styleParamUI->SetText(SYSTEM_TEXT_ID::COMMON_PLUS, card.Style());
}

void SupportParamUI::SetActive(bool isActive) {
    // Switches the labels one by one, so this object itself and whatever else it holds stay as
    // they are.
    m_totalParamUI->SetActive(isActive);
    m_vocalParamUI->SetActive(isActive);
    m_danceParamUI->SetActive(isActive);
    m_styleParamUI->SetActive(isActive);
}

namespace card_detail {

KELM_COMPONENT(BestPositionUI)

void BestPositionUI::SetDisp(POSITION_TYPE position, const Ptr<CardData>& card) {
    SetDisp(position, card->IsBestPosition(position), card->GetPositionLevel(position));
}

void BestPositionUI::SetDisp(POSITION_TYPE position, bool isBest, u32 level) {
    // Away from a best position the icon still tells which position is meant, in its off form,
    // while the base is the common one and the level is hidden.
    m_baseUI->SetSpriteName(isBest ? ToBasePositionSpriteName(position) : CommonAtlas::base_position_off);
    m_iconUI->SetSpriteName(isBest ? ToOnIconSpriteName(position) : ToOffIconSpriteName(position));
    m_levelLabelUI->SetActive(isBest);
    m_levelLabelUI->SetText(fmt::format("Lv{}", level));
}

} // namespace card_detail

void RivalTrendUI::SetDisp(const Ptr<QuestMst>& quest) {
    DoSetDisp(quest->TrendList());
}
void RivalTrendUI::SetDisp(const Ptr<CoopLiveMst>& live) {
    // No live counts as no trends, which brings up the empty label; the quest overload needs a
    // quest.
    DoSetDisp(live ? live->TrendList() : List<PARAM_TYPE>{});
}

void RivalTrendUI::Init() {
    if (std::exchange(m_isInit, true)) return;
    m_iconUIList = GetComponentsInChildren<Sprite>();
    // The search also returns the sprite on this object itself. Left in the list, it would take up
    // a trend's place and be hidden with the icons.
    std::erase(m_iconUIList, GetComponent<Sprite>());
}

void RivalTrendUI::DoSetDisp(const List<PARAM_TYPE>& trends) {
    // Has to run before an icon is hidden: the search finds active sprites, so one hidden earlier
    // would be lost from the list for good. A call may also come before OnCreate.
    Init();
    m_emptyLabelUI->SetActive(trends.empty());
    for (int i = 0; i < m_iconUIList.Count(); ++i) {
        // With two trends and three icons, index 2 is past the end and gives the default type, so
        // the third icon is hidden as NONE. Trends beyond the last icon are not shown.
        const PARAM_TYPE type = ElementAtOrDefault(trends, i);
        m_iconUIList[i]->SetActive(type != PARAM_TYPE::NONE);
        m_iconUIList[i]->SetSpriteName(ToIconSpriteName(type));
    }
}

void SameUnitPlusUI::SetDisp(const ChallengeMusicData& music) {
    SetDisp(music.SameUnitCorrectType);
}

void SameUnitPlusUI::Init() {
    if (std::exchange(m_isInit, true)) return;
    m_list = GetComponentsInChildren<UILoopScale>();
}

void SameUnitPlusUI::SetDisp(SAME_UNIT_CORRECT_TYPE type) {
    // Gathers the marks while they are still shown; after the next line has hidden some, a search
    // would no longer find them.
    Init();
    DictionaryExtensions::SetActive(m_list, type);
}

} // namespace kelm
