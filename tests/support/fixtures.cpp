/*
 * Shuts the game down before the log is checked, so that errors logged during shutdown count too.
 */
#include "support/fixtures.h"

namespace support {

void AppTest::TearDown() {
    driver.Shutdown();
    EXPECT_THAT(driver.TakeErrors(), testing::IsEmpty()) << "the game logged errors";
}

}  // namespace support
