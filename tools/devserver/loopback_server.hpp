#pragma once

#include "devserver/game_service.hpp"

#include <future>
#include <memory>
#include <string>
#include <vector>

namespace devserver {

/// A request that has reached the server and waits for a test to say what becomes of it. It must not outlive the
/// server. One that is let go unanswered is dropped.
class HeldRequest {
public:
    HeldRequest(GameService& service, Request request, std::promise<Reply> reply);

    const Request& Received() const { return _request; }

    /// Lets the request take effect now, once, while its reply stays held.
    void CarryOut();
    /// Sends the true reply, carrying the request out first if need be.
    void Answer();
    /// These two leave the request without effect, unless it has been carried out.
    void AnswerWith(Reply reply);
    void Drop();

private:
    GameService* _service;
    Request _request;
    std::promise<Reply> _promise;
    std::optional<Reply> _trueReply;
};

/// The development server on a port of 127.0.0.1. It serves, on threads of its own, for as long as it lives.
class LoopbackServer {
public:
    /// Throws when the port cannot be had.
    explicit LoopbackServer(Options options = {});
    ~LoopbackServer();

    int Port() const;
    GameService& Service();

    /// From now on requests wait for TakeHeld when their method, a blank and their path begin with this text.
    void Hold(std::string prefix = "");
    /// Stops holding new requests.
    void StopHolding();
    /// Hands over the requests that have been held since the last call.
    std::vector<HeldRequest> TakeHeld();

    /// The method, a blank and the path of each request since the last call.
    std::vector<std::string> TakeJournal();

private:
    struct Listener;

    std::unique_ptr<Listener> _listener;
};

}  // namespace devserver
