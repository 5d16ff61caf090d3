#pragma once

#include "backend/wire/schema.hpp"

// Small records that several families of calls share.
namespace TavrinHttp {

// The reply of every call that returns nothing.
MESSAGE(Empty);

MESSAGE(BoolValue, (bool, value));

MESSAGE(StringValue, (String, value));

// A window of time, relative to the moment of the reply.
MESSAGE(TimingData, (Int32, start_delta_seconds), (Int32, end_delta_seconds));

}  // namespace TavrinHttp
