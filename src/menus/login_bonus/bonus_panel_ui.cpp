/*
 * Plays one login bonus at a time on a panel, as chains of steps in which each step calls `next`
 * when it is done. A derived panel's `Play` stores the bonus, and `PlaySteps` then fills the
 * cells, fades in, hands over to `RegisterEvent` and fades out. `RegisterEvent` starts a second
 * chain for the stamp and close-up effects, and the outer chain goes on only when the action from
 * `RegisterFinish` runs. Both chains depend on `m_isCompleteEffectTask` and on the single tap slot
 * in `m_hitUI`, which successive stages overwrite, so the last one to set it decides what a tap
 * does.
 */
#include "menus/login_bonus/bonus_panel_ui.h"

#include "app/fade_manager.h"
#include "content/bundles/loader.h"
#include "core/kelm_tester.h"
#include "core/names/animator_names.h"
#include "core/strings.h"
#include "core/task.h"
#include "master/texts/bool_string.h"
#include "platform/animation/animator.h"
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

/// A reward whose row the tables lack has nothing to show: its icon hides rather than stop the game.
void ShowReward(const Ref<UIRewardIcon>& icon, const Ptr<RewardData>& reward) {
    // Set both ways because the close-up's icon is reused: a missing reward hides it, and the next
    // one present brings it back.
    icon->SetActive(bool(reward));
    if (!reward) return;
    icon->SetDisp(reward);
    icon->SetColliderEnabled(false);
}

} // namespace

// Cells.

void BonusItemUI::SetDispStamp(bool isReceived) {
    m_stampUI->SetAlpha(isReceived ? 1 : 0);
}

void BonusItemUI::ShowItem(const Ptr<RewardData>& reward, bool isReceived) {
    SetActive(true);
    ShowReward(m_rewardIconUI, reward);
    SetDispStamp(isReceived);
}

void CountItemUI::SetDisp(const optional<CountItemUIData>& data) {
    if (!data) return SetActive(false);
    m_data = *data;
    ShowItem(data->m_rewardData, data->m_isReceived);
    m_titleBaseUI->SetActive(data->m_isDispDay);
    m_titleLabelUI->SetText(FormatWith(SYSTEM_TEXT_ID::LOGIN_BONUS_DAY, data->m_count));
    // A cell starts unmarked; `UpdateNextRewardDisp` marks the next one after the stamp and
    // close-up steps.
    SetHighight(false);
}

// The two looks are exact opposites: true gives the highlight pair alpha 1 and the default pair 0,
// false the reverse.
void CountItemUI::SetHighight(bool isHighight) {
    const float highlight = isHighight ? 1 : 0;
    m_defaultTitleBaseUI->SetAlpha(1 - highlight);
    m_defaultFrameUI->SetAlpha(1 - highlight);
    m_highlightTitleBaseUI->SetAlpha(highlight);
    m_highlightFrameUI->SetAlpha(highlight);
}

void NumberItemUI::ShowNumber(int count, const Ptr<RewardData>& reward, bool isReceived) {
    ShowItem(reward, isReceived);
    m_titleLabelUI->SetText(std::to_string(count));
    SetHighight(false);
}

void NumberItemUI::SetHighight(bool isHighight) {
    m_titleBaseUI->SetSpriteName(ToLoginBonusNumberBase(isHighight));
    m_frameUI->SetSpriteName(ToLoginBonusFrameBase(isHighight));
}

void DayItemUI::SetDisp(const optional<DayItemUIData>& data) {
    if (!data) return SetActive(false);
    ShowNumber(data->m_count, data->m_rewardData, data->m_isReceived);
}

void TimeItemUI::SetDisp(const optional<TimeItemUIData>& data) {
    if (!data) return SetActive(false);
    // Kept for `PlayRewardEffect`, which reads the reward back through `Data()` when this cell's
    // close-up comes.
    m_data = *data;
    ShowNumber(data->m_count, data->m_rewardData, data->m_isReceived);
}

