#pragma once

#include "base/action.h"
#include "base/fields.h"
#include "core/settings/save_data_manager.h"
#include "platform/scene/frame.h"

namespace kelm {

KELM_ENUM(GraphicSettingType, GOOD, SIMPLE, FAST);
KELM_ENUM(LiveControlType, SEMI_AUTO, MANUAL);
KELM_ENUM(FreeLiveUiType, SHOW, HIDE_CALL, HIDE_PAUSE);
KELM_ENUM(LessonTimeScaleType, D1, D2, D4, D6);

namespace LessonTimeScaleTypeExt {
/// 1, 2, 4 or 6; 1 for a value outside the enum.
int ToTimeScale(LessonTimeScaleType type);
} // namespace LessonTimeScaleTypeExt

// The fields' names are the keys of the saved texts.

/// One volume channel, in steps from 0 to `MAX_VOLUME`.
class SoundSettingData {
public:
    static constexpr int DEFAULT_VOLUME_VOICE = 7;
    static constexpr int DEFAULT_VOLUME_BGM = 4;
    static constexpr int DEFAULT_VOLUME_SOUND = 5;
    static constexpr bool DEFAULT_IS_MUTE = false;
    static constexpr int MAX_VOLUME = 10;
    /// The share of full volume that one step gives.
    static constexpr float VOLUME_UNIT = 0.1f;

    SoundSettingData() : SoundSettingData(DEFAULT_VOLUME_SOUND) {}
    explicit SoundSettingData(int defaultVolume) : m_volume(defaultVolume), m_defaultVolume(defaultVolume) {}

    bool IsMute() const { return m_isMute; }
    void ChangeMute() { m_isMute = !m_isMute; }
    int Volume() const { return m_volume; }
    void SetVolume(int volume) { m_volume = volume; }
    /// The step as 0 to 1, muted or not.
    float VolumeAmount() const;
    /// Rounds up to a step.
    void SetVolumeAmount(float amount);
    /// What to play at: `VolumeAmount`, or 0 when muted.
    float AppliedVolume() const { return m_isMute ? 0 : VolumeAmount(); }
    void Reset() { *this = SoundSettingData(m_defaultVolume); }
    void Random();
    string ToString() const;

private:
    bool m_isMute = DEFAULT_IS_MUTE;
    int m_volume;
    int m_defaultVolume;
    KELM_FIELDS(m_isMute, m_volume, m_defaultVolume)
};

struct GameSettingData {
    SoundSettingData m_voiceSettingData{SoundSettingData::DEFAULT_VOLUME_VOICE};
    SoundSettingData m_bgmSettingData{SoundSettingData::DEFAULT_VOLUME_BGM};
    SoundSettingData m_seSettingData{SoundSettingData::DEFAULT_VOLUME_SOUND};
    /// Stories fetch their voices without asking.
    bool m_isAutoVoiceDownload = false;
    bool m_isMenu30Fps = true;
    bool m_isReverseCameraHorizontal = false;
    bool m_isReverseCameraVertical = false;
    bool m_isIgnoreMenuSlide = false;
    bool m_isNotSendLocalNotification = false;
    bool m_isSkipClearedProduceAdv = false;
    KELM_FIELDS(m_voiceSettingData, m_bgmSettingData, m_seSettingData, m_isAutoVoiceDownload, m_isMenu30Fps,
                m_isReverseCameraHorizontal, m_isReverseCameraVertical, m_isIgnoreMenuSlide,
                m_isNotSendLocalNotification, m_isSkipClearedProduceAdv)

    const SoundSettingData& VoiceSettingData() const { return m_voiceSettingData; }
    const SoundSettingData& BgmSettingData() const { return m_bgmSettingData; }
    const SoundSettingData& SeSettingData() const { return m_seSettingData; }
    bool IsAutoVoiceDownload() const { return m_isAutoVoiceDownload; }
    bool IsMenu30Fps() const { return m_isMenu30Fps; }
    bool IsReverseCameraHorizontal() const { return m_isReverseCameraHorizontal; }
    bool IsReverseCameraVertical() const { return m_isReverseCameraVertical; }
    bool IsIgnoreMenuSlide() const { return m_isIgnoreMenuSlide; }
    bool IsNotSendLocalNotification() const { return m_isNotSendLocalNotification; }
    bool IsSkipClearedProduceAdv() const { return m_isSkipClearedProduceAdv; }
};

namespace GameSettingDataExt {
/// Whether menus skip their slide; false without a record.
inline bool IsIgnoreMenuSlideIfNotNull(const Ptr<GameSettingData>& data) {
    return data && data->IsIgnoreMenuSlide();
}
} // namespace GameSettingDataExt

struct LiveSettingData {
    kelm::GraphicSettingType m_graphicSettingType = kelm::GraphicSettingType::SIMPLE;
    /// Card effects are shown.
    bool m_isUseEffect = true;
    bool m_isLive60Fps = false;
    kelm::SoundSettingData m_musicSettingData;
    kelm::SoundSettingData m_shoutSettingData;
    kelm::SoundSettingData m_callSettingData;
    kelm::SoundSettingData m_soundSettingData;
    kelm::SoundSettingData m_voiceSettingData{kelm::SoundSettingData::DEFAULT_VOLUME_VOICE};
    bool m_isSoundEffect = true;
    /// A live starts with the automatic player on.
    bool m_isAutoStart = false;
    kelm::LiveControlType m_liveControlType = kelm::LiveControlType::SEMI_AUTO;
    kelm::FreeLiveUiType m_freeLiveUiType = kelm::FreeLiveUiType::SHOW;
    KELM_FIELDS(m_graphicSettingType, m_isUseEffect, m_isLive60Fps, m_musicSettingData, m_shoutSettingData,
                m_callSettingData, m_soundSettingData, m_voiceSettingData, m_isSoundEffect, m_isAutoStart,
                m_liveControlType, m_freeLiveUiType)

