// The options window as the program's option store: its file, defaults,
// accessors, sizes and language list.

#include "tests/gui/options/options_fixture.h"
#include "tests/support/hostile_files.h"

#include "engine/progress/progress_thread.h"
#include "engine/progress/progress_bar_option.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/hdr_slider.h"
#include "gui/widgets/line_edit.h"
#include "gui/widgets/spin_boxes.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Reads the options file through its own QSettings and not through the window, so the tests see
// what was stored. Keys inside a group come back with it in front, as in "paths/results".
QStringList allKeys(const QString& file)
{
    QSettings settings(file, QSettings::IniFormat);
    return settings.allKeys();
}

// Runs with the program folder's translations of the given locales in the
// current folder, where the language list looks for them.
class TranslationFolder
{
public:
    // Notes the old current folder before changing anything, and creates the subfolder first
    // because QFile::copy() does not create missing folders. The current folder is switched last,
    // when the translations are in place.
    explicit TranslationFolder(const QStringList& locales)
    {
        m_oldCurrent = QDir::currentPath();
        QDir().mkpath(m_folder.path() + "/translations");
        for (const QString& locale : locales) {
            const QString name = "/translations/translation_" + locale + ".qm";
            EXPECT_TRUE(QFile::copy(QString(QUORVEL_PROGRAM_DIR) + name, m_folder.path() + name)) << name.toStdString();
        }
        QDir::setCurrent(m_folder.path());
    }
    // The destructor body runs before the members are destroyed, so the program has left the
    // temporary folder by the time m_folder deletes it.
    ~TranslationFolder() { QDir::setCurrent(m_oldCurrent); }

private:
    QTemporaryDir m_folder{testsupport::tempDir() + "/cwd-XXXXXX"};
    QString m_oldCurrent;
};

QStringList itemTexts(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

}  // namespace

TEST_F(OptionsWindowTest, FirstStartWritesEveryKeyWithItsDefault)
{
    HDROptionsWindow* window = Build();
    // The window makes itself known through this global pointer, by which code outside the window
    // can reach the options.
    EXPECT_EQ(g_pOptionsWindow, window);

    const QStringList keys = allKeys(OptionsFile());
    // An option that is added or dropped changes this number, so it has to be adapted together
    // with the window.
    EXPECT_EQ(keys.size(), 53);
    QSet<QString> groups;
    // Takes the part before the first slash, so "external/index" counts for the group "external".
    for (const QString& key : keys)
        groups.insert(key.section('/', 0, 0));
    EXPECT_EQ(groups, QSet<QString>({"paths", "external", "gamma", "OpenCL", "compression", "ToolTips",
                                     "ProgressBar", "automatics"}));
    EXPECT_EQ(Stored("paths/results").toString(), "");
    EXPECT_EQ(Stored("external/exportsuffix").toString(), "Quorvel");
    EXPECT_EQ(Stored("external/index").toInt(), 0);
    EXPECT_EQ(Stored("ProgressBar/m_pProgressBarComboBox").toInt(), 3);
    EXPECT_TRUE(Stored("automatics/m_pAutoInfoBoxCheckBox").toBool());
    EXPECT_FALSE(Stored("automatics/m_pVideoTimelineReducedCheckBox").toBool());
    // Stored as a Qt check state and not as true or false: 2 is checked, 0 is unchecked. The tool
    // tip option uses the same form, the automatics above are plain booleans.
    EXPECT_EQ(Stored("OpenCL/activated").toInt(), 2);
    EXPECT_EQ(Stored("ToolTips/enabled").toInt(), 2);

    EXPECT_TRUE(window->m_pOpenCLCheckBox->isEnabled());
    EXPECT_TRUE(window->m_pOpenCLCheckBox->isChecked());
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 0);
    // Filling the widgets with the defaults must not count as a change made by the user.
    EXPECT_FALSE(window->m_pApplyButton->isEnabled());
    EXPECT_EQ(window->GetMaxUndoLevels(), 134217727);
    EXPECT_EQ(window->m_pLuminancePresetsComboBox->currentIndex(), 1);
    EXPECT_EQ(GetProgressBarComboIndex(), 3);
}

