/*
 * Plays the end of an expedition: the grade's jingle and animation, then the affection that the
 * party gained. ExpeditionResultUI::UpdateDisp fills the cells with the old values and notes which
 * cards will become full, so it has to run before Play. Play joins the cells' count-ups into one
 * sequence and gives the OK button its two stages through m_isCompleted. Each count-up steps
 * through OnUpdateNumber and ends in Complete, which also serves when the player cuts it short.
 */
#include "menus/expedition/expedition_result_ui.h"

#include "base/numeric.h"
#include "content/sound/jingle_player.h"
#include "content/sound/se_player.h"
#include "content/sound/voice_player.h"
#include "core/sequence.h"
#include "core/task.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"

namespace kelm::expedition {

KELM_COMPONENT(SuccessEffect)
KELM_COMPONENT(ResultCardDearUI)
KELM_COMPONENT(ResultCardItemUI)
KELM_COMPONENT(ExpeditionResultUI)

/// The party of an expedition.
constexpr int PARTY_SIZE = 5;

void SuccessEffect::Play(EXPEDITION_SUCCESS_TYPE type, Action<> onCompleted) {
    const bool isGreat = type == EXPEDITION_SUCCESS_TYPE::GREAT;
    if (!isGreat && type != EXPEDITION_SUCCESS_TYPE::NORMAL) return onCompleted();
    // Forgets the jingle of an earlier run, so that the end of this animation cannot stop an old
    // one.
    m_jingle = {};
    JingleTypeExt::PlayDelay(isGreat ? JingleType::MIX_GREAT_SUCCESS : JingleType::MIX_SUCCESS, m_jingleOwner,
                             isGreat ? m_jingleGreatDelay : m_jingleNormalDelay,
                             Weak(this, [this](SoundController jingle) { m_jingle = jingle; }));
    const Ref<AnimePlayer>& anime = isGreat ? m_greatAnime : m_normalAnime;
    anime->Play(Weak(this, [this, onCompleted] {
        // The jingle starts after a delay, so the handle may still be empty when the animation
        // ends.
        if (m_jingle.IsValid()) m_jingle.Stop();
        onCompleted();
    }));
}

void ResultCardDearUI::SetDisp(const CardData& card, u32 gain) {
    m_oldDear = card.Dear();
    // At least 1, because the bar divides by it.
    m_maxDear = std::max(1u, card.DearMax());
    // Added in 64 bits so that a large gain cannot wrap, then capped: 95 plus 10 with a maximum of
    // 100 gives 100.
    m_nowDear = static_cast<u32>(std::min<u64>(m_maxDear, u64{m_oldDear} + gain));
    // The state before the gain. It keeps a card that was already full from counting and from
    // playing the maximum animation.
    m_isMaxDear = card.IsDearMax();
    m_currentLabelUI->SetAlign(TextAlign::Right);
    m_currentLabelUI->SetText(fmt::to_string(m_oldDear));
    m_maxLabelUI->SetText(FormatWith(SYSTEM_TEXT_ID::COMMON_SLASH_FIRST, m_maxDear));
    m_barUI->SetFillAmount(static_cast<float>(m_oldDear) / static_cast<float>(m_maxDear));
    m_maxAnimeUI->Stop();
}

Tween ResultCardDearUI::GetSequence(Action<> onMax, bool isGaugeSe) {
    if (m_isMaxDear) return {};
    const Tween count =
        TweenUtils::To(this, Weak(this, [this, onMax](float value) { OnUpdateNumber(value, onMax); }),
                       static_cast<float>(m_oldDear), static_cast<float>(m_nowDear), m_numberDuration)
            .SetEase(m_numberEase)
            .OnStart(Weak(this, [this, isGaugeSe] {
                if (isGaugeSe) m_dearSeController = SeTypeExt::Play(SeType::GAUGE_ADD, true);
            }));
    return Tweens::Sequence()
        .Append(count)
        .AppendCallback(Weak(this, &ResultCardDearUI::Complete))
        .OnKill(Keep(this, [this] { std::exchange(m_dearSeController, {}).Stop(); }));
}

void ResultCardDearUI::OnUpdateNumber(float value, const Action<>& onMax) {
    const u32 shown = static_cast<u32>(std::max(0, RoundToInt(value)));
    // Compares the rounded number, so with a maximum of 100 a value of 99.6 already counts as
    // full.
    if (shown >= m_maxDear && !m_isMaxDear) {
        if (onMax) onMax();
        m_maxAnimeUI->Stop();
        m_maxAnimeUI->SetActive(true);
        m_maxAnimeUI->Replay();
    }
    m_currentLabelUI->SetText(fmt::to_string(shown));
    m_barUI->SetFillAmount(static_cast<float>(shown) / static_cast<float>(m_maxDear));
}

void ResultCardDearUI::Complete() {
    // The empty callback keeps this last write from asking for the maximum sound.
    OnUpdateNumber(static_cast<float>(m_nowDear), {});
    m_currentLabelUI->SetAlign(TextAlign::Center);
    // A card whose value did not move gets no pop.
    if (m_nowDear != m_oldDear) m_numberPopUI->Play();
}

void ResultCardItemUI::SetDisp(const Ptr<CardData>& card, u32 gain) {
    SetActive(static_cast<bool>(card));
    if (!card) return;
    // Feeds the choice of the cell that carries the gauge sound, so a full card, which has no
    // count-up, must report 0.
    m_addDear = card->IsDearMax() ? 0 : gain;
    m_cardIconUI->SetDisp(card);
    m_dearUI->SetDisp(*card, gain);
}

void ExpeditionResultUI::Init() {
    // Both OnCreate and UpdateDisp call this, whichever comes first, and the cells are created
    // only once.
    if (std::exchange(m_isInit, true)) return;
    m_cells = m_containerUI.Instantiate<ResultCardItemUI>(PARTY_SIZE);
}

void ExpeditionResultUI::UpdateDisp(const ExpeditionData& data) {
    Init();
    const u32 gain = data.Dear();
    const PtrList<CardData> cards = data.CardList();
    // Picks the cards that this gain fills: with a gain of 10 and a maximum of 100, 95 is in,
    // while 80 and a card already at 100 are not.
    m_dearMaxCardList = FindAll(NotNull(cards), [gain](const Ptr<CardData>& card) {
        return card->IsNotDearMax() && u64{card->Dear()} + gain >= card->DearMax();
    });
    m_dearLabelUI->SetText(FormatWith(SYSTEM_TEXT_ID::COMMON_PLUS, gain));
    // Reads the unfiltered list, so an empty slot keeps its place. Slots past its end give null,
    // which hides the cell.
    for (int i = 0; i < PARTY_SIZE; ++i) m_cells[i]->SetDisp(ElementAtOrDefault(cards, i), gain);
}

void ExpeditionResultUI::Play(const ExpeditionData& data, Action<> next) {
    if (!data.IsPlayDearEffect()) return next();
    m_isCompleted = false;
    PlayDearSequence(Weak(this, [this] { m_isCompleted = true; }));
    m_okButtonUI->mReleased = Weak(this, [this, next] {
        // The first press during the count-up only finishes it. Once the count-up is over, by
        // itself or by that press, the next press goes on to the dialogs.
        if (!m_isCompleted) return Complete();
        m_okButtonUI->mReleased = {};
        OpenDearMaxDialog(next);
    });
}

void ExpeditionResultUI::PlayDearSequence(Action<> next) {
    if (m_isCompleted) return next();
    u32 most = 0;
    for (const Ref<ResultCardItemUI>& cell : m_cells)
        if (cell->IsActiveSelf()) most = std::max(most, cell->AddDear());
    m_dearSequence.Kill();
    TweenSequence sequence = Tweens::Sequence();
    bool isGaugeSeTaken = false;
    for (const Ref<ResultCardItemUI>& cell : m_cells) {
        if (!cell->IsActiveSelf()) continue;
        // One cell alone plays the gauge sound, the first with the largest gain. For gains of 0,
        // 30 and 30 it is the second, and if all are 0 there is none.
        const bool isGaugeSe = most != 0 && !isGaugeSeTaken && cell->AddDear() == most;
        isGaugeSeTaken = isGaugeSeTaken || isGaugeSe;
        // A card that was full gives a null tween and is left out. The others are inserted at the
        // same time and so count together.
        if (const Tween count =
                cell->GetDearSequence(Weak(this, &ExpeditionResultUI::PlayDearMaxSe), isGaugeSe))
            sequence.Insert(m_dearTweenDelay, count);
    }
    m_dearSequence = sequence.SetUnscaled().OnComplete(std::move(next)).Play();
}

void ExpeditionResultUI::PlayDearMaxSe() {
    // Several cards may fill at nearly the same moment, so further calls are dropped until
    // m_sePlayTime has passed.
    if (std::exchange(m_isPlayDearMaxSe, true)) return;
    SeTypeExt::Play(m_dearMaxSeType);
    CallWaitForSeconds(m_sePlayTime, Weak(this, [this] { m_isPlayDearMaxSe = false; }));
}

void ExpeditionResultUI::Complete() {
    // Killed first, so that no later step can overwrite the final values set below.
    m_dearSequence.Kill();
    m_isCompleted = true;
    for (const Ref<ResultCardItemUI>& cell : m_cells)
        if (cell->IsActiveSelf()) cell->Complete();
}

void ExpeditionResultUI::OpenDearMaxDialog(Action<> next) {
    // The dialogs open one after another, each waiting for the one before to finish. With no card
    // newly full, the task goes straight to its end.
    SingleTask task;
    for (const Ptr<CardData>& card : m_dearMaxCardList)
        task.Add("dearMax",
                 Weak(this, [this, card](Action<> done) { m_dearMaxUI->Open(card, std::move(done)); }));
    task.Play([next] {
        VoicePlayer::Stop();
        next();
    });
}

} // namespace kelm::expedition
