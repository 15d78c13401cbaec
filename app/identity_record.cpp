// The executable's identity record, kept in a section of its own so that it survives linking
// and can be read without running the program.

namespace {

[[gnu::used, gnu::section(".ssstarwick.identity")]] constexpr char kRecord[] =
    "Title=SCRNSAVE:SsStarwick\0"
    "FileDescription=SCRNSAVE:SsStarwick\0"
    "OriginalFilename=ssstarwick.scr\0"
    "InternalName=ssstarwick\0"
    "FileVersion=1.00.0001\0"
    "ProductVersion=1.00.0001\0"
    "FileVersionNumbers=1.0.0.1\0"
    "Language=0411\0"
    "CodePage=1200\0";

}  // namespace
