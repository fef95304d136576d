#pragma once

// Pieces of the tests that run whole video jobs: frame steps, what ffprobe
// says about a result, the job's log file, and a watcher that answers the
// job's message boxes as a user would.

#include "tests/video/video_test_support.h"

#include "video/movie_handling.h"
#include "engine/helper/image_buffer.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstring>

namespace videotest {

using SSrcDesc = CMovieHandling::SSrcDesc;
using SDstDesc = CMovieHandling::SDstDesc;
using SJobDesc = CMovieHandling::SJobDesc;

// The source frame unchanged (same sizes only).
inline void IdentityStep(Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst)
{
    std::memcpy(dst.HandleClearPolicy(), src.HandleClearPolicy(), size_t(src.GetSize().width()) * src.GetSize().height() * 3);
}

// Nearest-neighbour enlargement to the destination size.
inline void NearestStep(Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst)
{
    const unsigned char* in = src.HandleClearPolicy();
    unsigned char* out = dst.HandleClearPolicy();
    for (int y = 0; y < dst.GetSize().height(); ++y) {
        const int sy = y * src.GetSize().height() / dst.GetSize().height();
        for (int x = 0; x < dst.GetSize().width(); ++x) {
            const int sx = x * src.GetSize().width() / dst.GetSize().width();
            std::memcpy(out + (size_t(y) * dst.GetSize().width() + x) * 3, in + (size_t(sy) * src.GetSize().width() + sx) * 3, 3);
        }
    }
}

// ffprobe's view of a file: {"format": {...}, "streams": [...]}.
inline QJsonObject Probe(const QString& path)
{
    QProcess process;
    process.start("ffprobe", {"-v", "quiet", "-print_format", "json", "-show_format", "-show_streams", path});
    process.waitForFinished(-1);
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

inline QList<QJsonObject> StreamsOf(const QJsonObject& probe, const QString& type)
{
    QList<QJsonObject> found;
    for (const QJsonValue& stream : probe.value("streams").toArray()) {
        if (stream.toObject().value("codec_type").toString() == type)
            found << stream.toObject();
    }
    return found;
}

inline QString Tag(const QJsonObject& object, const QString& key)
{
    return object.value("tags").toObject().value(key).toString();
}

inline QByteArray FileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// The lines of the job's own log file in the user folder.
inline QStringList JobLog()
{
    QFile file(QDir::homePath() + "/Quorvel 1/MovieHandling.log");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// Temporary movie files of the job left in a folder.
inline QStringList TmpFilesIn(const QString& folder)
{
    return QDir(folder).entryList({"*_Tmp_*"}, QDir::Files);
}

// Answers every message box that opens with the button of that text and
// remembers the boxes' titles and texts.
class BoxWatcher
{
public:
    explicit BoxWatcher(const QString& answer) : m_answer(answer)
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Look(); });
        m_timer.start();
    }

    QStringList Texts() const { return m_texts; }
    QStringList Titles() const { return m_titles; }

private:
    void Look()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible())
                continue;
            m_titles << box->windowTitle();
            m_texts << box->text();
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == m_answer) {
                    button->click();
                    return;
                }
            }
        }
    }

    QString m_answer;
    QTimer m_timer;
    QStringList m_texts;
    QStringList m_titles;
};

// A job from a source file to a destination path (extension optional).
inline SJobDesc MakeJob(const QString& source, const QString& destination)
{
    SSrcDesc src;
    src.m_strPath = source;
    SDstDesc dst;
    dst.SetPath(destination);
    return SJobDesc(src, dst);
}

}  // namespace videotest
