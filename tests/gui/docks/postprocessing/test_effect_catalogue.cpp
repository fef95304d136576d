// The dock's effect catalogue: documents of the tests' own read into a dock
// built offscreen, after whatever the built-in catalogue holds.

#include "engine/engine_init.h"
#include "engine/texture_store.h"
#include "gui/docks/postprocessing/effect_catalogue.h"
#include "gui/docks/postprocessing/effect_lists.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/widgets/hdr_slider.h"
#include "gui/widgets/position_picker.h"
#include "tests/support/hostile_files.h"

#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds small XML operator catalogues in memory or in temporary files and checks what the reader
// and the dock make of them. One group of tests builds a dock, passes parsed documents to its
// AddEffectsToStackedWidget and inspects the descriptions, items, pages, default operators and
// kernel names that grow side by side, one entry per accepted operator. Those tests must call
// build() first, since it sets both the dock and the number of built-in effects from which added
// ones are indexed. The other group calls the reader and its value converters without a dock and
// covers nesting, size bounds, unusual files and malformed values.
QByteArray catalogue(const QByteArray& operators, const QByteArray& dtd = QByteArray())
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + dtd + "<operators>\n" + operators + "</operators>\n";
}

// Fixture for the tests that need a dock. The constructor leaves dock null and there is no SetUp,
// so a test has to call build() before any other helper.
class EffectCatalogueTest : public testing::Test
{
protected:
    // Starts the engine before the dock is constructed and swallows what the dock prints
    // meanwhile. Google Test permits one stdout capture at a time, so neither build() nor add()
    // may be called while a test holds a capture of its own.
    void build(int screenWidth = 1920)
    {
        MP_Init("", 2, screenWidth, 1080);
        testing::internal::CaptureStdout();
        dock = new HDRPostProcessingDockWidget("Expertenmodus", nullptr, Qt::WindowFlags());
        testing::internal::GetCapturedStdout();
        // Taken once the built-in catalogue is loaded, so that index builtIn + n means the n-th
        // operator a test added, counted from zero.
        builtIn = static_cast<int>(dock->m_aEffectDescs.size());
    }
    // Deleting a null dock is harmless, so a test that stops before build() still tears down.
    void TearDown() override { delete dock; }

    // Reads a document into the dock and returns what it logged.
    QString add(const QByteArray& text)
    {
        testing::internal::CaptureStdout();
        dock->AddEffectsToStackedWidget(ReadCatalogueDocument(text));
        return QString::fromStdString(testing::internal::GetCapturedStdout());
    }

    // The effects this test added, by kernel.
    QStringList addedKernels() const { return dock->m_slKernelNames.mid(builtIn); }
    // Relies on pages standing in the same order as the descriptions. The cast gives null if the
    // page is not a group box.
    QGroupBox* page(int added) const { return qobject_cast<QGroupBox*>(dock->m_pEffectPages->widget(builtIn + added)); }
    const SPPEffectDesc& desc(int added) const { return dock->m_aEffectDescs[static_cast<size_t>(builtIn + added)]; }

    // Empties both lists and fills them again from the catalogue.
    void refillLists()
    {
        // The casts give the braced list one element type. takeItem() detaches a row without
        // deleting its item, where clear() would delete it and leave dangling any pointer kept
        // elsewhere, such as in m_aEffectItems.
        for (QListWidget* list : {static_cast<QListWidget*>(dock->m_pTonemappingList),
                                  static_cast<QListWidget*>(dock->m_pPostProcessList)})
            while (list->count() > 0)
                list->takeItem(0);
        dock->AddEffectsToListWidgets();
    }

    HDRPostProcessingDockWidget* dock = nullptr;
    int builtIn = 0;
};

