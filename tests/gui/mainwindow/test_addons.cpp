// Add-on packages on the real main window: packages made by the test (and
// the one the build makes) imported through ImportAddon, the next start as
// a new window in the same home folder, boxes answered and read by the
// modal-box helper.

#include "tests/gui/mainwindow/main_window_fixture.h"

#include "app/statistic.h"
#include "gui/mainwindow/addons/addon_table.h"
#include "gui/mainwindow/addons/addon_package_files.h"
#include "gui/widgets/message_box.h"
#include "tests/support/hostile_files.h"
#include "tests/support/modal_box_answerer.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QMap>

#include <functional>

namespace {

// Builds small add-on packages on disk, runs them through the main window's import, removal and
// information actions, and checks the registry files, the add-on table, the log and the box texts.
// A test changes just the fields of SAddonTestPackage it is about, makeAddonPackage turns them
// into files, and Import takes the path it returns. The steps of a test share their state through
// the files under Addons/ in the user folder, so an import or a hand edit shows in the add-on
// table after a Restart. Answers to boxes must be queued before the call that opens the box.
struct SAddonTestPackage {
    QString name = "Alpha";
    QString fileName = "Alpha.praddon";
    // With the description and the catalogue the default counts make 1 + 1 + 3 + 4 = 9 files. The
    // first import test expects this as Amount, with a fixed list of names, so a changed default
    // breaks it.
    int presets = 3;
    int textures = 4;
    QString ppxml = "alpha.xml";
    QString xml = "xml";
    QString settings = "settings";
    QString texturesFolder = "textures";
    // The same version as the program names as its own in the refusal text (V1.16.03734), so
    // default packages sit exactly on the border and must still import. Keep the last newline in a
    // replacement: ppxml= is appended directly behind this text.
    QString version = "majorversion=1\nminorversion=16\nbuildversion=3734\n";
    qint64 hash = kAddonMark;
    QString extra;  // more lines of the description
};

// Stays void because ASSERT_TRUE returns from the function it stands in; a failed open marks the
// test as failed, but the caller goes on. WriteOnly cuts an existing file to nothing first, which
// the tests use to change installed files. The content is flushed when the QFile goes out of
// scope, so sizes read afterwards are right.
void writeAddonTestFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

// A package folder: description, catalogue, presets and textures.
QString makeAddonPackage(const QString& folder, const SAddonTestPackage& package)
{
    // The lowercased name serves twice: Alpha gives presets=alpha here and the files alpha_0.ini
    // to alpha_2.ini below. The files always go to xml, settings and textures; changing the
    // struct's folder fields alters just what the description says, which lets a package name a
    // folder it does not have.
    const QString description = "[Addon]\nname=" + package.name + "\nfamily=16\nhash=" +
                                QString::number(package.hash) + "\n" + package.version + "ppxml=" + package.ppxml +
                                "\nxml=" + package.xml + "\nsettings=" + package.settings +
                                "\ntextures=" + package.texturesFolder + "\npresets=" + package.name.toLower() +
                                "\ntextures_nat=true\n" + package.extra;
    writeAddonTestFile(folder + "/" + package.fileName, description.toUtf8());
    // A name with a slash is put in the description but no file is made for it: ../../../.bashrc,
    // counted from the xml folder of a package, would land beside the folder that holds all
    // packages.
    if (!package.ppxml.contains('/'))
        writeAddonTestFile(folder + "/xml/" + package.ppxml, "<catalogue/>");
    for (int i = 0; i < package.presets; ++i)
        writeAddonTestFile(folder + QString("/settings/%1_%2.ini").arg(package.name.toLower()).arg(i), "[General]\n");
    // Size and fill byte follow the index: t0 is 12 zero bytes, t3 is 15 bytes of value 3. A
    // texture that is cut short or mixed up with another therefore shows in its size.
    for (int i = 0; i < package.textures; ++i)
        writeAddonTestFile(folder + QString("/textures/%1_t%2.dat").arg(package.name.toLower()).arg(i),
                  QByteArray(12 + i, char(i)));
    return folder + "/" + package.fileName;
}

// Every file below the folder with a hash of its content.
QMap<QString, QByteArray> addonFolderSnapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    // Without Hidden, .bashrc would be missing from the snapshot and a change to it would go
    // unseen. Folders are not listed, so a new empty folder makes no difference. The map sorts by
    // path, so two snapshots compare equal whatever order the disk lists the files in.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        files.insert(path, QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1));
    }
    return files;
}

}  // namespace

