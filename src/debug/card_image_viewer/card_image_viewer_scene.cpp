// Shows every card's picture, one at a time and at the size of the card view, plain or awakened, to check
// them all.

#include "app/fade_manager.h"
#include "app/scene_base.h"
#include "core/scene/mathf_utils.h"
#include "core/strings.h"
#include "doors/developer_scenes.h"
#include "master/cards/card.h"
#include "master/master_manager.h"
#include "platform/widgets/label.h"
#include "ui/buttons/button_event.h"
#include "ui/images/card_image.h"

namespace kelm::test_card_image {

class CardImageViewer : public CachableBehaviour {
    void OnCreate() override {
        m_leftArrowUI->mReleased = Weak(this, [this] { Show(m_index - 1); });
        m_rightArrowUI->mReleased = Weak(this, [this] { Show(m_index + 1); });
        m_awakeButtonUI->mReleased = Weak(this, [this] {
            m_isAwaked = !m_isAwaked;
            Show(m_index);
        });
        m_returnButtonUI->mReleased = [] { DeveloperDoors::testStart.LoadByType(); };
        // The cards come with the downloaded tables, which the bundles bring.
        SceneBase::GetBootTask().Play(Weak(this, [this] {
            MasterManager::LoadAll(Weak(this, [this] {
                m_cards = CardTable::List();
                std::ranges::stable_sort(m_cards, {}, &CardMst::CardId);
                Show(0);
                FadeManager::FadeIn();
            }));
        }));
    }

    /// Goes round from the last to the first, and back.
    void Show(int index) {
        if (m_cards.empty()) return m_nameLabelUI->SetText("No cards");
        m_index = MathfUtils::Wrap(index, 0, m_cards.Count());
        const Ptr<CardMst>& card = m_cards[m_index];
        m_nameLabelUI->SetText(fmt::format("{}{}   {} / {}", card->CardName(),
                                           m_isAwaked ? " (awakened)" : "", m_index + 1, m_cards.Count()));
        m_cardImageUI->SetDisp(card, m_isAwaked);
    }

    Ref<UICardImage> m_cardImageUI;
    Ref<Label> m_nameLabelUI;
    Ref<UIButtonEvent> m_leftArrowUI, m_rightArrowUI, m_awakeButtonUI, m_returnButtonUI;
    List<Ptr<CardMst>> m_cards;
    int m_index = 0;
    bool m_isAwaked = false;
    KELM_FIELDS(m_cardImageUI, m_nameLabelUI, m_leftArrowUI, m_rightArrowUI, m_awakeButtonUI,
                m_returnButtonUI)
};
KELM_COMPONENT(CardImageViewer)

} // namespace kelm::test_card_image
