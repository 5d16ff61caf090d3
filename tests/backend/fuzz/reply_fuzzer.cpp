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

void Require(bool holds) {
    if (!holds) std::abort();
}

/// What was read can be written, and reads the same again.
template <class Record>
void ReadAs(std::string_view text) {
    Record record;
    try {
        record = Tavrin::ReadMessage<Record>(text);
    } catch (const JsonError&) {
        return;
    }
    const Json written = ToJson(record);
    Require(ToJson(Tavrin::ReadMessage<Record>(written.Dump())) == written);
    record.ToString();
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
