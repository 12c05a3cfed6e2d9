#include "content/downloads/download_size.h"

#include "content/bundles/bundle_catalogue.h"
#include "content/movies/movie_data_loader.h"
#include "content/movies/movie_utils.h"

namespace kelm::FirstDownloadSizeCalculator {

namespace {

constexpr u64 MEGABYTE = 1024 * 1024;

u64 GetMovieFileSize() {
    const auto& movies = MovieDataLoader::DataList();
    const auto opening = std::ranges::find(movies, OpMoviePlayer::FILE_NAME, &MiddlewareMovieData::FileName);
    return opening == movies.end() || OpMoviePlayer::IsDownloaded() ? 0 : opening->FileSize;
}

} // namespace

u64 Calculate(const List<Ptr<AssetBundleData>>& bundles, const SoundFileList& sounds) {
    u64 bytes = GetMovieFileSize();
    std::set<string> counted;
    for (const auto& bundle : bundles) {
        if (counted.insert(bundle->AssetBundleName).second) bytes += bundle->FileSize;
    }
    for (const auto& sound : sounds) bytes += sound.FileSize;
    return bytes;
}

u32 CalculateMB(const List<Ptr<AssetBundleData>>& bundles, const SoundFileList& sounds) {
    return static_cast<u32>((Calculate(bundles, sounds) + MEGABYTE - 1) / MEGABYTE);
}

} // namespace kelm::FirstDownloadSizeCalculator