    kelm::GraphicSettingType GraphicSettingType() const { return m_graphicSettingType; }
    bool IsUseEffect() const { return m_isUseEffect; }
    bool IsLive60Fps() const { return m_isLive60Fps; }
    const kelm::SoundSettingData& MusicSettingData() const { return m_musicSettingData; }
    const kelm::SoundSettingData& ShoutSettingData() const { return m_shoutSettingData; }
    const kelm::SoundSettingData& CallSettingData() const { return m_callSettingData; }
    const kelm::SoundSettingData& SoundSettingData() const { return m_soundSettingData; }
    const kelm::SoundSettingData& VoiceSettingData() const { return m_voiceSettingData; }
    bool IsSoundEffect() const { return m_isSoundEffect; }
    bool IsAutoStart() const { return m_isAutoStart; }
    kelm::LiveControlType LiveControlType() const { return m_liveControlType; }
    kelm::FreeLiveUiType FreeLiveUiType() const { return m_freeLiveUiType; }
    /// For the automatic tester.
    void Random();
};

struct LessonSettingData {
    kelm::LessonTimeScaleType m_lessonTimeScaleType = kelm::LessonTimeScaleType::D1;
    KELM_FIELDS(m_lessonTimeScaleType)

    kelm::LessonTimeScaleType LessonTimeScaleType() const { return m_lessonTimeScaleType; }
};

/// The player's correction of tap timing.
struct TimingAdjustData {
    static constexpr int MIN = -50;
    static constexpr int MAX = 50;
    int m_correctValue = 0;
    KELM_FIELDS(m_correctValue)

    int CorrectValue() const { return m_correctValue; }
};

struct CrashReportData {
    /// On for every player, with no log: what a first start uses.
    CrashReportData() = default;
    CrashReportData(u64 enabled, u8 loggingType) : m_enabled(enabled), m_loggingType(loggingType) {}

    /// One player in this many reports; 0 switches the service off.
    u64 m_enabled = 1;
    /// 0 for no log, 1 for the service's own, 2 to forward the game's.
    u8 m_loggingType = 0;
    KELM_FIELDS(m_enabled, m_loggingType)

    void SetEnabled(u64 enabled) { m_enabled = enabled; }
    bool IsEnabled() const { return m_enabled != 0; }
    u64 Mod() const { return m_enabled; }
    u8 LoggingType() const { return m_loggingType; }
    void SetLoggingType(u8 type) { m_loggingType = type; }
};

/// Holds the record of one save slot. The record outlives the return to the title.
template <class T, SaveDataType SLOT>
class SavedSetting {
public:
    static constexpr SaveDataType SAVE_DATA_TYPE = SLOT;

    /// The current record, or null before the first load.
    static const Ptr<T>& Data() { return Held(); }
    /// The current record, or a record of the defaults while none is held, for a reader that must have
    /// values.
    static const T& DataOrDefault() {
        static const T defaults{};
        return Held() ? *Held() : defaults;
    }
    /// True while the slot is read, for the connecting indicator.
    static bool IsLoading() { return m_isLoading; }
    static void Load(const Action<>& onCompleted = {}) {
        m_isLoading = true;
        Held() = New<T>(SaveDataManager::LoadJsonData<T>(SLOT));
        if (onCompleted) onCompleted();
        m_isLoading = false;
    }
    /// Writes `data` and holds that very record: a caller's later edits of it are edits of the settings.
    static void Save(Ptr<T> data, const Action<>& onCompleted = {}) {
        SaveDataManager::SaveJsonData(SLOT, *data);
        Held() = std::move(data);
        if (onCompleted) onCompleted();
    }
    static void Save(const T& data, const Action<>& onCompleted = {}) { Save(New<T>(data), onCompleted); }
    /// Clears the loading flag; the record stays.
    static void Clear() { m_isLoading = false; }

private:
    static Ptr<T>& Held() {
        // A game started again in this process holds no record until it reads its slots afresh.
        static const FrameHook forget(FramePhase::Reset, [] { Held() = nullptr; });
        static Ptr<T> data;
        return data;
    }

    static inline bool m_isLoading = false;
};

using MngGameSettingData = SavedSetting<GameSettingData, SaveDataType::GAME_SETTING>;
using MngLiveSettingData = SavedSetting<LiveSettingData, SaveDataType::LIVE_SETTING>;
using MngLessonSettingData = SavedSetting<LessonSettingData, SaveDataType::LESSON_SETTING>;
using MngTimingAdjustData = SavedSetting<TimingAdjustData, SaveDataType::TIMING_ADJUST>;
using MngCrashReportData = SavedSetting<CrashReportData, SaveDataType::CRASH_REPORT>;

} // namespace kelm
