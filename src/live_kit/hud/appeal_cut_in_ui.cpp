/*
 * Shows the cut-in of an appeal: the card's picture, the appeal's name and effect, and marks for
 * counter, timing and special appeals. `Play` chains two steps, `Setup`, which loads and places
 * the picture, and `DoPlay`, which fills the widgets and starts both animations. Colours and
 * sprites come from one lookup by the parameter the appeal targets.
 */
#include "live_kit/hud/appeal_cut_in_ui.h"

#include "content/bundles/card_image_loader.h"
#include "core/names/live_atlas.h"
#include "core/task.h"
#include "master/cards/card.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/sprite.h"
#include "ui/effects/animation_players.h"
#include "ui/text/label_color.h"

namespace kelm {
namespace {

// Every card's picture is drawn at this size, whatever the texture's own; cards differ only in
// their offset.
constexpr float CARD_IMAGE_WIDTH = 512, CARD_IMAGE_HEIGHT = 1024;

struct Look {
    // Views, not copies: the names they point to must outlive the `Look`.
    string_view sheet, icon;
    UI_LABEL_COLOR_TYPE nameColor;
};

// One table for all three values, so that sheet, icon and name colour always match: VOCAL gives
// the vocal frame, the vocal icon and red.
Look LookOf(PARAM_TYPE target) {
    using enum UI_LABEL_COLOR_TYPE;
    switch (target) {
    case PARAM_TYPE::VOCAL: return {LiveAtlas::frame_ap_vocal, LiveAtlas::icon_type_vocal, TOTAL_BONUS_RED};
    case PARAM_TYPE::DANCE:
        return {LiveAtlas::frame_ap_dance, LiveAtlas::icon_type_dance, TOTAL_BONUS_ORANGE};
    case PARAM_TYPE::STYLE: return {LiveAtlas::frame_ap_style, LiveAtlas::icon_type_style, TOTAL_BONUS_BLUE};
    // Any target other than the three above gets the general frame, the icon for all and white.
    default: return {LiveAtlas::frame_apeffect, LiveAtlas::icon_type_all, WHITE};
    }
}

} // namespace

KELM_COMPONENT(NewAppealCutInUI)

UI_LABEL_COLOR_TYPE NewAppealCutInUI::GetTextOutLineColorType(PARAM_TYPE target) {
    return LookOf(target).nameColor;
}

string_view NewAppealCutInUI::GetAppealNameSheetSpriteNmae(PARAM_TYPE target) {
    return LookOf(target).sheet;
}

string_view NewAppealCutInUI::GetParamIconSpriteNmae(PARAM_TYPE target) {
    return LookOf(target).icon;
}

void NewAppealCutInUI::Play(bool isPlay, const Ptr<ICardData>& cardData, const Ptr<LiveAppealMst>& mst,
                            PARAM_TYPE targetType, bool isCounter, bool isAppealTiming,
                            Action<> onCompleted) {
    // Completes at once and leaves the widgets as they were, so a caller's chain goes on without a
    // cut-in.
    if (!isPlay) return onCompleted();
    SingleTask task;
    task.Add(Weak(this, [this, cardData](Action<> next) { Setup(cardData, next); }));
    // Captures by value, since the picture may arrive after `Play` has returned. `mst` is
    // dereferenced only in this step, and must not be null by then.
    task.Add(
        Weak(this, [=, this](Action<> next) { DoPlay(*mst, targetType, isCounter, isAppealTiming, next); }));
    task.Play(std::move(onCompleted));
}

void NewAppealCutInUI::Setup(const Ptr<ICardData>& cardData, Action<> onCompleted) {
    const Ptr<CardMst> mst = cardData->CardMst();
    const bool isAwaked = cardData->IsAwaked();
    // Worked out before the load and carried into the callback; an awaked card has a position of
    // its own.
    const Vec2 offset(OrEmpty(mst).GetLiveCutinImagePositionX(isAwaked),
                      OrEmpty(mst).GetLiveCutinImagePositionY(isAwaked));
    CardImageLoader::Load(cardData->CardImageRimlessPath(),
                          Weak(this, [this, offset, onCompleted](const Ptr<Texture>& picture) {
                              m_cardImageUI->SetTexture(picture);
                              m_cardImageUI->SetSize(CARD_IMAGE_WIDTH, CARD_IMAGE_HEIGHT);
                              m_cardImageUI->SetLocalPosition(offset);
                              // The chain moves on only from here, so the animations cannot start
                              // before the picture is in place.
                              onCompleted();
                          }));
}

void NewAppealCutInUI::DoPlay(const LiveAppealMst& mst, PARAM_TYPE targetType, bool isCounter,
                              bool isAppealTiming, Action<> onCompleted) {
    // Also runs on the very first cut-in, so `Stop` has to cope with players that have not
    // started.
    Stop();
    const Look look = LookOf(targetType);
    m_appealNameLabelUI->SetText(mst.LiveAppealNameWithLevel());
    m_effectDetailLabelUI->SetText(mst.EffectDetail());
    SetColorType(m_appealNameLabelUI, look.nameColor);
    m_appealNameSheetUI->SetSpriteName(look.sheet);
    if (m_appealParamTypeIconUI) m_appealParamTypeIconUI->SetSpriteName(look.icon);

    // Each mark is set either way, not just switched on: a plain appeal after a special counter
    // hides both of those marks again.
    m_counterUI->SetActive(isCounter);
    m_effectUpUI->SetActive(isAppealTiming);
    m_effectDetailUI->SetActive(!mst.AppealEffectIdList().empty());
    m_spAppealUI->SetActive(mst.AppealType() == APPEAL_TYPE::SPECIAL);
    // Both animations belong to one task, and `onCompleted` is handed to the pair rather than to
    // either player.
    MultiTask{Weak(m_cutInAnimationPlayer, &AnimationPlayer::Play),
              Weak(m_nameAnimationPlayer, &AnimationPlayer::Play)}
        .Play(std::move(onCompleted));
}

void NewAppealCutInUI::Cleanup() {
    // Lets go of the picture only; texts and marks stay until the next `DoPlay`, and `Setup` sets
    // a new texture.
    m_cardImageUI->SetTexture(nullptr);
}

void NewAppealCutInUI::Stop() {
    m_cutInAnimationPlayer->Stop(true);
    m_nameAnimationPlayer->Stop(true);
}

} // namespace kelm
