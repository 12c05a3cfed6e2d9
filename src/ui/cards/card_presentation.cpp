/*
 * Brings a card on with its animation, and previews a card from the album. The player runs a chain
 * of steps in which each starts the next: raise the loading flag, load, show the picture, lower
 * the flag, animate. The preview keeps the current card and its list as state; opening and paging
 * both replace the card, then wire the buttons and redraw from it, and closing drops it.
 */
#include "ui/cards/card_presentation.h"

#include "content/bundles/card_image_loader.h"
#include "content/sound/jingle_player.h"
#include "core/kelm_utils.h"
#include "core/task.h"
#include "master/cards/card.h"
#include "platform/widgets/label.h"
#include "ui/cards/story_list.h"
#include "ui/dialogs/dialog.h"
#include "ui/effects/animation_players.h"
#include "ui/images/card_image.h"
#include "ui/popups/card_view.h"
#include "userdata/album/card_album_data.h"
#include "userdata/cards/card_data.h"
#include "userdata/managers/mng_card_album_data.h"

namespace kelm {

KELM_COMPONENT(CardAnimePlayer)
KELM_COMPONENT(CardCheckUI)

void CardAnimePlayer::OnCreate() {
    // The picture may be hidden at this time, so the search includes inactive children.
    m_cardImageUI = GetComponentInChildren<UICardImage>(true);
    m_animePlayer = GetComponent<AnimePlayer>();
}

void CardAnimePlayer::Ready() {
    m_animePlayer->Ready();
}

void CardAnimePlayer::Play(const Ptr<CardData>& card, Action<> onLoaded, Action<> onCompleted) {
    Ready();
    SingleTask task;
    task.Add([](Action<> next) {
        // The flag is static and shared by all players; it is a plain switch and not a count of
        // loads.
        m_isLoading = true;
        next();
    });
    // onLoaded runs before next, so the caller can prepare the scene while the new picture is not
    // yet on it.
    task.Add([card, onLoaded](Action<> next) {
        LoadCardImageTask::Play(true, false, {card}, [onLoaded, next] {
            onLoaded();
            next();
        });
    });
    // next is handed to the image, so the loading flag stays up until the picture has been set and
    // not just loaded.
    task.Add(Weak(this, [this, card](Action<> next) { m_cardImageUI->SetDisp(card, next); }));
    task.Add([](Action<> next) {
        m_isLoading = false;
        next();
    });
    task.Add(Weak(this, [this](Action<> next) {
        // The jingle starts inside this step so that it begins together with the animation, not
        // with the load. With NONE there is no controller, and so nothing to stop afterwards.
        const optional<SoundController> jingle =
            m_jingleType == JingleType::NONE ? std::nullopt : optional(JingleTypeExt::Play(m_jingleType));
        m_animePlayer->Play([jingle, next] {
            if (jingle) jingle->Stop();
            next();
        });
    }));
    task.Play(std::move(onCompleted));
}

bool CardAnimePlayer::IsLoading() {
    return m_isLoading;
}

void CardAnimePlayer::Clear() {
    // A run that is dropped midway does not reach the step that lowers the flag, which would leave
    // the indicator on.
    m_isLoading = false;
}

void CardCheckUI::Open(const Ref<SceneNode>& caller, const Ptr<CardMst>& cardMst,
                       PtrList<CardMst> cardMstList, Action<> onCompleted) {
    m_uiDialog->Open();
    m_caller = caller;
    m_cardMst = cardMst;
    m_cardMstList = std::move(cardMstList);
    RegisterEvent();
    UpdateDisp();
}

// The handlers read m_cardMst when they are tapped and do not capture a card, so after paging they
// open the illustration of the card now shown.
void CardCheckUI::RegisterEvent() {
    const Action<> close = Weak(this, &CardCheckUI::Close);
    m_uiDialog->SetBackEvent(close);
    m_fadeUI->mReleased = m_closeButtonUI->mReleased = close;
    m_leftArrowUI->mReleased = Weak(this, [this] { Page(-1); });
    m_rightArrowUI->mReleased = Weak(this, [this] { Page(1); });
    m_normalImageUI->Button()->mReleased =
        Weak(this, [this] { CardViewUI::Open(m_caller, m_cardMst, false); });
    m_awakedImageUI->Button()->mReleased =
        Weak(this, [this] { CardViewUI::Open(m_caller, m_cardMst, true); });
    for (const Ref<StoryListUIBase>& list : StoryLists())
        list->mReleased = Weak(this, [this](const Ptr<CardMemorialData>& story) { mReleased(story); });
}

std::array<Ref<StoryListUIBase>, 3> CardCheckUI::StoryLists() const {
    return {m_storyListNUI, m_storyListSRUI, m_storyListSSRUI};
}

void CardCheckUI::UpdateDisp() {
    // There is no card before the first Open or after Close, and an update that arrives then does
    // nothing.
    if (!m_cardMst) return;
    const u32 id = m_cardMst->CardId();
    const PtrList<CardAlbumData>& album = MngCardAlbumData::List();
    const bool isOwned = Any(album, [id](const auto& entry) { return entry->CardId() == id; });
    const bool isAwaked =
        Any(album, [id](const auto& entry) { return entry->CardId() == id && entry->IsAwaked(); });
    // Both pictures are given the card below even when hidden here. An awakened entry is also an
    // owned one, so the awakened picture does not appear without the normal one.
    m_normalImageUI->SetActive(isOwned);
    m_awakedImageUI->SetActive(isAwaked);
    m_normalImageUI->SetDisp(m_cardMst, false);
    m_awakedImageUI->SetDisp(m_cardMst, true);
    m_titleLabelUI->SetText(m_cardMst->CardName());
    for (const Ref<StoryListUIBase>& list : StoryLists()) list->SetDisp(m_cardMst);
    const bool canPage = KelmUtils::CanPaging(m_cardMstList);
    m_leftArrowUI->SetActive(canPage);
    m_rightArrowUI->SetActive(canPage);
}

void CardCheckUI::Page(int offset) {
    const int count = m_cardMstList.Count();
    // Also keeps the remainder below from dividing by zero.
    if (count == 0) return;
    // A card missing from the list counts as standing just before its first.
    const int index =
        FindIndex(m_cardMstList, [id = m_cardMst->CardId()](const auto& mst) { return mst->CardId() == id; });
    // Adding count keeps the sum from going negative at the left end: with three cards, going back
    // from index 0 gives (0 - 1 + 3) % 3 = 2, and going on from index 2 gives (2 + 1 + 3) % 3 = 0.
    m_cardMst = m_cardMstList[(index + offset + count) % count];
    RegisterEvent();
    UpdateDisp();
}

void CardCheckUI::Close() {
    m_cardMst = nullptr;
    m_uiDialog->Close();
}

} // namespace kelm
