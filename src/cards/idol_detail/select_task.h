#pragma once

#include "content/sound/sound_controller.h"
#include "core/enums/dialog_text_id.h"
#include "core/enums/tutorial_text_id.h"
#include "core/scene/cachable_behaviour.h"
#include "core/task.h"
#include "userdata/cards/card_data.h"
#include "userdata/cards/chara_data.h"

namespace kelm {
class CardAnimePlayer;
class Grid;
class UIButtonEvent;
class UICardIconSimple;
class UIDialog;
} // namespace kelm

namespace kelm::idol_detail {

/// The first card that she brings, of rarity R, which her page previews; null for none.
Ptr<CardMst> FirstCardPreview(u32 charaId);

/// The main deck's cards first, in deck order, then the other owned cards in their order; at most six.
PtrList<CardData> CreateFirstCardList(const PtrList<CardData>& owned, const List<u64>& mainDeck);

/// An idol for the favourite, drawn evenly from the main idols who have been released, in the table's
/// order; null when there is none.
Ptr<CharaData> DrawFavoriteAtRandom();

/// The player's first cards, shown once the favourite is chosen: the centre card large, then the other five.
class SelectEffectTask {
public:
    /// The chain is made on the first play and played again after.
    void Play(PtrList<CardData> cardList, Action<> onCompleted);

private:
    /// What the steps read: that of the latest run.
    struct State {
        PtrList<CardData> cardList;
        /// The appearance sound now playing.
        SoundController seController;
    };

    void Build();

    /// The scene object whose frames the five wait for.
    Ref<SceneNode> m_sceneObject;
    Ref<CardAnimePlayer> m_nAnime, m_rAnime;
    /// Dims the screen behind the five.
    Ref<SceneNode> m_nAnimeFadeUI;
    Ptr<State> m_state = New<State>();
    SingleTaskReusable m_task;
    bool m_isInit = false;
    KELM_FIELDS(m_sceneObject, m_nAnime, m_rAnime, m_nAnimeFadeUI)
};

/// The dialog of the player's first cards; OK goes on.
class InitCardUI : public CachableBehaviour {
public:
    /// `onCompleted` runs on OK; the dialog stays open for the next screen.
    void Open(const PtrList<CardData>& cardList, Action<> onCompleted);
    void Close(Action<> onCompleted = {});

private:
    void Init();

    Ref<UIDialog> m_uiDialog;
    Ref<UICardIconSimple> m_cardIconUIContainer;
    /// Lays out the icons, which are made on the first opening.
    Ref<Grid> m_gridUI;
    Ref<UIButtonEvent> m_okButtonUI;
    int m_max = 6;
    List<Ref<UICardIconSimple>> m_cardIconUIList;
    bool m_isInit = false;
    KELM_FIELDS(m_uiDialog, m_cardIconUIContainer, m_gridUI, m_okButtonUI, m_max)
};

/// Makes an idol the favourite, after asking: the request, the first cards, and the way to the produce top.
class SelectTask {
public:
    void Play(const Ptr<CharaData>& chara, Action<> onCompleted = {});
    /// `Play` for an idol drawn by `DrawFavoriteAtRandom`, worded as fate's choice.
    void PlayAtRandom(Action<> onCompleted = {});

    /// From the question until the produce top replaces the scene.
    bool IsPlaying() const { return *m_isPlaying; }

private:
    /// What the steps read: that of the latest attempt, shared with them.
    struct Choice {
        Ptr<CharaData> m_charaData{};
        DIALOG_TEXT_ID m_dialogTextId = DIALOG_TEXT_ID::None;
        List<TUTORIAL_TEXT_ID> m_tutorialTextIdList{};
        PtrList<CardData> m_cardList{};
    };
    void PlayImpl(Choice choice, Action<> onCompleted);

    SelectEffectTask m_selectEffectTask;
    Ref<InitCardUI> m_initCardUI;
    std::shared_ptr<Choice> m_choice = std::make_shared<Choice>();
    std::shared_ptr<bool> m_isPlaying = std::make_shared<bool>(false);
    optional<SingleTaskReusable> m_task;
    KELM_FIELDS(m_selectEffectTask, m_initCardUI)
};

} // namespace kelm::idol_detail
