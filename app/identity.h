#pragma once
// How the executable presents itself. Linux has no version record or module description, so the
// title travels as Qt's application display name, the internal name as its application name and
// the X11 window class, and the version as the application version.

#include "toolkit/qt/qt_backend.h"

namespace app {

inline constexpr char kTitle[] = "SCRNSAVE:SsStarwick";
inline constexpr char kInternalName[] = "ssstarwick";
inline constexpr char kFileName[] = "ssstarwick.scr";
inline constexpr char kVersion[] = "1.00.0001";

inline constexpr tk::qt::Identity kIdentity{kInternalName, kTitle, kVersion, kInternalName};

}  // namespace app
