#pragma once

#include "core/codecs.h"
#include "core/kelm_utils.h"
#include "core/packer.h"
#include "protocol/messages/load.h"
#include "protocol/messages/system.h"
#include "server/game_server.h"
#include "server/tables.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace kelm::server {

/// One device. Unlike `Protocol`, a test can have several, and can see and repeat each request.
class TestClient {
public:
    using Transport = std::function<HttpResponse(const HttpRequest&)>;

    TestClient(Transport transport, string uuid) : m_transport(std::move(transport)) {
        Auth.uuid = std::move(uuid);
    }

    void SignUp(const string& name = "ひかり") {
        Do(RecvUserCreate{Auth});
        Do(RecvLogin{Auth});
        Do(RecvPlayerCreate{name});
    }

    HttpRequest Compose(i32 rpc, string_view json) {
        const string param = Base64Encoder::Encode(json);
        HttpRequest request;
        request.Method = "POST";
        request.Headers = {{"Authorization", WireFormat::BasicAuthorization()}, {"Cookie", Cookie}};
        request.Body = Packer::PackText(
            WireFormat::EncodeForm({{"rpc", std::to_string(rpc)},
                                    {"seq", std::to_string(++m_sequence)},
                                    {"param", param},
                                    {"hash", KelmUtils::CreateHash(param, WireFormat::SigningKey(Cookie))}}));
        return request;
    }

    /// The result of the reply's last item.
    RESULT_CODE Post(const HttpRequest& request) {
        const HttpResponse response = m_transport(request);
        if (const string cookie = response.Header("Set-Cookie"); !cookie.empty())
            Cookie = WireFormat::FindSessionCookie(cookie);
        const string text = Packer::UnpackText(response.Body);
        Items.clear();
        for (const string_view item :
             WireFormat::SplitItems(WireFormat::Verify(text, WireFormat::SigningKey(Cookie)).value()))
            Items.push_back(WireFormat::ParseItem(item).value());
        return JsonManager::FromJson<RecvErrorNotify>(Items.back().Json).result;
    }

    template <class Request>
    RESULT_CODE Try(const Request& request) {
        return Post(Compose(Request::Id, JsonManager::ToJson(request)));
    }

    /// Ends the test if the request is refused.
    template <class Request>
    TestClient& Do(const Request& request) {
        const RESULT_CODE result = Try(request);
        if (result != RESULT_CODE::SUCCESS)
            Throw(ErrorKind::InvalidOperation, "{}: {}", Request::Id, EnumName(result));
        return *this;
    }

    template <class Item>
    bool Has() const {
        return FindBy(Items, &WireFormat::Item::Id, Item::Id) != nullptr;
    }

    /// An item of the last reply.
    template <class Item>
    Item Got() const {
        if (!Has<Item>()) Throw(ErrorKind::KeyNotFound, "the reply has no item {}", Item::Id);
        return JsonManager::FromJson<Item>(FindBy(Items, &WireFormat::Item::Id, Item::Id)->Json);
    }

    LoadDataP State() { return *Do(RecvLoad{}).Got<RecvLoadDataR>().load_data; }

    u32 Balance(CURRENCY_TYPE type) {
        const LoadDataP state = State();
        return FindBy(state.currency_list, &CurrencyDataP::currency_type, type)->amount;
    }

    AuthenticationP Auth;
    string Cookie{WireFormat::DEFAULT_SESSION_ID};
    List<WireFormat::Item> Items;

private:
    Transport m_transport;
    int m_sequence = 0;
};

/// A server inside the test, with the sample tables, a clock that stands still, and new players past the
/// tutorial.
class ServerTest : public testing::Test {
protected:
    ServerTest() {
        LoadTables();
        game.Clock = [this] { return now; };
        // Most tests begin with a player at home; those of the tutorial switch this off.
        game.StartsPastTutorial = true;
    }

    TestClient Device(string uuid) {
        return {[this](const HttpRequest& request) { return game.Serve(request); }, std::move(uuid)};
    }

    /// A device whose producer, named as the device, has signed up.
    TestClient Producer(const string& name) {
        TestClient client = Device(name);
        client.SignUp(name);
        return client;
    }

    u32 now = 1798761600; // 2027/01/01 09:00 on the game's clock.
    test::TempFolder folder;
    GameServer game{folder / "data", folder / "content"};
};

} // namespace kelm::server
