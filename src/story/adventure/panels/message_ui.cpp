#include "story/adventure/panels/message_ui.h"

#include "base/numeric.h"
#include "content/sound/se_player.h"
#include "core/strings.h"
#include "platform/widgets/sprite.h"
#include "story/adventure/stage/character_manager.h"
#include "story/adventure/stage/character_ui.h"
#include "story/adventure/voice/adventure_voice.h"

namespace kelm::adventure {

KELM_COMPONENT(MessageWriteEffect)
KELM_COMPONENT(MessageUI)

constexpr float SHORTEST_INTERVAL = 0.0001f;

void MessageWriteEffect::Play(const string& text, bool isContinued, Action<> onEnded) {
    Complete();
    const float from = isContinued ? float(m_messageLabel->CharacterCount()) : 0;
    m_messageLabel->SetText(text);
    const float to = float(m_messageLabel->CharacterCount());
    m_write = Glide(this, (to - from) / float(m_charsPerSecond), [=, this](float share) {
        m_messageLabel->SetRevealed(ToUInt(std::ceil(glm::mix(from, to, share))));
    });
    m_write.OnComplete(std::move(onEnded));
}

void MessageWriteEffect::Clear() {
    m_write.Kill();
    m_messageLabel->SetEmpty();
}

void MessageUI::Init(int fontSize, string_view fontColor) {
    m_pages.Init(fontSize, fontColor);
    m_onNext.reset();
    m_arrowUI->SetActive(false);
    m_messageWriteEffect->Clear();
    ShowWindow(true);
}

void MessageUI::ShowWindow(bool isClear) {
    m_window->SetActive(true);
    if (!isClear) return;
    m_messageWriteEffect->Complete();
    m_messageWriteEffect->Clear();
    ClearName();
    ClearMobTesture();
}

void MessageUI::SetName(const string& name) {
    m_nameUI->SetText(name);
    m_nameSheetUI->SetActive(IsNotNullOrWhiteSpace(name));
    m_nameSheetUI->SetWidth(float(std::max(m_nameUI->Width() + m_sheetOffsetWidth, m_sheetMinWidth)));
}

void MessageUI::SetMobCharaSpriteName(const string& spriteName) {
    m_mobCharacterUI->SetSpriteNameOrEnabled(spriteName);
}

void MessageUI::SetTextInterval(float interval) {
    SetCharaPerSecond(ToInt(1 / std::clamp(interval, SHORTEST_INTERVAL, 1.f)));
}

Finish MessageUI::ShowMessage(const Cue& cue, const MessageLine& line) {
    MessageLine spoken = line;
    const Ref<CharacterUI> speaker = m_characters->GetCharacter(line.name);
    if (speaker) spoken.name = speaker->m_showName;
    const MessageInfo info = m_pages.UpdateData(spoken, speaker ? speaker->Figure().CharaId() : 0);

    OnMessageShown();
    m_characters->SetTalkCharacter(line.talkers);
    SetName(info.m_name);
    SetMobCharaSpriteName(line.mobSpriteName);
    Write(info, line.interval, cue.onEnded);
    if (info.m_isClear) {
        AdventureVoiceManager::StopVoice();
        m_isPlayingVoice = true;
        AdventureVoiceManager::PlayVoice(!cue.isSkip, line.voiceName,
                                         Weak(this, [this] { m_isPlayingVoice = false; }));
    }

    const Finish finish = Weak(this, [this] {
        m_messageWriteEffect->Complete();
        TurnPage();
    });
    if (cue.isSkip) {
        finish();
        return {};
    }
    AdventureVoiceManager::PlayCommonVocie(line.commonVoiceName);
    return finish;
}

void MessageUI::Write(const MessageInfo& info, float interval, const Action<>& onEnded) {
    m_messageWriteEffect->Complete();
    m_onNext.reset();
    m_arrowUI->SetActive(false);

    const Action<> waitForTap = Weak(this, [this, onEnded] {
        m_onNext = onEnded;
        m_arrowUI->SetActive(true);
    });
    SetFontSize(info.m_fontSize);
    SetTextInterval(interval);
    m_messageWriteEffect->Play(info.m_message, !info.m_isClear, info.m_autoNext ? onEnded : waitForTap);
}

void MessageUI::Next() {
    if (m_messageWriteEffect->IsWriting()) return m_messageWriteEffect->Complete();
    if (TurnPage()) SeTypeExt::Play(SeType::MESSAGE_FEED);
}

bool MessageUI::TurnPage() {
    if (!m_onNext) return false;
    m_arrowUI->SetActive(false);
    AdventureVoiceManager::StopVoice();
    (*std::exchange(m_onNext, std::nullopt))();
    return true;
}

bool MessageUI::IsWaiting() const {
    return IsNotWriting() && !m_isPlayingVoice;
}

} // namespace kelm::adventure
