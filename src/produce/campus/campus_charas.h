#pragma once

#include "content/bundles/rig_2d_loader.h"
#include "content/story/vocabulary.h"
#include "master/quests/campus.h"
#include "platform/tween/tween.h"
#include "ui/idols/rig_2d_object.h"

#include <map>

namespace kelm {
class CampusAreaData;
class Collider;
class EmotionPlayer;
class UIButtonEvent;
} // namespace kelm

namespace kelm::campus {

class TalkBalloonController;

/// One loaded figure of an idol or a passer-by.
struct Rig2DData {
    Ptr<Layout> m_skeletonDataAsset;
};

/// The figures of an area, by idol id and by passer-by id.
class Rig2DResourceData {
public:
    Rig2DResourceData() = default;
    Rig2DResourceData(std::map<u32, Ptr<Rig2DData>> mainCharas, std::map<u32, Ptr<Rig2DData>> mobCharas)
        : m_mainCharaDataList(std::move(mainCharas)), m_mobCharaDataList(std::move(mobCharas)) {}

    /// Null for one that is not loaded.
    Ptr<Rig2DData> GetRig2DDataFromMainCharaId(u32 id) const;
    Ptr<Rig2DData> GetRig2DDataFromMobCharaId(u32 id) const;
    void Clear() {
        m_mainCharaDataList.clear();
        m_mobCharaDataList.clear();
    }

    std::map<u32, Ptr<Rig2DData>> m_mainCharaDataList, m_mobCharaDataList;
};

/// A place in the depth order: the figure standing at `m_positionY` that claims it first is drawn at
/// `PositionZ`, the lower on the screen the nearer.
struct CharaDepthData {
    CharaDepthData(float y, float z) : m_positionY(y), PositionZ(z) {}

    bool UseIfMatch(float y);

    float m_positionY;
    bool m_isUsed = false;
    float PositionZ;
};

/// The idols of the event, then its passers-by, from the lowest on the screen up, equal heights in that
/// order.
List<CharaDepthData> CreateDepthList(const CampusEventMst& event, float mostFront, float interval);
/// A place a figure has claimed: its depth, and its rank in the list, 0 for the front-most, by which the
/// widget kit draws it.
struct ClaimedDepth {
    float PositionZ;
    int Rank;
};
/// The first unclaimed place at `y`; a figure at a height that is not listed stays behind all.
ClaimedDepth ClaimDepth(List<CharaDepthData>& depths, float y);

/// A figure that moves at its own speed whatever the game's time scale.
class CampusRig2DUI : public UIRig2DObject {
public:
    /// Replaces the figure with a fresh one of `data`. Null changes nothing.
    void Setting(const Ptr<Rig2DData>& data);
};

/// The marks that an idol shows over her head, a player for each kind.
class CampusEmotionManager : public CachableBehaviour {
public:
    struct EmotionData {
        KELM_MEMBERS((adventure::EmotionType, m_type), (Ref<EmotionPlayer>, m_player))
    };

    /// A name that matches no mark shows nothing and calls back at once. `position` becomes the manager's
    /// local position; the mark stands at its player's own offset from there.
    void Play(const string& emotionName, Vec2 position, Action<> onCompleted = {});
    void Stop();

private:
    List<EmotionData> m_emotionDataList;
    KELM_FIELDS(m_emotionDataList)

    Ref<EmotionPlayer> m_currentPlayer;
};

class MainCharaUI : public CachableBehaviour {
public:
    void SetDisp(u32 charaId, const Ptr<Rig2DData>& data, Vec3 position, DIRECTION_TYPE direction);
    void PlayIdle(float delay, bool isRestart);
    void PlayAnimation(const string& animationName, const string& emotionName, float delay, bool isRestart);
    void SetDirection(DIRECTION_TYPE direction);
    bool IsMatchId(u32 charaId) const { return m_charaId == charaId; }
    bool IsSameAnimation(string_view name) const { return m_currentAnimation == name; }
    const string& CurrentAnimation() const { return m_currentAnimation; }

private:
    Ref<CampusRig2DUI> m_rig2DUI;
    Ref<CampusEmotionManager> m_emotionManager;
    u32 m_charaId = 0;
    string m_currentAnimation;
    KELM_FIELDS(m_rig2DUI, m_emotionManager)
};

/// The idols of an area's event, up to three, who talk in balloons once the player taps them.
class MainCharaGroupUI : public CachableBehaviour {
public:
    static constexpr int CHARA_MAX_COUNT = 3;

