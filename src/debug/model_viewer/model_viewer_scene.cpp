// Shows each card's idol as a 3D model in the card's outfit, turning on the spot, to check the models, their
// outfits and their springs. The developer's profiler hangs at the top right.

#include "app/fade_manager.h"
#include "app/scene_base.h"
#include "core/scene/mathf_utils.h"
#include "core/scene/template_copies.h"
#include "core/strings.h"
#include "core/task.h"
#include "doors/developer_scenes.h"
#include "master/cards/card.h"
#include "master/master_manager.h"
#include "model3d/idol/idol_model.h"
#include "model3d/idol/idol_model_ext.h"
#include "model3d/idol/idol_model_manager.h"
#include "platform/scene/time.h"
#include "platform/widgets/label.h"
#include "ui/buttons/button_event.h"
#include "userdata/cards/card_data.h"

namespace kelm::test_model {

class ModelViewer : public CachableBehaviour {
    void OnCreate() override {
        m_leftArrowUI->mReleased = Weak(this, [this] { Show(m_index - 1); });
        m_rightArrowUI->mReleased = Weak(this, [this] { Show(m_index + 1); });
        m_returnButtonUI->mReleased = [] { DeveloperDoors::testStart.LoadByType(); };
        // The cards come with the downloaded tables, which the bundles bring.
        SceneBase::GetBootTask().Play(Weak(this, [this] {
            MasterManager::LoadAll(Weak(this, [this] {
                for (const Ptr<CardMst>& card : CardTable::List())
                    if (card->RivalFlag() == 0) m_cards.push_back(card);
                std::ranges::stable_sort(m_cards, {}, &CardMst::CardId);
                Show(0);
                FadeManager::FadeIn();
            }));
        }));
    }

    /// She turns at `m_turnSpeed` degrees a second, in real time.
    void OnUpdate() override {
        m_turntable->SetLocalEulerAngleY(m_turntable->LocalEulerAngles().y +
                                         m_turnSpeed * Time::UnscaledDeltaTime());
    }

    /// Goes round from the last to the first, and back. A build that a later one overtakes is dropped.
    void Show(int index) {
        if (m_cards.empty()) return m_nameLabelUI->SetText("No cards");
        m_index = MathfUtils::Wrap(index, 0, m_cards.Count());
        const Ptr<CardMst>& card = m_cards[m_index];
        m_nameLabelUI->SetText(fmt::format("{}   {} / {}", card->CardName(), m_index + 1, m_cards.Count()));
        const u32 build = ++m_buildNumber;
        const auto cardData = New<CardData>(card->CardId());
        SingleTask task;
        if (const Ref<IdolModelManager> old = std::exchange(m_idolModelMng, nullptr))
            task.Add("dispose", [old](Action<> next) { old ? old->Dispose({}, next) : next(); });
        task.Add("build", Weak(this, [this, build, cardData](Action<> next) {
                     if (build != m_buildNumber) return next();
                     m_idolModelMng = KelmUtils::CreateChild(m_turntable, m_idolModelMngTemplate);
                     m_idolModelMng->SetActive(true);
                     IdolModelManagerExt::CreateForMenuScene(
                         *m_idolModelMng, *cardData, true, next,
                         [](const Ref<IdolModel>& idol) { idol->SetIsIgnoreTimeScale(true); });
                 }));
        task.Play("ModelViewer.Show", {});
    }

    Ref<Transform> m_turntable;
    Ref<IdolModelManager> m_idolModelMngTemplate;
    Ref<Label> m_nameLabelUI;
    Ref<UIButtonEvent> m_leftArrowUI, m_rightArrowUI, m_returnButtonUI;
    float m_turnSpeed = 20;
    Ref<IdolModelManager> m_idolModelMng;
    List<Ptr<CardMst>> m_cards;
    int m_index = 0;
    u32 m_buildNumber = 0;
    KELM_FIELDS(m_turntable, m_idolModelMngTemplate, m_nameLabelUI, m_leftArrowUI, m_rightArrowUI,
                m_returnButtonUI, m_turnSpeed)
};
KELM_COMPONENT(ModelViewer)

} // namespace kelm::test_model
