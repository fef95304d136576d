#include "model/project_participant.h"

#include "engine/helper/private_folder.h"

#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QIODevice>
#include <QSettings>
#include <QVector>

#include <memory>

namespace {

// Released after main returns; holds no owning pointers.
QVector<IProject*>& participants()
{
    static QVector<IProject*> list;
    return list;
}

bool g_bProjectLoading = false;

// Takes of the kept state go into a folder of their own in the temp folder
// (or the user's private folder).
constexpr char kKeptStateFolderPrefix[] = "quorvel-kept-";


}  // namespace

IProject::IProject() { RegisterProjectParticipant(); }

IProject::~IProject()
{
    QVector<IProject*>& list = participants();
    const qsizetype index = list.indexOf(this);
    if (index >= 0)
        list.remove(index);
}

bool IProject::IsViewKey(const QString&) const { return false; }

QByteArray IProject::KeptState(const QString& scratchFolder)
{
    const QString dataFolder = scratchFolder + QStringLiteral("/data");
    QDir().mkpath(dataFolder);
    QByteArray state;
    QDataStream out(&state, QIODevice::WriteOnly);
    {
        QSettings settings(scratchFolder + QStringLiteral("/project.ini"), QSettings::IniFormat);
        // Read back from memory and thrown away: no safe replace is needed.
        settings.setAtomicSyncRequired(false);
        SaveProject(&settings, dataFolder);
        // allKeys() is sorted: the same keys give the same bytes.
        for (const QString& key : settings.allKeys()) {
            if (!IsViewKey(key))
                out << key << settings.value(key);
        }
    }
    // The small files a participant keeps beside its keys (a profile, a
    // changed preset), by their names below the data folder.
    QStringList files;
    QDirIterator walk(dataFolder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (walk.hasNext())
        files.append(walk.next());
    files.sort();
    for (const QString& path : files) {
        QFile file(path);
        out << path.mid(dataFolder.size());
        out << (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?"));
    }
    return state;
}

void IProject::RegisterProjectParticipant()
{
    QVector<IProject*>& list = participants();
    if (!list.contains(this))
        list.append(this);
}

void SaveAllProjectParticipants(QSettings* settings, const QString& dataFolder)
{
    const QVector<IProject*>& list = participants();
    // No iterator across a call: a participant may be created or destroyed.
    for (qsizetype i = 0; i < list.size(); ++i)
        list.at(i)->SaveProject(settings, dataFolder);
}

void LoadAllProjectParticipants(QSettings* settings, const QString& dataFolder)
{
    g_bProjectLoading = true;
    const QVector<IProject*>& list = participants();
    for (qsizetype i = 0; i < list.size(); ++i)
        list.at(i)->LoadProject(settings, dataFolder);
    g_bProjectLoading = false;
}

QByteArray KeptStateOfAllProjectParticipants()
{
    const QString prefix = QString::fromLatin1(kKeptStateFolderPrefix);
    // The temp folder, else (TMPDIR naming no folder, or one the user cannot
    // write) the user's private folder: never the current folder.
    std::unique_ptr<Helper::PrivateFolder> folder;
    for (int place = 0; place < 2 && !folder; ++place) {
        const QString parent = place == 0 ? QDir::tempPath() : Helper::PrivateUserFolder(QStringLiteral("kept"));
        if (parent.isEmpty())
            continue;
        // What a killed run left of its takes goes with the first take of
        // the next there.
        static QStringList cleared;
        if (!cleared.contains(parent)) {
            cleared << parent;
            Helper::PrivateFolder::RemoveAbandoned(parent, prefix);
        }
        folder = Helper::PrivateFolder::Create(parent, prefix);
    }
    if (!folder)
        return QByteArray();
    QByteArray state;
    QDataStream out(&state, QIODevice::WriteOnly);
    const QVector<IProject*>& list = participants();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString scratch = folder->Path(QString::number(i));
        QDir().mkpath(scratch);
        out << list.at(i)->KeptState(scratch);
    }
    return state;
}

bool IsProjectLoading() { return g_bProjectLoading; }
