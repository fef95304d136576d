// The RAW window's image side with real widgets offscreen, synthetic
// exposures and a recording chain that inverts: the calculation round trip
// and busy state, the preview's zoom, drag and picks, the side areas and the
// exposure strip.

#include "app/shortcut_reader.h"
#include "engine/engine_init.h"
#include "engine/settings.h"
#include "gui/raw/raw_exposure_strip.h"
#include "gui/raw/raw_module_image.h"
#include "gui/raw/raw_side_areas.h"
#include "gui/raw/raw_windows.h"
#include "gui/widgets/colour_element.h"
#include "gui/widgets/slider.h"
#include "model/exposure_series.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// What the chain saw, and a gate that holds it so a test can act while a
// calculation runs.
struct SRawSideChainLog {
    // The chain runs in the calculation thread while the test reads the counter and sets the gate
    // from the GUI thread, hence the atomic types.
    std::atomic<int> iCalls{0};
    std::atomic<bool> bHold{false};
    // Guards Sizes, which the calculation thread appends to.
    std::mutex Mutex;
    std::vector<QSize> Sizes;
};
// The chain is a plain function without an object of its own, so its log has to be global. SetUp()
// resets it for each test.
SRawSideChainLog g_RawSideChain;

// Stands in for the real development and inverts each value, so results can be told from their
// source. For example 0x1000 becomes 0xEFFF, which shows as 0xEF in an 8-bit pixel.
void rawSideInvertingChain(CExposureSeries&, const SRawModuleData&, int width, int height, const uint16_t* source,
                           uint16_t* result)
{
    // The gate is checked before any work, so a held calculation has neither written a result nor
    // been counted. While bHold stays set the thread cannot end, so whoever closes the gate must
    // open it again.
    while (g_RawSideChain.bHold.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The product is formed in 64 bits, so a large picture cannot overflow the loop limit.
    for (int64_t i = 0; i < int64_t(width) * height * 3; ++i)
        result[i] = uint16_t(65535 - source[i]);
    {
        std::lock_guard<std::mutex> lock(g_RawSideChain.Mutex);
        g_RawSideChain.Sizes.push_back(QSize(width, height));
    }
    // The counter goes up last. A test that sees a certain count can rely on the results and the
    // size entries of those runs being written.
    ++g_RawSideChain.iCalls;
}

// The order of the members matters, because the tests fill them by position: {true} is a master,
// {false, true} a dark exposure, {false, false, true} a synthetic one and {} an ordinary one.
struct SRawSideExposure {
    bool bMaster = false;
    bool bDark = false;
    bool bSynthetic = false;
};

class RawImageSideTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The screen width is set anew for each test because one of them changes it, and the sizes
        // of the histogram and the thumbnails depend on it.
        MP_Init("", 2, 1920, 1080);
        g_RawSideChain.iCalls = 0;
        g_RawSideChain.bHold = false;
        g_RawSideChain.Sizes.clear();
        SetRawModuleChain(rawSideInvertingChain);
    }

    void TearDown() override
    {
        // The gate is opened before the wait, since a test that stopped early may have left it
        // closed and the thread would then hang until the time limit.
        g_RawSideChain.bHold = false;
        if (m_module && CRawModuleLabel::GetCalcThread())
            QTRY_VERIFY_WITH_TIMEOUT(!CRawModuleLabel::GetCalcThread(), 20000);
        // The window goes before the series whose exposures it shows, and the chain is taken away
        // only when no calculation can need it any more.
        m_module.reset();
        m_series.reset();
        SetRawModuleChain({});
    }

    // Exposures of 640 x 480 with previews of 320 x 240, every pixel
    // (0x1000, 0x8000, 0xF000); file names "exposure<i>.cr2".
    void MakeSeries(const std::vector<SRawSideExposure>& exposures)
    {
        // The old series goes first: its destructor clears the current series.
        m_series.reset();
        // Assigning without the reset above would build the new series first and destroy the old
        // one afterwards, so the old destructor would clear the entry of the new series.
        m_series = std::make_unique<CExposureSeries>();
        for (size_t i = 0; i < exposures.size(); ++i) {
            auto* e = new CExposure;
            // The four sizes have to be set before AllocateMemory(), which takes no arguments and
            // gets them from these members.
            e->m_iWidth = 640;
            e->m_iHeight = 480;
            e->m_iPreviewWidth = 320;
            e->m_iPreviewHeight = 240;
            // A failed assertion leaves only this function, not the test that called it.
            ASSERT_TRUE(e->AllocateMemory());
            for (int64_t p = 0; p < 640 * 480; ++p) {
                e->m_pRGB[p * 3] = 0x1000;
                e->m_pRGB[p * 3 + 1] = 0x8000;
                e->m_pRGB[p * 3 + 2] = 0xF000;
            }
            // Copying the first values is enough here because all pixels are equal. It is no
            // scaling: with a real picture it would take only the top rows, which is why the
            // screenshot test fills its previews itself.
            for (int64_t p = 0; p < 320 * 240 * 3; ++p)
                e->m_pPreviewRGB[p] = e->m_pRGB[p];
            e->m_strFileName = QString("exposure%1.cr2").arg(i);
            e->m_bMaster = exposures[i].bMaster;
            e->m_bDark = exposures[i].bDark;
            e->m_bSynthetic = exposures[i].bSynthetic;
            // If several exposures are marked as master, the last one becomes the master of the
            // series.
            if (e->m_bMaster)
                m_series->m_pMaster = e;
            m_series->m_vecExposures.append(e);
        }
    }

    // Needs MakeSeries() first, since Fill() builds the strip from the exposures. With show set to
    // false the window stays hidden, which is enough for tests that only read values or want to
    // resize it before it appears.
    CRawModule* MakeModule(bool show = true)
    {
        m_module = std::make_unique<CRawModule>(nullptr);
        m_module->resize(1600, 1000);
        m_module->GetExposureSeries()->Fill();
        if (show) {
            m_module->show();
            // A function that returns a value cannot use the asserting form, so a window that does
            // not appear is reported and the test goes on.
            EXPECT_TRUE(QTest::qWaitForWindowExposed(m_module.get()));
        }
        return m_module.get();
    }

    bool WaitIdle()
    {
        // Waiting this way keeps the event loop running, which the results need to reach the
        // widgets. Idle means only that no thread is running; a preview can still be pending at
        // that moment, so tests wait for that separately.
        return QTest::qWaitFor([] { return !CRawModuleLabel::GetCalcThread(); }, 20000);
    }

    // Runs the preview's calculation for the exposure and waits for its result.
    bool CalculatePreview(int exposureIndex)
    {
        CRawModuleImage* image = m_module->GetImage();
        image->Update(true, exposureIndex, &m_module->GetCurrentData());
        // Both waits are needed: the first for the thread, the second for the preview to have
        // taken over the result.
        return WaitIdle() && QTest::qWaitFor([image] { return !image->IsPending(); }, 5000);
    }

    static QColor PixelAt(const CRawModuleLabel* label, int x, int y)
    {
        // The position counts in pixels of the shown picture, not in widget coordinates, so the
        // frame and the zoom do not matter.
        return label->pixmap().toImage().pixelColor(x, y);
    }

    // The series is declared before the window, so even without TearDown() the window would be
    // destroyed first.
    std::unique_ptr<CExposureSeries> m_series;
    std::unique_ptr<CRawModule> m_module;
};

