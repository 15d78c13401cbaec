#include "store/report.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace store {
namespace {

constexpr std::string_view kProgram = "ssstarwick";

void PrintLine(const std::string& line) {
    // One fputs per message, so that two processes writing at once do not interleave halves.
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
}

}  // namespace

void ReportReadProblem(std::string_view path, std::string_view what) {
    PrintLine(std::string(kProgram) + ": ignoring settings file " + std::string(path) + ": " +
              std::string(what) + "; reading it as empty\n");
}

void ReportWriteProblem(std::string_view path, std::string_view what) {
    PrintLine(std::string(kProgram) + ": could not save settings file " + std::string(path) + ": " +
              std::string(what) + "\n");
}

std::string ErrnoProblem(std::string_view what) {
    return std::string(what) + ": " + std::strerror(errno);
}

}  // namespace store
