#pragma once

#include "platform/scene/component.h"

namespace kelm {
struct CharaMst;
class ICardData;
class IdolFaceUI;
class Label;
class MultiBattleData;
class Picture;
} // namespace kelm

namespace kelm::versus {

/// An idol's large picture on one side.
class IdolVsImageUI : public Component {
public:
    /// `onCompleted` runs when the picture is there, or when it has been overtaken by a newer one.
    void SetDisp(u32 charaId, Action<> onCompleted);
    /// The same for the character of that row.
    void SetDisp(const CharaMst& chara, Action<> onCompleted);

private:
    Ref<Picture> m_imageUI;
    string m_path; ///< Shown, or being loaded.
    KELM_FIELDS(m_imageUI)
};

struct UnitInfoUIData {
    string m_name;
    /// Up to five; they fill the faces from the end.
    List<Ptr<ICardData>> m_cardList;
    Ptr<ICardData> m_centerCardData;
};

/// One side's name, faces and large picture.
class UnitInfoUI : public Component {
public:
    /// `onCompleted` runs when the large picture is there.
    void SetDisp(const UnitInfoUIData& data, Action<> onCompleted);

private:
    Ref<IdolVsImageUI> m_centerCharaImageUI;
    Ref<Label> m_nameLabelUI;
    Ref<SceneObject> m_idolFaceUIParent;
    List<Ref<IdolFaceUI>> m_faces;
    bool m_isInit = false;
    KELM_FIELDS(m_centerCharaImageUI, m_nameLabelUI, m_idolFaceUIParent)
};

/// One side's wins, rank and points in a battle; hidden elsewhere.
class BattleInfoUI : public Component {
public:
    void SetDisp(const Ptr<MultiBattleData>& data);

private:
    Ref<Label> m_battleMultiWinUI, m_battleRankUI, m_battlePointUI;
    KELM_FIELDS(m_battleMultiWinUI, m_battleRankUI, m_battlePointUI)
};

} // namespace kelm::versus
