/*
 * Answers the game's HTTP requests: API calls by POST, files from the content folder otherwise.
 * ServeApi unpacks the body into an Envelope, checks it and runs Answer inside one store
 * transaction; Answer finds the route, and AnswerUser adds the session, the account and the pushes
 * around it. All of them write to `call.items`, which ServeApi signs and packs at the end. A
 * refusal is thrown from any depth and turned into a reply in ServeApi alone, so code below it
 * needs no error path of its own.
 */
#include "server/game_server.h"

#include "base/files.h"
#include "core/codecs.h"
#include "core/kelm_utils.h"
#include "core/packer.h"
#include "core/parse.h"
#include "net/message_catalogue.h"
#include "protocol/messages/system.h"
#include "server/http_server.h"
#include "server/missions.h"
#include "server/player.h"
#include "server/pushes.h"

#include <ctime>
#include <filesystem>

namespace kelm::server {
namespace {

namespace fs = std::filesystem;

// The two limits apply at different stages: 256 KiB to the body as it arrives, 1 MiB to the form
// after decompression, which can be far larger than what was sent.
constexpr size_t MAX_FORM_BYTES = 1 << 20;
constexpr size_t MAX_API_BYTES = 256 << 10;

// The folder is made here because the constructor opens the store in its initializer list, before
// its body could do so.
string DatabaseIn(const string& folder) {
    fs::create_directories(folder);
    return folder + "/accounts.sqlite";
}

string ContentType(const fs::path& file) {
    static const std::map<fs::path, string> types = {
        {".html", "text/html; charset=utf-8"}, {".css", "text/css"}, {".png", "image/png"}};
    const auto found = types.find(file.extension());
    return found == types.end() ? "application/octet-stream" : found->second;
}

/// Drops the query and undoes the escapes.
string PathOf(string_view target) {
    // The path is dressed up as a form field to reuse the form decoder. That decoder would read a
    // plus as a space and an ampersand as the next field, so both are escaped first:
    // "/a+b.png?x=1" becomes "path=/a%2bb.png" and comes out as "a+b.png". The query is cut before
    // decoding, so an escaped question mark stays in the name.
    string escaped = "path=";
    for (const char c : target.substr(0, target.find('?')))
        escaped += c == '+' ? "%2b" : c == '&' ? "%26" : string(1, c);
    const string path = WireFormat::DecodeForm(escaped).front().Value;
    // For a path of slashes alone the search finds nothing, and the minimum turns that into an
    // empty string instead of an exception.
    return path.substr(std::min(path.find_first_not_of('/'), path.size()));
}

} // namespace

/// A request, unpacked.
struct GameServer::Envelope {
    i32 rpc = 0;
    string sequence;
    string param;
    string json;
    string hash;
    string cookie;

    /// Nothing for a body that is not a request.
    static optional<Envelope> Open(const HttpRequest& request) try {
        const Bytes text = GZipCompressor::Decompress(Packer::DecodeByRijndael(request.Body), MAX_FORM_BYTES);
        std::map<string, string> form;
        // A field that is sent twice keeps its last value, and a missing one reads as empty below.
        for (auto& [name, value] : WireFormat::DecodeForm(AsText(text))) form[name] = std::move(value);

        // Cookies may be joined with a space after the semicolon.
        string cookies = FindHeader(request.Headers, "Cookie");
        std::erase(cookies, ' ');
        const string_view cookie = WireFormat::FindSessionCookie(cookies);
        return Envelope{Parse<i32>(form["rpc"]),
                        form["seq"],
                        form["param"],
                        Base64Encoder::Decode(form["param"]),
                        form["hash"],
                        string(cookie.empty() ? WireFormat::DEFAULT_SESSION_ID : cookie)};
    } catch (const Error&) {
        return {};
    }

    // The hash covers `param` as it was sent, still in Base64, so that text must be kept beside
    // the decoded `json`.
    bool IsSigned() const {
        return SecretsEqual(hash, KelmUtils::CreateHash(param, WireFormat::SigningKey(cookie)));
    }

