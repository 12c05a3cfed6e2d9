#pragma once

// The lists that describe the content, as the builder writes them and the game reads them: JSON, packed by
// `Packer`. docs/content.md has the layout of the folders.

#include "base/enum.h"
#include "base/fields.h"
#include "core/enums/runtime_platform.h"

namespace kelm {

namespace AssetBundleConst {
constexpr string_view ASSETBUNDLE_EXTENSION = ".cask";
/// The bundles' root folder, on the server and in the built content.
constexpr string_view mAssetBundleOutputPath = "AssetBundles";
/// The folder of each platform, which is also the name of the bundle that holds its manifest.
constexpr string_view mPlatformFolderAndroid = "Android";
constexpr string_view mPlatformFolderIos = "iOS";
/// The folder of every platform without one of its own.
constexpr string_view mPlatformFolderWindows = "PC";
/// The manifest's file in the manifest bundle.
constexpr string_view mAssetBundleManifestFileName = "AssetBundleManifest";

/// The bundles' folder of a platform: "iOS", "Android", "WebGL", and `mPlatformFolderWindows` for any other.
string GetPlatformFolderForAssetBundles(RuntimePlatform platform);
/// That of the platform this client runs on, a desktop one, so `mPlatformFolderWindows`: the bundles are
/// built for it alone.
string GetPlatformFolderForAssetBundles();
/// The bundle server's address, which ends in "/", then "AssetBundles/PC".
string GetAssetBundleServerPath(string_view url);
/// The bundles that ship with the built content: its folder, then "/AssetBundles/PC".
string GetAssetBundleLocalPath();
} // namespace AssetBundleConst

namespace AssetBundleAccesor {
/// The packed bundle list, below the base path of the bundles.
constexpr string_view ASSETBUNDLE_VERSION_FILENAME = "AssetBundleList.json";
} // namespace AssetBundleAccesor

/// One asset. The first row of a bundle sets its groups and its size.
struct AssetBundleSettingLineData {
    KELM_MEMBERS((string, mAssetBundleName, "a"), (string, mDLGroupName, "b"),
                 (string, mUnloadGroupName, "c"), (string, mAssetPath, "d"), (string, mKey, "e"),
                 (u32, mFileSize, "f"))

    AssetBundleSettingLineData() = default;
    /// The arguments are not in the order of the keys.
    AssetBundleSettingLineData(string assetBundleName, string assetPath, string key, string dlGroup,
                               string unloadGroup, u32 fileSize)
        : mAssetBundleName(std::move(assetBundleName)), mDLGroupName(std::move(dlGroup)),
          mUnloadGroupName(std::move(unloadGroup)), mAssetPath(std::move(assetPath)), mKey(std::move(key)),
          mFileSize(fileSize) {}
};
KELM_RECORD(JsonAssetBundleSettingLineData, (optional<List<AssetBundleSettingLineData>>, Rows, "a"));

namespace SoundConst {
constexpr string_view FOLDER_NAME = "Sounds";
constexpr string_view ACB_EXTENTION = ".acb";
constexpr string_view AWB_EXTENTION = ".awb";
constexpr string_view VERSION_FILE_NAME = "MiddlewareVersionList.json";
constexpr string_view LOCAL_VERSION_FILE_NAME = "MiddlewareLocalSoundList.json";
/// The build switch of a game that reads every sound from the built content. The sound files decide that
/// from the content address instead, so nothing reads it.
constexpr string_view USE_LOCAL_SOUND_SYMBOL = "USE_INTERNAL_SOUND_DATA";
} // namespace SoundConst

/// Where an installed sound file is kept. The two temporary folders are emptied at the title.
KELM_ENUM(SoundDirectoryType, NONE, TEMP, ADV_SCENARIO_VOICE);
/// `LOCAL` ships inside the application; `LATER` is fetched when it is first needed.
KELM_ENUM(SoundDownloadType, LOCAL, PREFIRST, FIRST, LATER);
KELM_ENUM(SoundFileType, BGM, SE, VOICE, JINGLE);

namespace SoundDirectoryTypeExt {
/// "", "Temp" and "AdvScenarioVoice"; empty for any other value.
inline string_view GetFolderName(SoundDirectoryType type) {
    switch (type) {
    case SoundDirectoryType::TEMP: return "Temp";
    case SoundDirectoryType::ADV_SCENARIO_VOICE: return "AdvScenarioVoice";
    default: return "";
    }
}
/// Below the install folder: "", "Temp" and "Temp/AdvScenarioVoice".
inline string_view GetFolderPath(SoundDirectoryType type) {
    switch (type) {
    case SoundDirectoryType::TEMP: return "Temp";
    case SoundDirectoryType::ADV_SCENARIO_VOICE: return "Temp/AdvScenarioVoice";
    default: return "";
    }
}
} // namespace SoundDirectoryTypeExt

namespace SoundDownloadTypeExt {
/// What the first download takes.
inline bool IsFirstDLTarget(SoundDownloadType type) {
    return type == SoundDownloadType::FIRST || type == SoundDownloadType::PREFIRST;
}
} // namespace SoundDownloadTypeExt

namespace SoundFileTypeExt {
/// "Bgm", "Se", "Voice" and "Jingle", which name the players' sources; empty for any other value.
inline string_view ToName(SoundFileType type) {
    switch (type) {
    case SoundFileType::BGM: return "Bgm";
    case SoundFileType::SE: return "Se";
    case SoundFileType::VOICE: return "Voice";
    case SoundFileType::JINGLE: return "Jingle";
    }
    return "";
}
/// "BGM", "SE", "VOICE" and "JINGLE"; empty for any other value.
inline string ToUpper(SoundFileType type) {
    return string(EnumName(type));
}
} // namespace SoundFileTypeExt

/// One sound file.
struct MiddlewareVersionData {
    KELM_MEMBERS((string, FileName, "a"), (string, DirPath, "b"), (string, SoundTypeName, "c"),
                 (i32, Version, "d"), (string, DownloadTypeName, "e"), (string, InstallTypeName, "f"),
                 (u32, FileSize, "g"))

    /// These two are absent for an unknown name.
    optional<SoundFileType> SoundType() const { return ParseEnum<SoundFileType>(SoundTypeName); }
    optional<SoundDownloadType> DownloadType() const {
        return ParseEnum<SoundDownloadType>(DownloadTypeName);
    }
    SoundDirectoryType InstallType() const {
        return EnumUtils<SoundDirectoryType>::FromString(InstallTypeName);
    }

    bool IsFirstDLTarget() const {
        return DownloadType() && SoundDownloadTypeExt::IsFirstDLTarget(*DownloadType());
    }
    /// The directory and the name: the file's place below "Sounds" on the server and in the shipped assets.
    string FilePath() const;
    /// The install type's folder and the name: the file's place below the install folder.
    string StoragePath() const;
};
KELM_RECORD(JsonMiddlewareVersionTable, (List<MiddlewareVersionData>, Table, "a"));

namespace MovieConst {
constexpr string_view FOLDER_NAME = "Movies";
constexpr string_view DATA_FILE_NAME = "MovieDataList.json";
/// Movie files of the middleware movie scene.
constexpr string_view FILE_EXTENSION = ".usme";
constexpr string_view MP4_EXTENSION = ".mp4";
} // namespace MovieConst

KELM_RECORD(MiddlewareMovieData, (string, FileName, "m_fileName"), (string, DirPath, "m_dirPath"),
            (u32, FileSize, "m_fileSize"));
KELM_RECORD(MiddlewareMovieDataTable, (optional<List<MiddlewareMovieData>>, Table, "m_table"));

} // namespace kelm
