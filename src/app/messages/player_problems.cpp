/*
 * Turns a failed request into a problem, and a problem into a translated message for the player
 * and a warning on the console.
 */
#include "app/messages/player_problems.h"

#include <QtDebug>

#include "app/i18n/translated.h"
#include "app/logging.h"
#include "app/messages/message_host.h"
#include "app/services/http_client.h"

namespace lumvarro {

Problem problemOf(HttpFailure failure) {
  switch (failure) {
    case HttpFailure::timedOut:
      return Problem::serverTimedOut;
    case HttpFailure::tooLarge:
      return Problem::answerTooLarge;
    case HttpFailure::redirected:
      return Problem::requestRedirected;
    case HttpFailure::brokenOff:
      return Problem::answerBrokeOff;
    case HttpFailure::unreadable:
      return Problem::answerNotReadable;
    // Both end in serverUnreachable below; with no default case, the compiler can warn when a new
    // HttpFailure is not handled here.
    case HttpFailure::none:
    case HttpFailure::unreachable:
      break;
  }
  return Problem::serverUnreachable;
}

void showProblem(MessageHost& messages, const Translator& tr, Problem problem,
                 const QString& detail) {
  // The English sentence serves twice: logged as it is, whatever the player's language, and as the
  // key of the translation shown.
  const std::string_view sentence = problemSentence(problem);
  qCWarning(lcRecord).noquote() << QString::fromUtf8(sentence.data(),
                                                     static_cast<qsizetype>(sentence.size()))
                                << detail;
  messages.showError(translated(tr, sentence));
}

}  // namespace lumvarro