TEST(AddonTable, AccessorsDescriptionKeysAndRegistryNames)
{
    // The table has the indices 0 to 127, so -1 and 128 are the first values outside it on either
    // side; they must be answered with false or an empty text.
    EXPECT_FALSE(HDRMainWindow::IsAddonAccepted(-1));
    EXPECT_FALSE(HDRMainWindow::IsAddonAccepted(128));
    EXPECT_TRUE(HDRMainWindow::GetAddonPPXml(128).isEmpty());
    EXPECT_TRUE(HDRMainWindow::GetAddonPresets(128).isEmpty());
    // Just the last suffix is exchanged. Cutting at the first dot would give My.ini, and two
    // add-ons whose names begin with "My." would share one registry.
    EXPECT_EQ(AddonRegistryFileName("My.Addon.praddon"), "My.Addon.ini");

    QTemporaryDir dir(testsupport::tempDir() + "/addon-XXXXXX");
    ASSERT_TRUE(dir.isValid());
    SAddonRecord record;
    // Keys match whatever their letter case, as where packages are made.
    writeAddonTestFile(dir.filePath("a.praddon"), "[ADDON]\nName=Only\nFAMILY=16\nTextures_LI=true\nPPXML=x.xml\n");
    ReadAddonIni(dir.filePath("a.praddon"), record);
    EXPECT_EQ(record.name, "Only");
    EXPECT_EQ(record.family, 16);
    EXPECT_TRUE(record.textures_li);
    EXPECT_FALSE(record.textures_2d);
    EXPECT_EQ(record.ppxml, "x.xml");
    EXPECT_EQ(record.majorversion, -1);
    // Missing parts read as -1. The result fits the weights 10000000, 100000 and 1: -10000000 -
    // 100000 - 1 = -10100001. By the same weights 1.16.3734 is 11603734, so a description without
    // version keys compares as older.
    EXPECT_EQ(AddonVersionNumber(record), -10100001);
    EXPECT_TRUE(IsAddonCompatible(record)) << "no version keys: older than any program";

    // Version parts that would wrap in 32 bits still count as too new.
    writeAddonTestFile(dir.filePath("b.praddon"),
              "[Addon]\nfamily=16\nmajorversion=2147483647\nminorversion=2147483647\nbuildversion=2147483647\n");
    ReadAddonIni(dir.filePath("b.praddon"), record);
    EXPECT_FALSE(IsAddonCompatible(record));
    writeAddonTestFile(dir.filePath("c.praddon"), "[Addon]\nname=x\nmajorversion=1\nminorversion=16\nbuildversion=3735\n");
    // The same record is filled again and again, so nothing of the earlier file may survive: b set
    // family to 16 and c has no such key, hence -1. The missing file further down must clear the
    // name "x" in the same way.
    ReadAddonIni(dir.filePath("c.praddon"), record);
    EXPECT_EQ(record.family, -1);
    EXPECT_FALSE(IsAddonCompatible(record));
    ReadAddonIni(dir.filePath("missing.praddon"), record);
    EXPECT_TRUE(record.name.isEmpty());
    EXPECT_EQ(record.family, -1);
}

class AddonTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(m_packages.isValid());
    }
    void TearDown() override
    {
        // Answers left over from a test that stopped early go first, so that they cannot reach a
        // box of the next test. The add-on table is reached without a window and so outlives it;
        // it has to be emptied by hand.
        testsupport::CancelModalBoxAnswers();
        ClearAddonTable();
        MainWindowTest::TearDown();
    }

    // Imports with the box answered; returns "title|text" of the box.
    QString Import(const QString& path)
    {
        // Stays empty if no box appears, so a comparison with the result also fails on a silent
        // import. The ASSERT in the callback leaves just the callback; Import itself goes on and
        // returns the empty text.
        QString seen;
        testsupport::AnswerNextModalBox("Ok", [&seen](QWidget* widget) {
            auto* box = dynamic_cast<QMessageBox*>(widget);
            ASSERT_TRUE(box);
            seen = box->windowTitle() + "|" + box->text();
        });
        Window()->ImportAddon(path);
        // An unused answer still refers to the local "seen". It has to be dropped before the
        // return, or a later box would write into a variable that is gone.
        testsupport::CancelModalBoxAnswers();
        return seen;
    }

    // The next start; its log.
    QString Restart() { return Construct().join('\n'); }

    int Counter(const char* key) { return Window()->m_pHDRStatistic->Value(key); }

    // Ends with a slash, while Package() does not: write Addons() + "xml" but Package("p1") +
    // "/xml".
    QString Addons() const { return UserFolder() + "Addons/"; }
    QString Package(const QString& sub) const { return m_packages.path() + "/" + sub; }

    // GoogleTest makes a new fixture object for each test, so every test starts with an empty
    // package folder, which is deleted with its content when the object goes.
    QTemporaryDir m_packages{testsupport::tempDir() + "/packages-XXXXXX"};
};

TEST_F(AddonTest, ImportWritesTheRegistryAndTheNextStartAcceptsOrRejectsBySize)
{
    Construct();
    const QString package = makeAddonPackage(Package("alpha"), SAddonTestPackage());
    const int before = Counter("m_iAddonImported");
    const QString box = Import(package);
    EXPECT_TRUE(box.startsWith("Addon importiert|Das Addon wurde erfolgtreich importiert.")) << box.toStdString();
    EXPECT_EQ(Counter("m_iAddonImported"), before + 1);
    EXPECT_EQ(Window()->m_listAddonActivate, QStringList{"Alpha.praddon"});

    QSettings registry(Addons() + "Alpha.ini", QSettings::IniFormat);
    ASSERT_EQ(registry.value("Amount").toInt(), 9);
    // The position in this list is the number in the registry keys: 0 is the description, 1 the
    // catalogue, 2 to 4 the presets, 5 to 8 the textures. The conditions on k below depend on this
    // order.
    const QStringList names = {Addons() + "Alpha.praddon", Addons() + "xml/alpha.xml",
                               Addons() + "settings/alpha_0.ini", Addons() + "settings/alpha_1.ini",
                               Addons() + "settings/alpha_2.ini", Addons() + "textures/alpha_t0.dat",
                               Addons() + "textures/alpha_t1.dat", Addons() + "textures/alpha_t2.dat",
                               Addons() + "textures/alpha_t3.dat"};
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(registry.value(QString("name%1").arg(k)).toString(), names[k]);
        EXPECT_EQ(registry.value(QString("size%1").arg(k)).toLongLong(), QFileInfo(names[k]).size());
        // Description and catalogue (0 and 1) are marked for deletion at removal; presets and
        // textures are left to the next start. The size check is off for 2 to 4, as users may edit
        // presets without the add-on being rejected.
        EXPECT_EQ(registry.value(QString("remove%1").arg(k)).toBool(), k < 2);
        EXPECT_EQ(registry.value(QString("checksize%1").arg(k)).toBool(), k < 2 || k > 4);
    }
    // Imported twice: listed once.
    Import(package);
    EXPECT_EQ(Window()->m_listAddonActivate, QStringList{"Alpha.praddon"});

    EXPECT_TRUE(Restart().contains(" Addon 'Alpha' accepted"));
    EXPECT_TRUE(HDRMainWindow::IsAddonAccepted(0));
    EXPECT_EQ(HDRMainWindow::GetAddonPPXml(0), "alpha.xml");
    EXPECT_EQ(HDRMainWindow::GetAddonPresets(0), "alpha");
    EXPECT_TRUE(AddonRecord(0)->textures_nat);

    // A preset the user edited is not checked; a catalogue one byte longer is.
    writeAddonTestFile(Addons() + "settings/alpha_1.ini", "[General]\nchanged=1\n");
    const qint64 size = QFileInfo(Addons() + "xml/alpha.xml").size();
    // The catalogue grows from the 12 bytes of "<catalogue/>" to 13, so the log ends in 12/13: the
    // registered size, then the size found. The edited alpha_1.ini is entry 3, whose checksize is
    // false.
    writeAddonTestFile(Addons() + "xml/alpha.xml", QByteArray(size + 1, 'x'));
    const QString log = Restart();
    EXPECT_TRUE(log.contains(QString(" Addon File %1xml/alpha.xml -> wrong size: %2/%3")
                                 .arg(Addons()).arg(size).arg(size + 1)))
        << log.toStdString();
    EXPECT_TRUE(log.contains(" Addon 'Alpha' rejected"));
    EXPECT_FALSE(HDRMainWindow::IsAddonAccepted(0));
    EXPECT_EQ(AddonRecord(0)->state, eADDON_STATE_CHANGED);
}

