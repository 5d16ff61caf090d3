/*
 * Checks web address handling, the browser's choice of what to open, the language taken from a
 * locale, and the background worker. The browser and worker tests use services of the engine
 * fixture; the others work on plain values.
 */
#include "engine/platform/desktop.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/uri.hpp"
#include "engine/platform/worker.hpp"
#include "support/engine_test.hpp"

#include <thread>

namespace engine {
namespace {

using ServicesTest = EngineTest;

TEST(UriTest, ReplacesPathAndQueryAndEscapesAllButUnreservedCharacters) {
    EXPECT_EQ(PercentEncode("aZ0-._~ /+é"), "aZ0-._~%20%2F%2B%C3%A9");
    // Scheme in small letters, default port dropped, and the fragment gone along with the old path
    // and query.
    EXPECT_EQ(Uri::Parse("HTTPS://host:443/old?x=1#top")->With("/new", "y=2").ToString(), "https://host/new?y=2");
    EXPECT_EQ(Uri::Parse("http://[::1]:7350?x")->ToString(), "http://[::1]:7350/?x");
}

TEST_F(ServicesTest, TheBrowserOpensOnlyWebAddresses) {
    // Among the refused are an option for a command line, an address without a host, one with a
    // user part, and a port above 65535.
    for (const char* url : {"", "file:///etc/passwd", "--help", "https://", "https://bank@evil/", "http://a:99999/"}) {
        EXPECT_FALSE(Service<Browser>().Open(url)) << url;
    }
    EXPECT_TRUE(Service<Browser>().Open("https://example.com/privacy"));
    EXPECT_EQ(Service<Browser>().LastOpened(), "https://example.com/privacy");
}

TEST(DeviceTest, ReadsTheLanguageOfALocale) {
    // Chinese is told apart by script, a list gives its first entry, and a locale that names no
    // language falls back to English.
    const std::pair<const char*, const char*> cases[] = {{"pt_BR.UTF-8", "pt"}, {"de:en", "de"},
                                                         {"zh_CN", "zh-Hans"},  {"zh_TW.UTF-8", "zh-Hant"},
                                                         {"C.UTF-8", "en"},     {"", "en"}};
    for (const auto& [locale, language] : cases) {
        Device device;
        device.SetLanguageFromLocale(locale);
        EXPECT_EQ(device.language, language) << locale;
    }
}

TEST_F(ServicesTest, JobsRunInTurnOffTheMainThreadAndReportInAFrame) {
    std::vector<std::thread::id> threads;
    const Task<> failing = Service<Worker>().Run([&] {
        // The sleep gives the second job time to start too early. It would then find threads
        // empty, and at(0) would throw.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        threads.push_back(std::this_thread::get_id());
        throw std::range_error("first");
    });
    const Task<> second = Service<Worker>().Run([&] { threads.push_back(threads.at(0)); });
    Service<Worker>().Wait();
    // Both jobs have ended by now, but a task becomes done only in a frame.
    EXPECT_FALSE(failing.IsDone());
    Step();
    EXPECT_THROW(failing.Result(), std::range_error);
    EXPECT_NO_THROW(second.Result());
    // The vector needs no lock: the jobs run one after the other, and the test reads it after
    // Wait.
    EXPECT_NE(threads.at(0), std::this_thread::get_id());
}

}  // namespace
}  // namespace engine
