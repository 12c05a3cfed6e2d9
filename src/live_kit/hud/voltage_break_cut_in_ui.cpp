/*
 * Shows the winning and the losing idol of a voltage break with the words of the broken params.
 * Breaks are queued first; Play hands the whole queue to PlayImpl, which dresses both sides, loads
 * the two pictures in turn and only then starts the animation. An event of that animation makes
 * the words flash. Loaded pictures sit in a static dictionary shared by the cut-ins, so loading
 * them ahead lets a later cut-in start without a wait.
 */
#include "live_kit/hud/voltage_break_cut_in_ui.h"

#include "content/bundles/loader.h"
#include "core/sequence.h"
#include "core/task.h"
#include "live_rules/live_card_data.h"
#include "platform/render/texture.h"
#include "platform/tween/tween.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/sprite.h"
#include "ui/effects/animation_players.h"

namespace kelm {
KELM_COMPONENT(VoltageBreakCutInUI)

Dictionary<string, Ptr<Texture>> VoltageBreakCutInUI::m_textures;

string VoltageBreakCutInUI::GetPathFormat(u32 charaId, bool isWin) {
    // Id 7 with isWin set gives a name ending in win_007.png; id 1234 keeps its four digits.
    return fmt::format("Textures/Character/LiveEffect/live_voltage_break_cutin_{}_{:03}.png",
                       isWin ? "win" : "lose", charaId);
}

void VoltageBreakCutInUI::Load(u32 charaId, bool isWin, Action<Ptr<Texture>> onCompleted) {
    string path = GetPathFormat(charaId, isWin);
    if (const auto kept = m_textures.find(path); kept != m_textures.end()) return onCompleted(kept->second);
    Loader::Load<Texture>(path, [path, onCompleted](const Ptr<Texture>& texture) {
        // If two loads of one key overlap, the first to finish is kept, and the second caller
        // still gets the texture its own load brought.
        m_textures.try_emplace(path, texture);
        onCompleted(texture);
    });
}

void VoltageBreakCutInUI::LoadAll(u32 charaId, Action<> onCompleted) {
    MultiTask task;
    for (const bool isWin : {true, false})
        task.Add([=](Action<> next) { Load(charaId, isWin, [next](const Ptr<Texture>&) { next(); }); });
    task.Play(std::move(onCompleted));
}

void VoltageBreakCutInUI::LoadAll(const LiveCardData& card, Action<> onCompleted) {
    LoadAll(card.CharaImageId(), std::move(onCompleted));
}

void VoltageBreakCutInUI::Clear() {
    // Drops the dictionary's references only; a cut-in goes on holding its own two pictures until
    // its Cleanup.
    m_textures.clear();
}

void VoltageBreakCutInUI::BreakTextUI::Init(bool isActive) {
    m_rootUI->SetActive(isActive);
    SetAlphaForAdditiveSprite(0);
}

void VoltageBreakCutInUI::BreakTextUI::SetVoltageTypes(const List<PARAM_TYPE>& types) {
    m_vocalUI->SetActive(Contains(types, PARAM_TYPE::VOCAL));
    m_danceUI->SetActive(Contains(types, PARAM_TYPE::DANCE));
    m_styleUI->SetActive(Contains(types, PARAM_TYPE::STYLE));
    m_gridUI->Reposition();
    m_gridUI->SetEnabled(true);
}

void VoltageBreakCutInUI::BreakTextUI::SetAlphaForAdditiveSprite(float alpha) {
    for (const Ref<Widget>& glow : m_additiveUILoist)
        if (glow) glow->SetAlpha(alpha);
}

void VoltageBreakCutInUI::BreakTextUI::OnUpdate(float progress) {
    // The distance from the middle sets the light: 0.25 and 0.75 give 0.5, and 0.5 gives 1.
    SetAlphaForAdditiveSprite(1 - 2 * std::abs(progress - 0.5f));
}

void VoltageBreakCutInUI::BreakTextUI::Flash() {
    // A copy of the references, as the tween may outlive this.
    TweenUtils::To(
        m_rootUI, [text = *this](float progress) mutable { text.OnUpdate(progress); }, 0, 1, 0.5f)
        .SetEase(Ease::Linear);
}

void VoltageBreakCutInUI::IdolBaesUI::SetIdolType(bool isMyIdol) {
    m_baseUI->SetSpriteNameAndSnap(isMyIdol ? m_myBaseTex : m_rivalBaseTex);
    for (const Ref<Sprite>& line : m_lineUIList)
        line->SetSpriteNameAndSnap(isMyIdol ? m_myLineTex : m_rivalLineTex);
}

void VoltageBreakCutInUI::IdolBaesUI::Cleanup() {
    m_myBaseTex.clear();
    m_myLineTex.clear();
    m_rivalBaseTex.clear();
    m_rivalLineTex.clear();
}

void VoltageBreakCutInUI::Init() {
    if (std::exchange(m_isInit, true)) return;
    SetActive(false); // the animation shows it while it plays
    // Flashes both sets of words without asking which side won, as PlayImpl has hidden the root of
    // the other set.
    m_animeEventHandler->mOnCommon = Weak(this, [this] {
        m_winBreakTextUI.Flash();
        m_loseBreakTextUI.Flash();
    });
}

void VoltageBreakCutInUI::Playlist::Add(bool isWin, PARAM_TYPE type) {
    // A gained VOCAL and DANCE followed by a lost STYLE leave STYLE alone in the list, so one
    // cut-in never mixes the two outcomes.
    if (isWin != m_isWin || m_type.empty()) {
        m_isWin = isWin;
        m_type.clear();
    }
    m_type.push_back(type);
}

void VoltageBreakCutInUI::Play(u32 myIdolId, u32 rivalIdolId, Action<> onPlay, Action<> onCompleted) {
    if (!m_playlist.HasPlayList()) return;
    PlayImpl(myIdolId, rivalIdolId, m_playlist.IsWin(), m_playlist.TypeList(), std::move(onPlay),
             std::move(onCompleted));
    // Cleared only after the call, because PlayImpl gets the list by reference and still reads the
    // types from it.
    m_playlist.Clear();
}

void VoltageBreakCutInUI::PlayImpl(u32 myIdolId, u32 rivalIdolId, bool isWin, const List<PARAM_TYPE>& types,
                                   Action<> onPlay, Action<> onCompleted) {
    Init();
    SetRotation(!isWin);
    m_winBreakTextUI.Init(isWin);
    m_loseBreakTextUI.Init(!isWin);
    // The bases belong to the winner and the loser, not to the player and the rival. On a lost
    // break the winner's base therefore takes the rival's colours and the loser's base the
    // player's.
    m_winBaseUI.SetIdolType(isWin);
    m_loseBaseUI.SetIdolType(!isWin);
    (isWin ? m_winBreakTextUI : m_loseBreakTextUI).SetVoltageTypes(types);
    // Ids are sorted by outcome in the same way: with player 3, rival 8 and a lost break, 8 is
    // loaded as the winner and 3 as the loser.
    Setup(isWin ? myIdolId : rivalIdolId, isWin ? rivalIdolId : myIdolId,
          Weak(this, [this, onPlay, onCompleted] {
              m_animeEventHandler->Stop();
              m_animeEventHandler->Play(onCompleted);
              onPlay();
          }));
}

void VoltageBreakCutInUI::Setup(u32 winCharaId, u32 loseCharaId, Action<> onCompleted) {
    const auto load = [this](u32 charaId, bool isWin) -> Step {
        return Weak(this, [this, charaId, isWin](Action<> next) {
            Load(charaId, isWin, Weak(this, [this, isWin, next](const Ptr<Texture>& texture) {
                     (isWin ? m_winIdolTex : m_loseIdolTex) = texture;
                     // Called for an empty texture too, so a picture that failed to load does not
                     // hold up the cut-in.
                     next();
                 }));
        });
    };
    SingleTask setup{load(winCharaId, true), load(loseCharaId, false), Weak(this, [this](Action<> next) {
                         // Without next the sequence ends here, and neither onPlay nor onCompleted
                         // of this cut-in is called.
                         if (ApplyIdolTexture()) next();
                     })};
    setup.Play(std::move(onCompleted));
}

bool VoltageBreakCutInUI::ApplyIdolTexture() {
    // Both widgets are tested before either is touched, so the pair is never left half changed.
    if (!m_winIdolUI || !m_loseIdolUI) return false;
    m_winIdolUI->SetTextureAndSnap(m_winIdolTex);
    m_loseIdolUI->SetTextureAndSnap(m_loseIdolTex);
    return true;
}

void VoltageBreakCutInUI::Cleanup() {
    // Members and widgets must both let go, as each may hold a picture. The entries in m_textures
    // stay until Clear.
    m_winIdolTex = m_loseIdolTex = nullptr;
    m_winIdolUI->SetTexture(nullptr);
    m_loseIdolUI->SetTexture(nullptr);
    m_winBaseUI.Cleanup();
    m_loseBaseUI.Cleanup();
}

void VoltageBreakCutInUI::SetRotation(bool isReverse) {
    // Half a turn about the vertical axis swaps left and right, so one layout serves both
    // outcomes.
    for (const Ref<Widget>& root : {m_rootUI, m_breakTextRootUI})
        root->SetLocalEulerAngles(0, isReverse ? 180 : 0, 0);
}

} // namespace kelm