// A standalone preview of 606 x 406 (inner 600 x 400) showing a picture of
// the given size.
struct SRawSidePreview {
    // The data is declared before the widget that receives a pointer to it, so it is created
    // earlier and destroyed later.
    std::vector<uint16_t> Data;
    CRawModuleImage Image{nullptr};

    SRawSidePreview(int width, int height) : Data(size_t(width) * height * 3, 0x8000)
    {
        Image.resize(606, 406);
        Image.show();
        Image.ShowBuffer(SRawModuleBuffer{Data.data(), width, height});
        // The display rectangle is worked out on request, so the tests can read it at once without
        // waiting for a paint event.
        Image.UpdateDisplayRect();
    }
};

}  // namespace

TEST_F(RawImageSideTest, ARecalculationShowsTheInvertedPictureAndReportsFour)
{
    MakeSeries({{true}});
    CRawModule* module = MakeModule();
    CRawModuleImage* image = module->GetImage();
    QSignalSpy updates(image, &CRawModuleLabel::SigUpdate);

    image->Update(true, 0, &module->GetCurrentData());
    // The request is marked as pending at once, before any result can exist. The mark goes away
    // only after the result has reached the widget.
    EXPECT_TRUE(image->IsPending());
    ASSERT_TRUE(WaitIdle());
    QTRY_VERIFY(!image->IsPending());
    ASSERT_GE(updates.count(), 1);
    EXPECT_EQ(updates.last().at(0).toUInt(), 4u);
    EXPECT_FALSE(module->IsBusy());
    EXPECT_EQ(image->GetExposureIndex(), 0);
    EXPECT_EQ(image->pixmap().size(), QSize(640, 480));
    // The source values 0x1000, 0x8000 and 0xF000 are inverted to 0xEFFF, 0x7FFF and 0x0FFF, and
    // the upper bytes are what the pixel shows.
    EXPECT_EQ(PixelAt(image, 10, 10), QColor(0xEF, 0x7F, 0x0F));
    EXPECT_EQ(g_RawSideChain.iCalls.load(), 1);
}

