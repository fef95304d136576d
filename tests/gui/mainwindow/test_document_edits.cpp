// Whatever hand changed the document since its load, every road that would
// replace it asks first, and "Nein" keeps the work: keys in the open list of
// the enlargement's zoom presets, the wheel over the preview, a size typed
// and left by a click elsewhere, a drag in the open RAW window. The real
// window is worked through its window-system window, as the user's mouse,
// keys and wheel reach it.

#include "tests/gui/mainwindow/main_window_fixture.h"

#include "engine/settings.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/docks/zoom/zoom_panel.h"
#include "gui/mainwindow/engine_flag_scope.h"
#include "gui/options/options_window.h"
#include "gui/preview/image_preview.h"
#include "gui/preview/preview_label.h"
#include "gui/raw/raw_module_label.h"
#include "gui/raw/raw_windows.h"
#include "gui/widgets/collapsible.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/hdr_slider.h"
#include "gui/widgets/opacity_slider.h"
#include "gui/widgets/slider.h"
#include "model/exposure.h"
#include "model/exposure_series.h"
#include "tests/support/modal_box_answerer.h"
#include "tests/support/slider_handle.h"

#include <FreeImage.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <functional>

namespace {

const QString kDiscardQuestion = "Wollen Sie Ihre aktuellen Bearbeitungsstand verwerfen?";

// A click where the user would click `widget`, handed to its window as the
// window system hands a mouse click in.
void editsClick(QWidget* widget, QPoint at)
{
    QWidget* top = widget->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, widget->mapTo(top, at));
}

void editsClick(QWidget* widget) { editsClick(widget, widget->rect().center()); }

// A key to the window that has the keyboard: the open list, else the
// window of `focused`.
void editsKey(QWidget* focused, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : focused->window();
    ASSERT_TRUE(target && target->windowHandle());
    QTest::keyClick(target->windowHandle(), key, modifiers);
}

// Wheel notches over `widget`, given to its window, which finds the widget
// under the pointer as it does for the user's wheel.
void editsWheel(QWidget* widget, int notches)
{
    QWidget* top = widget->window();
    const QPointF at = widget->mapTo(top, widget->visibleRegion().boundingRect().center());
    for (int i = 0; i < notches; ++i) {
        QWheelEvent wheel(at, top->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(top->windowHandle(), &wheel);
    }
}

// A plain photo of the size a user would enlarge, 640 x 480.
void editsWritePhoto(const QString& path)
{
    FIBITMAP* bitmap = FreeImage_Allocate(640, 480, 24);
    const BYTE colour[4] = {40, 120, 200, 0};
    FreeImage_FillBackground(bitmap, colour);
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, bitmap, QFile::encodeName(path).constData()));
    FreeImage_Unload(bitmap);
}

}  // namespace

