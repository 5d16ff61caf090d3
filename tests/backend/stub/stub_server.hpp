#pragma once

#include "backend/transport/http_adapter.hpp"
#include "support/engine_test.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tavrin {

/// A real HTTP server on a loopback port that notes every request and gives each the reply it was told to.
class StubServer {
public:
    enum class Security { Plain, UntrustedCertificate };

    struct Request {
        /// The method and the target as they came: "GET /v2/echo?a=1&".
        std::string line;
        std::map<std::string, std::string> headers;
        std::string body;
    };

    explicit StubServer(Security security = Security::Plain);
    ~StubServer();

    int Port() const;
    void Reply(int status, std::string body, engine::HttpHeaders headers = {});
    /// The requests since the last time.
    std::vector<Request> Take();

private:
    struct State;
    std::unique_ptr<State> _state;
};

class RecordingLogger : public ILogger {
public:
    void DebugFormat(fmt::string_view format, fmt::format_args args) override { InfoFormat(format, args); }
    void ErrorFormat(fmt::string_view format, fmt::format_args args) override { InfoFormat(format, args); }
    void InfoFormat(fmt::string_view format, fmt::format_args args) override {
        lines.push_back(fmt::vformat(format, args));
    }
    void WarnFormat(fmt::string_view format, fmt::format_args args) override { InfoFormat(format, args); }

    std::vector<std::string> lines;
};

/// A run with a stub server. It counts the requests for a new sign-in of the clients that are given it.
class StubServerTest : public engine::EngineTest, public ITavrinCallbacks {
protected:
    void ReAuthenticate() override { ++reAuthentications; }

    /// Steps frames until every exchange under way has ended.
    static void Settle();

    /// The task's result; throws its failure.
    template <class T>
    static T Await(const engine::Task<T>& task) {
        Settle();
        return task.Result();
    }

    StubServer server;
    int reAuthentications = 0;
};

}  // namespace Tavrin
