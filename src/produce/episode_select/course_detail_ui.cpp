/*
 * Shows one episode's quest at a chosen difficulty and lets the player switch difficulty or page
 * through the episodes. Opening stores the episode and its list, and each later change ends in
 * UpdateDisp, which looks up the quest by episode and difficulty and redraws everything from it. A
 * tab only reports its difficulty to the owner, which must call UpdateDisp to select it, while the
 * arrows change the episode here and redraw at once. The detail, item and decide buttons look up
 * the same quest when pressed and hand it to the owner.
 */
#include "produce/episode_select/course_detail_ui.h"

#include "core/kelm_utils.h"
#include "core/strings.h"
#include "master/texts/bool_string.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_press.h"
#include "ui/cards/card_params.h"
#include "ui/idols/idol_face_ui.h"
#include "ui/lists/reward_item_ui.h"
#include "ui/slides/slide_ui.h"
#include "ui/text/label_ext.h"
#include "ui/text/quest_summary.h"
#include "ui/text/sprite_number.h"

namespace kelm::episode_select {

/// A difficulty, with what the player has won on it. One that the episode lacks shows a key and is greyed,
/// and still takes taps. Its object carries the button, the background sprite and the press feedback.
class CourseDetailTabButtonUI : public CachableBehaviour {
public:
    Action<> mReleased;

    void Init() {
        // The setters that need the button, sprite or press component call this first, so they
        // work even before OnCreate has run.
        if (std::exchange(m_isInit, true)) return;
        m_uiButtonEvent = GetComponent<UIButtonEvent>();
        m_baseUI = GetComponent<Sprite>();
        m_uiButtonPress = GetComponent<UIButtonPress>();
        // The callback is read at the release, so the dialog can assign it after this has run.
        m_uiButtonEvent->mReleased = Weak(this, [this] { mReleased(); });
    }

    void SetDisp(const Ptr<QuestData>& quest) {
        // A missing quest counts as NONE: none of the three status icons shows, and the key and
        // the grey cover do.
        const QuestStatus status = quest ? quest->Status() : QuestStatus::NONE;
        m_newIconUI->SetActive(status == QuestStatus::NEW);
        m_completeIconUI->SetActive(status == QuestStatus::COMPLETE);
        m_clearIconUI->SetActive(status == QuestStatus::CLEAR);
        m_keyIconUI->SetActive(!quest || quest->IsLock());
        m_grayOutUI->SetActive(!quest || quest->IsLock());
        // The null test comes first in each pair, so a missing quest gives three unwon trophies.
        // The icon list must hold at least three sprites.
        const bool missions[] = {quest && quest->IsClearMission1(), quest && quest->IsClearMission2(),
                                 quest && quest->IsClearMission3()};
        for (int i = 0; i < 3; ++i) m_trophyIconUIList[i]->SetSpriteName(ToIconTrophySmall(missions[i]));
    }

    void SetIsSelected(bool isSelected) {
        Init();
        // Only the press feedback stops on the chosen tab; its button still reports taps.
        m_uiButtonPress->SetCanUpdate(!isSelected);
        m_baseUI->SetSpriteName(isSelected ? m_selectedBaseSpriteName : m_unselectedBaseSpriteName);
        m_textUI->SetSpriteNameAndSnap(isSelected ? m_selectedTextSpriteName : m_unselectedTextSpriteName);
    }

    void SetColliderEnabled(bool enabled) {
        Init();
        m_uiButtonEvent->SetColliderEnabled(enabled);
    }

private:
    void OnCreate() override { Init(); }
    void OnDestroy() override { mReleased = {}; }