TEST_F(RawImageSideTest, OneCalculationAtATimeAndTheBusyStateShieldsTheApplication)
{
    MakeSeries({{false}, {true}, {false}});
    CRawModule* module = MakeModule();
    CRawModuleImage* image = module->GetImage();
    CRawModuleExposureLabel* thumbnail = module->GetExposureSeries()->GetItem(0)->GetLabel();

    // A separate top-level window with no tie to the RAW window. If its button and its line edit
    // stay dead, the blocking works for the whole application.
    QWidget other;
    auto* button = new QPushButton("x", &other);
    auto* edit = new QLineEdit(&other);
    edit->move(0, 40);
    other.resize(200, 100);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    QSignalSpy clicks(button, &QPushButton::clicked);

    // A preview request while a thumbnail calculates waits for it.
    g_RawSideChain.bHold = true;
    thumbnail->Update(true, &module->GetCurrentData());
    ASSERT_TRUE(thumbnail->IsRunning());
    // The pointer is kept to show that the preview's request neither replaces the running thread
    // nor starts another.
    CRawModuleCalcThread* first = CRawModuleLabel::GetCalcThread();
    image->Update(true, 1, &module->GetCurrentData());
    EXPECT_TRUE(image->IsPending());
    EXPECT_FALSE(image->IsRunning());
    EXPECT_EQ(CRawModuleLabel::GetCalcThread(), first);

    // While busy: no click reaches a widget, keys are swallowed, the cursor forbids.
    EXPECT_TRUE(module->IsBusy());
    QTest::mouseClick(button, Qt::LeftButton);
    edit->setFocus();
    QTest::keyClicks(edit, "abc");
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_TRUE(edit->text().isEmpty());
    ASSERT_TRUE(QApplication::overrideCursor());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);

    // The thumbnail is shown, then the preview starts; a second preview
    // request while it runs starts nothing more.
    g_RawSideChain.bHold = false;
    // With the gate open the thumbnail finishes, and the waiting preview then starts by itself
    // without a further call from the test.
    QTRY_VERIFY(image->IsRunning());
    g_RawSideChain.bHold = true;
    CRawModuleCalcThread* previewThread = CRawModuleLabel::GetCalcThread();
    image->Update(true, 1, &module->GetCurrentData());
    EXPECT_EQ(CRawModuleLabel::GetCalcThread(), previewThread);
    g_RawSideChain.bHold = false;
    ASSERT_TRUE(WaitIdle());
    QTRY_VERIFY(!image->IsPending());
    // The thumbnail is calculated at 160 x 120, half the preview data in each direction, while the
    // large preview uses the full 640 x 480. The two sizes let the log tell the runs apart.
    EXPECT_EQ(thumbnail->pixmap().size(), QSize(160, 120));
    EXPECT_EQ(image->GetExposureIndex(), 1);
    {
        std::lock_guard<std::mutex> lock(g_RawSideChain.Mutex);
        ASSERT_GE(g_RawSideChain.Sizes.size(), 2u);
        EXPECT_EQ(g_RawSideChain.Sizes[0], QSize(160, 120));
        EXPECT_EQ(g_RawSideChain.Sizes[1], QSize(640, 480));
        // The absorbed request added no run of the preview.
        EXPECT_EQ(std::count(g_RawSideChain.Sizes.begin(), g_RawSideChain.Sizes.end(), QSize(640, 480)), 1);
    }

    // Free again: input arrives and the cursor is back.
    EXPECT_FALSE(module->IsBusy());
    EXPECT_FALSE(QApplication::overrideCursor());
    // The same click that was swallowed above now counts, which shows that the earlier zero came
    // from the busy state and not from a button that could not be hit.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(RawImageSideTest, AColourPickLetsOnlyThePreviewHaveTheMouseAndEscapeStillWorks)
{
    MakeSeries({{true}});
    CRawModule* module = MakeModule();
    CRawModuleImage* image = module->GetImage();
    ASSERT_TRUE(CalculatePreview(0));

    QWidget other;
    auto* button = new QPushButton("x", &other);
    other.resize(100, 50);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    QSignalSpy clicks(button, &QPushButton::clicked);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), module);
    QSignalSpy escapes(escape, &QShortcut::activated);
    QSignalSpy colours(image, &CRawModuleImage::SigSetColor);
    module->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(module));
    // One Escape before the pick proves that the window is active and the shortcut works. Without
    // this baseline a missing count later would not say why.
    QTest::keyClick(module, Qt::Key_Escape);
    ASSERT_EQ(escapes.count(), 1);

    image->OnPickColor(true);
    ASSERT_EQ(image->GetMode(), CRawModuleImage::eMODE_PICK_COLOR);
    EXPECT_TRUE(module->IsBusy());
    // An active pick already holds the busy state, and a second attempt to enter it is refused
    // instead of being stacked.
    EXPECT_FALSE(module->BeginBusy(nullptr));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 0);
    QTest::keyClick(module, Qt::Key_Escape);
    EXPECT_EQ(escapes.count(), 2);

    // The picture has a single colour, so the exact pixel under the centre does not matter for the
    // expected value.
    QTest::mouseClick(image, Qt::LeftButton, {}, image->rect().center());
    ASSERT_EQ(colours.count(), 1);
    EXPECT_EQ(colours.at(0).at(0).value<QColor>(), QColor(0xEF, 0x7F, 0x0F));

    // The picked colour goes through the group controls into the record and
    // starts one recalculation; once it is done nothing is filtered.
    EXPECT_EQ(image->GetMode(), CRawModuleImage::eMODE_NORMAL);
    // The pick itself starts a recalculation, so both the busy state and the thread have to be
    // gone before clicks on other widgets can be tried.
    ASSERT_TRUE(QTest::qWaitFor([module] { return !module->IsBusy() && !CRawModuleLabel::GetCalcThread(); }, 20000));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(RawImageSideTest, TheSpinnerWaitsHalfASecondAndThumbnailsDrawNoRing)
{
    MakeSeries({{true}});
    CRawModule* module = MakeModule();
    CRawModuleImage* image = module->GetImage();

    // No exposure at index 5: the preview stays pending and nothing runs.
    image->Update(true, 5, &module->GetCurrentData());
    ASSERT_TRUE(image->IsPending());
    EXPECT_TRUE(image->DelayTimer().isActive());
    // With the step timer stopped, only the direct calls below advance the spinner, which makes
    // its steps predictable.
    image->StepTimer().stop();
    image->OnProgressTimeout();
    EXPECT_FALSE(image->IsSpinnerVisible());
    EXPECT_EQ(image->GetSpinnerStep(), 0);
    // Stopping the delay timer has the effect of the half second having passed. As long as it was
    // active, the timeout left the spinner hidden and the step at 0.
    image->DelayTimer().stop();
    image->OnProgressTimeout();
    EXPECT_TRUE(image->IsSpinnerVisible());
    // The steps run backwards and wrap around: from 0 to 15, then 14.
    EXPECT_EQ(image->GetSpinnerStep(), 15);
    image->OnProgressTimeout();
    EXPECT_EQ(image->GetSpinnerStep(), 14);
    EXPECT_EQ(image->GetSpinnerRadius(), 40);
    EXPECT_EQ(image->GetSpinnerDotRadius(), 5);

    // An item of its own, outside the strip, lives on the stack here. The calculation started for
    // its label must therefore be over before the test returns, which the last wait ensures.
    CRawModuleExposure item(module->GetExposureSeries(), module);
    CRawModuleExposureLabel* thumbnail = item.GetLabel();
    EXPECT_EQ(thumbnail->GetSpinnerRadius(), 24);
    EXPECT_EQ(thumbnail->GetSpinnerDotRadius(), 3);
    g_RawSideChain.bHold = true;
    item.SetExposureIndex(0);
    item.show();
    thumbnail->StartCalculation(0, &module->GetCurrentData());
    ASSERT_TRUE(thumbnail->IsRunning());
    EXPECT_FALSE(thumbnail->DrawsProgressRing());
    g_RawSideChain.bHold = false;
    ASSERT_TRUE(WaitIdle());
}

