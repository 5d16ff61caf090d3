/*
 * Runs the development server from the command line. Options are parsed into the structure the
 * server takes, then the main thread prints the journal of requests until the process is stopped.
 */
#include "devserver/loopback_server.hpp"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

// The port of the local environment in Assets/Backend/server.json.
constexpr int kDefaultPort = 8470;

[[noreturn]] void Serve(const devserver::Options& options) {
    devserver::LoopbackServer server(options);
    // Asks the server for its port, since the option may be 0.
    fmt::print("Listening on http://127.0.0.1:{}. Ctrl+C stops the server and forgets everything.\n", server.Port());
    while (true) {
        // Taking the journal also empties it, which keeps it from growing for as long as the
        // server runs.
        for (const std::string& request : server.TakeJournal()) fmt::print("{}\n", request);
        // Output to a pipe or file is buffered in blocks and would otherwise appear late.
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

}  // namespace

int main(int argc, char** argv) try {
    devserver::Options options{.port = kDefaultPort};
    CLI::App app("A game server for development: in memory, and for this machine only.");
    app.add_option("--port", options.port, "The port on 127.0.0.1; 0 takes any free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--key", options.serverKey, "The server key that clients must send");
    app.add_option("--console-password", options.consolePassword, "Opens the admin console to the user \"admin\"");
    app.add_option("--session-seconds", options.sessionSeconds, "How long a session lasts")->capture_default_str();
    // Returns from main on a bad argument, and also after printing the help.
    CLI11_PARSE(app, argc, argv);
    Serve(options);
} catch (const std::exception& error) {
    // A port that cannot be had ends up here, because the server's constructor throws.
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
