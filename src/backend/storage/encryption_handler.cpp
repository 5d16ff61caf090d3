/*
 * Both directions keep no state and delegate to the shared Base64 functions; a failed decode is
 * logged and goes on as an empty string, not as an exception.
 */
#include "backend/storage/encryption_handler.hpp"

#include "backend/server/tavrin_log.hpp"
#include "backend/wire/encoding.hpp"

namespace Zarnik::Tavrin::Storage {

std::string TavrinStorageBase64EncryptionHandler::Decrypt(const std::string& data) {
    const std::optional<std::string> text = ::Tavrin::Base64Decode(data);
    if (!text) Server::TavrinLog::LogError("The text is not valid Base64");
    return text.value_or("");
}

std::string TavrinStorageBase64EncryptionHandler::Encrypt(const std::string& data) {
    return ::Tavrin::Base64Encode(data);
}

}  // namespace Zarnik::Tavrin::Storage