TEST_F(AddonTest, RefusedPackagesAreCountedAndChangeNothing)
{
    Construct();
    SAddonTestPackage needsNewer;
    // Build 0 is below the program's 3734, so the refusal shows that a higher minor version
    // outweighs a lower build.
    needsNewer.version = "majorversion=1\nminorversion=17\nbuildversion=0\n";
    const QString tooOld = Import(makeAddonPackage(Package("newer"), needsNewer));
    // The two versions are written differently: the package's build as it is (0), the program's
    // padded to five digits (03734).
    EXPECT_TRUE(tooOld.startsWith("Warnung|Dieses Addon benötigt mindestens die Programmversion V1.17.0\r\n\r\n"
                                  "Ihre Programmversion ist V1.16.03734"))
        << tooOld.toStdString();

    SAddonTestPackage wrongMark;
    wrongMark.hash = 12345;
    // Read after the first refusal, so the one step up belongs to the package with the wrong mark:
    // refused imports count too.
    const int before = Counter("m_iAddonImported");
    const QString incompatible = Import(makeAddonPackage(Package("mark"), wrongMark));
    EXPECT_TRUE(incompatible.startsWith("Warnung|Dieses Addon ist nicht kompatibel zu ")) << incompatible.toStdString();
    EXPECT_EQ(Counter("m_iAddonImported"), before + 1);
    // Even the folder must be absent: the checks have to finish before the import creates
    // anything.
    EXPECT_FALSE(QFileInfo::exists(Addons()));

    // A cancelled dialog counts nothing.
    Window()->m_openFileDialog = [](const QString&, const QString&, const QString&) { return QString(); };
    Window()->importAddonClicked();
    EXPECT_EQ(Counter("m_iAddonImported"), before + 1);
}

