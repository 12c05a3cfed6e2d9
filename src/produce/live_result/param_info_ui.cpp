/*
 * Fills the reward panel and animates it in. SetDisp writes the amounts and parks the panel out of
 * sight, GetSequence hands back a tween for the caller to run, and Complete jumps to the end of
 * it. All three work on one list of labels, whose order is the order of appearance.
 */
#include "produce/live_result/param_info_ui.h"

#include "ui/text/label_ext.h"
#include "userdata/quests/live_result_records.h"

namespace kelm::live_result {

KELM_COMPONENT(ParamInfoUI)

void ParamInfoUI::Init() {
    // OnCreate, SetDisp and Complete all call this, so whichever comes first builds the list.
    if (m_isInit) return;
    m_isInit = true;
    m_labelUIList = {m_vocalStarUI, m_danceStarUI, m_styleStarUI, m_cardCountUI,
                     m_itemCountUI, m_dearLabelUI, m_fanCountUI};
}

void ParamInfoUI::SetDisp(const QuestLiveResultData& rewards) {
    Init();
    const Ptr<StarData> stars = rewards.StarData();
    const std::pair<const Ref<Label>&, u32> lines[] = {
        {m_dearLabelUI, rewards.Dear()},       {m_fanCountUI, rewards.FanNumber()},
        {m_vocalStarUI, stars->VocalStar()},   {m_danceStarUI, stars->DanceStar()},
        {m_styleStarUI, stars->StyleStar()},   {m_cardCountUI, rewards.CardNumber()},
        {m_itemCountUI, rewards.ItemNumber()},
    };
    for (const auto& [label, value] : lines) label->SetText(SYSTEM_TEXT_ID::COMMON_PLUS, value);
    for (const Ref<Label>& label : m_labelUIList) label->SetAlpha(0);
    // Parked by height as well as to the side; the slide sets y back to 0 from its first step.
    m_baseUI->SetLocalPosition({m_moveFrom, 9999, 0});
}

TweenSequence ParamInfoUI::GetSequence() {
    const auto slide = [this](float x) { m_baseUI->SetLocalPosition({x, 0, 0}); };
    const TweenSequence sequence = Tweens::Sequence().Append(
        TweenUtils::To(this, slide, m_moveFrom, m_moveTo, m_moveDuration).SetEase(m_moveEase));
    for (int i = 0; i < m_labelUIList.Count(); ++i) {
        const auto pop = [this, label = m_labelUIList[i]](float t) {
            label->SetAlpha(t);
            label->SetLocalPositionY(m_offsetY * (1 - std::clamp(t, 0.f, 1.f)));
        };
        const float at = m_moveInterval + i * m_atPosition;
        sequence.Insert(at, TweenUtils::To(this, pop, 0, 1, m_duration).OnStart(Weak(this, [this] {
            m_moveAnimSound.Play();
        })));
    }
    return sequence;
}

void ParamInfoUI::Complete() {
    Init();
    m_baseUI->SetLocalPosition({m_moveTo, 0, 0});
    for (const Ref<Label>& label : m_labelUIList) {
        label->SetLocalPositionY(0);
        label->SetAlpha(1);
    }
}

} // namespace kelm::live_result
