/*
 * Presents the reward of an event: icons hop out of a point on the landscape, and then either a
 * counter pulses or a dialog lists the items. CampusEffectController chooses the route by reward
 * type and chains the steps by callback, so each step begins when the one before reports its end.
 * The icons come from a pool that grows on demand, and their running sequences are kept in a list
 * so that Complete can finish them early. CampusAcquireType doubles as an index into the sprites,
 * the flight targets and the counters, so its values and those tables must keep the same order.
 */
#include "produce/campus/campus_effects.h"

#include "content/sound/se_player.h"
#include "core/names/common_atlas.h"
#include "core/task.h"
#include "master/player/const.h"
#include "master/texts/system_text.h"
#include "platform/render/particle_system.h"
#include "platform/scene/random.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"
#include "ui/lists/reward_list.h"
#include "userdata/items/reward_data.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/quests/campus_area_data.h"

namespace kelm::campus {

KELM_COMPONENT(CampusAcquireEffectItemUI)
KELM_COMPONENT(CampusAcquireEffectManager)
KELM_COMPONENT(AddRewardEffectUI)
KELM_COMPONENT(AddRewardEffectManager)
KELM_COMPONENT(ReceiveResultUI)
KELM_COMPONENT(CampusEffectController)

// The flight.

void CampusAcquireEffectManager::Init() {
    if (m_isInit) return;
    // Set before the icons are made, because CreateAcquireEffect calls Init itself; set any later,
    // the two would call each other without end.
    m_isInit = true;
    // Indexed by CampusAcquireType in PlayEffect. Items have no entry here.
    m_endTargetList = {m_freeEndTarget, m_billingEndTarget, m_friendPointEndTarget, m_battleMedalEndTarget};
    m_acquireEffectUI->SetActive(false);
    CreateAcquireEffect(CREATE_EFFECT_NUM);
    for (const Ref<CampusAcquireEffectItemUI>& icon : m_acquireEffectList) icon->Deactive();
}

void CampusAcquireEffectManager::CreateAcquireEffect(int count) {
    Init();
    FlyingIcons::Create(m_acquireEffectList, m_acquireEffectUI, count);
}

List<Ref<CampusAcquireEffectItemUI>> CampusAcquireEffectManager::CanUseAcquireEffectList() {
    Init();
    return FlyingIcons::Free(m_acquireEffectList);
}

void CampusAcquireEffectManager::SetAcquireSprite(CampusAcquireType type, CampusAcquireEffectItemUI& icon) {
    static constexpr string_view SPRITES[] = {
        CommonAtlas::icon_campus_coin, CommonAtlas::icon_campus_daiya, CommonAtlas::icon_campus_friend,
        CommonAtlas::icon_campus_battlemedal, CommonAtlas::icon_campus_item};
    const auto index = static_cast<size_t>(type);
    // The bounds check keeps a type without a sprite from reading past the table; the icon is then
    // given an empty name.
    icon.SetDisp(index < std::size(SPRITES) ? SPRITES[index] : string_view());
}

// Sends out `count` icons, each as a task of its own that ends when its flight does; `onCompleted`
// is handed to the group of tasks, not to a single icon.
void CampusAcquireEffectManager::Play(CampusAcquireType type, int count, float x, float y,
                                      Action<> onCompleted) {
    Init();
    m_playEffectNum = count;
    // Only the shortfall is created: 8 wanted with 5 free makes 3 more, while 2 wanted with 5 free
    // gives -3 and makes none.
    const int missing = count - static_cast<int>(CanUseAcquireEffectList().size());
    if (missing > 0) CreateAcquireEffect(missing);
    // Asked for again because the earlier list was taken before the new icons existed; the loop
    // needs at least `count` entries.
    const List<Ref<CampusAcquireEffectItemUI>> icons = CanUseAcquireEffectList();
    MultiTask task;
    for (int i = 0; i < count; ++i) {
        const Ref<CampusAcquireEffectItemUI>& icon = icons[i];
        // The first icon leaves at once. The others each wait a random time counted from the
        // common start, not from the icon before, so they may leave in any order.
        const float delay = i == 0 ? 0 : Random::Range(m_playIntervalRange.x, m_playIntervalRange.y);
        SetAcquireSprite(type, *icon);
        task.Add(Weak(this, [this, icon, type, x, y, delay](Action<> next) {
            PlayEffect(icon, type, {x, y}, delay, next);
        }));
    }
    task.Play(std::move(onCompleted));
}

void CampusAcquireEffectManager::PlayEffect(const Ref<CampusAcquireEffectItemUI>& icon,
                                            CampusAcquireType type, Vec2 start, float delay,
                                            Action<> onCompleted) {
    icon->Active(start.x, start.y);
    // The icon is active from now on but stays transparent until its own delay is over, so waiting
    // icons do not show in a heap at the start point.
    icon->SetAlpha(0);
    // Picks the side to which the icon hops: a drawn distance of 30 becomes -30 or 30.
    const float side = Random::Range(0, 2) == 0 ? -1.f : 1.f;
    const float distance = side * Random::Range(m_bounceDistanceRange.x, m_bounceDistanceRange.y);
    TweenSequence sequence = Tweens::Sequence()
                                 .AppendInterval(delay)
                                 .AppendCallback([icon] {
                                     if (icon) icon->SetAlpha(1); // the map may have gone meanwhile
                                 })
                                 .Append(FlyingIcons::Hop(icon, start, distance, m_bounceMoveYCurve,
                                                          m_bounceHeight, m_bounceDuration, m_bounceEase))
                                 .AppendInterval(m_targetMoveInterval);
    // Must guard the lookup below, since the target list holds only the currency counters. An icon
    // without a target finishes after its hop and the pause.
    if (!HasNotEndTarget(type)) {
        // In the design units of the icons' layer.
        const Ref<SceneNode> layer = icon->GetParent();
        // The counter's position is converted into the icon's own layer, because the icon moves in
        // local coordinates. It is read while the flight is being set up, so a counter that moves
        // later is not followed.
        const Vec2 target(
            layer->InverseTransformPoint(m_endTargetList[static_cast<size_t>(type)]->Position()));
        sequence = sequence.Append(FlyingIcons::Home(icon, target, Vec2(m_correctControlPoint),
                                                     m_targetMoveDuration, m_targetMoveEase));
    }
    // Kept in the list so that Complete can reach it. The manager and the icon are checked because
    // either may be gone by the end, and `onCompleted` is called in any case, so the group of
    // tasks is not left waiting.
    m_sequenceList.push_back(sequence.OnComplete([self = Ref(this), icon, onCompleted] {
        if (self) self->PlayArrivalSe();
        if (icon) icon->Deactive();
        onCompleted();
    }));
}

void CampusAcquireEffectManager::PlayArrivalSe() {
    // Icons that land close together share one sound. With m_sePlayTime at 0.1 and landings at 0,
    // 0.06 and 0.15 seconds, the first and the third are heard. A manager being disposed of or
    // hidden stays silent.
    if (m_isDispose || m_isPlaySe || !IsActiveInHierarchy()) return;
    SeTypeExt::Play(m_seType);
    m_isPlaySe = true;
    Tweens::Sequence().AppendInterval(m_sePlayTime).OnCompleteSafe(this, [this] { m_isPlaySe = false; });
}

void CampusAcquireEffectManager::Complete(bool isDispose) {
    Init();
    // Has to precede CompleteAll: finishing the sequences runs their end callbacks, which ask
    // PlayArrivalSe for the sound, and that reads this flag.
    m_isDispose = isDispose;
    CompleteAll(m_sequenceList);
    KillAllAndClear(m_sequenceList);
    for (const Ref<CampusAcquireEffectItemUI>& icon : m_acquireEffectList) icon->Deactive();
}

// The counters.

namespace {

/// Moves the point of `label` that stands at its position to `pivot`, keeping the label where it is; its text
/// is aligned to the same side.
void AnchorAt(Label& label, Pivot pivot) {
    const Vec2 before = label.GetLocalRect().Min();
    label.SetPivot(pivot);
    // Changing the pivot shifts the rectangle around the position, and the label is moved back by
    // the same amount. A label 100 wide at x 300 with a right pivot covers 200 to 300; centred it
    // would cover 250 to 350, so it moves by -50 and covers 200 to 300 again.
    const Vec2 moved = label.GetLocalRect().Min() - before;
    label.AddLocalPosition(-moved.x, -moved.y, 0.f);
    label.SetAlign(TextAlign::Auto);
}

} // namespace

void AddRewardEffectUI::OnCreate() {
    // Both marks stay hidden until Play shows the one that applies.
    m_addCountLabelUI->SetActive(false);
    m_maxSpriteUI->SetActive(false);
}

void AddRewardEffectUI::Play(u32 count, u32 amount, bool isMax) {
    // The count is anchored at its centre while it pulses, so that it grows evenly.
    m_valueLabelUI->SetActive(true);
    m_valueLabelUI->SetText(std::to_string(count));
    AnchorAt(*m_valueLabelUI, Pivot::Center);
    // Only one mark appears beside the count: the maximum sign when the limit is reached,
    // otherwise the amount gained.
    const Ref<SceneNode> effect = isMax ? m_maxSpriteUI : Ref<SceneNode>(m_addCountLabelUI);
    effect->SetActive(true);
    if (!isMax) m_addCountLabelUI->SetText(FormatWith(SYSTEM_TEXT_ID::COMMON_PLUS, amount));
    m_sequence.Kill();
    // Two yoyo loops make one swell and return: with a duration of 0.1 the node grows to
    // m_easeScale in 0.1 seconds and is back at 1 after 0.2. The node's own z scale is kept.
    const auto pulse = [this](const Ref<SceneNode>& node) {
        return TweenUtils::To(
                   node,
                   [node](float s) {
                       node->SetLocalScale({s, s, node->LocalScale().z});
                   },
                   1, m_easeScale, m_scaleDuration)
            .SetEase(m_easeType)
            .SetLoops(2, LoopType::Yoyo)
            .SetUnscaled();
    };
    // Count and mark pulse together, then the mark stays for m_clearInterval. With a duration of
    // 0.1 and an interval of 1, the whole takes 1.2 seconds.
    m_sequence = Tweens::Sequence()
                     .Append(pulse(m_valueLabelUI))
                     .Join(pulse(effect))
                     .AppendInterval(m_clearInterval)
                     .OnCompleteSafe(this,
                                     [this, effect] {
                                         // Back to the right-hand anchor, from which a count that
                                         // gains digits extends to the left.
                                         AnchorAt(*m_valueLabelUI, Pivot::Right);
                                         if (effect) effect->SetActive(false);
                                     })
                     // The pulses keep to the clock, not to the game's time scale; what a sequence holds
                     // follows the sequence, so the sequence does too.
                     .SetUnscaled();
}

void AddRewardEffectManager::Play(CampusAcquireType type, u32 amount) {
    struct Counter {
        Ref<AddRewardEffectUI> ui;
        u32 count;
        CONST_ID max;
    };
    // The rows follow the order of CampusAcquireType. The counts are read at the moment of the
    // call and shown as they are; `amount` is not added to them.
    const Counter counters[] = {
        {m_freeUI, MngCurrencyData::Free(), CONST_ID::MAX_FREE},
        {m_billingUI, MngCurrencyData::Billing(), CONST_ID::MAX_BILLING},
        {m_friendPointUI, MngCurrencyData::Friend(), CONST_ID::MAX_FRIEND_POINT},
        {m_battleMedalUI, MngCurrencyData::BattleMedal(), CONST_ID::MAX_BATTLE_MEDAL}};
    const auto index = static_cast<size_t>(type);
    // A type without a counter, such as an item, leaves everything as it is.
    if (index >= std::size(counters)) return;
    const Counter& counter = counters[index];
    m_playingUI = counter.ui;
    // Reaching the limit exactly already counts as full: with a limit of 9999, a count of 9999
    // shows the maximum sign and 9998 shows the amount.
    m_playingUI->Play(counter.count, amount, counter.count >= GetValue(counter.max));
}

void AddRewardEffectManager::Complete() {
    // Null until the first Play; afterwards it is the counter that was played last.
    if (m_playingUI) m_playingUI->Complete();
}

// The item dialog.

void ReceiveResultUI::Open(const Ptr<RewardData>& reward, Action<> onClosed) {
    Open(PtrList<RewardData>{reward}, std::move(onClosed));
}

void ReceiveResultUI::Open(const PtrList<RewardData>& rewards, Action<> onClosed) {
    // One closing action serves both the back key and the OK button, so either way the list is
    // emptied before `onClosed` runs. It is set anew on each Open, which replaces the callback of
    // the previous one.
    const Action<> close = m_uiDialog->Closer(Weak(this, [this, onClosed] {
        m_rewardListUI->ClearAndCreate({});
        onClosed();
    }));
    m_uiDialog->Open();
    m_uiDialog->SetBackEvent(close);
    m_okButtonUI->mReleased = close;
    m_titleLabelUI->SetText(SYSTEM_TEXT_ID::CAMPUS_RECEIVE_RESULT_TITLE);
    m_infoLabelUI->SetText(SYSTEM_TEXT_ID::CAMPUS_RECEIVE_RESULT_INFO);
    m_rewardListUI->ClearAndCreate(rewards);
}

// The presentation.

CampusAcquireType CampusEffectController::GetCurrencyType(const RewardData& reward) {
    if (reward.IsCurrency(CURRENCY_TYPE::FREE)) return CampusAcquireType::FREE;
    if (reward.IsCurrency(CURRENCY_TYPE::FRIEND)) return CampusAcquireType::FRIEND_POINT;
    if (reward.IsCurrency(CURRENCY_TYPE::BILLING)) return CampusAcquireType::BILLING;
    // Any reward that matches none of the three above is taken for battle medals, so callers
    // should pass currency rewards only; Play does so by checking the reward type first.
    return CampusAcquireType::BATTLE_MEDAL;
}

void CampusEffectController::Play(const CampusEventMst& event, float x, float y, Action<> onCompleted) {
    const Ptr<RewardData>& reward = CampusEventMstExt::RewardData(event);
    switch (event.RewardType()) {
    case REWARD_TYPE::ITEM: return PlayItem(reward, x, y, std::move(onCompleted));
    case REWARD_TYPE::CURRENCY: return PlayCurrency(reward, x, y, std::move(onCompleted));
    // Other reward types have nothing to show, yet the caller must still be called back or its
    // sequence would stop here.
    default: return onCompleted();
    }
}

void CampusEffectController::PlayCurrency(const Ptr<RewardData>& reward, float x, float y,
                                          Action<> onCompleted) {
    const CampusAcquireType type = GetCurrencyType(*reward);
    // A single icon flies whatever the amount: 500 coins send one icon and the counter shows the
    // 500. `onCompleted` follows as soon as the counter has begun to pulse, without waiting for
    // the pulse to end.
    m_acquireEffectManager->Play(type, 1, x, y, Weak(this, [this, type, reward, onCompleted] {
                                     m_addRewardEffectManager->Play(type, reward->Amount());
                                     onCompleted();
                                 }));
}

void CampusEffectController::PlayItem(const Ptr<RewardData>& reward, float x, float y, Action<> onCompleted) {
    // Here the amount sets the number of icons, so three pieces send three. The dialog opens after
    // the flight, and `onCompleted` waits until the player closes it.
    m_acquireEffectManager->Play(
        CampusAcquireType::ITEM, static_cast<int>(reward->Amount()), x, y,
        Weak(this, [this, reward, onCompleted] { m_receiveResultUI->Open(reward, onCompleted); }));
}

void CampusEffectController::Complete(bool isDispose) {
    m_acquireEffectManager->Complete(isDispose);
}

} // namespace kelm::campus
