/*
 * Checks iniValueLines against QSettings. INI bytes written by hand, and one file that QSettings
 * writes itself, are searched for one key, and the raw text after each equals sign is compared
 * byte for byte. The last text found then goes into a file of one line, and QSettings must read
 * the same value from it as from the original. Both readings pass through settingsValue, which
 * overwrites one file in the temporary directory.
 */
#include "app/services/ini_lines.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLineF>
#include <QSettings>
#include <QTemporaryDir>

#include "qstring_print.h"

namespace lumvarro::testing {
namespace {

const QString kKey = QStringLiteral("savedstate");

QByteArray fileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The value QSettings reads under `kKey` from a file holding `bytes`.
QVariant settingsValue(const QTemporaryDir& dir, const QByteArray& bytes) {
  const QString path = dir.filePath(QStringLiteral("read.ini"));
  QFile file(path);
  file.open(QIODevice::WriteOnly | QIODevice::Truncate);
  file.write(bytes);
  file.close();
  return QSettings(path, QSettings::IniFormat).value(kKey);
}

// Every form in which a file may hold the key: each line is found as it stands, and read alone
// after the key, it is the very value QSettings reads from the whole file.
TEST(IniLines, EveryLineOfAKeyIsFoundAsItStands) {
  QTemporaryDir dir;
  const QString variantFile = dir.filePath(QStringLiteral("variant.ini"));
  // The unnamed QSettings is destroyed at the end of this statement, which writes the file, so the
  // next line can read it.
  QSettings(variantFile, QSettings::IniFormat).setValue(kKey, QLineF(0, 0, 1, 1));
  const QByteArray variant = fileBytes(variantFile);
  ASSERT_TRUE(variant.contains("savedstate=@Variant(\\0\\0\\0"));
  // The values are raw bytes, with quotes, leading spaces and comments kept but without the line
  // end; hence chopped(1) on the typed value.
  const struct {
    const char* form;
    QByteArray file;
    QList<QByteArray> values;
  } cases[] = {
      {"a quoted text",
       "[General]\nsavedstate=\"{\\\"a\\\":1, \\\"b\\\":2}\"\n",
       {"\"{\\\"a\\\":1, \\\"b\\\":2}\""}},
      {"a typed value", variant, {variant.mid(variant.indexOf('=') + 1).chopped(1)}},
      {"an unquoted list",
       "savedstate={\"character\":\"hutao\",\"level\":90}\nx=1\n",
       {"{\"character\":\"hutao\",\"level\":90}"}},
      {"bytes", "savedstate=@ByteArray(not a build)\n", {"@ByteArray(not a build)"}},
      {"CRLF line ends", "[General]\r\nx=1\r\nsavedstate=\"{}x\"\r\ny=2\r\n", {"\"{}x\""}},
      {"continued lines", "savedstate=\"{\\\"a\\\":\\\n  1}\"\ny=2\n", {"\"{\\\"a\\\":\\\n  1}\""}},
      {"a quoted line break", "savedstate=\"{\n}\"\ny=2\n", {"\"{\n}\""}},
      {"spaces and a comment", "  savedstate =  x ;note\ny=2\n", {"  x ;note"}},
      {"under [general]", "[other]\nsavedstate=no\n[general]\nsavedstate=yes\n", {"yes"}},
      {"an escaped key", "%73avedstat%U0065=yes\n", {"yes"}},
      {"two lines", "savedstate=first\nx=1\nsavedstate=second\n", {"first", "second"}},
      {"after a byte order mark", "\xef\xbb\xbfsavedstate=yes", {"yes"}},
      {"in another section only", "[group]\nsavedstate=no\n;savedstate=no\n", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    const QList<QByteArray> values = iniValueLines(c.file, kKey);
    EXPECT_EQ(values, c.values);
    if (values.isEmpty()) continue;
    // Where the key stands twice, the last line is the one QSettings keeps: second, not first.
    EXPECT_EQ(settingsValue(dir, "savedstate=" + values.last() + "\n"), settingsValue(dir, c.file));
  }
}

}  // namespace
}  // namespace lumvarro::testing
