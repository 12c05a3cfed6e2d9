#include "story/adventure/voice/adventure_voice.h"

#include "content/sound/cue_sheet.h"
#include "content/sound/voice_handle.h"
#include "core/sequence.h"
#include "doors/adventure_manager.h"
#include "master/story/story.h"
#include "userdata/managers/mng_tutorial_flag.h"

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

StoryVoiceData::StoryVoiceData(string_view cueSheetName)
    : m_cueSheetName(cueSheetName == IGNORE_CUE_SHEET_NAME ? "" : cueSheetName) {}

StoryVoiceData StoryVoiceData::Of(u32 storyId) {
    const Ptr<StoryMst> story = StoryTable::FindAtStoryId(storyId);
    return StoryVoiceData(story ? story->CueSheetName : IGNORE_CUE_SHEET_NAME);
}

bool StoryVoiceData::IsDownloaded() const {
    return IsValid() && SoundFiles::IsDownloadedLatest(m_cueSheetName);
}

void StoryVoiceData::DoDownload(bool condition, Action<> onCompleted) const {
    if (IsValid() && condition) return m_task.Play(m_cueSheetName, std::move(onCompleted));
    onCompleted();
}

Ptr<VoiceHandle> StoryVoiceData::GetVoiceHandler() const {
    return IsDownloaded() ? VoiceHandle::GetHandle(m_cueSheetName) : nullptr;
}

AdvVoiceData::AdvVoiceData(std::optional<StoryVoiceData> voiceData, bool isDownload)
    : m_voiceData(std::move(voiceData)), m_isDownload(isDownload && m_voiceData && m_voiceData->IsValid()) {}

void AdvVoiceData::DoDownload(Action<> onCompleted) const {
    if (!m_voiceData) return onCompleted();
    m_voiceData->DoDownload(m_isDownload, std::move(onCompleted));
}

Ptr<VoiceHandle> AdvVoiceData::GetVoiceHandler() const {
    return m_isDownload ? m_voiceData->GetVoiceHandler() : nullptr;
}

void AdventureVoiceManager::Init(const AdvVoiceData& voiceData) {
    storyVoice = voiceData.GetVoiceHandler();
    commonVoice = CueSheetTypeExt::GetVoiceHandle(CueSheetType::ADV_COMMON_VOICE);
    for (const auto& bank : {storyVoice, commonVoice}) VoiceHandleExt::AddCueSheetIfNotNull(bank);
}

void AdventureVoiceManager::Cleanup() {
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

namespace kelm {

SoundFileList AdventureUtils::GetTutorialDownloadVoiceList() {
    if (MngTutorialFlag::IsEnded(TUTORIAL_FLAG::ADV_AFTER_LIVE_PLAY)) return {};
    List<string> sheets;
    for (const Ptr<StoryMst>& story : StoryTable::List())
        if (story->IsPrologue() && !Contains(sheets, story->CueSheetName))
            sheets.push_back(story->CueSheetName);
    SoundFileList voices;
    for (const string& sheet : sheets) {
        const SoundFileList files = SoundFiles::FilesOf(sheet);
        voices.insert(voices.end(), files.begin(), files.end());
    }
    return voices;
}

} // namespace kelm
