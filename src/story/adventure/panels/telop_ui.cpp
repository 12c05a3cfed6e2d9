#include "story/adventure/panels/telop_ui.h"

#include "core/task.h"
#include "platform/scene/routine.h"
#include "story/adventure/adventure_scene.h"
#include "story_kit/adventure_manager.h"

namespace kelm::adventure {

KELM_COMPONENT(TelopUI)

namespace {

Routine CallAfter(float seconds, Action<> action) {
    co_await Wait::Seconds(seconds);
    action();
}

} // namespace

void TelopUI::DoAwake() {
    m_isShow = false;
    SetActive(false);
}

Finish TelopUI::Play(const Cue& cue, const string& text, float waitSeconds, int fontSize) {
    // Each call is a chain of its own: an earlier one that is still running goes on to its own hide. The
    // caption holds what finishes each chain's steps, so that a chain left unfinished holds nothing.
    const auto finishes = std::make_shared<List<Finish>>();
    m_runs.push_back(finishes);
    const std::weak_ptr<List<Finish>> run = finishes;
    // The end, and what the player's skip runs: the steps reached so far are finished, then the command ends.
    // Whatever comes later, the remaining steps included, finds it spent.
    const Action<> onEnded = AdventureUtils::ToOnceAction(Weak(this, [this, run, onEnded = cue.onEnded] {
        if (const auto steps = run.lock()) {
            std::erase(m_runs, steps);
            for (const Finish& finish : List<Finish>(*steps)) finish();
        }
        onEnded();
    }));
    const auto keep = [run](const Finish& finish) {
        if (const auto steps = run.lock(); steps && finish) steps->push_back(finish);
    };
    // Each step takes the skip flag as it starts.
    SingleTask task;
    task.Add("Show",
             Weak(this, [=, this](Action<> next) { keep(Show(text, fontSize, cue.IsSkippingNow(), next)); }));
    task.Add("Wait", Weak(this, [=, this](Action<> next) {
                 m_finishWait = Wait(waitSeconds, cue.IsSkippingNow(), next);
                 keep(m_finishWait);
                 const Ref<AdventureScene> scene = AdventureScene::Instance();
                 if (m_finishWait && scene) scene->OnTapEventWithoutAuto += m_finishWait;
             }));
    task.Add("Hide", Weak(this, [=, this](Action<> next) { keep(Hide(cue.IsSkippingNow(), next)); }));
    task.Play("TelopUI.Play", onEnded);
    return onEnded;
}

Tween TelopUI::Slide(float alpha, Vec3 position, float time, Action<> onEnded) {
    const Tween fade = SetAlpha(alpha, time, Ease::Linear);
    const Tween move = SetPosition(position, time, Ease::Linear);
    return Tweens::Sequence().Append(fade).Join(move).OnCompleteSafe(this, std::move(onEnded));
}

Finish TelopUI::Show(const string& text, int fontSize, bool isSkipping, Action<> onEnded) {
    const float time = isSkipping || m_isShow ? 0 : m_slideDuration;
    m_isShow = true;
    m_labelUI->SetFontSize(float(fontSize));
    m_labelUI->SetText(text);
    m_sheetUI->SetWidth(float(std::max(m_labelUI->Width() + m_sheetOffsetWidth, m_sheetMinWidth)));
    SetActive(true);
    SetAlpha(0);
    SetPosition(m_startPosition);
    m_slide = Slide(1, m_waitPosition, time, std::move(onEnded));
    return [slide = m_slide] { slide.Complete(); };
}

Finish TelopUI::Wait(float time, bool isSkip, Action<> onEnded) {
    if (!m_isShow || isSkip) {
        onEnded();
        return {};
    }
    const Action<> end = AdventureUtils::ToOnceAction(Weak(this, [onEnded] { onEnded(); }));
    StartRoutine(CallAfter(time, end));
    return end;
}

Finish TelopUI::Hide(bool isSkipping, Action<> onEnded) {
    const float time = !isSkipping && m_isShow ? m_slideDuration : 0;
    m_isShow = false;
    m_slide = Slide(0, m_endPosition, time, Weak(this, [this, onEnded] {
                        onEnded();
                        SetActive(false);
                    }));
    return [slide = m_slide] { slide.Complete(); };
}

void TelopUI::Cleanup() {
    m_slide.Kill();
    m_finishWait = {};
    m_runs.clear();
    m_isShow = false;
    SetActive(false);
}

} // namespace kelm::adventure
