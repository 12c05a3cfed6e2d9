#pragma once

#include <vector>

#include "core/scene/cachable_behaviour.h"
#include "core/selectable.h"
#include "platform/widgets/label.h"
#include "story/adventure/panels/message_manager.h"
#include "story/adventure/stage/cue.h"

namespace kelm {
class Sprite;
}

namespace kelm::adventure {

/// Writes a text into the label on its object letter by letter, in game time.
class MessageWriteEffect : public Component {
public:
    void SetCharsPerSecond(int count) { m_charsPerSecond = std::max(count, 1); }
    /// Finishes the write that is running. With `isContinued`, as much as was written before stays in view
    /// and the new part follows one character later.
    void Play(const string& text, bool isContinued, Action<> onEnded);
    /// Shows the rest at once.
    void Finish();
    bool IsWriting() const { return m_isActive; }
    /// The characters of the text written so far, tags and control characters counted.
    size_t CurrentOffset() const { return m_currentOffset; }
    /// Empties the label, without a callback.
    void Clear();

    void OnUpdate() override;

private:
    Ref<Label> m_messageLabel;
    int m_charsPerSecond = 20;
    /// Extra seconds after a "!", "?" or "." that ends a word, and after a line feed.
    float m_delayOnPeriod = 0;
    float m_delayOnNewLine = 0;
    KELM_FIELDS(m_messageLabel, m_charsPerSecond, m_delayOnPeriod, m_delayOnNewLine)

    string m_fullText;
    /// Shows the label's drawn characters among the first `m_currentOffset` written.
    void Reveal();

    void ReadCharacters();
    /// The characters of `m_fullText`, tags included.
    std::u32string m_characters;
    /// For each character, the length of the tag that begins there, 0 where none does (or the label
    /// takes no mark-up). A tag is written whole, in one step with the character after it.
    std::vector<uint8_t> m_tagLengths;
    /// Game time at which the next character may appear; 0 before the first.
    double m_nextChara = 0;
    size_t m_currentOffset = 0;
    bool m_isActive = false;
    Action<> OnFinish;
};

/// The window in which the cast speaks.
class MessageUI : public CachableBehaviour {
public:
    /// An empty window with no name, the arrow hidden and nothing waiting.
    void Init();
    void SetShowWindow(bool isShow) { m_window->SetActive(isShow); }

    /// Writes `message`, the whole page so far. A line that ends automatically ends when it is written; any
    /// other waits for `Next`. A line that starts a page starts the page's voice.
    Finish ShowMessage(const string& message, bool isClear, bool autoNext, const string& voiceCueName,
                       const string& commonVoiceName, Action<> onEnded);
    /// A tap: completes the text, or else ends the waiting line. The story scene's taps reach it through the
    /// commands' tap wait, without the icon.
    void Next();
    /// Nothing is being written or spoken.
    bool IsWaiting() const;
    bool IsNotWaiting() const { return !IsWaiting(); }
    /// From the start of a line until its writer has ended and the line's end callback has run.
    bool IsWriting() const { return m_isWriting; }
    bool IsNotWriting() const { return !IsWriting(); }
    /// The scene's say in whether lines are passed over.
    void IsSkipping(Func<bool()> isSkipping) { m_isSkipping = std::move(isSkipping); }

    /// The plate shows only for a name that is not blank, and grows with it.
    void SetName(const string& name);
    void ClearName() { SetName(""); }
    /// Ends a running write too, whose end is then never told.
    void ClearMessage() {
        m_messageWriteEffect->Clear();
        m_isWriting = false;
    }
    void SetFontSize(int size) { m_messageUI->SetFontSize(float(size)); }
    /// Seconds a letter, within 0.0001 to 1.
    void SetTextInterval(float interval);
    void SetCharaPerSecond(int count) { m_messageWriteEffect->SetCharsPerSecond(count); }
    /// The picture of a speaker who is no idol; none for a blank name.
    void SetMobCharaSpriteName(const string& spriteName);
    void ClearMobTesture() { SetMobCharaSpriteName(""); }

private:
    /// The writer has ended.
    void CompletionWrite();
    /// `Next` on the story's next tap.
    void WaitForNextTap();
    bool Skipping() const { return m_isSkipping && m_isSkipping(); }

    Ref<SceneObject> m_window;
    Ref<Widget> m_nameSheetUI;
    Ref<Label> m_nameUI;
    Ref<Label> m_messageUI;
    Ref<MessageWriteEffect> m_messageWriteEffect;
    Ref<SceneObject> m_arrowUI;
    Ref<Sprite> m_mobCharacterUI;
    int m_sheetMinWidth = 210;
    int m_sheetOffsetWidth = 22;

    /// The voice of the page is still speaking.
    bool m_isPlayingVoice = false;
    /// The line ends without a tap.
    bool m_autoNextMessage = false;
    bool m_isWriting = false;
    /// The written line waits for its tap; the arrow shows exactly then.
    SelectableBool m_isWaitForTap;
    /// The end of a tap-ended line, and of an automatically ended one.
    Action<> OnNextEvent;
    Action<> OnFinishEvent;
    Func<bool()> m_isSkipping;
    KELM_FIELDS(m_window, m_nameSheetUI, m_nameUI, m_messageUI, m_messageWriteEffect, m_arrowUI,
                m_mobCharacterUI, m_sheetMinWidth, m_sheetOffsetWidth)
};

} // namespace kelm::adventure
