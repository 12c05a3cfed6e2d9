// Plays any story by its number, for the writers and testers of stories.

#include "app/scene_loader.h"
#include "content/sound/sound_setting.h"
#include "core/parse.h"
#include "core/task.h"
#include "debug/test_boot.h"
#include "doors/developer_scenes.h"
#include "platform/widgets/text_input.h"
#include "story_kit/adventure_manager.h"
#include "ui/buttons/button_event.h"

namespace kelm::test_adventure {

// The chosen number lives in m_selectedId: typing and the arrows write it, and the start button
// reads it. The buttons are hooked up first, then the boot and the story engine's loading run as
// tasks.
class AdventureTest : public CachableBehaviour {
    void OnCreate() override {
        // Text that does not parse as a number selects story 1.
        m_inputUI->OnChanged += Weak(this, [this] { m_selectedId = ParseOr<i32>(m_inputUI->Value(), 1); });
        m_startButtonUI->mReleased = Weak(this, [this] { PlayScenario(m_selectedId); });
        m_leftArrowUI->mReleased = Weak(this, [this] { SetId(m_selectedId - 1); });
        m_rightArrowUI->mReleased = Weak(this, [this] { SetId(m_selectedId + 1); });
        m_returnButtonUI->mReleased = [] { DeveloperDoors::testStart.LoadByType(); };

        SingleTask task;
        task.Add("boot", [](Action<> next) { test_boot::PlayTestBoot("AdventureTest", true, {}, next); });
        // Sets the three volumes before it loads the story engine, whose loading ends the task by
        // way of `next`.
        task.Add("story engine", Weak(this, [this](Action<> next) {
                     SoundCategoryExt::SetCategoryVolume(SoundCategory::GAME_BGM, m_bgmVolume);
                     SoundCategoryExt::SetCategoryVolume(SoundCategory::GAME_SE, m_seVolume);
                     SoundCategoryExt::SetCategoryVolume(SoundCategory::GAME_VOICE, m_voiceVolume);
                     m_advManager.Load(next);
                 }));
        task.Play("AdventureTest", Weak(this, [this] { m_initialized = true; }));
    }

    /// No story is numbered below 1. The input shows nine digits.
    void SetId(i32 id) {
        // From story 1 the left arrow asks for 0 and stays at 1; from 11 the right arrow gives 12,
        // shown as 000000012.
        m_selectedId = std::max(1, id);
        m_inputUI->SetValue(fmt::format("{:09}", m_selectedId));
    }

    void PlayScenario(i32 id) {
        // The start button already answers while the tasks run, so a press before the story engine
        // has loaded must do nothing.
        if (!m_initialized) return;
        // The hooks that are handed a `next` call it at once, so this screen adds no wait of its
        // own. One hook switches the scene's object off and another switches it on again; they
        // belong together, or the menu would stay hidden.
        m_advManager.CheckAndPlayForViewer(
            static_cast<u32>(id), m_canSkip, m_isEnableAlwaysSkip, m_isAutoChoice,
            adventure::AdventureState::NORMAL, m_pageTitleType, FadeType::FadeInOut,
            [](const Action<>& next) { next(); }, Weak(this, [this] { GetSceneObject()->SetActive(false); }),
            [](int) { return 0; }, [](const Action<>& next) { next(); },
            Weak(this, [this] { GetSceneObject()->SetActive(true); }), {});
    }

    Ref<TextInput> m_inputUI;
    Ref<UIButtonEvent> m_leftArrowUI;
    Ref<UIButtonEvent> m_rightArrowUI;
    Ref<UIButtonEvent> m_startButtonUI;
    Ref<UIButtonEvent> m_returnButtonUI;
    bool m_canSkip = true;
    bool m_isEnableAlwaysSkip = false;
    bool m_isAutoChoice = false;
    AdventurePageTitleType m_pageTitleType = AdventurePageTitleType::NONE;
    float m_bgmVolume = 0.5f;
    float m_seVolume = 0.5f;
    float m_voiceVolume = 0.5f;

    // Set once, when the last task is done, and not cleared afterwards.
    bool m_initialized = false;
    AdventureManager m_advManager;
    // The same number as the parse fallback and the floor in SetId, so pressing start with nothing
    // typed plays story 1.
    i32 m_selectedId = 1;

    KELM_FIELDS(m_inputUI, m_leftArrowUI, m_rightArrowUI, m_startButtonUI, m_returnButtonUI, m_canSkip,
                m_isEnableAlwaysSkip, m_isAutoChoice, m_pageTitleType, m_bgmVolume, m_seVolume, m_voiceVolume)
};
KELM_COMPONENT(AdventureTest)

} // namespace kelm::test_adventure