KELM_COMPONENT(CountItemUI)
KELM_COMPONENT(DayItemUI)
KELM_COMPONENT(TimeItemUI)

// What every panel does.

void BonusPanelUI::Init() {
    // `BeginPlay` calls this before the panel is shown, so an `OnCreate` that comes later returns
    // here instead of hiding a panel that is playing.
    if (std::exchange(m_isInit, true)) return;
    SetActive(false);
    const bool isShown = IsCloseupIconShownAtInit();
    if (!isShown) m_closeupAnimItemUI->SetActive(false);
    m_closeupAnimItemUI->SetParent(m_closeupAnimItemObject, false);
    if (isShown) m_closeupAnimItemUI->SetActive(true);
}

void BonusPanelUI::ResetAnimation() {
    for (const Ref<AnimeEventHandler>& anim : {m_stampAnim, m_closeupAnim}) anim->SetActive(false);
}

void BonusPanelUI::SetHitEvent(Action<> action) {
    m_hitUI->mReleased = std::move(action);
}

// On true, `action` has already run, so the caller must return without calling it again, or the
// chain would advance twice.
bool BonusPanelUI::CheckCompletedEffectTask(const Action<>& action) {
    if (!m_isCompleteEffectTask) return false;
    action();
    return true;
}

// Lets go of the callbacks given to `Play`, including the voice callback that `PlayCloseUp` stored
// in the close-up animation.
void BonusPanelUI::OnDestroy() {
    m_onPlayStampSe = {};
    m_onPlayCloseUpSe = {};
    m_closeupAnim->mOnCommon = {};
}

// Callers must do this before `PlaySteps`: `Init` hides the panel the first time, and
// `ResetAnimation` clears what the panel's previous bonus left on screen.
void BonusPanelUI::BeginPlay(string term, Action<> onPlayStampSe, Action<> onPlayCloseUpSe) {
    Init();
    ResetAnimation();
    m_term = std::move(term);
    m_onPlayStampSe = std::move(onPlayStampSe);
    m_onPlayCloseUpSe = std::move(onPlayCloseUpSe);
}

void BonusPanelUI::PlaySteps(string_view name, bool isLogged, Action<> onCompleted) {
    SetActive(true);
    // The flag is still true from the previous bonus on a reused panel; left so, every effect step
    // would pass through and the finish action would do nothing.
    m_isCompleteEffectTask = false;
    // A generic lambda, since the logged and unlogged chains are different types that take the
    // same steps.
    const auto play = [&](auto task) {
        task.Add("UpdateDisp", Weak(this, [this](Action<> next) { UpdateDisp(std::move(next)); }));
        task.Add("FadeIn", [](Action<> next) { FadeManager::FadeIn(next); });
        task.Add("RegisterEvent", Weak(this, [this](Action<> next) { RegisterEvent(std::move(next)); }));
        task.Add("FadeOut", [](Action<> next) { FadeManager::FadeOut(next); });
        task.Play(name, Weak(this, [this, onCompleted] {
                      // Hidden before `onCompleted`, which may start the next bonus on this same
                      // panel; hiding it afterwards would hide that one.
                      SetActive(false);
                      onCompleted();
                  }));
    };
    isLogged ? play(SingleTaskWithLog{}) : play(SingleTask{});
}

Action<> BonusPanelUI::RegisterFinish(Action<> next) {
    const Action<> finish = Weak(this, [this, next] {
        // Several paths can reach this action, such as a skipping tap and the final tap, but
        // `next` must run once or the outer chain would fade out twice.
        if (m_isCompleteEffectTask) return;
        // Set before `next`, so that whatever `next` starts already sees the effects as finished.
        m_isCompleteEffectTask = true;
        next();
    });
    if (KelmTester::IsAny()) finish();
    SetHitEvent(Weak(this, [this, finish] {
        finish();
        SetHitEvent({});
    }));
    return finish;
}

