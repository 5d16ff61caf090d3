#include "backend/console/console_client.hpp"

#include "backend/stub/stub_server.hpp"
#include "backend/transport/api_response_exception.hpp"

namespace Tavrin {
namespace {

using ConsoleClientTest = StubServerTest;

TEST_F(ConsoleClientTest, CarriesAbsentValuesThroughAndReportsARefusedToken) {
    ConsoleClient console("http", "127.0.0.1", server.Port(), "unused", this, 15);

    const ConsoleClient::ConsoleToken token = Await(console.Authenticate("admin", std::nullopt));
    EXPECT_EQ(token.Token(), std::nullopt);

    server.Reply(401, R"({"code":16})");
    EXPECT_THROW(Await(console.FetchRandomStorageData(token, "PlayerData", "Progress", 3, -1)), ApiResponseException);
    EXPECT_EQ(reAuthentications, 1);

    const auto seen = server.Take();
    ASSERT_EQ(seen.size(), 2U);
    EXPECT_EQ(seen[0].body, R"({"username":"admin"})");
    EXPECT_FALSE(seen[0].headers.contains("Authorization"));
    EXPECT_EQ(
        seen[1].body,
        R"({"collection_name":"PlayerData","key_name":"Progress","min_update_epoch_seconds":-1,"num_objects":3})");
}

}  // namespace
}  // namespace Tavrin
