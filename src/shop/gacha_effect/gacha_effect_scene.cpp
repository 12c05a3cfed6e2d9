/*
 * Plays a draw as a loop of animator states, one pass for each reward. Loading takes the draw from
 * the door, fetches the card images and starts the staging, which picks the opening and the rising
 * rewards by weighted lottery and writes them to the animator as parameters. From there the
 * animator drives: its states report entry, rise, tap and exit through the receiver, and the
 * handlers swap the card, redraw the film strip and prepare the next reward. The animator's
 * `repeat_count` is the position they share. The last exit and the skip button end in the same
 * completion, which runs once.
 */
#include "shop/gacha_effect/gacha_effect_scene.h"

#include "doors/gacha_effect_scene.h"

#include "app/fade_manager.h"
#include "app/scene_base.h"
#include "content/bundles/card_image_loader.h"
#include "content/sound/se_player.h"
#include "core/names/animator_names.h"
#include "core/scene/frame_wait_utils.h"
#include "core/sequence.h"
#include "platform/animation/animator.h"
#include "platform/scene/random.h"
#include "platform/widgets/picture.h"
#include "shop/gacha_effect/effect_data.h"
#include "shop/gacha_effect/state_behaviours.h"
#include "ui/buttons/button_event.h"
#include "ui/icons/item_icon.h"
#include "ui/images/card_image.h"
#include "userdata/shop/gacha_data.h"

namespace kelm::gacha_effect {

namespace GachaParam = AnimatorParamName::gacha_ef_one_controller;

/// One frame of the film strip: a picture per plain rarity, N, R, SR, SSR.
class FilmCardUI : public CachableBehaviour {
public:
    // Plus rarities share the picture of their plain one. Whatever is not R, SR or SSR falls to
    // picture 0, that of N.
    static int ToIndex(RARITY rare) {
        switch (ToPlaneRarity(rare)) {
        case RARITY::R: return 1;
        case RARITY::SR: return 2;
        case RARITY::SSR: return 3;
        default: return 0;
        }
    }
    // Turns every picture off first, so at most one is left on; with fewer pictures than the index
    // needs, none is.
    void SetDisp(RARITY rare) {
        for (const Ref<SceneObject>& texture : m_textureUIList) texture->SetActive(false);
        const int index = ToIndex(rare);
        if (index < m_textureUIList.Count()) m_textureUIList[index]->SetActive(true);
    }

private:
    List<Ref<SceneObject>> m_textureUIList;
    KELM_FIELDS(m_textureUIList)
};

/// The strip of the rewards still to come, the next first.
class FilmSetUI : public CachableBehaviour {
public:
    // `num` is the first reward still to come, so frame i stands for reward i + num. With 10
    // rewards and `num` 7, frames 0 to 2 show rewards 7 to 9 and later frames are hidden.
    void SetDisp(bool isMulti, int num, const List<EffectUIData>& list) {
        Init();
        for (int i = 0; i < m_list.Count(); ++i) {
            m_list[i]->SetActive(i < list.Count() - num);
            const int reward = i + num;
            if (reward >= list.Count()) continue;
            const EffectUIData& data = list[reward];
            // A rising reward keeps its lower rarity on the strip until its change is reported.
            // The last R to SR of a multi draw plays no rise, so its frame has to show SR at once.
            const bool isShownRisen = !data.IsFloatee || data.IsChanged ||
                                      data.CheckSkipFloateeEffect(isMulti, reward == list.Count() - 1);
            m_list[i]->SetDisp(isShownRisen ? data.OriginRarity : data.FirstRarity);
        }
    }
    // `index` counts frames, not rewards: 0 is the first reward of the strip as it was last
    // redrawn.
    void SetDisp(int index, RARITY rare) {
        Init();
        if (index < m_list.Count()) m_list[index]->SetDisp(rare);
    }

private:
    void OnCreate() override { Init(); }
    // Called by both `SetDisp` overloads as well as `OnCreate`, so the frames are found whichever
    // runs first.
    void Init() {
        if (m_list.empty()) m_list = GetComponentsInChildren<FilmCardUI>(true);
    }

