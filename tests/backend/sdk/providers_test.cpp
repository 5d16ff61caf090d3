/*
 * Replaces the sign-in services of Apple and Google with fakes whose answers a test sets, and
 * follows the providers through linking, merging, failing and unlinking. Each launch puts new
 * fakes into its run and points `apple` and `google` at them, so answers are set after the launch
 * and before the login.
 */
#include "backend/accounts/apple_provider.hpp"
#include "backend/accounts/google_provider.hpp"
#include "backend/wire/encoding.hpp"
#include "cloud_test.hpp"

using namespace engine;

namespace backend_test {
namespace {

using AuthProviders::AppleAuthProvider;
using Credential = std::optional<AppleIdCredential>;

// Turns a value into a task. The parameter is taken by value, so the coroutine owns it.
template <class T>
Task<T> Ready(T value) {
    co_return value;
}

struct FakeApple : AppleSignIn {
    bool IsSupported() const override { return true; }
    void Update() override { ++updates; }
    Task<AppleCredentialState> GetCredentialState(std::string) override { return Ready(state); }
    Task<Credential> QuickLogin() override { return Answer("quick ", quickWorks); }
    Task<Credential> Login(LoginOptions) override { return Answer("ask ", playerAgrees); }

    // Notes each attempt in order, so a failed quick login followed by a question leaves "quick
    // ask ". As this is a coroutine, the error ends up in the task and is not thrown at the
    // caller.
    Task<Credential> Answer(const char* kind, bool works) {
        logins += kind;
        if (!works) throw AppleError(AppleErrorCode::Canceled, "No.");
        // The token starts with "eyJ", as the Google code below does, so the handset's log check
        // fails if either is ever logged.
        co_return AppleIdCredential{"apple-user", "eyJ.fresh"};
    }

    AppleCredentialState state = AppleCredentialState::Authorized;
    bool quickWorks = false;
    bool playerAgrees = true;
    std::string logins;
    int updates = 0;
};

struct FakeGoogle : GoogleSignIn {
    Task<GoogleSignInStatus> SignIn() override { return Ready(status); }
    Task<std::string> RequestServerCode() override { return Ready(code); }

    GoogleSignInStatus status = GoogleSignInStatus::Success;
    std::string code = "eyJ-google-code";
};

class Providers : public CloudTest {
protected:
    Providers() {
        // The handsets read `setUpRun` at each boot, so it can be set here, after they were built,
        // and replaced by a test. The fakes belong to the run: a pointer is valid only until that
        // handset boots again, and with two handsets it means the one launched last.
        setUpRun = [this](Runtime& runtime) {
            apple = &runtime.Emplace<AppleSignIn, FakeApple>();
            google = &runtime.Emplace<GoogleSignIn, FakeGoogle>();
        };
    }

    bool LogIn(Handset& handset, ELoginType type) { return Await(handset.Manager().LogIn(type)); }

    std::string TokenExpiringIn(int seconds) const {
        // Only the middle segment carries data; the outer two just give the token its three parts.
        return "eyJ." +
               ::Tavrin::Base64Encode(fmt::format(R"({{"exp":{}}})", static_cast<std::int64_t>(now) + seconds)) + ".x";
    }

