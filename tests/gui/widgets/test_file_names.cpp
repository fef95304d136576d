// Save names: numbered names beside a file, and the save dialog that never
// gives back the source, whatever name or extension the user types.

#include "gui/widgets/file_names.h"
#include "tests/support/modal_box_answerer.h"
#include "tests/support/test_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

class SaveNames : public testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = testsupport::tempDir() + "/save-names";
        QDir(m_folder).removeRecursively();
        QDir().mkpath(m_folder);
        m_source = m_folder + "/holiday.mp4";
        touch(m_source);
        GUI::SetSaveFileDialog([this](QWidget*, const QString& caption, const QString& start, const QString& filter,
                                      QFileDialog::Options) {
            m_caption = caption;
            m_start = start;
            m_filter = filter;
            return m_choice;
        });
    }
    void TearDown() override { GUI::SetSaveFileDialog({}); }

    QString save(const QString& proposal)
    {
        return GUI::GetSaveFileNameNotSource(nullptr, "Video speichern", proposal, "*.mp4", "mp4", m_source, {});
    }

    QString m_folder;
    QString m_source;
    QString m_choice;
    QString m_caption;
    QString m_start;
    QString m_filter;
};

}  // namespace

TEST(NumberedFileName, BuildsFindsAndRefuses)
{
    const QString folder = testsupport::tempDir() + "/numbered";
    QDir().mkpath(folder);
    touch(folder + "/clip 2.mp4");
    EXPECT_EQ(GUI::NumberedFileName(folder + "/clip.mp4", true), folder + "/clip 3.mp4");
    EXPECT_EQ(GUI::NumberedFileName(folder + "/clip.mp4", false), folder + "/clip 2.mp4");
    EXPECT_EQ(GUI::BuildNumberedFileName("/t", "clip", "mp4", 10), "/t/clip 10.mp4");
    for (const char* path : {"/t/clip", "clip.mp4", "", "/t/.mp4"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(GUI::NumberedFileName(path, true), "");
    }
}

TEST_F(SaveNames, TheSourceIsNeverChosen)
{
    touch(m_folder + "/holiday 2.mp4");
    const QString free = m_folder + "/holiday 3.mp4";
    struct SCase {
        QString choice;
        QString result;
    };
    const SCase cases[] = {
        {m_source, free},
        // Typed with another extension or none: the caller would write the source.
        {m_folder + "/holiday.mov", free},
        {m_folder + "/holiday", free},
        {m_folder + "/../save-names/holiday.mp4", free},
        // Linux dialogs leave the suffix off; the caller's suffix is added.
        {m_folder + "/other", m_folder + "/other.mp4"},
        {m_folder + "/other.mp4", m_folder + "/other.mp4"},
        {m_folder + "/my.videos/clip", m_folder + "/my.videos/clip.mp4"},
        {"", ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.choice.toStdString());
        m_choice = c.choice;
        EXPECT_EQ(save(m_folder + "/Mein Video"), c.result);
        EXPECT_EQ(m_start, m_folder + "/Mein Video");
        EXPECT_EQ(m_caption, "Video speichern");
        EXPECT_EQ(m_filter, "*.mp4");
    }
}

TEST_F(SaveNames, AProposalThatIsTheSourceStartsNumbered)
{
    m_choice = "";
    EXPECT_EQ(save(m_folder + "/holiday"), "");
    EXPECT_EQ(m_start, m_folder + "/holiday 2.mp4");
}

namespace {

// Waits for the file dialog to show, then types into its name field what
// `typed` gives, one name after another, each ended with Return, as long as
// the dialog stays open. A box that a name brings up is answered "Ok" and
// its text kept.
struct STypedNames {
    QStringList boxTexts;
    int namesTyped = 0;
};

void typeIntoTheSaveDialog(const QStringList& names, STypedNames& seen)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, names, &seen] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        auto* field = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(field, nullptr);
        for (const QString& name : names) {
            if (!dialog->isVisible())
                break;
            testsupport::AnswerNextModalWindowOf("QMessageBox", "Ok", [&seen](QWidget* box) {
                seen.boxTexts << static_cast<QMessageBox*>(box)->text();
            });
            // Typed as a user types: into the field of the active dialog.
            dialog->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
            field->setFocus();
            EXPECT_TRUE(field->hasFocus());
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Delete);
            QTest::keyClicks(field, name);
            ++seen.namesTyped;
            // The dialog's Save button is its default: Return accepts.
            QTest::keyClick(field, Qt::Key_Return);
        }
        testsupport::CancelModalBoxAnswers();
        if (dialog->isVisible())
            dialog->reject();
    });
    timer->start();
}

}  // namespace

TEST(SaveDialog, ANameWithDoubleQuotesIsToldAboutBeforeAnythingIsWrittenInEverySaveDialog)
{
    const QString folder = testsupport::tempDir() + "/quoted";
    QDir(folder).removeRecursively();
    QDir().mkpath(folder + "/x");
    const QString quoted = folder + "/x/out \"a\".mp4";
    const QString plain = folder + "/x/out a.mp4";
    const QString told = "Ein Dateiname mit Anführungszeichen (\") kann hier nicht gespeichert werden: Der Dialog "
                         "liest Text zwischen Anführungszeichen als Liste mehrerer Namen. Bitte einen Namen ohne "
                         "Anführungszeichen eingeben:\n"
                         + quoted;

    // The video's dialog, the result writers' and a plain one: each goes
    // through the one save dialog.
    const struct {
        const char* what;
        std::function<QString()> save;
    } dialogs[] = {
        {"the video's", [&] {
             return GUI::GetSaveFileNameNotSource(nullptr, "Video speichern", folder + "/Mein Video", "*.mp4", "mp4",
                                                  folder + "/source.mp4", {});
         }},
        {"the result writers'", [&] {
             QString filter = "MP4 (*.mp4)";
             return GUI::GetSaveFileNameForFilters(nullptr, "Speichern", folder + "/Ergebnis", "MP4 (*.mp4)", &filter,
                                                   {"mp4"}, {}, {});
         }},
        {"a plain one", [&] { return GUI::GetSaveFileName(nullptr, "Speichern", folder + "/Datei", "*.mp4"); }},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.what);
        // Told, and the dialog stays for another name, which is saved as typed.
        STypedNames seen;
        typeIntoTheSaveDialog({quoted, plain}, seen);
        EXPECT_EQ(d.save(), plain);
        EXPECT_EQ(seen.namesTyped, 2);
        EXPECT_EQ(seen.boxTexts, QStringList{told});
        // Nothing was written anywhere.
        EXPECT_EQ(QDir(folder + "/x").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList());
        EXPECT_FALSE(QFile::exists(QDir::homePath() + "/a.mp4"));
        EXPECT_FALSE(QFile::exists(QDir::currentPath() + "/a.mp4"));
    }
}
