#pragma once

#include <map>
#include <string>

namespace Fenwarp::Core {

using Variables = std::map<std::string, std::string>;

/// A source of the variables by which a remote configuration would be chosen.
class IFenwarpFilledVariables {
public:
    virtual ~IFenwarpFilledVariables() = default;
    virtual Variables GetParameters() const = 0;
};

namespace BrelkitVariables {

/// Those of every source; of two with one name the later holds.
Variables GetBkParams();

}  // namespace BrelkitVariables
}  // namespace Fenwarp::Core
