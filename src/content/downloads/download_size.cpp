/*
 * Adds up what the first download will fetch and words the question put to the player. Calculate
 * sums three byte counts, CalculateMB rounds that sum up to whole megabytes, and CheckMessage puts
 * the result into a text. ToMB and LogSizes keep the fractions, so a log can show 0.5 where the
 * player reads 1.
 */
#include "content/downloads/download_size.h"

#include "base/numeric.h"
#include "content/bundles/bundle_catalogue.h"

#include "content/movies/movie_data_loader.h"
#include "content/movies/movie_utils.h"
#include "core/format.h"
#include "core/kelm_utils.h"
#include "master/texts/local_system_text.h"
#include <cmath>

namespace kelm::FirstDownloadSizeCalculator {

namespace {

constexpr u64 MEGABYTE = 1024 * 1024;

} // namespace

u64 GetMovieFileSize() {
    const auto& movies = MovieDataLoader::DataList();
    const auto opening = std::ranges::find(movies, OpMoviePlayer::FILE_NAME, &MiddlewareMovieData::FileName);
    // The end test comes first, so `opening` is not dereferenced when the list lacks the movie.
    return opening == movies.end() || OpMoviePlayer::IsDownloaded() ? 0 : opening->FileSize;
}

u64 GetAssetBundleFileSize(const List<Ptr<AssetBundleData>>& bundles) {
    u64 bytes = 0;
    std::set<string> counted;
    for (const auto& bundle : bundles) {
        // `insert` reports whether the name is new. Records A of 10 bytes, B of 5 and A again give
        // 15, not 25. Sounds get no such check: each entry counts.
        if (counted.insert(bundle->AssetBundleName).second) bytes += bundle->FileSize;
    }
    return bytes;
}

u64 GetSoundFileSize(const SoundFileList& sounds) {
    u64 bytes = 0;
    for (const auto& sound : sounds) bytes += sound.FileSize;
    return bytes;
}

u64 Calculate(const List<Ptr<AssetBundleData>>& bundles, const SoundFileList& sounds) {
    return GetAssetBundleFileSize(bundles) + GetSoundFileSize(sounds) + GetMovieFileSize();
}

float ToMB(u64 bytes) {
    return static_cast<float>(bytes) / MEGABYTE;
}

string LogSizes(u64 assetBundleSize, u64 soundSize, u64 movieSize) {
    return StringAppender{
        {"【初回DL】ダウンロードサイズ"},
        {"・アセットバンドル   : {0}", ToMB(assetBundleSize)},
        {"・サウンド           : {0}", ToMB(soundSize)},
        {"・ムービー           : {0}", ToMB(movieSize)},
    }
        .ToString();
}

u32 CalculateMB(const List<Ptr<AssetBundleData>>& bundles, const SoundFileList& sounds) {
    // A power of two, so the two multiplications add no rounding error that `ceil` could turn into
    // an extra megabyte. 0 bytes give 0, 1 byte gives 1, and 1048577 bytes give 2.
    constexpr float PER_KILO = 1.f / 1024;
    // Bounded: a list of absurd sizes shows the largest count rather than reaching an undefined cast.
    return ToUInt(std::ceil(static_cast<float>(Calculate(bundles, sounds)) * PER_KILO * PER_KILO));
}

string CheckMessage(LOCAL_SYSTEM_TEXT_ID withSize, LOCAL_SYSTEM_TEXT_ID plain,
                    const List<Ptr<AssetBundleData>>& bundles, const SoundFileList& sounds) {
    // The sizes are added up only when they are shown; the plain text skips that walk over the
    // lists.
    return KelmUtils::IsEnableShowDownloadSize() ? FormatWith(withSize, CalculateMB(bundles, sounds))
                                                 : ToText(plain);
}

} // namespace kelm::FirstDownloadSizeCalculator
