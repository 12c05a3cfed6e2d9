// The commands that the scene carries out itself on its stage: shakes and the screen effect.

#include "story/adventure/adventure_scene.h"
#include "story/adventure/stage/character_manager.h"
#include "story/adventure/stage/character_ui.h"
#include "story/adventure/stage/screen_effects.h"

namespace kelm::adventure {

Finish AdventureScene::DoShakeScreen(const Cue& cue, ShakeType shakeType, float time, float power) {
    return m_shakeManager.Shake(m_ScreenRoot, shakeType, time, power, ShakeManager::SCREEN_CYCLE, cue.isSkip,
                                cue.onEnded);
}

Finish AdventureScene::DoShakeCharacter(const Cue& cue, const Ids& objectId, ShakeType shakeType, float time,
                                        float power) {
    const Finish shakes =
        m_characterManager->ForEach(cue, objectId, [&](const Cue& own, CharacterUI& character) {
            return m_shakeManager.Shake(character.ShakeRoot(), shakeType, time, power,
                                        ShakeManager::SCREEN_CYCLE, own.isSkip, own.onEnded);
        });
    // The command ends first, then every shake is brought to rest; with no figure shaken only the first.
    return [onEnded = cue.onEnded, shakes] {
        onEnded();
        if (shakes) shakes();
    };
}

Finish AdventureScene::DoPlayScreenEffect(const Cue& cue, ScreenEffectType effectType) {
    if (cue.isSkip) return cue.End();
    const Ref<ScreenEffectManager> effects = m_screenEffectManager;
    effects->Play(effectType, cue.onEnded);
    return Weak(effects, &ScreenEffectManager::Stop);
}

void AdventureScene::DoStopScreenEffect() {
    m_screenEffectManager->Stop();
}

} // namespace kelm::adventure
