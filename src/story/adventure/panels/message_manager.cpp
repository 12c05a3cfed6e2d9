#include "story/adventure/panels/message_manager.h"

#include "base/numeric.h"
#include "core/kelm_utils.h"
#include "core/strings.h"
#include "master/charas/chara_clothes.h"

namespace kelm::adventure {

constexpr string_view LAST_SENTENCE_SYMBOL = "[end]";
constexpr string_view NO_SPEAKER = "空白";

void MessageManager::Init(int fontSize, string_view fontColor) {
    const Action<int> onChangeSetting = OnChangeSetting;
    const Action<LogItemUIData> onCreateLogData = OnCreateLogData;
    *this = {};
    OnChangeSetting = onChangeSetting;
    OnCreateLogData = onCreateLogData;
    m_defaultFontSize = m_fontSize = m_nextFontSize = fontSize;
    m_fontColot = m_nextFontColor = fontColor;
}

MessageInfo MessageManager::UpdateData(const MessageLine& line, u32 charaId) {
    // A line that leaves out its size reads 0, which would write the page too small to see.
    SetFontSize(line.fontSize > 0 ? line.fontSize : m_defaultFontSize);
    const string name = ConvertToName(line.name);
    const bool isLast = line.message.ends_with(LAST_SENTENCE_SYMBOL);
    const bool isClear = line.isClear || name != m_name;
    if (isClear) {
        CreateLogData(m_charaId);
        m_message.clear();
        m_voice = line.voiceName;
    }
    if (m_nextFontSize != m_fontSize || m_nextFontColor != m_fontColot) {
        m_fontSize = m_nextFontSize;
        m_fontColot = m_nextFontColor;
        OnChangeSetting(m_fontSize);
    }
    m_name = name;
    m_charaId = charaId;
    m_message +=
        KelmUtils::ReplaceNewLine(isLast ? ReplaceEmpty(line.message, LAST_SENTENCE_SYMBOL) : line.message);
    return {m_name, Page(), m_fontSize, isClear, !isLast};
}

string MessageManager::ConvertToName(const string& speaker) const {
    if (speaker.empty()) return m_name;
    return speaker == NO_SPEAKER ? "" : speaker;
}

string MessageManager::Page() const {
    return fmt::format("[{}]{}", m_fontColot, m_message);
}

void MessageManager::CreateLogData(u32 charaId) {
    if (m_message.empty()) return;
    // A speaker without a picture of their own borrows the first one.
    Ptr<CharaClothesMst>& clothes = m_icons[charaId];
    if (!clothes) clothes = CharaClothesTable::FindOrFirst(&CharaClothesMst::CharaId, charaId);
    const int fontSize = ToInt(float(m_fontSize) * LOG_FONT_SIZE / MSG_FONT_SIZE);
    const LogItemUIData entry{m_name, Page(), clothes ? clothes->LogIconSpriteName : "", fontSize, m_voice};
    m_backlog.insert(m_backlog.begin(), entry);
    OnCreateLogData(entry);
}

} // namespace kelm::adventure
