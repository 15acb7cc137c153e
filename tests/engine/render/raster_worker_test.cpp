#include "engine/render/raster_worker.h"

#include <gtest/gtest.h>

namespace tarnholt {
namespace {

constexpr Pixel MARK{1, 2, 3, 4}, RED{255, 0, 0, 255};

// Half of them go before the others, the last is hurried, and they are taken last first: each is the picture that it
// asked for, whichever thread rasterised it.
TEST(RasterWorkerTest, EachOrderGivesItsOwnPictureWhicheverThreadTakesIt) {
    const std::string svg = R"(<svg viewBox="0 0 10 10"><rect width="10" height="10" fill="#f00"/></svg>)";
    const auto marked = [](Bitmap bitmap) {
        bitmap.At(0, 0) = MARK;
        return bitmap;
    };
    RasterWorker worker;
    std::vector<std::shared_ptr<RasterWorker::Order>> orders;
    for (int width = 1; width <= 40; ++width) orders.push_back(worker.Rasterise(svg, width, marked, width % 2 == 0));
    worker.Hurry(orders.back());

    for (int width = 40; width >= 1; --width) {
        const std::optional<Bitmap> bitmap = orders[width - 1]->Take();
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(bitmap->Size(), PixelSize(width, width));
        EXPECT_EQ(bitmap->At(0, 0), MARK);
        if (width > 1) {
            EXPECT_EQ(bitmap->At(width - 1, width - 1), RED);
        }
    }
    EXPECT_TRUE(orders.front()->IsDone());
}

}  // namespace
}  // namespace tarnholt
