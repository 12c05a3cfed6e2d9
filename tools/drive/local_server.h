#pragma once

#include "base/types.h"

#include <sys/types.h>

namespace kelm::drive {

/// A `kelm-server` process of our own. It is killed with this object, or with this process.
class LocalServer {
public:
    /// A port that nothing listens on just now.
    static int FindFreePort();

    LocalServer(int port, string dataFolder, string configFile);
    ~LocalServer() { Kill(); }
    LocalServer(const LocalServer&) = delete;

    /// Returns once it listens.
    void Start(const std::vector<string>& moreFlags = {});
    /// Starts it again with the flags of its last start, and the clock where it is held now.
    void Restart();
    /// Gives it no chance to tidy up.
    void Kill();

    /// A paused server accepts connections and answers none.
    void SetPaused(bool paused);
    bool IsPaused() const { return m_isPaused; }
    /// Running and not paused.
    bool IsServing() const { return m_process > 0 && !m_isPaused; }

    string Url() const;
    const string& DataFolder() const { return m_dataFolder; }

    /// Developer commands may change accounts, from the next start on.
    bool AllowsCheats = false;
    /// New players start at home, with the tutorial behind them.
    bool StartsPastTutorial = false;

private:
    int m_port;
    string m_dataFolder;
    string m_configFile;
    pid_t m_process = 0;
    std::vector<string> m_flags;
    bool m_isPaused = false;
};

} // namespace kelm::drive
