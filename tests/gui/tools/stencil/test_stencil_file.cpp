// The corrections file: what an export leaves, the import's question, hand
// written and hostile files, and a failed export that must keep the older file.

#include "tests/gui/tools/stencil/stencil_painter_fixture.h"

#include "gui/options/dialog_options.h"
#include "tests/support/hostile_files.h"
#include "tests/support/modal_box_answerer.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace stenciltest {
namespace {

class StencilFile : public StencilPainterTest
{
protected:
    void SetUp() override
    {
        // The base has to run first, since it makes the painter that the query is set on.
        StencilPainterTest::SetUp();
        m_bSafety = AlwaysShowSecurityQueries();
        SetAlwaysShowSecurityQueries(true);
        // The lambda holds this fixture by pointer; the painter that keeps it is destroyed in
        // TearDown, before the fixture goes.
        m_painter->SetFileNameQuery([this](bool save, const QString&, const QString&) {
            ++m_iQueries;
            return save ? m_strSaveName : m_strOpenName;
        });
    }
    void TearDown() override
    {
        // An answer still armed would otherwise press a button in a later test's box.
        testsupport::CancelModalBoxAnswers();
        SetAlwaysShowSecurityQueries(m_bSafety);
        StencilPainterTest::TearDown();
    }

    QString path(const QString& name) const { return m_dir.path() + "/" + name; }

