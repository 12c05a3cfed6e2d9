#pragma once

#include "core/scene/cachable_behaviour.h"
#include "userdata/quests/campus_area_data.h"

namespace kelm {
class Grid;
class Label;
class Sprite;
class UIButtonEvent;
class UIGrayOut;
class Widget;
} // namespace kelm

namespace kelm::campus_map {

/// The button of one area on the map: its name, the faces of who waits there, and its marks.
class AreaIconUI : public CachableBehaviour {
public:
    Action<Ptr<CampusAreaData>> mReleased;

    /// A button whose area is not listed keeps its look.
    void SetDisp(const PtrList<CampusAreaData>& areas);
    /// Hidden for a hidden area; grey and with its key for a closed one.
    void SetDisp(const Ptr<CampusAreaData>& area);

    u32 CampusAreaId() const { return m_campusAreaId; }

private:
    void OnCreate() override;
    void OnDestroy() override { mReleased = {}; }

    u32 m_campusAreaId = 0;
    Ref<UIButtonEvent> m_buttonUI;
    Ref<Label> m_nameLabelUI;
    Ref<UIGrayOut> m_grayOutBaseUI;
    Ref<SceneObject> m_keyIconUI, m_noticeIconUI;
    Ref<Widget> m_charaBalloonUI;
    Ref<SceneObject> m_charaIconBaseUI;
    Ref<Grid> m_charaIconGridUI;
    List<i32> m_charaBalloonWidthList;
    KELM_FIELDS(m_campusAreaId, m_buttonUI, m_nameLabelUI, m_grayOutBaseUI, m_keyIconUI, m_noticeIconUI,
                m_charaBalloonUI, m_charaIconBaseUI, m_charaIconGridUI, m_charaBalloonWidthList)

    List<Ref<Sprite>> m_charaIconUIList;
};

/// The map's area buttons, which it passes the areas and whose taps it gathers.
class AreaIconUIList : public CachableBehaviour {
public:
    Action<Ptr<CampusAreaData>> mReleased;

    void SetDisp(const PtrList<CampusAreaData>& areas);

private:
    void OnCreate() override { m_areaIconUIList = GetComponentsInChildren<AreaIconUI>(true); }

    List<Ref<AreaIconUI>> m_areaIconUIList;
};

} // namespace kelm::campus_map
