#pragma once

#include "core/scene/cachable_behaviour.h"
#include "master/cards/sphere.h"

namespace kelm {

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

private:
    void ShowSkill(const CardData& card, const SpherePanelMst& panel);
    void ShowKind(const SpherePanelMst& panel);

    /// On the item atlas, which holds the skills' frames; the kinds' pictures come from the common atlas.
    Ref<Sprite> m_baseSpriteUI;
    Ref<Sprite> m_skillIconUI, m_textSpriteUI;
    Ref<Label> m_paramLabelUI;
    /// The plate under the gain, shown with it.
    Ref<SceneObject> m_paramBaseUI;
    Ptr<CardData> m_card;
    KELM_FIELDS(m_baseSpriteUI, m_skillIconUI, m_textSpriteUI, m_paramLabelUI, m_paramBaseUI)
};

} // namespace idol_sphere
} // namespace kelm
