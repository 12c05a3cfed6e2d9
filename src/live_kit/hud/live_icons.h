#pragma once

#include "live_rules/appeal_effects.h"
#include "platform/scene/component.h"

// The small pictures of the live screen. Their pieces are in Layouts/Live/icons.xml.
namespace kelm {

class AnimeEventHandler;
class Sprite;
class UIButtonEvent;
class Widget;

/// A card's face.
class LiveCardIconUI : public Component {
public:
    /// Shows nothing for no card.
    void SetData(const Ptr<ICardData>& card);
    static string GetIconSpriteName(const Ptr<ICardData>& card);

private:
    Ref<Sprite> m_cardIconUI;
    KELM_FIELDS(m_cardIconUI)
};

/// On an under card's appeal, the main card that performs it.
class MainPosCardIconUI : public Component {
public:
    /// Hidden for no card.
    void SetData(const Ptr<ICardData>& card);
    void SetAlpha(bool isShow);

private:
    OptionalRef<Widget> m_baseUI;
    Ref<LiveCardIconUI> m_cardIconUI;
    KELM_FIELDS(m_baseUI, m_cardIconUI)
};

namespace MainPosCardIconUIExt {
inline void SetDataIfNotNull(const Ref<MainPosCardIconUI>& icon, const Ptr<ICardData>& card) {
    if (icon) icon->SetData(card);
}
} // namespace MainPosCardIconUIExt

/// The mark for what an appeal mainly does.
class LiveAppealEffectClassificationUI : public Component {
public:
    void SetType(LIVE_APPEAL_EFFECT_CLASSIFICATION type);
    void SetType(const Ptr<LiveAppealMst>& mst) {
        SetType(mst ? mst->EffectClassification() : LIVE_APPEAL_EFFECT_CLASSIFICATION::NONE);
    }
    static string GetCardTypeSpriteName(LIVE_APPEAL_EFFECT_CLASSIFICATION type);

private:
    Ref<Sprite> m_trendTypeUI;
    KELM_FIELDS(m_trendTypeUI)
};

namespace LiveAppealEffectClassificationUIExt {
template <class T>
void SetTypeIfNotNull(const Ref<LiveAppealEffectClassificationUI>& ui, const T& type) {
    if (ui) ui->SetType(type);
}
} // namespace LiveAppealEffectClassificationUIExt

/// One effect in force. A tap describes it in the info bar.
class EffectIconUI : public Component {
public:
    /// Hidden for no effect.
    void SetDisp(Ptr<LiveAppealEffectMst> mst);
    bool IsValid() const { return !!m_data; }
    bool IsInvalid() const { return !IsValid(); }
    /// The caption that says whom the effect reaches.
    static string_view GetTextSpriteName(APPEAL_EFFECT_TARGET target, APPEAL_EFFECT_RANGE range);

private:
    void OnCreate() override;

    Ref<Sprite> m_iconUI, m_textUI;
    OptionalRef<UIButtonEvent> m_detailButtonUI;
    Ref<AnimeEventHandler> m_buffEffectUI, m_debuffEffectUI;
    Vec2 m_buffTargetTextPos, m_debuffTargetTextPos;
    Ptr<LiveAppealEffectMst> m_data;
    KELM_FIELDS(m_iconUI, m_textUI, m_detailButtonUI, m_buffEffectUI, m_debuffEffectUI, m_buffTargetTextPos,
                m_debuffTargetTextPos)
};

/// The effects in force on a side: one icon for each kind, target and range, as far as the slots go.
class ActiveLiveEffectListUI : public Component {
public:
    /// With none, the list is kept and nothing changes.
    void SetDisp(optional<List<Ptr<LiveAppealEffectData::Playback>>> effects);
    void UpdateDisp() { SetDisp(m_data); }
    /// Whether the effect is shown already, by one of the same kind, target and range, or is nothing to show.
    bool IsRegisteredUIData(const Ptr<LiveAppealEffectMst>& mst) const;

private:
    void OnCreate() override;

    List<Ref<EffectIconUI>> m_effectIconUIList;
    optional<List<Ptr<LiveAppealEffectData::Playback>>> m_data;
    PtrList<LiveAppealEffectMst> m_activeEffectList;
    KELM_FIELDS(m_effectIconUIList)
};

} // namespace kelm