// The flag is read when the step's turn comes, not when the chain is built. After a skip, the
// steps still queued each call `next` at once and the effect chain runs out without playing them.
Step BonusPanelUI::EffectStep(Step step) {
    return Weak(this, [this, step](Action<> next) {
        if (CheckCompletedEffectTask(next)) return;
        step(std::move(next));
    });
}

void BonusPanelUI::StampCell(const Ref<BonusItemUI>& cell, Action<> next) {
    m_stampAnim->SetPosition(cell->Position());
    m_onPlayStampSe();
    m_stampAnim->Play(Weak(this, [this, cell, next] {
        // The cell's own stamp appears only when the animation ends, taking over from the moving
        // one at the same position.
        cell->SetDispStamp(true);
        CallWaitForEndOfFrame(next);
    }));
}

void BonusPanelUI::PlayCloseUp(Action<> onVoice, Action<> next) {
    m_onPlayCloseUpSe();
    // Replaced at each close-up: an empty `onVoice`, as the time panel passes, also removes the
    // callback of an earlier one.
    m_closeupAnim->mOnCommon = std::move(onVoice);
    m_closeupAnim->Play(Weak(this, [this, next] { CallWaitForEndOfFrame(next); }));
    m_closeupAnimItemUI->SetActive(true);
    // Switching the overlay off and on restarts it, at the end of the frame in which the close-up
    // began. A panel without an overlay skips this.
    CallWaitForEndOfFrame(Weak(this, [this] {
        if (!m_animeFadeUI) return;
        m_animeFadeUI->SetActive(false);
        m_animeFadeUI->SetActive(true);
    }));
    // This replaces the skipping tap: from here a tap only lets the animator leave its loop, and
    // `next` follows when the animation ends.
    SetHitEvent(Weak(this, [this] {
        m_closeupAnimator->SetTrigger(AnimatorParamName::login_bonus_ef_itemfocus_controller::on_loop_end);
    }));
}

// The panels of a list of cells.

template <class ItemUI, class ItemData>
void BonusListPanelUI<ItemUI, ItemData>::CreateCells(const Ref<ItemUI>& original, ContainerUI& container) {
    // Old cells move out of the container before they are destroyed, so the new ones never share
    // it with them, whenever the destruction takes effect.
    for (const Ref<ItemUI>& old : m_countItemUIList) {
        old->SetParent(GetSceneObject(), false);
        old->GetSceneObject()->Destroy();
    }
    m_countItemUIList.clear();
    // The template is active only while it is cloned, and is not itself one of the cells.
    original->SetActive(true);
    m_countItemUIList = container.template Instantiate<ItemUI>(m_loginBonusList.Count());
    original->SetActive(false);
}

template <class ItemUI, class ItemData>
optional<int> BonusListPanelUI<ItemUI, ItemData>::NowIndex() const {
    for (int i = 0; i < m_loginBonusList.Count(); ++i)
        if (m_loginBonusList[i].m_isNow) return i;
    return {};
}

template <class ItemUI, class ItemData>
void BonusListPanelUI<ItemUI, ItemData>::UpdateCellsDisp() {
    for (int i = 0; i < m_countItemUIList.Count(); ++i) m_countItemUIList[i]->SetDisp(m_loginBonusList[i]);
    // Today's reward waits in the close-up until it plays.
    if (const optional<int> now = NowIndex()) {
        // `ShowReward` changes the icon's visibility as a side effect, so the earlier state is
        // saved and put back. Without this, a count or calendar panel would show its icon before
        // the first close-up.
        const bool isShown = m_closeupAnimItemUI->IsActiveSelf();
        ShowReward(m_closeupAnimItemUI, m_loginBonusList[*now].m_rewardData);
        m_closeupAnimItemUI->SetActive(isShown);
    }
}

