/*
 * Defines the app's logging categories; with QtWarningMsg as the lowest enabled level, debug and
 * info output stays off until a logging rule turns it on.
 */
#include "app/logging.h"

namespace lumvarro {

Q_LOGGING_CATEGORY(lcRecord, "lumvarro.record", QtWarningMsg)
Q_LOGGING_CATEGORY(lcNetwork, "lumvarro.network", QtWarningMsg)
Q_LOGGING_CATEGORY(lcLinks, "lumvarro.links", QtWarningMsg)
Q_LOGGING_CATEGORY(lcImport, "lumvarro.import", QtWarningMsg)
Q_LOGGING_CATEGORY(lcCard, "lumvarro.card", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPages, "lumvarro.pages", QtWarningMsg)
Q_LOGGING_CATEGORY(lcScreen, "lumvarro.screen", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPlatform, "lumvarro.platform", QtWarningMsg)

}  // namespace lumvarro
