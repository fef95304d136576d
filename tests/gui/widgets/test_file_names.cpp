// Save names: numbered names beside a file, and the save dialog that never
// gives back the source, whatever name or extension the user types.

#include "gui/widgets/file_names.h"
#include "gui/mainwindow/export/exposure_series_files.h"
#include "gui/mainwindow/export/result_writers.h"
#include "tests/support/modal_box_answerer.h"
#include "tests/support/save_dialog_typist.h"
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

// Makes an empty file, or empties an existing one. A failed ASSERT leaves only this helper, so the
// calling test goes on.
void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

// Puts a function in place of the file dialog, so that no window opens: it notes what it was asked
// with and returns m_choice. Each test starts with a fresh folder that holds only the source,
// holiday.mp4.
class SaveNames : public testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = testsupport::tempDir() + "/save-names";
        // Numbered files left from an earlier run would shift the numbers the tests expect.
        QDir(m_folder).removeRecursively();
        QDir().mkpath(m_folder);
        m_source = m_folder + "/holiday.mp4";
        touch(m_source);
        // The lambda holds this, so it must be taken out again before the fixture goes; TearDown()
        // does that by setting an empty function.
        GUI::SetSaveFileDialog([this](QWidget*, const QString& caption, const QString& start, const QString& filter,
                                      QFileDialog::Options) {
            m_caption = caption;
            m_start = start;
            m_filter = filter;
            return m_choice;
        });
    }
    void TearDown() override { GUI::SetSaveFileDialog({}); }

    // Set m_choice first: it is what the replaced dialog gives back during this call. The source
    // is handed over as the file that must not come back.
    QString save(const QString& proposal)
    {
        return GUI::GetSaveFileNameNotSource(nullptr, "Video speichern", proposal, "*.mp4", "mp4", m_source, {});
    }

    QString m_folder;
    QString m_source;
    // An empty choice stands for a cancelled dialog, which gives back an empty name.
    QString m_choice;
    QString m_caption;
    QString m_start;
    QString m_filter;
};

}  // namespace

// With true the number moves past the existing "clip 2.mp4" to 3; with false 2 comes back although
// that file is there.
TEST(NumberedFileName, BuildsFindsAndRefuses)
{
    const QString folder = testsupport::tempDir() + "/numbered";
    QDir().mkpath(folder);
    touch(folder + "/clip 2.mp4");
    EXPECT_EQ(GUI::NumberedFileName(folder + "/clip.mp4", true), folder + "/clip 3.mp4");
    EXPECT_EQ(GUI::NumberedFileName(folder + "/clip.mp4", false), folder + "/clip 2.mp4");
    EXPECT_EQ(GUI::BuildNumberedFileName("/t", "clip", "mp4", 10), "/t/clip 10.mp4");
    // Refused with an empty name: a path without an extension, one without a folder, an empty one,
    // and one with nothing before the dot.
    for (const char* path : {"/t/clip", "clip.mp4", "", "/t/.mp4"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(GUI::NumberedFileName(path, true), "");
    }
}

// The choice is compared with the source only after its ending is settled: "holiday.mov" and
// "holiday" both become holiday.mp4, which is the source, and so turn into the next free number. A
// path that goes round through ".." is recognised as the same file.
TEST_F(SaveNames, TheSourceIsNeverChosen)
{
    // Takes the number 2, so that the first free name is 3.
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
        // A proposal that is not the source reaches the dialog as it was given, without an ending
        // added.
        EXPECT_EQ(m_start, m_folder + "/Mein Video");
        EXPECT_EQ(m_caption, "Video speichern");
        EXPECT_EQ(m_filter, "*.mp4");
    }
}

// "holiday" has no ending but would be written as holiday.mp4, so the dialog already starts with a
// free name. That is number 2 here, since the fixture has cleared the folder.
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
    // Stays below the number of names given when the dialog closes early, so it also shows how
    // long the dialog stayed open.
    int namesTyped = 0;
};

