/*
 * Builds the master skill ticker from small tweens that the items supply and the list arranges in
 * one sequence. SetDisp makes the items, Ready puts them at their starting places, and Play lets
 * each come in while the ones before it rise. The rises are relative, so Ready has to run before
 * Play is repeated. Starting Play or PlayEnd kills the sequence that was running.
 */
#include "live/live_vs/active_master_skill_list_ui.h"

#include "content/sound/se_player.h"
#include "core/format.h"
#include "core/names/common_atlas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "userdata/cards/master_skill_data.h"

namespace kelm::versus {

KELM_COMPONENT(ActiveMasterSkillItemUI)
KELM_COMPONENT(ActiveMasterSkillListUI)

void ActiveMasterSkillItemUI::SetDisp(const MasterSkillData& data) {
    m_charaIconUI->SetSpriteName(CommonAtlas::get_producer_title_chara(ZeroFill(data.CharaImageId(), 3)));
    m_masterSkillNameUI->SetText(data.MasterSkillName());
    m_masterSkillDetailUI->SetText(data.MasterSkillDetailSimple());
}

Tween ActiveMasterSkillItemUI::GetMoveTween(float from, float to, float duration, Ease ease, float delay) {
    // Amount runs from 0 to 1: from -300 to 0, an amount of 0.5 gives -150.
    const auto place = [this, from, to](float amount) { SetLocalPositionX(from + (to - from) * amount); };
    return TweenUtils::To(this, place, 0, 1, duration).SetEase(ease).SetDelay(delay);
}

Tween ActiveMasterSkillItemUI::GetMoveTween(float to, float duration, Ease ease) {
    // The start is read when the tween starts, wherever the item stands by then.
    const auto start = std::make_shared<float>(0);
    const auto place = [this, start, to](float amount) {
        SetLocalPositionX(*start + (to - *start) * amount);
    };
    return TweenUtils::To(this, place, 0, 1, duration).SetEase(ease).OnStart(Weak(this, [this, start] {
        *start = GetLocalPositionX();
    }));
}

Tween ActiveMasterSkillItemUI::GetUpMoveTween(float moveValue, float duration, Ease ease) {
    // Relative: the start is read when the tween starts, after the moves before it in its sequence.
    const auto start = std::make_shared<float>(0);
    // While Play builds the sequence, the items still stand at Y 0. Reading the height at that
    // point would make a second rise start from 0 again instead of from 49.
    const auto place = [this, start, moveValue](float amount) {
        SetLocalPositionY(*start + moveValue * amount);
    };
    return TweenUtils::To(this, place, 0, 1, duration).SetEase(ease).OnStart(Weak(this, [this, start] {
        *start = GetLocalPositionY();
    }));
}

void ActiveMasterSkillItemUI::ResetMoveTween(float from, float to) {
    SetLocalPositionX(from);
}

void ActiveMasterSkillListUI::SetDisp(const List<Ptr<MasterSkillData>>& skills) {
    for (const auto& skill : skills) {
        const auto item = m_uiList.emplace_back(Instantiate(m_original, m_parent));
        item->SetActive(true);
        item->SetDisp(*skill);
    }
}

void ActiveMasterSkillListUI::Ready() {
    for (const auto& item : m_uiList) {
        // Y has to be reset as well, because the relative rises add up and a replay would
        // otherwise start from the old heights.
        item->SetLocalPosition(0, 0);
        item->ResetMoveTween(m_inFrom, m_inTo);
    }
    m_tween.Kill();
}

void ActiveMasterSkillListUI::AppendUpMove(const TweenSequence& sequence, int count) {
    // With two items on display and count 3, items 1 and 2 rise; with count 1 the max stops the
    // index at 0 and item 0 rises alone. For count 0 nothing is added.
    for (int i = std::max(0, count - m_displayUINum); i < count; ++i) {
        const Tween up = m_uiList[i]->GetUpMoveTween(m_cellHeight, m_upMoveDuration, m_upMoveEase);
        // The first rise opens a new step of the sequence and the others run beside it.
        i == std::max(0, count - m_displayUINum) ? sequence.Append(up) : sequence.Join(up);
    }
}

void ActiveMasterSkillListUI::Play(Action<> onCompleted) {
    m_tween.Kill();
    const TweenSequence sequence = Tweens::Sequence().AppendInterval(m_playInterval);
    const Action<> playSe = Weak(this, &ActiveMasterSkillListUI::PlaySe);
    for (int i = 0; i < m_uiList.Count(); ++i) {
        if (i == 0) {
            sequence.Append(
                m_uiList[0]->GetMoveTween(m_inFrom, m_inTo, m_inDuration, m_inEase, 0).OnStart(playSe));
        } else {
            AppendUpMove(sequence, i);
            // Joins the rise that AppendUpMove has just appended, so the new item enters while the
            // older ones make room. With the defaults it starts 0.5 seconds into the 0.8 of the
            // rise.
            sequence.Join(m_uiList[i]
                              ->GetMoveTween(m_inFrom, m_inTo, m_inDuration, m_inEase, m_inDelay)
                              .OnStart(playSe));
        }
        sequence.AppendInterval(m_inIntarval);
    }
    // Pushes the last items out once no new one follows: two rounds of 49 lift the final item to
    // 98. With an empty list only the pauses remain, so onCompleted still comes, after 0.4 + 2 x 1
    // = 2.4 seconds by default.
    for (int i = 0; i < m_displayUINum; ++i) {
        AppendUpMove(sequence, m_uiList.Count());
        sequence.AppendInterval(m_inIntarval);
    }
    m_tween = sequence.SetUnscaled().OnComplete(std::move(onCompleted));
}

void ActiveMasterSkillListUI::PlayEnd(Action<> onCompleted) {
    m_tween.Kill();
    const TweenSequence sequence = Tweens::Sequence();
    // Uses the overload that reads X at its start, so an item caught halfway in leaves from where
    // it stands.
    for (const auto& item : m_uiList)
        sequence.Join(item->GetMoveTween(m_inFrom, m_endMoveDuration, m_endMoveEase));
    m_tween = sequence.SetUnscaled().OnComplete(std::move(onCompleted));
}

void ActiveMasterSkillListUI::PlaySe() {
    SeTypeExt::PlayDelay(SeType::LIVE_VS_MASTER_SKILL, m_seDelay);
}

} // namespace kelm::versus
