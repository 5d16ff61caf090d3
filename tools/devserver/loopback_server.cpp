/*
 * Puts the service behind HTTP and lets a test decide the fate of chosen requests. Each request
 * runs on a pool thread, which enters it in the journal and then either has the service handle it
 * at once or parks it as a HeldRequest. The thread then waits on a future, whose promise the held
 * request carries to the test. Fulfilling the promise sends the reply, and abandoning it breaks
 * the connection.
 */
#include "devserver/loopback_server.hpp"

#include <httplib.h>

#include <mutex>
#include <thread>
#include <utility>

namespace devserver {
namespace {

constexpr const char* kAddress = "127.0.0.1";
// 4 MiB, or 4,194,304 bytes.
constexpr std::size_t kLargestBody = std::size_t{4} << 20;

// The library cannot close a connection on request, but it does so when a promised body fails to appear.
void BreakConnection(httplib::Response& response) {
    response.set_content_provider(1, "application/json",
                                  [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
}

// The library's own choice, SO_REUSEPORT, would let a second server share the port and half of the requests.
void ReuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
}

}  // namespace

HeldRequest::HeldRequest(GameService& service, Request request, std::promise<Reply> reply)
    : _service(&service), _request(std::move(request)), _promise(std::move(reply)) {}

void HeldRequest::CarryOut() {
    // The stored reply also marks the request as carried out, so calling this again, or Answer
    // afterwards, changes nothing more.
    if (!_trueReply) _trueReply = _service->Handle(_request);
}

void HeldRequest::Answer() {
    CarryOut();
    AnswerWith(*_trueReply);
}

// A promise takes one value: answering a second time throws std::future_error.
void HeldRequest::AnswerWith(Reply reply) { _promise.set_value(std::move(reply)); }

// Assigning a fresh promise abandons the old one, which wakes the waiting thread with a broken
// promise.
void HeldRequest::Drop() { _promise = {}; }

struct LoopbackServer::Listener {
    explicit Listener(Options options) : service(std::move(options)) {}

    std::future<Reply> Admit(Request request) {
        std::promise<Reply> promise;
        std::future<Reply> reply = promise.get_future();
        // Copied now, because the request may be moved into the held list below.
        const std::string line = request.method + " " + request.path;

        // Handling under this lock makes the journal's order the order in which unheld requests
        // take effect.
        const std::scoped_lock lock(mutex);
        journal.push_back(line);
        // An empty prefix fits every request, and "PUT /v2/storage" also fits "PUT
        // /v2/storage/delete".
        if (heldPrefix && line.starts_with(*heldPrefix)) {
            held.emplace_back(service, std::move(request), std::move(promise));
        } else {
            promise.set_value(service.Handle(request));
        }
        return reply;
    }

    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::future<Reply> pending = Admit(
            {request.method, request.path, request.params, request.get_header_value("Authorization"), request.body});
        try {
            // Waits without the lock. Otherwise TakeHeld could not get in to release the request.
            const Reply reply = pending.get();
            response.status = reply.status;
            response.set_content(reply.body, "application/json");
        } catch (const std::future_error&) {
            BreakConnection(response);
        }
    }

    GameService service;
    httplib::Server http;
    std::thread thread;
    int port = 0;

    // Guards the three members below it. The service has a lock of its own.
    std::mutex mutex;
    std::optional<std::string> heldPrefix;
    std::vector<HeldRequest> held;
    std::vector<std::string> journal;
};

LoopbackServer::LoopbackServer(Options options) {
    const int wanted = options.port;
    const std::size_t threads = options.threads;
    // The handlers and the thread keep the listener's address, so it lives on the heap and stays
    // put.
    _listener = std::make_unique<Listener>(std::move(options));

    httplib::Server& http = _listener->http;
    const httplib::Server::Handler serve = std::bind_front(&Listener::Serve, _listener.get());
    // Every path goes to the service, which does the routing and answers unknown paths itself.
    http.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
    // A held request occupies its thread until it is settled, so this number also limits how many
    // can be held at once.
    http.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    // An idle connection would hold a thread, and keep the server from stopping for five seconds.
    http.set_keep_alive_max_count(1);
    http.set_tcp_nodelay(true);
    http.set_socket_options(ReuseAddressOnly);
    http.set_payload_max_length(kLargestBody);

    // Binding comes before the thread starts, so a failure can be thrown to the caller and the
    // port is known on return.
    _listener->port = wanted == 0 ? http.bind_to_any_port(kAddress) : wanted;
    if (_listener->port < 0 || (wanted != 0 && !http.bind_to_port(kAddress, wanted))) {
        throw std::runtime_error("Cannot listen on port " + std::to_string(wanted) + " of " + kAddress);
    }
    _listener->thread = std::thread([&http] { http.listen_after_bind(); });
    // Stopping a server that has not begun to run does nothing.
    while (!http.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // The order matters. Holding stops first so that no request is parked after the list is
    // emptied; discarding the list drops its requests and frees their threads, which join would
    // otherwise wait for without end.
    StopHolding();
    TakeHeld();
    _listener->http.stop();
    _listener->thread.join();
}

int LoopbackServer::Port() const { return _listener->port; }

GameService& LoopbackServer::Service() { return _listener->service; }

void LoopbackServer::Hold(std::string prefix) {
    const std::scoped_lock lock(_listener->mutex);
    _listener->heldPrefix = std::move(prefix);
}

void LoopbackServer::StopHolding() {
    const std::scoped_lock lock(_listener->mutex);
    _listener->heldPrefix.reset();
}

std::vector<HeldRequest> LoopbackServer::TakeHeld() {
    const std::scoped_lock lock(_listener->mutex);
    return std::exchange(_listener->held, {});
}

std::vector<std::string> LoopbackServer::TakeJournal() {
    const std::scoped_lock lock(_listener->mutex);
    return std::exchange(_listener->journal, {});
}

}  // namespace devserver
