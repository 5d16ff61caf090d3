#pragma once

#include <string>

namespace Zarnik::Tavrin::Storage {

/// The stage between a record's JSON and the text of its file.
class ITavrinStorageEncryptionHandler {
public:
    virtual ~ITavrinStorageEncryptionHandler() = default;

    virtual std::string Decrypt(const std::string& data) = 0;
    virtual std::string Encrypt(const std::string& data) = 0;
};

/// Plain Base64: an encoding, with no key and no secrecy. Text that does not decode is logged and reads as empty.
class TavrinStorageBase64EncryptionHandler : public ITavrinStorageEncryptionHandler {
public:
    std::string Decrypt(const std::string& data) override;
    std::string Encrypt(const std::string& data) override;
};

}  // namespace Zarnik::Tavrin::Storage
