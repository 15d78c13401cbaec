#pragma once
// The store's messages on standard error. The program has no other place to tell the user that
// their settings were ignored or not saved, so each names the file and the reason in one line.

#include <string>
#include <string_view>

namespace store {

// The file could not be used and reads as empty settings.
void ReportReadProblem(std::string_view path, std::string_view what);

// A write failed; the caller reports false.
void ReportWriteProblem(std::string_view path, std::string_view what);

// "what: reason" for the current errno, for the two procedures above.
std::string ErrnoProblem(std::string_view what);

}  // namespace store
