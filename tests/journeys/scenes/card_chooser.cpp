/*
 * A scene of buttons that each open a chooser in a different way and report the outcome in an info
 * bar. DoLoadContent gives every button its handler. Changing the unit goes through LoadEditMode,
 * which is handed Say for the answer. Choosing for another screen goes through Choose, which hides
 * this scene while the list is up and shows it again afterwards. The recommendation panel belongs
 * to this scene and replaces nothing.
 */
#include "app/scene_base.h"
#include "app/scene_loader.h"
#include "cards/card_list/recommend_edit_ui.h"
#include "doors/card_list_scene.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/info_bar.h"
#include "userdata/cards/card_data.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_deck_data.h"

namespace kelm {

/// Opens the card list in the ways that the screens still to come will: to change a member of the unit, to
/// choose a card for another screen, and in the unit's tutorial.
class CardChooser : public SceneBase {
    static void Say(const Ptr<CardData>& card) {
        // An invalid card is the answer for a removal, so it is tested before its name is asked
        // for.
        InfoBarUI::Open(IsInvalid(card) ? string("Removed") : "Chose " + card->CardName());
    }

    void DoLoadContent(Action<> onCompleted) override {
        const auto edit = [this](CardListDoor::EditMode mode) {
            // The mode is copied into the handler, which runs long after the call that made it has
            // returned.
            return Weak(this, [this, mode] { CardListDoor::LoadEditMode(this, mode, &CardChooser::Say); });
        };
        // Read once, as the content loads, and shared by the handlers below, which do not ask
        // again when pressed.
        const Ptr<CardData> centre = MngDeckData::CenterCardData();
        m_changeButtonUI->mReleased = edit({.canRemove = true,
                                            .positionType = POSITION_TYPE::CENTER,
                                            .beforeCardData = centre,
                                            .isDispBestPositionIcon = true});
        // The slot is empty: there is nothing to remove, though removing is allowed.
        m_emptySlotButtonUI->mReleased = edit({.canRemove = true,
                                               .positionType = POSITION_TYPE::LEFT_SIDE,
                                               .beforeCardData = CardData::DUMMY()});
        m_tutorialButtonUI->mReleased = edit({.isTutorialDeckEdit = true, .beforeCardData = centre});
        // Only the cards of the unit: the tutorial finds none to put in.
        m_noTargetButtonUI->mReleased =
            edit({.isTutorialDeckEdit = true,
                  .cardList = FindAll(MngCardData::List(), &CardData::IsAnyDeckMain),
                  .beforeCardData = centre});
        m_chooseButtonUI->mReleased =
            Weak(this, [this] { Choose([](const Ptr<CardData>& card) { return !card->IsAnyDeckMain(); }); });
        // Refuses every card, to show the list with nothing to choose from.
        m_chooseNoneButtonUI->mReleased =
            Weak(this, [this] { Choose([](const Ptr<CardData>&) { return false; }); });
        m_recommendButtonUI->mReleased = Weak(this, [this] {
            // Opens with only the parameter set. Data with the same three values would be reported
            // as "Recommend NONE DANCE NONE".
            m_recommendEditUI->Open({UNIT_TYPE::NONE, PARAM_TYPE::DANCE, POSITION_PATTERN_TYPE::NONE},
                                    [](const RecommendEditData& data) {
                                        InfoBarUI::Open(fmt::format("Recommend {} {} {}",
                                                                    EnumName(data.m_unitType),
                                                                    EnumName(data.m_paramType),
                                                                    EnumName(data.m_positionPatternType)));
                                    });
        });
        // Comes last, so that no button is without its handler once loading counts as done.
        onCompleted();
    }

    /// For another screen, such as a mix, which takes the cards that `condition` accepts.
    void Choose(CardListSceneData::CardTest condition) {
        // Both ways out of the list, with a card or without, end here, so neither can leave this
        // scene hidden.
        const Action<> back = Weak(this, [this] {
            SceneTypeExt::Unload(SceneType::CardListScene);
            SetActive(true);
        });
        // These values go by position, not by name as in DoLoadContent, so a field added in the
        // middle of CardListSceneData would shift those after it. This scene is hidden by the last
        // argument, a callback, and not before the call.
        CardListDoor::LoadAdditive({false, false, CardListPageTitleType::MIX, std::nullopt,
                                    "No card can be mixed.", std::move(condition), false, true, false, false,
                                    [](const Ptr<CardData>& card) { return card->IsLock(); },
                                    [back](const Ref<SceneNode>&, const Ptr<CardData>& card) {
                                        // The list is unloaded and this scene active again before
                                        // the bar opens. Leaving without a card opens no bar.
                                        back();
                                        Say(card);
                                    },
                                    [back](const Ref<SceneNode>&) { back(); }},
                                   Weak(this, [this] { SetActive(false); }));
    }

    // DoLoadContent uses all of these, so they have to be filled before it runs. A new one goes
    // into KELM_FIELDS as well.
    Ref<UIButtonEvent> m_changeButtonUI, m_emptySlotButtonUI, m_tutorialButtonUI, m_noTargetButtonUI,
        m_chooseButtonUI, m_chooseNoneButtonUI, m_recommendButtonUI;
    Ref<card_list::RecommendEditUI> m_recommendEditUI;
    KELM_FIELDS(m_changeButtonUI, m_emptySlotButtonUI, m_tutorialButtonUI, m_noTargetButtonUI,
                m_chooseButtonUI, m_chooseNoneButtonUI, m_recommendButtonUI, m_recommendEditUI)
};
KELM_COMPONENT(CardChooser)

} // namespace kelm
