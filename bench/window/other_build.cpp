/*
 * Brings our changes and those of another bench executable into the same flat rows and prints the
 * medians of both side by side. OtherBuild::playPass() starts that executable with an environment
 * that holds it to one pass and names a temporary file, then readChangeLines() parses the file and
 * the rows join those of earlier passes. changeLines() makes the same rows from our measurements
 * in memory, so mediansOf() treats both sides alike. A time that was not measured travels as -1
 * and becomes a dash when it is printed.
 */
#include "other_build.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "change_script.h"

namespace lumvarro::bench {
namespace {

double sum(const FrameTimes& t) {
  return t.guiCpuMs + t.renderCpuMs;
}

// A number in a per-change file: "-" (not measured) and what does not read as one are -1.
double number(const QByteArray& field) {
  bool ok = false;
  const double value = field.toDouble(&ok);
  return ok ? value : -1;
}

// Drops the negative marks first, so that a missing time does not pull the result down. An even
// count gives the lower of the two middle values: with 4 values the index is (4 - 1) / 2 = 1. With
// nothing left the result is -1 again.
double median(std::vector<double> values) {
  values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return v < 0; }),
               values.end());
  if (values.empty()) return -1;
  std::sort(values.begin(), values.end());
  return values[(values.size() - 1) / 2];
}

// Six characters wide either way, which keeps the columns in line for values up to 9999.9.
std::string cell(double value) {
  char text[16];
  if (value < 0) return "     -";
  std::snprintf(text, sizeof text, "%6.1f", value);
  return text;
}

// The count takes in changes without a frame, the medians rest on framed ones. cpu is the median
// of each change's GUI and render sum, which need not equal the gui median plus the render median.
struct Medians {
  int count = 0;
  double gui = -1, render = -1, cpu = -1, wall = -1, fairCpu = -1, fairWall = -1, bareCpu = -1,
         bareWall = -1;
};

Medians mediansOf(const std::vector<ChangeLine>& lines, const QString& row) {
  std::vector<double> gui, render, cpu, wall, fairCpu, fairWall, bareCpu, bareWall;
  Medians m;
  for (const ChangeLine& line : lines) {
    // A row's name is tried against the kind and the group alike, so one change can count both
    // under its kind and under its group.
    if (line.kind != row && line.group != row) continue;
    ++m.count;
    if (!line.framed) continue;
    gui.push_back(line.guiCpuMs);
    render.push_back(line.renderCpuMs);
    // An unmeasured GUI time must not enter the sum: -1 plus a render time of 3 would give 2,
    // which median() would take for a real time.
    cpu.push_back(line.guiCpuMs < 0 ? -1 : line.guiCpuMs + line.renderCpuMs);
    wall.push_back(line.wallMs);
    fairCpu.push_back(line.fairFloorCpuMs);
    fairWall.push_back(line.fairFloorWallMs);
    bareCpu.push_back(line.bareFloorCpuMs);
    bareWall.push_back(line.bareFloorWallMs);
  }
  m.gui = median(gui);
  m.render = median(render);
  m.cpu = median(cpu);
  m.wall = median(wall);
  m.fairCpu = median(fairCpu);
  m.fairWall = median(fairWall);
  m.bareCpu = median(bareCpu);
  m.bareWall = median(bareWall);
  return m;
}

}  // namespace

// Each set of times is copied only when its own frame came; otherwise the -1 defaults of
// ChangeLine stay and the medians pass over them.
std::vector<ChangeLine> changeLines(const ScriptRun& run) {
  std::vector<ChangeLine> lines;
  for (const ChangeMeasure& m : run.changes) {
    ChangeLine line{QString::fromUtf8(kindName(m.kind)), m.group, m.framed};
    if (m.framed) {
      line.guiCpuMs = m.frame.guiCpuMs;
      line.renderCpuMs = m.frame.renderCpuMs;
      line.wallMs = m.frame.wallMs;
    }
    if (m.fairFloorFramed) {
      line.fairFloorCpuMs = sum(m.fairFloor);
      line.fairFloorWallMs = m.fairFloor.wallMs;
    }
    if (m.floorFramed) {
      line.bareFloorCpuMs = sum(m.floor);
      line.bareFloorWallMs = m.floor.wallMs;
    }
    lines.push_back(line);
  }
  return lines;
}

