#pragma once

#include <fmt/core.h>

#include <memory>

namespace Tavrin {

/// Where the transport reports its exchanges. A line is `fmt::vformat(format, args)`; the arguments last only for
/// the call.
class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void DebugFormat(fmt::string_view format, fmt::format_args args) = 0;
    virtual void ErrorFormat(fmt::string_view format, fmt::format_args args) = 0;
    virtual void InfoFormat(fmt::string_view format, fmt::format_args args) = 0;
    virtual void WarnFormat(fmt::string_view format, fmt::format_args args) = 0;
};

/// Discards every line.
class NullLogger : public ILogger {
public:
    static std::shared_ptr<ILogger> Instance() {
        static const auto instance = std::make_shared<NullLogger>();
        return instance;
    }

    void DebugFormat(fmt::string_view, fmt::format_args) override {}
    void ErrorFormat(fmt::string_view, fmt::format_args) override {}
    void InfoFormat(fmt::string_view, fmt::format_args) override {}
    void WarnFormat(fmt::string_view, fmt::format_args) override {}
};

}  // namespace Tavrin
