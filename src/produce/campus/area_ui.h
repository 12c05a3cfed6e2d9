#pragma once

#include "platform/widgets/pointer.h"
#include "platform/widgets/widget_tweens.h"
#include "produce/campus/campus_charas.h"

namespace kelm {
class Label;
class Layout;
class UIButtonEvent;
class UIDefaultPosition;
} // namespace kelm

namespace kelm::campus {

class CampusEffectController;

/// What is loaded for an area before it opens: the figures and the landscape.
class CampusResourceData {
public:
    CampusResourceData(Rig2DResourceData rig2D, Ptr<Layout> landscape)
        : m_rig2DResourceData(std::move(rig2D)), m_landscapeObject(std::move(landscape)) {}
    void Clear() {
        m_rig2DResourceData.Clear();
        m_landscapeObject = {};
    }

    Rig2DResourceData m_rig2DResourceData;
    Ptr<Layout> m_landscapeObject;
};

/// Loads what an area shows before the area opens.
namespace CampusResourceLoader {
bool IsLoading();
void Clear();
/// Hands over the area's figures and landscape. A missing area, or one without its area or event row, throws:
/// the error dialog then leads to the title.
void Load(const Ptr<CampusAreaData>& area, Action<Ptr<CampusResourceData>> onCompleted);
/// "Rig2D/Campus/sp_chara_0007/sp_chara_0007.xml" for idol 7.
string GetMainCharaSkeletonDataPath(u32 charaId);
/// The figures of the event's idols and of its passers-by, by id, one at a time in the event's order; an id
/// that comes twice keeps its first figure.
void LoadMainCharaRig2DDataList(const CampusEventMst& event,
                                Action<std::map<u32, Ptr<Rig2DData>>> onCompleted);
void LoadMobCharaRig2DDataList(const CampusEventMst& event,
                               Action<std::map<u32, Ptr<Rig2DData>>> onCompleted);
/// One figure's skeleton, with the download error dialog's retry.
void LoadRig2DData(const string& path, Action<Ptr<Rig2DData>> onCompleted);
} // namespace CampusResourceLoader

/// The root of a landscape; `MaxWidth` is its whole width in design units.
class LandscapeUI : public CachableBehaviour {
public:
    float MaxWidth = 1024;
    KELM_FIELDS(MaxWidth)
};

/// A repeating backdrop that grows with a screen narrower than 16:9.
class TiledBackgroundUI : public CachableBehaviour {
    void OnCreate() override;
};

/// Moves its target sideways with a finger, and lets it glide on after the release.
class LandscapeDragUI : public Component, public PointerListener {
public:
    void StopInertia() { m_velocity = 0; }

private:
    void OnCreate() override;
    void OnDragStart() override { m_isDragging = true; }
    void OnDrag(Vec2 delta) override;
    void OnDragEnd() override { m_isDragging = false; }
    void OnUpdate() override;

    Ref<SceneNode> m_target;
    /// How much of the speed is left after a second.
    float m_keepPerSecond = 0.05f;
    KELM_FIELDS(m_target, m_keepPerSecond)

    bool m_isDragging = false;
    float m_velocity = 0; ///< Design units a second.
};

/// The header and the currency bar, which slide away while an event plays.
class FrontUIController : public CachableBehaviour {
public:
    void SetDisp(const string& areaName);
    void PlayDispAnimation(bool isShow, Action<> onCompleted);
    void PlaySlide(bool isOut, Action<> onCompleted);

private:
    void Apply(float value);

    Ref<UIDefaultPosition> m_headerUI, m_currencyBase;
    Ref<SceneNode> m_arrowUI;
    float m_headerSlideOffset = 60;
    float m_currencySlideOffset = 80;
    float m_slideDuration = 0.5f;
    Ref<Label> m_freeUI, m_billingUI, m_friendPointUI, m_battleMedalUI, m_titleUI;
    Ref<UIButtonEvent> m_backButtonEvent;
    KELM_FIELDS(m_headerUI, m_currencyBase, m_arrowUI, m_headerSlideOffset, m_currencySlideOffset,
                m_slideDuration, m_freeUI, m_billingUI, m_friendPointUI, m_battleMedalUI, m_titleUI,
                m_backButtonEvent)

    Tween m_playingTween;
};

/// One area: the landscape to drag across, its figures, and the event that they play.
class AreaUI : public CachableBehaviour {
public:
    void SetDisp(const Ptr<CampusAreaData>& area, const CampusResourceData& resources);
    void OnStartEvent(Action<> startTalk);
    void OnEndEvent();
    /// Brings landscape `x` to the middle of the screen, as far as the landscape allows.
    void FocusScrollPosition(float x, Action<> onCompleted);
    void PlayRewardEffectIfNotViewed(Action<> onCompleted);
    /// Ends the flying rewards at once, without their sound.
    void OnBack();

    float MostEndPositionX() const { return m_mostEndPositionX; }
    const Ref<SceneNode>& ScrollUI() const { return m_scrollUI; }

private:
    void OnLateUpdate() override;

    Ref<MainCharaGroupUI> m_mainCharaGroupUI;
    Ref<MobCharaUIList> m_mobCharaUIList;
    float m_mostFrontCharaPositionX = 0;
    float m_charaIntervalZ = 0.1f;
    Ref<SceneNode> m_scrollUI;
    List<Ref<LandscapeDragUI>> m_dragObjects;
    Ref<SpringMover> m_scrollFocuser;
    /// Hints that more of the landscape lies that way; dragging moves it.
    Ref<SceneNode> m_leftArrowUI, m_rightArrowUI;
    Ref<SceneNode> m_hitArea;
    Ref<UIButtonEvent> m_hitAreaEvent;
    Ref<FrontUIController> m_frontUIController;
    Ref<CampusEffectController> m_effectController;
    float m_eventScrollStrength = 7;
    float m_focusScrollPositionSecond = 1;
    KELM_FIELDS(m_mainCharaGroupUI, m_mobCharaUIList, m_mostFrontCharaPositionX, m_charaIntervalZ, m_scrollUI,
                m_dragObjects, m_scrollFocuser, m_leftArrowUI, m_rightArrowUI, m_hitArea, m_hitAreaEvent,
                m_frontUIController, m_effectController, m_eventScrollStrength, m_focusScrollPositionSecond)

    Ptr<CampusAreaData> m_areaData;
    Ref<SceneObject> m_landscape;
    float m_mostEndPositionX = 0;
    bool m_isViewed = false;
    bool m_isFocusing = false;
};

} // namespace kelm::campus
