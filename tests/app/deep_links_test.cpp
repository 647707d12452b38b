/*
 * Checks which target a link is routed to, which signals DeepLinks emits for it, and how version
 * strings compare. Routing is tested through a plain function that returns the target and the
 * lowered link. One test changes state of the whole process, the character locale and LOCPATH, and
 * resets both before its expectations.
 */
#include "app/deep_links.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <clocale>

#include "app/version_number.h"

namespace lumvarro {
namespace {

TEST(DeepLinkRouter, RoutesByLowerCasedLink) {
  // A missing link and an empty one both give none. A further path part makes the widget link
  // unhandled, while a query after the import link does not. The İ is outside ASCII and stays as
  // it is, so that link does not match the widget one.
  const struct {
    std::optional<std::string_view> link;
    DeepLinkTarget target;
    std::string lowered;
  } cases[] = {
      {std::nullopt, DeepLinkTarget::none, ""},
      {"", DeepLinkTarget::none, ""},
      {"lumvarro://widget/open", DeepLinkTarget::widgetSetup, "lumvarro://widget/open"},
      {"LUMVARRO://Widget/OPEN", DeepLinkTarget::widgetSetup, "lumvarro://widget/open"},
      {"lumvarro://widget/open/x", DeepLinkTarget::unhandled, "lumvarro://widget/open/x"},
      {"brenwick://app/import?uid=123", DeepLinkTarget::profileImport,
       "brenwick://app/import?uid=123"},
      {"Brenwick://App/Import", DeepLinkTarget::profileImport, "brenwick://app/import"},
      {"https://example.com", DeepLinkTarget::unhandled, "https://example.com"},
      {"LUMVARRO://WİDGET/OPEN", DeepLinkTarget::unhandled, "lumvarro://wİdget/open"},
  };
  for (const auto& c : cases) {
    const DeepLinkRoute route = routeDeepLink(c.link);
    EXPECT_EQ(route.target, c.target) << c.link.value_or("(none)");
    EXPECT_EQ(route.link, c.lowered);
  }
}

// Builds a Turkish single-byte locale in a temporary folder; false where the tools are missing.
bool useTurkishLocale(const QTemporaryDir& dir) {
  const QString name = QStringLiteral("tr_TR.ISO-8859-9");
  QProcess localedef;
  localedef.start(QStringLiteral("localedef"),
                  {QStringLiteral("-i"), QStringLiteral("tr_TR"), QStringLiteral("-f"),
                   QStringLiteral("ISO-8859-9"), dir.filePath(name)});
  // Also false when localedef could not be started, so the caller skips its test.
  if (!localedef.waitForFinished(60000) || localedef.exitCode() != 0) return false;
  // Must come before setlocale, as the C library looks in this folder for the locale just built.
  qputenv("LOCPATH", dir.path().toLocal8Bit());
  return std::setlocale(LC_CTYPE, name.toLatin1().constData()) != nullptr;
}

TEST(DeepLinkRouter, LowerCasesAsciiOnlyWhateverTheLocale) {
  QTemporaryDir dir;
  if (!useTurkishLocale(dir)) GTEST_SKIP() << "no Turkish locale could be built";
  const DeepLinkRoute route = routeDeepLink("LUMVARRO://WIDGET/OPEN");
  std::setlocale(LC_CTYPE, "C");
  qunsetenv("LOCPATH");
  EXPECT_EQ(route.target, DeepLinkTarget::widgetSetup);
  EXPECT_EQ(route.link, "lumvarro://widget/open");
}

TEST(DeepLinks, CompanionLinkWithoutUidIsHandedOnUnchanged) {
  DeepLinks links;
  QSignalSpy widget(&links, &DeepLinks::widgetPageRequested);
  QSignalSpy import(&links, &DeepLinks::profileImportRequested);
  links.initUniLinks();  // nothing to listen to off iOS
  links.handleUniLink(QStringLiteral("brenwick://app/import"));
  links.handleUniLink(QStringLiteral("LUMVARRO://WIDGET/OPEN"));
  links.handleUniLink(std::nullopt);
  links.handleUniLink(QStringLiteral("other://x"));
  // Stops the test here unless there is exactly one signal, since the next line reads the first.
  // The null link and the one of another scheme must add to neither count.
  ASSERT_EQ(import.count(), 1);
  EXPECT_EQ(import[0][0].toString(), "brenwick://app/import");
  EXPECT_EQ(widget.count(), 1);
}

// Parts compare as numbers, not as text: 2.6 is older than 2.10 because 6 is less than 10. A
// malformed version gives no answer at all, which differs from false.
TEST(VersionNumber, ComparesDotSeparatedWholeNumbers) {
  EXPECT_EQ(isOlderVersion("2.6", "2.10"), true);
  EXPECT_EQ(isOlderVersion("2.6", "3.0"), true);
  EXPECT_EQ(isOlderVersion("2.6", "2.6"), false);
  EXPECT_EQ(isOlderVersion("2.6", "2.6.0"), false);
  EXPECT_EQ(isOlderVersion("2.10", "2.9"), false);
  EXPECT_EQ(isOlderVersion("3", "2.99"), false);
  for (const char* bad : {"", "2.", ".6", "2..6", "v2.6", "2.6b", "-1.0", "2,6"})
    EXPECT_EQ(isOlderVersion("2.6", bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace lumvarro