TEST_F(AddonTest, HostilePackagesWriteAndDeleteNothingOutsideTheAddonFolder)
{
    writeAddonTestFile(UserFolder() + "../.bashrc", "my shell");
    writeAddonTestFile(UserFolder() + "keep.ini", "mine");
    Construct();
    const QString home = QDir::cleanPath(UserFolder() + "..");

    SAddonTestPackage escapingCatalogue;
    // Counted from Addons/xml/, the three steps up lead through Addons and the user folder to the
    // .bashrc written above, so a copy that followed the name would hit a file the snapshot
    // watches.
    escapingCatalogue.ppxml = "../../../.bashrc";
    SAddonTestPackage escapingTextures;
    escapingTextures.fileName = "Textures.praddon";
    // From Addons/ this leads to the home folder itself, so its files would count as textures.
    escapingTextures.texturesFolder = "../..";
    const QMap<QString, QByteArray> before = addonFolderSnapshot(home);
    for (const QString& path : {makeAddonPackage(Package("p1"), escapingCatalogue), makeAddonPackage(Package("p2"), escapingTextures)}) {
        const QString box = Import(path);
        EXPECT_EQ(box, "Warnung|Dieses Addon nennt Dateien außerhalb seines eigenen Ordners und wurde nicht importiert.");
    }
    // What the test made in the package folders aside, nothing changed.
    QMap<QString, QByteArray> after = addonFolderSnapshot(home);
    // erase returns the next entry and the other branch steps on by itself, so no entry is
    // skipped. The statistic file is left out on both sides because counting the refused imports
    // changes it.
    for (auto it = after.begin(); it != after.end();)
        it = it.key().startsWith(m_packages.path()) || it.key().endsWith("statistic.ini") ? after.erase(it) : ++it;
    QMap<QString, QByteArray> expected = before;
    for (auto it = expected.begin(); it != expected.end();)
        it = it.key().startsWith(m_packages.path()) || it.key().endsWith("statistic.ini") ? expected.erase(it) : ++it;
    EXPECT_EQ(after, expected);

    // A package chosen inside "Addons/" itself loses none of its files.
    Import(makeAddonPackage(Package("alpha"), SAddonTestPackage()));
    // In the second import source and target are the same files. A copy that emptied or deleted
    // the target first would lose the content, and the snapshot, registry included, would differ.
    const QMap<QString, QByteArray> installed = addonFolderSnapshot(Addons());
    EXPECT_TRUE(Import(Addons() + "Alpha.praddon").startsWith("Addon importiert|"));
    EXPECT_EQ(addonFolderSnapshot(Addons()), installed);

    // A registry edited to name a file outside: the removal leaves it alone.
    writeAddonTestFile(Addons() + "Evil.praddon", "[Addon]\nname=Evil\nfamily=16\n");
    // All three entries are marked for deletion. The first is plainly outside; the second starts
    // with the Addons path but leaves it through "..", so comparing the beginning of the text is
    // not enough; the third is a folder inside that still holds Alpha's catalogue.
    writeAddonTestFile(Addons() + "Evil.ini", ("Amount=3\nname0=" + home + "/.bashrc\nremove0=true\nname1=" + Addons() +
                                      "../keep.ini\nremove1=true\nname2=" + Addons() + "xml\nremove2=true\n")
                                         .toUtf8());
    Restart();
    // Set after Restart, since the dialog hook belongs to the window and a restart makes a new
    // one.
    Window()->m_openFileDialog = [this](const QString&, const QString&, const QString&) {
        return Addons() + "Evil.praddon";
    };
    // Answers are used in the order they are queued: "Ja" for the question, "Ok" for the box after
    // it.
    testsupport::AnswerNextModalBox("Ja");
    testsupport::AnswerNextModalBox("Ok");
    Window()->removeAddonClicked();
    testsupport::CancelModalBoxAnswers();
    EXPECT_TRUE(QFileInfo::exists(home + "/.bashrc"));
    EXPECT_TRUE(QFileInfo::exists(UserFolder() + "keep.ini"));
    EXPECT_TRUE(QFileInfo(Addons() + "xml").isDir());
    // Skipping the outside entries does not stop the removal: the add-on's own registry still
    // goes.
    EXPECT_FALSE(QFileInfo::exists(Addons() + "Evil.ini"));
}

