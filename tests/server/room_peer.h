#pragma once

#include "core/codecs.h"
#include "core/kelm_utils.h"
#include "core/packer.h"
#include "net/message_catalogue.h"
#include "realtime/messages/system.h"
#include "server/room/room_server.h"
#include "server/test_client.h"

namespace kelm::server {

/// One producer on the real-time link, without a socket: frames go straight into the room server, and what it
/// sends back is kept here.
class RoomPeer : public SocketPeer {
public:
    RoomPeer(RoomServer& rooms, TestClient& device) : m_rooms(rooms), m_device(device) {}
    ~RoomPeer() {
        if (m_isOpen) m_rooms.Closed(*this);
    }

    void SendText(string text) override { m_frames.push_back(std::move(text)); }
    void Close() override { isClosed = true; }
    bool IsSending() const override { return isSending; }

    void Open() {
        m_isOpen = true;
        m_rooms.Opened(*this, {.Headers = {{"Host", "127.0.0.1:3000"}}});
    }
    /// Drops the link, as a lost socket does.
    void Drop() {
        m_isOpen = false;
        m_rooms.Closed(*this);
    }

    u64 UserId() { return m_device.State().player_data.user_id; }
    void Connect() {
        Open();
        Send(WebSocketProtocol::JsonSendParamConnect{
            UserId(), KelmUtils::ExtractSessionId(m_device.Cookie), {}, {}});
        Take();
    }

    void SendRaw(i32 rpc, string_view json, string_view key = Packer::GetHashKey()) {
        const string param = Base64Encoder::Encode(json);
        m_rooms.Received(*this,
                         Packer::PackText(fmt::format("rpc={}&param={}&hash={}", rpc, param,
                                                      KelmUtils::CreateHash(param, key))),
                         false);
    }
    template <class Request>
    void Send(const Request& request) {
        SendRaw(Request::Id, JsonManager::ToJson(request));
    }

    /// Every item received since the last call, in order; the frames must be signed.
    List<WireFormat::Item> Take() {
        m_rooms.Flush();
        List<WireFormat::Item> items;
        for (const string& frame : std::exchange(m_frames, {}))
            for (const string_view item :
                 WireFormat::SplitItems(WireFormat::Verify(frame, Packer::GetHashKey()).value()))
                items.push_back(WireFormat::ParseItem(item).value());
        return items;
    }
    /// The frames that have arrived and are not taken yet.
    size_t FrameCount() const { return m_frames.size(); }
    List<i32> TakeIds() {
        List<i32> ids;
        for (const WireFormat::Item& item : Take()) ids.push_back(item.Id);
        return ids;
    }
    /// The one item of this kind among those received since the last call.
    template <class Item>
    Item Got() {
        for (const WireFormat::Item& item : Take())
            if (item.Id == Item::Id) return JsonManager::FromJson<Item>(item.Json);
        Throw(ErrorKind::KeyNotFound, "no item {}", Item::Id);
    }
    /// The result of the reply to this request among what was received.
    template <class Request>
    RESULT_CODE Result() {
        return Got<typename Request::Reply>().result;
    }
    template <class Request>
    RESULT_CODE Try(const Request& request) {
        Send(request);
        return Result<Request>();
    }

    bool isClosed = false;
    /// Holds back what the server owes, as a socket does while a frame is on its way out.
    bool isSending = false;

private:
    RoomServer& m_rooms;
    TestClient& m_device;
    List<string> m_frames;
    bool m_isOpen = false;
};

} // namespace kelm::server