    Ref<Sprite> m_textUI, m_baseUI;
    Ref<SceneObject> m_grayOutUI, m_newIconUI, m_clearIconUI, m_completeIconUI, m_keyIconUI;
    List<Ref<Sprite>> m_trophyIconUIList;
    string m_unselectedBaseSpriteName, m_selectedBaseSpriteName;
    string m_unselectedTextSpriteName, m_selectedTextSpriteName;
    Ref<UIButtonEvent> m_uiButtonEvent;
    Ref<UIButtonPress> m_uiButtonPress;
    bool m_isInit = false;
    KELM_FIELDS(m_textUI, m_grayOutUI, m_newIconUI, m_clearIconUI, m_completeIconUI, m_keyIconUI,
                m_trophyIconUIList, m_unselectedBaseSpriteName, m_selectedBaseSpriteName,
                m_unselectedTextSpriteName, m_selectedTextSpriteName)
};
KELM_COMPONENT(CourseDetailTabButtonUI)
KELM_COMPONENT(CourseDetailUI)

void CourseDetailUI::Open(bool isTutorial, QUEST_DIFFICULT_TYPE type, Ptr<EpisodeData> episode,
                          PtrList<EpisodeData> episodes) {
    // These are stored before anything is shown, because the slide-in callback, RegisterEvent and
    // UpdateDisp all read them.
    m_isTutorial = isTutorial;
    m_episodeData = std::move(episode);
    m_episodeList = std::move(episodes);
    Init();
    // The hand is set either way, so an ordinary opening hides one left on by the tutorial.
    Show(Weak(this, [this] { Close(); }), Weak(this, [this] {
             TutorialHighlightUI::PlayIf(m_isTutorial, m_decideButtonObj, TUTORIAL_HIGHLIGHT_DEPTH);
             m_decideButtonTapIconUI->SetActive(m_isTutorial);
         }));
    RegisterEvent();
    UpdateDisp(type);
}

void CourseDetailUI::Init() {
    if (std::exchange(m_isInit, true)) return;
    // The difficulty's enum value is the index into this list, so the values without NONE must run
    // from 0 to one below the list's size.
    m_tabButtonUIList.assign(QuestDifficultTypeUtils::ListWithoutNone().size(), nullptr);
    for (const QUEST_DIFFICULT_TYPE type : QuestDifficultTypeUtils::ListWithoutNone()) {
        const Ref<CourseDetailTabButtonUI> tab = m_tabButtonUIParent->FindSceneObject(SnakeToUpperCamel(type))
                                                     ->GetComponent<CourseDetailTabButtonUI>();
        tab->mReleased = Weak(this, [this, type] { mReleasedTabButtonUI(type); });
        m_tabButtonUIList[static_cast<int>(type)] = tab;
    }
}

void CourseDetailUI::OnDestroy() {
    mReleasedTabButtonUI = {};
    mReleasedDetailButtonUI = mReleasedItemButtonUI = mReleasedDecideButtonUI = {};
}

void CourseDetailUI::Close() {
    Popup::Close(Weak(this, [this] { m_questSummaryUI->Stop(); }));
}

void CourseDetailUI::RegisterEvent() {
    // The back key cannot leave the tutorial; the backdrop and the close button take no touch there.
    if (m_isTutorial) m_uiDialog->SetBackEvent(Action<>());
    // Each button raises the callback that the scene has set when it is pressed, and none once this is
    // destroyed.
    const auto withQuest = [this](Action<Ptr<QuestData>> CourseDetailUI::*callback) {
        // The quest is looked up at the press, not at registration, so paging or changing the
        // difficulty needs no new wiring.
        return Weak(this, [this, callback] {
            const Ptr<QuestData> quest = m_episodeData->GetData(m_selectedTabType);
            if (quest && this->*callback) (this->*callback)(quest);
        });
    };
    m_detailButtonUI->mReleased = withQuest(&CourseDetailUI::mReleasedDetailButtonUI);
    m_itemButtonUI->mReleased = withQuest(&CourseDetailUI::mReleasedItemButtonUI);
    m_decideButtonUI->mReleased = withQuest(&CourseDetailUI::mReleasedDecideButtonUI);
    m_leftArrowUI->mReleased = Weak(this, [this] { Paging(-1); });
    m_rightArrowUI->mReleased = Weak(this, [this] { Paging(1); });
}

void CourseDetailUI::Paging(int offset) {
    // Adding the count keeps a step back from the first entry from going negative before the
    // remainder is taken. With four episodes, index 0 and offset -1 give 3, and index 3 and offset
    // 1 give 0.
    const int count = m_episodeList.Count();
    // Compared by id, since the episode passed to Open may be a separate object from the one in
    // the list.
    const int index = FindIndex(m_episodeList, [this](const Ptr<EpisodeData>& each) {
        return m_episodeData && each->EpisodeId() == m_episodeData->EpisodeId();
    });
    // A list of no episodes leaves none shown, and the dialog as it was.
    m_episodeData = count == 0 ? nullptr : m_episodeList[(index + offset + count) % count];
    // The chosen difficulty carries over to the new episode.
    UpdateDisp(m_selectedTabType);
}

void CourseDetailUI::UpdateDisp(QUEST_DIFFICULT_TYPE type) {
    // The owner may call this while it sets up its own list, before any episode is known. The type
    // is not kept then, as Open passes one itself.
    if (!m_episodeData) return;
    // Kept before the quest is looked up, because the button callbacks read it; otherwise they
    // would go on acting on the quest of the previous difficulty.
    m_selectedTabType = type;
    // A difficulty that the episode lacks leaves the dialog as it was; its buttons then do nothing.
    const Ptr<QuestData> quest = m_episodeData->GetData(type);
    if (!quest) return;

    // The tutorial leaves only the decide button and the arrows to the player.
    SetDismissColliderEnabled(!m_isTutorial);
    // Written on each redraw in both directions, so that a dialog once opened for the tutorial
    // takes touches again when opened normally.
    m_detailButtonUI->SetColliderEnabled(!m_isTutorial);
    m_itemButtonUI->SetColliderEnabled(!m_isTutorial);
    for (const Ref<CourseDetailTabButtonUI>& tab : m_tabButtonUIList) tab->SetColliderEnabled(!m_isTutorial);

    // Episode number 0 means a quest without a number, so the title is the bare name.
    if (quest->EpisodeNumber() == 0) {
        m_titleLabelUI->SetText(quest->Name());
    } else {
        m_titleLabelUI->SetText(SYSTEM_TEXT_ID::COURSE_SELECT_COURSE_DETAIL_TITLE, quest->EpisodeNumber(),
                                quest->Name());
    }

    m_firstRewardIconUI->SetActive(true);
    m_firstRewardIconUI->SetIsGet(quest->IsClear());
    // An empty reward list passes the default, a null reward, instead of reading past its end.
    m_firstRewardIconUI->SetDisp(ElementAtOrDefault(quest->FirstClearRewardList(), 0));

    m_useStaminaUI->SetText(SYSTEM_TEXT_ID::COMMON_MINUS, quest->UseStamina());

    m_rivalTrendBaseUI->SetActive(quest->IsExistLive());
    m_levelBaseUI->SetActive(quest->IsExistLive());
    m_rivalTrendUI->SetDisp(quest->Mst());
    m_levelNumberUI->SetValue(quest->Mst()->DifficultLevel());

    m_summaryLabelUI->SetText(quest->Mst()->Summary());
    // Follows the new text, because whether the summary scrolls depends on how wide that text is.
    m_questSummaryUI->Play();

    const PtrList<ChallengeMusicData> songs = quest->ChallengeMusicList();
    m_musicBaseUI->SetActive(!songs.empty());
    m_musicEmptyUI->SetActive(songs.empty());
    m_liveCountUI->SetText(quest->LiveCount());
    if (!songs.empty()) {
        // Runs over the widgets, not the songs. With three widgets, two songs leave the third a
        // null, and a fourth song would not be shown.
        for (int i = 0; i < m_musicInfoUIList.Count(); ++i)
            m_musicInfoUIList[i]->SetDisp(ElementAtOrDefault(songs, i));
    }

    m_guestCharaExistUI->SetActive(quest->IsExistLesson());
    m_guestCharaNotExistUI->SetActive(quest->IsNotExistLesson());
    // The guest is read only for a quest with lessons.
    if (quest->IsExistLesson()) {
        const Ptr<const QuestGuestCharaData> guest = quest->GuestCharaData();
        m_guestCharaIconUI->SetDisp(guest->CharaId());
        m_guestCharaNameUI->SetText(guest->Name());
    }

    // Clearing all the tabs first means the one chosen before need not be remembered.
    for (const Ref<CourseDetailTabButtonUI>& tab : m_tabButtonUIList) tab->SetIsSelected(false);
    m_tabButtonUIList[static_cast<int>(type)]->SetIsSelected(true);
    // Each tab gets its own difficulty's quest from the episode, null where there is none, so
    // paging also refreshes the tabs that are not chosen.
    for (const QUEST_DIFFICULT_TYPE each : QuestDifficultTypeUtils::ListWithoutNone())
        m_tabButtonUIList[static_cast<int>(each)]->SetDisp(m_episodeData->GetData(each));

    const bool missions[] = {quest->IsClearMission1(), quest->IsClearMission2(), quest->IsClearMission3()};
    for (int i = 0; i < 3; ++i) m_missionIconUIList[i]->SetSpriteName(ToIconTrophy(missions[i]));

    // The arrows depend on the list alone, not on the position in it, because paging wraps round
    // at both ends.
    m_leftArrowUI->SetActive(KelmUtils::CanPaging(m_episodeList));
    m_rightArrowUI->SetActive(KelmUtils::CanPaging(m_episodeList));
}

} // namespace kelm::episode_select