TEST_F(AddonTest, RemovalDeletesCopyCatalogueAndRegistryAndTheNextStartTheUnsharedFiles)
{
    Construct();
    Import(makeAddonPackage(Package("alpha"), SAddonTestPackage()));
    SAddonTestPackage beta;
    beta.name = "Beta";
    beta.fileName = "Beta.praddon";
    beta.ppxml = "beta.xml";
    beta.textures = 0;
    beta.presets = 0;
    const QString betaPackage = makeAddonPackage(Package("beta"), beta);
    // Beta shares Alpha's first texture.
    writeAddonTestFile(Package("beta") + "/textures/alpha_t0.dat", QByteArray(12, char(0)));
    // Beta's alpha_t0.dat has the same 12 zero bytes as Alpha's, so whichever import wrote it
    // last, the size fits both registries and both add-ons are accepted.
    Import(betaPackage);
    Restart();
    ASSERT_TRUE(HDRMainWindow::IsAddonAccepted(0) && HDRMainWindow::IsAddonAccepted(1));

    // Chosen from another folder: the installed add-on of that name goes.
    Window()->m_openFileDialog = [this](const QString&, const QString&, const QString&) {
        return Package("alpha") + "/Alpha.praddon";
    };
    const int before = Counter("m_iAddonDeleted");
    QString question;
    testsupport::AnswerNextModalBox("Ja", [&question](QWidget* w) { question = static_cast<QMessageBox*>(w)->text(); });
    testsupport::AnswerNextModalBox("Ok");
    Window()->removeAddonClicked();
    testsupport::CancelModalBoxAnswers();
    EXPECT_EQ(question, "Alpha.praddon\r\n\r\nWollen Sie das Addon wirklich entfernen?");
    EXPECT_EQ(Counter("m_iAddonDeleted"), before + 1);
    EXPECT_EQ(Window()->m_listAddonDeactivate, QStringList{"Alpha.praddon"});
    for (const char* gone : {"Alpha.praddon", "Alpha.ini", "xml/alpha.xml"})
        EXPECT_FALSE(QFileInfo::exists(Addons() + gone)) << gone;
    EXPECT_TRUE(QFileInfo::exists(Addons() + "textures/alpha_t1.dat")) << "until the next start";

    // With Alpha.ini gone, the start-up clean-up goes by the registries that are left:
    // alpha_t0.dat is in Beta's and stays, alpha_t1.dat and alpha_2.ini are in none and are
    // deleted.
    const QString log = Restart();
    EXPECT_TRUE(log.contains(" Removing: " + Addons() + "textures/alpha_t1.dat")) << log.toStdString();
    EXPECT_TRUE(log.contains(" Removing: " + Addons() + "settings/alpha_2.ini"));
    EXPECT_FALSE(log.contains("textures/alpha_t0.dat")) << "Beta still lists it";
    EXPECT_TRUE(QFileInfo::exists(Addons() + "textures/alpha_t0.dat"));
    EXPECT_FALSE(QFileInfo::exists(Addons() + "textures/alpha_t1.dat"));
    EXPECT_TRUE(log.contains(" Addon 'Beta' accepted"));
}

TEST_F(AddonTest, OnlyTheFirst128DescriptionFilesLoad)
{
    // Two files more than the table holds, with numbers padded to three digits so that a000 to
    // a129 sort in counting order. They have neither mark nor registry, so each one loaded is
    // logged as rejected, and counting those lines counts the loaded files.
    for (int i = 0; i < 130; ++i)
        WriteUserFile(QString("Addons/a%1.praddon").arg(i, 3, 10, QChar('0')), "[Addon]\nname=x\nfamily=16\n");
    const QString log = Restart();
    EXPECT_EQ(log.count(" Addon 'x' rejected"), 128);
    EXPECT_EQ(AddonRecord(127)->family, 16);
}

TEST_F(AddonTest, InformationBoxListsLoadedAddonsAndPendingChangesAsText)
{
    Construct();
    Import(makeAddonPackage(Package("alpha"), SAddonTestPackage()));
    SAddonTestPackage beta;
    // The box text is HTML, so the tag in this name must arrive as &lt;b&gt; and not turn the rest
    // of the box bold.
    beta.name = "<b>Beta";
    beta.fileName = "Beta.praddon";
    beta.ppxml = "beta.xml";
    beta.presets = 0;
    beta.textures = 0;
    Import(makeAddonPackage(Package("beta"), beta));
    // 18 bytes instead of the registered 12, so the next start loads Beta as changed.
    writeAddonTestFile(Addons() + "xml/beta.xml", "longer than before");
    Restart();
    // Imported again after the restart, because the list of pending changes belongs to the window
    // and the new one starts without entries. Alpha is thus shown both as active and as waiting
    // for a restart.
    Import(Package("alpha") + "/Alpha.praddon");

    QString html;
    testsupport::AnswerNextModalBox("Ok", [&html](QWidget* w) {
        auto* box = static_cast<QMessageBox*>(w);
        EXPECT_EQ(box->windowTitle(), "Addon Information");
        html = box->text();
    });
    Window()->infoAddonClicked();
    testsupport::CancelModalBoxAnswers();
    EXPECT_TRUE(html.contains("<font color=\"#5fbf5f\">Addon -> Alpha -  aktiv</font><br/><br/>")) << html.toStdString();
    EXPECT_TRUE(html.contains("<font color=\"#bf5f5f\">Addon -> &lt;b&gt;Beta -  deaktiviert - veränderte Dateien "
                              "wurden festgestellt.</font>"))
        << html.toStdString();
    EXPECT_TRUE(html.contains("<font color=\"#bfbf5f\">NEUSTART erforderlich</font><br/><br/>"
                              "<font color=\"#5fbf5f\">Alpha.praddon - Aktivierung</font>"));
}