TEST_F(RawImageSideTest, ZoomDragAndDoubleClick)
{
    {
        // Narrower than the view: a drag does not move it sideways.
        SRawSidePreview narrow(100, 1000);
        CRawModuleImage& image = narrow.Image;
        // Fitted into 600 x 400, the picture of 100 x 1000 is scaled by 0.4 to 40 x 400, so there
        // is no hidden part to the left or right that a drag could bring in.
        const QRectF before = image.GetDisplayRect();
        ASSERT_FALSE(before.isEmpty());
        QTest::mousePress(&image, Qt::LeftButton, {}, QPoint(303, 203));
        ASSERT_EQ(image.GetMode(), CRawModuleImage::eMODE_DRAG);
        // The pointer moves 40 pixels to the right and 10 down. Only the left edge is compared,
        // since the rule under test concerns the sideways direction.
        QTest::mouseMove(&image, QPoint(343, 213));
        QTest::mouseRelease(&image, Qt::LeftButton, {}, QPoint(343, 213));
        image.UpdateDisplayRect();
        EXPECT_EQ(image.GetDisplayRect().left(), before.left());
        EXPECT_EQ(image.GetMode(), CRawModuleImage::eMODE_NORMAL);
    }
    {
        SRawSidePreview wide(1200, 800);
        // The picture is twice as large as the inner area in both directions. The fitted view,
        // zoom 1, thus shows it at half size, and one-to-one is zoom 2.
        CRawModuleImage& image = wide.Image;
        EXPECT_EQ(image.GetDisplayRect(), QRectF(3, 3, 600, 400));
        // A double click on the fitted view: one image pixel per screen pixel
        // at the clicked point; a second returns to the fitted view.
        // A double click as the system sends it: press, release, double click, release.
        auto doubleClick = [&image](const QPoint& p) {
            QTest::mouseClick(&image, Qt::LeftButton, {}, p);
            QTest::mouseDClick(&image, Qt::LeftButton, {}, p);
            QTest::mouseRelease(&image, Qt::LeftButton, {}, p);
            image.UpdateDisplayRect();
        };
        doubleClick(QPoint(303, 203));
        EXPECT_FLOAT_EQ(image.GetZoom(), 2.0f);
        EXPECT_EQ(image.GetDisplayRect().size(), QSizeF(1200, 800));
        EXPECT_NEAR(image.GetCentre().x(), 0.5, 1e-3);
        EXPECT_NEAR(image.MapToImage(QPointF(303, 203)).x(), 0.5, 1e-3);
        doubleClick(QPoint(303, 203));
        EXPECT_FLOAT_EQ(image.GetZoom(), 1.0f);
        EXPECT_EQ(image.GetMode(), CRawModuleImage::eMODE_NORMAL);

        // Off-centre, the clicked point comes to the centre unless the edge stops it.
        doubleClick(QPoint(378, 153));
        // The click lies at (378 - 3) / 600 = 0.625 across and (153 - 3) / 400 = 0.375 down. At
        // zoom 2 half of the picture is visible, so centres from 0.25 to 0.75 are possible and the
        // edges do not interfere.
        EXPECT_NEAR(image.GetCentre().x(), 0.625, 1e-3);
        EXPECT_NEAR(image.GetCentre().y(), 0.375, 1e-3);
        image.SetZoom(1.0f);

        // Wheel steps stay within 1 and 10 x one-to-one (2 here) at 1,920.
        EXPECT_FLOAT_EQ(image.GetMaxZoom(), 20.0f);
        // 120 is one notch of a common mouse wheel and changes the zoom by the factor 1.1. The way
        // back is compared with a tolerance because of rounding.
        image.OnWheel(120);
        EXPECT_FLOAT_EQ(image.GetZoom(), 1.1f);
        image.OnWheel(-120);
        EXPECT_NEAR(image.GetZoom(), 1.0f, 1e-6);
        // A hundred steps are far more than needed, as 32 steps of 1.1 already pass 20. The zoom
        // has to stop exactly at the limit, in both directions.
        for (int i = 0; i < 100; ++i)
            image.OnZoomIn();
        EXPECT_FLOAT_EQ(image.GetZoom(), 20.0f);
        // The relative zoom runs up to 1, which stands for the maximum and not for the one-to-one
        // view.
        EXPECT_FLOAT_EQ(image.GetZoomRel(), 1.0f);
        for (int i = 0; i < 100; ++i)
            image.OnZoomOut();
        EXPECT_FLOAT_EQ(image.GetZoom(), 1.0f);
        EXPECT_TRUE(image.CanZoom());
        image.SetZoomRel(0.5f);
        EXPECT_NEAR(image.GetZoomRel(), 0.5f, 1e-5);
    }
}

