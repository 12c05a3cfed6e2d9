/*
 * Plays the sounds of the rank animation: OnAnimationEvent looks the event's name up in a table
 * and calls the method paired with it, which plays one fixed effect.
 */
#include "live_kit/result/rank_anim_ui.h"

#include "content/sound/se_player.h"

namespace kelm {

KELM_COMPONENT(RankAnimUI)

void RankAnimUI::OnSlideInWindow() {
    SeTypeExt::Play(SeType::COOP_LIVE_RESULT_MOVE_WINDOW);
}

void RankAnimUI::OnMoveRank() {
    SeTypeExt::Play(SeType::COOP_LIVE_RESULT_MOVE_RANK);
}

void RankAnimUI::OnAppearRankMark_2_5() {
    SeTypeExt::Play(SeType::COOP_LIVE_RESULT_APPEAL_RANK_MARK_2_5);
}

void RankAnimUI::OnAppearRankMark_1() {
    SeTypeExt::Play(SeType::COOP_LIVE_RESULT_APPEAL_RANK_MARK_1);
}

void RankAnimUI::OnAnimationEvent(const AnimationEvent& event) {
    static const std::pair<string_view, void (RankAnimUI::*)()> CUES[] = {
        {"OnSlideInWindow", &RankAnimUI::OnSlideInWindow},
        {"OnMoveRank", &RankAnimUI::OnMoveRank},
        {"OnAppearRankMark_2_5", &RankAnimUI::OnAppearRankMark_2_5},
        {"OnAppearRankMark_1", &RankAnimUI::OnAppearRankMark_1},
    };
    // Names must match exactly, and one outside the table is ignored, so renaming an event in the
    // clip silences it unless the table follows.
    for (const auto& [name, cue] : CUES)
        if (event.name == name) return (this->*cue)();
}

} // namespace kelm
