#pragma once

// The generated files and libraries of tools/samples, reached from the tests' own namespace.
#include "asf_writer.h"
#include "phone_library.h"

namespace orvane::test {

using namespace orvane::samples;

}  // namespace orvane::test
