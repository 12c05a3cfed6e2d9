#include "driver.h"

#include "bad_network.h"
#include "census.h"
#include "look.h"
#include "view.h"

#include "app/errors/local_error_dialog_scene.h"
#include "base/checkout.h"
#include "base/files.h"
#include "base/log.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/net/network.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "platform/render/window.h"
#include "platform/scene/frame.h"
#include "platform/scene/scenes.h"
#include "protocol/messages/album.h"
#include "protocol/messages/campus.h"
#include "protocol/messages/card.h"
#include "protocol/messages/deck.h"
#include "protocol/messages/event.h"
#include "protocol/messages/free_live.h"
#include "protocol/messages/load.h"
#include "protocol/messages/misc.h"
#include "protocol/messages/player.h"
#include "protocol/messages/present.h"
#include "protocol/messages/quest.h"
#include "protocol/messages/ranking.h"
#include "protocol/messages/system.h"
#include "protocol/protocol.h"
#include "realtime/web_socket_protocol.h"

#include <filesystem>
#include <fstream>
#include <thread>

namespace kelm::drive {

namespace {

/// How long the clock is held for an answer from the network, in real time.
constexpr std::chrono::seconds NETWORK_PATIENCE{60};

string openedUrl = "none";
/// The server's replies that journeys count, by the probe that reads the count.
std::map<string, int> replies;
int titleLoads = 0;
i32 shownTitle = 0; ///< The title scene's object in the last frame, or 0.

/// Counts each title scene that comes in, by its object, frame by frame.
void CountTitleLoads() {
    const Ref<SceneObject> title = Scenes::Find("TitleScene");
    const i32 id = title ? title->GetInstanceID() : 0;
    if (id != 0 && id != shownTitle) ++titleLoads;
    shownTitle = id;
}

auto& Commands() {
    static std::map<string, void (*)(Driver&, const Line&)> commands;
    return commands;
}

auto& Probes() {
    static std::map<string, string (*)()> probes;
    return probes;
}

} // namespace

Command::Command(const char* name, void (*run)(Driver&, const Line&)) {
    Commands()[name] = run;
}

string OpenedUrl() {
    return openedUrl;
}

int TitleLoads() {
    return titleLoads;
}

/// Counts the replies to one request for the probe `name`, from 0.
template <auto& Reply>
void CountReplies(const char* name) {
    replies[name] = 0;
    Reply += [name](const auto&) { ++replies[name]; };
}

Probe::Probe(const char* name, string (*read)()) {
    Probes()[name] = read;
}

string Probe::Read(const string& name) {
    if (const auto counted = replies.find(name); counted != replies.end())
        return fmt::to_string(counted->second);
    if (!Probes().contains(name)) Throw(ErrorKind::Format, "there is no value named {}", name);
    return Probes()[name]();
}

Driver::Driver(LocalServer* server, string shotFolder)
    : m_server(server), m_shotFolder(std::move(shotFolder)) {
    // No browser is started: a journey checks the address that the game handed over.
    Device::SetHooks({.OpenUrl = [](const string& url) {
        openedUrl = url;
        return true;
    }});
    CountReplies<Protocol::recv_set_main_deck_data_r>("main-deck-sends");
    CountReplies<Protocol::recv_update_card_lock_r>("card-lock-sends");
    CountReplies<Protocol::recv_present_read_r>("present-reads");
    CountReplies<Protocol::recv_quest_get_banner_list_r>("quest-banner-lists");
    // One for each story read again from a list while it still had its new mark.
    CountReplies<Protocol::recv_album_story_play_r>("album-story-plays");
    // One a start.
    CountReplies<Protocol::recv_get_version_r>("version-checks");
    // One a start, unless the title kept them from the last.
    CountReplies<Protocol::recv_load_application_setting_info_r>("application-settings");
    CountReplies<Protocol::recv_election_get_info_r>("election-gets");
    // One each time the profile is opened over the sub menu; none when it is loaded as the only screen.
    CountReplies<Protocol::recv_player_get_multi_info_r>("multi-info-gets");
    // One for each name sent, a refused one too.
    CountReplies<Protocol::recv_player_update_name_r>("name-sends");
    CountReplies<Protocol::recv_link_get_list_info_r>("link-list-gets");
    // One a tier chosen in an event's ranking.
    CountReplies<Protocol::recv_event_ranking_get_range_r>("ranking-range-gets");
    CountReplies<Protocol::recv_campus_event_check_r>("campus-event-checks");
    CountReplies<Protocol::recv_free_live_battle_get_point_r>("free-battle-point-gets");
    // One for each free live that the player has confirmed; a ten-idol live sends none.
    CountReplies<Protocol::recv_free_live_start_r>("free-live-starts");
    // One for each free live played to its end, none for a retired one.
    CountReplies<Protocol::recv_free_live_clear_r>("free-live-clears");
    Log::Logged() += Weak(this, [this](LogLevel level, const string& line) {
        const auto allows = [&](const string& text) { return line.find(text) != string::npos; };
        if (level == LogLevel::Error && std::ranges::none_of(m_allowedErrors, allows))
            m_errors.push_back(line);
    });
}

Driver::~Driver() {
    if (m_census) Guarded("the census", [&] { m_census->Write(m_censusPath); });
    Guarded("the list of scenes", [&] {
        std::filesystem::create_directories(m_shotFolder);
        std::ofstream file(std::filesystem::path(m_shotFolder) / "scenes.txt", std::ios::app);
        for (const string& scene : m_scenes) file << scene << '\n';
    });
}

void Driver::Run(const Line& line) {
    if (!Commands().contains(line.command)) Throw(ErrorKind::Format, "there is no command {}", line.command);
    m_doing = line.ToString();
    Commands()[line.command](*this, line);
}

void Driver::TakeCensus(string path) {
    m_censusPath = std::move(path);
    m_census = std::make_unique<Census>();
    Capture();
}

// Game time runs far faster than the real network, so it stands still while a transfer is on its way, which
// would otherwise time out on a busy machine.
void Driver::AwaitNetwork() {
    if (m_server && m_server->IsPaused()) return;
    const auto deadline = std::chrono::steady_clock::now() + NETWORK_PATIENCE;
    while (Network::IsBusy() && std::chrono::steady_clock::now() < deadline) {
        if (m_badNetwork) {
            test::PollListeners();
            if (m_badNetwork->IsDelaying()) return;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        Guarded("network", Network::Poll);
    }
}

void Driver::CutLink() {
    m_isLinkCut = true;
    WebSocketProtocol::SendDummyProtocol();
}

void Driver::StallLink() {
    m_isLinkCut = true;
    WebSocketProtocol::StallReceiving();
}

void Driver::SetPaced(bool isPaced) {
    m_isPaced = isPaced;
    m_pacedStart = std::chrono::steady_clock::now();
    m_pacedSeconds = 0;
}

void Driver::Step(float seconds) {
    const auto begun = std::chrono::steady_clock::now();
    const auto inRealTime = [](double gameSeconds) {
        return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(gameSeconds));
    };
    if (m_isLinkCut && !WebSocketProtocol::IsConnect()) m_isLinkCut = false;
    AwaitNetwork();
    if (m_census) {
        m_census->BeginFrame();
        Frame::Step(seconds, true);
        m_census->EndFrame(m_doing);
    } else {
        Frame::Step(seconds, false);
    }
    // No browser is started, so the player is back from it at once.
    Device::ReturnFromBrowser();
    for (string& scene : Scenes::LoadedNames()) m_scenes.insert(std::move(scene));
    CountTitleLoads();
    ListenToSoundEffects();
    WatchCoopLives();
    if (m_isPaced) {
        m_pacedSeconds += seconds;
        std::this_thread::sleep_until(m_pacedStart + inRealTime(m_pacedSeconds));
    } else if (WebSocketProtocol::IsAnyAwaitingReply() && !m_isLinkCut) {
        // The room link times its answers in game seconds: while any frame of it is on its way, game time
        // runs no faster than real time, so that a busy machine does not time out an answer that is coming.
        // The clock is not held for it, so that an answer that never comes still times out.
        std::this_thread::sleep_until(begun + inRealTime(seconds));
    }
    if (!m_errors.empty())
        Throw(ErrorKind::InvalidOperation, "the game logged an error: {}",
              std::exchange(m_errors, {}).front());
    if (!m_badNetwork) return;
    m_badNetwork->Update(seconds);
    // A failure that the script brought about, by stopping or pausing the server, is the script's to answer.
    if (!m_server->IsServing() || std::exchange(m_isSittingOut, true)) return;
    SitOutTrouble();
    m_isSittingOut = false;
}

void Driver::SitOutTrouble() {
    const auto findRetry = [] {
        return LocalErrorDialogScene::IsOpen() ? View::Find("Retry") : std::nullopt;
    };
    const auto isWaiting = [&] {
        return m_badNetwork->IsToBlame() &&
               (m_badNetwork->IsDelaying() || Protocol::IsSending() || findRetry());
    };
    for (float waited = 0; isWaiting(); waited += STEP) {
        if (waited > 5 * PATIENCE)
            Throw(ErrorKind::InvalidOperation, "a request neither ends nor offers a retry");
        if (const auto retry = findRetry()) Press(retry->position);
        Step();
    }
}

bool Driver::OwnsUpToTrouble() {
    // Longer than the link's time-out, after which a stalled link is given up.
    constexpr float DIALOG_PATIENCE = 15;
    const auto findOk = [] { return View::Find("OK"); };
    try {
        if (!StepUntil([&] { return findOk().has_value(); }, DIALOG_PATIENCE)) return false;
        Shot("trouble.png");
        Press(findOk()->position);
        Wait(3);
    } catch (const std::exception& error) {
        fmt::print(stderr, "after the trouble: {}\n", error.what());
        return false;
    }
    return !View::Targets().empty();
}

void Driver::Wait(float seconds) {
    for (long frames = std::lround(seconds / STEP); frames > 0; --frames) Step();
}

bool Driver::StepUntil(const Func<bool()>& isDone, float seconds) {
    // Looking at the screen costs more than playing a frame, so a long wait looks less often.
    for (float waited = 0; !isDone();) {
        if (waited >= seconds) return false;
        const float stride = waited < 1 ? STEP : 6 * STEP;
        Wait(stride);
        waited += stride;
    }
    return true;
}

void Driver::Press(Vec2 position, float seconds) {
    Input::PostTouch(0, TouchPhase::Began, position);
    Wait(std::max(seconds, 2 * STEP));
    Input::PostTouch(0, TouchPhase::Ended, position);
    Wait(4 * STEP); // A button takes no second tap within three frames.
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    const int frames = std::max(2, static_cast<int>(seconds / STEP));
    for (int i = 0; i <= frames; ++i) {
        Input::PostTouch(0, i == 0 ? TouchPhase::Began : TouchPhase::Moved,
                         glm::mix(from, to, float(i) / frames));
        Step();
    }
    Input::PostTouch(0, TouchPhase::Ended, to);
    Wait(4 * STEP);
}

void Driver::Pan(Vec2 from, Vec2 to, float seconds) {
    const int frames = std::max(2, static_cast<int>(seconds / STEP));
    for (int i = 1; i <= frames; ++i) {
        Input::PostHover(glm::mix(from, to, float(i) / frames));
        Input::PostPan((to - from) / float(frames));
        Step();
    }
    Input::PostHover(std::nullopt);
    Wait(4 * STEP);
}

Image Driver::Capture() {
    if (!m_window) {
        m_window = std::make_unique<Window>(
            Window::Options{.width = Screen::Width(), .height = Screen::Height(), .offScreen = true});
        Graphics::SetAntiAliasing(4);
    }
    return Graphics::CaptureScreen();
}

void Driver::Shot(const string& name) {
    Capture().SavePng(std::filesystem::path(m_shotFolder) / name);
}

void Driver::Look(const string& name, double share) {
    const Image shot = Halve(Capture());
    const string reference = CheckoutPath("tests/journeys/looks/" + name + ".png");
    if (m_updatesLooks) {
        shot.SavePng(reference);
        return;
    }
    if (!std::filesystem::exists(reference))
        Throw(ErrorKind::InvalidOperation, "the look {} has no reference yet: play with --update-looks",
              name);
    const Image expected = Image::Decode(ReadFile(reference), reference);
    const std::filesystem::path folder(m_shotFolder);
    const auto keep = [&] {
        shot.SavePng(folder / (name + ".look.png"));
        if (shot.width == expected.width && shot.height == expected.height)
            MarkDifferences(shot, expected).SavePng(folder / (name + ".differences.png"));
    };
    if (shot.width != expected.width || shot.height != expected.height) {
        keep();
        Throw(ErrorKind::InvalidOperation, "the look {} is {}x{} halved, its reference {}x{}", name,
              shot.width, shot.height, expected.width, expected.height);
    }
    const LookDifference difference = CompareLooks(shot, expected);
    if (difference.changedShare > share) {
        keep();
        Throw(
            ErrorKind::InvalidOperation,
            "the look {} has drifted: {:.2f} % of it differs visibly (at most {:.2f} %), see {}.differences.png",
            name, 100 * difference.changedShare, 100 * share, name);
    }
}

LocalServer& Driver::Server() const {
    if (!m_server) Throw(ErrorKind::InvalidOperation, "this run has no server of its own");
    return *m_server;
}

string Driver::ServerData() const {
    if (m_server) return m_server->DataFolder();
    if (const char* shared = std::getenv("KELM_SERVER_DATA")) return shared;
    Throw(ErrorKind::InvalidOperation, "this run knows no server's data");
}

} // namespace kelm::drive
