#pragma once

#include <QStandardPaths>
#include <QString>

namespace lumvarro {

// The folder a file dialog opens in: the user's folder of `location` (documents, pictures), made
// when it is missing; the home folder when the system names none or it cannot be made.
QString userFolder(QStandardPaths::StandardLocation location);

}  // namespace lumvarro