class DocumentEdits : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        m_folder = std::make_unique<QTemporaryDir>(testsupport::tempDir() + "/edits-XXXXXX");
        ASSERT_TRUE(m_folder->isValid());
        editsWritePhoto(File("a.png"));
        editsWritePhoto(File("b.png"));
        Construct(File("a.png"));
        ASSERT_TRUE(Window()->m_pExposureSeries);
        Window()->m_openFilesDialog = [this](const QString&, const QString&, const QString&, QString*, bool) {
            ++m_fileDialogs;
            return QStringList();
        };
        Window()->m_openFileDialog = [this](const QString&, const QString&, const QString&) {
            ++m_fileDialogs;
            return QString();
        };
        Window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
        // The user's window is the active one: focus moves, and leaves, as
        // the user sees it.
        Window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
        m_saveQuery = std::make_unique<CEngineFlagScope>(MP_UI_GetSaveQuery, MP_UI_SetSaveQuery, 1);
        Window()->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);
    }

    void TearDown() override
    {
        testsupport::CancelModalBoxAnswers();
        if (Window())
            Window()->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
        m_saveQuery.reset();
        MainWindowTest::TearDown();
    }

    QString File(const QString& name) const { return m_folder->filePath(name); }
    HDRZoomPanel* Zoom() const { return Window()->m_pPostProcessingDockWidget->zoomPanel(); }
    QStringList LoadedPaths() const
    {
        QStringList paths;
        const CExposureSeries* series = Window()->m_pExposureSeries;
        for (int i = 0; series && i < series->GetExposureCount(); ++i)
            paths.append(series->GetExposure(i)->GetFilePath());
        return paths;
    }

    // The menu command with this text, as its menu entry runs it.
    void Trigger(const QString& text)
    {
        for (QAction* action : Window()->findChildren<QAction*>()) {
            if (action->text().remove('&') == text) {
                ASSERT_TRUE(action->isEnabled()) << text.toStdString();
                action->trigger();
                return;
            }
        }
        FAIL() << "no command " << text.toStdString();
    }

    // The boxes a road shows, each answered "Nein" (or Escape), as
    // "title|text".
    QStringList BoxesOf(const std::function<void()>& road, bool escape = false)
    {
        QStringList boxes;
        const auto seen = [&boxes](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            boxes.append(box ? box->windowTitle() + "|" + box->text() + box->informativeText()
                             : QString::fromLatin1(widget->metaObject()->className()));
        };
        for (int i = 0; i < 3; ++i) {
            if (escape)
                testsupport::EscapeNextModalBox(seen);
            else
                testsupport::AnswerNextModalWindowOf("QMessageBox", "Nein", seen);
        }
        road();
        QTest::qWait(50);
        testsupport::CancelModalBoxAnswers();
        return boxes;
    }

    // Every road that replaces the document, by name.
    std::vector<std::pair<const char*, std::function<void()>>> Roads()
    {
        return {
            {"later start", [this] { Window()->receiveMessage(File("b.png")); }},
            {"Video einladen...", [this] { Trigger("Video einladen..."); }},
            {"Bilddaten-Browser...", [this] { Trigger("Bilddaten-Browser..."); }},
            {"Startseite", [this] { Trigger("Startseite"); }},
            {"Projekt öffnen...", [this] { Trigger("Projekt öffnen..."); }},
        };
    }

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<CEngineFlagScope> m_saveQuery;
    int m_fileDialogs = 0;
};

// Each hand changes a value no calculation reads yet; each road asks, and
// "Nein" keeps the picture and the value.
TEST_F(DocumentEdits, EveryRoadAsksAboutAChangeWhateverHandMadeIt)
{
    struct Row {
        const char* hand;
        // Makes the change; returns what shows it, read again after each road.
        std::function<QVariant()> change;
        std::function<QVariant()> shown;
    };
    const Row rows[] = {
        {"keys in the open zoom preset list",
         [this] {
             GUI::CComboBox* list = Zoom()->m_pSRZoomPresetComboBox;
             EXPECT_EQ(list->currentText().toStdString(), "Benutzer");
             editsClick(list);
             EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 5000));
             editsKey(list, Qt::Key_Down);
             editsKey(list, Qt::Key_Return);
             EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, 5000));
             EXPECT_NE(list->currentText().toStdString(), "Benutzer");
             return QVariant(list->currentText());
         },
         [this] { return QVariant(Zoom()->m_pSRZoomPresetComboBox->currentText()); }},
        {"two wheel notches over the preview",
         [this] {
             const float before = Window()->m_pImagePreview->GetZoomSlider()->getRelativeValue();
             editsWheel(Window()->m_pImagePreview->GetImageLabel(), 2);
             QTest::qWait(50);
             EXPECT_NE(Window()->m_pImagePreview->GetZoomSlider()->getRelativeValue(), before);
             return QVariant(Zoom()->values().fZoomSliderFactor);
         },
         [this] { return QVariant(Zoom()->values().fZoomSliderFactor); }},
        {"a width typed and left with a click elsewhere",
         [this] {
             QSpinBox* width = Zoom()->m_pSRDestWidthSpinBox;
             const int before = width->value();
             editsClick(width);
             editsKey(width, Qt::Key_A, Qt::ControlModifier);
             for (const Qt::Key digit : {Qt::Key_2, Qt::Key_5, Qt::Key_0, Qt::Key_0})
                 editsKey(width, digit);
             editsClick(Zoom()->m_pSRDestHeightSpinBox);
             QTest::qWait(50);
             EXPECT_EQ(before, 640);
             EXPECT_EQ(width->value(), 2500);
             return QVariant(width->value());
         },
         [this] { return QVariant(Zoom()->m_pSRDestWidthSpinBox->value()); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hand);
        ASSERT_EQ(LoadedPaths(), QStringList{File("a.png")});
        EXPECT_FALSE(Window()->IsDocumentChangedSinceLoad());
        // The boxes before took the activation; the user's window has it back.
        Window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
        const QVariant changed = row.change();
        for (const auto& [road, run] : Roads()) {
            SCOPED_TRACE(road);
            m_fileDialogs = 0;
            const QStringList boxes = BoxesOf(run);
            ASSERT_EQ(boxes.size(), 1) << boxes.join("; ").toStdString();
            EXPECT_TRUE(boxes.first().endsWith(kDiscardQuestion)) << boxes.first().toStdString();
            EXPECT_EQ(m_fileDialogs, 0);
            EXPECT_EQ(LoadedPaths(), QStringList{File("a.png")});
            EXPECT_EQ(row.shown(), changed);
        }
        // "Ja" lets the work go: the picture loaded afresh is untouched.
        testsupport::AnswerNextModalWindowOf("QMessageBox", "Ja");
        Window()->receiveMessage(File("a.png"));
        testsupport::CancelModalBoxAnswers();
    }
    // Untouched, it goes unasked.
    EXPECT_TRUE(BoxesOf([this] { Window()->receiveMessage(File("b.png")); }).isEmpty());
    EXPECT_EQ(LoadedPaths(), QStringList{File("b.png")});
}

