#pragma once

#include "produce/course_menu/quest_widgets.h"
#include "ui/popups/popup.h"
#include "ui/tutorial/tutorial_highlight_ui.h"

namespace kelm {
class IdolFaceUI;
class QuestSummaryUI;
class RivalTrendUI;
class Sprite;
class UISpriteNumber;
} // namespace kelm

namespace kelm::expedition_list {
class RewardItemUI;
}

namespace kelm::episode_select {

class CourseDetailTabButtonUI;

/// One episode in depth, with a tab for each difficulty and arrows to its neighbours.
class CourseDetailUI : public Popup {
public:
    /// A tab selects nothing by itself: the scene, whose list follows it, calls `UpdateDisp`.
    Action<QUEST_DIFFICULT_TYPE> mReleasedTabButtonUI;
    /// These are raised only while the episode has a quest of the chosen difficulty.
    Action<Ptr<QuestData>> mReleasedDetailButtonUI, mReleasedItemButtonUI, mReleasedDecideButtonUI;

    /// In the tutorial there is no way out but to decide, and the decide button is pointed at once the dialog
    /// has slid in.
    void Open(bool isTutorial, QUEST_DIFFICULT_TYPE type, Ptr<EpisodeData> episode,
              PtrList<EpisodeData> episodes);
    /// The summary stops scrolling once it has closed.
    void Close();
    /// Does nothing before the first `Open`.
    void UpdateDisp(QUEST_DIFFICULT_TYPE type);
    /// The episode `offset` places away in the list, round its ends; none in a list of none.
    void Paging(int offset);
    /// Finds the tab of each difficulty under `m_tabButtonUIParent`, by the difficulty's name ("Easy"), the
    /// first time.
    void Init();
    void RegisterEvent();

private:
    void OnCreate() override { Init(); }
    void OnDestroy() override;

    /// The dimming over the decide button sits at this depth, over the dialog's own panels.
    static constexpr int TUTORIAL_HIGHLIGHT_DEPTH = 12;

    Ref<Label> m_titleLabelUI, m_useStaminaUI, m_liveCountUI, m_guestCharaNameUI;
    /// The summary's text, which `m_questSummaryUI` scrolls when it is wider than its panel.
    Ref<Label> m_summaryLabelUI;
    Ref<QuestSummaryUI> m_questSummaryUI;
    /// Shown for a quest with a live only.
    Ref<SceneObject> m_rivalTrendBaseUI, m_levelBaseUI;
    Ref<RivalTrendUI> m_rivalTrendUI;
    Ref<UISpriteNumber> m_levelNumberUI;
    /// A trophy for each of the quest's three missions.
    List<Ref<Sprite>> m_missionIconUIList;
    Ref<UIButtonEvent> m_leftArrowUI, m_rightArrowUI;
    Ref<SceneObject> m_guestCharaExistUI, m_guestCharaNotExistUI;
    /// The first of the first-clear rewards, marked once the quest is cleared.
    Ref<expedition_list::RewardItemUI> m_firstRewardIconUI;
    /// The course's songs, or a note that it has none.
    Ref<SceneObject> m_musicBaseUI, m_musicEmptyUI;
    /// In the order shown; those past the course's songs show the empty look.
    List<Ref<NewChallengeMusicItemUI>> m_musicInfoUIList;
    Ref<IdolFaceUI> m_guestCharaIconUI;
    Ref<UIButtonEvent> m_detailButtonUI, m_itemButtonUI, m_decideButtonUI;
    /// What the tutorial lifts over its dimming, and the hand that points at it.
    Ref<SceneNode> m_decideButtonObj;
    Ref<TutorialTapIconUI> m_decideButtonTapIconUI;
    Ref<SceneObject> m_tabButtonUIParent;

    List<Ref<CourseDetailTabButtonUI>> m_tabButtonUIList; ///< By difficulty.
    bool m_isInit = false;

    bool m_isTutorial = false;
    Ptr<EpisodeData> m_episodeData;
    PtrList<EpisodeData> m_episodeList;
    QUEST_DIFFICULT_TYPE m_selectedTabType = QUEST_DIFFICULT_TYPE::EASY;
    KELM_MORE_FIELDS(Popup, m_titleLabelUI, m_summaryLabelUI, m_questSummaryUI, m_useStaminaUI, m_liveCountUI,
                     m_guestCharaNameUI, m_guestCharaExistUI, m_guestCharaNotExistUI, m_firstRewardIconUI,
                     m_rivalTrendBaseUI, m_levelBaseUI, m_rivalTrendUI, m_levelNumberUI, m_missionIconUIList,
                     m_leftArrowUI, m_rightArrowUI, m_musicBaseUI, m_musicEmptyUI, m_musicInfoUIList,
                     m_guestCharaIconUI, m_detailButtonUI, m_itemButtonUI, m_decideButtonUI,
                     m_decideButtonObj, m_decideButtonTapIconUI, m_tabButtonUIParent)
};

} // namespace kelm::episode_select
