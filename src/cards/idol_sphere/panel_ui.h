#pragma once

#include "core/scene/cachable_behaviour.h"
#include "master/cards/sphere.h"

namespace kelm {

class Atlas;
class CardData;
class Label;
class Sprite;

namespace idol_sphere {

/// The face of a panel, as the board, the detail and the release show it: the picture of its kind, with what
/// a parameter panel adds; or, for a panel about a skill, that skill's frame and icon under the kind's
/// caption.
class PanelUI : public CachableBehaviour {
public:
    /// A skill panel whose skill has no row keeps what it showed before.
    void SetDisp(const Ptr<CardData>& card, const SpherePanelMst& panel);
    /// Whether a panel of this kind shows a skill's frame and icon, and offers the skill's detail.
    static bool IsSkillRelated(PANEL_TYPE type) { return kelm::IsSkillRelated(type); }

private:
    void ShowSkill(const CardData& card, const SpherePanelMst& panel);
    void ShowKind(const SpherePanelMst& panel);

    /// On the item atlas for a skill's frame, on the produce atlas for a kind's picture.
    Ref<Sprite> m_baseSpriteUI;
    Ref<Sprite> m_skillIconUI, m_textSpriteUI;
    /// The gain, on a plate of its own.
    Ref<Label> m_paramLabelUI;
    /// The skills' frames, and the kinds' pictures.
    Ptr<Atlas> m_itemAtlas, m_produceAtlas;
    Ptr<CardData> m_card;
    KELM_FIELDS(m_baseSpriteUI, m_skillIconUI, m_textSpriteUI, m_paramLabelUI, m_itemAtlas, m_produceAtlas)
};

} // namespace idol_sphere
} // namespace kelm