    /// Given the call that starts the talk, once the area has made ready.
    Action<Action<>> OnStartEvent;
    Action<> OnEndEvent;

    void Init();
    void SetDisp(const CampusAreaData& area, List<CharaDepthData>& depths,
                 const Rig2DResourceData& resources);
    void StartTalk();
    /// Finishes the opening of the line's balloon if it is opening; otherwise shows the next line, or ends
    /// the talk after the last.
    void TalkAndToNext(Action<> onNext, Action<> onEnd);
    void Talk(const Ptr<CampusCharaTalkMst>& talk, Action<> onNext, Action<> onCompleted);
    void PlayIdle();

    const List<Ptr<CampusCharaTalkMst>>& GetTalkMstList() const { return m_talkMstList; }
    Ptr<CampusCharaTalkMst> GetTalkMst() const;
    optional<CampusEventMstCharaData> GetCharaData(u32 charaId) const;
    const List<Ref<MainCharaUI>>& MainCharaUIs() const { return m_mainCharaUIs; }

private:
    void OnCreate() override { Init(); }
    void OnDestroy() override;
    void OnTapped();

    Ref<MainCharaUI> m_mainCharaUI;
    Ref<SceneNode> m_mainCharaParent;
    Ref<UIButtonEvent> m_charaTapEvent;
    Ref<Collider> m_groupCollider;
    Ref<SceneObject> m_eventBalloonBase;
    Ref<UIButtonEvent> m_eventBalloonEvent;
    Ref<TalkBalloonController> m_talkBalloonController;
    Vec2 m_charaSize;
    float m_eventBalloonOffsetY = 0;
    Vec2 m_talkBalloonOffset;
    KELM_FIELDS(m_mainCharaUI, m_mainCharaParent, m_charaTapEvent, m_groupCollider, m_eventBalloonBase,
                m_eventBalloonEvent, m_talkBalloonController, m_charaSize, m_eventBalloonOffsetY,
                m_talkBalloonOffset)

    bool m_isInit = false;
    List<Ref<MainCharaUI>> m_mainCharaUIs;
    List<Ptr<CampusCharaTalkMst>> m_talkMstList;
    int m_talkIndex = 0;
    Ptr<CampusEventMst> m_eventMst;
};

/// A passer-by, who walks off one end of the landscape and then back and forth for good.
class MobCharaUI : public CachableBehaviour {
public:
    void SetDisp(const Ptr<Rig2DData>& data, Vec3 position, DIRECTION_TYPE direction, float landscapeWidth);
    void PlayWalk(float landscapeWidth);
    void PauseMove() { m_tween.Pause(); }
    void ResumeMove() { m_tween.Play(); }
    void SetDirection(DIRECTION_TYPE direction);
    void InverseDirection() { SetDirection(IsRight() ? DIRECTION_TYPE::LEFT : DIRECTION_TYPE::RIGHT); }
    bool IsRight() const { return m_direction == DIRECTION_TYPE::RIGHT; }

private:
    void OnDestroy() override { m_tween.Kill(); }
    /// One leg of the walk; at its end the figure turns and walks the way back.
    void Walk(float from, float to);

    Ref<CampusRig2DUI> m_rig2DUI;
    float m_extraDistance = 100;
    float m_speedPerSecond = 50;
    KELM_FIELDS(m_rig2DUI, m_extraDistance, m_speedPerSecond)

    Tween m_tween;
    DIRECTION_TYPE m_direction = DIRECTION_TYPE::RIGHT;
};

class MobCharaUIList : public CachableBehaviour {
public:
    void SetDisp(const CampusEventMst& event, List<CharaDepthData>& depths,
                 const Rig2DResourceData& resources, float landscapeWidth);
    void PauseMove();
    void ResumeMove();
    const List<Ref<MobCharaUI>>& Figures() const { return m_mobCharaUIList; }

private:
    Ref<MobCharaUI> m_mobCharaUI;
    Ref<SceneNode> m_mobCharaParent;
    KELM_FIELDS(m_mobCharaUI, m_mobCharaParent)

    List<Ref<MobCharaUI>> m_mobCharaUIList;
};

/// Places a figure at its spot and depth: facing left is the drawing mirrored.
void PlaceFigure(SceneNode& figure, Vec2 position, const ClaimedDepth& depth);
void ApplyDirection(SceneNode& figure, DIRECTION_TYPE direction);

} // namespace kelm::campus
