/*
 * Runs the server program as a child process and steers it with signals. Start ends any earlier
 * child, forks, executes the program, and blocks on a pipe until its first line of output tells
 * whether it listens. The other methods act through m_process, which is positive only while there
 * is a child to signal.
 */
#include "local_server.h"

#include "base/checkout.h"
#include "base/error.h"
#include "platform/device/wall_clock.h"

#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace kelm::drive {

int LocalServer::FindFreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    // Port 0 lets the kernel pick a free port, which getsockname then reads back. The probe is
    // closed again, so the port is not reserved.
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    const bool isBound = bind(probe, generic, size) == 0 && getsockname(probe, generic, &size) == 0;
    close(probe);
    if (!isBound) Throw(ErrorKind::Io, "there is no free port on the loopback address");
    return ntohs(address.sin_port);
}

LocalServer::LocalServer(int port, string dataFolder, string configFile)
    : m_port(port), m_dataFolder(std::move(dataFolder)), m_configFile(std::move(configFile)) {}

void LocalServer::Start(const std::vector<string>& moreFlags) {
    Kill();
    m_flags = moreFlags;
    std::vector<string> words{ProgramPath("kelm-server"),
                              "--port",
                              std::to_string(m_port),
                              "--data",
                              m_dataFolder,
                              "--config",
                              m_configFile};
    if (WallClock::HeldAt) words.insert(words.end(), {"--time", std::to_string(*WallClock::HeldAt)});
    if (AllowsCheats) words.push_back("--cheats");
    if (StartsPastTutorial) words.push_back("--past-tutorial");
    words.insert(words.end(), moreFlags.begin(), moreFlags.end());
    // These pointers lead into the strings of words, which must not change from here to execv.
    std::vector<char*> arguments;
    for (string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0 || (m_process = fork()) < 0)
        Throw(ErrorKind::Io, "cannot start a process");
    if (m_process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        std::signal(SIGPIPE, SIG_IGN);
        dup2(output[1], STDOUT_FILENO);
        // Leaves the server only the three standard streams, so that it holds none of the driver's
        // open files or sockets.
        close_range(STDERR_FILENO + 1, ~0u, 0);
        execv(arguments[0], arguments.data());
        _exit(EXIT_FAILURE);
    }
    // While this copy of the write end stayed open, the read below would never see the end of
    // output from a child that died silently.
    close(output[1]);
    string greeting;
    for (char letter = 0; read(output[0], &letter, 1) == 1 && letter != '\n';) greeting += letter;
    close(output[0]);
    if (!greeting.starts_with("listening on")) Throw(ErrorKind::Io, "{} did not start", words[0]);
}

void LocalServer::Restart() {
    const std::vector<string> flags = m_flags;
    Start(flags);
}

void LocalServer::Kill() {
    // kill would take 0 for the driver's whole process group, and the -1 of a failed fork for
    // every process it may signal.
    if (m_process <= 0) return;
    kill(m_process, SIGKILL);
    // Waiting reaps the child and makes sure that it is gone before Start launches another on the
    // same port.
    waitpid(std::exchange(m_process, 0), nullptr, 0);
    m_isPaused = false;
}

void LocalServer::SetPaused(bool paused) {
    if (m_process <= 0) Throw(ErrorKind::InvalidOperation, "the server is not running");
    kill(m_process, paused ? SIGSTOP : SIGCONT);
    m_isPaused = paused;
}

string LocalServer::Url() const {
    return fmt::format("http://127.0.0.1:{}", m_port);
}

} // namespace kelm::drive
