#include "backend/records/diagnostics.hpp"
#include "backend/records/gifts.hpp"
#include "backend/transport/api_response_exception.hpp"
#include "backend/transport/session.hpp"
#include "backend/wire/encoding.hpp"
#include "engine/core/runtime.hpp"

#include <cstdlib>

// Gives any bytes to everything that reads a server's reply. Nothing may crash, or throw anything but JsonError.

namespace {

using namespace engine;

/// What was read can be written, and reads the same again.
template <class Record>
void ReadAs(std::string_view text) {
    Record record;
    try {
        record = Tavrin::ReadMessage<Record>(text);
    } catch (const JsonError&) {
        return;
    }
    // Compared in print, where an absent collection equals the empty one that it comes back as.
    if (Tavrin::ReadMessage<Record>(ToJson(record).Dump()).ToString() != record.ToString()) std::abort();
}

void ReadAsToken(const std::string& token) {
    try {
        Tavrin::Session::Restore(token, token);
    } catch (const JsonError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Runtime runtime;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadAs<TavrinHttp::CodegenEchoMessage>(text);
    ReadAs<TavrinHttp::InvitationData>(text);
    Tavrin::ApiResponseException::FromReply(400, text).ToString();
    ReadAsToken(std::string(text));
    ReadAsToken("h." + Tavrin::Base64Encode(text) + ".s");
    return 0;
}