TEST_F(EffectCatalogueTest, SkipsOperatorsByVersionVisibilityAndKernel)
{
    build();
    // Declares visible="1" as the default for operators, so that the one operator written without
    // the attribute shows whether such a default counts.
    const QByteArray dtd = "<!DOCTYPE operators [\n<!ATTLIST operator visible CDATA \"1\">\n]>\n";
    add(catalogue("<operator visible=\"1\" version=\"3\" kernel=\"MP_calcPixelTestV3\" type=\"mask\"/>\n"
                  "<operator visible=\"1\" version=\"x\" kernel=\"MP_calcPixelTestVx\" type=\"mask\"/>\n"
                  "<operator visible=\"true\" kernel=\"MP_calcPixelTestTrue\" type=\"mask\"/>\n"
                  "<operator visible=\"01\" kernel=\"MP_calcPixelTest01\" type=\"mask\"/>\n"
                  "<operator kernel=\"MP_calcPixelTestDtd\" type=\"mask\"/>\n"
                  "<operator visible=\"1\" kernel=\"MP_calcPixelTestCase\" type=\"mask\"/>\n",
                  dtd));
    // Version 3 is skipped while the unreadable version "x" is not. "true" and "01" fail because
    // visibility must be exactly "1", and the DTD default is not taken for a written attribute.
    // That leaves two of the six operators.
    EXPECT_EQ(addedKernels(), QStringList({"MP_calcPixelTestVx", "MP_calcPixelTestCase"}));

    // A later document repeating a kernel but for case adds nothing at all.
    const size_t items = dock->m_aEffectItems.size();
    const int pages = dock->m_pEffectPages->count();
    const qsizetype records = dock->m_vDefaultOperators.size();
    add(catalogue("<operator visible=\"1\" kernel=\"mp_calcpixeltestCASE\" type=\"mask\"><slider visible=\"1\"/>"
                  "</operator>\n"));
    EXPECT_EQ(dock->m_aEffectItems.size(), items);
    EXPECT_EQ(dock->m_pEffectPages->count(), pages);
    EXPECT_EQ(dock->m_vDefaultOperators.size(), records);
    // items was counted from m_aEffectItems, so this also checks that descriptions and list items
    // are equal in number.
    EXPECT_EQ(dock->m_aEffectDescs.size(), items);
}

TEST_F(EffectCatalogueTest, DefaultOperatorListEntryAndGroups)
{
    build();
    // Types are matched with regard to case: "Tonemapping" is an unknown word, "tonemapping" a
    // known category. The names mix upper and lower case and are out of order so that the sorting
    // checked below has work to do.
    add(catalogue("<operator visible=\"1\" name=\"zeta\" kernel=\"MP_calcPixelTestZ\" type=\"Tonemapping\" "
                  "precalcSmooth=\"3\" readBWpoint=\"1\" calcBW=\"0\" calcGradation=\"1\" pano=\"1\"/>\n"
                  "<operator visible=\"1\" name=\"Beta\" kernel=\"MP_calcPixelTestB\" type=\"Tonemapping\"/>\n"
                  "<operator visible=\"1\" name=\"alpha\" kernel=\"MP_calcPixelTestA\" type=\"Tonemapping\"/>\n"
                  "<operator visible=\"1\" name=\"tm\" kernel=\"MP_calcPixelTestTM\" type=\"tonemapping\"/>\n"));
    // The default operators share the index of the descriptions, so the first one added, zeta, is
    // at builtIn.
    const SPPOperator& z = dock->m_vDefaultOperators[builtIn];
    EXPECT_EQ(z.strKernel, "MP_calcPixelTestZ");
    EXPECT_EQ(z.uiHash, SPPOperator::KernelHash("MP_calcPixelTestZ"));
    EXPECT_EQ(z.strName, "zeta");
    EXPECT_EQ(z.eType, kUnknownEffectCategory);
    EXPECT_TRUE(z.bActive);
    EXPECT_EQ(z.iprecalcSmooth, 3);
    EXPECT_TRUE(z.bReadBWPoint);
    EXPECT_FALSE(z.bCalcBW);
    EXPECT_TRUE(z.bCalcGradation);
    EXPECT_TRUE(z.bPano);
    EXPECT_TRUE(z.Parameters.isEmpty());

    // The item carries the kernel's hash as user data, and the same hash leads FindEffectIndexById
    // back to the index.
    QListWidgetItem* item = dock->m_aEffectItems[static_cast<size_t>(builtIn)];
    EXPECT_EQ(item->data(Qt::UserRole).toUInt(), z.uiHash);
    EXPECT_EQ(item->background().style(), Qt::NoBrush);  // an unknown word has no colour
    EXPECT_EQ(dock->FindEffectIndexById(z.uiHash), builtIn);
    // Offset 3 is the fourth operator, "tm", whose lower-case type is known and therefore has a
    // colour.
    EXPECT_EQ(dock->m_aEffectItems[static_cast<size_t>(builtIn) + 3]->background().color(), QColor(255, 127, 57, 28));

    // Reading a document fills the catalogue; the rows are checked only after both lists have been
    // filled anew from it.
    refillLists();
    QStringList postProcessing;
    for (int row = 0; row < dock->m_pPostProcessList->count(); ++row)
        postProcessing << dock->m_pPostProcessList->item(row)->text();
    // Its own group after the built-in ones, sorted without regard to case.
    EXPECT_EQ(postProcessing.mid(postProcessing.size() - 3), QStringList({"alpha", "Beta", "zeta"}));
    // An unknown type becomes a category under the word as it was written.
    EXPECT_EQ(dock->m_slCategories.last(), "Tonemapping");
    // The known type sends "tm" to the tone mapping list, while the three unknown ones went to
    // post-processing.
    EXPECT_EQ(dock->m_pTonemappingList->findItems("tm", Qt::MatchExactly).size(), 1);
}

