#include "menus/login_bonus/bonus_panel_ui.h"

#include "app/fade_manager.h"
#include "content/bundles/loader.h"
#include "content/sound/se_player.h"
#include "core/kelm_tester.h"
#include "core/names/animator_names.h"
#include "core/scene/template_copies.h"
#include "core/strings.h"
#include "core/task.h"
#include "master/texts/bool_string.h"
#include "platform/render/texture.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"
#include "ui/effects/animation_players.h"
#include "ui/icons/reward_icon.h"
#include "ui/text/label_ext.h"

namespace kelm::login_bonus {

namespace {

/// The pause before the stamp.
constexpr float FIRST_WEIT_TIME = 0.5f;

void ShowReward(const Ref<UIRewardIcon>& icon, const Ptr<RewardData>& reward) {
    icon->SetActive(bool(reward));
    if (!reward) return;
    icon->SetDisp(reward);
    icon->SetColliderEnabled(false);
}

} // namespace

void BonusItemUI::SetDispStamp(bool isReceived) {
    m_stampUI->SetAlpha(isReceived ? 1 : 0);
}

void BonusItemUI::ShowItem(const BonusCell& cell) {
    SetActive(true);
    ShowReward(m_rewardIconUI, cell.m_rewardData);
    SetDispStamp(cell.m_isReceived);
}

void CountItemUI::SetDisp(const BonusCell& cell, bool isDispDay) {
    m_data = cell;
    ShowItem(cell);
    m_titleBaseUI->SetActive(isDispDay);
    m_titleLabelUI->SetText(FormatWith(SYSTEM_TEXT_ID::LOGIN_BONUS_DAY, cell.m_count));
    SetHighight(false);
}

void CountItemUI::SetHighight(bool isHighight) {
    const float highlight = isHighight ? 1 : 0;
    m_defaultTitleBaseUI->SetAlpha(1 - highlight);
    m_defaultFrameUI->SetAlpha(1 - highlight);
    m_highlightTitleBaseUI->SetAlpha(highlight);
    m_highlightFrameUI->SetAlpha(highlight);
}

void DayItemUI::SetDisp(const BonusCell& cell, bool /*isDispDay*/) {
    ShowItem(cell);
    m_titleLabelUI->SetText(std::to_string(cell.m_count));
    SetHighight(false);
}

void DayItemUI::SetHighight(bool isHighight) {
    m_titleBaseUI->SetSpriteName(ToLoginBonusNumberBase(isHighight));
    m_frameUI->SetSpriteName(ToLoginBonusFrameBase(isHighight));
}

void TimeItemUI::SetDisp(const BonusCell& cell, bool isDispDay) {
    m_data = cell;
    DayItemUI::SetDisp(cell, isDispDay);
}

KELM_COMPONENT(CountItemUI)
KELM_COMPONENT(DayItemUI)
KELM_COMPONENT(TimeItemUI)

KELM_COMPONENT(BonusPanelUI)

void BonusPanelUI::Play(BonusCard card, Action<> onVoice, Action<> onCompleted) {
    m_card = std::move(card);
    SetActive(true);
    m_isCompleteEffectTask = false;
    m_closeupAnim->mOnCommon = std::move(onVoice);

    SingleTaskWithLog task;
    task.Add("UpdateDisp", Weak(this, &BonusPanelUI::UpdateDisp));
    task.Add("FadeIn", [](Action<> next) { FadeManager::FadeIn(next); });
    task.Add("RegisterEvent", Weak(this, &BonusPanelUI::RegisterEvent));
    task.Add("FadeOut", [](Action<> next) { FadeManager::FadeOut(next); });
    task.Play("CountUI.Play", Weak(this, [this, onCompleted] {
                  m_stampAnim->Stop();
                  m_closeupAnim->Stop();
                  SetActive(false);
                  onCompleted();
              }));
}

void BonusPanelUI::UpdateDisp(Action<> next) {
    for (const Ref<BonusItemUI>& old : m_itemUIList) old->GetSceneObject()->DestroyImmediate();
    const int count = m_card.m_cells.Count();
    m_itemUIList = KelmUtils::CreateChildren(n_countIconUIContainer, m_itemUIOriginal, count);
    for (int i = 0; i < count; ++i) m_itemUIList[i]->SetDisp(m_card.m_cells[i], m_card.m_isDispDay);
    if (m_isEvent) n_countIconUIContainer->SetMaxPerLine(EventCellsPerLine(count));
    n_countIconUIContainer->Reposition();

    m_termLabelUI->SetText(m_card.m_term);
    SetActiveIfNotNull(m_nextTermBaseUI, !m_card.m_nextTerm.empty());
    SetTextIfNotNull<Label>(m_nextTermLabelUI, m_card.m_nextTerm);

    if (!m_backgroundUI) return next();
    m_backgroundUI->SetTexture(nullptr);
    if (IsNullOrWhiteSpace(m_card.m_backgroundFilename)) return next();
    const string path = fmt::format("Textures/Banner/LoginBonus/{}.png", m_card.m_backgroundFilename);
    Loader::Load<Texture>(this, path, [this, next](const Ptr<Texture>& texture) {
        m_backgroundUI->SetTexture(texture);
        next();
    });
}

void BonusPanelUI::RegisterEvent(Action<> onFinished) {
    m_onFinished = std::move(onFinished);
    if (KelmTester::IsAny()) return Finish();
    m_hitUI->mReleased = Weak(this, &BonusPanelUI::Finish);

    // A step of a card that has been finished, or of one before it, passes through.
    SingleTaskWithLog task;
    const auto add = [&](string_view name, auto effect) {
        task.Add(name, Weak(this, [this, effect, round = m_round](Action<> next) {
                     if (round != m_round || m_isCompleteEffectTask) return next();
                     effect(next);
                 }));
    };
    add("CallWaitForSeconds", [this](Action<> next) { CallWaitForSeconds(FIRST_WEIT_TIME, next); });
    for (int i = 0; i < m_card.m_cells.Count(); ++i)
        if (m_card.m_cells[i].m_isNow) add("PlayStamp", [=, this](Action<> next) { PlayStamp(i, next); });
    for (int i = 0; i < m_card.m_cells.Count(); ++i)
        if (m_card.m_cells[i].m_isNow)
            add("PlayCloseUpItem", [=, this](Action<> next) { PlayCloseUpItem(i, next); });
    add("UpdateNextRewardDisp", [this](Action<> next) {
        for (int i = 0; i < m_card.m_cells.Count(); ++i)
            m_itemUIList[i]->SetHighight(m_card.m_cells[i].m_isNext);
        next();
    });
    task.Play("CountUI.RegisterEvent", Weak(this, [this, round = m_round] {
                  if (round == m_round) m_hitUI->mReleased = Weak(this, &BonusPanelUI::Finish);
              }));
}

void BonusPanelUI::PlayStamp(int index, Action<> next) {
    const Ref<BonusItemUI> cell = m_itemUIList[index];
    m_stampAnim->SetPosition(cell->Position());
    SeTypeExt::Play(SeType::COMMON_GET);
    m_stampAnim->Play(Weak(this, [this, cell, next] {
        cell->SetDispStamp(true);
        CallWaitForEndOfFrame(next);
    }));
}

void BonusPanelUI::PlayCloseUpItem(int index, Action<> next) {
    const Ptr<RewardData> reward = m_card.m_cells[index].m_rewardData;
    if (!reward) return next();
    SeTypeExt::Play(SeType::ITEM_GET);
    m_closeupAnim->Play(Weak(this, [this, next] { CallWaitForEndOfFrame(next); }));
    ShowReward(m_closeupAnimItemUI, reward);
    CallWaitForEndOfFrame(Weak(this, [this] {
        if (!m_animeFadeUI) return;
        m_animeFadeUI->SetActive(false);
        m_animeFadeUI->SetActive(true);
    }));
    m_hitUI->mReleased = Weak(this, [this] {
        m_hitUI->mReleased = nullptr;
        m_closeupAnim->GetComponent<Animator>()->SetTrigger(
            AnimatorParamName::login_bonus_ef_itemfocus_controller::on_loop_end);
    });
}

void BonusPanelUI::OnDestroy() {
    m_closeupAnim->mOnCommon = {};
}

void BonusPanelUI::Finish() {
    if (std::exchange(m_isCompleteEffectTask, true)) return;
    ++m_round;
    m_hitUI->mReleased = nullptr;
    m_onFinished.Take()();
}

} // namespace kelm::login_bonus
