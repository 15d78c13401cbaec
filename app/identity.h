#pragma once
// How the executable presents itself. Linux has no version record or module description, so:
// the file name is the executable's own; the internal name is Qt's application name and so the
// X11 window class; the version is Qt's application version; and the title, the description
// and the rest of the version record are an identity record in a section of the executable,
// `.ssstarwick.identity`, which `readelf -p .ssstarwick.identity ssstarwick.scr` shows.
// (Qt's application display name is left unset: Qt would append it to every window title.)

#include "toolkit/qt/qt_backend.h"

namespace app {

inline constexpr char kTitle[] = "SCRNSAVE:SsStarwick";
inline constexpr char kDescription[] = "SCRNSAVE:SsStarwick";
inline constexpr char kInternalName[] = "ssstarwick";
inline constexpr char kFileName[] = "ssstarwick.scr";
inline constexpr char kVersion[] = "1.00.0001";

inline constexpr tk::qt::Identity kIdentity{kInternalName, kVersion, kInternalName};

}  // namespace app