TEST_F(RawImageSideTest, TheRightButtonShowsTheSourceUntilReleasedUnlessPending)
{
    MakeSeries({{true}});
    CRawModule* module = MakeModule();
    CRawModuleImage* image = module->GetImage();
    ASSERT_TRUE(CalculatePreview(0));
    const QPoint centre = image->rect().center();
    QTest::mousePress(image, Qt::RightButton, {}, centre);
    // While the button is down the pixel shows the upper bytes of the untouched source, 0x1000,
    // 0x8000 and 0xF000. After the release the inverted result is back.
    EXPECT_EQ(PixelAt(image, 1, 1), QColor(0x10, 0x80, 0xF0));
    QTest::mouseRelease(image, Qt::RightButton, {}, centre);
    EXPECT_EQ(PixelAt(image, 1, 1), QColor(0xEF, 0x7F, 0x0F));

    // Pending (the exposure index cannot run): the release leaves the source.
    image->Update(true, 7, &module->GetCurrentData());
    ASSERT_TRUE(image->IsPending());
    QTest::mousePress(image, Qt::RightButton, {}, centre);
    QTest::mouseRelease(image, Qt::RightButton, {}, centre);
    EXPECT_EQ(PixelAt(image, 1, 1), QColor(0x10, 0x80, 0xF0));
}

TEST_F(RawImageSideTest, PicksAndRotation)
{
    CRawModuleImage image(nullptr);
    image.resize(606, 406);
    QSignalSpy pick(&image, &CRawModuleImage::SigPickColor);
    QSignalSpy colour(&image, &CRawModuleImage::SigSetColor);
    // Without a picture a pick sends no signal at all, so it neither sets a colour nor ends the
    // pick mode.
    image.PickColorAt(QPointF(0.5, 0.5));
    EXPECT_EQ(pick.count(), 0);
    EXPECT_EQ(colour.count(), 0);
    QColor c(1, 2, 3);
    EXPECT_FALSE(image.GetPixelColor(c, QPointF(0.5, 0.5)));
    // On failure the colour passed in is overwritten with black, so a caller must check the return
    // value and cannot count on its old colour.
    EXPECT_EQ(c, QColor(0, 0, 0));

    std::vector<uint16_t> data(4 * 2 * 3, 0);
    data[3 * 3] = 0xFF00;  // the top right pixel is red
    image.ShowBuffer(SRawModuleBuffer{data.data(), 4, 2});
    // The position is relative to the picture: 0.99 of 4 columns falls into column 3 and 0.2 of 2
    // rows into row 0, which is the red pixel.
    image.PickColorAt(QPointF(0.99, 0.2));
    ASSERT_EQ(colour.count(), 1);
    EXPECT_EQ(colour.at(0).at(0).value<QColor>(), QColor(0xFF, 0, 0));
    ASSERT_EQ(pick.count(), 1);
    // A successful pick also reports false through this signal, which ends the pick mode.
    EXPECT_FALSE(pick.at(0).at(0).toBool());

    struct SCase {
        int iCurrent;
        double dAngle;
        int iExpected;
    };
    // The results count 60 units per degree and measure the distance to the nearest horizontal or
    // vertical axis: 2 degrees give 120, 92 give 120 and 178 give -120. The current rotation is
    // added, so 175 degrees, 5 short of the axis, turn 600 into 600 - 300 = 300.
    for (const SCase& t : {SCase{600, 175.0, 300}, SCase{0, 358.0, -120}, SCase{0, 2.0, 120}, SCase{0, 30.0, 1800},
                           SCase{0, 92.0, 120}, SCase{0, 178.0, -120}}) {
        image.RotatePick().iCurrent = t.iCurrent;
        // Moving the line away from the origin does not change its angle, so the result must not
        // depend on where it was drawn.
        image.RotatePick().Line = QLineF::fromPolar(100.0, t.dAngle).translated(300, 200);
        EXPECT_EQ(image.CalcRotation(), t.iExpected) << t.dAngle;
    }

    // Out of the slider's range the pick ends without a rotation.
    QSignalSpy rotate(&image, &CRawModuleImage::SigSetRotate);
    QSignalSpy pickRotate(&image, &CRawModuleImage::SigPickRotate);
    image.RotatePick() = CRawModuleImage::SRotatePick();
    image.RotatePick().iMax = 1200;
    // The first click only sets the starting point and moves the pick on to state 2. The second
    // click further down ends it.
    image.PickRotate(QPointF(10, 10));
    EXPECT_EQ(image.RotatePick().iState, 2);
    // The vertical coordinate grows downwards, so a rising line needs a smaller value. With 57.7
    // up on 100 across the angle is 30 degrees, or about 1800 units, which is beyond the limit of
    // 1200.
    image.RotatePick().Line.setP2(QPointF(110, 10 - 57.7));  // 30 degrees
    // The test fills in the new rotation and the range check by hand, because no mouse movement
    // takes place between the two clicks.
    image.RotatePick().iNew = image.CalcRotation();
    image.RotatePick().bInBounds = std::abs(image.RotatePick().iNew) <= image.RotatePick().iMax;
    image.PickRotate(QPointF(110, 10 - 57.7));
    EXPECT_EQ(rotate.count(), 0);
    ASSERT_EQ(pickRotate.count(), 1);
    EXPECT_FALSE(pickRotate.at(0).at(0).toBool());
}

