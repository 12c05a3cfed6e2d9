// The commands that steer a script: choices, jumps and waits.

#include "core/kelm_tester.h"
#include "core/strings.h"
#include "core/task.h"
#include "master/charas/chara_clothes.h"
#include "platform/scene/routine.h"
#include "story/adventure/adventure_scene.h"
#include "story/adventure/panels/choice_ui.h"
#include "story/adventure/panels/message_ui.h"
#include "story/adventure/panels/telop_ui.h"
#include "story/adventure/stage/character_manager.h"

namespace kelm::adventure {

// The chosen label is itself the target, so the answer leads straight to the jump.
Finish AdventureScene::ShowChoices(const Cue& cue, const List<Choice>& choices) {
    return Choose(cue, choices, [](int, const string& label, const Action<string>& jump) { jump(label); });
}

// A choice with a label of its own jumps there. One marked NONE_NAME sends its index through the
// adventure manager, and the reply picks the success or failure label; the line stays open until
// that reply calls the jump.
Finish AdventureScene::ShowChoicesForGuestCharaEvent(const Cue& cue, const List<Choice>& choices,
                                                     const string& successLabel, const string& failureLabel) {
    return Choose(cue, choices,
                  Weak(this, [=, this](int index, const string& label, const Action<string>& jump) {
                      if (label != NONE_NAME) return jump(label);
                      m_advManager->SendGuestCharaEventChoice(
                          index, [=](bool isSuccess) { jump(isSuccess ? successLabel : failureLabel); });
                  }));
}

// The common path of both choice commands: show the panel, store the picked index, then let
// `resolve` find the label. `resolve` has to call its jump sooner or later, since nothing else
// ends the cue once the panel is up.
Finish AdventureScene::Choose(const Cue& cue, const List<Choice>& choices, const Resolve& resolve) {
    // A line whose five choice fields are all empty would wait for ever on a panel without a button.
    if (choices.empty()) return cue.End();

    // Read now and kept by the closure: what counts is whether skipping was on when the choice
    // appeared, not when it is answered.
    const bool resumesSkip = State() == AdventureState::ALWAYS_SKIP || KelmTester::IsAny();
    const Action<string> jump = Weak(this, [=, this](const string& label) {
        // The jump comes before the end is reported, so the runner already stands at its new place
        // when it is told to go on. An unknown label moves nothing, and the line still ends.
        JumpLabel(label);
        cue.onEnded();
        if (resumesSkip) EnterState(AdventureState::ALWAYS_SKIP);
    });
    m_choiceUI->Show(choices, Weak(this, [=, this](int index, const string& label) {
                         m_choicResultData.SetSelectId(index);
                         resolve(index, label, jump);
                     }));

    // Both branches may pick a choice by themselves, so they follow Show, which gives the panel
    // its choices and its callback.
    if (m_isAutoChoice && OnChoiceEvent) {
        m_choiceUI->SelectChoice(OnChoiceEvent(choices.Count()));
    } else {
        SkipEnd(Weak(this, [this] {
            if (KelmTester::IsAny()) m_choiceUI->SelectChoice(0);
        }));
    }
    // No finish is handed back: a choice cannot be cut short, only answered.
    return {};
}

// Splits each line afresh and passes over those too short to have a label field. Callers take a
// negative result as "no such label".
int AdventureScene::FindAtLabel(const string& label) const {
    return m_commandController.FindIndex([&label](const string& line) {
        const List<string> fields = Split(line, ARGS_SEPARATOR);
        return int(ArgsType::LABEL) < fields.Count() && fields[int(ArgsType::LABEL)] == label;
    });
}

bool AdventureScene::JumpCommand(int index) {
    if (index < 0) return false;
    m_commandController.JumpToIndex(index);
    return true;
}

void AdventureScene::JumpLabel(const string& label) {
    JumpCommand(FindAtLabel(label));
}

// The label is tested first, so that no return place is saved without a jump; a stray one would
// send a later EndSubTask to the wrong line. The place is saved before the jump changes it.
void AdventureScene::StartSubTask(const string& label) {
    if (FindAtLabel(label) < 0) return;
    m_saveCommandIndex.push_back(m_commandController.CurrentIndex());
    JumpLabel(label);
}

// Resumes one past the saved index: saved at 12, the script goes on at 13 and does not start the
// subtask again. The last place saved is used first, so nested subtasks unwind in turn; with none
// saved, nothing happens.
void AdventureScene::EndSubTask() {
    if (m_saveCommandIndex.empty()) return;
    m_commandController.JumpToIndex(m_saveCommandIndex.back() + 1);
    m_saveCommandIndex.pop_back();
}

Finish AdventureScene::WaitForSeconds(const Cue& cue, float seconds) {
    return DoExecutRoutine(WaitForSecondsRoutine(seconds, cue.onEnded), cue.isSkip, cue.onEnded);
}

// The parameters are taken by value because the coroutine lives on after its caller returns, when
// references could dangle. A time of zero or less ends without waiting.
Routine AdventureScene::WaitForSecondsRoutine(float time, Action<> onEnded) {
    if (time > 0) co_await Wait::Seconds(time);
    onEnded();
}

// The condition is tested before the first wait, so one already met costs no frame; an empty one
// counts as met.
Routine AdventureScene::WaitForCondition(Func<bool()> condition, Action<> onEnded) {
    while (condition && !condition()) co_await Wait::NextFrame();
    onEnded();
}

// When skipping, the routine is not started and the end is reported at once. Otherwise the
// returned finish stops the routine first, so it cannot report the end a second time afterwards.
Finish AdventureScene::DoExecutRoutine(Routine routine, bool isSkip, Action<> onEnded) {
    if (isSkip) {
        onEnded();
        return {};
    }
    const RoutineId running = StartRoutine(std::move(routine));
    return [running, onEnded] {
        Routines::Stop(running);
        onEnded();
    };
}

Finish AdventureScene::WaitForTap(const Cue& cue, bool showIcon) {
    // Hides the icon whether or not it was shown, so one closure serves both the skip and the tap.
    const Action<> onTapped = Weak(this, [this, cue] {
        m_tapWaitIconUI->SetActive(false);
        cue.onEnded();
    });
    if (cue.isSkip) {
        onTapped();
        return {};
    }
    if (showIcon) m_tapWaitIconUI->SetActive(true);
    OnTapEvent += onTapped;
    // As the player's tap would: a caption's stay is cut short too.
    return Weak(this, [this] {
        OnTapEvent.Take()();
        OnTapEventWithoutAuto.Take()();
    });
}

void AdventureScene::SetCharacter(const Cue& cue, const string& objectId, u32 charaId,
                                  const string& clothesName, const string& showName) {
    const Ptr<CharaClothesMst> clothes = CharaClothesTable::Find(charaId, clothesName);
    // Without a clothes row nothing is changed, but the cue still ends, or the script would stand
    // still here.
    if (!clothes) return cue.onEnded();
    m_characterInfo[objectId].SetData(charaId, showName);
    m_characterManager->SetCharacter(objectId, *clothes, cue.onEnded);
}

Finish AdventureScene::ShowCharacter(const Cue& cue, const Ids& objectId, Vec2 position, ShowType showType,
                                     float time, float brightness) {
    // Set first, so the figure already has its brightness when it appears. The empty cue keeps
    // this step from ending the line before the figure is shown.
    m_characterManager->SetBrightness({}, objectId, brightness, 0);
    return m_characterManager->ShowCharacter(cue, objectId, position, showType, time);
}

// Runs show, wait and hide as a chain, each step started by the one before. `m_telopRuns` owns the
// list of finishes and the closures hold it weakly, so erasing the run there makes later `keep`
// calls do nothing.
Finish AdventureScene::ShowTelop(const Cue& cue, const string& text, float waitTime, int fontSize) {
    // Each line is a chain of its own: an earlier one that is still running goes on to its own hide.
    const auto finishes = std::make_shared<List<Finish>>();
    m_telopRuns.push_back(finishes);
    const std::weak_ptr<List<Finish>> run = finishes;
    // The end, and what the player's skip runs: the steps reached so far are finished, then the line ends.
    // Whatever comes later, the remaining steps included, finds it spent.
    const Action<> onEnded = AdventureUtils::ToOnceAction(Weak(this, [this, run, onEnded = cue.onEnded] {
        if (const auto steps = run.lock()) {
            std::erase(m_telopRuns, steps);
            // Walks a copy, since a finish can start the next step, whose `keep` appends to the
            // same list during the loop.
            for (const Finish& finish : List<Finish>(*steps)) finish();
        }
        onEnded();
    }));
    const auto keep = [run](const Finish& finish) {
        if (const auto steps = run.lock(); steps && finish) steps->push_back(finish);
    };
    const Ref<TelopUI> telop = m_telopUI;
    SingleTask task;
    task.Add("Show", Weak(telop, [=](Action<> next) {
                 // Skipping is asked anew as each step starts, so a skip begun during the show
                 // also affects the wait and the hide.
                 keep(telop->Show(text, fontSize, cue.IsSkippingNow(), std::move(next)));
             }));
    task.Add("Wait", Weak(this, [=, this](Action<> next) {
                 const Finish finishWait = telop->Wait(waitTime, cue.IsSkippingNow(), std::move(next));
                 keep(finishWait);
                 // Only the wait is tied to the tap: a tap shortens the caption's stay, not its
                 // entrance or exit.
                 if (finishWait) OnTapEventWithoutAuto += finishWait;
             }));
    task.Add("Hide",
             Weak(telop, [=](Action<> next) { keep(telop->Hide(cue.IsSkippingNow(), std::move(next))); }));
    task.Play("AdventureScene.ShowTelop", onEnded);
    // The same once-only action as the chain's own end, so whichever comes first ends the line.
    return onEnded;
}

Finish AdventureScene::ShowMessage(const Cue& cue, const MessageLine& line) {
    m_messageManager.SetFontSize(line.fontSize);
    string speaker = line.name;
    u32 charaId = 0;
    // The name may be an object id set by SetCharacter; then its display name and idol are used.
    // Any other name is shown as written, with idol 0.
    if (const auto known = m_characterInfo.find(line.name); known != m_characterInfo.end()) {
        speaker = known->second.Name();
        charaId = known->second.CharaId();
    }
    const MessageInfo info =
        m_messageManager.UpdateData(speaker, line.message, charaId, line.isClear, line.voiceName);
    // The automatic mode counts its wait afresh for each line.
    m_waitingTime = 0;
    m_characterManager->SetTalkCharacter(line.talkers);
    m_messageUI->SetTextInterval(line.interval);
    m_messageUI->SetName(info.m_name);
    m_messageUI->SetMobCharaSpriteName(line.mobSpriteName);
    return m_messageUI->ShowMessage(info.m_message, info.m_isCrear, info.m_autoNext, info.m_voiceCueName,
                                    line.commonVoiceName, cue.onEnded);
}

void AdventureScene::EndAdventure() {
    // Set before End, so anything that call runs already finds the story ended.
    m_isEnded = true;
    m_commandController.End();
}

} // namespace kelm::adventure