TEST_F(AddonTest, TheBuildsTexturePackageImportsAndSwitchesTheFamiliesOn)
{
    Construct();
    EXPECT_TRUE(Import(QUORVEL_TEXTURE_ADDON).startsWith("Addon importiert|"));
    EXPECT_TRUE(Restart().contains(" Addon 'Quorvel Texturen' accepted"));
    const SAddonRecord* record = AddonRecord(0);
    EXPECT_TRUE(record->accepted);
    EXPECT_TRUE(record->textures_2d && record->textures_an && record->textures_li && record->textures_nat &&
                record->textures_cd0 && record->textures_cd2);
    // The one flag that stays off shows that each family is read from its own key, not switched on
    // with the rest.
    EXPECT_FALSE(record->textures_3d);
}

TEST_F(AddonTest, PackagesPastTheirBoundsAreRefusedAndCopyNothing)
{
    Construct();
    const QByteArray nested = testsupport::NestedCatalogue(10000, 4);
    struct Case {
        const char* name;
        // Runs on a package that is already complete and damages one part of it, so each refusal
        // has a single cause.
        std::function<void(const QString& folder)> spoil;
    };
    const Case cases[] = {
        {"nested catalogue", [&nested](const QString& folder) { writeAddonTestFile(folder + "/xml/alpha.xml", nested); }},
        {"3 GiB description",
         [](const QString& folder) {
             QFile::remove(folder + "/Alpha.praddon");
             // 3 GiB is 3221225472 bytes, more than a signed 32-bit size can hold; the LL keeps
             // the shift itself from overflowing. A sparse file takes up next to no room on the
             // disk.
             ASSERT_TRUE(testsupport::MakeSparseFile(folder + "/Alpha.praddon", 3LL << 30));
         }},
        {"2 GiB texture",
         [](const QString& folder) {
             QFile::remove(folder + "/textures/alpha_t1.dat");
             // 2147483648 bytes, exactly one more than the largest signed 32-bit number.
             ASSERT_TRUE(testsupport::MakeSparseFile(folder + "/textures/alpha_t1.dat", 2LL << 30));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = Package(c.name);
        const QString package = makeAddonPackage(folder, SAddonTestPackage());
        c.spoil(folder);
        const QString box = Import(package);
        EXPECT_TRUE(box.startsWith("Warnung|Dieses Addon ist nicht kompatibel zu ")) << box.toStdString();
        EXPECT_FALSE(QFileInfo::exists(Addons()));
    }
}

TEST_F(AddonTest, AnImportOntoAFullDiskSaysWhyAndRegistersNothing)
{
    Construct();
    const QString package = makeAddonPackage(Package("alpha"), SAddonTestPackage());
    QString box;
    {
        // Room for the first textures (12 and 13 bytes), not for the later ones.
        testsupport::FileSizeLimit limit(13);
        ASSERT_TRUE(limit.active());
        // The limit ends with this block; the restart and the second import below need to write
        // longer files.
        box = Import(package);
    }
    // Catalogue (12 bytes) and presets (10) fit the limit, alpha_t2.dat (14) does not. The
    // description is longer than 13 bytes as well, yet the error names a texture, so textures must
    // be copied before it. A broken import thus leaves no description for the next start to find.
    EXPECT_TRUE(box.startsWith("Warnung|Dateifehler: " + Addons() + "textures/alpha_t")) << box.toStdString();
    EXPECT_TRUE(box.endsWith(" konnte nicht erstellt werden")) << box.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Addons() + "Alpha.ini"));
    EXPECT_FALSE(QFileInfo::exists(Addons() + "Alpha.praddon"));
    EXPECT_TRUE(Window()->m_listAddonActivate.isEmpty());
    // No partial copy is left, and the next start knows of no add-on.
    for (const QString& name : QDir(Addons() + "textures").entryList(QDir::Files | QDir::Hidden))
        EXPECT_EQ(QFileInfo(Addons() + "textures/" + name).size(), 12 + name.mid(7, 1).toInt()) << name.toStdString();
    EXPECT_FALSE(Restart().contains("Addon 'Alpha'"));

    // With room the same package imports, and each size is the file's own.
    EXPECT_TRUE(Import(package).startsWith("Addon importiert|Das Addon wurde erfolgtreich importiert."));
    QSettings registry(Addons() + "Alpha.ini", QSettings::IniFormat);
    // Entry 8 is alpha_t3.dat with 12 + 3 = 15 bytes.
    EXPECT_EQ(registry.value("size8").toLongLong(), 15);
}