TEST_F(RawImageSideTest, BrightnessRoundTripsThroughTheOptionsArea)
{
    MakeSeries({{true}});
    CRawModule* module = MakeModule(false);
    CRawModuleImage* image = module->GetImage();
    for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        image->SetBrightnessRel(t);
        // The options area takes the brightness from the preview only when it is told to update,
        // so the call has to come before the slider is read.
        module->GetOptionsAera()->UpdateOptions();
        EXPECT_NEAR(module->GetOptionsAera()->GetBrightnessSlider()->GetValueRel(), t, 1e-5f) << t;
    }
    image->SetBrightnessRel(0.5f);
    // The middle of the slider is the factor 1, which changes nothing. The overlay must then stay
    // identical to the last bit.
    EXPECT_FLOAT_EQ(image->GetBrightness(), 1.0f);
    // This is a reference to the preview's own overlay, so the assignment replaces the picture
    // that ApplyBrightness() works on.
    QImage& overlay = image->OverlayImage();
    overlay = QImage(4, 4, QImage::Format_ARGB32);
    overlay.fill(QColor(40, 90, 200, 128));
    const QImage before = overlay.copy();
    image->ApplyBrightness();
    EXPECT_EQ(overlay, before);
    image->SetBrightnessRel(1.0f);
    image->ApplyBrightness();
    EXPECT_GT(qRed(overlay.pixel(0, 0)), 40);
    // Only the colours get brighter. The transparency has to remain, or the overlay would cover
    // more of the picture.
    EXPECT_EQ(qAlpha(overlay.pixel(0, 0)), 128);
}

