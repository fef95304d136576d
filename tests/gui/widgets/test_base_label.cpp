// The image-label bases: margin, inner rectangle, relative pointer position,
// pixmap rectangle, the themed border and background colours.

#include "engine/engine_init.h"
#include "gui/mainwindow/style_tokens.h"
#include "gui/widgets/base_label.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// The labels under test are built in each test. Only the engine start is shared: it runs once for
// the suite, so a test that depends on global theme state has to set that state itself.
class BaseLabel : public testing::Test
{
protected:
    static void SetUpTestSuite() { MP_Init("", 2, 1920, 1080); }

    // A label with no frame, so that its contents rectangle is its geometry.
    static void sized(QLabel& label, int width, int height)
    {
        label.setFrameStyle(QFrame::NoFrame);
        label.resize(width, height);
    }
};

}  // namespace

TEST_F(BaseLabel, InnerRectLeavesTheMarginOrNothing)
{
    GUI::CBaseLabel label(nullptr);
    sized(label, 21, 40);

    // Each side loses the margin, so 10 on a 21 x 40 label leaves 21 - 20 = 1 by 40 - 20 = 20, and
    // 2.5 leaves 16 by 35. At width 20 nothing is left, and the result is an empty rectangle at
    // the origin, not one placed at (10, 10).
    struct Case {
        float margin;
        int width;
        QRectF inner;
    } const cases[] = {
        {-3.0f, 21, QRectF(0, 0, 21, 40)},  // a negative margin counts as 0
        {0.0f, 21, QRectF(0, 0, 21, 40)},
        {10.0f, 20, QRectF(0, 0, 0, 0)},  // 20 is not more than twice the margin
        {10.0f, 21, QRectF(10, 10, 1, 20)},
        {2.5f, 21, QRectF(2.5, 2.5, 16, 35)},
    };
    for (const Case& c : cases) {
        label.resize(c.width, 40);
        label.SetMargin(c.margin);
        EXPECT_EQ(label.GetInnerRect(), c.inner) << c.margin << " on " << c.width;
    }

    GUI::iCBaseLabel integer(nullptr);
    sized(integer, 21, 40);
    integer.SetMargin(10);
    EXPECT_EQ(integer.GetInnerRect(), QRect(10, 10, 1, 20));
    integer.resize(20, 40);
    EXPECT_EQ(integer.GetInnerRect(), QRect());
    // The label is still 20 wide, where a margin of 10 left nothing. Getting the full 20 x 40 back
    // shows that the rectangle is worked out from the current margin and size.
    integer.SetMargin(-3);
    EXPECT_EQ(integer.GetInnerRect(), QRect(0, 0, 20, 40));
}

TEST_F(BaseLabel, RelativePositionIsClampedAndZeroOnAnEmptyLabel)
{
    GUI::CBaseLabel label(nullptr);
    sized(label, 100, 50);
    // 150 / 100 = 1.5 is cut to 1 and -5 / 50 = -0.1 is raised to 0.
    EXPECT_EQ(label.GetRelativePos(QPointF(150, -5)), QPointF(1, 0));
    EXPECT_EQ(label.GetRelativePos(QPoint(25, 10)), QPointF(0.25, 0.2));

    GUI::iCBaseLabel integer(nullptr);
    sized(integer, 100, 50);
    EXPECT_EQ(integer.GetRelativePos(QPoint(150, -5)), QPointF(1, 0));
    // The expected y is 0.2f because the integer label's result carries float precision. QPointF
    // compares doubles, and its tolerance is far too tight to take 0.2f for 0.2; 0.25 is exact in
    // both types.
    EXPECT_EQ(integer.GetRelativePos(QPoint(25, 10)), QPointF(0.25, 0.2f));

    // With no width or height there is nothing to divide by. The answer is then (0, 0), even for x
    // = 150, which the clamp would otherwise turn into 1.
    sized(label, 0, 0);
    sized(integer, 0, 0);
    EXPECT_EQ(label.GetRelativePos(QPointF(150, -5)), QPointF(0, 0));
    EXPECT_EQ(integer.GetRelativePos(QPoint(150, 5)), QPointF(0, 0));
}

TEST_F(BaseLabel, PixmapRectOnlyForAUsablePixmap)
{
    // The label is never resized here, so the 30 x 20 at the end can come only from the pixmap's
    // own size.
    GUI::CBaseLabel label(nullptr);
    EXPECT_EQ(label.GetPixmapRect(), QRectF(0, 0, 0, 0));
    label.setPixmap(QPixmap());
    EXPECT_EQ(label.GetPixmapRect(), QRectF(0, 0, 0, 0));
    QPixmap picture(30, 20);
    picture.fill(Qt::red);
    label.setPixmap(picture);
    EXPECT_EQ(label.GetPixmapRect(), QRectF(0, 0, 30, 20));
}

TEST_F(BaseLabel, BorderAndBackgroundFollowTheTheme)
{
    // The style state is global and this fixture does not reset it, so the test starts from the
    // defaults before it reads theme colours.
    GetStyleState() = SStyleState();
    GUI::CBaseLabel label(nullptr);
    sized(label, 8, 6);

    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // pixels are read.
        QPainter painter(&image);
        label.DrawBorder(&painter);
    }
    QColor border;
    ASSERT_TRUE(GUI::ColorFromStyleToken("STYLE_BORDERCOLOR", border));
    // Four corners and a point each on the bottom and left edges. On an 8 x 6 label the last
    // column is 7 and the last row 5, so a border drawn one pixel too wide or too high would miss
    // them.
    for (const QPoint& p : {QPoint(0, 0), QPoint(7, 0), QPoint(7, 5), QPoint(0, 5), QPoint(3, 5), QPoint(0, 3)})
        EXPECT_EQ(image.pixelColor(p), border) << p.x() << "," << p.y();
    EXPECT_EQ(image.pixelColor(3, 3), QColor(Qt::white));

    QColor background;
    ASSERT_TRUE(GUI::ColorFromStyleToken("STYLE_BACKGROUND", background));
    EXPECT_EQ(label.GetBackgroundColor(), background);
    EXPECT_NE(label.GetBackgroundColorPlus2(), background);
    // The expanded token is read as a hexadecimal number without alpha, while QColor::rgb()
    // reports an opaque colour with 0xFF on top, so those bits are added before comparing.
    EXPECT_EQ(label.GetBackgroundColorPlus2().rgb(), ExpandStyleTokens("STYLE_BACKGROUND+2").toUInt(nullptr, 16) | 0xFF000000u);

    // A token that does not expand to a hexadecimal number leaves the colour alone.
    QColor untouched(Qt::green);
    EXPECT_FALSE(GUI::ColorFromStyleToken("STYLE_NOSUCHCOLOR", untouched));
    EXPECT_EQ(untouched, QColor(Qt::green));
}

TEST_F(BaseLabel, BorderOfAnEmptyLabelDrawsNothing)
{
    GUI::CBaseLabel label(nullptr);
    sized(label, 0, 0);
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // A pen colour set by the caller makes it visible whether DrawBorder gives the painter
        // back as it found it.
        painter.setPen(Qt::red);
        label.DrawBorder(&painter);
        EXPECT_EQ(painter.pen().color(), QColor(Qt::red));  // restored
    }
    // The image is larger than the empty label, so a stray pixel from a rectangle of zero or
    // negative size would show up here.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(image.pixelColor(x, y), QColor(Qt::white));
}
