#include "produce/live_result/param_info_ui.h"

#include "ui/text/label_ext.h"
#include "userdata/quests/live_result_records.h"

namespace kelm::live_result {

KELM_COMPONENT(ParamInfoUI)

void ParamInfoUI::SetDisp(const QuestLiveResultData& rewards) {
    const Ptr<StarData> stars = rewards.StarData();
    const u32 values[] = {stars->VocalStar(),   stars->DanceStar(), stars->StyleStar(), rewards.CardNumber(),
                          rewards.ItemNumber(), rewards.Dear(),     rewards.FanNumber()};
    for (size_t i = 0; i < std::size(values); ++i) {
        m_labels[i]->SetText(SYSTEM_TEXT_ID::COMMON_PLUS, values[i]);
        m_labels[i]->SetAlpha(0);
    }
    m_baseUI->SetLocalPosition({m_moveFrom, 9999, 0});
}

TweenSequence ParamInfoUI::GetSequence() {
    const auto slide = [this](float x) { m_baseUI->SetLocalPosition({x, 0, 0}); };
    const TweenSequence sequence = Tweens::Sequence().Append(
        TweenUtils::To(this, slide, m_moveFrom, m_moveTo, m_moveDuration).SetEase(m_moveEase));
    for (int i = 0; i < m_labels.Count(); ++i) {
        const auto pop = [this, label = m_labels[i]](float t) {
            label->SetAlpha(t);
            label->SetLocalPositionY(m_offsetY * (1 - t));
        };
        const float at = m_moveInterval + i * m_atPosition;
        sequence.Insert(at, TweenUtils::To(this, pop, 0, 1, m_duration).OnStart(Weak(this, [this] {
            m_moveAnimSound.Play();
        })));
    }
    return sequence;
}

void ParamInfoUI::Complete() {
    m_baseUI->SetLocalPosition({m_moveTo, 0, 0});
    for (const Ref<Label>& label : m_labels) {
        label->SetLocalPositionY(0);
        label->SetAlpha(1);
    }
}

} // namespace kelm::live_result
