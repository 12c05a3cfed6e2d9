/*
 * Holds the two voice banks in file-level variables, so the whole program shares one set. A play's
 * AdvVoiceData decides whether there is a story bank at all; Init takes the handles, both play
 * functions go through Speak, and Cleanup empties the variables again. While a bank is null, a
 * request to speak on it just completes.
 */
#include "story/adventure/voice/adventure_voice.h"

#include "content/sound/cue_sheet.h"
#include "content/sound/voice_handle.h"

namespace kelm::adventure {

namespace {

Ptr<VoiceHandle> storyVoice;
Ptr<VoiceHandle> commonVoice;

bool IsSilent(const string& cueName) {
    return cueName.empty() || cueName == StoryVoiceData::IGNORE_CUE_SHEET_NAME;
}

void Speak(const Ptr<VoiceHandle>& bank, bool condition, const string& cueName, Action<> onCompleted) {
    if (!condition || IsSilent(cueName) || !bank) return onCompleted();
    bank->Stop();
    bank->Play(cueName, std::move(onCompleted));
}

} // namespace

// The flag reads the member, since the parameter has been moved from by then; this relies on
// m_voiceData being declared before m_isDownload.
AdvVoiceData::AdvVoiceData(Ptr<StoryVoiceData> voiceData, bool isDownload)
    : m_voiceData(std::move(voiceData)), m_isDownload(isDownload && m_voiceData && m_voiceData->IsValid()) {}

void AdvVoiceData::DoDownload(Action<> onCompleted) const {
    if (!m_voiceData) return onCompleted();
    m_voiceData->DoDownload(m_isDownload, std::move(onCompleted));
}

Ptr<VoiceHandle> AdvVoiceData::GetVoiceHandler() const {
    // The flag is true only when there is voice data, so the pointer needs no check.
    return m_isDownload ? m_voiceData->GetVoiceHandler() : nullptr;
}

void AdventureVoiceManager::Init(const AdvVoiceData& voiceData) {
    storyVoice = voiceData.GetVoiceHandler();
    commonVoice = CueSheetTypeExt::GetVoiceHandle(CueSheetType::ADV_COMMON_VOICE);
    for (const auto& bank : {storyVoice, commonVoice}) VoiceHandleExt::AddCueSheetIfNotNull(bank);
}

void AdventureVoiceManager::Cleanup() {
    // Walks pointers rather than copies, since the variables themselves must end up null.
    for (Ptr<VoiceHandle>* bank : {&storyVoice, &commonVoice}) {
        VoiceHandleExt::StopIfNotNll(*bank);
        VoiceHandleExt::RemoveCueSheetIfNotNull(std::exchange(*bank, nullptr));
    }
}

bool AdventureVoiceManager::IsInvalid() {
    return !storyVoice;
}

void AdventureVoiceManager::PlayVoice(bool condition, const string& cueName, Action<> onCompleted) {
    Speak(storyVoice, condition, cueName, std::move(onCompleted));
}

void AdventureVoiceManager::StopVoice() {
    for (const auto& bank : {storyVoice, commonVoice}) VoiceHandleExt::StopIfNotNll(bank);
}

void AdventureVoiceManager::PlayCommonVocie(const string& cueName, Action<> onCompleted) {
    Speak(commonVoice, true, cueName, std::move(onCompleted));
}

} // namespace kelm::adventure
