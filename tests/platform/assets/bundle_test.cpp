/*
 * Packs small zip bundles in memory and checks that Bundle reads them back, that BundleCache keeps
 * them in a folder by address and hash, and that BundleManifest lists dependencies ahead of what
 * needs them. The cache tests store bytes, then ask Contains or Load about the address and hash,
 * and count the files in a temporary folder. One of them lets a forked child die in the middle of
 * a write and has the parent inspect what is left.
 */
#include "base/files.h"
#include "platform/assets/bundle.h"
#include "support/checks.h"
#include "support/temp_folder.h"

#include <csignal>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kelm::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Bytes BundleOf(string_view text) {
    return WriteZip({{"A/b.png", ToBytes(text)}, {"empty.txt", {}}});
}

TEST(Bundle, DamageIsAnErrorThatNamesTheFile) {
    Bytes file = BundleOf("picture");
    EXPECT_EQ(Bundle(file, "x.cask").Read("A/b.png"), ToBytes("picture"));
    EXPECT_EQ(Bundle(file, "x.cask").Read("empty.txt"), Bytes());
    EXPECT_TRUE(Bundle(WriteZip({}), "x.cask").Keys().empty());

    // The end record of a zip takes at least 22 bytes, so an archive cut short by 30 has lost it.
    for (const Bytes& bad : {Bytes(), ToBytes("<html>"), Bytes(file.begin(), file.end() - 30)})
        EXPECT_THAT(ThrownMessage([&] { Bundle(bad, "x.cask"); }), HasSubstr("x.cask"));

    // The text must stand uncompressed in the archive for find to meet it. One flipped bit there
    // leaves the structure readable, so the message can name the entry as well as the bundle.
    file[AsText(file).find("picture")] ^= 1;
    EXPECT_EQ(ThrownMessage([&] { Bundle(file, "x.cask").Read("A/b.png"); }), "x.cask: A/b.png is damaged");
}

TEST(BundleCache, KeepsOneSoundVersionPerAddress) {
    const TempFolder folder;
    const BundleCache cache(folder.Path());
    const Bytes first = BundleOf("1"), second = BundleOf("2");
    const string firstHash = Bundle::HashOf(first), secondHash = Bundle::HashOf(second);

    cache.Store("http://h/a.cask?hash=1", firstHash, first);
    // Found without the query, so the query plays no part in matching an address.
    EXPECT_TRUE(cache.Contains("http://h/a.cask", firstHash));
    EXPECT_FALSE(cache.Contains("http://h/b.cask", firstHash));

    const Bytes junk = ToBytes("junk");
    // The first bytes are sound but do not match the hash; the second match it but are no bundle.
    // Neither may push out the version already kept.
    EXPECT_THROW(cache.Store("http://h/a.cask", secondHash, first), Error);
    EXPECT_THROW(cache.Store("http://h/a.cask", Bundle::HashOf(junk), junk), Error);
    EXPECT_TRUE(cache.Load("http://h/a.cask", firstHash));

    cache.Store("http://h/a.cask", secondHash, second);
    ASSERT_EQ(ListFiles(folder.Path()).size(), 1u);

    const LogCapture log;
    // Spoils the only cached file behind the cache's back. Load must then return nothing, delete
    // the file and log exactly one warning.
    WriteFileAtomically(folder / ListFiles(folder.Path())[0], junk);
    EXPECT_FALSE(cache.Load("http://h/a.cask", secondHash));
    EXPECT_TRUE(ListFiles(folder.Path()).empty());
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("a.cask")));
}

// An all-zero version is one that nobody knows: the download is opened as it is, and nothing is kept.
TEST(BundleCache, OpensAndKeepsNothingOfAnUnknownVersion) {
    const TempFolder folder;
    const BundleCache cache(folder.Path());
    const string zeros(32, '0');
    const Ptr<Bundle> bundle = cache.Store("http://h/a.cask?hash=" + zeros, zeros, BundleOf("1"));
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->Read("A/b.png"), ToBytes("1"));
    EXPECT_FALSE(cache.Contains("http://h/a.cask", zeros));
    EXPECT_TRUE(ListFiles(folder.Path()).empty());
    EXPECT_THROW(cache.Store("http://h/a.cask", zeros, ToBytes("junk")), Error);
}

TEST(BundleCache, SurvivesBeingKilledWhileWriting) {
    const TempFolder folder;
    const BundleCache cache(folder.Path());
    const Bytes kept = BundleOf("kept"), rewritten = BundleOf(string(1'000'000, 'x'));
    const string hash = Bundle::HashOf(rewritten);
    cache.Store("http://h/kept.cask", Bundle::HashOf(kept), kept);

    // The size limit ends the writer with a signal when half of the file is on disk.
    const pid_t writer = fork();
    if (writer == 0) {
        const rlimit half{rewritten.size() / 2, rewritten.size() / 2}, none{};
        setrlimit(RLIMIT_FSIZE, &half);
        setrlimit(RLIMIT_CORE, &none);
        // A signal that was ignored would make the write fail with an error instead of ending the
        // process.
        std::signal(SIGXFSZ, SIG_DFL);
        cache.Store("http://h/a.cask", hash, rewritten);
        // Reached only if the limit never struck; WIFSIGNALED is then false and the parent's check
        // fails.
        _exit(0);
    }
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(ListFiles(folder.Path()).size(), 2u);

    EXPECT_TRUE(cache.Load("http://h/kept.cask", Bundle::HashOf(kept)));
    EXPECT_FALSE(cache.Contains("http://h/a.cask", hash));
    cache.Store("http://h/a.cask", hash, rewritten);
    EXPECT_TRUE(cache.Load("http://h/a.cask", hash));
    EXPECT_EQ(ListFiles(folder.Path()).size(), 2u) << "the torn file is gone";
}

TEST(BundleManifest, OrdersDependenciesAndSurvivesCycles) {
    // Depth first from a: b leads to c, which comes out first, and back to a, which is skipped;
    // then b, and then d, whose c is already listed.
    const auto manifest = BundleManifest::Parse(
        fmt::format("a\t{0}\tb\td\nb\t{0}\tc\ta\nc\t{0}\nd\t{0}\tc\n", string(32, 'f')));
    EXPECT_THAT(manifest.AllDependencies("a"), ElementsAre("c", "b", "d"));
    EXPECT_THAT(manifest.AllDependencies("unknown"), ElementsAre());
    // Ten times "../" and "xy" make 32 characters, the length of a hash, so a check of the length
    // alone would accept it.
    EXPECT_THROW(BundleManifest::Parse("a\t../../../../../../../../../../xy"), Error);
}

} // namespace
} // namespace kelm::test