    /// The same for a request and its resend, and for no other that follows it.
    string Identity() const { return fmt::format("{} {} {}", sequence, rpc, param); }
};

// The rooms get a function that reads `Clock` at each call, so a clock that is replaced later
// reaches them too. It holds `this`, so the server must stay at its address. `m_store` has to be
// declared before `m_rooms`, which receives it here.
GameServer::GameServer(const string& dataFolder, string contentFolder)
    : Clock([] { return static_cast<u32>(std::time(nullptr)); }), m_contentFolder(std::move(contentFolder)),
      m_store(DatabaseIn(dataFolder)), m_chat(dataFolder + "/chat"),
      m_rooms(m_store, [this] { return Clock(); }) {
    for (const auto add :
         {AddAccountRoutes, AddHomeRoutes,        AddBelongingRoutes,  AddQuestRoutes,      AddCheatRoutes,
          AddGachaRoutes,   AddShopRoutes,        AddSubMenuRoutes,    AddProfileRoutes,    AddFriendRoutes,
          AddPresentRoutes, AddMissionRoutes,     AddLobbyRoutes,      AddFreeBattleRoutes, AddCampusRoutes,
          AddGrowthRoutes,  AddTutorialRoutes,    AddExpeditionRoutes, AddElectionRoutes,   AddRankingRoutes,
          AddEventRoutes,   AddCardSettingRoutes, AddSavedDeckRoutes,  AddVrRoutes})
        add(m_routes);
}

HttpResponse GameServer::Serve(const HttpRequest& request) {
    // The contact page is opened with a form.
    if (request.Method == "POST" && ChatInbox::Takes(request.Url)) return m_chat.Receive(request);
    if (request.Method == "POST")
        return request.Url.ends_with(".html") ? ServeFile(request.Url) : ServeApi(request);
    if (request.Method == "GET") return ServeFile(request.Url);
    return Status(405);
}

HttpResponse GameServer::ServeFile(string_view target) const {
    string path;
    try {
        path = PathOf(target);
    } catch (const Error&) {
        return Status(400);
    }
    if (path.empty() || path.ends_with('/')) path += "index.html";
    if (path.starts_with("link/")) path += ".html"; // The account service's addresses have no extension.
    if (!IsSafeRelativePath(path)) return Status(404);

    // A link inside the folder could still lead out of it.
    std::error_code error;
    // Both paths are resolved before they are compared. The empty part appended to the root leaves
    // a separator at its end; without it, a sibling such as "content2" would pass as inside
    // "content". If the root itself can't be resolved, `error` stays set and the answer is 404.
    const fs::path root = fs::canonical(m_contentFolder, error);
    const fs::path file = error ? root : fs::canonical(root / path, error);
    if (error || !file.string().starts_with((root / "").string()) || !fs::is_regular_file(file, error))
        return Status(404);

    HttpResponse response = Status(200);
    response.Headers.push_back({"Content-Type", ContentType(file)});
    response.Body = ReadFile(file.string());
    return response;
}

HttpResponse GameServer::ServeApi(const HttpRequest& request) {
    if (request.Body.size() > MAX_API_BYTES) return Status(413);
    if (!SecretsEqual(FindHeader(request.Headers, "Authorization"), WireFormat::BasicAuthorization())) {
        HttpResponse response = Status(401);
        response.Headers.push_back({"WWW-Authenticate", "Basic realm=\"kelm\""});
        return response;
    }
    const optional<Envelope> envelope = Envelope::Open(request);
    if (!envelope) return Status(400);
    if (!envelope->IsSigned()) return Status(403);

    // The clock is read once, so that everything in this call works with the same time.
    Call call{m_store, Clock()};
    call.isClockBroken = IsClockBroken;
    call.allowsCheats = AllowsCheats;
    call.startsPastTutorial = StartsPastTutorial;
    call.closedModes = Closed;
    call.origin = "http://" + HostOf(request);
    call.rooms = &m_rooms;
    try {
        m_store.Transact([&] { Answer(call, *envelope); });
    } catch (const Refusal& refusal) {
        // These are not about one request, and the client hears of them in a notice.
        const bool isNotice = refusal.code == RESULT_CODE::ERROR_MAINTENANCE ||
                              refusal.code == RESULT_CODE::ERROR_SESSION ||
                              refusal.code == RESULT_CODE::ERROR_PROTOCOL_IRREGULARITY;
        // What was written before the refusal must not reach the client. Clearing the new session
        // as well keeps the request's own cookie for the signature below and sends no
        // `Set-Cookie`.
        call.items.clear();
        call.newSessionId.clear();
        const Route* route = m_routes.Find(envelope->rpc);
        // A reply has the id of its request plus one: request 100 is answered by 101. A notice
        // goes out under its own id instead, while an ordinary refusal uses the reply type of the
        // route, if there is one.
        if (isNotice || !route)
            WireFormat::AppendItem(call.items, isNotice ? RecvErrorNotify::Id : envelope->rpc + 1,
                                   JsonManager::ToJson(RecvErrorNotify{refusal.code}));
        else
            WireFormat::AppendItem(call.items, envelope->rpc + 1, route->refuse(refusal.code));
    }

    HttpResponse response = Status(200);
    string cookie = envelope->cookie;
    if (!call.newSessionId.empty()) {
        cookie = fmt::format("{}=s%3A{}.0", WireFormat::COOKIE_NAME, call.newSessionId);
        response.Headers.push_back({"Set-Cookie", cookie + "; Path=/; HttpOnly"});
    }
    // When a session was just opened, the key comes from the new cookie sent with this response,
    // not from the one in the request.
    response.Body = Packer::PackText(WireFormat::Sign(call.items, WireFormat::SigningKey(cookie)));
    return response;
}

void GameServer::Answer(Call& call, const Envelope& envelope) {
    Require(!IsInMaintenance, RESULT_CODE::ERROR_MAINTENANCE);
    const MessageType* type = Protocol::Catalogue().Find(envelope.rpc);
    Require(type && type->IsRequest(), RESULT_CODE::ERROR_PROTOCOL_IRREGULARITY);
    const Route* route = m_routes.Find(envelope.rpc);
    if (!route) Log::Warning("{} is not handled", type->Name);
    Require(route, RESULT_CODE::ERROR_GENERIC);

    // Routes open to anyone run without session, account or stored reply, so a resend of such a
    // request is carried out again.
    if (route->access != Access::Anyone) return AnswerUser(call, envelope, *route);
    const string reply = route->serve(call, envelope.json);
    WireFormat::AppendItem(call.items, envelope.rpc + 1, reply);
}

void GameServer::AnswerUser(Call& call, const Envelope& envelope, const Route& route) {
    const u64 userId = m_store.FindSession(KelmUtils::ExtractSessionId(envelope.cookie));
    Require(userId != 0, RESULT_CODE::ERROR_SESSION);
    // A resend gets the stored answer and stops here, before the account is loaded, so that its
    // effects don't happen twice.
    if (optional<string> stored = m_store.FindReply(userId, envelope.Identity())) {
        call.items = std::move(*stored);
        return;
    }

    call.account = m_store.Load(userId).value();
    call.account.lastPlayTime = call.now;
    // Taken before the route runs: a call that creates the player is still treated as one without,
    // and skips the missions and pushes below.
    const bool hadPlayer = call.account.HasPlayer();
    Require(hadPlayer || route.access == Access::User, RESULT_CODE::ERROR_PLAYER_NOT_FOUND);
    // The client counts recovery on its own clock, so this is no change to push.
    if (hadPlayer) RecoverStamina(call);

    // A copy, made after the recovery so that the recovered stamina doesn't show up as a
    // difference.
    const LoadDataP before = call.State();
    const string reply = route.serve(call, envelope.json);
    // The route's own messages are set aside so that the pushes can go in front of them. The final
    // order is unheard news, pushes, these messages and the reply, joined by "#".
    const string info = std::exchange(call.items, {});
    if (hadPlayer) {
        // Missions come first, so that what they change in the state is still found by
        // PushChanges.
        FollowMissions(call, before);
        PushChanges(call, before);
    }
    // What a live paid her that the room could no longer tell her comes first, so that the pushes of this
    // call, of a later state, have the last word.
    if (const string unheard = m_rooms.TakeUnheard(userId); !unheard.empty())
        call.items = unheard + (call.items.empty() ? "" : "#") + call.items;
    if (!info.empty()) call.items += (call.items.empty() ? "" : "#") + info;
    WireFormat::AppendItem(call.items, envelope.rpc + 1, reply);

    // Reached only if nothing was refused: a refused request saves neither account nor reply, and
    // its resend is tried afresh. Both writes belong to the transaction opened in ServeApi.
    m_store.Save(call.account);
    m_store.SetReply(userId, envelope.Identity(), call.items);
}

} // namespace kelm::server