TEST_F(OptionsWindowTest, WithoutOpenCLTheBoxIsOffAndApplyingKeepsTheCpu)
{
    // Has to be set before Build(), because the window decides while it is set up whether OpenCL
    // is offered.
    m_forceMode = 1;
    HDROptionsWindow* window = Build();
    const auto* group = qobject_cast<QGroupBox*>(window->m_pOpenCLCheckBox->parentWidget());
    // Stops the test here if the parent is not a group box, since the pointer is used below.
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(window->m_pOpenCLCheckBox->isEnabled());
    EXPECT_FALSE(window->m_pOpenCLCheckBox->isChecked());
    EXPECT_TRUE(group->isHidden());
    EXPECT_EQ(group->title(), "GPU Beschleunigung (OpenCL nicht verfügbar)");
    window->applyClicked();
    // Applying with the box unchecked must leave mode 1 in place; mode 0 is what goes with the
    // checked box on a first start.
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 1);
    EXPECT_EQ(Stored("OpenCL/activated").toInt(), 0);
}

TEST_F(OptionsWindowTest, PartialFileKeepsDefaultsAndAlwaysStartsWithEditorZero)
{
    // Only three keys are present, and all other options have to come from the defaults as on a
    // first start.
    WriteOptions({{"external/index", "7"}, {"gamma/value", "3.5"}, {"external/editor5", "x"}});
    HDROptionsWindow* window = Build();

    // The stored editor 7 is not taken up again. The choice starts at 0, and the file is corrected
    // to match, as the check of "external/index" below shows.
    EXPECT_EQ(window->m_iExternalEditorIndex, 0);
    for (int i = 0; i < HDROptionsWindow::kEditorCount; ++i)
        EXPECT_EQ(window->m_pExternalEditorCheckBox[i]->isChecked(), i == 0) << i;
    EXPECT_EQ(Stored("external/index").toInt(), 0);
    EXPECT_DOUBLE_EQ(window->m_pGammaSpinBox->value(), 3.5);
    EXPECT_FALSE(window->m_pGammaViewCheckBox->isChecked());
    EXPECT_TRUE(window->m_pAutoInfoBoxCheckBox->isChecked());
    EXPECT_EQ(window->m_pProgressBarComboBox->currentIndex(), 3);
    EXPECT_EQ(window->m_pPathLineEdit[0]->text(), "");
    // The key "editor5" fills slot 4, because stored editor numbers start at one.
    EXPECT_EQ(window->m_pExternalEditorLineEdit[4]->text(), "x");
    // The stored gamma reaches the engine while the window is built, without an apply.
    EXPECT_NEAR(MP_UI_GetFloatGamma(), 3.5f, 1e-6f);
}

TEST_F(OptionsWindowTest, StoredListIndexOutsideItsListKeepsTheDefault)
{
    struct Case {
        const char* progress;
        int expected;
    };
    // The list accepts 0 and 2, while 7 and -1 lie outside it and fall back to 3. "nie" is not a
    // number: a plain conversion would turn it into 0, a valid entry, so the failed conversion has
    // to be noticed.
    for (const Case& c : {Case{"0", 0}, Case{"2", 2}, Case{"7", 3}, Case{"-1", 3}, Case{"nie", 3}}) {
        SCOPED_TRACE(c.progress);
        // The other two indexes are out of range in every round, so their defaults must hold
        // whatever the progress entry says.
        WriteOptions({{"ProgressBar/m_pProgressBarComboBox", c.progress},
                      {"external/saveformat", "9"},
                      {"compression/undoamountindex", "6"}});
        HDROptionsWindow* window = Build();
        EXPECT_EQ(window->m_pProgressBarComboBox->currentIndex(), c.expected);
        EXPECT_EQ(GetProgressBarComboIndex(), c.expected);
        EXPECT_EQ(window->m_pExportFormatComboBox->currentIndex(), 2);
        EXPECT_EQ(window->GetMaxUndoLevels(), 134217727);
    }
}