std::vector<ChangeLine> readChangeLines(const QString& path) {
  QFile file(path);
  std::vector<ChangeLine> lines;
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return lines;
  const QList<QByteArray> rows = file.readAll().split('\n');
  if (rows.isEmpty()) return lines;
  // Columns by their names in the header: the two forms name them differently.
  QHash<QByteArray, int> column;
  const QList<QByteArray> header = rows.front().split('\t');
  for (int i = 0; i < header.size(); ++i) column.insert(header[i].trimmed(), i);
  // A column the header lacks and a row too short for it both give an empty field, which number()
  // turns into -1 and the comparisons with "1" into false.
  const auto field = [&column](const QList<QByteArray>& fields, const char* name) {
    const int at = column.value(name, -1);
    return at >= 0 && at < fields.size() ? fields[at].trimmed() : QByteArray();
  };
  // This form: "framed" and the per-thread times; the older one: "store_to_frame_ms" ("-" where
  // no frame came) and "floor_ms".
  const bool older = !column.contains("framed") && column.contains("store_to_frame_ms");
  for (qsizetype r = 1; r < rows.size(); ++r) {
    const QList<QByteArray> fields = rows[r].split('\t');
    // Passes over the empty piece that split() leaves after the file's last newline.
    if (fields.size() < 3) continue;
    ChangeLine line;
    line.kind = QString::fromUtf8(field(fields, "kind"));
    line.group = QString::fromUtf8(field(fields, "group"));
    if (older) {
      line.wallMs = number(field(fields, "store_to_frame_ms"));
      // The older form has no flag of its own, so it is derived from the time: "-" reads as -1 and
      // gives false. The CPU times keep their -1 and print as dashes.
      line.framed = line.wallMs >= 0;
      line.bareFloorWallMs = number(field(fields, "floor_ms"));
    } else {
      line.framed = field(fields, "framed") == "1";
      line.guiCpuMs = number(field(fields, "gui_cpu_ms"));
      line.renderCpuMs = number(field(fields, "render_cpu_ms"));
      line.wallMs = number(field(fields, "wall_ms"));
      // writeChanges() puts numbers in the floor columns even when the floor drew no frame, so
      // this flag decides whether they count, not the fields themselves.
      if (field(fields, "floor_framed") == "1") {
        line.bareFloorCpuMs = number(field(fields, "floor_gui_cpu_ms")) +
                              number(field(fields, "floor_render_cpu_ms"));
        line.bareFloorWallMs = number(field(fields, "floor_wall_ms"));
      }
      if (field(fields, "fair_floor_framed") == "1") {
        line.fairFloorCpuMs = number(field(fields, "fair_floor_gui_cpu_ms")) +
                              number(field(fields, "fair_floor_render_cpu_ms"));
        line.fairFloorWallMs = number(field(fields, "fair_floor_wall_ms"));
      }
    }
    lines.push_back(line);
  }
  return lines;
}

// Blocks until the child ends, for at most 60 minutes. Success is judged by whether rows came
// back; they must be read before returning, because the temporary directory and its file go with
// `dir`.
bool OtherBuild::playPass(bool followQuiet) {
  QTemporaryDir dir;
  const QString changesPath = dir.filePath(QStringLiteral("changes.tsv"));
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The child starts from our environment, so the variable that made us start it is taken out,
  // lest it look for another bench in turn.
  environment.remove(QStringLiteral("LUMVARRO_BENCH_OTHER_BENCH"));
  environment.insert(QStringLiteral("LUMVARRO_BENCH_PASS_ONLY"), QStringLiteral("1"));
  environment.insert(QStringLiteral("LUMVARRO_BENCH_QUICK"), QStringLiteral("1"));
  environment.insert(QStringLiteral("LUMVARRO_BENCH_STARTUPS"), QStringLiteral("0"));
  environment.insert(QStringLiteral("LUMVARRO_BENCH_FOLLOW_QUIET"),
                     followQuiet ? QStringLiteral("1") : QStringLiteral("0"));
  // Replaces a path meant for our own writeChanges(), so the two processes never share a file.
  environment.insert(QStringLiteral("LUMVARRO_BENCH_CHANGES"), changesPath);
  // An older bench chose the software renderer offscreen unless told a platform and a backend:
  // it is told this one's platform and the renderer Qt picks.
  if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QGuiApplication::platformName());
  if (!environment.contains(QStringLiteral("QT_QUICK_BACKEND")))
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("rhi"));
  QProcess child;
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // Tables the child prints would land amid ours; its errors still come through.
  child.setStandardOutputFile(QProcess::nullDevice());
  // An older bench runs its rows through Google Benchmark: the one that writes the file.
  child.start(bench_, {QStringLiteral("--benchmark_filter=ResidentMemory")});
  // This is also false when the child could not be started. The second wait lets a killed child
  // end before its QProcess object is destroyed.
  if (!child.waitForFinished(60 * 60 * 1000)) {
    child.kill();
    child.waitForFinished();
    return false;
  }
  std::vector<ChangeLine> lines = readChangeLines(changesPath);
  if (lines.empty()) return false;
  // Rows pile up over the passes, so the medians and the n column cover them together. A pass that
  // brought no rows is not counted in passes_.
  changes_.insert(changes_.end(), lines.begin(), lines.end());
  ++passes_;
  return true;
}

