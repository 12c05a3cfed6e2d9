#pragma once

#include "content/story/script_format.h"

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
    static constexpr int MSG_FONT_SIZE = 24;
    static constexpr int LOG_FONT_SIZE = 18;

    /// The line's name is the one to show; `charaId` is 0 for a speaker who is no idol.
    MessageInfo UpdateData(const MessageLine& line, u32 charaId);

    /// Newest first. The page in the window is not among them yet.
    const List<LogItemUIData>& Backlog() const { return m_backlog; }

private:
    string ConvertToName(const string& speaker) const;
    string Page() const;
    void FilePage();

    string m_name;
    string m_message;
    string m_voice;
    u32 m_charaId = 0;
    int m_fontSize = MSG_FONT_SIZE;
    List<LogItemUIData> m_backlog;
};

} // namespace kelm::adventure
