#pragma once

#include "live_rules/appeal_data.h"
#include "platform/scene/component.h"

namespace kelm {

class AnimationPlayer;
class Label;
class Picture;
class Sprite;
class Widget;

/// Announces a side's appeal with the card's picture, the appeal's name and its bonuses. Its piece is
/// `AppealCutIn` in Layouts/Live/cut_ins.xml.
class NewAppealCutInUI : public Component {
public:
    /// Starts when the picture is there, and first ends a running one, whose callback runs.
    void Play(const ICardData& card, const AppealResultData& appeal, Action<> onCompleted = {});
    void Stop();

private:
    void DoPlay(const AppealResultData& appeal, Action<> onCompleted);

    /// At the card's cut-in offset from its parent.
    Ref<Picture> m_cardImageUI;
    Ref<Widget> m_counterUI, m_effectUpUI, m_effectDetailUI, m_spAppealUI;
    Ref<Sprite> m_appealNameSheetUI;
    OptionalRef<Sprite> m_appealParamTypeIconUI;
    Ref<Label> m_appealNameLabelUI, m_effectDetailLabelUI;
    Ref<AnimationPlayer> m_cutInAnimationPlayer, m_nameAnimationPlayer;
    KELM_FIELDS(m_cardImageUI, m_counterUI, m_effectUpUI, m_effectDetailUI, m_spAppealUI, m_appealNameSheetUI,
                m_appealParamTypeIconUI, m_appealNameLabelUI, m_effectDetailLabelUI, m_cutInAnimationPlayer,
                m_nameAnimationPlayer)
};

} // namespace kelm
