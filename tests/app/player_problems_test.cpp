/*
 * Checks what a player gets to read when something fails. Failures of a request are mapped to a
 * Problem, each Problem has an English sentence in kProblemTexts, and showProblem puts the
 * translated sentence on a MessageHost. The tests cover the translations, the mapping and the
 * shown text in turn.
 */
#include "app/messages/player_problems.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "app/i18n/translated.h"
#include "app/i18n/translator.h"
#include "app/messages/message_host.h"
#include "app/record_texts.h"
#include "app/services/http_client.h"
#include "qstring_print.h"

namespace lumvarro {
namespace {

// English words left in a Chinese or Japanese sentence: runs of three or more Latin letters, but
// for the names a player needs as they stand.
bool holdsEnglish(QString text) {
  // The kept names go first, as the pattern below would otherwise match them; the removal is
  // case-sensitive.
  text.remove(QStringLiteral("Cookie"));
  text.remove(QStringLiteral("unreadablestates"));
  // Shorter runs pass, so two letters such as "OK" do not count as English.
  static const QRegularExpression latinWord(QStringLiteral("[A-Za-z]{3,}"));
  return latinWord.match(text).hasMatch();
}

TEST(PlayerProblems, EverySentenceIsWrittenInEachLanguage) {
  Translator tr;
  std::vector<std::string_view> sentences;
  for (const ProblemText& problem : kProblemTexts) sentences.push_back(problem.sentence);
  sentences.push_back(record_texts::savedBuildKeptAside);
  sentences.push_back(record_texts::autoSaveWorksAgain);
  for (const char* language : {"zh", "ja"}) {
    tr.setLanguage(QString::fromLatin1(language));
    for (const std::string_view english : sentences) {
      SCOPED_TRACE(std::string(language) + ": " + std::string(english));
      const QString shown = translated(tr, english);
      // A sentence equal to its English source counts as untranslated; the next check finds those
      // translated only in part.
      EXPECT_NE(shown.toStdString(), english);
      EXPECT_FALSE(holdsEnglish(shown)) << shown.toStdString();
    }
  }
}

// Pairs each listed failure with its own problem, so two kinds that share a sentence by mistake
// show up here.
TEST(PlayerProblems, ARequestWithoutAnAnswerIsToldByItsKind) {
  const struct {
    HttpFailure failure;
    Problem problem;
  } cases[] = {
      {HttpFailure::timedOut, Problem::serverTimedOut},
      {HttpFailure::tooLarge, Problem::answerTooLarge},
      {HttpFailure::redirected, Problem::requestRedirected},
      {HttpFailure::brokenOff, Problem::answerBrokeOff},
      {HttpFailure::unreachable, Problem::serverUnreachable},
  };
  for (const auto& c : cases) EXPECT_EQ(problemOf(c.failure), c.problem);
}

TEST(PlayerProblems, ThePlayerReadsTheSentenceAndNotTheDetail) {
  Translator tr;
  MessageHost host(tr);
  const QString detail = QStringLiteral("the profile service's answer is not JSON");
  tr.setLanguage(QStringLiteral("zh"));
  showProblem(host, tr, Problem::answerNotReadable, detail);
  // The whole text is compared, prefix included, so a detail appended to the sentence would fail.
  EXPECT_EQ(host.text(), QStringLiteral("错误：无法读取服务器的回应。"));
  tr.setLanguage(QStringLiteral("ja"));
  showProblem(host, tr, Problem::serverTimedOut,
              QStringLiteral("the server did not answer in time"));
  EXPECT_FALSE(holdsEnglish(host.text())) << host.text().toStdString();
  tr.setLanguage(QStringLiteral("en"));
  showProblem(host, tr, Problem::noKeyring, QStringLiteral("Failed to execute child process"));
  EXPECT_EQ(host.text(),
            QStringLiteral("Error: No keyring is running, so the cookie was not saved"));
}

}  // namespace
}  // namespace lumvarro
