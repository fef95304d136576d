// The gallery page: its lines for a small gallery, tables of four cells,
// the camera line, and titles from preset files that stay text in the page
// and inside the picture folder.

#include "gui/docks/presets/preset_gallery_page.h"
#include "tests/support/test_support.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Checks the HTML text of the gallery page, the picture file names made from preset titles, and
// the bytes written to disk. pageOf gives each test a small page to start from: picture 0 is
// always "Originalbild", followed by P1, P2 and so on, so pageOf(3) has four pictures. Its address
// and date are fixed to keep the expected text constant. Camera model and ISO stay at their
// defaults until a test sets them.
SPresetGalleryPage pageOf(int presets)
{
    SPresetGalleryPage page;
    page.galleryName = "Alle";
    page.imageFolder = "images/Alle/";
    page.fileNames << PresetGalleryFileName(0, "Originalbild");
    for (int i = 1; i <= presets; ++i)
        page.fileNames << PresetGalleryFileName(i, QString("P%1").arg(i));
    page.siteAddress = "https://example.invalid/";
    page.date = "Mon Dec 14 2026";
    return page;
}

TEST(PresetGalleryPage, LinesOfAGalleryOfOnePreset)
{
    // The page is compared as a whole, so a changed blank or line break in the builder fails here.
    // The model "X" does not show up in the camera line, only the ISO value does.
    SPresetGalleryPage page = pageOf(1);
    page.cameraModel = "X";
    page.iso = 200;
    const QString expected =
        "<!DOCTYPE html>\n"
        "    <html>\n"
        "    <font face=\"Arial\">\n"
        "    <head>\n"
        "        <title>VERSION_NAME_NEUTRAL QUORVEL QUORVEL VERSION_NORMAL - Gallery</title>\n"
        "    </head>\n"
        "\n"
        "    <h1 align=\"center\">VERSION_NAME_NEUTRAL QUORVEL QUORVEL VERSION_NORMAL - Gallery 'Alle'</h1>\n"
        "    <hr>\n"
        "\n"
        "    <p align=\"center\">Kamera: ISO 200</p>\n"
        "\n"
        "    <body bgcolor=\"#bebebe\">\n"
        "        <table border=\"2\" bordercolor=\"#2e2e2e\" cellspacing=\"4\" align=\"center\">\n"
        "            <tr>\n"
        "                <td align=\"center\"><a href=\"images/Alle/000_Originalbild.jpg\"><img border=\"0\" "
        "src=\"images/Alle/000_Originalbild.jpg\" alt=\"000_Originalbild.jpg\" width=\"400\"></a>\n"
        "                    <br/> <a href=\"images/Alle/000_Originalbild.jpg\">Originalbild</a>\n"
        "                </td>\n"
        "                <td align=\"center\"><a href=\"images/Alle/001_P1.jpg\"><img border=\"0\" "
        "src=\"images/Alle/001_P1.jpg\" alt=\"001_P1.jpg\" width=\"400\"></a>\n"
        "                    <br/> <a href=\"images/Alle/001_P1.jpg\">P1</a>\n"
        "                </td>\n"
        "            </tr>\n"
        "        </table>\n"
        "    </body>\n"
        "\n"
        "    <hr>\n"
        "    <p align=\"center\">created with <a href=\"https://example.invalid/\">VERSION_NAME_NEUTRAL QUORVEL "
        "QUORVEL VERSION_NORMAL V1.16.03734</a> - Mon Dec 14 2026</p>\n"
        "\n"
        "</font>\n"
        "</html>\n";
    EXPECT_EQ(BuildPresetGalleryPage(page), expected);
}

TEST(PresetGalleryPage, FourCellsToATable)
{
    // The original picture takes a cell too. 3 presets make 4 cells and one full table, 5 make 6
    // cells in tables of 4 and 2, and 8 make 9 cells in tables of 4, 4 and 1.
    const struct {
        int presets;
        int tables;
        const char* betweenTables;
    } cases[] = {{3, 1, ""}, {5, 2, "        </table>\n\n        <table"}, {8, 3, "</table>\n\n        <table"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.presets);
        const QString html = BuildPresetGalleryPage(pageOf(c.presets));
        // The blank after the tag name keeps the count to opening tags; an equal count of closing
        // tags shows that each table is ended.
        EXPECT_EQ(html.count("<table "), c.tables);
        EXPECT_EQ(html.count("</table>"), c.tables);
        EXPECT_EQ(html.count("<td "), c.presets + 1);
        EXPECT_TRUE(html.contains(c.betweenTables));
    }
}