// Call it before the function that opens the dialog, because that function blocks until the dialog
// is closed. The names are copied, but `seen` is held by reference and must live until the dialog
// is done.
void typeIntoTheSaveDialog(const QStringList& names, STypedNames& seen)
{
    // A child of the application, as the dialog does not exist yet; it deletes itself once it has
    // found the dialog.
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, names, &seen] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before any typing: the waits and message boxes below run the event loop, and
        // another tick would start this lambda a second time inside itself.
        timer->stop();
        timer->deleteLater();
        // The object name Qt gives the name field of its own file dialog; a native dialog of the
        // platform would not have it.
        auto* field = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(field, nullptr);
        for (const QString& name : names) {
            if (!dialog->isVisible())
                break;
            // Set up before Return is pressed, because the box blocks inside that key click until
            // it is answered.
            testsupport::AnswerNextModalWindowOf("QMessageBox", "Ok", [&seen](QWidget* box) {
                seen.boxTexts << static_cast<QMessageBox*>(box)->text();
            });
            // Typed as a user types: into the field of the active dialog.
            dialog->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
            field->setFocus();
            EXPECT_TRUE(field->hasFocus());
            // The field starts with the proposal, which has to go before the name is typed.
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Delete);
            QTest::keyClicks(field, name);
            ++seen.namesTyped;
            // The dialog's Save button is its default: Return accepts.
            QTest::keyClick(field, Qt::Key_Return);
        }
        // An accepted name brings up no box, so the answer prepared for it is still waiting and
        // could otherwise press a button in a later test.
        testsupport::CancelModalBoxAnswers();
        // Closes a dialog that refused every name; the call under test would not return otherwise.
        if (dialog->isVisible())
            dialog->reject();
    });
    timer->start();
}

}  // namespace

// The quoted name must bring up one box and leave the dialog open, and the plain name typed next
// must be returned. Afterwards the folder x, where both names point, must still be empty.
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
             // The chosen filter is handed over by address, so each run needs a variable of its
             // own.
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
        // Two names typed means that the dialog was still open after the first.
        EXPECT_EQ(seen.namesTyped, 2);
        // Exactly one box: the plain name raised none.
        EXPECT_EQ(seen.boxTexts, QStringList{told});
        // Nothing was written anywhere.
        EXPECT_EQ(QDir(folder + "/x").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList());
        // These are the places where a relative name "a", taken from between the quotes, would
        // land with the ending added.
        EXPECT_FALSE(QFile::exists(QDir::homePath() + "/a.mp4"));
        EXPECT_FALSE(QFile::exists(QDir::currentPath() + "/a.mp4"));
    }
}