TEST_F(OptionsWindowTest, ProgressChoiceNeverOpensNoProgressWindow)
{
    WriteOptions({{"ProgressBar/m_pProgressBarComboBox", "0"}});
    // The window itself is not needed, but it has to exist for the stored choice to reach the
    // progress session.
    Build();
    HDRProgressThread session(1, 0);
    EXPECT_TRUE(session.IsInert());
    EXPECT_EQ(session.GetWindow(), nullptr);
}

TEST_F(OptionsWindowTest, PathAndEditorAccessors)
{
    HDROptionsWindow* window = Build();
    const QString existing = m_home->path() + "/results";
    QDir().mkpath(existing);
    struct PathCase {
        QString typed;
        QString expected;
    };
    // An empty field stays empty, a folder that does not exist is replaced by the current one, and
    // an existing folder is returned as typed.
    for (const PathCase& c : {PathCase{"", ""}, PathCase{m_home->path() + "/missing", QDir::currentPath()},
                              PathCase{existing, existing}}) {
        window->m_pPathLineEdit[3]->setText(c.typed);
        EXPECT_EQ(window->GetPathResults(), c.expected) << c.typed.toStdString();
    }

    // An index beyond the editors must not be taken over, as it would point outside the arrays of
    // widgets. Editor 0 stays selected.
    window->SelectExternalEditor(12);
    EXPECT_EQ(window->m_iExternalEditorIndex, 0);
    EXPECT_TRUE(window->m_pExternalEditorCheckBox[0]->isChecked());
    window->SelectExternalEditor(5);
    EXPECT_EQ(window->m_iExternalEditorIndex, 5);
    EXPECT_FALSE(window->m_pExternalEditorCheckBox[0]->isChecked());

    const QString program = m_home->path() + "/editor";
    const QString plain = m_home->path() + "/notes.txt";
    // Both files get the same script text, so only the execute right added below can tell the
    // program from the plain file.
    for (const QString& path : {program, plain}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
    }
    // Adds the right to the existing ones. The loop has closed both files by now, so their content
    // is written.
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
    struct EditorCase {
        QString path;
        QString expected;
    };
    // A name ending in ".exe" does not help if the file is missing. The folder is tried because
    // folders usually carry the execute right too, so checking that right alone would accept it.
    for (const EditorCase& c : {EditorCase{program, program}, EditorCase{plain, ""},
                                EditorCase{m_home->path() + "/gone.exe", ""}, EditorCase{m_home->path(), ""}}) {
        // Slot 5 was selected above, so the accessor with an index and the one for the current
        // editor have to agree.
        window->m_pExternalEditorLineEdit[5]->setText(c.path);
        EXPECT_EQ(window->GetExternalEditorPath(5), c.expected) << c.path.toStdString();
        EXPECT_EQ(window->GetExternalEditor(), c.expected);
    }
}

TEST_F(OptionsWindowTest, FileFormatAccessorsReadTheirWidgets)
{
    HDROptionsWindow* window = Build();
    EXPECT_FLOAT_EQ(window->GetJpegQuality(), 1.0f);
    EXPECT_FALSE(window->IsJpegOptimized());
    EXPECT_FALSE(window->IsJpegProgressive());
    EXPECT_EQ(window->GetTiffCompression(), 0);
    EXPECT_EQ(window->GetPngCompression(), 2);
    EXPECT_FALSE(window->IsPngInterlaced());

    // The accessors ask the widgets at the time of the call, so the new values count without an
    // apply.
    window->m_pJpegQualitySlider->setValueSilent(55);
    window->m_pJpegOptimizeCheckBox->setChecked(true);
    window->m_pJpegProgressiveCheckBox->setChecked(true);
    window->m_pTiffCompressionComboBox->setCurrentIndex(3);
    window->m_pPngCompressionComboBox->setCurrentIndex(0);
    window->m_pPngInterlacedCheckBox->setChecked(true);
    // A slider value of 55 reads as 0.5 and not as 0.55: the quality passed on is coarser than the
    // slider.
    EXPECT_FLOAT_EQ(window->GetJpegQuality(), 0.5f);
    EXPECT_TRUE(window->IsJpegOptimized());
    EXPECT_TRUE(window->IsJpegProgressive());
    EXPECT_EQ(window->GetTiffCompression(), 3);
    EXPECT_EQ(window->GetPngCompression(), 0);
    EXPECT_TRUE(window->IsPngInterlaced());
}

