#pragma once
// Every failure a player is told about, by kind, and the one sentence in the player's words that
// tells it. The technical detail (a server's text, a file error, a record's fault) goes to the
// console only.

#include <QString>
#include <array>
#include <string_view>

namespace lumvarro {

class MessageHost;
class Translator;
enum class HttpFailure;

enum class Problem {
  // A request without an answer
  serverTimedOut,
  answerTooLarge,
  requestRedirected,
  answerBrokeOff,
  serverUnreachable,
  // An answer that cannot be used
  answerNotReadable,
  profileNotUsable,
  // Builds, files and settings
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
  // A later start
  runningAppNotAnswering,
};

// The English sentence of a problem, the key of its translations.
std::string_view problemSentence(Problem problem);

// The problem of a request that had no answer.
Problem problemOf(HttpFailure failure);

// Shows the problem as a red error message in the player's language and writes `detail` to the
// console.
void showProblem(MessageHost& messages, const Translator& tr, Problem problem,
                 const QString& detail = {});

namespace problem_texts {

inline constexpr std::string_view serverTimedOut =
    "The server did not answer in time. Please try again later.";
inline constexpr std::string_view answerTooLarge =
    "The server's answer was too large, so it was not read.";
inline constexpr std::string_view requestRedirected =
    "The server sent the request to another address, which was not followed.";
inline constexpr std::string_view answerBrokeOff =
    "The server's answer broke off. Please try again.";
inline constexpr std::string_view serverUnreachable =
    "The server could not be reached. Please check your connection.";
inline constexpr std::string_view answerNotReadable = "The server's answer could not be read.";
inline constexpr std::string_view profileNotUsable =
    "This character's artifacts hold values that cannot be used, so nothing was changed.";
inline constexpr std::string_view notABuild =
    "This is not a build that can be read, so nothing was changed.";
inline constexpr std::string_view clipboardEmpty =
    "The clipboard holds no text, so nothing was pasted.";
inline constexpr std::string_view pasteTooLarge =
    "The pasted text is too large to be a build, so nothing was pasted.";
inline constexpr std::string_view savedBuildsNotWritten = "Your saved builds could not be written.";
inline constexpr std::string_view autoSaveFailing =
    "Your build cannot be saved automatically: the preferences file could not be written. Changes "
    "made from now on may be lost when the app closes.";
inline constexpr std::string_view fileNotAFile = "The chosen item is not a file.";
inline constexpr std::string_view fileTooLarge = "The file is too large to be a build.";
inline constexpr std::string_view fileNotReadable = "The file could not be read.";
inline constexpr std::string_view fileNotText = "The file is not a text file.";
inline constexpr std::string_view fileNotWritten = "The file could not be written.";
inline constexpr std::string_view sharingNotSetUp =
    "Sharing builds is not set up in this copy of the app.";
inline constexpr std::string_view noKeyring = "No keyring is running, so the cookie was not saved";
inline constexpr std::string_view cookieNotSaved = "The cookie could not be saved.";
inline constexpr std::string_view serverNotSaved = "The server choice could not be saved.";
inline constexpr std::string_view runningAppNotAnswering =
    "The app is already open but did not answer in time, so nothing was passed on to it. Please "
    "wait until it answers, or close it, and then start again.";

inline constexpr std::array all{serverTimedOut,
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
                                runningAppNotAnswering};

}  // namespace problem_texts

}  // namespace lumvarro
