// The EXIF dock with metadata tables filled by the test: which groups show,
// their heights by rows and folding, the content size, a show after the
// exposure is gone, and the map address handed to the desktop.

#include "engine/engine_init.h"
#include "engine/settings.h"
#include "gui/docks/exif/exif_dock.h"
#include "gui/widgets/collapsible.h"
#include "model/exposure.h"
#include "tests/gui/docks/info/desktop_url_catcher.h"
#include "tests/gui/docks/one_image_series.h"

#include <QDesktopServices>
#include <QPushButton>
#include <QScrollArea>
#include <QUrl>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The opening row tags alternate in case, upper for even n and lower for odd, so counting them
// gives 3 for rows(3) only if case is ignored.
QString rows(int count)
{
    QString html = "<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">";
    for (int n = 0; n < count; ++n)
        html += QString(n % 2 ? "<tr>" : "<TR>") + "<TD width=\"125\">Key</TD><TD width=\"200\">Value</TD>"
                                                   "<TD width=\"200\">&nbsp;</TD></TR>";
    return html + "</table>";
}

// Pairs a dock with an exposure that has no image behind it: the tests fill its title and table
// maps by hand and pass it in with SetExifData().
class ExifDockTest : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_Init("", 2, 1920, 1080);
        dock = std::make_unique<HDRExifDockwidget>("Exif-Informationen", nullptr, Qt::WindowFlags());
        exposure = std::make_unique<CExposure>();
        exposure->m_strFileName = "IMG_0042.jpg";
        exposure->m_bExifRead = true;
    }

    QWidget* Content() const { return dock->findChild<QScrollArea*>()->widget(); }

    // Members are destroyed in reverse order, so the dock outlives the exposure it was given and
    // must not touch it while closing down.
    std::unique_ptr<HDRExifDockwidget> dock;
    std::unique_ptr<CExposure> exposure;
};

TEST_F(ExifDockTest, ImageWithoutMetadataHidesEveryGroup)
{
    dock->SetExifData(exposure.get());
    EXPECT_EQ(dock->windowTitle(), "Exif-Informationen: IMG_0042.jpg");
    for (HDRCollapsible* group : dock->m_pGroups)
        EXPECT_TRUE(group->isHidden());
    EXPECT_EQ(Content()->height(), 50);
}

TEST_F(ExifDockTest, GroupsSizeByRowsAndFolding)
{
    const int before = Content()->height();
    dock->resizeContent();
    EXPECT_EQ(Content()->height(), before);

    // Key n belongs to groups[n - 1]: 1 fills the first group, 3 the third, and the missing 2
    // leaves the second hidden. Key 0 adds nothing to the heights below.
    exposure->m_mapExifTitle = {{0, "Comments"}, {1, "Exif - main info"}, {3, "Exif GPS"}};
    exposure->m_mapExifTable = {{0, rows(3)}, {1, rows(4)}, {3, rows(2)}};
    dock->SetExifData(exposure.get());

    HDRCollapsible* const* groups = dock->m_pGroups;
    EXPECT_FALSE(groups[0]->isHidden());
    EXPECT_TRUE(groups[1]->isHidden());
    EXPECT_FALSE(groups[2]->isHidden());
    // Four rows give 135 here and two rows give 101 below, which fits 67 pixels plus 17 a row. The
    // folded third group takes 50.
    EXPECT_EQ(groups[0]->height(), 135);
    EXPECT_EQ(groups[2]->height(), 50);
    // The height is the 50 pixels of the empty content plus the shown groups: 50 + 135 + 50 = 235.
    EXPECT_EQ(Content()->size(), QSize(600, 235));

    // Unfolding resizes the content without a call to resizeContent(): 50 + 135 + 101 = 286.
    groups[2]->setExpanded(true);
    EXPECT_EQ(groups[2]->height(), 101);
    EXPECT_EQ(Content()->height(), 286);
}

TEST_F(ExifDockTest, ShowAfterResetReadsNothingOfTheGoneExposure)
{
    exposure->m_mapExifTitle = {{1, "Exif - main info"}, {2, "Exif - advanced info"}};
    exposure->m_mapExifTable = {{1, rows(4)}, {2, rows(6)}};
    dock->SetExifData(exposure.get());
    dock->m_pGroups[2]->setExpanded(true);
    const QSize before = Content()->size();

    dock->ResetGroups();
    EXPECT_TRUE(dock->m_pGroups[0]->isExpanded());
    EXPECT_TRUE(dock->m_pGroups[1]->isExpanded());
    EXPECT_FALSE(dock->m_pGroups[2]->isExpanded());
    // The pointer given to SetExifData() dangles from here on, so show() and resizeContent() may
    // use only what the dock has kept itself.
    exposure.reset();

    dock->show();
    dock->resizeContent();
    EXPECT_EQ(Content()->size(), before);
    EXPECT_TRUE(dock->m_pGPSButton->isHidden());
}

TEST(ExifDockMap, AddressesSignTheSouthAndTheWest)
{
    MP_Init("", 2, 1920, 1080);
    // SetExifData() is not called in this test: the click has to find the exposure through the
    // document series, which is declared first so that it outlives the dock.
    auto series = oneImageSeries();
    CExposure* exposure = series->GetExposure(0);
    HDRExifDockwidget dock("Exif-Informationen", nullptr, Qt::WindowFlags());
    DesktopUrlCatcher catcher;
    const QString base = HDRExifDockwidget::MapBaseAddress();
    ASSERT_FALSE(base.isEmpty());

    const struct {
        const char* latitudeRef;
        const char* longitudeRef;
        const char* latitudeSign;
        const char* longitudeSign;
    } cases[] = {{"S", "W", "-", "-"}, {"N", "E", "", ""}, {"S", "E", "-", ""}};
    const int debug = MP_UI_GetDebugOutput();
    MP_UI_SetDebugOutput(1);
    for (const auto& c : cases) {
        exposure->SetGPS(c.latitudeRef, c.longitudeRef, "33:51:35.90", "151:12:40.50");
        catcher.opened.clear();
        testing::internal::CaptureStdout();
        dock.gpsButtonClicked();
        const QString log = QString::fromStdString(testing::internal::GetCapturedStdout());

        // The getters give the angle without a sign and the reference letter decides it:
        // 33:51:35.90 is 33 + 51/60 + 35.9/3600, about 33.85997, with a minus in front for S and
        // nothing for N.
        const QString expected = base + "#map=17/" + c.latitudeSign + exposure->GetGPSLatitudeDecimal() + "/" +
                                 c.longitudeSign + exposure->GetGPSLongitudeDecimal();
        ASSERT_EQ(catcher.opened.size(), 1);
        EXPECT_EQ(catcher.opened[0].toString(), expected);
        EXPECT_TRUE(log.contains("OpenURL: " + expected)) << log.toStdString();
    }
    MP_UI_SetDebugOutput(debug);
    EXPECT_TRUE(exposure->GetGPSLatitudeDecimal().startsWith("33.859"));
}

}  // namespace