TEST_F(AddonTest, LinksNeverLeadTheImportOrTheRemovalsOutOfTheirFolders)
{
    const QString outside = Package("outside");
    writeAddonTestFile(outside + "/secret.ini", "[General]\nsecret=1\n");
    // No registry lists this name, so once Addons/textures links here the start-up clean-up meets
    // it as a leftover.
    writeAddonTestFile(outside + "/other.dat", "other data");
    // Has the catalogue's name, so after xml is linked here the removal's path
    // Addons/xml/alpha.xml leads to this very file.
    writeAddonTestFile(outside + "/alpha.xml", "<operators/>");
    Construct();

    // A linked file and a linked folder of a package: refused, nothing copied.
    const QString linkedFile = makeAddonPackage(Package("p1"), SAddonTestPackage());
    ASSERT_TRUE(QFile::link(outside + "/secret.ini", Package("p1") + "/settings/stolen.ini"));
    const QString linkedFolder = makeAddonPackage(Package("p2"), SAddonTestPackage());
    // The real folder has to go first, as a link cannot be made under a name that is taken.
    QDir(Package("p2") + "/textures").removeRecursively();
    ASSERT_TRUE(QFile::link(outside, Package("p2") + "/textures"));
    for (const QString& package : {linkedFile, linkedFolder}) {
        EXPECT_EQ(Import(package),
                  "Warnung|Dieses Addon nennt Dateien außerhalb seines eigenen Ordners und wurde nicht importiert.");
        EXPECT_FALSE(QFileInfo::exists(Addons()));
    }

    // Folders of Addons/ that are links: the start-up clean-up and the
    // removal delete nothing they lead to.
    Import(makeAddonPackage(Package("alpha"), SAddonTestPackage()));
    Restart();
    ASSERT_TRUE(HDRMainWindow::IsAddonAccepted(0));
    // The real folder is moved away and not deleted, and the link takes its place under the name
    // the registry still uses.
    ASSERT_TRUE(QDir().rename(Addons() + "textures", Package("moved-textures")));
    ASSERT_TRUE(QFile::link(outside, Addons() + "textures"));
    ASSERT_TRUE(QDir().rename(Addons() + "xml", Package("moved-xml")));
    ASSERT_TRUE(QFile::link(outside, Addons() + "xml"));
    const QString log = Restart();
    EXPECT_TRUE(log.contains(" Kept (outside Addons): " + Addons() + "textures/other.dat")) << log.toStdString();
    Window()->m_openFileDialog = [this](const QString&, const QString&, const QString&) {
        return Addons() + "Alpha.praddon";
    };
    testsupport::AnswerNextModalBox("Ja");
    testsupport::AnswerNextModalBox("Ok");
    Window()->removeAddonClicked();
    testsupport::CancelModalBoxAnswers();
    EXPECT_FALSE(QFileInfo::exists(Addons() + "Alpha.praddon"));
    // Sorted by name so that the list has a fixed order; alpha.xml still being there shows that
    // the removal did not follow the linked xml folder.
    EXPECT_EQ(QDir(outside).entryList(QDir::Files, QDir::Name), QStringList({"alpha.xml", "other.dat", "secret.ini"}));
}
