/*
 * Checks that stored preferences outlive a killed process, that a damaged store is refused without
 * being touched, and that Device passes only web addresses to the browser hook. The kill test
 * forks a child that writes without end, waits for its signal through a pipe, kills it and opens
 * the same file in the parent.
 */
#include "base/files.h"
#include "base/list.h"
#include "platform/device/device.h"
#include "platform/device/preferences.h"
#include "support/checks.h"
#include "support/temp_folder.h"

#include <csignal>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kelm::test {
namespace {

TEST(Preferences, SurviveBeingKilledWhileWriting) {
    const TempFolder folder;
    // The explicit length of 5 keeps the key from ending at its zero byte. A store that cut it
    // there would later find "account" under "k'" as well.
    const string file = folder / "new/preferences.db", key("k'\0ey", 5);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t writer = fork();
    if (writer == 0) {
        Preferences::Open(file);
        Preferences::SetString(key, "account");
        Preferences::SetString("empty", "");
        for (int i = 0;; ++i) {
            Preferences::SetString("big", string(100'000, char('a' + i % 2)));
            // Tells the parent that four big values are written. The loop then goes on, so the
            // kill can land in the middle of a write.
            if (i == 3 && write(ready[1], "", 1) != 1) _exit(1);
        }
    }
    // With its own write end closed, the parent reads end of file instead of waiting forever if
    // the child dies early.
    close(ready[1]);
    char signal;
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    kill(writer, SIGKILL);
    // Waits until the child is really gone, so that it no longer has the file open when the parent
    // opens it.
    waitpid(writer, nullptr, 0);

    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetString(key), "account");
    EXPECT_EQ(Preferences::GetString("empty", "default"), "");
    EXPECT_EQ(Preferences::GetString("k'", "default"), "default");
    const string big = Preferences::GetString("big");
    // Either value will do, but it must be whole: no mixture and nothing shorter.
    EXPECT_TRUE(big == string(100'000, 'a') || big == string(100'000, 'b'));
    Preferences::Close();
}

TEST(Preferences, ADamagedStoreIsReportedAndLeftAlone) {
    const TempFolder folder;
    const string junk(5000, 'x');
    WriteFileAtomically(folder / "p.db", junk);
    EXPECT_THAT(ThrownMessage([&] { Preferences::Open(folder / "p.db"); }), testing::HasSubstr("p.db"));
    EXPECT_EQ(ReadTextFile(folder / "p.db"), junk);
}

TEST(Device, OpensOnlyWebAddresses) {
    List<string> opened;
    Device::Hooks hooks;
    hooks.OpenUrl = [&](const string& url) {
        opened.push_back(url);
        return true;
    };
    Device::SetHooks(hooks);
    // Only the last address may reach the hook; the one before it is refused for its line break.
    for (const char* url : {"file:///etc/passwd", "--help", "", "http://a/\nb", "https://a/?q=1"})
        EXPECT_EQ(Device::OpenUrl(url), url == string_view("https://a/?q=1")) << url;
    EXPECT_EQ(opened, List<string>{"https://a/?q=1"});
    EXPECT_TRUE(Device::IsInBrowser());
    Device::ReturnFromBrowser();
    EXPECT_FALSE(Device::IsInBrowser());

    // A desktop with no browser to start.
    Device::SetHooks({.OpenUrl = [](const string&) { return false; }});
    EXPECT_FALSE(Device::OpenUrl("https://a/"));
    EXPECT_FALSE(Device::IsInBrowser());
    Device::SetHooks({});
}

} // namespace
} // namespace kelm::test