TEST_F(RawImageSideTest, InformationTexts)
{
    using Info = CRawModuleInformationAera;
    EXPECT_EQ(Info::ResolutionText(6000, 4000), "Resolution: 6000x4000 Pixel (24 MP)");
    EXPECT_EQ(Info::ResolutionText(1, 1), "Resolution: 1x1 Pixel (0 MP)");
    // 640 x 480 is 0.3072 million pixels and shows as 0.31, but 100 x 40 keeps its third decimal
    // place as 0.004. A fixed two places would turn that into 0.
    EXPECT_EQ(Info::ResolutionText(640, 480), "Resolution: 640x480 Pixel (0.31 MP)");
    EXPECT_EQ(Info::ResolutionText(100, 40), "Resolution: 100x40 Pixel (0.004 MP)");
    EXPECT_EQ(Info::ExposureTimeText(1.0f / 80.0f), "1/80 sec");
    // The lower part of the fraction is rounded, so 1235 becomes 1200, while 80 stays as it is. A
    // time of zero has no fraction and shows as dashes.
    EXPECT_EQ(Info::ExposureTimeText(1.0f / 1235.0f), "1/1200 sec");
    EXPECT_EQ(Info::ExposureTimeText(2.5f), "2.5 sec");
    EXPECT_EQ(Info::ExposureTimeText(0.0f), "---");
    // A trailing zero after the point is dropped, but other decimals are kept, as in 4.05. An
    // empty text gives dashes.
    EXPECT_EQ(Info::FocalLengthText("50.0 mm"), "50 mm");
    EXPECT_EQ(Info::FocalLengthText("4.05 mm"), "4.05 mm");
    EXPECT_EQ(Info::FocalLengthText(""), "---");
    EXPECT_EQ(Info::IsoText(0), "---");
    EXPECT_EQ(Info::IsoText(400), "ISO 400");

    MakeSeries({{true}});
    CExposure* master = m_series->GetMaster();
    master->m_strFNumber = "f/2.8";
    master->m_fExposureTime = 1.0f / 80.0f;
    master->m_strFocalLength = "50.0 mm";
    // An ISO value of 0 counts as unknown, so the fourth label is expected to show dashes while
    // the other three have real values.
    master->m_iISO = 0;
    CRawModule* module = MakeModule(false);
    module->GetInformationAera()->UpdateInfoField();
    EXPECT_EQ(module->GetInformationAera()->GetResolutionLabel()->text(), "Resolution: 640x480 Pixel (0.31 MP)");
    const QString expected[4] = {"f/2.8", "1/80 sec", "50 mm", "---"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(module->GetInformationAera()->GetDataLabel(i)->text(), expected[i]);
}

TEST_F(RawImageSideTest, LeavingThePreviewBlackensTheSwatch)
{
    MakeSeries({{true}});
    CRawModule* module = MakeModule();
    CRawModuleHistogrammAera* area = module->GetHistogrammAera();
    area->OnSetMouseColor(true, QColor(200, 10, 10));
    EXPECT_TRUE(area->GetSwatch()->isEnabled());
    EXPECT_EQ(area->GetSwatchColor(), QColor(200, 10, 10));
    QEvent leave(QEvent::Leave);
    // The event goes to the preview and not to the area under test, so the check covers the
    // connection between the two as well.
    QApplication::sendEvent(module->GetImage(), &leave);
    EXPECT_FALSE(area->GetSwatch()->isEnabled());
    EXPECT_EQ(area->GetSwatchColor(), QColor(0, 0, 0));
    EXPECT_FALSE(area->GetRgbElement()->isEnabled());
    EXPECT_FALSE(area->GetHslElement()->isEnabled());
    EXPECT_EQ(area->GetRgbElement()->GetColor(), QColor(0, 0, 0));
}

TEST_F(RawImageSideTest, HistogramAndThumbnailSizesFollowTheScreen)
{
    struct SCase {
        int iScreen;
        int iHistogram;
        QSize Thumbnail;
    };
    // The thumbnail height is three quarters of the width, rounded down: 210 gives 157, 260 gives
    // 195 and 310 gives 232. The histogram height is two fifths of its width, so 396 gives 158.
    for (const SCase& t : {SCase{1920, 396, {210, 157}}, SCase{2560, 444, {260, 195}}, SCase{3840, 490, {310, 232}}}) {
        // The widgets take their sizes from the screen width while they are constructed, so the
        // engine is set up anew before each pair is built.
        MP_Init("", 2, t.iScreen, 1080);
        CRawModuleHistogramm histogram(nullptr);
        EXPECT_EQ(histogram.GetHistogramWidth(), t.iHistogram) << t.iScreen;
        EXPECT_EQ(histogram.GetHistogramHeight(), histogram.GetHistogramWidth() * 2 / 5) << t.iScreen;
        CRawModuleExposure item(nullptr, nullptr);
        EXPECT_EQ(item.GetLabel()->size(), t.Thumbnail) << t.iScreen;
    }

    // A histogram is drawn only from a usable picture; clearing always shows
    // the empty diagram.
    MP_Init("", 2, 1920, 1080);
    CRawModuleHistogramm histogram(nullptr);
    // An empty buffer draws nothing, not even the empty diagram, so the label still has no picture
    // at all. ClearHistogram() below, in contrast, leaves a picture of full size without the
    // curve.
    histogram.ShowHistogram(SRawModuleBuffer());
    EXPECT_TRUE(histogram.pixmap().isNull());
    std::vector<uint16_t> grey(64 * 64 * 3, 0x8000);
    histogram.ShowHistogram(SRawModuleBuffer{grey.data(), 64, 64});
    ASSERT_EQ(histogram.pixmap().size(), QSize(396, 158));
    const QImage curves = histogram.pixmap().toImage();
    histogram.ClearHistogram();
    ASSERT_EQ(histogram.pixmap().size(), QSize(396, 158));
    EXPECT_NE(histogram.pixmap().toImage(), curves);
}

TEST_F(RawImageSideTest, TheStripHoldsUsableExposuresAndCalculatesVisibleThumbnails)
{
    // One usable exposure beside a dark and a synthetic one: a hidden strip
    // and no thumbnail calculated.
    MakeSeries({{false, true}, {true}, {false, false, true}});
    CRawModule* module = MakeModule();
    CRawModuleExposureSeries* strip = module->GetExposureSeries();
    EXPECT_EQ(strip->GetItemCount(), 1);
    EXPECT_FALSE(strip->isVisible());
    // The dark exposure at index 0 has no item, so item 0 of the strip stands for exposure 1. Item
    // index and exposure index are different numbers and must not be mixed up.
    EXPECT_EQ(strip->GetSelectedExposureIndex(), 1);
    module->OnUpdate(7);
    ASSERT_TRUE(WaitIdle());
    QTRY_VERIFY(!module->GetImage()->IsPending());
    EXPECT_EQ(g_RawSideChain.iCalls.load(), 1);
    EXPECT_EQ(module->GetImage()->GetExposureIndex(), 1);
    // The window must be gone before MakeSeries() replaces the exposures that it shows.
    m_module.reset();

    // Three usable: three items, the master captioned and selected, the
    // preview on its exposure; every thumbnail gets its turn.
    g_RawSideChain.iCalls = 0;
    MakeSeries({{false}, {false}, {true}});
    module = MakeModule();
    strip = module->GetExposureSeries();
    ASSERT_EQ(strip->GetItemCount(), 3);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(strip->GetSelectedIndex(), 2);
    EXPECT_TRUE(strip->GetItem(2)->GetCaption()->isVisible());
    EXPECT_EQ(strip->GetItem(2)->GetCaption()->text(), "Masterbild");
    EXPECT_FALSE(strip->GetItem(0)->GetCaption()->isVisible());
    EXPECT_EQ(strip->GetItem(0)->title(), "exposure0.cr2");
    EXPECT_EQ(strip->GetItem(0)->GetLabel()->size(), QSize(210, 157));
    module->OnUpdate(7);
    // Four runs are expected: the preview and one for each of the three thumbnails.
    QTRY_COMPARE_WITH_TIMEOUT(g_RawSideChain.iCalls.load(), 4, 20000);
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(module->GetImage()->GetExposureIndex(), 2);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(strip->GetItem(i)->GetLabel()->pixmap().isNull()) << i;

    // A click on the first item selects it and shows its exposure.
    QSignalSpy updates(strip, &CRawModuleExposureSeries::SigUpdate);
    strip->OnExposureClicked(0);
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates.at(0).at(0).toUInt(), 5u);
    ASSERT_TRUE(WaitIdle());
    QTRY_VERIFY(!module->GetImage()->IsPending());
    EXPECT_EQ(module->GetImage()->GetExposureIndex(), 0);
    // An index without an item is ignored and the selection stays where it was.
    strip->OnExposureClicked(9);
    EXPECT_EQ(strip->GetSelectedIndex(), 0);
}