// A width typed and left in its field, the cursor still there (no Return,
// no Tab, no click away): every road takes it as focus leaving the field
// would, so it asks, and "Nein" or Escape keeps the typed value in the field.
TEST_F(DocumentEdits, AWidthStillBeingTypedIsAskedAboutOnEveryRoad)
{
    QSpinBox* width = Zoom()->m_pSRDestWidthSpinBox;
    int typed = 1000;
    bool escape = false;
    for (const auto& [road, run] : Roads()) {
        SCOPED_TRACE(road);
        ASSERT_EQ(LoadedPaths(), QStringList{File("a.png")});
        ASSERT_FALSE(Window()->IsDocumentChangedSinceLoad());
        Window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
        const int before = width->value();
        ASSERT_NE(before, typed);
        editsClick(width);
        ASSERT_TRUE(width->hasFocus());
        editsKey(width, Qt::Key_A, Qt::ControlModifier);
        for (const QChar digit : QString::number(typed))
            editsKey(width, Qt::Key(Qt::Key_0 + digit.digitValue()));
        // Typed only: the field shows it, its value is not taken yet.
        ASSERT_EQ(width->text(), QString::number(typed) + " px");
        ASSERT_EQ(width->value(), before);
        ASSERT_TRUE(width->hasFocus());

        m_fileDialogs = 0;
        // A window a road opens in place of the question is named and closed,
        // so that the road comes back.
        QStringList opened;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&opened] {
            auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!window || qobject_cast<QMessageBox*>(window))
                return;
            opened.append(QString::fromLatin1(window->metaObject()->className()));
            window->reject();
        });
        closer.start(20);
        const QStringList boxes = BoxesOf(run, escape);
        closer.stop();
        EXPECT_TRUE(opened.isEmpty()) << opened.join(", ").toStdString();
        EXPECT_EQ(boxes.size(), 1) << boxes.join("; ").toStdString();
        EXPECT_TRUE(boxes.value(0).endsWith(kDiscardQuestion)) << boxes.join("; ").toStdString();
        EXPECT_EQ(m_fileDialogs, 0);
        EXPECT_EQ(LoadedPaths(), QStringList{File("a.png")});
        EXPECT_EQ(width->value(), typed);
        EXPECT_EQ(width->text(), QString::number(typed) + " px");
        // The field is still the window's focus: the cursor is there again
        // once the window is active.
        EXPECT_EQ(Window()->focusWidget(), width);

        // "Ja" lets it go: the picture loaded afresh is untouched again.
        testsupport::AnswerNextModalWindowOf("QMessageBox", "Ja");
        Window()->receiveMessage(File("a.png"));
        testsupport::CancelModalBoxAnswers();
        EXPECT_NE(width->value(), typed);
        typed += 250;
        escape = !escape;
    }
}

