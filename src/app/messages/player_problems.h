#pragma once
// Every failure a player is told about, by kind, and the one sentence in the player's words that
// tells it. The technical detail (a server's text, a file error, a record's fault) goes to the
// console only.

#include <QString>
#include <array>
#include <cstddef>
#include <string_view>

namespace lumvarro {

class MessageHost;
class Translator;
enum class HttpFailure;

// A failure the player is told about; kProblemTexts below gives each its sentence.
enum class Problem {
  serverTimedOut,
  answerTooLarge,
  requestRedirected,
  answerBrokeOff,
  serverUnreachable,
  answerNotReadable,
  profileNotUsable,
  notABuild,
  clipboardEmpty,
  pasteTooLarge,
  savedBuildsNotWritten,
  autoSaveFailing,
  fileNotAFile,
  fileTooLarge,
  fileNotReadable,
  fileNotText,
  fileNotWritten,
  sharingNotSetUp,
  noKeyring,
  cookieNotSaved,
  serverNotSaved,
  runningAppNotAnswering,
};

// The problem of a request that had no answer.
Problem problemOf(HttpFailure failure);

// Shows the problem as a red error message in the player's language and writes `detail` to the
// console.
void showProblem(MessageHost& messages, const Translator& tr, Problem problem,
                 const QString& detail = {});

// The English sentence of a problem, the key of its translations.
struct ProblemText {
  Problem problem;
  std::string_view sentence;
};

// Every problem with its sentence, in the order of Problem.
inline constexpr std::array kProblemTexts{
    // A request without an answer
    ProblemText{Problem::serverTimedOut,
                "The server did not answer in time. Please try again later."},
    ProblemText{Problem::answerTooLarge, "The server's answer was too large, so it was not read."},
    ProblemText{Problem::requestRedirected,
                "The server sent the request to another address, which was not followed."},
    ProblemText{Problem::answerBrokeOff, "The server's answer broke off. Please try again."},
    ProblemText{Problem::serverUnreachable,
                "The server could not be reached. Please check your connection."},
    // An answer that cannot be used
    ProblemText{Problem::answerNotReadable, "The server's answer could not be read."},
    ProblemText{
        Problem::profileNotUsable,
        "This character's artifacts hold values that cannot be used, so nothing was changed."},
    // Builds, files and settings
    ProblemText{Problem::notABuild,
                "This is not a build that can be read, so nothing was changed."},
    ProblemText{Problem::clipboardEmpty, "The clipboard holds no text, so nothing was pasted."},
    ProblemText{Problem::pasteTooLarge,
                "The pasted text is too large to be a build, so nothing was pasted."},
    ProblemText{Problem::savedBuildsNotWritten, "Your saved builds could not be written."},
    ProblemText{Problem::autoSaveFailing,
                "Your build cannot be saved automatically: the preferences file could not be "
                "written. Changes made from now on may be lost when the app closes."},
    ProblemText{Problem::fileNotAFile, "The chosen item is not a file."},
    ProblemText{Problem::fileTooLarge, "The file is too large to be a build."},
    ProblemText{Problem::fileNotReadable, "The file could not be read."},
    ProblemText{Problem::fileNotText, "The file is not a text file."},
    ProblemText{Problem::fileNotWritten, "The file could not be written."},
    ProblemText{Problem::sharingNotSetUp, "Sharing builds is not set up in this copy of the app."},
    ProblemText{Problem::noKeyring, "No keyring is running, so the cookie was not saved"},
    ProblemText{Problem::cookieNotSaved, "The cookie could not be saved."},
    ProblemText{Problem::serverNotSaved, "The server choice could not be saved."},
    // A later start
    ProblemText{Problem::runningAppNotAnswering,
                "The app is already open but did not answer in time, so nothing was passed on to "
                "it. Please wait until it answers, or close it, and then start again."},
};
static_assert(kProblemTexts.size() ==
              static_cast<std::size_t>(Problem::runningAppNotAnswering) + 1);
static_assert(
    [] {
      for (std::size_t at = 0; at < kProblemTexts.size(); ++at)
        if (static_cast<std::size_t>(kProblemTexts[at].problem) != at) return false;
      return true;
    }(),
    "kProblemTexts lists every problem once, in the order of Problem");

constexpr std::string_view problemSentence(Problem problem) {
  return kProblemTexts[static_cast<std::size_t>(problem)].sentence;
}

}  // namespace lumvarro
