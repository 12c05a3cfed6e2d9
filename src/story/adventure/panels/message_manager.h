#pragma once

#include "base/action.h"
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
    /// Empty for a speaker who is no idol.
    string m_iconSpriteName;
    int m_fontSize = 0;
    string m_voice;
};

/// What the window is to show for one line.
struct MessageInfo {
    string m_name;
    /// The whole page so far.
    string m_message;
    int m_fontSize = 0;
    /// The line starts a page.
    bool m_isClear = false;
    /// The line ends without a tap, because the page goes on.
    bool m_autoNext = false;
};

/// Gathers lines into pages, and finished pages into the backlog. A page ends where a line asks for a clear
/// window or the speaker changes.
class MessageManager {
public:
    static constexpr int MSG_FONT_SIZE = DEFAULT_MSG_FONT_SIZE;
    static constexpr int LOG_FONT_SIZE = DEFAULT_LOG_FONT_SIZE;

    /// Raised with the font size when the size or colour of the text changes.
    Action<int> OnChangeSetting;
    /// Raised with each page as it is filed.
    Action<LogItemUIData> OnCreateLogData;

    /// An empty page and no backlog; lines that name no size take `fontSize`, and all take `fontColor` until
    /// told otherwise.
    void Init(int fontSize = MSG_FONT_SIZE, string_view fontColor = DEFAULT_FONT_COLOR);
    /// Forgets the icons looked up for the backlog.
    void Clear() { m_icons.clear(); }
    /// For the next line.
    void SetFontSize(int size) { m_nextFontSize = size; }
    /// Six hexadecimal digits, for the next line.
    void SetFontColor(string_view color) { m_nextFontColor = color; }

    /// The line's name is the one to show; `charaId` is 0 for a speaker who is no idol.
    MessageInfo UpdateData(const MessageLine& line, u32 charaId);

    /// Newest first. The page in the window is not among them yet.
    const List<LogItemUIData>& Backlog() const { return m_backlog; }

private:
    string ConvertToName(const string& speaker) const;
    string Page() const;
    /// Files the page, if it has any text, under the icon of the character.
    void CreateLogData(u32 charaId);

    string m_name;
    string m_message;
    string m_voice;
    u32 m_charaId = 0;
    int m_defaultFontSize = MSG_FONT_SIZE;
    int m_fontSize = MSG_FONT_SIZE;
    int m_nextFontSize = MSG_FONT_SIZE;
    string m_fontColot{DEFAULT_FONT_COLOR};
    string m_nextFontColor{DEFAULT_FONT_COLOR};
    Dictionary<u32, Ptr<CharaClothesMst>> m_icons;
    List<LogItemUIData> m_backlog;
};

} // namespace kelm::adventure
