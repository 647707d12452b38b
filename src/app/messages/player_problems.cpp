#include "app/messages/player_problems.h"

#include <QtDebug>

#include "app/i18n/translated.h"
#include "app/logging.h"
#include "app/messages/message_host.h"
#include "app/services/http_client.h"

namespace lumvarro {

std::string_view problemSentence(Problem problem) {
  namespace t = problem_texts;
  switch (problem) {
    case Problem::serverTimedOut:
      return t::serverTimedOut;
    case Problem::answerTooLarge:
      return t::answerTooLarge;
    case Problem::requestRedirected:
      return t::requestRedirected;
    case Problem::answerBrokeOff:
      return t::answerBrokeOff;
    case Problem::serverUnreachable:
      return t::serverUnreachable;
    case Problem::answerNotReadable:
      return t::answerNotReadable;
    case Problem::profileNotUsable:
      return t::profileNotUsable;
    case Problem::notABuild:
      return t::notABuild;
    case Problem::clipboardEmpty:
      return t::clipboardEmpty;
    case Problem::pasteTooLarge:
      return t::pasteTooLarge;
    case Problem::savedBuildsNotWritten:
      return t::savedBuildsNotWritten;
    case Problem::autoSaveFailing:
      return t::autoSaveFailing;
    case Problem::fileNotAFile:
      return t::fileNotAFile;
    case Problem::fileTooLarge:
      return t::fileTooLarge;
    case Problem::fileNotReadable:
      return t::fileNotReadable;
    case Problem::fileNotText:
      return t::fileNotText;
    case Problem::fileNotWritten:
      return t::fileNotWritten;
    case Problem::sharingNotSetUp:
      return t::sharingNotSetUp;
    case Problem::noKeyring:
      return t::noKeyring;
    case Problem::cookieNotSaved:
      return t::cookieNotSaved;
    case Problem::serverNotSaved:
      return t::serverNotSaved;
    case Problem::runningAppNotAnswering:
      return t::runningAppNotAnswering;
  }
  return t::answerNotReadable;
}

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
    case HttpFailure::none:
    case HttpFailure::unreachable:
      break;
  }
  return Problem::serverUnreachable;
}

void showProblem(MessageHost& messages, const Translator& tr, Problem problem,
                 const QString& detail) {
  const std::string_view sentence = problemSentence(problem);
  qCWarning(lcRecord).noquote() << QString::fromUtf8(sentence.data(),
                                                     static_cast<qsizetype>(sentence.size()))
                                << detail;
  messages.showError(translated(tr, sentence));
}

}  // namespace lumvarro
