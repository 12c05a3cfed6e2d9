/*
 * Writes a page of dialogue letter by letter and carries a line from its start to the tap, or the
 * automatic end, that finishes it. MessageUI::ShowMessage stores the line's end callback and hands
 * the text to MessageWriteEffect, whose OnUpdate advances an offset by game time and reveals that
 * much of the label. When the writer finishes, CompletionWrite either ends the line or raises the
 * wait flag that shows the arrow, and Next then ends it. Init ties the arrow to that flag, so it
 * has to run before the first line.
 */
#include "story/adventure/panels/message_ui.h"

#include "base/numeric.h"
#include "content/sound/se_player.h"
#include "core/strings.h"
#include "platform/scene/time.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/text/text_block.h"
#include "platform/widgets/text/utf8.h"
#include "story/adventure/adventure_scene.h"
#include "story/adventure/script/adventure_command_event.h"
#include "story/adventure/stage/character_manager.h"
#include "story/adventure/stage/character_ui.h"
#include "story/adventure/voice/adventure_voice.h"
#include "ui/text/label_ext.h"

namespace kelm::adventure {

KELM_COMPONENT(MessageWriteEffect)
KELM_COMPONENT(MessageUI)

constexpr float SHORTEST_INTERVAL = 0.0001f;

// A running write is finished first, so its callback runs while the old text is still in place and
// the offset is left at the old page's end. Going from "Hello" to "Hello you", the offset is 5,
// steps back to 4, and the OnUpdate call writes the fifth character at once, with the sixth due
// one delay later.
void MessageWriteEffect::Play(const string& text, bool isContinued, Action<> onEnded) {
    Finish();
    m_fullText = text;
    m_messageLabel->SetText(text);
    ReadCharacters();
    m_isActive = true;
    m_nextChara = 0;
    // Resuming at the last character written keeps the page in view and spaces the new part by one step.
    m_currentOffset = isContinued ? std::min(m_currentOffset, m_characters.size()) : 0;
    if (isContinued && m_currentOffset > 0) --m_currentOffset;
    Reveal();
    OnFinish = std::move(onEnded);
    OnUpdate();
}

void MessageWriteEffect::ReadCharacters() {
    m_characters.clear();
    m_tagLengths.clear();
    const bool markup = m_messageLabel->HasMarkup();
    for (size_t byte = 0; byte < m_fullText.size();) {
        // Tags are ASCII, so their length in bytes is their length in characters.
        m_tagLengths.push_back(markup ? uint8_t(MarkupLength(m_fullText, byte)) : 0);
        m_characters.push_back(NextCharacter(m_fullText, byte));
    }
}

void MessageWriteEffect::OnUpdate() {
    if (!m_isActive || m_fullText.empty()) return;
    const double now = Time::Now();
    const size_t length = m_characters.size();
    while (m_currentOffset < length && m_nextChara <= now) {
        const size_t before = m_currentOffset;
        m_charsPerSecond = std::max(m_charsPerSecond, 1);
        // A tag appears whole, together with the character after it.
        while (m_currentOffset < length && m_tagLengths[m_currentOffset] > 0)
            m_currentOffset += m_tagLengths[m_currentOffset];
        // A text that ends in a tag has no character left to count, so the offset passes the
        // length here; Finish sets it back to the full size.
        if (++m_currentOffset > length) break;
        float delay = 1.f / float(m_charsPerSecond);
        // The step is timed by the character where it began, which is a tag's "[" when it began at one.
        const char32_t examined = before < length ? m_characters[before] : U'\n';
        if (examined == U'\n') {
            delay += m_delayOnNewLine;
        } else if (before + 1 >= length || m_characters[before + 1] <= U' ') {
            // The mark has to stand before a space, a control character or the end of the text, so
            // the point in "3.5" adds no pause.
            if (examined == U'!' || examined == U'?' || examined == U'.') delay += m_delayOnPeriod;
        }
        // Counting from the previous due time, not from now, keeps the pace independent of frame
        // length: at 20 a second a step is 0.05 s, and a frame of 0.1 s writes about two. Zero
        // marks the first step, which counts from now.
        m_nextChara = (m_nextChara == 0 ? now : m_nextChara) + delay;
        Reveal();
    }
    if (m_currentOffset >= length) Finish();
}

void MessageWriteEffect::Finish() {
    if (!m_isActive) return;
    m_currentOffset = m_characters.size();
    Reveal();
    m_isActive = false;
    // The write is marked as ended and the callback taken out before it runs, so it may call Play
    // itself without being run twice.
    if (auto onFinish = std::exchange(OnFinish, {})) onFinish();
}

void MessageWriteEffect::Reveal() {
    // The label draws neither its tags nor a control character other than the line feed; a carriage return
    // still takes its step here.
    size_t drawn = 0;
    const size_t end = std::min(m_currentOffset, m_characters.size());
    for (size_t i = 0; i < end;) {
        if (m_tagLengths[i] > 0) {
            i += m_tagLengths[i];
            continue;
        }
        if (m_characters[i] >= U' ' || m_characters[i] == U'\n') ++drawn;
        ++i;
    }
    m_messageLabel->SetRevealed(drawn);
}

void MessageWriteEffect::Clear() {
    m_isActive = false;
    OnFinish = {};
    m_fullText.clear();
    m_characters.clear();
    m_tagLengths.clear();
    m_currentOffset = 0;
    m_nextChara = 0;
    m_messageLabel->SetEmpty();
}

void MessageUI::Init() {
    StopProgress(m_messageUI);
    m_window->SetActive(true);
    m_arrowUI->SetActive(false);
    m_isWaitForTap.SetValueWithoutCallback(false);
    SetName("");
    m_messageWriteEffect->Clear();
    m_isWriting = false;
    ClearMobTesture();
    m_isWaitForTap.mChanged = Weak(this, [this] { m_arrowUI->SetActive(m_isWaitForTap.Value()); });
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
    // The clamp keeps a zero interval from dividing: 0.25 gives 4 characters a second, 0 gives
    // about 10000, and anything above 1 gives 1.
    SetCharaPerSecond(ToInt(1 / std::clamp(interval, SHORTEST_INTERVAL, 1.f)));
}

Finish MessageUI::ShowMessage(const string& message, bool isClear, bool autoNext, const string& voiceCueName,
                              const string& commonVoiceName, Action<> onEnded) {
    const bool isSkipping = Skipping();
    m_isWriting = true;
    m_autoNextMessage = autoNext;
    OnFinishEvent = autoNext ? onEnded : Action<>();
    OnNextEvent = autoNext ? Action<>() : onEnded;
    m_isWaitForTap.SetValue(false);
    // Play can finish a one-character text within this call and so run CompletionWrite; the flags
    // and both callbacks above have to be set before it.
    m_messageWriteEffect->Play(message, !isClear, Weak(this, &MessageUI::CompletionWrite));
    if (isClear) {
        AdventureVoiceManager::StopVoice();
        m_isPlayingVoice = true;
        AdventureVoiceManager::PlayVoice(!isSkipping, voiceCueName,
                                         Weak(this, [this] { m_isPlayingVoice = false; }));
    }

    if (isSkipping) {
        // CompletionWrite runs inside Finish and raises the wait flag, so Next can end the line
        // straight away; an automatic line has ended by then, and Next returns early.
        m_messageWriteEffect->Finish();
        Next();
        return {};
    }
    AdventureVoiceManager::PlayCommonVocie(commonVoiceName);
    WaitForNextTap();
    return Weak(this, [this] {
        m_messageWriteEffect->Finish();
        Next();
    });
}

void MessageUI::CompletionWrite() {
    OnFinishEvent.Take()();
    m_isWriting = false;
    if (!m_autoNextMessage) m_isWaitForTap.SetValue(true);
}

void MessageUI::WaitForNextTap() {
    AdventureCommandEvent::DoWaitForTap(false, Weak(this, &MessageUI::Next));
}

void MessageUI::Next() {
    // The first tap on a line being written only completes it; the next is awaited again.
    if (IsWriting()) {
        m_messageWriteEffect->Finish();
        return WaitForNextTap();
    }
    if (!m_isWaitForTap.Value()) return;
    // Lowered before the callback, so a Next called from within it cannot end the same line twice.
    m_isWaitForTap.SetValue(false);
    OnNextEvent.Take()();
    // Only a line without autoNext raises the wait flag, so this holds only when the callback has
    // already started an automatic line.
    if (m_autoNextMessage) return;
    AdventureVoiceManager::StopVoice();
    if (!Skipping()) SeTypeExt::Play(SeType::MESSAGE_FEED);
}

bool MessageUI::IsWaiting() const {
    return IsNotWriting() && !m_isPlayingVoice;
}

} // namespace kelm::adventure
