/*
 * Runs the choice of a favourite idol as a chain of steps: question, request, tutorial texts, card
 * animation, card dialog, then the change to the produce scene. SelectTask builds the chain once
 * and plays it again for later attempts, so the steps read their input from a shared Choice that
 * is refilled before each play. SelectEffectTask works the same way with its own State, fed with
 * the card list that an earlier step stored. Each step goes on only by calling `next`. In the
 * tutorial the question, the request and the animation are skipped, and the dialog goes on without
 * a press of OK.
 */
#include "cards/idol_detail/select_task.h"

#include "content/bundles/card_image_loader.h"
#include "content/sound/se_player.h"
#include "content/sound/sound_controller.h"
#include "core/kelm_tester.h"
#include "core/list_helpers.h"
#include "core/scene/frame_wait_utils.h"
#include "core/scene/template_copies.h"
#include "core/sequence.h"
#include "doors/produce_scene.h"
#include "master/cards/card.h"
#include "master/charas/chara.h"
#include "master/texts/dialog_text.h"
#include "model3d/background/three_d_background_scene.h"
#include "platform/scene/random.h"
#include "platform/widgets/grid.h"
#include "ui/buttons/button_event.h"
#include "ui/cards/card_presentation.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/icons/card_icon.h"
#include "ui/popups/card_detail.h"
#include "ui/tutorial/tutorial_message.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_costume_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_tutorial_flag.h"

