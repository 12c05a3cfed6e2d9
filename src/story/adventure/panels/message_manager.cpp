/*
 * Joins script lines into pages and files each finished page for the backlog. `UpdateData` first
 * files the old page when a new one begins, then takes over the pending size and colour, and only
 * then adds the line. The caller therefore sets the size and colour before the line, and has to
 * file the last page itself through `CreateLogData`.
 */
#include "story/adventure/panels/message_manager.h"

#include "base/numeric.h"
#include "core/kelm_utils.h"
#include "core/strings.h"
#include "master/charas/chara_clothes.h"

namespace kelm::adventure {

namespace {
/// Speaker names that stand for no speaker at all.
const Dictionary<string, string>& SpeakerlessNames() {
    static const Dictionary<string, string> names{{"空白", ""}};
    return names;
}
} // namespace

void MessageManager::Init() {
    m_name.clear();
    m_message.clear();
    m_voice.clear();
    m_charaId = 0;
    m_fontSize = m_nextFontSize = MSG_FONT_SIZE;
    m_fontColot = m_nextFontColor = DEFAULT_FONT_COLOR;
    Clear();
}

MessageInfo MessageManager::UpdateData(const string& speaker, const string& text, u32 charaId, bool isClear,
                                       const string& voiceName) {
    const string name = ConvertToName(speaker, m_name);
    // The marker ends the text for the reader, not the page: "Hel" and then "lo[end]" from the
    // same speaker give "Hello", and only the first line moves on without a tap.
    const bool isLast = text.ends_with(LAST_SENTENCE_SYMBOL);
    const bool isCrear = isClear || name != m_name;
    if (isCrear) {
        // Must come before the members change below, since the entry is built from the old name,
        // size, colour and voice.
        CreateLogData(m_charaId);
        m_message.clear();
    }
    if (m_nextFontSize != m_fontSize || m_nextFontColor != m_fontColot) {
        m_fontSize = m_nextFontSize;
        m_fontColot = m_nextFontColor;
        OnChangeSetting(m_fontSize);
    }
    m_name = name;
    m_message += KelmUtils::ReplaceNewLine(isLast ? ReplaceEmpty(text, LAST_SENTENCE_SYMBOL) : text);
    m_charaId = charaId;
    // The backlog keeps the voice of the line that began the page; later lines return theirs to
    // the caller only.
    if (isCrear) m_voice = voiceName;
    return {m_name, Page(), voiceName, isCrear, !isLast};
}

string MessageManager::ConvertToName(const string& speaker, const string& current) {
    // An empty speaker keeps the page going, while the blank one gives an empty name and so ends a
    // named speaker's page.
    if (speaker.empty()) return current;
    const auto speakerless = SpeakerlessNames().find(speaker);
    return speakerless != SpeakerlessNames().end() ? speakerless->second : speaker;
}

string MessageManager::Page() const {
    // One colour tag covers the whole page, so a colour changed in mid-page also recolours the
    // lines before it.
    return fmt::format(fmt::runtime(MESSAGE_FORMAT), m_fontColot, m_message);
}

void MessageManager::CreateLogData(u32 charaId) {
    if (m_message.empty()) return;
    // A speaker without a picture of their own borrows the first one.
    Ptr<CharaClothesMst>& clothes = m_charaClothesDict[charaId];
    // The lookup runs once for each character until `Clear`; an empty result is tried again next
    // time.
    if (!clothes) clothes = CharaClothesTable::FindOrFirst(&CharaClothesMst::CharaId, charaId);
    const int fontSize = int(float(m_fontSize) * LOG_TEXT_SIZE_MAGNIFICATION);
    OnCreateLogData(
        LogItemUIData{m_name, Page(), clothes ? clothes->LogIconSpriteName() : "", fontSize, m_voice});
}

} // namespace kelm::adventure
