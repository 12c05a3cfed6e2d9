#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/bind_handler.hpp>
#include <boost/beast/websocket/teardown.hpp>

namespace kelm::detail {

/// A TCP stream with or without TLS, chosen at run time, so that Beast's operations are compiled once.
/// Only for the source files that wrap Beast.
struct Transport {
    using Socket = boost::asio::ip::tcp::socket;
    using executor_type = Socket::executor_type;

    Transport(Socket socket, boost::asio::ssl::context& context, bool isSecure)
        : Tls(std::move(socket), context), IsSecure(isSecure) {}

    Socket& Tcp() { return Tls.next_layer(); }
    executor_type get_executor() { return Tls.get_executor(); }

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler) {
        if (IsSecure)
            Tls.async_read_some(buffers, std::forward<Handler>(handler));
        else
            Tcp().async_read_some(buffers, std::forward<Handler>(handler));
    }

    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        if (IsSecure)
            Tls.async_write_some(buffers, std::forward<Handler>(handler));
        else
            Tcp().async_write_some(buffers, std::forward<Handler>(handler));
    }

    void Close() {
        boost::system::error_code ignored;
        Tcp().close(ignored);
    }

    boost::asio::ssl::stream<Socket> Tls;
    bool IsSecure;
};

inline void beast_close_socket(Transport& transport) {
    transport.Close();
}

/// The close frames have already marked the end of the data, so TLS needs no shutdown of its own.
template <class Handler>
void async_teardown(boost::beast::role_type, Transport& transport, Handler&& handler) {
    transport.Close();
    boost::asio::post(
        transport.get_executor(),
        boost::beast::bind_front_handler(std::forward<Handler>(handler), boost::system::error_code()));
}

} // namespace kelm::detail