    List<Ref<FilmCardUI>> m_list;
};

/// A backdrop per opening pattern.
class StageBgUI : public CachableBehaviour {
public:
    // `index` is the number of a `RarePattern`, so the backdrops must be listed as FRIEND, OVER_R,
    // OVER_SR. An index past the list hides them all.
    void SetDisp(int index) {
        for (int i = 0; i < m_bgUIList.Count(); ++i) m_bgUIList[i]->SetActive(i == index);
    }

private:
    List<Ref<SceneObject>> m_bgUIList;
    KELM_FIELDS(m_bgUIList)
};

void GachaEffectScene::DoAwake() {
    // Stays off until `DoPlay`, so that no state runs while the card images load.
    m_animatorRoot->SetActive(false);
    m_itemIconUI->SetActive(false);
    m_itemIconUI->SetColliderEnabled(false);
    m_itemIconUI->SetParent(m_itemIconUIRoot);
}

void GachaEffectScene::DoLoadContent(Action<> onCompleted) {
    GachaEffectSceneData data = GachaEffectDoor::door.Take();
    m_onCompleted = std::move(data.m_onCompleted);
    m_gachaData = std::move(data.m_gachaData);
    m_resultData = std::move(data.m_resultData);
    m_skipButtonUI->mPressed = Weak(this, [this](bool isDown) { m_isTapSkipButton = isDown; });
    m_skipButtonUI->mReleased = Weak(this, &GachaEffectScene::Skip);
    const PtrList<CardData> cards =
        m_resultData ? Select(m_resultData->CardList(), &RewardCardData::CardData) : PtrList<CardData>{};
    LoadCardImageTask::Play(true, false, cards, Weak(this, [this, onCompleted] {
                                Play();
                                onCompleted();
                            }));
}

void GachaEffectScene::DoOnDestroy() {
    GachaEffectDoor::door.Clear();
    m_isPlayingCheerSe = false;
    StopCheerLoopSe();
    SePlayer::StopAll(STOP_SE_FADE_TIME);
}

int GachaEffectScene::Length() const {
    return m_resultData ? m_resultData->RewardCount() : 1;
}

void GachaEffectScene::Play() {
    const int length = Length();
    m_isMulti = length > 1;
    DoPlay(length, Weak(this, &GachaEffectScene::OnStartEffect), Weak(this, &GachaEffectScene::SetCardDisp),
           Weak(this, &GachaEffectScene::OnChangeCard), {}, Weak(this, &GachaEffectScene::OnComplete));
}

void GachaEffectScene::DoPlay(int length, Action<> onStart, Action<int> onChanged, Action<int> onChangedCard,
                              Action<> onExit, Action<> onCompleted) {
    if (!m_animatorRoot) return onCompleted();
    m_animatorRoot->SetActive(true);
    const GACHA_TYPE type = GachaType();
    // The rows are chosen before `onStart` because `OnStartEffect` draws from both lists.
    const auto spRows = GachaSpecialEffectRateTable::FindAllAtGachaType(type);
    const auto riseRows = GachaRiseupEffectRateTable::FindAllAtGachaType(type);
    m_spEffectMstList =
        m_isMulti ? GachaRateMstExt::FindAllAtMulti(spRows) : GachaRateMstExt::FindAllAtSingle(spRows);
    m_riseEffectMstList =
        m_isMulti ? GachaRateMstExt::FindAllAtMulti(riseRows) : GachaRateMstExt::FindAllAtSingle(riseRows);
    // Fills `m_effectDataList`, which the strip below reads.
    onStart();
    PlayCheerLoopSe();
    m_filmSetUI->SetDisp(m_isMulti, 0, m_effectDataList);
    // Clears a tap still pending on the animator, which could otherwise act on this run.
    m_animator->ResetTrigger(GachaParam::is_tap);
    m_animator->SetBool(GachaParam::is_multi, m_isMulti);
    m_animator->SetInteger(GachaParam::repeat_count, 0);
    // On entry the count is still the index of the reward entered. It is then raised, and the
    // parameters of the following reward are written well before that reward is entered. In a draw
    // of 10, the first entry shows reward 0, sets the count to 1 and prepares reward 1.
    m_receiver->mOnEnter = Weak(this, [this, onChanged] {
        const int num = m_animator->GetInteger(GachaParam::repeat_count);
        PlayCardAppearSe(num);
        onChanged(num);
        m_animator->SetInteger(GachaParam::repeat_count, num + 1);
        SetStateParam(num + 1);
    });
    m_receiver->mOnExit = Weak(this, [this, length, onExit, onCompleted] {
        // Raised on entry, the count now equals the rewards shown so far: in a draw of 10 the
        // tenth exit reads 10 and is the last.
        const int num = m_animator->GetInteger(GachaParam::repeat_count);
        m_filmSetUI->SetDisp(m_isMulti, num, m_effectDataList);
        if (num < length) return onExit();
        m_animator->SetSpeed(0);
        onCompleted();
    });
    m_receiver->mOnChangeCard = Weak(this, [this, length, onChangedCard] {
        const int num = m_animator->GetInteger(GachaParam::repeat_count);
        // After the last entry the count equals `length` and names no reward, so a report that
        // late is dropped.
        if (num < length) onChangedCard(num);
    });
    m_receiver->mOnTap = Weak(this, &GachaEffectScene::OnTap);
    m_animator->SetSpeed(1);
    // Comes last, since the states report through the handlers and read the parameters set above.
    m_animator->Play(AnimatorStateName::gacha_ef_one_controller::gacha_ef_one_1);
}

GACHA_TYPE GachaEffectScene::GachaType() const {
    return m_gachaData ? m_gachaData->GachaType() : GACHA_TYPE::PREMIUM;
}

void GachaEffectScene::OnStartEffect() {
    List<RARITY> rarities;
    if (m_resultData) {
        rarities = m_resultData->RarityList();
    } else {
        const int count = Random::Range(1, 11);
        for (int i = 0; i < count; ++i) rarities.push_back(ToPlaneRarity(RARITY(Random::Range(1, 9))));
    }
    // These stand when the lottery picks no row, as it then does not call back.
    RarePattern pattern = RarePattern::FRIEND;
    bool isGreat = false;
    m_isPlayGachaShot = false;
    IsLotteryGrate(m_spEffectMstList, MaxOf(rarities), [&](RarePattern picked, bool great) {
        pattern = picked;
        isGreat = great;
    });

    m_effectDataList.clear();
    for (int i = 0; i < rarities.Count(); ++i) {
        const RARITY rare = rarities[i];
        // The chance of a rise depends on the opening, so the opening has to be drawn before this
        // loop.
        const bool isFloatee = IsLotteryFloatee(m_riseEffectMstList, pattern, isGreat, rare);
        // Cards come first among the rewards. An index past them is an item or a currency and gets
        // unit 0, which has neither a call nor a delay.
        const u32 unitId = m_resultData && i < m_resultData->CardList().Count()
                               ? m_resultData->CardList()[i]->CardData()->UnitId()
                               : 0;
        // An SSR that rises is stored with first rarity SR and origin SSR; one that does not has
        // SSR in both.
        m_effectDataList.push_back({isFloatee ? OneBelow(rare) : rare, rare, isFloatee, unitId});
    }
    SetCardDisp(0);
    SetStateParam(0);
    SetStartEffectParam(pattern, isGreat);
    m_stageBgUI->SetDisp(static_cast<int>(pattern));
}

void GachaEffectScene::IsLotteryGrate(const List<Ptr<GachaSpecialEffectRateMst>>& list, RARITY targetRare,
                                      const std::function<void(RarePattern, bool)>& act) {
    if (const auto picked =
            GachaRateMstExt::PickByPercent(GachaRateMstExt::FindAllAtLottery(list, targetRare)))
        act(static_cast<RarePattern>(picked->RarePattern()), picked->IsResultBool());
}

bool GachaEffectScene::IsLotteryFloatee(const List<Ptr<GachaRiseupEffectRateMst>>& list,
                                        RarePattern rarePattern, bool isGreat, RARITY originRare) {
    const auto rows =
        GachaRateMstExt::FindAllAtLottery(list, static_cast<u32>(rarePattern), isGreat, originRare);
    // No row for this opening and rarity means no rise, and so does a lottery without a pick.
    if (rows.empty()) return false;
    const auto picked = GachaRateMstExt::PickByPercent(rows);
    return picked && picked->IsResultBool();
}

// The number of the pattern serves as the animator's `rare`, as the backdrop index and as a key
// into the rise table, so reordering `RarePattern` affects all three.
void GachaEffectScene::SetStartEffectParam(RarePattern rarePattern, bool isGreat) {
    m_animator->SetInteger(GachaParam::rare, static_cast<int>(rarePattern));
    m_animator->SetBool(GachaParam::is_great, isGreat);
}

// `last_rare` takes the enum's numbers, which do not follow rarity: N_OR_R is 0, SSR 1 and SR 2.
// `UnitConfirmState` reads `unit_id` back to choose the call.
void GachaEffectScene::SetCardEffectParam(bool isFloatee, LastRarePattern lastRarePattern, u32 unitId) {
    m_animator->SetInteger(GachaParam::last_rare, static_cast<int>(lastRarePattern));
    m_animator->SetBool(GachaParam::is_floatee, isFloatee);
    m_animator->SetInteger(GachaParam::unit_id, static_cast<int>(unitId));
}

void GachaEffectScene::OnTap() {
    // The first tap ends the cheer even when it lands on the skip button, hence the place before
    // the return.
    if (std::exchange(m_isPlayingCheerSe, false)) StopCheerLoopSe();
    if (m_isTapSkipButton) return;
    m_animator->SetTrigger(GachaParam::is_tap);
    // Once a reward is entered the count is one past `m_repeatCount`, so a sound still waiting
    // belongs to a reward already on show. The tap plays it at once, and clearing the flag keeps
    // the delayed one from sounding as well.
    if (m_animator->GetInteger(GachaParam::repeat_count) != m_repeatCount && m_isReadyAppearSe) {
        m_isReadyAppearSe = false;
        SeTypeExt::Play(m_appearSeType);
    }
    // Sounds for the first tap of a draw only; `OnStartEffect` rearms it.
    if (!std::exchange(m_isPlayGachaShot, true)) SeTypeExt::Play(SeType::GACHA_SHOT_TAP);
}

void GachaEffectScene::SetStateParam(int num) {
    // The entry of the last reward asks for one past the end, where there is nothing to prepare.
    if (num >= m_effectDataList.Count()) return;
    const EffectUIData& data = m_effectDataList[num];
    const bool isSkip = data.CheckSkipFloateeEffect(m_isMulti, num == m_effectDataList.Count() - 1);
    SetCardEffectParam(data.IsFloatee && !isSkip, ToLastRarePattern(data.OriginRarity), data.UnitId);
    m_animator->SetFloat(GachaParam::unit_se_delay, GetDelay(data.UnitId));
}

// Ids 1 to 5 index the fields directly, so unit 3 gets `m_delay3`. Slot 0 is for rewards without a
// unit.
float GachaEffectScene::GetDelay(u32 unitId) const {
    const float delays[] = {0, m_delay1, m_delay2, m_delay3, m_delay4, m_delay5};
    return unitId <= 5 ? delays[unitId] : 0;
}

// Rewards are numbered through the cards, then the items, then the currencies. With 7 cards and 2
// items, reward 8 is item 1 and reward 9 is currency 0.
void GachaEffectScene::SetCardDisp(int num) {
    m_cardImageUI->SetActive(false);
    m_itemIconUI->SetActive(false);
    if (m_resultData) {
        const int cards = m_resultData->CardList().Count();
        const int items = m_resultData->ItemList().Count();
        if (num < cards) {
            m_cardImageUI->SetDisp(m_resultData->CardList()[num]->CardData());
            m_cardImageUI->SetActive(true);
        } else if (num - cards < items) {
            m_itemIconUI->SetDisp(m_resultData->ItemList()[num - cards]);
            m_itemIconUI->SetActive(true);
        } else if (num - cards - items < m_resultData->CurrencyList().Count()) {
            m_itemIconUI->SetDisp(m_resultData->CurrencyList()[num - cards - items]);
            m_itemIconUI->SetActive(true);
        }
    }
    m_filmSetUI->SetDisp(m_isMulti, num, m_effectDataList);
}

void GachaEffectScene::OnChangeCard(int num) {
    // Remembered so that the full redraw on the reward's entry keeps the risen rarity. The strip
    // starts at this reward by now, which is why frame 0 is the one updated below.
    m_effectDataList[num].IsChanged = true;
    m_filmSetUI->SetDisp(0, m_effectDataList[num].OriginRarity);
}

SeType GachaEffectScene::GetCardAppearSeType(RARITY rarity) {
    switch (rarity) {
    case RARITY::N:
    case RARITY::R: return SeType::GACHA_N_CARD;
    case RARITY::SR: return SeType::GACHA_SR_CARD;
    default: return SeType::NONE;
    }
}

float GachaEffectScene::GetCardAppearSeDelay(RARITY rarity) const {
    switch (rarity) {
    case RARITY::N:
    case RARITY::R: return m_appearCardNorRSeDelay;
    case RARITY::SR: return m_appearCardSRSeDelay;
    default: return 0;
    }
}

void GachaEffectScene::PlayCardAppearSe(int num) {
    if (num >= m_effectDataList.Count()) return;
    const RARITY rarity = m_effectDataList[num].OriginRarity;
    const SeType seType = GetCardAppearSeType(rarity);
    if (seType == SeType::NONE) return;
    m_isReadyAppearSe = true;
    m_repeatCount = num;
    m_appearSeType = seType;
    // The condition is checked when the delay ends. The sound is dropped if a tap has already
    // played it, if a later reward has claimed `m_repeatCount`, or if the staging has ended.
    SeTypeExt::PlayDelayIf(
        m_appearSeType, GetCardAppearSeDelay(rarity),
        Weak(this, [this, num] { return m_isReadyAppearSe && m_repeatCount == num && !m_isEnded; }),
        Weak(this, [this](SoundController) { m_isReadyAppearSe = false; }));
}

void GachaEffectScene::PlayCheerLoopSe() {
    m_isPlayingCheerSe = true;
    m_cheerLoopSound = SeTypeExt::Play(SeType::GACHA_CHEER, true);
}

void GachaEffectScene::StopCheerLoopSe() {
    if (m_cheerLoopSound.IsValid()) m_cheerLoopSound.Stop();
    m_cheerLoopSound = {};
}

// Unbinds the receiver first, so that states still running cannot advance the draw or complete it
// a second way.
void GachaEffectScene::Skip() {
    m_receiver->Init();
    m_effectDataList.clear();
    m_animator->SetSpeed(0);
    OnComplete();
}

void GachaEffectScene::OnComplete() {
    // The last exit and the skip button can both arrive here; only the first starts the fade.
    if (std::exchange(m_isEnded, true)) return;
    m_animator->SetSpeed(0);
    SingleTask task;
    task.Add([](Action<> next) { FadeManager::CompleteFadeOut(next); });
    task.Add([](Action<> next) { FrameWaitUtils::CallWaitForEndOfFrame(next); });
    // Holds its own copy of the callback, so this step does not depend on the scene still
    // existing. It runs between the fades, while the screen is covered.
    task.Add([onCompleted = m_onCompleted](Action<> next) {
        onCompleted();
        next();
    });
    task.Add([](Action<> next) { FrameWaitUtils::CallWaitForEndOfFrame(next); });
    task.Add([](Action<> next) { FadeManager::FadeIn(next); });
    task.Play();
}

KELM_COMPONENT(FilmCardUI)
KELM_COMPONENT(FilmSetUI)
KELM_COMPONENT(StageBgUI)
KELM_COMPONENT(GachaEffectScene)

} // namespace kelm::gacha_effect
