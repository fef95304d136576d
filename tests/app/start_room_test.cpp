// A start under the system's limits on a process: allowed few open files it
// raises its own limit where the system lets it, runs where what it has is
// enough, and else says so in the user's language and ends, rather than
// being ended by the toolkit without a word. Under a capped address space a
// load that does not fit says so and the program runs on; a cap too low to
// start says so in one line and ends with 1, never with an abort.

#include "app/start_room.h"
#include "tests/app/program_process.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>

#include <sys/resource.h>

namespace {

// The program started with those limits (soft, hard) of open files or
// address space; its output up to one of the texts, or to its end.
struct SLimitedStart {
    bool ended = false;
    QProcess::ExitStatus status = QProcess::NormalExit;
    int exitCode = -1;
    QString output;
    QString errors;
    // The running program's own soft limit on open files, as the system
    // lists it; empty when it had ended.
    QString openFilesSoft;
};

// The soft limit of "Max open files" in /proc/PID/limits.
QString openFilesSoftOf(qint64 pid)
{
    QFile limits(QString("/proc/%1/limits").arg(pid));
    if (!limits.open(QIODevice::ReadOnly))
        return QString();
    for (const QString& line : QString::fromLatin1(limits.readAll()).split('\n')) {
        if (line.startsWith("Max open files"))
            return line.mid(QString("Max open files").size()).simplified().section(' ', 0, 0);
    }
    return QString();
}

SLimitedStart startWithLimit(const ProgramEnvironment& env, const QStringList& arguments, int resource, rlim_t soft,
                             rlim_t hard, const QStringList& awaited)
{
    QProcess process;
    process.setProcessEnvironment(env.environment());
    process.setChildProcessModifier([resource, soft, hard] {
        const rlimit limit{soft, hard};
        ::setrlimit(resource, &limit);
    });
    process.start(kProgram, arguments);
    SLimitedStart start;
    QDeadlineTimer deadline(kProcessTimeoutMs);
    const auto arrived = [&start, &awaited] {
        return std::any_of(awaited.begin(), awaited.end(), [&start](const QString& text) { return start.output.contains(text); });
    };
    while (!arrived() && process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        process.waitForReadyRead(100);
        start.output += QString::fromUtf8(process.readAllStandardOutput());
    }
    start.ended = process.state() == QProcess::NotRunning;
    if (!start.ended) {
        start.openFilesSoft = openFilesSoftOf(process.processId());
        process.kill();
        process.waitForFinished(kProcessTimeoutMs);
    }
    start.status = process.exitStatus();
    start.exitCode = process.exitCode();
    start.output += QString::fromUtf8(process.readAllStandardOutput());
    start.errors = QString::fromUtf8(process.readAllStandardError());
    return start;
}

std::string startWords(const SLimitedStart& start)
{
    return (start.output + "\n--- stderr:\n" + start.errors).toStdString();
}

TEST(StartRoom, AStartAllowedFewOpenFilesRunsWhereTheyAreEnoughAndElseSaysSoInTheUsersLanguage)
{
    ProgramEnvironment env;
    const QString picture = env.root() + "/good.jpg";
    QImage image(64, 48, QImage::Format_RGB888);
    image.fill(Qt::darkBlue);
    ASSERT_TRUE(image.save(picture, "JPEG"));
    rlimit own {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &own), 0);
    const rlim_t room = own.rlim_max == RLIM_INFINITY ? rlim_t(4096) : std::min<rlim_t>(own.rlim_max, 4096);
    ASSERT_GE(room, kDescriptorsNeeded);
    const QString loaded = "Load: " + picture + "\n";

    // Sixteen or thirty-two, but the system lets it take more: it takes what
    // a save of many sound tracks wants, and works.
    for (const rlim_t soft : {rlim_t(16), rlim_t(32)}) {
        SCOPED_TRACE(soft);
        const SLimitedStart raised = startWithLimit(env, {picture}, RLIMIT_NOFILE, soft, room, {loaded});
        EXPECT_FALSE(raised.ended) << startWords(raised);
        EXPECT_TRUE(raised.output.contains(loaded)) << startWords(raised);
        EXPECT_EQ(raised.openFilesSoft, QString::number(std::min(room, kDescriptorsWanted))) << startWords(raised);
    }

    // Forty at most: enough for a start and its picture.
    const SLimitedStart forty = startWithLimit(env, {picture}, RLIMIT_NOFILE, 40, 40, {loaded});
    EXPECT_FALSE(forty.ended) << startWords(forty);
    EXPECT_EQ(forty.openFilesSoft, "40") << startWords(forty);
    EXPECT_TRUE(forty.output.contains(loaded)) << startWords(forty);

    // Sixteen at most: refused, in the user's language.
    const struct {
        const char* locale;
        QString words;
    } languages[] = {
        {"de_DE.UTF-8", QString("Quorvel braucht mindestens %1 offene Dateien und darf nur 16 öffnen (ulimit -n): es "
                                "startet nicht.\n")},
        {"en_GB.UTF-8",
         QString("Quorvel needs at least %1 open files and may open only 16 (ulimit -n): it does not start.\n")},
        {"fr_FR.UTF-8", QString("Quorvel a besoin d'au moins %1 fichiers ouverts et ne peut en ouvrir que 16 "
                                "(ulimit -n) : il ne démarre pas.\n")},
    };
    for (const auto& language : languages) {
        SCOPED_TRACE(language.locale);
        ProgramEnvironment speaking;
        speaking.set("LC_ALL", language.locale);
        const SLimitedStart refused = startWithLimit(speaking, {picture}, RLIMIT_NOFILE, 16, 16, {loaded});
        EXPECT_TRUE(refused.ended);
        EXPECT_EQ(refused.status, QProcess::NormalExit) << startWords(refused);
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_EQ(refused.errors, language.words.arg(qulonglong(kDescriptorsNeeded))) << startWords(refused);
        EXPECT_FALSE(refused.output.contains("Startup-Time")) << startWords(refused);
    }
}

