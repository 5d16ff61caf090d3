#pragma once

// For the .cpp files of the engine that speak to libcurl, after its own header: that stays out of the engine's headers.
#ifndef CURLINC_CURL_H
#error "include <curl/curl.h> first"
#endif

namespace engine {

/// libcurl's calls, from the library loaded on first use: it brings the TLS libraries with it, several megabytes
/// that a game which never goes online would otherwise map at its start. Only the HTTP client uses it.
struct CurlLibrary {
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_easy_nextheader) easyNextheader;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_multi_poll) multiPoll;
    decltype(&curl_share_init) shareInit;
    decltype(&curl_share_cleanup) shareCleanup;
    decltype(&curl_share_setopt) shareSetopt;
    decltype(&curl_slist_append) slistAppend;
    decltype(&curl_slist_free_all) slistFreeAll;
};

/// Loads and starts it, once for the process; throws `HttpError` when it cannot be loaded.
const CurlLibrary& Curl();

}  // namespace engine
