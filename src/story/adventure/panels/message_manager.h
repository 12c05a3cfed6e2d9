#pragma once

#include "base/action.h"
#include "base/event.h"
#include "base/ptr.h"
#include "content/story/script_format.h"
#include "core/dictionary.h"

namespace kelm {
struct CharaClothesMst;
}

namespace kelm::adventure {

/// A finished page, as the backlog shows it.
struct LogItemUIData {
    string m_name;
    string m_text;
    /// The speaker's clothes row's icon; a speaker who is no idol gets the first row's.
    string m_iconSpriteName;
    int m_fontSize = 0;
    string m_voice; ///< "NONE" for a page without a voice.
};

/// What the window is to show for one line.
struct MessageInfo {
    string m_name;
    /// The whole page so far, with its colour tag.
    string m_message;
    /// The line's own voice.
    string m_voiceCueName;
    /// The line starts a page.
    bool m_isCrear = false;
    /// The line ends without a tap, because the page goes on.
    bool m_autoNext = false;
};

/// Gathers lines into pages, and raises each finished page for the backlog. A page ends where a line asks
/// for a clear window or the speaker changes.
class MessageManager {
public:
    static constexpr string_view MESSAGE_FORMAT = "[{0}]{1}";
    static constexpr string_view LAST_SENTENCE_SYMBOL = "[end]";
    static constexpr int MSG_FONT_SIZE = DEFAULT_MSG_FONT_SIZE;
    static constexpr int LOG_FONT_SIZE = DEFAULT_LOG_FONT_SIZE;
    static inline const float LOG_TEXT_SIZE_MAGNIFICATION = float(LOG_FONT_SIZE) / float(MSG_FONT_SIZE);

    /// Raised with the font size when the size or colour of the text changes.
    Event<int> OnChangeSetting;
    /// Raised with each page as it is filed.
    Event<LogItemUIData> OnCreateLogData;

    /// An empty page in the default size and colour, and no icons looked up.
    void Init();
    /// Forgets the icons looked up for the backlog.
    void Clear() { m_charaClothesDict.clear(); }
    /// For the next line. A line that names no size (0) is written in the default size, not too small to see.
    void SetFontSize(int size) { m_nextFontSize = size > 0 ? size : MSG_FONT_SIZE; }
    /// Six hexadecimal digits, for the next line.
    void SetFontColor(string_view color) { m_nextFontColor = color; }

    /// Folds one line into the page. `speaker` is the name to show; `charaId` is 0 for a speaker who is no
    /// idol.
    MessageInfo UpdateData(const string& speaker, const string& text, u32 charaId, bool isClear,
                           const string& voiceName);
    /// Files the page, if it has any text, under the icon of the character.
    void CreateLogData(u32 charaId);
    /// The name to show: `current` for an empty speaker, none for the blank speaker.
    static string ConvertToName(const string& speaker, const string& current);

private:
    string Page() const;

    string m_name;
    string m_message;
    string m_voice;
    u32 m_charaId = 0;
    int m_fontSize = MSG_FONT_SIZE;
    int m_nextFontSize = MSG_FONT_SIZE;
    string m_fontColot{DEFAULT_FONT_COLOR};
    string m_nextFontColor{DEFAULT_FONT_COLOR};
    Dictionary<u32, Ptr<CharaClothesMst>> m_charaClothesDict;
};

} // namespace kelm::adventure