TEST_F(EffectCatalogueTest, DiagnosticLinesCountHiddenElements)
{
    build();
    const QString log = add(catalogue(
        "<operator visible=\"1\" kernel=\"MP_calcPixelTestD1\" type=\"mask\">"
        "<combo visible=\"0\"/><geometry visible=\"1\"/><slider visible=\"0\"/><slider visible=\"1\"/>"
        "<spline visible=\"1\" category=\"1\" default=\"1\"/><line visible=\"0\"/><position visible=\"1\"/>"
        "</operator>\n"
        "<operator visible=\"1\" kernel=\"MP_calcPixelTestD2\" type=\"mask\"><color visible=\"0\"/>"
        "<combo visible=\"1\"/></operator>\n"
        "<operator visible=\"0\" kernel=\"MP_calcPixelTestD3\" type=\"mask\"><slider visible=\"1\"/></operator>\n"));
    QStringList lines;
    // Times differ from run to run, so they are matched but not captured. The bracketed count is
    // optional; where it is missing, the third capture is empty, which gives "total=" below.
    const QRegularExpression line("^ (\\w+) +(\\d+) ms(?: \\((\\d+)\\))?$", QRegularExpression::MultilineOption);
    for (auto match = line.globalMatch(log); match.hasNext();) {
        const auto found = match.next();
        lines << found.captured(1) + "=" + found.captured(3);
    }
    // init counts all three operators, base only the two visible ones. Parameters count even when
    // hidden: eSLIDER=2 is the hidden and the visible slider of D1. The slider of D3 is left out
    // because its operator is hidden.
    EXPECT_EQ(lines, QStringList({"init=3", "base=2", "eCOMBO=2", "eGEO=1", "eSLIDER=2", "eSPLINE=1", "eLINE=1",
                                  "ePOS=1", "eCOLOR=1", "total="}));
}

TEST_F(EffectCatalogueTest, DocumentCutInsideItsThirdOperator)
{
    build();
    QTemporaryDir folder;
    const QString path = folder.filePath("cut.xml");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\"?>\n<operators>\n"
               "<operator visible=\"1\" kernel=\"MP_calcPixelTestC1\" type=\"mask\"><slider visible=\"1\"/></operator>\n"
               "<operator visible=\"1\" kernel=\"MP_calcPixelTestC2\" type=\"mask\"><slider visible=\"1\"/></operator>\n"
               "<operator visible=\"1\" kernel=\"MP_calcPixelTestC3\" type=\"mask\">\n<slider visible=\"1\"");
    // Closing flushes the text to disk before the reader opens the same path.
    file.close();

    testing::internal::CaptureStdout();
    // Starts false, so the check below passes only if the reader sets it. A file that opens but
    // does not parse still counts as opened.
    bool opened = false;
    dock->AddEffectsToStackedWidget(ReadCatalogueFile(path, "cut.xml", &opened));
    const QString log = QString::fromStdString(testing::internal::GetCapturedStdout());
    EXPECT_TRUE(opened);
    EXPECT_TRUE(log.startsWith("ERROR in cut.xml: ")) << log.toStdString();
    EXPECT_TRUE(log.contains(QRegularExpression("^ERROR in cut.xml: .+ at line \\d+ column \\d+$",
                                                QRegularExpression::MultilineOption)));
    // The log also names the operator that was cut off and the line where it began, not only the
    // place where parsing failed.
    EXPECT_TRUE(log.contains("MP_calcPixelTestC3 at line 5")) << log.toStdString();
    // Operators finished before the error are kept; the unfinished one is dropped without leaving
    // a page behind.
    EXPECT_EQ(addedKernels(), QStringList({"MP_calcPixelTestC1", "MP_calcPixelTestC2"}));
    EXPECT_EQ(dock->m_pEffectPages->count(), builtIn + 2);

    refillLists();
    // After the refill each effect has one row in one of the two lists, so the two counts add up
    // to the built-in effects plus two.
    EXPECT_EQ(dock->m_pPostProcessList->count() + dock->m_pTonemappingList->count(), builtIn + 2);
}

