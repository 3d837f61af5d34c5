#ifndef TESTS_SUPPORT_TOOL_H
#define TESTS_SUPPORT_TOOL_H

#include <chrono>
#include <string>
#include <vector>

namespace vostrel {

struct ToolResult {
    int exitCode;        // -1 when the tool did not finish in time
    std::string output;  // its standard output
    std::string errors;  // its standard error
};

// Runs an outside tool (an X client such as xdotool against one display, or
// oggenc) and waits for it, killing it after the timeout.
ToolResult RunTool(std::vector<std::string> const& argv, std::string const& display,
                   std::chrono::milliseconds timeout = std::chrono::seconds(10));

// The command line, how it ended and what it wrote on standard error, for a
// failure message.
std::string Describe(std::vector<std::string> const& argv, ToolResult const& result);

}  // namespace vostrel

#endif // TESTS_SUPPORT_TOOL_H
