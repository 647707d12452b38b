#pragma once
// The app's console output, by subject. Only warnings and errors show by default: a failure the
// player may want to report. The step-by-step trail (saves, pastes, requests) is debug output,
// turned on for a subject with QT_LOGGING_RULES, e.g. "lumvarro.record.debug=true".

#include <QLoggingCategory>

namespace lumvarro {

Q_DECLARE_LOGGING_CATEGORY(lcRecord)    // "lumvarro.record": saving, restoring, pasting, files
Q_DECLARE_LOGGING_CATEGORY(lcNetwork)   // "lumvarro.network": the back end, the counter
Q_DECLARE_LOGGING_CATEGORY(lcLinks)     // "lumvarro.links": deep links, outside addresses
Q_DECLARE_LOGGING_CATEGORY(lcImport)    // "lumvarro.import": the profile import
Q_DECLARE_LOGGING_CATEGORY(lcCard)      // "lumvarro.card": the damage card
Q_DECLARE_LOGGING_CATEGORY(lcPages)     // "lumvarro.pages": the companion pages
Q_DECLARE_LOGGING_CATEGORY(lcScreen)    // "lumvarro.screen": the main screen's controls
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)  // "lumvarro.platform": native channels of other platforms

}  // namespace lumvarro
