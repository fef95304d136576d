// A file given on the command line, to the first start or handed over by a
// later one: opened as its name is written, each argument whole, a backslash
// a letter of the name, a relative name in the folder the start was made in,
// every name of a long command line; refused for the same reason the menu
// gives; and refused by the start itself, with the name, where it cannot be
// handed on exactly (bytes that are no text, a relative name whose folder is
// gone).

#include "tests/app/program_process.h"
#include "tests/support/english_words.h"
#include "tests/support/hostile_files.h"
#include "tests/video/video_test_support.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QThread>
#include <gtest/gtest.h>

#include <cstdio>

#include <unistd.h>

namespace {

// Long enough for a start and a video's first frame, short beside a test's
// time-out.
constexpr int kStartArgumentWaitMs = 30000;

const QString kStartArgumentVideoMark = "Video loaded: 1 - Path: ";

// The path of the times-th video the program has loaded, as its log names
// it; empty when it loads none in time.
QString startArgumentLoadedVideo(RunningProgram& program, int times)
{
    if (!program.waitForOutput(kStartArgumentVideoMark, times, kStartArgumentWaitMs))
        return QString();
    qsizetype at = -1;
    for (int i = 0; i < times; ++i)
        at = program.output().indexOf(kStartArgumentVideoMark, at + 1);
    at += kStartArgumentVideoMark.size();
    // The line may come in more than one piece.
    while (program.output().indexOf('\n', at) < 0) {
        if (!program.waitForOutput("\n", int(program.output().count('\n')) + 1, kStartArgumentWaitMs))
            return QString();
    }
    const qsizetype end = program.output().indexOf('\n', at);
    return end < 0 ? QString() : program.output().mid(at, end - at);
}

// What the program's log says about the files it was given and its boxes;
// the rest of it would bury that.
std::string startArgumentLines(const RunningProgram& program)
{
    QStringList lines;
    for (const QString& line : program.output().split('\n')) {
        if (line.contains("LoadFromArgument") || line.contains("Message received") || line.contains("BoxHand")
            || line.contains(kStartArgumentVideoMark))
            lines << line;
    }
    return lines.join('\n').toStdString();
}

TEST(StartArgument, ANameHoldingTheRawSwitchsTextIsOpenedAsWritten)
{
    ProgramEnvironment env;
    const QString named = env.root() + "/r -rawdevelopment s.mp4";
    const QString shorter = env.root() + "/r s.mp4";
    videotest::MakeClip(shorter, {}, "25", "1", "160x90");
    ASSERT_TRUE(QFile::copy(shorter, named));

    const struct {
        const char* name;
        QStringList arguments;
    } cases[] = {
        {"the name alone", {named}},
        // The switch as an argument of its own still counts, and leaves the
        // name whole.
        {"the switch before it", {"-rawdevelopment", named}},
        {"the switch after it", {named, "-rawdevelopment"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first start, then a later one handing the same over.
        RunningProgram first(kProgram, c.arguments, env);
        EXPECT_EQ(startArgumentLoadedVideo(first, 1).toStdString(), named.toStdString())
            << startArgumentLines(first);
        const FinishedRun second = RunToEnd(kProgram, c.arguments, env);
        EXPECT_EQ(second.exitCode, 0);
        EXPECT_EQ(startArgumentLoadedVideo(first, 2).toStdString(), named.toStdString())
            << startArgumentLines(first);
    }
}

// A folder, a link to a device and a pipe with a video's name: the start's
// file and a later start's get the reason the menu's "Open video" gives.
TEST(StartArgument, ASourceThatIsNoFileIsRefusedWithTheMenusReasonOnEveryStart)
{
    ProgramEnvironment env;
    // The boxes speak German.
    env.set("LC_ALL", "de_DE.UTF-8");
    const testsupport::SNotAFile names = testsupport::MakeNotAFile(env.root(), ".mp4");
    ASSERT_TRUE(names.made);
    // As the box hand writes it: on one line.
    const QString reason = "Die Quelle ist keine gewöhnliche Datei, sondern ein Ordner, ein Gerät oder eine Pipe: ";

    for (const QString& source : {names.folder, names.zero, names.fifo}) {
        SCOPED_TRACE(source.toStdString());
        const QString box = "BoxHand shown: Warnung|" + reason + source + "\n";
        env.set("LD_PRELOAD", kBoxHand);
        RunningProgram first(kProgram, {source}, env);
        env.unset("LD_PRELOAD");
        ASSERT_TRUE(first.waitForOutput(box, 1, kStartArgumentWaitMs)) << startArgumentLines(first);
        first.tell("answer " + source);
        ASSERT_TRUE(first.waitForOutput("BoxHand closed: " + reason + source + "\n", 1, kStartArgumentWaitMs))
            << startArgumentLines(first);

        const FinishedRun second = RunToEnd(kProgram, {source}, env);
        EXPECT_EQ(second.exitCode, 0);
        ASSERT_TRUE(first.waitForOutput(box, 2, kStartArgumentWaitMs)) << startArgumentLines(first);
        first.tell("answer " + source);
        EXPECT_TRUE(first.waitForOutput("BoxHand closed: " + reason + source + "\n", 2, kStartArgumentWaitMs))
            << startArgumentLines(first);
        // Nothing was taken for a video.
        EXPECT_FALSE(first.output().contains(kStartArgumentVideoMark)) << startArgumentLines(first);
        EXPECT_FALSE(first.endsWithin(0));
    }
}

// A small JPEG picture of one colour.
void startArgumentPicture(const QString& path, Qt::GlobalColor colour)
{
    QImage picture(64, 48, QImage::Format_RGB888);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(path, "JPEG")) << path.toStdString();
}

// A picture named "a.jpg b.jpg" beside "a.jpg": one argument is one name, the
// first start's and a later start's alike; only several arguments are
// several pictures, each of them whole.
TEST(StartArgument, AnArgumentIsOneNameWhateverBlanksItHolds)
{
    ProgramEnvironment env;
    const QString folder = env.root();
    const QString blank = folder + "/a.jpg b.jpg";
    startArgumentPicture(blank, Qt::darkGreen);
    startArgumentPicture(folder + "/a.jpg", Qt::darkRed);
    const QString loaded = "Load: " + blank + "\n";

    env.set("LD_PRELOAD", kBoxHand);
    RunningProgram first(kProgram, {"a.jpg b.jpg"}, env, folder);
    env.unset("LD_PRELOAD");
    EXPECT_TRUE(first.waitForOutput(loaded, 1, kStartArgumentWaitMs)) << startArgumentLines(first);

    EXPECT_EQ(RunToEnd(kProgram, {"a.jpg b.jpg"}, env, folder).exitCode, 0);
    EXPECT_TRUE(first.waitForOutput(loaded, 2, kStartArgumentWaitMs)) << startArgumentLines(first);

    // Two arguments: a series whose first picture (the one it shows) is the
    // whole first name.
    EXPECT_EQ(RunToEnd(kProgram, {"a.jpg b.jpg", "a.jpg"}, env, folder).exitCode, 0);
    EXPECT_TRUE(first.waitForOutput("Message received: \"" + blank + "\" \"" + folder + "/a.jpg\"\n", 1,
                                    kStartArgumentWaitMs))
        << startArgumentLines(first);
    EXPECT_TRUE(first.waitForOutput(loaded, 3, kStartArgumentWaitMs)) << startArgumentLines(first);

    EXPECT_FALSE(first.output().contains("Load: " + folder + "/a.jpg\n")) << startArgumentLines(first);
    EXPECT_FALSE(first.output().contains("BoxHand shown")) << startArgumentLines(first);
}

// A relative name means the folder the start was made in, also where the
// program's own folder holds a file of that name; one missing there is
// named with that folder.
TEST(StartArgument, ARelativeNameIsLookedUpInTheFolderTheStartWasMadeIn)
{
    ProgramEnvironment env;
    env.set("LC_ALL", "de_DE.UTF-8");
    const QString relative = "images/quorvelback.png";
    ASSERT_TRUE(QFileInfo::exists(QString(QUORVEL_PROGRAM_DIR) + "/" + relative));
    const QString empty = env.root() + "/empty";
    ASSERT_TRUE(QDir().mkpath(empty));
    const QString missing = "Warnung|Die Quelldatei wurde nicht gefunden: " + empty + "/" + relative;

    env.set("LD_PRELOAD", kBoxHand);
    RunningProgram first(kProgram, {relative}, env, empty);
    env.unset("LD_PRELOAD");
    ASSERT_TRUE(first.waitForOutput("BoxHand shown: " + missing + "\n", 1, kStartArgumentWaitMs))
        << startArgumentLines(first);
    first.tell("answer " + relative);

    // A later start from there, the first's own folder being the program's.
    EXPECT_EQ(RunToEnd(kProgram, {relative}, env, empty).exitCode, 0);
    ASSERT_TRUE(first.waitForOutput("BoxHand shown: " + missing + "\n", 2, kStartArgumentWaitMs))
        << startArgumentLines(first);
    first.tell("answer " + relative);
    EXPECT_FALSE(first.output().contains("Load: ")) << startArgumentLines(first);
}

// A picture whose name holds a backslash, beside a folder of the name before
// it that holds a picture of the name after it: "a\b.jpg" is the first, on
// the first start and a later one, relative or absolute; the other is never
// opened.
TEST(StartArgument, ABackslashIsALetterOfTheName)
{
    ProgramEnvironment env;
    const QString folder = env.root();
    const QString named = folder + "/a\\b.jpg";
    const QString other = folder + "/a/b.jpg";
    ASSERT_TRUE(QDir().mkpath(folder + "/a"));
    startArgumentPicture(named, Qt::darkBlue);
    startArgumentPicture(other, Qt::darkRed);

    env.set("LD_PRELOAD", kBoxHand);
    RunningProgram first(kProgram, {"a\\b.jpg"}, env, folder);
    env.unset("LD_PRELOAD");
    EXPECT_TRUE(first.waitForOutput("Load: " + named + "\n", 1, kStartArgumentWaitMs)) << startArgumentLines(first);
    EXPECT_EQ(RunToEnd(kProgram, {"a\\b.jpg"}, env, folder).exitCode, 0);
    EXPECT_TRUE(first.waitForOutput("Load: " + named + "\n", 2, kStartArgumentWaitMs)) << startArgumentLines(first);
    EXPECT_EQ(RunToEnd(kProgram, {named}, env).exitCode, 0);
    EXPECT_TRUE(first.waitForOutput("Load: " + named + "\n", 3, kStartArgumentWaitMs)) << startArgumentLines(first);

    EXPECT_FALSE(first.output().contains("Load: " + other)) << startArgumentLines(first);
    EXPECT_FALSE(first.output().contains("BoxHand shown")) << startArgumentLines(first);
}

// The JPEG bytes of a small picture of one colour.
QByteArray startArgumentJpeg(Qt::GlobalColor colour)
{
    QImage picture(64, 48, QImage::Format_RGB888);
    picture.fill(colour);
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    picture.save(&bytes, "JPEG");
    return bytes.data();
}

// A first start (through /bin/sh with these arguments) that refuses a name:
// its window opens without it and says so, naming it as `shown`.
void startArgumentRefusedInItsWindow(const ProgramEnvironment& env, const QString& folder,
                                     const QStringList& shellArguments, const QString& shown)
{
    RunningProgram alone("/bin/sh", shellArguments, env, folder);
    ASSERT_TRUE(alone.waitForOutput("BoxHand shown: Warning|Quorvel does not open these names"))
        << startArgumentLines(alone);
    EXPECT_TRUE(alone.output().contains(shown + ": ")) << startArgumentLines(alone);
    alone.tell("answer Quorvel does not open these names");
    ASSERT_TRUE(alone.waitForOutput("BoxHand closed: ")) << startArgumentLines(alone);
    alone.tell("trigger Exit");
    ASSERT_TRUE(alone.endsWithin(kStartArgumentWaitMs)) << startArgumentLines(alone);
    EXPECT_EQ(alone.exitCode(), 0);
    EXPECT_FALSE(alone.output().contains("Load: ")) << startArgumentLines(alone);
}

// A name whose bytes are no UTF-8 text ("inv", 0xFF, 0xFE, ".jpg"), beside
// the look-alike its decoding would give (U+FFFD in their place): no start
// hands it on or opens the look-alike, relative or absolute. The start says
// which name, its bytes shown: a later one ends with 1, a first one opens its
// window without it and says so there.
TEST(StartArgument, ANameWhoseBytesAreNoTextIsRefusedByTheStartWithItsBytes)
{
    ProgramEnvironment env;
    const QString folder = env.root();
    const QByteArray bytesName = QFile::encodeName(folder) + "/inv\xFF\xFE.jpg";
    std::FILE* file = std::fopen(bytesName.constData(), "wb");
    ASSERT_TRUE(file);
    const QByteArray jpeg = startArgumentJpeg(Qt::darkGreen);
    ASSERT_EQ(std::fwrite(jpeg.constData(), 1, size_t(jpeg.size()), file), size_t(jpeg.size()));
    std::fclose(file);
    const QString lookAlike = folder + "/inv\uFFFD\uFFFD.jpg";
    startArgumentPicture(lookAlike, Qt::darkRed);
    const QString shown = "inv\\xFF\\xFE.jpg";

    // The shell writes the bytes; a program's own arguments are text.
    const auto start = [&](const char* name) {
        return RunToEnd("/bin/sh", {"-c", QString("exec \"$0\" \"$(printf \"%1\")\"").arg(name), kProgram}, env,
                        folder);
    };
    const char* const names[] = {"inv\\377\\376.jpg", "$PWD/inv\\377\\376.jpg"};
    env.set("LD_PRELOAD", kBoxHand);
    for (const char* name : names) {
        SCOPED_TRACE(name);
        startArgumentRefusedInItsWindow(env, folder, {"-c", QString("exec \"$0\" \"$(printf \"%1\")\"").arg(name),
                                                      kProgram},
                                        shown);
    }

    RunningProgram first(kProgram, {}, env);
    env.unset("LD_PRELOAD");
    ASSERT_TRUE(first.waitForStarted()) << first.output().toStdString();
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const FinishedRun later = start(name);
        EXPECT_EQ(later.exitCode, 1);
        EXPECT_TRUE(later.errors.contains(shown)) << later.errors.toStdString();
    }
    // Told in the language the user chose, which no translator of the
    // start's has loaded yet.
    const struct {
        const char* locale;
        QString words;
    } languages[] = {
        {"de_DE", "Dieser Name lässt sich nicht genau so weitergeben, wie er geschrieben ist: Seine Bytes sind kein "
                  "UTF-8-Text, und als Text gelesen nennt er eine andere Datei: " + shown +
                      "\nEs wurde nichts geöffnet.\n"},
        {"fr_FR", "Ce nom ne peut pas être transmis tel qu'il est écrit : ses octets ne sont pas du texte UTF-8, et "
                  "lu comme du texte, il désignerait un autre fichier : " + shown + "\nRien n'a été ouvert.\n"},
    };
    for (const auto& language : languages) {
        SCOPED_TRACE(language.locale);
        QFile chosen(env.home() + "/Quorvel 1/language.ini");
        ASSERT_TRUE(chosen.open(QIODevice::WriteOnly | QIODevice::Truncate));
        chosen.write(QByteArray("[General]\nlocale=") + language.locale + "\n");
        chosen.close();
        const FinishedRun later = start(names[0]);
        EXPECT_EQ(later.exitCode, 1);
        EXPECT_TRUE(later.errors.contains(language.words)) << later.errors.toStdString();
        const QStringList english = testsupport::EnglishWordsIn(later.errors, language.locale);
        EXPECT_TRUE(english.isEmpty()) << english.join(", ").toStdString() << "\n" << later.errors.toStdString();
    }
    // Nothing arrived: a start handed over afterwards is the first message.
    EXPECT_EQ(RunToEnd(kProgram, {lookAlike}, env).exitCode, 0);
    EXPECT_TRUE(first.waitForOutput("Load: " + lookAlike + "\n", 1, kStartArgumentWaitMs))
        << startArgumentLines(first);
    EXPECT_EQ(first.output().count("Message received: "), 1) << startArgumentLines(first);
}

// A later start made in a folder that was removed meanwhile, with a relative
// name that the program's own folder holds: it cannot make the name absolute,
// so it refuses it with the name and ends with 1; nothing reaches the first,
// which opens none of its own files. A first start refuses it alike, in the
// window it opens.
TEST(StartArgument, ARelativeNameFromAFolderThatIsGoneIsRefusedByTheStart)
{
    ProgramEnvironment env;
    const QString relative = "images/quorvelstartup.png";
    ASSERT_TRUE(QFileInfo::exists(QString(QUORVEL_PROGRAM_DIR) + "/" + relative));
    const auto startInGoneFolder = [&] {
        QDir(env.root()).rmdir("gone");
        return RunToEnd("/bin/sh", {"-c", "mkdir gone && cd gone && rmdir ../gone && exec \"$0\" \"$1\"", kProgram,
                                    relative},
                        env, env.root());
    };

    env.set("LD_PRELOAD", kBoxHand);
    QDir(env.root()).rmdir("gone");
    startArgumentRefusedInItsWindow(
        env, env.root(), {"-c", "mkdir gone && cd gone && rmdir ../gone && exec \"$0\" \"$1\"", kProgram, relative},
        relative);

    RunningProgram first(kProgram, {}, env);
    env.unset("LD_PRELOAD");
    ASSERT_TRUE(first.waitForStarted()) << first.output().toStdString();
    const FinishedRun later = startInGoneFolder();
    EXPECT_EQ(later.exitCode, 1);
    EXPECT_TRUE(later.errors.contains(": " + relative + "\n")) << later.errors.toStdString();
    // A folder whose path may not be walked (one above it closed to its
    // user) has no name that leads to it either; root walks any path.
    if (::geteuid() != 0) {
        ASSERT_TRUE(QDir().mkpath(env.root() + "/closed/inner"));
        const FinishedRun closed = RunToEnd(
            "/bin/sh", {"-c", "cd closed/inner && chmod 0 .. && \"$0\" \"$1\"; code=$?; chmod 0700 .. && exit $code",
                        kProgram, relative},
            env, env.root());
        EXPECT_EQ(closed.exitCode, 1);
        EXPECT_TRUE(closed.errors.contains(": " + relative + "\n")) << closed.errors.toStdString();
    }
    // Whatever the first would do with a message, it has done it by now.
    QThread::msleep(2000);
    EXPECT_FALSE(first.waitForOutput("Message received: ", 1, 1000)) << startArgumentLines(first);
    EXPECT_FALSE(first.output().contains("Load: ")) << startArgumentLines(first);
    EXPECT_FALSE(first.endsWithin(0));
}

// 24 pictures with long names, 6 KB of them with their folder: every name
// reaches the first whole. Names too long for one message are all named by
// the later start, which hands over none and says so in its exit code.
TEST(StartArgument, EveryNameOfALongCommandLineReachesTheFirstOrIsNamed)
{
    ProgramEnvironment env;
    const QString folder = env.root() + "/Bilder für später";
    ASSERT_TRUE(QDir().mkpath(folder));
    QStringList names;
    QStringList paths;
    for (int i = 1; i <= 24; ++i) {
        names << QString(180, 'p') + QString("_%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
        paths << folder + "/" + names.last();
        startArgumentPicture(paths.last(), Qt::darkYellow);
    }
    ASSERT_GT(paths.join(' ').toUtf8().size(), 4095 + 1024);

    env.set("LD_PRELOAD", kBoxHand);
    RunningProgram first(kProgram, {}, env);
    env.unset("LD_PRELOAD");
    ASSERT_TRUE(first.waitForStarted()) << first.output().toStdString();
    EXPECT_EQ(RunToEnd(kProgram, names, env, folder).exitCode, 0);
    EXPECT_TRUE(first.waitForOutput("\nMessage received: " + paths.join(' ') + "\n", 1, kStartArgumentWaitMs))
        << startArgumentLines(first);
    EXPECT_TRUE(first.waitForOutput("Load: " + paths.first() + "\n", 1, kStartArgumentWaitMs))
        << startArgumentLines(first);

    // 1,300 names in a folder 3,500 characters deep: 4.5 MiB once absolute.
    QString deep = env.root();
    for (int level = 0; level < 14; ++level)
        deep += "/" + QString(249, QChar('a' + level));
    ASSERT_TRUE(QDir().mkpath(deep));
    QStringList many;
    for (int i = 0; i < 1300; ++i)
        many << QString("n%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
    const FinishedRun tooLong = RunToEnd(kProgram, many, env, deep);
    EXPECT_EQ(tooLong.exitCode, 1);
    EXPECT_TRUE(tooLong.errors.contains("none was handed over")) << tooLong.errors.left(500).toStdString();
    for (const QString& name : {many.first(), many.last()})
        EXPECT_TRUE(tooLong.errors.contains("\n" + name + "\n")) << name.toStdString();
    EXPECT_FALSE(first.waitForOutput("Message received: " + deep, 1, 3000)) << startArgumentLines(first);
}

}  // namespace
