/*
 * Reads and writes zip files entirely in memory through libzip. An archive opened for reading
 * works directly on the bytes that its object owns, and each read checks size and CRC before it
 * hands out data. Writing collects the entries in a growing buffer, which is filled on closing the
 * archive and then copied out.
 */
#include "platform/assets/zip.h"

#include "base/error.h"

#include <zip.h>

namespace kelm {
namespace {

constexpr zip_uint64_t MAX_ENTRY_BYTES = 256u << 20;
// The low five bits hold the day, the next four the month and the rest the years since 1980, so
// January 1st of year 0 is 32 + 1 = 33.
constexpr zip_uint16_t FIXED_DOS_DATE = (1 << 5) | 1; // 1 January 1980
constexpr zip_uint32_t FAST_DEFLATE = 3;

using SourceOwner = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

} // namespace

ZipArchive::ZipArchive(Bytes file, string name)
    : m_file(std::move(file)), m_name(std::move(name)), m_zip(nullptr, zip_discard) {
    // libzip reads from `m_file` without copying or freeing it. `m_file` is declared before
    // `m_zip` and so outlives it.
    zip_source_t* source = zip_source_buffer_create(m_file.data(), m_file.size(), 0, nullptr);
    if (!m_file.empty()) // An empty buffer would open as a new archive.
        m_zip.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
    if (!m_zip) {
        // Opening takes over the source only when it succeeds.
        zip_source_free(source);
        Throw(ErrorKind::InvalidData, "{}: not a zip file, or a damaged one", m_name);
    }
}

bool ZipArchive::Contains(string_view entry) const {
    return zip_name_locate(m_zip.get(), string(entry).c_str(), 0) >= 0;
}

List<string> ZipArchive::Entries() const {
    List<string> names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(m_zip.get(), 0); ++i)
        if (const char* name = zip_get_name(m_zip.get(), zip_uint64_t(i), 0)) names.push_back(name);
    return names;
}

Bytes ZipArchive::Read(string_view entry) const {
    zip_stat_t stat;
    if (zip_stat(m_zip.get(), string(entry).c_str(), 0, &stat) != 0)
        Throw(ErrorKind::InvalidData, "{}: holds no {}", m_name, entry);
    // Tested before the allocation below, since the size comes from the file itself.
    if (stat.size > MAX_ENTRY_BYTES) Throw(ErrorKind::InvalidData, "{}: {} is too large", m_name, entry);

    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(m_zip.get(), stat.index, 0),
                                                                  zip_fclose);
    Bytes data(stat.size);
    u8 beyond = 0; // The CRC is checked on reaching the end.
    // For an entry of 10 bytes the first read must give 10 and the second 0. More data than stated
    // gives 1 there, and a wrong CRC gives -1.
    if (!file || zip_fread(file.get(), data.data(), stat.size) != zip_int64_t(stat.size) ||
        zip_fread(file.get(), &beyond, 1) != 0)
        Throw(ErrorKind::InvalidData, "{}: {} is damaged", m_name, entry);
    return data;
}

Bytes WriteZip(const List<ZipEntry>& entries) {
    if (entries.empty()) { // libzip writes nothing in this case, so here is the bare end record.
        Bytes file = {'P', 'K', 5, 6};
        // The four signature bytes and 18 zeros: no entries, no comment.
        file.resize(22);
        return file;
    }
    const SourceOwner buffer(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    // The archive gives up one reference when it closes. This second one keeps the buffer readable
    // afterwards.
    zip_source_keep(buffer.get());
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr), zip_discard);
    for (const auto& [name, data] : entries) {
        // The data is not copied, and is read only in `zip_close`, so `entries` must stay
        // unchanged until then.
        zip_source_t* source = zip_source_buffer(archive.get(), data.data(), data.size(), 0);
        const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            Throw(ErrorKind::InvalidData, "Cannot pack {}: {}", name, zip_strerror(archive.get()));
        }
        const bool isPacked = name.ends_with(".png") || name.ends_with(".ogg");
        zip_set_file_compression(archive.get(), zip_uint64_t(index), isPacked ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                 FAST_DEFLATE);
        zip_file_set_dostime(archive.get(), zip_uint64_t(index), 0, FIXED_DOS_DATE, 0);
    }
    // A successful close frees the archive, so the owner has to let go of it. After a failure the
    // owner still discards it.
    if (zip_close(archive.get()) != 0)
        Throw(ErrorKind::InvalidData, "Cannot write a zip file: {}", zip_strerror(archive.get()));
    (void)archive.release();

    zip_stat_t stat;
    zip_source_stat(buffer.get(), &stat);
    Bytes file(stat.size);
    zip_source_open(buffer.get());
    zip_source_read(buffer.get(), file.data(), file.size());
    zip_source_close(buffer.get());
    return file;
}

} // namespace kelm
