/*
 * Opens libcurl at run time, looks up its calls by name and starts it before handing out the
 * table. `Load` does the work, and `Curl` keeps the result for later calls.
 */
#include <curl/curl.h>

#include "engine/platform/curl_library.hpp"

#include "engine/platform/http.hpp"

#include <dlfcn.h>

namespace engine {
namespace {

CurlLibrary Load() {
    // Kept for the process: the TLS library cannot be started a second time.
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (library == nullptr) throw HttpError(HttpError::Kind::Network, "The HTTP library cannot be loaded");
    bool complete = true;
    // The cast takes its type from the field and checks nothing, so the field and the name must
    // agree. A missing symbol is only noted here, and one check after the last lookup covers them
    // all.
    const auto find = [&]<typename Call>(Call& call, const char* name) {
        call = reinterpret_cast<Call>(dlsym(library, name));
        complete = complete && call != nullptr;
    };
    CurlLibrary curl{};
    find(curl.easyInit, "curl_easy_init");
    find(curl.easyCleanup, "curl_easy_cleanup");
    find(curl.easySetopt, "curl_easy_setopt");
    find(curl.easyGetinfo, "curl_easy_getinfo");
    find(curl.easyStrerror, "curl_easy_strerror");
    find(curl.easyNextheader, "curl_easy_nextheader");
    find(curl.multiInit, "curl_multi_init");
    find(curl.multiCleanup, "curl_multi_cleanup");
    find(curl.multiAddHandle, "curl_multi_add_handle");
    find(curl.multiRemoveHandle, "curl_multi_remove_handle");
    find(curl.multiPerform, "curl_multi_perform");
    find(curl.multiInfoRead, "curl_multi_info_read");
    find(curl.multiPoll, "curl_multi_poll");
    find(curl.shareInit, "curl_share_init");
    find(curl.shareCleanup, "curl_share_cleanup");
    find(curl.shareSetopt, "curl_share_setopt");
    find(curl.slistAppend, "curl_slist_append");
    find(curl.slistFreeAll, "curl_slist_free_all");
    // Not part of the table, because it is called just once, below, before the other calls are
    // used.
    decltype(&curl_global_init) globalInit = nullptr;
    find(globalInit, "curl_global_init");
    if (!complete) throw HttpError(HttpError::Kind::Network, "The HTTP library is too old");
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        throw HttpError(HttpError::Kind::Network, "The HTTP library cannot be started");
    }
    return curl;
}

}  // namespace

const CurlLibrary& Curl() {
    // Concurrent first callers wait for one load. If `Load` throws, nothing is stored and the next
    // call tries again.
    static const CurlLibrary loaded = Load();
    return loaded;
}

}  // namespace engine
