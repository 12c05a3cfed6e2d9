#pragma once

#include "core/enums/ui_label_color_type.h"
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
    /// Starts when the picture is there, and first ends a running one, whose callback runs. With `isPlay`
    /// false (the player's setting for cut-ins), it shows nothing and calls back at once. `targetType` picks
    /// the look; `isCounter` and `isAppealTiming` show their marks.
    void Play(bool isPlay, const Ptr<ICardData>& cardData, const Ptr<LiveAppealMst>& mst,
              PARAM_TYPE targetType, bool isCounter, bool isAppealTiming, Action<> onCompleted = {});
    /// Loads the card's picture and puts it in place.
    void Setup(const Ptr<ICardData>& cardData, Action<> onCompleted);
    /// Ends at once; each running animation hides and reports its end.
    void Stop();
    /// Lets the card's picture go.
    void Cleanup();

    /// The look of an appeal on a target: the name's colour, its sheet and the param's icon.
    static UI_LABEL_COLOR_TYPE GetTextOutLineColorType(PARAM_TYPE target);
    static string_view GetAppealNameSheetSpriteNmae(PARAM_TYPE target);
    static string_view GetParamIconSpriteNmae(PARAM_TYPE target);

private:
    void DoPlay(const LiveAppealMst& mst, PARAM_TYPE targetType, bool isCounter, bool isAppealTiming,
                Action<> onCompleted);

    /// 512 x 1024, at the card's cut-in offset from its parent.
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

namespace AppealCutInUIExt {
inline void CleanupIfNotNull(const Ref<NewAppealCutInUI>& cutIn) {
    if (cutIn) cutIn->Cleanup();
}
} // namespace AppealCutInUIExt

} // namespace kelm