// Writes raw_image_side.png into RAW_SCREENSHOT_DIR.
TEST_F(RawImageSideTest, DISABLED_Screenshot)
{
    MakeSeries({{false}, {true}, {false}});
    for (CExposure* e : m_series->m_vecExposures) {
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                uint16_t* p = e->m_pRGB + (int64_t(y) * 640 + x) * 3;
                // The factors keep the gradients within 16 bits: the largest values are 63900,
                // 62270 and 55900, so no channel wraps around inside the picture.
                p[0] = uint16_t(x * 100);
                p[1] = uint16_t(y * 130);
                p[2] = uint16_t((x + y) * 50);
            }
        }
        // The preview takes each second pixel in both directions, because 640 x 480 is twice 320 x
        // 240.
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x)
                for (int c = 0; c < 3; ++c)
                    e->m_pPreviewRGB[(int64_t(y) * 320 + x) * 3 + c] = e->m_pRGB[(int64_t(y * 2) * 640 + x * 2) * 3 + c];
    }
    m_series->GetMaster()->m_strFNumber = "f/2.8";
    m_series->GetMaster()->m_fExposureTime = 1.0f / 80.0f;
    m_series->GetMaster()->m_strFocalLength = "50.0 mm";
    m_series->GetMaster()->m_iISO = 200;
    CRawModule* module = MakeModule();
    module->GetHistogrammAera()->setExpanded(true);
    module->OnUpdate(7);
    QTRY_COMPARE_WITH_TIMEOUT(g_RawSideChain.iCalls.load(), 4, 20000);
    ASSERT_TRUE(WaitIdle());
    QTest::qWait(100);
    // Without the variable the picture goes to the system's folder for temporary files.
    const QString dir = qEnvironmentVariable("RAW_SCREENSHOT_DIR", QDir::tempPath());
    EXPECT_TRUE(module->grab().save(dir + "/raw_image_side.png"));
}

TEST_F(RawImageSideTest, TheShortcutGroupZoomsThePreview)
{
    const QString path = QDir::tempPath() + "/raw_side_shortcuts.ini";
    {
        // The block closes the settings object, whose destructor writes the file, before the
        // reader opens it.
        QSettings ini(path, QSettings::IniFormat);
        ini.setValue("RawModule/zoomIn", "Ctrl+I");
    }
    CShortcutReader reader(path);
    MakeSeries({{true}});
    CRawModule* module = MakeModule();
    // The cast chooses the overload that takes a pointer. A null reader must be accepted and leave
    // the preview without shortcuts.
    module->SetShortcuts(static_cast<CShortcutReader*>(nullptr));
    EXPECT_TRUE(module->GetImage()->findChildren<QShortcut*>().isEmpty());
    module->SetShortcuts(reader);
    const QList<QShortcut*> shortcuts = module->GetImage()->findChildren<QShortcut*>();
    ASSERT_EQ(shortcuts.size(), 1);  // "zoomOut" has no sequence
    EXPECT_EQ(shortcuts.first()->key(), QKeySequence("Ctrl+I"));

    ASSERT_TRUE(CalculatePreview(0));
    // The inner area becomes 320 x 240, half the picture in each direction, so the fitted view is
    // below one-to-one and leaves room to zoom in.
    module->GetImage()->resize(326, 246);  // smaller than the picture, so it can zoom
    // The signal is sent directly, so the test does not depend on the window having the keyboard
    // focus. One step brings the zoom from 1 to 1.1.
    emit shortcuts.first()->activated();
    EXPECT_FLOAT_EQ(module->GetImage()->GetZoom(), 1.1f);
}

TEST_F(RawImageSideTest, ScrollingGivesThumbnailsThatComeIntoViewTheirTurn)
{
    MakeSeries({{true}, {}, {}, {}, {}, {}, {}, {}});
    CRawModule* module = MakeModule(false);
    // The window is made low before it is shown. Eight thumbnails of 157 pixels need over 1200
    // pixels in height, so in a window of 600 some of them start out of view.
    module->resize(1600, 600);
    module->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(module));
    CRawModuleExposureSeries* strip = module->GetExposureSeries();
    ASSERT_EQ(strip->GetItemCount(), 8);
    module->OnUpdate(7);
    QTest::qWait(300);
    ASSERT_TRUE(WaitIdle());
    QTest::qWait(100);
    auto pendingCount = [strip] {
        int n = 0;
        for (int i = 0; i < strip->GetItemCount(); ++i)
            n += strip->GetItem(i)->GetLabel()->IsPending() ? 1 : 0;
        return n;
    };
    EXPECT_FALSE(strip->GetItem(0)->GetLabel()->IsPending());
    EXPECT_TRUE(strip->GetItem(7)->GetLabel()->IsPending());
    const int hidden = pendingCount();
    EXPECT_GT(hidden, 0);
    // One run belongs to the preview, and each thumbnail that is no longer pending accounts for
    // one more. If two of the eight were still waiting, there would be 1 + 8 - 2 = 7 runs.
    EXPECT_EQ(g_RawSideChain.iCalls.load(), 1 + 8 - hidden);

    strip->verticalScrollBar()->setValue(strip->verticalScrollBar()->maximum());
    QTRY_VERIFY_WITH_TIMEOUT(!strip->GetItem(7)->GetLabel()->IsPending(), 20000);
    ASSERT_TRUE(WaitIdle());
    // Fewer must be waiting than before, but not necessarily none: the jump to the end can pass
    // over thumbnails in the middle that were not in view.
    EXPECT_LT(pendingCount(), hidden);
}