template <class ItemUI, class ItemData>
void BonusListPanelUI<ItemUI, ItemData>::RegisterStampEvent(string_view name, bool isLogged, Action<> next) {
    // Comes first, so a tap can already skip during the opening wait.
    const Action<> finish = RegisterFinish(std::move(next));
    const auto play = [&](auto task) {
        task.Add("CallWaitForSeconds",
                 Weak(this, [this](Action<> next) { CallWaitForSeconds(FIRST_WEIT_TIME, next); }));
        task.Add("PlayStamp", EffectStep(Weak(this, [this](Action<> next) { PlayStamp(std::move(next)); })));
        task.Add("PlayCloseUpItem",
                 EffectStep(Weak(this, [this](Action<> next) { PlayCloseUpItem(std::move(next)); })));
        task.Add("UpdateNextRewardDisp",
                 EffectStep(Weak(this, [this](Action<> next) { UpdateNextRewardDisp(std::move(next)); })));
        // The panel stays until the player taps.
        task.Play(name, Weak(this, [this, finish] { SetHitEvent(finish); }));
    };
    isLogged ? play(SingleTaskWithLog{}) : play(SingleTask{});
}

template <class ItemUI, class ItemData>
void BonusListPanelUI<ItemUI, ItemData>::PlayStamp(Action<> next) {
    const optional<int> now = NowIndex();
    if (!now) return next(); // A card with no cell of today's has nothing to stamp.
    StampCell(m_countItemUIList[*now], std::move(next));
}

template <class ItemUI, class ItemData>
void BonusListPanelUI<ItemUI, ItemData>::PlayCloseUpItem(Action<> next) {
    if (!NowIndex()) return next();
    PlayCloseUp(OnPlayGetVoiceMotion(), std::move(next));
}

template <class ItemUI, class ItemData>
void BonusListPanelUI<ItemUI, ItemData>::UpdateNextRewardDisp(Action<> next) {
    // Cell data without an `m_isNext` field compiles to a plain pass-through. Otherwise the first
    // cell flagged next is marked and the search stops.
    if constexpr (requires(const ItemData& data) { data.m_isNext; }) {
        for (int i = 0; i < m_loginBonusList.Count(); ++i) {
            if (!m_loginBonusList[i].m_isNext) continue;
            m_countItemUIList[i]->SetHighight(true);
            break;
        }
    }
    next();
}

// The template's members are defined in this .cpp, so a panel of another cell type that is used
// from elsewhere needs its own line here.
template class BonusListPanelUI<CountItemUI, CountItemUIData>;
template class BonusListPanelUI<DayItemUI, DayItemUIData>;
template class BonusListPanelUI<TimeItemUI, TimeItemUIData>;

// The stamp card.

KELM_COMPONENT(CountUI)

void CountUI::Play(string term, string backgroundFilename, List<CountItemUIData> list, Action<> onPlayStampSe,
                   Action<> onPlayCloseUpSe, Action<> onPlayGetVoiceMotion, Action<> onCompleted) {
    BeginPlay(std::move(term), std::move(onPlayStampSe), std::move(onPlayCloseUpSe));
    m_backgroundFilename = std::move(backgroundFilename);
    m_loginBonusList = std::move(list);
    m_onPlayGetVoiceMotion = std::move(onPlayGetVoiceMotion);
    PlaySteps("CountUI.Play", true, std::move(onCompleted));
}

void CountUI::UpdateDisp(Action<> next) {
    CreateCells(m_countIconUIOriginal, n_countIconUIContainer);
    if (m_isEvent) {
        // Needs the new cells in place: the line length comes from their number, and `Reposition`
        // then lays them out.
        m_gridUI->SetMaxPerLine(EventCellsPerLine(m_loginBonusList.Count()));
        m_gridUI->Reposition();
    }
    if (m_termLabelUI) m_termLabelUI->SetText(m_term);
    UpdateCellsDisp();

    // `next` runs on every path: at once without a picture or a name, else when the load calls
    // back, so the fade in waits for the picture. A name "spring" loads
    // "Textures/Banner/LoginBonus/spring.png"; if no texture comes, the previous one stays.
    if (!m_backgroundUI || IsNullOrWhiteSpace(m_backgroundFilename)) return next();
    const string path = fmt::format("Textures/Banner/LoginBonus/{}.png", m_backgroundFilename);
    Loader::Load<Texture>(this, path, Weak(this, [this, next](const Ptr<Texture>& texture) {
                              if (texture) m_backgroundUI->SetTexture(texture);
                              next();
                          }));
}