TEST_F(OptionsWindowTest, SizesFollowTheScreenWidth)
{
    struct Case {
        int screen;
        int label;
        QSize field;
        int slider;
        QSize button;
    };
    // Between 1920 and 2560 only the slider grows, from 266 to 283. Labels, fields and buttons
    // keep their size until 3840, where they change together.
    for (const Case& c : {Case{1920, 160, {400, 24}, 266, {76, 34}}, Case{2560, 160, {400, 24}, 283, {76, 34}},
                          Case{3840, 240, {500, 32}, 300, {126, 42}}}) {
        SCOPED_TRACE(c.screen);
        HDROptionsWindow* window = Build(c.screen);
        EXPECT_EQ(window->m_pPathLabel[3]->minimumWidth(), c.label);
        EXPECT_EQ(window->m_pPathLineEdit[3]->minimumSize(), c.field);
        EXPECT_EQ(window->m_pCompressionSlider->minimumWidth(), c.slider);
        EXPECT_EQ(window->m_pJpegQualitySlider->minimumWidth(), c.slider);
        EXPECT_EQ(window->m_pConfirmButton->minimumSize(), c.button);
        // "Übernehmen" may need more width than planned, never less.
        EXPECT_GE(window->m_pApplyButton->minimumWidth(), c.button.width());
        EXPECT_EQ(window->m_pApplyButton->minimumHeight(), c.button.height());
        // Below 3840 the style sheet has to be empty, so that the groups keep the font they
        // inherit.
        const QString groupSheet = c.screen >= 3840 ? "QGroupBox { font: 20px; }" : "";
        EXPECT_EQ(qobject_cast<QWidget*>(window->m_pPathLabel[3]->parent())->styleSheet(), groupSheet);
        EXPECT_EQ(window->m_pTabWidget->styleSheet(), c.screen >= 3840 ? "QTabBar { font: 24px; }" : "");
    }
}

TEST_F(OptionsWindowTest, TabsAndTheirVisibleGroups)
{
    HDROptionsWindow* window = Build();
    ASSERT_EQ(window->m_pTabWidget->count(), 2);
    // The two blanks at the end belong to the tab text and have to be matched as well.
    EXPECT_EQ(window->m_pTabWidget->tabText(0), "Programm  ");
    EXPECT_EQ(window->m_pTabWidget->tabText(1), "Automatiken  ");
    // All path fields exist, but only field 3, the one GetPathResults() reads, is offered to the
    // user.
    for (int i = 0; i < HDROptionsWindow::kPathCount; ++i)
        EXPECT_EQ(window->m_pPathLineEdit[i]->isHidden(), i != 3) << i;

    QStringList shown;
    // Groups that are not offered still exist as children of the page, so they have to be sorted
    // out by their hidden flag.
    for (const QGroupBox* group : window->m_pAutomaticsPage->findChildren<QGroupBox*>()) {
        if (!group->isHidden())
            shown << group->title();
    }
    EXPECT_EQ(shown, QStringList({"Sicherheitsabfragen", "Video Einstellungen"}));
    // The equal widths come from the paths group's content, not Qt's default width.
    EXPECT_GT(window->m_pLanguageComboBox->parentWidget()->minimumWidth(), 500);
}

