/*
 * Cuts the query of a link into pairs at each "&" and copies the values of the pairs it knows into
 * the caller's outputs. Environment names are matched against the enum's own member list, so a new
 * member is accepted without a change here.
 */
#include "backend/accounts/deep_link.hpp"

#include <strings.h>

#include <sstream>

namespace Zarnik::Tavrin::DeepLink::DeepLinkHelper {
namespace {

using Server::TavrinEnvironmentType;

// The comparison ignores case; a name that matches no member gives nullopt, which makes
// TryParseUrl return false.
std::optional<TavrinEnvironmentType> EnvironmentNamed(const std::string& name) {
    for (const engine::EnumMember& member : EnumMembers(TavrinEnvironmentType())) {
        if (strcasecmp(std::string(member.name).c_str(), name.c_str()) == 0)
            return static_cast<TavrinEnvironmentType>(member.value);
    }
    return std::nullopt;
}

}  // namespace

bool TryParseUrl(std::string_view url, std::string& verificationKey, TavrinEnvironmentType& environment,
                 std::string& variant) {
    verificationKey.clear();
    variant.clear();
    std::optional<TavrinEnvironmentType> named;

    const std::size_t mark = url.find('?');
    std::istringstream query(mark == std::string_view::npos ? "" : std::string(url.substr(mark + 1)));
    for (std::string pair; std::getline(query, pair, '&');) {
        const std::size_t equals = pair.find('=');
        if (equals == std::string::npos) continue;
        // Only the first "=" splits the pair, so "key=a=b" gives "a=b".
        const std::string value = pair.substr(equals + 1);
        if (pair.starts_with("key")) verificationKey = value;
        if (pair.starts_with("environment")) named = EnvironmentNamed(value);
        if (pair.starts_with("variant")) variant = value;
    }
    // The output is written even on failure, so the caller must go by the return value.
    environment = named.value_or(TavrinEnvironmentType());
    return !verificationKey.empty() && named.has_value();
}

}  // namespace Zarnik::Tavrin::DeepLink::DeepLinkHelper