TEST_F(EffectCatalogueTest, TextureSlotsAreRequestedWithinTheStore)
{
    build();
    // Clears the requests left from building the dock, so that the sum below counts only those of
    // the added slider.
    for (int slot = 0; slot < 1280; ++slot)
        MP_SetTextureRequested(slot, 0);
    add(catalogue("<operator visible=\"1\" kernel=\"MP_calcPixelTestT1\" type=\"mask\">"
                  "<slider visible=\"1\" hastexture=\"1\" min=\"900\" max=\"917\"/></operator>\n"));
    int requested = 0;
    for (int slot = 0; slot < 1280; ++slot)
        requested += MP_GetTextureRequested(slot);
    // Both ends of the range belong to it: 917 - 900 + 1 = 18.
    EXPECT_EQ(requested, 18);
    EXPECT_EQ(MP_GetTextureRequested(900), 1);
    EXPECT_EQ(MP_GetTextureRequested(917), 1);

    // A range far beyond the store ends at once with the whole store.
    add(catalogue("<operator visible=\"1\" kernel=\"MP_calcPixelTestT2\" type=\"mask\">"
                  "<slider visible=\"0\" hastexture=\"1\" min=\"-5\" max=\"2147483647\"/></operator>\n"));
    // The slider is hidden this time, yet its textures are requested all the same.
    EXPECT_EQ(MP_GetTextureRequested(0), 1);
    EXPECT_EQ(MP_GetTextureRequested(1279), 1);
    // Each end is clamped to the 1280 slots: -5 becomes 0 and 2147483647 becomes 1279.
    const STextureSlotRange range = ClampTextureSlotRange(-5, 2147483647);
    EXPECT_EQ(range.iFirst, 0);
    EXPECT_EQ(range.iLast, 1279);
    // A range wholly outside the store comes back with its first slot after its last, so a loop
    // from first to last does not run.
    const STextureSlotRange outside = ClampTextureSlotRange(2000, 3000);
    EXPECT_GT(outside.iFirst, outside.iLast);
}

TEST(EffectCatalogueReader, AttributesAsWrittenAndParametersAnywhereBelow)
{
    // The operator is inside a group and one slider inside a box, so neither has to be a direct
    // child. The DTD gives sliders a default for visible, which the first slider does not write
    // itself.
    const SCatalogueDocument document = ReadCatalogueDocument(catalogue(
        "<group><operator kernel=\"K\"><box><slider name=\"s\"/></box><combo/><slider visible=\"1\"/></operator>"
        "</group>\n",
        "<!DOCTYPE operators [\n<!ATTLIST slider visible CDATA \"1\">\n]>\n"));
    ASSERT_FALSE(document.hasError()) << document.strError.toStdString();
    ASSERT_EQ(document.operators.size(), 1);
    const SCatalogueOperator& op = document.operators[0];
    EXPECT_TRUE(op.bComplete);
    // Parameters of different depth and kind end up in one list in document order: slider, combo,
    // slider.
    ASSERT_EQ(op.parameters.size(), 3);
    EXPECT_EQ(op.parameters[0].eKind, ECatalogueKind::Slider);
    EXPECT_EQ(op.parameters[0].text("name"), "s");
    EXPECT_FALSE(op.parameters[0].attributes.contains("visible"));  // DTD default left out
    EXPECT_EQ(op.parameters[1].eKind, ECatalogueKind::Combo);
    EXPECT_EQ(op.parameters[2].text("visible"), "1");
}

