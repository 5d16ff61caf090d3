/*
 * Turns the text of an error reply into an exception and names statuses for the log. Each part of
 * the reply is read separately, so one that is missing or malformed falls back to an empty value
 * or OK without losing the others.
 */
#include "backend/transport/api_response_exception.hpp"

#include "backend/wire/encoding.hpp"

#include <fmt/core.h>

namespace Tavrin {
namespace {

using namespace engine;

constexpr int kHttpUnauthorized = 401;

constexpr EnumMember kHttpStatuses[] = {
    {"OK", 200},
    {"Created", 201},
    {"Accepted", 202},
    {"NonAuthoritativeInformation", 203},
    {"NoContent", 204},
    {"ResetContent", 205},
    {"PartialContent", 206},
    {"MultipleChoices", 300},
    {"MovedPermanently", 301},
    {"Found", 302},
    {"SeeOther", 303},
    {"NotModified", 304},
    {"TemporaryRedirect", 307},
    {"PermanentRedirect", 308},
    {"BadRequest", 400},
    {"Unauthorized", 401},
    {"PaymentRequired", 402},
    {"Forbidden", 403},
    {"NotFound", 404},
    {"MethodNotAllowed", 405},
    {"NotAcceptable", 406},
    {"ProxyAuthenticationRequired", 407},
    {"RequestTimeout", 408},
    {"Conflict", 409},
    {"Gone", 410},
    {"LengthRequired", 411},
    {"PreconditionFailed", 412},
    {"RequestEntityTooLarge", 413},
    {"RequestUriTooLong", 414},
    {"UnsupportedMediaType", 415},
    {"RequestedRangeNotSatisfiable", 416},
    {"ExpectationFailed", 417},
    {"UnprocessableEntity", 422},
    {"UpgradeRequired", 426},
    {"TooManyRequests", 429},
    {"InternalServerError", 500},
    {"NotImplemented", 501},
    {"BadGateway", 502},
    {"ServiceUnavailable", 503},
    {"GatewayTimeout", 504},
    {"HttpVersionNotSupported", 505},
};

// Text that is not JSON becomes a null value, in which FromReply finds no members, so the HTTP
// status still reaches the caller.
Json ParseOrNull(std::string_view text) {
    try {
        return Json::Parse(text);
    } catch (const JsonError&) {
        return {};
    }
}

// The value goes back to text so that the wire reader decides what passes as an Int32. OK here
// means that no usable code was given, not that the call succeeded.
GrpcStatusCode GrpcStatusOf(const Json* code) {
    try {
        return code != nullptr ? GrpcStatusCode{ReadMessage<Int32>(code->Dump())} : GrpcStatusCode::OK;
    } catch (const JsonError&) {
        return GrpcStatusCode::OK;
    }
}

}  // namespace

std::string HttpStatusName(int status) { return EnumName(kHttpStatuses, status); }

ApiResponseException ApiResponseException::FromReply(int httpStatus, std::string_view text) {
    const Json reply = ParseOrNull(text);
    const Json* message = reply.Find("message");
    ApiResponseException exception(httpStatus, message != nullptr ? TextOf(*message) : "",
                                   GrpcStatusOf(reply.Find("code")));

    const Json* error = reply.Find("error");
    // {"error": "x"} fills data["error"], while {"error": {"a": 1}} fills data["a"]. An error of
    // another kind, such as a number, is left out.
    if (error != nullptr && error->IsString()) exception.data["error"] = *error;
    if (error != nullptr && error->IsObject()) {
        for (const auto& [name, value] : error->Members()) exception.data[name] = value;
    }
    return exception;
}

bool ApiResponseException::IsUnAuthenticated() const {
    // Either sign is enough: a proxy's 401 page carries no gRPC code.
    return grpcStatusCode == GrpcStatusCode::UNAUTHENTICATED || httpStatusCode == kHttpUnauthorized;
}

std::string ApiResponseException::ToString() const {
    return fmt::format("ApiResponseException(HttpStatusCode={0}, Message='{1}', GrpcStatusCode={2})",
                       HttpStatusName(httpStatusCode), what(), EnumName(grpcStatusCode));
}

}  // namespace Tavrin
