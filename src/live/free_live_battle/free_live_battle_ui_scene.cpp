#include "doors/free_live_battle_ui_scene.h"

#include "debug_kit/debug_panel/debug_panel_ui.h"
#include "live_kit/versus/versus_ui_scene_base.h"
#include "platform/widgets/label.h"

namespace kelm::free_live_battle {

/// The versus screen, with the names of both producers.
class FreeLiveBattleUIScene : public VersusUISceneBase {
    Song Init() override {
        if (!FreeLiveBattleUIDoor::door.HasData())
            Throw(ErrorKind::InvalidOperation, "FreeLiveBattleUIScene is loaded by FreeLiveBattleScene only");
        const FreeLiveBattleUISceneData data = FreeLiveBattleUIDoor::door.Take();
        Bind(data.m_match, data.m_isUseCardEffect);
        m_myUserNameUI->SetText(data.m_match->Mine()->UserName());
        m_rivalUserNameUI->SetText(data.m_match->Rival()->UserName());
        DebugPanelUIExt::ShowCatalogue(m_effectDebugPanelUI);
        return {data.m_music, SYSTEM_TEXT_ID::PRODUCE_LIVE_RETIRE_NOTE_OF_CAUTION};
    }

    /// The computer's side plays every frame of the live, behind the pause dialog too.
    bool IsMatchHeldWhilePaused() const override { return false; }

    Ref<Label> m_myUserNameUI, m_rivalUserNameUI;
    OptionalRef<DebugPanelUI> m_effectDebugPanelUI;
    KELM_MORE_FIELDS(VersusUISceneBase, m_myUserNameUI, m_rivalUserNameUI, m_effectDebugPanelUI)
};
KELM_COMPONENT(FreeLiveBattleUIScene)

} // namespace kelm::free_live_battle
