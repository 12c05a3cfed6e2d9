#pragma once

#include "platform/widgets/label.h"
#include "story/adventure/panels/message_manager.h"
#include "story/adventure/stage/cue.h"

namespace kelm {
class Sprite;
}

namespace kelm::adventure {

class CharacterManager;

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
    /// The characters shown, mark-up not counted.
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
    /// The characters of `m_fullText` that the label shows; the label keeps a colour tag whole.
    std::u32string m_characters;
    /// Game time at which the next character may appear; 0 before the first.
    double m_nextChara = 0;
    size_t m_currentOffset = 0;
    bool m_isActive = false;
    Action<> OnFinish;
};

/// The window in which the cast speaks.
class MessageUI : public Component {
public:
    /// Raised for every line.
    Action<> OnMessageShown;

    /// An empty window, and an empty backlog; the text in that size and colour unless a line says otherwise.
    void Init(int fontSize = MessageManager::MSG_FONT_SIZE, string_view fontColor = DEFAULT_FONT_COLOR);
    void ShowWindow(bool isClear);
    void HideWindow() { m_window->SetActive(false); }

    /// A line that ends its page waits for `Next`; any other ends when it is written.
    Finish ShowMessage(const Cue& cue, const MessageLine& line, u32 charaId);
    /// A tap: completes the text, or else turns the page.
    void Next();
    /// Nothing is being written or spoken.
    bool IsWaiting() const;
    bool IsNotWaiting() const { return !IsWaiting(); }
    bool IsWriting() const { return m_messageWriteEffect->IsWriting(); }
    bool IsNotWriting() const { return !IsWriting(); }

    /// The plate shows only for a name that is not blank, and grows with it.
    void SetName(const string& name);
    void ClearName() { SetName(""); }
    void ClearMessage() { m_messageWriteEffect->Clear(); }
    void SetFontSize(int size) { m_messageUI->SetFontSize(float(size)); }
    /// Seconds a letter, within 0.0001 to 1.
    void SetTextInterval(float interval);
    void SetCharaPerSecond(int count) { m_messageWriteEffect->SetCharsPerSecond(count); }
    /// The picture of a speaker who is no idol; none for a blank name.
    void SetMobCharaSpriteName(const string& spriteName);
    void ClearMobTesture() { SetMobCharaSpriteName(""); }

    const List<LogItemUIData>& Backlog() const { return m_pages.Backlog(); }

private:
    void Write(const MessageInfo& info, float interval, const Action<>& onEnded);
    /// Gives whether a line was waiting.
    bool TurnPage();

    Ref<CharacterManager> m_characters;
    Ref<SceneObject> m_window;
    Ref<Widget> m_nameSheetUI;
    Ref<Label> m_nameUI;
    Ref<Label> m_messageUI;
    Ref<MessageWriteEffect> m_messageWriteEffect;
    Ref<SceneObject> m_arrowUI;
    Ref<Sprite> m_mobCharacterUI;
    int m_sheetMinWidth = 210;
    int m_sheetOffsetWidth = 22;

    MessageManager m_pages;
    /// The voice of the page is still speaking.
    bool m_isPlayingVoice = false;
    /// Set while a written line waits for its tap.
    optional<Action<>> m_onNext;
    KELM_FIELDS(m_characters, m_window, m_nameSheetUI, m_nameUI, m_messageUI, m_messageWriteEffect, m_arrowUI,
                m_mobCharacterUI, m_sheetMinWidth, m_sheetOffsetWidth)
};

} // namespace kelm::adventure
