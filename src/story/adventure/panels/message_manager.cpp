#include "story/adventure/panels/message_manager.h"

#include "base/numeric.h"
#include "core/kelm_utils.h"
#include "core/strings.h"
#include "master/charas/chara_clothes.h"

namespace kelm::adventure {

constexpr string_view LAST_SENTENCE_SYMBOL = "[end]";
constexpr string_view NO_SPEAKER = "空白";
constexpr string_view DEFAULT_FONT_COLOR = "333333";

MessageInfo MessageManager::UpdateData(const MessageLine& line, u32 charaId) {
    const string name = ConvertToName(line.name);
    const bool isLast = line.message.ends_with(LAST_SENTENCE_SYMBOL);
    const bool isClear = line.isClear || name != m_name;
    if (isClear) {
        FilePage();
        m_message.clear();
        m_voice = line.voiceName;
    }
    m_fontSize = line.fontSize > 0 ? line.fontSize : MSG_FONT_SIZE;
    m_name = name;
    if (!line.name.empty()) m_charaId = charaId;
    m_message +=
        KelmUtils::ReplaceNewLine(isLast ? ReplaceEmpty(line.message, LAST_SENTENCE_SYMBOL) : line.message);
    return {m_name, Page(), m_fontSize, isClear, !isLast};
}

string MessageManager::ConvertToName(const string& speaker) const {
    if (speaker.empty()) return m_name;
    return speaker == NO_SPEAKER ? "" : speaker;
}

string MessageManager::Page() const {
    return fmt::format("[{}]{}", DEFAULT_FONT_COLOR, m_message);
}

void MessageManager::FilePage() {
    if (m_message.empty()) return;
    // A speaker without a picture of their own borrows the first one.
    const Ptr<CharaClothesMst> clothes = CharaClothesTable::FindOrFirst(&CharaClothesMst::CharaId, m_charaId);
    const int fontSize = ToInt(float(m_fontSize) * LOG_FONT_SIZE / MSG_FONT_SIZE);
    m_backlog.insert(m_backlog.begin(),
                     {m_name, Page(), clothes ? clothes->LogIconSpriteName : "", fontSize, m_voice});
}

} // namespace kelm::adventure