namespace kelm::idol_detail {

Ptr<CardMst> FirstCardPreview(u32 charaId) {
    // All three conditions must hold in one card; where several match, the order of the table
    // decides.
    return FirstOrDefault(CardTable::List(), [charaId](const Ptr<CardMst>& card) {
        return card->FirstDischargeFlag() == 1 && card->CharaId() == charaId && card->Rarity() == RARITY::R;
    });
}

PtrList<CardData> CreateFirstCardList(const PtrList<CardData>& owned, const List<u64>& mainDeck) {
    // A stable sort by "is not the k-th deck card", k = 0 to 4 in turn, leaves the deck's cards in deck order
    // ahead of the rest.
    PtrList<CardData> sorted = owned;
    // The passes run from the last deck slot down to the first, because each pass puts its card
    // ahead of those moved before it. With owned cards A B C D and the deck C, A, the pass for A
    // leaves A B C D and the pass for C gives C A B D. An empty deck starts at k = -1, so the
    // owned order stays.
    for (int k = std::min<int>(mainDeck.Count(), 5) - 1; k >= 0; --k)
        std::stable_sort(sorted.begin(), sorted.end(), [&](const Ptr<CardData>& a, const Ptr<CardData>& b) {
            return a->UniqId() == mainDeck[k] && b->UniqId() != mainDeck[k];
        });
    // The check keeps a shorter list from being grown with null cards.
    if (sorted.size() > 6) sorted.resize(6);
    return sorted;
}

void SelectEffectTask::Play(PtrList<CardData> cardList, Action<> onCompleted) {
    // The list goes into the shared state before the chain starts, since the steps look it up
    // there while they run.
    m_state->cardList = std::move(cardList);
    // The chain must be built only once: a second Build would add the same steps again and show
    // each card twice.
    if (!std::exchange(m_isInit, true)) Build();
    m_task.Play(std::move(onCompleted));
}

void SelectEffectTask::Build() {
    static constexpr int MAX_CARDS = 6;
    // The steps capture this pointer and the scene references by value, not `this`, so they don't
    // depend on where the task object lives.
    const Ptr<State> state = m_state;
    // Card `index` of the list appears through `player`, with its sound; a list that is shorter skips it.
    const auto appear = [state](Ref<CardAnimePlayer> player, int index) {
        return [state, player, index](Action<> next) {
            // The index is checked when the step runs, not when it is built, because the list may
            // have another length on each play.
            if (index >= state->cardList.Count()) return next();
            // The sound of the card before is cut off first, so that two appearance sounds don't
            // overlap.
            state->seController.Stop();
            state->seController = SeTypeExt::Play(SeType::UNIT_APPEAR_AFTER_CARD);
            player->Play(state->cardList[index], std::move(next));
        };
    };
    // The images are requested first, and `next` goes to the loader, so the first card waits for
    // its answer.
    m_task.Add([state](Action<> next) {
        PtrList<CardData> first = state->cardList;
        if (first.size() > MAX_CARDS) first.resize(MAX_CARDS);
        LoadCardImageTask::Play(true, false, first, std::move(next));
    });
    m_task.Add(appear(m_rAnime, 0));
    // The dimming starts between the large card and the others, and the last step takes it away,
    // even when the list has a single card.
    m_task.Add([fade = m_nAnimeFadeUI](Action<> next) {
        SetActiveIfNotNull(fade, true);
        next();
    });
    // Cards 1 to 5 share one player and so appear in turn, with a wait for the end of the frame
    // after each. With three cards, i = 1 and 2 play and wait, while 3 to 5 pass straight through.
    for (int i = 1; i < MAX_CARDS; ++i) {
        m_task.Add(appear(m_nAnime, i));
        m_task.Add([state, owner = m_sceneObject, i](Action<> next) {
            if (i >= state->cardList.Count()) return next();
            FrameWaitUtils::CallWaitForEndOfFrame(owner, std::move(next));
        });
    }
    m_task.Add([state, fade = m_nAnimeFadeUI](Action<> next) {
        state->seController.Stop();
        SetActiveIfNotNull(fade, false);
        next();
    });
}

KELM_COMPONENT(InitCardUI)

void InitCardUI::Init() {
    // Open calls this each time, but the icons are made once and then reused.
    if (std::exchange(m_isInit, true)) return;
    m_cardIconUIList = KelmUtils::Instantiates(m_cardIconUIContainer, m_max);
    m_gridUI->Reposition();
}

void InitCardUI::Open(const PtrList<CardData>& cardList, Action<> onCompleted) {
    Init();
    SeTypeExt::Play(SeType::EXPEDITION_END);
    // In the tutorial the opened dialog itself goes on to the next step. The lambda holds its own
    // copy of `onCompleted`, which is why the parameter can still be moved to the OK button below.
    m_uiDialog->Open([onCompleted] {
        if (KelmTester::IsTutorial()) onCompleted();
    });
    // Icons without a card are hidden rather than destroyed, as a later opening may need them:
    // four cards and six icons leave the last two off.
    for (int k = 0; k < m_cardIconUIList.Count(); ++k) {
        const Ref<UICardIconSimple>& icon = m_cardIconUIList[k];
        icon->SetActive(k < cardList.Count());
        if (k >= cardList.Count()) continue;
        const Ptr<CardData> card = cardList[k];
        icon->SetDisp(card);
        // Card and list are captured by value, because the tap comes after the caller's reference
        // may have ended.
        icon->mReleasedOrHold = Weak(this, [this, card, cardList](const Ptr<CardData>&) {
            CardDetailUI::OpenFromCardData(card, cardList, GetSceneObject(), false, true);
        });
    }
    m_okButtonUI->mReleased = std::move(onCompleted);
}

void InitCardUI::Close(Action<> onCompleted) {
    m_uiDialog->Close(std::move(onCompleted));
}

void SelectTask::Play(const Ptr<CharaData>& chara, Action<> onCompleted) {
    using enum TUTORIAL_TEXT_ID;
    PlayImpl({.m_charaData = chara,
              .m_dialogTextId = DIALOG_TEXT_ID::IDOL_DETAIL_SELECT_FAVORITE,
              .m_tutorialTextIdList = {CHARA_SELECT_201, CHARA_SELECT_202, CHARA_SELECT_203}},
             std::move(onCompleted));
}

Ptr<CharaData> DrawFavoriteAtRandom() {
    const CharaTable::Rows& pool = CharaTable::MainList();
    if (pool.empty()) return nullptr;
    // The drawn number is used directly as an index, so the count has to be an excluded upper
    // bound.
    return New<CharaData>(*pool[Random::Range(0, pool.Count())]);
}

void SelectTask::PlayAtRandom(Action<> onCompleted) {
    const Ptr<CharaData> chara = DrawFavoriteAtRandom();
    // Without an idol nothing starts: the playing flag and the last choice stay untouched, and
    // `onCompleted` isn't run.
    if (!chara) return;
    using enum TUTORIAL_TEXT_ID;
    PlayImpl({.m_charaData = chara,
              .m_dialogTextId = DIALOG_TEXT_ID::IDOL_DETAIL_SELECT_FAVORITE_AT_RANDOM,
              .m_tutorialTextIdList = {CHARA_SELECT_301, CHARA_SELECT_302, CHARA_SELECT_303}},
             std::move(onCompleted));
}

void SelectTask::PlayImpl(Choice choice, Action<> onCompleted) {
    *m_choice = std::move(choice);
    *m_isPlaying = true;
    // The steps hold the same pointers as this object, so the values above are assigned through
    // them; putting new pointers in their place would leave the steps reading an old choice.
    if (!m_task) {
        m_task.emplace();
        const auto c = m_choice;
        const auto isPlaying = m_isPlaying;
        m_task->Add([c, isPlaying](Action<> next) {
            if (KelmTester::IsTutorial()) return next();
            // Cancelling clears the flag and never calls `next`, so no later step of this attempt
            // runs.
            OpenOkCancel(FormatMessage(c->m_dialogTextId, c->m_charaData->FullName()), next,
                         [isPlaying] { *isPlaying = false; });
        });
        m_task->Add([c](Action<> next) {
            if (KelmTester::IsTutorial()) return next();
            MngTutorialFlag::SendTutorialSelectFavoriteChara(c->m_charaData->Id(), next);
        });
        // The cards are read only after the request step has gone on, and kept in the choice for
        // the animation and the dialog.
        m_task->Add([c](Action<> next) {
            c->m_cardList =
                CreateFirstCardList(MngCardData::List(), MngDeckData::MainDeckData()->CardUniqIdList());
            TutorialMessageTask messages;
            for (const TUTORIAL_TEXT_ID id : c->m_tutorialTextIdList) messages.Add(id);
            messages.Play(next);
        });
        // The step owns a copy of the effect; `mutable` lets that copy build its chain on the
        // first run and remember it.
        m_task->Add([c, effect = m_selectEffectTask](Action<> next) mutable {
            if (KelmTester::IsTutorial()) return next();
            effect.Play(c->m_cardList, next);
        });
        m_task->Add([c, dialog = m_initCardUI](Action<> next) { dialog->Open(c->m_cardList, next); });
        // The playing flag is left true here, so IsPlaying still holds while the scene changes.
        m_task->Add([](Action<> next) {
            MngCostumeData::ClearNewList();
            ThreeDBackgroundScene::Recreate();
            ProduceDoor::SendAndLoadWithFade(ProduceSceneState::TOP, true, false);
            next();
        });
    }
    m_task->Play(std::move(onCompleted));
}

} // namespace kelm::idol_detail