    // The file is closed when the function returns, so the text is on disk before the caller
    // imports it. A failed ASSERT leaves only this helper.
    void writeText(const QString& name, const QByteArray& text) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // The X's are replaced to give a unique name, and the folder is removed with its contents when
    // the fixture is destroyed.
    QTemporaryDir m_dir{testsupport::tempDir() + "/stencil-file-XXXXXX"};
    QString m_strSaveName;
    QString m_strOpenName;
    int m_iQueries = 0;
    bool m_bSafety = true;
};

// Exports ten stencils, then three over the same file. Groups 3 to 9 of the first export must not
// survive, or a later import would bring the old stencils back.
TEST_F(StencilFile, ExportOverTenStencilsLeavesOnlyTheCurrentOnesAndAddsTheExtension)
{
    for (int i = 0; i < 10; ++i)
        place(i, QPointF(0.05 + 0.09 * i, 0.5), QPointF(0.5, 0.2), 0.02f, false);
    ASSERT_TRUE(m_painter->ExportTo(path("set.sec")));
    label()->ResetStencils();
    place(0, QPointF(0.1, 0.2), QPointF(0.3, 0.4), 0.03f, true);
    slot(0)->m_Data.fOpacity = 0.3f;
    place(1, QPointF(0.5, 0.6), QPointF(0.7, 0.8), 0.04f, false);
    place(2, QPointF(0.9, 0.9), QPointF(0.1, 0.1), 0.01f, true);
    // Given without the extension, so OnExport has to add it to hit the file that ExportTo wrote
    // above.
    m_strSaveName = path("set");
    m_painter->OnExport();
    EXPECT_EQ(m_iQueries, 1);

    QSettings file(path("set.sec"), QSettings::IniFormat);
    EXPECT_EQ(file.value("VersionMajor").toInt(), 1);
    EXPECT_EQ(file.value("VersionMinor").toInt(), 0);
    file.beginGroup("Stencils");
    // The number of slots, not of the stencils in the file.
    EXPECT_EQ(file.value("eMAX_STENCILS").toInt(), 500);
    EXPECT_EQ(file.childGroups(), QStringList({"Stencil0", "Stencil1", "Stencil2"}));
    file.beginGroup("Stencil1");
    // The in-use flag, two positions, radius, opacity and the best-match flag.
    EXPECT_EQ(file.childKeys().size(), 6);
    EXPECT_EQ(file.value("fPntSrcPosRel").toPointF(), QPointF(0.7, 0.8));
    file.endGroup();
    file.endGroup();
    // Hidden files are listed too, so a temporary file left beside the export would be noticed.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"set.sec"}));

    // Read back: opacity and every other field as written.
    label()->ResetStencils();
    m_painter->ImportFrom(path("set.sec"));
    ASSERT_EQ(label()->CountStencils(), 3);
    EXPECT_FLOAT_EQ(label()->GetStencilData(0).fOpacity, 0.3f);
    EXPECT_FLOAT_EQ(label()->GetStencilData(1).fRadiusRel, 0.04f);
    EXPECT_FALSE(label()->GetStencilData(1).bFindBestMatch);
    EXPECT_EQ(label()->GetStencilData(2).fPntDstPosRel, QPointF(0.9, 0.9));
}

// Imports the same hand-written file twice, first into an empty set and then over two stencils;
// only the second may ask.
TEST_F(StencilFile, ImportAsksOnlyOverExistingStencilsAndNeinKeepsThem)
{
    // In an INI file QSettings reads the backslash in a key as a group separator, so these keys
    // form the group Stencil0 within Stencils. The positions are left out on purpose.
    writeText("hand.sec", "[General]\nVersionMajor=1\n\n[Stencils]\neMAX_STENCILS=500\n"
                          "Stencil0\\m_bInUse=true\nStencil0\\fRadiusRel=0.03\nStencil0\\fOpacity=0.3\n");
    m_strOpenName = path("hand.sec");

    // Empty set: no question (an armed "Nein" would stop the import).
    bool asked = false;
    testsupport::AnswerNextModalBox("Nein", [&](QWidget*) { asked = true; });
    m_painter->OnImport();
    // Nothing should have used the armed answer, so it is withdrawn before it can meet the next
    // box.
    testsupport::CancelModalBoxAnswers();
    EXPECT_FALSE(asked);
    ASSERT_EQ(label()->CountStencils(), 1);
    EXPECT_FLOAT_EQ(label()->GetStencilData(0).fRadiusRel, 0.03f);
    EXPECT_FLOAT_EQ(label()->GetStencilData(0).fOpacity, 0.3f);
    // A position missing from the file falls back to the image's centre.
    EXPECT_EQ(label()->GetStencilData(0).fPntDstPosRel, QPointF(0.5, 0.5));

    // With stencils: the question comes first, "Nein" keeps them and opens no dialog.
    label()->ResetStencils();
    place(0, QPointF(0.1, 0.1), QPointF(0.9, 0.9));
    place(1, QPointF(0.2, 0.1), QPointF(0.9, 0.8));
    // The first import has already counted one query.
    m_iQueries = 0;
    QString title;
    testsupport::AnswerNextModalBox("Nein", [&](QWidget* box) { title = box->windowTitle(); });
    m_painter->OnImport();
    EXPECT_EQ(title, "Korrekturen laden");
    // Zero queries shows that the question comes before the file name is asked for.
    EXPECT_EQ(m_iQueries, 0);
    EXPECT_EQ(label()->CountStencils(), 2);
    EXPECT_EQ(label()->GetStencilData(1).fPntDstPosRel, QPointF(0.2, 0.1));
}

// A stencil with a number that cannot be used is dropped whole, not repaired, and the ones that
// remain move up to slot 0 onwards.
TEST_F(StencilFile, OutsideFilesArePackedAndTheirBadNumbersDropped)
{
    struct Case {
        const char* name;
        QByteArray groups;
        int count;
    };
    // In "nan radius" the first stencil is dropped and the second kept, which makes 1. Group 500
    // is one past the last slot, as 500 slots are numbered 0 to 499.
    const Case cases[] = {
        {"lone Stencil7", "Stencil7\\m_bInUse=true\nStencil7\\fPntDstPosRel=@Variant(\\0\\0\\0\\x1a?\\xd0\\0\\0\\0\\0\\0\\0?\\xe0\\0\\0\\0\\0\\0\\0)\n", 1},
        {"nan radius", "Stencil0\\m_bInUse=true\nStencil0\\fRadiusRel=nan\nStencil1\\m_bInUse=true\n", 1},
        {"inf opacity", "Stencil0\\m_bInUse=true\nStencil0\\fOpacity=inf\n", 0},
        {"text radius", "Stencil0\\m_bInUse=true\nStencil0\\fRadiusRel=wide\n", 0},
        {"not in use", "Stencil0\\m_bInUse=false\nStencil0\\fRadiusRel=0.02\n", 0},
        {"group 500", "Stencil500\\m_bInUse=true\n", 0},
    };
    for (const Case& c : cases) {
        label()->ResetStencils();
        writeText("case.sec", "[General]\nVersionMajor=1\n\n[Stencils]\neMAX_STENCILS=500\n" + c.groups);
        m_painter->ImportFrom(path("case.sec"));
        EXPECT_EQ(label()->CountStencils(), c.count) << c.name;
        // The count alone would not show a gap; the stencils must also sit in the first slots.
        for (int i = 0; i < c.count; ++i)
            EXPECT_TRUE(slot(i)->m_bInUse) << c.name;
    }

    // Version 2 or no count: nothing changes.
    place(0, QPointF(0.3, 0.3), QPointF(0.6, 0.6));
    // Here the whole file is refused, not single stencils, and the set already in the painter
    // stays.
    for (const QByteArray& text : {QByteArray("[General]\nVersionMajor=2\n\n[Stencils]\neMAX_STENCILS=500\n"),
                                   QByteArray("[General]\nVersionMajor=1\n\n[Stencils]\neMAX_STENCILS=0\n")}) {
        // The added stencil is valid in itself, so only the version or the zero count can be what
        // keeps it out.
        writeText("ignored.sec", text + "Stencil3\\m_bInUse=true\n");
        m_painter->ImportFrom(path("ignored.sec"));
        EXPECT_EQ(label()->CountStencils(), 1);
        EXPECT_EQ(label()->GetStencilData(0).fPntDstPosRel, QPointF(0.3, 0.3));
    }
}

// Neither file may be read in the usual way: opening a pipe waits for a writer that never comes,
// and the other file is far too large to load.
TEST_F(StencilFile, AFileThatIsNoIniFileIsRefusedWithoutBlocking)
{
    // Must still be there after each refused import.
    place(0, QPointF(0.3, 0.3), QPointF(0.6, 0.6));
    struct Case {
        const char* name;
        bool (*make)(const QString&);
    };
    // 3LL << 30 is 3 GiB, more than a signed 32-bit size can hold. The file is sparse, so it takes
    // up hardly any disk space.
    const Case cases[] = {
        {"pipe.sec", testsupport::MakeFifo},
        {"huge.sec", [](const QString& p) { return testsupport::MakeSparseFile(p, 3LL << 30); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.make(path(c.name)));
        QString said;
        // The cast relies on the box being a QMessageBox. If none appears, the text stays empty
        // and the check below fails.
        testsupport::AnswerNextModalBox("OK", [&said](QWidget* box) {
            said = box->windowTitle() + "|" + static_cast<QMessageBox*>(box)->text();
        });
        m_painter->ImportFrom(path(c.name));
        testsupport::CancelModalBoxAnswers();
        // Only the start is compared, so the message may go on with details.
        EXPECT_TRUE(said.startsWith("Korrekturen laden|Die Datei konnte nicht gelesen werden.")) << said.toStdString();
        EXPECT_EQ(label()->CountStencils(), 1);
    }
}

// After the import the group number from the file must play no part: adding, searching and
// deleting all go by the slot the stencil was packed into.
TEST_F(StencilFile, ALoneStencil7LandsInSlotZeroAndSearchesAndDeletesThere)
{
    writeText("lone.sec", "[General]\nVersionMajor=1\n\n[Stencils]\neMAX_STENCILS=500\n"
                          "Stencil7\\m_bInUse=true\nStencil7\\fRadiusRel=0.03\n"
                          "Stencil7\\fPntDstPosRel=@Variant(\\0\\0\\0\\x1a?\\xd0\\0\\0\\0\\0\\0\\0?\\xd0\\0\\0\\0\\0\\0\\0)\n");
    // Runs inside Show because the search needs the picture, which Show is given.
    run([&] {
        m_painter->ImportFrom(path("lone.sec"));
        ASSERT_EQ(label()->CountStencils(), 1);
        EXPECT_TRUE(slot(0)->m_bInUse);
        EXPECT_EQ(slot(0)->m_Data.fPntDstPosRel, QPointF(0.25, 0.25));
        // A new, smaller stencil goes to slot 1 and searches its own destination.
        const int added = label()->AddStencil(QPointF(0.75, 0.75));
        ASSERT_EQ(added, 1);
        const SStencilData fresh = label()->GetStencilData(1);
        EXPECT_EQ(fresh.fPntDstPosRel, QPointF(0.75, 0.75));
        EXPECT_TRUE(fresh.bFindBestMatch);
        // A source overlapping its own destination would copy the spot that is to be covered.
        // Radii are relative to the shorter side: at 0.025 in this 400 x 400 image a circle has 10
        // pixels, so the centres must be more than 20 apart.
        EXPECT_FALSE(circlesTouch(fresh.fPntSrcPosRel, fresh.fPntDstPosRel, fresh.fRadiusRel, fresh.fRadiusRel,
                                  m_iWidth, m_iHeight));
        // The search must not have touched the imported stencil.
        EXPECT_EQ(slot(0)->m_Data.fPntDstPosRel, QPointF(0.25, 0.25));
        // Deleting the imported one leaves the new one in slot 0, selected.
        slot(0)->m_Dst.m_bActive = true;
        label()->DeleteSelected();
        EXPECT_EQ(label()->CountStencils(), 1);
        EXPECT_EQ(slot(0)->m_Data.fPntDstPosRel, QPointF(0.75, 0.75));
        // The selection moves with the stencil that came down from slot 1.
        EXPECT_EQ(label()->GetSelectedIndex(), 0);
    });
}

// Replacing a file must not open it to more users than before, or to fewer; only a new file takes
// its mode from the umask.
TEST_F(StencilFile, AnExportOverAnOlderFileKeepsItsModeANewOneFollowsTheUmask)
{
    place(0, QPointF(0.1, 0.1), QPointF(0.9, 0.9));
    struct Case {
        const char* name;
        int older;  // -1: no file there
        mode_t umask;
        mode_t expected;
    };
    // New files start from 0666 less the umask: 022 leaves 0644 and 077 leaves 0600. In the second
    // row a mode rebuilt from the umask would be 0644 instead of 0640.
    const Case cases[] = {
        {"private", 0600, 022, 0600},
        {"group-readable", 0640, 022, 0640},
        {"new under 022", -1, 022, 0644},
        {"new under 077", -1, 077, 0600},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(QString("set%1.sec").arg(index++));
        if (c.older >= 0) {
            QFile older(file);
            ASSERT_TRUE(older.open(QIODevice::WriteOnly));
            // A key of its own, so that it can be checked below that the old content was replaced
            // and not merged.
            older.write("[General]\nold=1\n");
            older.close();
            // chmod is not subject to the umask, so the older file has exactly the mode of the
            // case.
            ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), mode_t(c.older)), 0);
        }
        // The umask holds for the whole process, so it is set only for the rest of this pass,
        // after the older file has been made.
        const testsupport::UmaskScope mask(c.umask);
        ASSERT_TRUE(m_painter->ExportTo(file));
        EXPECT_EQ(testsupport::FileMode(file), c.expected);
        EXPECT_EQ(QSettings(file, QSettings::IniFormat).value("Stencils/eMAX_STENCILS").toInt(), 500);
        // QSettings gives the keys of the General group without a prefix.
        EXPECT_FALSE(QSettings(file, QSettings::IniFormat).contains("old"));
    }
    // One file for each of the four cases and nothing besides.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 4);
}