TEST(PresetGalleryPage, CameraLineOnlyWithAModelOrAnIso)
{
    // A null line means that the page must have no camera line at all. The model "X" and the ISO 0
    // both count as not given, so "X" with 0 leaves nothing to show.
    const struct {
        const char* model;
        int iso;
        const char* line;
    } cases[] = {
        {"", 0, nullptr},
        {"X", 0, nullptr},
        {"X", 200, "<p align=\"center\">Kamera: ISO 200</p>"},
        {"D5", 0, "<p align=\"center\">Kamera: D5</p>"},
        {"D5", 100, "<p align=\"center\">Kamera: D5 - ISO 100</p>"},
        {"<D&5>", 0, "<p align=\"center\">Kamera: &lt;D&amp;5&gt;</p>"},
    };
    for (const auto& c : cases) {
        SPresetGalleryPage page = pageOf(1);
        page.cameraModel = c.model;
        page.iso = c.iso;
        const QString html = BuildPresetGalleryPage(page);
        if (c.line)
            EXPECT_TRUE(html.contains(c.line)) << c.model << " " << c.iso;
        else
            EXPECT_FALSE(html.contains("Kamera")) << c.model << " " << c.iso;
    }
}

TEST(PresetGalleryPage, TitlesStayTextAndInsideThePictureFolder)
{
    // Only the slash is replaced, the dots stay: "<i>/.." becomes "<i>_..", and the extension adds
    // a third dot. Without a separator the ".." is just part of a name and cannot lead out of the
    // folder.
    EXPECT_EQ(PresetGalleryFileName(1, "<i>/.."), "001_<i>_...jpg");
    EXPECT_EQ(PresetGalleryFileName(12, "a\\b/c"), "012_a_b_c.jpg");
    EXPECT_EQ(PresetGalleryFileName(7, "Schöner \"Tag\" & mehr"), "007_Schöner \"Tag\" & mehr.jpg");
    // Cut to 255 bytes between two letters, never inside one.
    QString smiles;
    // Each smiley takes 4 bytes in UTF-8 but two QChars. "003_", "a" and ".jpg" use 9 of the 255
    // bytes, which leaves 246: room for 61 whole smileys (244 bytes), hence left(2 * 61).
    for (int i = 0; i < 128; ++i)
        smiles += QString::fromUcs4(U"\U0001F600");
    EXPECT_EQ(PresetGalleryFileName(3, "a" + smiles), "003_a" + smiles.left(2 * 61) + ".jpg");

    SPresetGalleryPage page = pageOf(0);
    page.fileNames << PresetGalleryFileName(1, "<i>/..") << PresetGalleryFileName(2, "\"><script>x</script>")
                   << PresetGalleryFileName(3, "Schöner Tag & mehr");
    const QString html = BuildPresetGalleryPage(page);
    EXPECT_FALSE(html.contains("<i>"));
    EXPECT_FALSE(html.contains("<script>"));
    // One title is written in three ways: HTML-escaped in alt, percent-encoded as UTF-8 in href
    // and src, and HTML-escaped without number and extension as the link text.
    EXPECT_TRUE(html.contains("alt=\"001_&lt;i&gt;_...jpg\""));
    EXPECT_TRUE(html.contains(">&lt;i&gt;_..</a>"));
    EXPECT_TRUE(html.contains("href=\"images/Alle/001_%3Ci%3E_...jpg\""));
    EXPECT_TRUE(html.contains("src=\"images/Alle/002_%22%3E%3Cscript%3Ex%3C_script%3E.jpg\""));
    EXPECT_TRUE(html.contains("href=\"images/Alle/003_Sch%C3%B6ner%20Tag%20%26%20mehr.jpg\""));
    EXPECT_TRUE(html.contains(">Schöner Tag &amp; mehr</a>"));
}

TEST(PresetGalleryPage, WrittenAsUtf8WithAByteOrderMark)
{
    SPresetGalleryPage page = pageOf(1);
    page.fileNames << PresetGalleryFileName(2, "Schön");
    const QString path = testsupport::tempDir() + "/page.html";
    ASSERT_TRUE(WritePresetGalleryPage(path, page));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF<!DOCTYPE html>\n"));
    EXPECT_TRUE(bytes.contains("Sch\xC3\xB6n</a>"));
    // The first three bytes are the byte order mark; what follows must be the built page
    // unchanged.
    EXPECT_EQ(QString::fromUtf8(bytes.mid(3)), BuildPresetGalleryPage(page));

    // The parent folders do not exist, so the failed write must come back as false.
    EXPECT_FALSE(WritePresetGalleryPage(testsupport::tempDir() + "/no/such/folder/page.html", page));
}

}  // namespace