TEST(EffectCatalogueReader, CataloguesPastTheirBoundsAreRefusedWhole)
{
    struct Case {
        const char* name;
        QByteArray text;
        bool tooLarge;
    };
    QByteArray flat;
    // One operator more than the bound, all side by side, so that the count is tested without
    // nesting.
    for (int i = 0; i < kCatalogueMaxOperators + 1; ++i)
        flat += "<operator kernel=\"F" + QByteArray::number(i) + "\"/>";
    QByteArray elements;
    // As many plain elements as the bound allows, to which the enclosing root adds one more. None
    // is an operator, so the operator bound plays no part.
    for (int i = 0; i < kCatalogueMaxElements; ++i)
        elements += "<x/>";
    const Case cases[] = {
        // The add-on that kept every later start from ending: 10,000 nested
        // operators, 40,000 sliders.
        {"nested 10000", testsupport::NestedCatalogue(10000, 4), true},
        {"nested 60", testsupport::NestedCatalogue(60, 8), false},
        {"flat operators", catalogue(flat), true},
        {"elements", catalogue(elements), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SCatalogueDocument document = ReadCatalogueDocument(c.text);
        EXPECT_EQ(document.bTooLarge, c.tooLarge);
        // Refusal is all or nothing: past a bound no operators are returned, not even those read
        // before it was reached.
        EXPECT_EQ(document.operators.isEmpty(), c.tooLarge);
        if (c.tooLarge)
            EXPECT_TRUE(document.hasError());
    }
    // Nested operators each take every parameter below them.
    const SCatalogueDocument nested = ReadCatalogueDocument(testsupport::NestedCatalogue(60, 8));
    ASSERT_EQ(nested.operators.size(), 60);
    // Each of the 60 levels has 8 sliders, so the outermost operator collects 60 * 8 = 480 and the
    // innermost only its own 8. The outermost comes first, so the order is that of the opening
    // tags.
    EXPECT_EQ(nested.operators[0].parameters.size(), 480);
    EXPECT_EQ(nested.operators[59].parameters.size(), 8);
}

TEST(EffectCatalogueReader, CatalogueFilesThatAreNoCataloguesNeitherBlockNorFill)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath("pipe.xml");
    const QString sparse = dir.filePath("sparse.xml");
    // Opening a named pipe for reading normally waits for a writer. None ever comes here, so a
    // reader that simply opened the path would hang the test.
    ASSERT_TRUE(testsupport::MakeFifo(fifo));
    // 3 GiB in size but with almost nothing on disk. The LL suffix matters, as 3 << 30 does not
    // fit a 32-bit int.
    ASSERT_TRUE(testsupport::MakeSparseFile(sparse, 3LL << 30));
    // Starts true, so the pipe case passes only if the reader writes false.
    bool opened = true;
    testing::internal::CaptureStdout();
    EXPECT_TRUE(ReadCatalogueFile(fifo, "pipe.xml", &opened).operators.isEmpty());
    EXPECT_FALSE(opened);
    const SCatalogueDocument large = ReadCatalogueFile(sparse, "sparse.xml", &opened);
    testing::internal::GetCapturedStdout();
    // Unlike the pipe, the oversized file does count as opened; it is refused by its size.
    EXPECT_TRUE(opened);
    EXPECT_TRUE(large.bTooLarge);
    EXPECT_TRUE(large.operators.isEmpty());
}

TEST(EffectCatalogueReader, ValueForms)
{
    EXPECT_TRUE(CatalogueFlag("1"));
    // No trimming, no numeric reading and no words: only the exact text "1" sets a flag.
    for (const char* notAFlag : {"", "true", "01", " 1", "2"})
        EXPECT_FALSE(CatalogueFlag(notAFlag)) << notAFlag;
    EXPECT_EQ(CatalogueInt("-180"), -180);
    EXPECT_EQ(CatalogueInt("x"), 0);
    EXPECT_EQ(CatalogueInt(""), 0);
    // Text that is not wholly an integer gives 0; it is not cut down to the leading 1.
    EXPECT_EQ(CatalogueInt("1.5"), 0);
    EXPECT_EQ(CatalogueUnsigned("3"), 3u);
    // A negative number gives 0 instead of wrapping round to a huge unsigned value.
    EXPECT_EQ(CatalogueUnsigned("-1"), 0u);
    EXPECT_FLOAT_EQ(CatalogueReal("0.35"), 0.35f);
    // The decimal sign is the point. With a comma the whole text fails and gives 0.
    EXPECT_FLOAT_EQ(CatalogueReal("0,35"), 0.0f);
    EXPECT_EQ(EffectCategoryOfType("mask"), 7);
    // Category words are compared with regard to case, so a capital letter is enough to make one
    // unknown.
    EXPECT_EQ(EffectCategoryOfType("Mask"), kUnknownEffectCategory);
    EXPECT_FALSE(EffectCategoryColour(kUnknownEffectCategory).isValid());
}

}  // namespace
