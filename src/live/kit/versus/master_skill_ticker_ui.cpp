/*
 * Scrolls the master skills past as one prebuilt tween sequence. SetDisp clones an item per skill
 * and parks it off to the side, Play builds the sequence over those items, and PlayEnd replaces it
 * with a joint exit.
 */
#include "live/kit/versus/master_skill_ticker_ui.h"

#include "content/sound/se_player.h"
#include "platform/widgets/label.h"
#include "ui/idols/idol_face_ui.h"
#include "userdata/cards/master_skill_data.h"

namespace kelm::versus {

class ActiveMasterSkillItemUI : public Component {
public:
    void SetDisp(const MasterSkillData& skill) {
        m_idolFaceUI->SetDisp(skill.CharaId());
        m_masterSkillNameUI->SetText(skill.MasterSkillName());
        m_masterSkillDetailUI->SetText(skill.MasterSkillDetailSimple());
    }

    Tween Move(float from, float to, float seconds) {
        return TweenUtils::To(
            this, [this](float x) { SetLocalPositionX(x); }, from, to, seconds);
    }

private:
    Ref<IdolFaceUI> m_idolFaceUI;
    Ref<Label> m_masterSkillNameUI, m_masterSkillDetailUI;
    KELM_FIELDS(m_idolFaceUI, m_masterSkillNameUI, m_masterSkillDetailUI)
};

KELM_COMPONENT(ActiveMasterSkillItemUI)
KELM_COMPONENT(ActiveMasterSkillListUI)

void ActiveMasterSkillListUI::SetDisp(const List<Ptr<MasterSkillData>>& skills) {
    for (const auto& skill : skills) {
        // The clone goes under the template's own parent, so both share one coordinate space.
        const auto item = m_uiList.emplace_back(Instantiate(m_original, m_original->GetParent()));
        item->SetActive(true);
        item->SetDisp(*skill);
        item->SetLocalPosition(m_inFrom, 0);
    }
}

Tween ActiveMasterSkillListUI::MoveUp(int shown) {
    const auto place = [this, shown](float amount) {
        // Heights are absolute, counted from the newest item. With shown = 3 and a cell of 49,
        // items 0, 1 and 2 go from 98, 49 and 0 to 147, 98 and 49, which frees the bottom row for
        // item 3. The min is needed because shown runs past the item count at the end.
        for (int i = 0; i < std::min(shown, m_uiList.Count()); ++i)
            m_uiList[i]->SetLocalPositionY((shown - 1 - i + amount) * m_cellHeight);
    };
    return TweenUtils::To(this, place, 0, 1, m_upMoveDuration);
}

void ActiveMasterSkillListUI::Play() {
    if (m_uiList.empty()) return;
    const TweenSequence sequence = Tweens::Sequence().AppendInterval(m_playInterval);
    // The extra m_displayUINum rounds bring nothing in; they only push the last items up.
    for (int i = 0; i < m_uiList.Count() + m_displayUINum; ++i) {
        if (i > 0) sequence.Append(MoveUp(i));
        if (i < m_uiList.Count()) {
            const Tween in = m_uiList[i]->Move(m_inFrom, 0, m_inDuration).OnStart([] {
                SeTypeExt::Play(SeType::LIVE_VS_MASTER_SKILL);
            });
            // The first item has nothing to push up, so it is appended. Later ones join the rise:
            // with the default values they enter from 0.5 to 0.7 seconds of its 0.8.
            i == 0 ? sequence.Append(in) : sequence.Join(in.SetDelay(m_inDelay));
        }
        sequence.AppendInterval(m_inIntarval);
    }
    m_tween = sequence.SetUnscaled();
}

void ActiveMasterSkillListUI::PlayEnd(Action<> onCompleted) {
    // A running Play would go on moving the same items.
    m_tween.Kill();
    const TweenSequence sequence = Tweens::Sequence();
    for (const auto& item : m_uiList)
        sequence.Insert(0, item->Move(item->GetLocalPositionX(), m_inFrom, m_endMoveDuration));
    m_tween = sequence.SetUnscaled().OnComplete(std::move(onCompleted));
}

} // namespace kelm::versus