QString loadAverage() {
  QFile file(QStringLiteral("/proc/loadavg"));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return QStringLiteral("unknown");
  const QList<QByteArray> fields = file.readAll().split(' ');
  if (fields.size() < 3) return QStringLiteral("unknown");
  return QString::fromLatin1(fields[0] + ' ' + fields[1] + ' ' + fields[2]);
}

// Each build is set against the floors drawn in its own process. The cpu/fl columns divide one
// median by another, not change by change.
void printBesideOther(const ScriptRun& run, const OtherBuild& other, const QString& loadAtStart) {
  const std::vector<ChangeLine> ours = changeLines(run);
  std::printf(
      "\nThis build beside the other (%s), played in turn (a pass of ours, then one of its own in "
      "a process of its own): %d passes of ours, %d of the other; load average (1, 5, 15 min) "
      "%s at the start, %s at the end. ms, medians; '-': not told by the other's bench:\n",
      other.bench().toUtf8().constData(), run.passes, other.passes(),
      loadAtStart.toUtf8().constData(), loadAverage().toUtf8().constData());
  std::printf("%-18s | %-27s | %-27s | %-13s | %-13s | %-13s | %-13s | %s\n", "kind",
              "this n GUI render wall", "other n GUI render wall", "fair fl this", "fair fl other",
              "bare fl this", "bare fl other", "cpu/fl this, other");
  QStringList rows;
  for (const ChangeKind kind : kChangeKinds) rows.append(QString::fromUtf8(kindName(kind)));
  rows << QStringLiteral("level") << QStringLiteral("character_first")
       << QStringLiteral("character_revisit") << QStringLiteral("language_first")
       << QStringLiteral("language_again");
  for (const QString& row : rows) {
    const Medians a = mediansOf(ours, row), b = mediansOf(other.changes(), row);
    // A row stays when either side has changes for it; the side without any shows a count of 0 and
    // dashes.
    if (a.count == 0 && b.count == 0) continue;
    // A floor of 0 or an unmeasured one cannot be divided by and gives a dash; 12 ms over a floor
    // of 8 ms prints as 1.50.
    const auto ratio = [](double cpu, double floor) {
      char text[16];
      if (cpu < 0 || floor <= 0) return std::string("    -");
      std::snprintf(text, sizeof text, "%5.2f", cpu / floor);
      return std::string(text);
    };
    std::printf("%-18s | %4d %s %s %s | %4d %s %s %s | %s %s | %s %s | %s %s | %s %s | %s %s\n",
                row.toUtf8().constData(), a.count, cell(a.gui).c_str(), cell(a.render).c_str(),
                cell(a.wall).c_str(), b.count, cell(b.gui).c_str(), cell(b.render).c_str(),
                cell(b.wall).c_str(), cell(a.fairCpu).c_str(), cell(a.fairWall).c_str(),
                cell(b.fairCpu).c_str(), cell(b.fairWall).c_str(), cell(a.bareCpu).c_str(),
                cell(a.bareWall).c_str(), cell(b.bareCpu).c_str(), cell(b.bareWall).c_str(),
                ratio(a.cpu, a.fairCpu).c_str(), ratio(b.cpu, b.fairCpu).c_str());
  }
  std::printf(
      "GUI, render: the threads' CPU, wall: the store to the swap, as in the table above; fair "
      "fl, bare fl: the floors' GUI+render cpu and wall, each build's own; cpu/fl: GUI+render "
      "over the fair floor's.\n");
}

}  // namespace lumvarro::bench
