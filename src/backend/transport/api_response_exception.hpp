#pragma once

#include "backend/wire/schema.hpp"

#include <stdexcept>
#include <string>

namespace Tavrin {

ENUMERATION(GrpcStatusCode, OK, CANCELLED, UNKNOWN, INVALID_ARGUMENT, DEADLINE_EXCEEDED, NOT_FOUND, ALREADY_EXISTS,
            PERMISSION_DENIED, RESOURCE_EXHAUSTED, FAILED_PRECONDITION, ABORTED, OUT_OF_RANGE, UNIMPLEMENTED, INTERNAL,
            UNAVAILABLE, DATA_LOSS, UNAUTHENTICATED);

/// "Unauthorized" for 401; the number for a status without a name.
std::string HttpStatusName(int status);

/// An error reply of the server. `what()` is the reply's message.
class ApiResponseException : public std::runtime_error {
public:
    ApiResponseException(int httpStatus, const std::string& message, GrpcStatusCode grpcStatus)
        : std::runtime_error(message), httpStatusCode(httpStatus), grpcStatusCode(grpcStatus) {}

    /// Takes what it can from the text of an error reply, which may be anything, such as a proxy's error page.
    static ApiResponseException FromReply(int httpStatus, std::string_view text);

    bool IsUnAuthenticated() const;
    std::string ToString() const;

    int httpStatusCode;
    /// OK when the reply names none.
    GrpcStatusCode grpcStatusCode;
    /// The members of the reply's "error" object, or its "error" text under that name.
    engine::OrderedMap<engine::Json> data;
};

}  // namespace Tavrin
