/*
 * Sends GET, POST, PUT and DELETE on any path to one handler, which notes the request and copies
 * out the reply last set. The handler runs on the server's threads while a test calls Reply and
 * Take, so one mutex guards both the list and the reply.
 */
#include "backend/stub/stub_server.hpp"

#include "support/serving.hpp"

#include <mutex>

namespace Tavrin {

using namespace engine;

struct StubServer::State {
    void Answer(const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(mutex);
        seen.push_back(
            {request.method + " " + request.target, {request.headers.begin(), request.headers.end()}, request.body});
        response.status = reply.status;
        response.body = reply.body;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
    }

    std::mutex mutex;
    std::vector<Request> seen;
    HttpResponse reply{.status = 200, .body = "{}"};
    std::unique_ptr<httplib::Server> server;
    // Declared last, so it is destroyed first, while the server and the state the handler uses
    // still exist.
    std::optional<Serving> serving;
};

StubServer::StubServer(Security security) : _state(std::make_unique<State>()) {
    if (security == Security::Plain) {
        _state->server = std::make_unique<httplib::Server>();
    } else {
        const SelfSignedCertificate forged;
        _state->server = std::make_unique<httplib::SSLServer>(forged.certificate.get(), forged.key.get());
    }
    // Holds a bare pointer, which stays valid because the state lives on the heap.
    const httplib::Server::Handler answer = std::bind_front(&State::Answer, _state.get());
    _state->server->Get(".*", answer).Post(".*", answer).Put(".*", answer).Delete(".*", answer);
    _state->serving.emplace(*_state->server);
}

StubServer::~StubServer() = default;

int StubServer::Port() const { return _state->serving->port; }

void StubServer::Reply(int status, std::string body, HttpHeaders headers) {
    const std::scoped_lock lock(_state->mutex);
    _state->reply = {status, std::move(headers), std::move(body)};
}

std::vector<StubServer::Request> StubServer::Take() {
    const std::scoped_lock lock(_state->mutex);
    return std::exchange(_state->seen, {});
}

// Steps before it checks, so at least one frame passes, and an exchange begun during a step is
// waited for too.
void StubServerTest::Settle() {
    do {
        Service<Http>().Wait(1);
        Step();
    } while (Service<Http>().IsBusy());
}

}  // namespace Tavrin
