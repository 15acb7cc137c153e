#include "engine/platform/platform.h"
#include "services/analytics/analytics_controller.h"
#include "services/stand_ins/analytics_stand_in.h"
#include "services/store_front/in_app_review_controller.h"
#include "services/store_front/share_service.h"
#include "services_test.h"

namespace tarnholt {
namespace {

using AnalyticsTest = ServicesTest;
using StoreFrontTest = ServicesTest;

TEST_F(AnalyticsTest, EventsReachBothBackEndsExceptInDevelopment) {
    environment = Data::ENVIRONMENT::DEVELOPMENT;
    Launch();
    AnalyticsController::Track("Mission_1");

    environment = Data::ENVIRONMENT::STAGING;
    Launch();
    AnalyticsController::Track("Mission_2");
    // Both launches write to the same data folder, so a line from the development run would still
    // be here. The exact comparison therefore also shows that Mission_1 was not written.
    EXPECT_EQ(ReadDataFile(AnalyticsStandIn::FILE_NAME),
              "2025-01-01T12:00:00Z engine Mission_2\n2025-01-01T12:00:00Z service_set Mission_2\n");
}

TEST_F(AnalyticsTest, TheFileStaysBoundedAndKeepsTheNewestWholeLines) {
    Launch();
    // The number at the end of each name tells which events survived. The file must begin with a
    // date, so trimming may not leave half a line at the front.
    for (int i = 0; i < 400; ++i) AnalyticsController::Track(std::string(1000, 'x') + std::to_string(i));
    const std::string file = ReadDataFile(AnalyticsStandIn::FILE_NAME);
    EXPECT_LE(file.size(), AnalyticsStandIn::MAX_FILE_BYTES);
    EXPECT_TRUE(file.starts_with("2025-") && file.ends_with("x399\n"));
}

TEST_F(StoreFrontTest, TheReviewFlowRunsOnceAtATime) {
    Launch();
    for (int round = 0; round < 2; ++round) {
        InAppReviewController::instance->ShowRequestReview();
        // This request comes while the first flow is running. One tap must leave no card behind,
        // and the second round shows that the flow can start again.
        InAppReviewController::instance->ShowRequestReview();
        Wait(0.5);
        TapOn("DoneButton");
        EXPECT_FALSE(IsShown("ReviewCard"));
    }
}

TEST_F(StoreFrontTest, SharingCopiesTheTextAndSaysSoForAWhile) {
    Launch();
    ShareService::instance->Share({.text = "Play this"});
    EXPECT_EQ(Platform::instance->GetClipboard(), "Play this");
    EXPECT_TRUE(IsShown("ShareNote"));
    EXPECT_TRUE(WaitUntil([this] { return !IsShown("ShareNote"); }, 5));
}

}  // namespace
}  // namespace tarnholt
