#pragma once

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <thread>

// For tests over real HTTP. It brings in httplib, so include it from source files only.

namespace engine {

/// Serves on a free loopback port for as long as it lives.
class Serving {
public:
    explicit Serving(httplib::Server& server) : port(server.bind_to_any_port("127.0.0.1")), _server(server) {
        // Otherwise stopping waits for the client's idle connections.
        server.set_keep_alive_max_count(1);
        _thread = std::jthread([&server] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~Serving() { _server.stop(); }

    const int port;

private:
    httplib::Server& _server;
    std::jthread _thread;
};

/// Right for 127.0.0.1 in every way, except that nobody vouches for it.
struct SelfSignedCertificate {
    SelfSignedCertificate() {
        X509_NAME* name = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(certificate.get(), name);
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
        X509_set_pubkey(certificate.get(), key.get());
        X509_sign(certificate.get(), key.get(), EVP_sha256());
    }

    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                                  EVP_PKEY_free};
    const std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};
};

}  // namespace engine
