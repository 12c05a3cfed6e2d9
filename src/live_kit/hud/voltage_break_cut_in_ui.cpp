#include "live_kit/hud/voltage_break_cut_in_ui.h"

#include "core/sequence.h"
#include "core/task.h"
#include "live_kit/hud/idol_pictures.h"
#include "platform/tween/tween.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/sprite.h"
#include "ui/effects/animation_players.h"

namespace kelm {
namespace {

Step LoadIdol(const Ref<Picture>& picture, optional<u32> idolId, bool isWin) {
    return [=](Action<> next) {
        if (!idolId) {
            picture->SetTexture(nullptr);
            return next();
        }
        LiveIdolPictures::LoadBreak(*idolId, isWin,
                                    Weak(picture, [picture, next](const Ptr<Texture>& texture) {
                                        picture->SetTexture(texture);
                                        next();
                                    }));
    };
}

} // namespace

KELM_COMPONENT(VoltageBreakCutInUI)

void VoltageBreakCutInUI::BreakTextUI::Show(bool isActive, const List<PARAM_TYPE>& types) {
    m_rootUI->SetActive(isActive);
    for (const Ref<Widget>& glow : m_additiveUILoist) glow->SetAlpha(0);
    m_vocalUI->SetActive(Contains(types, PARAM_TYPE::VOCAL));
    m_danceUI->SetActive(Contains(types, PARAM_TYPE::DANCE));
    m_styleUI->SetActive(Contains(types, PARAM_TYPE::STYLE));
    m_gridUI->Reposition();
}

void VoltageBreakCutInUI::BreakTextUI::Flash() const {
    const auto flash = [glows = m_additiveUILoist](float progress) {
        for (const Ref<Widget>& glow : glows) glow->SetAlpha(1 - 2 * std::abs(progress - 0.5f));
    };
    TweenUtils::To(m_rootUI, flash, 0, 1, 0.5f).SetEase(Ease::Linear);
}

void VoltageBreakCutInUI::IdolBaesUI::SetIdolType(bool isMyIdol) {
    m_baseUI->SetSpriteName(isMyIdol ? m_myBaseTex : m_rivalBaseTex);
    for (const Ref<Sprite>& line : m_lineUIList) line->SetSpriteName(isMyIdol ? m_myLineTex : m_rivalLineTex);
}

void VoltageBreakCutInUI::IdolBaesUI::Cleanup() {
    m_myBaseTex.clear();
    m_myLineTex.clear();
    m_rivalBaseTex.clear();
    m_rivalLineTex.clear();
}

void VoltageBreakCutInUI::OnCreate() {
    m_animeEventHandler->mOnCommon = Weak(this, [this] {
        m_winBreakTextUI.Flash();
        m_loseBreakTextUI.Flash();
    });
}

void VoltageBreakCutInUI::Playlist::Add(bool isWin, PARAM_TYPE type) {
    if (isWin != m_isWin || m_type.empty()) {
        m_isWin = isWin;
        m_type.clear();
    }
    m_type.push_back(type);
}

void VoltageBreakCutInUI::Play(optional<u32> myIdolId, optional<u32> rivalIdolId, Action<> onPlay,
                               Action<> onCompleted) {
    if (!m_playlist.HasPlayList()) return;
    PlayImpl(myIdolId, rivalIdolId, m_playlist.IsWin(), m_playlist.TypeList(), std::move(onPlay),
             std::move(onCompleted));
    m_playlist.Clear();
}

void VoltageBreakCutInUI::PlayImpl(optional<u32> myIdolId, optional<u32> rivalIdolId, bool isWin,
                                   const List<PARAM_TYPE>& types, Action<> onPlay, Action<> onCompleted) {
    Arrange(isWin, types);
    SingleTask setup{LoadIdol(m_winIdolUI, isWin ? myIdolId : rivalIdolId, true),
                     LoadIdol(m_loseIdolUI, isWin ? rivalIdolId : myIdolId, false)};
    setup.Play(Weak(this, [this, onPlay, onCompleted] {
        m_animeEventHandler->Stop();
        m_animeEventHandler->Play(onCompleted);
        onPlay();
    }));
}

void VoltageBreakCutInUI::Cleanup() {
    m_winIdolUI->SetTexture(nullptr);
    m_loseIdolUI->SetTexture(nullptr);
    m_winBaseUI.Cleanup();
    m_loseBaseUI.Cleanup();
    m_playlist.Clear();
}

void VoltageBreakCutInUI::SetRotation(bool isReverse) {
    for (const Ref<Widget>& root : {m_rootUI, m_breakTextRootUI})
        root->SetLocalEulerAngles(0, isReverse ? 180 : 0, 0);
}

void VoltageBreakCutInUI::Arrange(bool isWin, const List<PARAM_TYPE>& types) {
    SetRotation(!isWin);
    m_winBreakTextUI.Show(isWin, types);
    m_loseBreakTextUI.Show(!isWin, types);
    m_winBaseUI.SetIdolType(isWin);
    m_loseBaseUI.SetIdolType(!isWin);
}

} // namespace kelm