// Only a known extension of another kind is replaced. In "Urlaub 18.12" the part after the dot is
// not one, so .mp4 is added behind it, while "out.mkv" becomes "out.mp4". A lone dot at the end is
// dropped, a leading dot starts a hidden name and not an ending, and a dot in a folder name does
// not count.
TEST(SaveName, ALastPartStaysUnlessItIsAKnownExtensionOfAnotherKind)
{
    GUI::SSaveNameRule video;
    video.suffix = "mp4";
    // This rule also keeps the other picture endings: "bild.tif" stays although the suffix is jpg,
    // and jpg is used only when the name has no ending of its own or a foreign one such as mp4.
    GUI::SSaveNameRule picture = ResultSaveNameRule();
    picture.suffix = "jpg";
    const struct {
        const GUI::SSaveNameRule& rule;
        const char* typed;
        const char* written;
    } cases[] = {
        {video, "/t/Urlaub 18.12", "/t/Urlaub 18.12.mp4"},
        {video, "/t/v2.0", "/t/v2.0.mp4"},
        {video, "/t/Urlaub", "/t/Urlaub.mp4"},
        {video, "/t/Urlaub.", "/t/Urlaub.mp4"},
        {video, "/t/out.mkv", "/t/out.mp4"},
        {video, "/t/out.JPG", "/t/out.mp4"},
        {video, "/t/out.MP4", "/t/out.MP4"},
        {video, "/t/.versteckt", "/t/.versteckt.mp4"},
        {video, "/t/my.videos/clip", "/t/my.videos/clip.mp4"},
        // The picture writers pick their format by any of their endings.
        {picture, "/t/Urlaub 18.12", "/t/Urlaub 18.12.jpg"},
        {picture, "/t/bild.tif", "/t/bild.tif"},
        {picture, "/t/bild.tif32", "/t/bild.tif32"},
        {picture, "/t/bild.mp4", "/t/bild.jpg"},
        {picture, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(GUI::SaveFileName(c.typed, c.rule), c.written);
        // Settled once is settled.
        EXPECT_EQ(GUI::SaveFileName(c.written, c.rule), c.written);
    }
    // A project opens only under its ending in exactly its letters.
    GUI::SSaveNameRule project;
    project.suffix = "quorvelProject";
    // With letters compared exactly, ".QUORVELPROJECT" is not the project's ending, and since it
    // is not a known extension of another kind either, it stays and the right ending follows it.
    project.suffixCase = Qt::CaseSensitive;
    EXPECT_EQ(GUI::SaveFileName("/t/a.QUORVELPROJECT", project), "/t/a.QUORVELPROJECT.quorvelProject");
    EXPECT_EQ(GUI::SaveFileName("/t/a.quorvelProject", project), "/t/a.quorvelProject");
    EXPECT_EQ(GUI::SaveFileName("/t/a.mkv", project), "/t/a.quorvelProject");
    // A 32-bit TIFF is written as .tif: that is the file asked about.
    EXPECT_EQ(GUI::SaveWrittenFiles("/t/bild.tif32", picture), QStringList{"/t/bild.tif"});
}

namespace {

// Takes the bare file name, as the question shows no folder.
QString replaceQuestion(const QString& name)
{
    return "Die Datei \"" + name + "\" existiert bereits. Soll sie ersetzt werden?";
}

// A missing file gives a text of its own, so that it cannot be mistaken for an empty one.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

}  // namespace

// Every save dialog of the program, with the filters and the rule its caller
// gives: a name typed without its ending is asked about by the name written,
// "Nein" keeps the file and the dialog open, "Ja" gives that name back; a
// name longer than the file system takes is refused first, with its length.
TEST(SaveDialog, EverySaveDialogAsksAboutTheNameItWritesAndRefusesANameTooLong)
{
    const QString folder = testsupport::tempDir() + "/every-dialog";
    QDir(folder).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder));
    // Each of the 64 characters takes four bytes in UTF-8, 256 in all: over the limit of 255 bytes
    // per name, although it is only 128 units of a QString.
    QString emoji;
    for (int i = 0; i < 64; ++i)
        emoji += QString::fromUtf8("\xF0\x9F\x98\x80");

    const QString pictureFilters = "TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit "
                                   "(*.png);;PPM 16-Bit (*.ppm);;Jpeg 16-Bit (*.jp2)";
    // The three makers here bind a dialog's arguments and leave only the proposed path open. The
    // inner lambda must copy, because filter and suffix may refer to temporaries of the table row
    // that are gone before the dialog runs.
    const auto notSource = [&](const QString& filter, const QString& suffix) {
        return [=](const QString& start) {
            return GUI::GetSaveFileNameNotSource(nullptr, "Speichern", start, filter, suffix, folder + "/quelle",
                                                 {});
        };
    };
    // The chosen filter decides the ending for a bare name: with "Jpeg 8-Bit (*.jpg)", "Urlaub"
    // becomes "Urlaub.jpg". It is copied into a local variable, since the function takes its
    // address.
    const auto forFilters = [&](const QString& filters, const QString& chosen, const GUI::SSaveNameRule& rule) {
        return [=](const QString& start) {
            QString filter = chosen;
            return GUI::GetSaveFileNameForFilters(nullptr, "Speichern", start, filters, &filter, rule, {});
        };
    };
    const auto plain = [&](const QString& filter, const GUI::SSaveNameRule& rule = {}) {
        return [=](const QString& start) {
            // The first filter of the list counts as chosen, so the picture filters turn "Stapel"
            // into "Stapel.tif".
            QString chosen = filter.section(";;", 0, 0);
            return GUI::GetSaveFileName(nullptr, "Speichern", start, filter, &chosen, {}, rule);
        };
    };
    // An exposure series writes several files with names derived from the one typed. The rule
    // lists them, so the question is about Reihe_02.tiff when that one exists, while the caller
    // still gets Reihe.tiff.
    GUI::SSaveNameRule series = ResultSaveNameRule();
    series.writtenFiles = [](const QString& settled) {
        return QStringList{ExposureSeriesFileName(settled, 0), ExposureSeriesFileName(settled, 1),
                           ExposureSeriesFileName(settled, 2)};
    };
    // `written` and `asked` differ where the name given back is not the file that lands on disk:
    // the 32-bit TIFF and the exposure series.
    const struct {
        const char* what;
        std::function<QString(const QString&)> save;
        const char* typed;
        const char* written;  // the name that comes back
        const char* asked;    // the file that stands there and is asked about
    } dialogs[] = {
        {"Video speichern", notSource("*.mp4", "mp4"), "Urlaub", "Urlaub.mp4", "Urlaub.mp4"},
        {"Layer speichern", notSource("*.cml", "cml"), "Meine Layer", "Meine Layer.cml", "Meine Layer.cml"},
        {"PatchCache speichern", notSource(".stm (*.stm)", "stm"), "PatchCache", "PatchCache.stm",
         "PatchCache.stm"},
        {"Ergebnisbild speichern", forFilters(pictureFilters, "Jpeg 8-Bit (*.jpg)", ResultSaveNameRule()), "Urlaub",
         "Urlaub.jpg", "Urlaub.jpg"},
        {"Ergebnisbild speichern als 32-Bit TIFF", forFilters(pictureFilters, "Jpeg 8-Bit (*.jpg)", ResultSaveNameRule()),
         "Bild.tif32", "Bild.tif32", "Bild.tif"},
        {"Tiefenkarte speichern",
         forFilters("TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)",
                    "TIFF 16-Bit (*.tiff)", ResultSaveNameRule()),
         "Tiefe", "Tiefe.tiff", "Tiefe.tiff"},
        {"Belichtungsreihe exportieren",
         forFilters("Jpeg 8-Bit (*.jpg);;TIF 8-Bit (*.tif);;TIFF 16-Bit (*.tiff)", "TIFF 16-Bit (*.tiff)", series),
         "Reihe", "Reihe.tiff", "Reihe_02.tiff"},
        {"Web-Animation als Video", forFilters("Quicktime (*.mov)", "Quicktime (*.mov)", [] {
             GUI::SSaveNameRule rule;
             // mov is the only ending kept here, so a typed "Film.mp4" comes back as "Film.mov".
             rule.keptSuffixes = QStringList{"mov"};
             return rule;
         }()),
         "Film.mp4", "Film.mov", "Film.mov"},
        {"Textur als Bilddatei speichern",
         forFilters("TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)",
                    "Jpeg 8-Bit (*.jpg)", ResultSaveNameRule()),
         "Textur", "Textur.jpg", "Textur.jpg"},
        {"Texturdatenbank speichern", plain("Texture Database (*.tdb)"), "Set", "Set.tdb", "Set.tdb"},
        {"Projekt speichern", plain("Quorvel-Kaltrin Projektdatei(*.quorvelProject)", [] {
             GUI::SSaveNameRule rule;
             rule.suffixCase = Qt::CaseSensitive;
             return rule;
         }()),
         "Projekt",
         "Projekt.quorvelProject", "Projekt.quorvelProject"},
        {"Kurvendatei speichern", plain("Kuvendatei (*.ini)"), "Kurve", "Kurve.ini", "Kurve.ini"},
        {"Korrekturen speichern", plain("*.sec"), "Korrekturen", "Korrekturen.sec", "Korrekturen.sec"},
        {"Preset exportieren", plain("ini (*.ini)"), "Klar 2.0", "Klar 2.0.ini", "Klar 2.0.ini"},
        {"gestapeltes Bild speichern", plain(pictureFilters, ResultSaveNameRule()), "Stapel", "Stapel.tif",
         "Stapel.tif"},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.what);
        const QString asked = folder + "/" + d.asked;
        {
            // The block closes the file, so its content is on disk before the dialog looks for it.
            QFile file(asked);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("alt");
        }
        // 256 bytes and ".x" are too long under every rule, but the full length depends on the
        // ending the dialog adds. That is why only the first digit of the number is checked below.
        const QString tooLong = folder + "/" + emoji + ".x";
        testsupport::SSaveDialogSeen seen;
        // Three tries in one dialog: the long name is refused, the same good name is first
        // declined and then confirmed. Only the last may close the dialog, hence true, true,
        // false.
        testsupport::TypeIntoNextSaveDialog({{tooLong, "Ok"},
                                             {folder + "/" + d.typed, "Nein"},
                                             {folder + "/" + d.typed, "Ja"}},
                                            seen);
        EXPECT_EQ(d.save(folder + "/Vorschlag"), folder + "/" + d.written);
        EXPECT_EQ(seen.openAfter, (std::vector<bool>{true, true, false}));
        // Stops the test here if a box is missing, as the texts are then read by index.
        ASSERT_EQ(seen.boxTexts.size(), 3) << seen.boxTexts.join('\n').toStdString();
        EXPECT_TRUE(seen.boxTexts[0].startsWith("Der Dateiname ist 2")) << seen.boxTexts[0].toStdString();
        EXPECT_TRUE(seen.boxTexts[0].contains(" Bytes lang, das Dateisystem nimmt höchstens 255 Bytes je Name."))
            << seen.boxTexts[0].toStdString();
        EXPECT_EQ(seen.boxTexts[1], replaceQuestion(d.asked));
        EXPECT_EQ(seen.boxTexts[2], replaceQuestion(d.asked));
        // The dialog writes nothing itself.
        EXPECT_EQ(contentOf(asked), "alt");
        // The rows share one folder; a file left behind could raise a question in a later row.
        QFile::remove(asked);
    }
}

