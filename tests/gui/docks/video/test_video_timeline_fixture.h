#pragma once

// A video dock with its timeline over clips that ffmpeg makes for the suite,
// and the mouse events the timeline is driven with.

#include "engine/engine_init.h"
#include "engine/settings.h"
#include "gui/docks/timeline/timeline_label.h"
#include "gui/docks/video/video_dock.h"
#include "gui/mainwindow/icon_theme.h"
#include "tests/video/video_test_support.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

class VideoTimelineTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        MP_Init("", 2, 1920, 1080);
        InstallIconTheme();
    }

    void SetUp() override
    {
        m_dock = std::make_unique<CVideoDockWidget>("Video", nullptr, &m_movie, Qt::WindowFlags());
        m_dock->SetFrameImageViewer([this](const QString& path, bool flipX, bool flipY, int level) {
            m_shownFrames << QString("%1 %2 %3 %4").arg(path).arg(flipX).arg(flipY).arg(level);
        });
    }

    void TearDown() override
    {
        m_dock.reset();
        MP_InitSettings(2, 1920, 1080);
    }

    // A test pattern clip of the given length and rate, made once per name.
    static QString Clip(const QString& name, const QString& seconds, const QString& rate = "25")
    {
        const QString path = testsupport::tempDir() + "/" + name + ".mp4";
        if (!QFileInfo::exists(path))
            videotest::MakeClip(path, {}, rate, seconds);
        return path;
    }

    CTimelineLabel* Timeline() const { return m_dock->Timeline(); }

    // Edits the dock's descriptions through its setters, as the main window does.
    template <class Edit>
    void EditSrc(Edit edit)
    {
        CMovieHandling::SSrcDesc src = m_dock->GetSrcDesc();
        edit(src);
        m_dock->SetSrcDesc(src);
    }
    template <class Edit>
    void EditDst(Edit edit)
    {
        CMovieHandling::SDstDesc dst = m_dock->GetDstDesc();
        edit(dst);
        m_dock->SetDstDesc(dst);
    }

    // Sets the source and lets the dock probe it.
    void Open(const QString& clip)
    {
        m_dock->SetSrcPath(clip);
        m_dock->Update();
    }

    // The dock at a known width, shown; the frame its show displays is not counted.
    void Show(int width = 1200)
    {
        m_dock->resize(width, m_dock->sizeHint().height());
        m_dock->show();
        QApplication::processEvents();
        m_shownFrames.clear();
    }

    QList<int> LoadedImages() const
    {
        QList<int> loaded;
        for (int i = 0; i < CTimelineLabel::kImageCount; ++i)
            if (!Timeline()->m_aImages[i].isNull())
                loaded << i;
        return loaded;
    }

    QPushButton* Button(const char* name) const { return m_dock->findChild<QPushButton*>(name); }

    QStringList LabelTexts() const
    {
        QStringList texts;
        for (QLabel* label : m_dock->findChildren<QLabel*>())
            texts << label->text();
        return texts;
    }

    void Invoke(const char* slot) { ASSERT_TRUE(QMetaObject::invokeMethod(m_dock.get(), slot)); }

    void Mouse(QEvent::Type type, int x, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPointF local(x, Timeline()->height() / 2);
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton
            : type == QEvent::MouseMove ? (Timeline()->m_bMousePressed ? Qt::LeftButton : Qt::NoButton)
                                        : Qt::MouseButtons(button);
        QMouseEvent event(type, local, Timeline()->mapToGlobal(local), type == QEvent::MouseMove ? Qt::NoButton : button,
                          held, Qt::NoModifier);
        QApplication::sendEvent(Timeline(), &event);
    }

    CMovieHandling m_movie{nullptr};
    std::unique_ptr<CVideoDockWidget> m_dock;
    QStringList m_shownFrames;
};
