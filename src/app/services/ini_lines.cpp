#include "app/services/ini_lines.h"

#include <QFile>

namespace lumvarro {
namespace ini_lines {
namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isLineBreak(char c) {
  return c == '\n' || c == '\r';
}

// One line as QSettings splits an INI file: it starts at its first character that is no space;
// a backslash takes the character after it (a line break too, which continues the line), and
// line breaks, "=" and ";" inside double quotes belong to the value. A ";" that starts a line makes
// it a comment; one after the start ends the line's value.
struct Line {
  qsizetype start = 0;
  qsizetype end = 0;         // where the value ends: at a line break, a ";" or the file's end
  qsizetype equals = -1;     // the first "=" outside quotes
  qsizetype commentEnd = 0;  // past a comment that follows on the same line
};

std::optional<Line> nextLine(const QByteArray& data, qsizetype& pos) {
  const qsizetype size = data.size();
  Line line;
  line.start = pos;
  while (line.start < size && isSpace(data[line.start])) ++line.start;
  bool inQuotes = false;
  qsizetype i = line.start;
  while (i < size) {
    const char c = data[i++];
    if (c == '=') {
      if (!inQuotes && line.equals < 0) line.equals = i - 1;
    } else if (isLineBreak(c)) {
      if (i == line.start + 1) {
        ++line.start;
      } else if (!inQuotes) {
        --i;
        break;
      }
    } else if (c == '\\') {
      if (i < size) {
        const char escaped = data[i++];
        if (i < size &&
            ((escaped == '\n' && data[i] == '\r') || (escaped == '\r' && data[i] == '\n')))
          ++i;
      }
    } else if (c == '"') {
      inQuotes = !inQuotes;
    } else if (c == ';') {
      if (i == line.start + 1) {
        while (i < size && !isLineBreak(data[i])) ++i;
        while (i < size && isSpace(data[i])) ++i;
        line.start = i;
      } else if (!inQuotes) {
        --i;
        break;
      }
    }
  }
  pos = i;
  line.end = i;
  line.commentEnd = i;
  if (i < size && data[i] == ';')
    while (line.commentEnd < size && !isLineBreak(data[line.commentEnd])) ++line.commentEnd;
  if (line.end <= line.start) return std::nullopt;
  return line;
}

// A key as QSettings unescapes it: "%XX" and "%UXXXX" are characters, a backslash is "/".
QString unescapedKey(const QByteArray& escaped) {
  const QString decoded = QString::fromUtf8(escaped);
  QString key;
  qsizetype i = 0;
  while (i < decoded.size()) {
    const QChar c = decoded[i];
    if (c == u'\\') {
      key += u'/';
      ++i;
      continue;
    }
    if (c != u'%' || i == decoded.size() - 1) {
      key += c;
      ++i;
      continue;
    }
    qsizetype digits = i + 1;
    qsizetype count = 2;
    if (decoded[i + 1] == u'U') {
      ++digits;
      count = 4;
    }
    bool ok = false;
    const ushort code = digits + count > decoded.size()
                            ? 0
                            : QStringView(decoded).mid(digits, count).toUShort(&ok, 16);
    if (!ok) {
      key += u'%';
      ++i;
      continue;
    }
    key += QChar(code);
    i = digits + count;
  }
  return key;
}

}  // namespace
}  // namespace ini_lines

QList<QByteArray> iniValueLines(const QByteArray& file, QStringView key) {
  using namespace ini_lines;
  QList<QByteArray> values;
  qsizetype pos = file.startsWith("\xef\xbb\xbf") ? 3 : 0;
  bool topLevel = true;  // lines before any section header are in no section
  while (pos < file.size()) {
    const std::optional<Line> line = nextLine(file, pos);
    if (!line) continue;
    if (file[line->start] == '[') {
      qsizetype close = file.indexOf(']', line->start);
      if (close < 0 || close >= line->end) close = line->end;
      const QByteArray section = file.mid(line->start + 1, close - line->start - 1).trimmed();
      topLevel = section.compare("general", Qt::CaseInsensitive) == 0;
      continue;
    }
    if (!topLevel || line->equals < 0) continue;
    qsizetype keyEnd = line->equals;
    while (keyEnd > line->start && (file[keyEnd - 1] == ' ' || file[keyEnd - 1] == '\t')) --keyEnd;
    if (unescapedKey(file.mid(line->start, keyEnd - line->start)) != key) continue;
    values.append(file.mid(line->equals + 1, line->commentEnd - line->equals - 1));
  }
  return values;
}

std::optional<QList<QByteArray>> iniValueLinesIn(const QString& path, QStringView key) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return iniValueLines(file.readAll(), key);
}

}  // namespace lumvarro