// A name the file system cannot hold is refused in the dialog with its
// length in bytes, before the caller does any work.
TEST(SaveDialog, ANameLongerThanTheFileSystemTakesIsRefusedWithItsLength)
{
    const QString folder = testsupport::tempDir() + "/too-long";
    QDir(folder).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder));
    QString emoji;
    for (int i = 0; i < 64; ++i)
        emoji += QString::fromUtf8("\xF0\x9F\x98\x80");
    testsupport::SSaveDialogSeen seen;
    testsupport::TypeIntoNextSaveDialog({{folder + "/" + emoji + ".mp4", "Ok"}}, seen);
    // The only name typed is refused, so the dialog ends without a name and the result is empty.
    EXPECT_EQ(GUI::GetSaveFileNameNotSource(nullptr, "Video speichern", folder + "/Mein Video", "*.mp4", "mp4",
                                            QString(), {}),
              QString());
    EXPECT_EQ(seen.openAfter, std::vector<bool>{true});
    // 64 characters of 4 bytes and the 4 bytes of ".mp4" make the 260 in the message.
    EXPECT_EQ(seen.boxTexts,
              QStringList{"Der Dateiname ist 260 Bytes lang, das Dateisystem nimmt höchstens 255 Bytes je Name. Es "
                          "wurde nichts gespeichert; bitte einen kürzeren Namen wählen:\n" +
                          folder + "/" + emoji + ".mp4"});
    // A name handed over is refused the same way.
    seen.laterHand.reset();
    QString text;
    // Prepared before the call, because the box holds SaveNameFits() up until it is answered.
    testsupport::AnswerNextModalWindowOf("QMessageBox", "Ok",
                                         [&text](QWidget* box) { text = static_cast<QMessageBox*>(box)->text(); });
    EXPECT_FALSE(GUI::SaveNameFits(nullptr, "Video speichern", folder + "/" + emoji + ".mp4"));
    EXPECT_EQ(text, seen.boxTexts.value(0));
    // left() counts UTF-16 units, two for each emoji: 62 of them take 248 bytes, and with ".mp4"
    // the name has 252, which fits.
    EXPECT_TRUE(GUI::SaveNameFits(nullptr, "Video speichern", folder + "/" + emoji.left(2 * 62) + ".mp4"));
    // Neither the refused names nor the accepted one left a file: the check only looks at the
    // name.
    EXPECT_TRUE(QDir(folder).isEmpty());
}