TEST(StartRoom, UnderACappedAddressSpaceALoadThatDoesNotFitSaysSoAndTooLittleToStartEndsInWords)
{
    ProgramEnvironment env;
    env.set("LC_ALL", "de_DE.UTF-8");
    const QString photo = env.root() + "/photo1080.png";
    ASSERT_TRUE(WriteStartPicture(photo, Qt::darkCyan, QSize(1920, 1080)));
    const QString large = env.root() + "/large.png";
    ASSERT_TRUE(WriteStartPicture(large, Qt::darkRed, QSize(8000, 6000)));
    constexpr rlim_t kKiB = 1024;

    // ulimit -v 1572864 and 1835008 (1.5 and 1.75 GiB): a full-HD picture
    // loads. With no more than a start needs, a picture too large for what
    // is left says so, and the program runs on.
    env.set("LD_PRELOAD", kBoxHand);
    for (const rlim_t cap : {1572864 * kKiB, 1835008 * kKiB}) {
        SCOPED_TRACE(cap);
        const QString loaded = "Load: " + photo + "\n";
        const SLimitedStart fits = startWithLimit(env, {photo}, RLIMIT_AS, cap, cap, {loaded});
        EXPECT_FALSE(fits.ended) << startWords(fits);
        EXPECT_TRUE(fits.output.contains(loaded)) << startWords(fits);
    }
    const rlim_t cap = AddressSpaceNeeded();
    // What the cap leaves is too little for the picture: the load says so
    // before it decodes, and never blames the file.
    const QString tooLargeWords = "BoxHand log: large.png: Es steht nicht genug Arbeitsspeicher zur Verfügung.\n";
    const QString notLoaded = "BoxHand log: large.png: Datei konnte nicht geladen werden.\n";
    const SLimitedStart tooLarge = startWithLimit(env, {large}, RLIMIT_AS, cap, cap, {tooLargeWords, notLoaded});
    EXPECT_FALSE(tooLarge.ended) << startWords(tooLarge);
    EXPECT_TRUE(tooLarge.output.contains(tooLargeWords)) << startWords(tooLarge);
    EXPECT_FALSE(tooLarge.output.contains(notLoaded)) << startWords(tooLarge);
    env.unset("LD_PRELOAD");

    // Too little to start: one line and 1, with a picture and without.
    const rlim_t little = AddressSpaceNeeded() - 64 * kKiB * kKiB;
    for (const QStringList& arguments : {QStringList{photo}, QStringList{}}) {
        const SLimitedStart refused = startWithLimit(env, arguments, RLIMIT_AS, little, little, {"Startup-Time"});
        EXPECT_TRUE(refused.ended) << startWords(refused);
        EXPECT_EQ(refused.status, QProcess::NormalExit) << startWords(refused);
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_EQ(refused.errors, QString("Quorvel braucht mindestens %1 MiB Adressraum und darf nur %2 MiB belegen "
                                          "(ulimit -v): es startet nicht.\n")
                                      .arg(qulonglong(AddressSpaceNeeded() >> 20))
                                      .arg(qulonglong(little >> 20)))
            << startWords(refused);
    }
}

// A picture the capped address space cannot hold: the load stops on the
// reason, its last line says it stopped (no "Bild wird vorbereitet" for a
// picture never decoded), and the button it waits on is named, so that the
// hand finds it by its word as the user reads it.
TEST(StartRoom, ALoadStoppedForMemorySaysSoLastAndWaitsOnANamedButton)
{
    ProgramEnvironment env;
    env.set("LC_ALL", "de_DE.UTF-8");
    const QString large = env.root() + "/large.png";
    ASSERT_TRUE(WriteStartPicture(large, Qt::darkRed, QSize(8000, 6000)));
    const rlim_t cap = AddressSpaceNeeded();
    env.set("LD_PRELOAD", kBoxHand);
    RunningProgram program(kProgram, {large}, env, QString(), [cap] {
        const rlimit limit{cap, cap};
        ::setrlimit(RLIMIT_AS, &limit);
    });
    const QString refused = "BoxHand log: large.png: Es steht nicht genug Arbeitsspeicher zur Verfügung.\n";
    ASSERT_TRUE(program.waitForOutput(refused)) << program.output().toStdString();
    program.tell("press Fortfahren");
    ASSERT_TRUE(program.waitForOutput("BoxHand pressed: Fortfahren in HDRProgressWindow\n"))
        << program.output().toStdString();
    ASSERT_TRUE(program.waitForOutput("HDRMainWindow::LoadFromArgument() -> InterpretReceivedMessage: "))
        << program.output().toStdString();

    QStringList lines;
    for (const QString& line : program.output().split('\n'))
        if (line.startsWith("BoxHand log: "))
            lines.append(line.mid(13));
    EXPECT_FALSE(lines.contains("large.png: Bild wird vorbereitet")) << lines.join('|').toStdString();
    EXPECT_EQ(lines.value(lines.size() - 1).toStdString(), "Der Ladevorgang wurde abgebrochen: kein Bild wurde geladen.")
        << lines.join('|').toStdString();
    EXPECT_FALSE(program.endsWithin(0)) << program.output().toStdString();
}

}  // namespace
