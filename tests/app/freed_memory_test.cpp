// The freed memory's release: the script engine's collection, which walks every
// object it holds, runs at the quiet moment after a switch of character or
// language only, once however many redraws came before it; a redraw that
// changed figures alone returns the freed pages without it.
// The window's frames put the moment off while they go on, and the pages freed
// between quiet moments stay for the next frames until then.

#include "app/memory/freed_memory.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstring>
#include <memory>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace lumvarro {
namespace {

// Runs the event loop until the release's quiet interval (none here) has
// passed.
void quietMoment() {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 20) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

TEST(FreedMemoryRelease, CollectsOnlyAfterAnotherCharacterOrLanguage) {
  FreedMemoryRelease release(nullptr, 0);
  int collections = 0;
  release.freeFirst([&collections] { ++collections; });

  struct Redraw {
    const char* character;
    const char* language;
    int collectionsAfter;
  };
  const Redraw redraws[] = {
      {"hutao", "en", 1},  // the first redraw shows the window's first objects
      {"hutao", "en", 1},  // figures only
      {"ayaka", "en", 2},  // another character
      {"ayaka", "ja", 3},  // another language
      {"ayaka", "ja", 3},  // figures only
      {"hutao", "ja", 4},  // another character
      {"hutao", "zh", 5}, {"hutao", "en", 6}, {"hutao", "ja", 7},
  };
  for (const Redraw& redraw : redraws) {
    release.afterRedraw(redraw.character, QString::fromLatin1(redraw.language));
    quietMoment();
    EXPECT_EQ(collections, redraw.collectionsAfter) << redraw.character << ' ' << redraw.language;
  }
}

TEST(FreedMemoryRelease, RedrawsBeforeTheQuietMomentCollectOnce) {
  FreedMemoryRelease release(nullptr, 0);
  int collections = 0;
  release.freeFirst([&collections] { ++collections; });
  release.afterRedraw("hutao", QStringLiteral("en"));
  release.afterRedraw("ayaka", QStringLiteral("en"));
  release.afterRedraw("ayaka", QStringLiteral("en"));
  quietMoment();
  EXPECT_EQ(collections, 1);
}

// A change's bars move for half a second: the release waits for its last frame,
// and frames with no release to come schedule none.
TEST(FreedMemoryRelease, WaitsUntilTheWindowStopsDrawing) {
  constexpr int kQuietMs = 150;  // well above a loaded machine's pauses between frames
  FreedMemoryRelease release(nullptr, kQuietMs);
  int collections = 0;
  release.freeFirst([&collections] { ++collections; });
  QElapsedTimer clock;
  clock.start();
  release.afterRedraw("hutao", QStringLiteral("en"));
  qint64 lastFrameMs = 0;
  while (clock.elapsed() < 4 * kQuietMs) {
    if (clock.elapsed() >= lastFrameMs + 10) {
      release.frameDrawn();
      lastFrameMs = clock.elapsed();
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  EXPECT_EQ(collections, 0) << "released while the window was drawing";
  while (collections == 0 && clock.elapsed() < lastFrameMs + 20 * kQuietMs)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  EXPECT_EQ(collections, 1);
  // A coarse timer may fire up to 5 % early.
  EXPECT_GE(clock.elapsed(), lastFrameMs + kQuietMs * 95 / 100 - 2);

  release.afterRedraw("ayaka", QStringLiteral("en"));
  QElapsedTimer idle;
  idle.start();
  while (idle.elapsed() < 3 * kQuietMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  const int settled = collections;
  release.frameDrawn();  // a frame with no redraw before it
  idle.restart();
  while (idle.elapsed() < 3 * kQuietMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  EXPECT_EQ(collections, settled);
}

#if defined(__GLIBC__)
// A frame's buffers, freed at its end, stay in the heap for the next frame instead of going back
// to the system and being faulted in again; the quiet moment returns them.
TEST(FreedMemoryRelease, KeepsFreedPagesUntilTheQuietMoment) {
  const FreedMemoryRelease release(nullptr, 0);
  // Blocks below the size the C library maps on its own, at the main heap's top, as a
  // renderer's per-frame blocks are.
  constexpr std::size_t kBlock = 64 * 1024;
  constexpr int kBlocks = 128;  // 8 MB
  std::vector<std::unique_ptr<char[]>> frame;
  for (int i = 0; i < kBlocks; ++i) {
    frame.push_back(std::make_unique<char[]>(kBlock));
    std::memset(frame.back().get(), 1, kBlock);
  }
  const std::size_t held = mallinfo2().arena;
  while (!frame.empty()) frame.pop_back();  // the last block, at the top, first
  EXPECT_EQ(mallinfo2().arena, held) << "freed pages went back at the free";
  releaseFreedMemory();
  EXPECT_LE(mallinfo2().arena + kBlocks / 2 * kBlock, held) << "the release returned nothing";
}
#endif

}  // namespace
}  // namespace lumvarro
