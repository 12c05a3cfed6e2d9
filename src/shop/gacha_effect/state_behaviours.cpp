#include "shop/gacha_effect/state_behaviours.h"

#include "content/sound/se_player.h"
#include "core/kelm_tester.h"
#include "core/names/animator_names.h"
#include "platform/animation/animator.h"
#include "platform/input/input.h"

namespace kelm {

void GachaStateBase::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    m_animator = &animator;
    m_gameObject = animator.GetSceneObject();
    DoOnEnter();
}

void GachaStateBase::OnStateUpdate(Animator&, const AnimatorStateInfo& state) {
    DoUpdate(state.normalizedTime);
}

void GachaStateBase::OnStateExit(Animator&, const AnimatorStateInfo&) {
    DoOnExit();
}

void GachaStateBase::Execute(const Action<ResultReceiver&>& recvCallback) {
    if (!m_gameObject) return;
    const Ref<IReceiveHandler> handler = m_gameObject->GetComponent<IReceiveHandler>();
    if (!handler) return;
    if (auto* receiver = dynamic_cast<ResultReceiver*>(&*handler)) recvCallback(*receiver);
}

void GachaStateBase::PlayDelayIfAlive(SeType type, float seconds, Func<bool()> condition,
                                      Action<SoundController> onPlay) {
    SeTypeExt::PlayDelayIf(
        type, seconds, [animator = m_animator, condition] { return animator && (!condition || condition()); },
        std::move(onPlay));
}

bool GachaStateBase::IsTouchDown() {
    const List<Touch>& touches = Input::Touches();
    return !touches.empty() && touches.front().phase == TouchPhase::Began;
}

namespace {

namespace GachaParam = AnimatorParamName::gacha_ef_one_controller;

/// Reports the entry of a reward's state.
class EnterState : public GachaStateBase {
    void DoOnEnter() override {
        Execute([](ResultReceiver& receiver) { receiver.OnEnter(); });
    }
};

/// Reports the exit, once for each entry, also when a transition cuts the state short.
class ExitState : public GachaStateBase {
    void DoOnEnter() override { m_isCalled = false; }
    void DoOnExit() override {
        if (!std::exchange(m_isCalled, true)) Execute([](ResultReceiver& receiver) { receiver.OnExit(); });
    }
    bool m_isCalled = false;
};

/// Reports a point of the state, or its exit if that comes first.
class TimeTriggerState : public GachaStateBase {
    void DoOnEnter() override { m_isCalled = false; }
    void DoUpdate(float time) override {
        if (time >= m_time) Report();
    }
    void DoOnExit() override { Report(); }
    void Report() {
        if (!std::exchange(m_isCalled, true)) Execute([](ResultReceiver& receiver) { receiver.OnChange(); });
    }

    float m_time = 0.5f;
    bool m_isCalled = false;
    KELM_FIELDS(m_time)
};

/// Reports touches. Under the automatic tester's tutorial every frame is a touch.
class InputState : public GachaStateBase {
    void DoUpdate(float) override {
        if (KelmTester::IsTutorial() || IsTouchDown())
            Execute([](ResultReceiver& receiver) { receiver.OnTap(); });
    }
};

/// The shutter, unless the state is left before it sounds; leaving stops it.
class ShotSeState : public GachaStateBase {
    void DoOnEnter() override {
        m_isExit = false;
        m_soundController = {};
        PlayDelayIfAlive(SeType::GACHA_SHOT, m_delay, Keep(this, [this] { return !m_isExit; }),
                         Weak(this, [this](SoundController sound) { m_soundController = sound; }));
    }
    void DoOnExit() override {
        m_isExit = true;
        if (m_soundController.IsValid()) m_soundController.Stop();
    }

    float m_delay = 0;
    bool m_isExit = false;
    SoundController m_soundController;
    KELM_FIELDS(m_delay)
};

/// The rise of a card to its rarity. A touch silences it, even one that comes before it starts.
class NariagariState : public GachaStateBase {
    void DoOnEnter() override {
        m_isStopSe = false;
        SeTypeExt::PlayDelay(SeType::GACHA_RISING, m_delay, Weak(this, [this](SoundController sound) {
                                 m_soundController = sound;
                                 if (m_isStopSe) sound.Stop();
                             }));
    }
    void DoUpdate(float) override {
        if (!IsTouchDown()) return;
        m_isStopSe = true;
        if (m_soundController.IsValid()) m_soundController.Stop();
    }

    float m_delay = 0;
    bool m_isStopSe = false;
    SoundController m_soundController;
    KELM_FIELDS(m_delay)
};

/// The call of the card's unit, from the parameters that the scene set for it.
class UnitConfirmState : public GachaStateBase {
public:
    /// Units 1 to 5 have a call; any other id none.
    static SeType GetSeType(int unitId) {
        return unitId >= 1 && unitId <= 5 ? SeType(unitId + static_cast<int>(SeType::UNIT_A_APPEAR) - 1)
                                          : SeType::NONE;
    }

private:
    void DoOnEnter() override {
        const SeType type = GetSeType(m_animator->GetInteger(GachaParam::unit_id));
        if (type != SeType::NONE) PlayDelayIfAlive(type, m_animator->GetFloat(GachaParam::unit_se_delay));
    }
};

class UnitAppearAfterState : public GachaStateBase {
    void DoOnEnter() override { SeTypeExt::Play(SeType::UNIT_APPEAR_AFTER_CARD); }
};

/// The sound of a card coming on, a set time into its state.
class CardAppearState : public GachaStateBase {
    void DoOnEnter() override { SeTypeExt::PlayDelay(SeType::UNIT_APPEAR_AFTER_CARD, m_delay); }
    float m_delay = 0;
    KELM_FIELDS(m_delay)
};

class SSRAppearState : public GachaStateBase {
    void DoOnEnter() override { PlayDelayIfAlive(SeType::GACHA_SSR_CARD, m_delay); }
    float m_delay = 0;
    KELM_FIELDS(m_delay)
};

KELM_STATE_BEHAVIOUR(EnterState)
KELM_STATE_BEHAVIOUR(ExitState)
KELM_STATE_BEHAVIOUR(TimeTriggerState)
KELM_STATE_BEHAVIOUR(InputState)
KELM_STATE_BEHAVIOUR(ShotSeState)
KELM_STATE_BEHAVIOUR(NariagariState)
KELM_STATE_BEHAVIOUR(UnitConfirmState)
KELM_STATE_BEHAVIOUR(UnitAppearAfterState)
KELM_STATE_BEHAVIOUR(CardAppearState)
KELM_STATE_BEHAVIOUR(SSRAppearState)

} // namespace

KELM_COMPONENT(ResultReceiver)

} // namespace kelm
