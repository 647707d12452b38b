#pragma once

#include <QString>

namespace lumvarro {

// The operating system's name in lower case, as the platform reports it: "android", "ios",
// "macos", "windows", "linux"; the kernel's name elsewhere.
QString operatingSystemName();

}  // namespace lumvarro
