// The driver's commands: one line in, one line of JSON out. docs/driver.md lists them.
#pragma once

#include "hosts/headless/headless_app.hpp"

namespace quorbix {

/// A line that makes no sense gets an error for its reply, and changes nothing.
std::string runCommand(HeadlessApp& app, std::string_view line, double shotScale);

} // namespace quorbix
