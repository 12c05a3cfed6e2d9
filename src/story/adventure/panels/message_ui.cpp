#include "story/adventure/panels/message_ui.h"

#include "base/numeric.h"
#include "content/sound/se_player.h"
#include "core/strings.h"
#include "core/utf.h"
#include "platform/scene/time.h"
#include "platform/widgets/sprite.h"
#include "story/adventure/adventure_scene.h"
#include "story/adventure/stage/character_manager.h"
#include "story/adventure/stage/character_ui.h"
#include "story/adventure/voice/adventure_voice.h"
#include "ui/text/label_ext.h"

namespace kelm::adventure {

KELM_COMPONENT(MessageWriteEffect)
KELM_COMPONENT(MessageUI)

constexpr float SHORTEST_INTERVAL = 0.0001f;

void MessageWriteEffect::Play(const string& text, bool isContinued, Action<> onEnded) {
    Finish();
    m_fullText = text;
    m_messageLabel->SetText(text);
    m_characters.clear();
    for (const char32_t c : ToUtf32(m_messageLabel->VisibleText()))
        if (c >= U' ' || c == U'\n') m_characters += c;
    m_isActive = true;
    m_nextChara = 0;
    // Resuming at the last character written keeps the page in view and spaces the new part by one step.
    m_currentOffset = isContinued ? std::min(m_currentOffset, m_characters.size()) : 0;
    if (isContinued && m_currentOffset > 0) --m_currentOffset;
    m_messageLabel->SetRevealed(m_currentOffset);
    OnFinish = std::move(onEnded);
    OnUpdate();
}

void MessageWriteEffect::OnUpdate() {
    if (!m_isActive || m_fullText.empty()) return;
    const double now = Time::Now();
    const size_t length = m_characters.size();
    while (m_currentOffset < length && m_nextChara <= now) {
        const size_t before = m_currentOffset;
        m_charsPerSecond = std::max(m_charsPerSecond, 1);
        ++m_currentOffset;
        float delay = 1.f / float(m_charsPerSecond);
        const char32_t examined = m_characters[before];
        if (examined == U'\n') {
            delay += m_delayOnNewLine;
        } else if (before + 1 >= length || m_characters[before + 1] <= U' ') {
            if (examined == U'!' || examined == U'?' || examined == U'.') delay += m_delayOnPeriod;
        }
        m_nextChara = (m_nextChara == 0 ? now : m_nextChara) + delay;
        m_messageLabel->SetRevealed(m_currentOffset);
    }
    if (m_currentOffset >= length) Finish();
}

void MessageWriteEffect::Finish() {
    if (!m_isActive) return;
    m_currentOffset = m_characters.size();
    m_messageLabel->SetRevealed(m_currentOffset);
    m_isActive = false;
    if (auto onFinish = std::exchange(OnFinish, {})) onFinish();
}

void MessageWriteEffect::Clear() {
    m_isActive = false;
    OnFinish = {};
    m_fullText.clear();
    m_characters.clear();
    m_currentOffset = 0;
    m_nextChara = 0;
    m_messageLabel->SetEmpty();
}

void MessageUI::Init(int fontSize, string_view fontColor) {
    StopProgress(m_messageUI);
    m_pages.Init(fontSize, fontColor);
    m_onNext.reset();
    m_arrowUI->SetActive(false);
    m_messageWriteEffect->Clear();
    ShowWindow(true);
}

void MessageUI::ShowWindow(bool isClear) {
    m_window->SetActive(true);
    if (!isClear) return;
    m_messageWriteEffect->Finish();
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

Finish MessageUI::ShowMessage(const Cue& cue, const MessageLine& line, u32 charaId) {
    const MessageInfo info = m_pages.UpdateData(line, charaId);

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
        m_messageWriteEffect->Finish();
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
    m_messageWriteEffect->Finish();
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
    if (m_messageWriteEffect->IsWriting()) return m_messageWriteEffect->Finish();
    const Ref<AdventureScene> scene = AdventureScene::Instance();
    if (TurnPage() && !(scene && scene->IsSkipping())) SeTypeExt::Play(SeType::MESSAGE_FEED);
}

bool MessageUI::TurnPage() {
    if (!m_onNext) return false;
    m_arrowUI->SetActive(false);
    (*std::exchange(m_onNext, std::nullopt))();
    AdventureVoiceManager::StopVoice();
    return true;
}

bool MessageUI::IsWaiting() const {
    return IsNotWriting() && !m_isPlayingVoice;
}

} // namespace kelm::adventure
