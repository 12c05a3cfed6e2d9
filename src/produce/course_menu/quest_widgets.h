#pragma once

#include "platform/scene/component.h"
#include "userdata/quests/quest_data.h"

// What several screens tell of a quest. Their pieces are in Layouts/Produce/quest_widgets.xml.

namespace kelm {

class Label;
class RivalTrendUI;
class SameUnitPlusUI;
class Sprite;
class UIMusicImage;
class UISpriteNumber;
class UIRewardIcon;
class UnitLogoUI;

/// The stamp on a quest or a chapter that is new, cleared or complete.
class QuestStatusUI : public Component {
public:
    void SetDisp(QuestStatus status);

private:
    Ref<SceneObject> m_newIconUI, m_clearIconUI, m_completeIconUI;
    KELM_FIELDS(m_newIconUI, m_clearIconUI, m_completeIconUI)
};

/// A trophy for each of a quest's missions.
class MissionTrophiesUI : public Component {
public:
    /// Without a quest, none is won.
    void SetDisp(const Ptr<QuestData>& quest);

private:
    List<Ref<Sprite>> m_iconUIList;
    /// The small trophies, as a difficulty tab has them.
    bool m_isSmall = false;
    KELM_FIELDS(m_iconUIList, m_isSmall)
};

/// A reward that is given once, greyed and stamped when the player has had it.
class OnceRewardUI : public Component {
public:
    /// Without a reward it is hidden, or stays as an empty row.
    void SetDisp(const Ptr<RewardData>& reward, bool isGot);

private:
    Ref<UIRewardIcon> m_rewardIconUI;
    Ref<SceneObject> m_rewardGetUI;
    bool m_isTappable = true;
    bool m_isHiddenWithoutReward = true;
    KELM_FIELDS(m_rewardIconUI, m_rewardGetUI, m_isTappable, m_isHiddenWithoutReward)
};

/// The level and the leaning of a quest's rivals. Hidden for a quest without a live.
class RivalInfoUI : public Component {
public:
    void SetDisp(const QuestData& quest);

private:
    Ref<UISpriteNumber> m_levelNumberUI;
    Ref<RivalTrendUI> m_rivalTrendUI;
    KELM_FIELDS(m_levelNumberUI, m_rivalTrendUI)
};

/// One song of a course, or an empty slot, as the deck confirmation lists it: without its jacket or its
/// unit's name.
class ChallengeMusicItemUI : public Component {
public:
    void SetDisp(const Ptr<ChallengeMusicData>& music);

private:
    Ref<SceneObject> m_invalidBaseUI, m_validBaseUI;
    /// "text_musicnumber_{0}" with the song's place in the course, from 1.
    Ref<Sprite> m_numberSpriteUI;
    Ref<Label> m_musicNameUI;
    Ref<SameUnitPlusUI> m_sameUnitPlusUI;
    Ref<UnitLogoUI> m_unitLogoUI;
    KELM_FIELDS(m_invalidBaseUI, m_validBaseUI, m_numberSpriteUI, m_musicNameUI, m_sameUnitPlusUI,
                m_unitLogoUI)
};

/// One song of a course with its jacket and its unit's name, or an empty slot, as the course detail shows it.
class NewChallengeMusicItemUI : public Component {
public:
    void SetDisp(const Ptr<ChallengeMusicData>& music);

private:
    Ref<SceneObject> m_invalidBaseUI, m_validBaseUI;
    /// "text_musicnumber_{0}" with the song's place in the course, from 1.
    Ref<Sprite> m_numberSpriteUI;
    Ref<UIMusicImage> m_imageUI;
    Ref<Label> m_musicNameUI;
    Ref<SameUnitPlusUI> m_sameUnitPlusUI;
    Ref<UnitLogoUI> m_unitLogoUI;
    Ref<Label> m_unitNameUI;
    KELM_FIELDS(m_invalidBaseUI, m_validBaseUI, m_numberSpriteUI, m_imageUI, m_musicNameUI, m_sameUnitPlusUI,
                m_unitLogoUI, m_unitNameUI)
};

/// The songs of a course, or a note that it has none.
class ChallengeMusicListUI : public Component {
public:
    void SetDisp(const QuestData& quest);

private:
    Ref<SceneObject> m_musicBaseUI, m_musicEmptyUI;
    List<Ref<ChallengeMusicItemUI>> m_musicInfoUIList;
    KELM_FIELDS(m_musicBaseUI, m_musicEmptyUI, m_musicInfoUIList)
};

} // namespace kelm