TEST_F(OptionsWindowTest, LanguageListOffersTheTranslationsFound)
{
    {
        // Has to be in place before Build(), since the list is filled from the current folder. The
        // inner block ends its life, so the second window is built without these translations.
        TranslationFolder translations({"de_DE", "en_GB"});
        CApplicationState::Instance()->m_strLocale = "en_GB";
        // A change reported while building would warn about the restart.
        int boxes = 0;
        // If a box did open, it would be counted and closed instead of blocking the test. The
        // answer is taken back after Build() because none is expected to use it.
        testsupport::EscapeNextModalBox([&](QWidget*) { ++boxes; });
        HDROptionsWindow* window = Build();
        testsupport::CancelModalBoxAnswers();
        EXPECT_EQ(boxes, 0);
        EXPECT_EQ(itemTexts(window->m_pLanguageComboBox), QStringList({"Deutsch", "English GB"}));
        EXPECT_EQ(window->m_pLanguageComboBox->itemData(0).toString(), "de_DE");
        EXPECT_EQ(window->m_pLanguageComboBox->currentData().toString(), "en_GB");
    }
    // The locale is still "en_GB" although its file is no longer found. It is listed all the same,
    // so the current language can always be shown as selected.
    HDROptionsWindow* window = Build();
    EXPECT_EQ(itemTexts(window->m_pLanguageComboBox), QStringList({"English GB"}));
    EXPECT_EQ(window->m_pLanguageComboBox->currentData().toString(), "en_GB");
}

TEST_F(OptionsWindowTest, UnwritableFileIsReportedOnceAndApplyStaysEnabled)
{
    // A folder in the place of the file cannot be opened for writing, even by a user whom file
    // permissions would not stop.
    QDir().mkpath(OptionsFile());
    int boxes = 0;
    const QString message = "Die Einstellungen konnten nicht gespeichert werden.";
    auto count = [&](QWidget* box) {
        ++boxes;
        EXPECT_EQ(static_cast<QMessageBox*>(box)->text(), message);
    };
    // Building the window already writes the options, so the first message appears here.
    testsupport::AnswerNextModalBox("Ok", count);
    HDROptionsWindow* window = Build();
    EXPECT_EQ(boxes, 1);

    window->show();
    // One answer for two applies: the first reports the failure, the second has to stay silent,
    // which makes two boxes in all.
    testsupport::AnswerNextModalBox("Ok", count);
    window->applyClicked();
    window->applyClicked();
    EXPECT_EQ(boxes, 2);
    // Nothing has been stored, so the changes still count as pending and the user can try again.
    EXPECT_TRUE(window->m_pApplyButton->isEnabled());
    // The options are in force all the same.
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 0);
}

TEST_F(OptionsWindowTest, AFifoOrDeviceAsTheFileIsNeitherReadNorReplaced)
{
    struct Case {
        const char* name;
        bool (*make)(const QString&);
    };
    // Opening a FIFO for reading can wait forever for a writer, and /dev/zero never ends. A window
    // that simply read its file would hang here and not just fail.
    for (const Case& c : {Case{"FIFO", testsupport::MakeFifo}, Case{"link to /dev/zero", testsupport::LinkToDevZero}}) {
        m_window.reset();
        // Starts each round with an empty folder, because neither a FIFO nor a link can be created
        // where an entry already exists.
        QDir(UserFolder()).removeRecursively();
        QDir().mkpath(UserFolder());
        ASSERT_TRUE(c.make(OptionsFile())) << c.name;
        int boxes = 0;
        testsupport::AnswerNextModalBox("Ok", [&boxes](QWidget*) { ++boxes; });
        Build();
        EXPECT_EQ(boxes, 1) << c.name;
        // A regular file would mean that saving had put a new options file in the place of the
        // special one.
        EXPECT_FALSE(QFileInfo(OptionsFile()).isFile()) << c.name;
        // exists() follows a link to its target, so the link itself is asked for as well.
        EXPECT_TRUE(QFileInfo(OptionsFile()).exists() || QFileInfo(OptionsFile()).isSymLink()) << c.name;
    }
}