    FakeApple* apple = nullptr;
    FakeGoogle* google = nullptr;
};

TEST_F(Providers, OnADesktopNeitherIsAvailable) {
    // The run gets no fakes, so the providers meet what the platform itself offers.
    setUpRun = [](Runtime&) {};
    Launch(phone);
    EXPECT_FALSE(LogIn(phone, ELoginType::Apple));
    EXPECT_FALSE(LogIn(phone, ELoginType::Google));
    EXPECT_EQ(phone.Logged("AppleAuth: platform not supported"), 1);
    EXPECT_THAT(server.TakeJournal(), Not(Contains(testing::HasSubstr("/link/"))));
}

TEST_F(Providers, EachLinksAndThenLeadsASecondDeviceToTheSameAccount) {
    for (const ELoginType type : {ELoginType::Apple, ELoginType::Google}) {
        const std::string userId = PlayTo(tablet, 40);
        EXPECT_TRUE(LogIn(tablet, type));

        Launch(phone);
        // The fakes on both devices give the same identity, so the phone runs into the account
        // that the tablet has just linked.
        const Task<bool> login = phone.Manager().LogIn(type);
        Settle();
        phone.app->choose(AccountMergeOption::KeepOther);
        EXPECT_TRUE(Await(login));
        // A fresh launch shows that the merged account was stored and not just held in memory.
        Launch(phone);
        EXPECT_EQ(phone.Manager().UserId(), userId);
        // Makes the phone a stranger again. Otherwise it would enter the second pass as the
        // tablet's own user, with nothing to merge.
        phone.Manager().LogOut();
    }
}

TEST_F(Providers, AppleAsksThePlayerOnlyWhenTheSavedCredentialAndTheQuickLoginFail) {
    struct Case {
        std::string savedToken;
        AppleCredentialState state;
        bool quickWorks;
        const char* logins;
    };
    using enum AppleCredentialState;
    // A token that expires right now still serves, so nobody is asked, but one second later the
    // quick login is needed. An unreadable token falls through to the quick login and, as that
    // fails, to the player. A revoked or transferred credential is not used even with 60 seconds
    // left.
    const Case cases[] = {
        {TokenExpiringIn(0), Authorized, false, ""},        {TokenExpiringIn(-1), Authorized, true, "quick "},
        {"one-segment", Authorized, false, "quick ask "},   {TokenExpiringIn(60), Revoked, true, "quick "},
        {TokenExpiringIn(60), Transferred, true, "quick "},
    };
    for (const Case& test : cases) {
        // Each case gets a new fake with an empty `logins`. The preferences are written after the
        // launch and replace what the previous case's login saved.
        Launch(phone);
        Service<Preferences>().SetString("AppleUserId", "apple-user");
        Service<Preferences>().SetString("AppleTokenKey", test.savedToken);
        apple->state = test.state;
        apple->quickWorks = test.quickWorks;
        EXPECT_TRUE(LogIn(phone, ELoginType::Apple));
        EXPECT_EQ(apple->logins, test.logins);
    }
    EXPECT_EQ(phone.Logged("Failed to parse saved token"), 1);
}

TEST_F(Providers, AppleFollowsTheSystemsAnswers) {
    Launch(phone);
    // Drops the requests of the launch, so that the empty journal below speaks for the login
    // alone.
    server.TakeJournal();
    apple->playerAgrees = false;
    EXPECT_FALSE(LogIn(phone, ELoginType::Apple));
    EXPECT_EQ(phone.Logged("Sign in with Apple failed Canceled No."), 1);
    EXPECT_THAT(server.TakeJournal(), IsEmpty()) << "a cancelled link has nothing to undo";

    apple->playerAgrees = true;
    EXPECT_TRUE(LogIn(phone, ELoginType::Apple));
    // Revoking removes the saved token at once, yet the account can still be unlinked afterwards.
    apple->onCredentialsRevoked.Raise("by the player");
    EXPECT_FALSE(Service<Preferences>().HasKey("AppleTokenKey"));
    EXPECT_TRUE(Await(phone.Server().UnlinkProvider<AppleAuthProvider>()));
    EXPECT_FALSE(phone.Manager().IsLoggedIn());

    apple->updates = 0;
    Run(0.05);
    phone.Server().GetAuthProvider<AppleAuthProvider>()->Dispose();
    Run(0.05);
    // The first 0.05 seconds make three frames with one update each, and after `Dispose` the
    // second 0.05 seconds add none.
    EXPECT_EQ(apple->updates, 3);
}

TEST_F(Providers, GoogleNeedsASignInAndACode) {
    Launch(phone);
    // A failed sign-in ends the login before the code matters. With the sign-in working, an empty
    // code has to fail it as well.
    google->status = GoogleSignInStatus::InternalError;
    EXPECT_FALSE(LogIn(phone, ELoginType::Google));
    EXPECT_EQ(phone.Logged("Failed to login with Google Play Games. -> InternalError"), 1);

    google->status = GoogleSignInStatus::Success;
    google->code.clear();
    EXPECT_FALSE(LogIn(phone, ELoginType::Google));
    EXPECT_EQ(phone.Logged("Server token is null or empty."), 1);
}

}  // namespace
}  // namespace backend_test