// Exports once successfully, makes the next write fail and compares the file byte for byte with
// what it was.
TEST_F(StencilFile, AFailedExportKeepsTheOlderFileShowsAnErrorAndLeavesNoTemporaryFile)
{
    // A folder of its own, so that the permissions of the fixture's folder stay as they are.
    const QString folder = path("locked");
    ASSERT_TRUE(QDir().mkpath(folder));
    place(0, QPointF(0.1, 0.1), QPointF(0.9, 0.9));
    ASSERT_TRUE(m_painter->ExportTo(folder + "/old.sec"));
    QFile oldFile(folder + "/old.sec");
    ASSERT_TRUE(oldFile.open(QIODevice::ReadOnly));
    const QByteArray before = oldFile.readAll();
    oldFile.close();

    // Makes the second export differ from the first, so a file that was overwritten after all
    // could not pass as the old one.
    place(1, QPointF(0.5, 0.5), QPointF(0.2, 0.2));
    // Without write permission no file can be created or renamed in the folder, while the one
    // inside can still be opened.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    // Root writes into any folder: there a file-size limit makes the write
    // fail the same way.
    std::unique_ptr<testsupport::FileSizeLimit> limit;
    // With 8 bytes allowed, the export is bound to run into the limit part of the way through.
    if (geteuid() == 0)
        limit = std::make_unique<testsupport::FileSizeLimit>(8);
    QString title;
    testsupport::AnswerNextModalBox("OK", [&](QWidget* box) { title = box->windowTitle(); });
    m_strSaveName = folder + "/old.sec";
    m_painter->OnExport();
    // Limit and permissions are put back before anything is checked, so that a failed ASSERT
    // cannot leave them behind. The scratch folder also needs the write permission back to be
    // removed.
    limit.reset();
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    EXPECT_EQ(title, "Korrekturen speichern");
    ASSERT_TRUE(oldFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(oldFile.readAll(), before);
    // Hidden and system entries are included, so a half-written temporary file would show.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList({"old.sec"}));
}

}  // namespace
}  // namespace stenciltest