void CountUI::RegisterEvent(Action<> next) {
    RegisterStampEvent("CountUI.RegisterEvent", true, std::move(next));
}

void CountUI::OnDestroy() {
    BonusPanelUI::OnDestroy();
    m_onPlayGetVoiceMotion = {};
}

// The calendar.

KELM_COMPONENT(DayUI)

void DayUI::Play(string term, List<DayItemUIData> list, Action<> onPlayStampSe, Action<> onPlayCloseUpSe,
                 Action<> onPlayGetVoiceMotion, Action<> onCompleted) {
    BeginPlay(std::move(term), std::move(onPlayStampSe), std::move(onPlayCloseUpSe));
    m_loginBonusList = std::move(list);
    m_onPlayGetVoiceMotion = std::move(onPlayGetVoiceMotion);
    PlaySteps("DayUI.Play", false, std::move(onCompleted));
}

void DayUI::UpdateDisp(Action<> next) {
    CreateCells(m_countIconUIOriginal, m_countIconUIContainer);
    m_termLabelUI->SetText(m_term);
    UpdateCellsDisp();
    next();
}

void DayUI::RegisterEvent(Action<> next) {
    RegisterStampEvent("DayUI.RegisterEvent", false, std::move(next));
}

void DayUI::OnDestroy() {
    BonusPanelUI::OnDestroy();
    m_onPlayGetVoiceMotion = {};
}

// The time window.

KELM_COMPONENT(TimeUI)

void TimeUI::Play(string term, string nextTerm, List<TimeItemUIData> list, Action<> onPlayStampSe,
                  Action<> onPlayCloseUpSe, Action<> onCompleted) {
    BeginPlay(std::move(term), std::move(onPlayStampSe), std::move(onPlayCloseUpSe));
    m_nextTerm = std::move(nextTerm);
    m_loginBonusList = std::move(list);
    PlaySteps("TimeUI.Play", false, std::move(onCompleted));
}

void TimeUI::UpdateDisp(Action<> next) {
    CreateCells(m_timeIconUIOriginal, m_timeIconUIContainer);
    m_termLabelUI->SetText(m_term);
    UpdateCellsDisp();
    // Set for each bonus, since the panel is reused: an empty next term hides the base that an
    // earlier window may have shown.
    m_nextTermBaseUI->SetActive(!m_nextTerm.empty());
    m_nextTermLabelUI->SetText(m_nextTerm);
    next();
}

void TimeUI::RegisterEvent(Action<> next) {
    PlayRewardEffect(RegisterFinish(std::move(next)));
}

// The steps are queued cell by cell within each effect: three cells give one wait, three stamps
// and then three close-ups, seven steps. Here `next` is the finish action, so it is put on the tap
// at the end rather than called.
void TimeUI::PlayRewardEffect(Action<> next) {
    SingleTask task;
    task.Add(Weak(this, [this](Action<> next) { CallWaitForSeconds(FIRST_WEIT_TIME, next); }));
    // A cell that has gone, as when the panel plays another bonus, passes through.
    const auto eachCell = [&](auto effect) {
        for (const Ref<TimeItemUI>& cell : m_countItemUIList)
            task.Add(EffectStep(Weak(this, [cell, effect](Action<> next) {
                if (!cell) return next();
                effect(cell, std::move(next));
            })));
    };
    eachCell([this](const Ref<TimeItemUI>& cell, Action<> next) { StampCell(cell, std::move(next)); });
    eachCell([this](const Ref<TimeItemUI>& cell, Action<> next) {
        // All cells share one close-up icon, so it is filled again just before each close-up.
        ShowReward(m_closeupAnimItemUI, cell->Data().m_rewardData);
        PlayCloseUp({}, std::move(next));
    });
    task.Play(Weak(this, [this, next] { SetHitEvent(next); }));
}

} // namespace kelm::login_bonus
