#include "app/logging.h"

#include <gtest/gtest.h>

namespace lumvarro {
namespace {

// The console keeps warnings and errors; the step-by-step trail is off unless asked for.
TEST(Logging, EverySubjectShowsWarningsAndHidesItsTrailByDefault) {
  for (const QLoggingCategory* category : {&lcRecord(), &lcNetwork(), &lcLinks(), &lcImport(),
                                           &lcCard(), &lcPages(), &lcScreen(), &lcPlatform()}) {
    SCOPED_TRACE(category->categoryName());
    EXPECT_TRUE(QByteArrayView(category->categoryName()).startsWith("lumvarro."));
    EXPECT_FALSE(category->isDebugEnabled());
    EXPECT_FALSE(category->isInfoEnabled());
    EXPECT_TRUE(category->isWarningEnabled());
    EXPECT_TRUE(category->isCriticalEnabled());
  }
}

}  // namespace
}  // namespace lumvarro