// The RAW window open with a changed value: the later start asks before any
// window closes, and "Nein" keeps the window and its value. The question's
// own buttons change nothing of the document.
TEST_F(DocumentEdits, TheDiscardQuestionComesBeforeTheRawWindowClosesAndNoKeepsIt)
{
    CRawModule* raw = Window()->m_pRawModule;
    QStringList boxes;
    float contrast = -1.0f;
    bool keptOpen = false;
    bool askedAgain = false;
    QTimer timer;
    bool acted = false;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (acted || !raw->isVisible() || raw->IsBusy() || CRawModuleLabel::GetCalcThread())
            return;
        acted = true;
        timer.stop();
        // "Belichtung" opened, "Kontrast" dragged to the right.
        GUI::CSlider* slider = nullptr;
        for (QLabel* label : raw->findChildren<QLabel*>()) {
            if (label->text().trimmed() == "Kontrast") {
                for (QWidget* up = label->parentWidget(); up && !slider; up = up->parentWidget())
                    slider = qobject_cast<GUI::CSlider*>(up);
                if (slider)
                    break;
            }
        }
        ASSERT_TRUE(slider);
        for (QWidget* up = slider->parentWidget(); up; up = up->parentWidget())
            if (auto* group = qobject_cast<HDRCollapsible*>(up))
                group->setExpanded(true);
        ASSERT_TRUE(QTest::qWaitFor([slider] { return slider->Slider()->isVisible(); }, 5000));
        // The window open and a group opened change nothing yet.
        EXPECT_FALSE(Window()->IsDocumentChangedSinceLoad());
        const int before = slider->GetValue();
        QSlider* inner = slider->Slider();
        QWindow* window = raw->windowHandle();
        const QPoint from = inner->mapTo(raw, testsupport::SliderHandleRect(inner).center());
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
        for (int step = 1; step <= 6; ++step)
            QTest::mouseMove(window, from + QPoint(step * 5, 0));
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, from + QPoint(30, 0));
        EXPECT_TRUE(QTest::qWaitFor([raw] { return !raw->IsBusy() && !CRawModuleLabel::GetCalcThread(); }, 20000));
        EXPECT_NE(slider->GetValue(), before);
        contrast = raw->GetCurrentData().Value(SRawModuleData::FloatSlot(SRawModuleData::eEXPOSE_CONTRAST));

        // A later start while the window is open.
        boxes = BoxesOf([this] { Window()->receiveMessage(File("b.png")); });
        keptOpen = raw->isVisible();
        EXPECT_FLOAT_EQ(raw->GetCurrentData().Value(SRawModuleData::FloatSlot(SRawModuleData::eEXPOSE_CONTRAST)),
                        contrast);
        // Its "Nein" changed nothing: the next start asks again.
        askedAgain = BoxesOf([this] { Window()->receiveMessage(File("b.png")); }).value(0).endsWith(kDiscardQuestion);
        testsupport::AnswerNextModalWindowOf("QMessageBox", "Nein");
        raw->reject();
    });
    timer.start(10);
    Window()->rawModule();
    testsupport::CancelModalBoxAnswers();
    ASSERT_TRUE(acted);
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_TRUE(boxes.first().endsWith(kDiscardQuestion)) << boxes.join("; ").toStdString();
    EXPECT_EQ(boxes.size(), 1) << boxes.join("; ").toStdString();
    EXPECT_TRUE(keptOpen);
    EXPECT_TRUE(askedAgain);
    EXPECT_EQ(LoadedPaths(), QStringList{File("a.png")});
}
