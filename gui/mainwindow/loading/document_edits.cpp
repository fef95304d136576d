#include "gui/mainwindow/loading/document_edits.h"

#include "gui/mainwindow/main_window_log.h"
#include "gui/widgets/hdr_slider.h"
#include "gui/widgets/slider.h"
#include "gui/widgets/user_edits.h"
#include "model/project_participant.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>

namespace {

// Set on a control once its changes are watched.
constexpr char kDocumentEditsWatched[] = "quorvelEditWatched";

bool documentEditsIsUserInput(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        return event->spontaneous();
    case QEvent::MouseMove:
        // A drag; a pointer only passing by works nothing.
        return event->spontaneous() && static_cast<const QMouseEvent*>(event)->buttons() != Qt::NoButton;
    default:
        return false;
    }
}

// What the log names the control by.
QString documentEditsDescribed(const QWidget* control)
{
    QString text = QString::fromLatin1(control->metaObject()->className());
    if (const auto* slider = qobject_cast<const HDRSlider*>(control))
        text += QStringLiteral(" \"") + slider->getTitle() + QLatin1Char('"');
    else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        text += QStringLiteral(" \"") + button->text() + QLatin1Char('"');
    if (!control->objectName().isEmpty())
        text += QLatin1Char(' ') + control->objectName();
    return text;
}

// The value the control shows; a button that is no switch has none, its
// click is the change.
QVariant documentEditsShownValue(const QWidget* control)
{
    if (const auto* labelled = qobject_cast<const GUI::CSlider*>(control))
        return labelled->GetValue();
    if (const auto* slider = qobject_cast<const QAbstractSlider*>(control))
        return slider->value();
    if (const auto* list = qobject_cast<const QComboBox*>(control))
        return QVariantList{list->currentIndex(), list->currentText()};
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->isCheckable() ? QVariant(button->isChecked()) : QVariant();
    if (const auto* spin = qobject_cast<const QSpinBox*>(control))
        return spin->value();
    if (const auto* fraction = qobject_cast<const QDoubleSpinBox*>(control))
        return fraction->value();
    if (const auto* text = qobject_cast<const QLineEdit*>(control))
        return text->text();
    return QVariant();
}

}  // namespace

CDocumentEdits::CDocumentEdits(QObject* parent) : QObject(parent)
{
    GUI::UserEditReceiver() = [this](const QWidget* control) { noteChange(control); };
}

CDocumentEdits::~CDocumentEdits() { GUI::UserEditReceiver() = nullptr; }

void CDocumentEdits::WatchInput(QObject* target, const QEvent* event)
{
    if (!documentEditsIsUserInput(event) || !target->isWidgetType())
        return;
    QWidget* control = WorkedControl(static_cast<QWidget*>(target));
    if (!control || !IsDocumentControl(control))
        return;
    watch(control);
    // The input is handled once the event loop turns again: until then a
    // change of this control is the user's.
    m_working = control;
    m_workedValue = documentEditsShownValue(control);
    if (!m_bEndPending) {
        m_bEndPending = true;
        QTimer::singleShot(0, this, [this] {
            m_bEndPending = false;
            m_working = nullptr;
        });
    }
}

QWidget* CDocumentEdits::WorkedControl(QWidget* target)
{
    // A labelled slider is worked as a whole: its inner slider and spin box
    // report through it.
    for (QWidget* widget = target; widget; widget = widget->parentWidget()) {
        if (qobject_cast<HDRSlider*>(widget) || qobject_cast<GUI::CSlider*>(widget))
            return widget;
    }
    // A list's entries open in a window of their own, the list's child.
    for (QWidget* widget = target; widget; widget = widget->parentWidget()) {
        if (qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) ||
            qobject_cast<QAbstractButton*>(widget) || qobject_cast<QAbstractSlider*>(widget))
            return widget;
        // The text field of a list or spin box is worked through that.
        if (qobject_cast<QLineEdit*>(widget) && !qobject_cast<QComboBox*>(widget->parentWidget()) &&
            !qobject_cast<QAbstractSpinBox*>(widget->parentWidget()))
            return widget;
    }
    return nullptr;
}

bool CDocumentEdits::IsDocumentControl(const QWidget* control)
{
    if (!control || qobject_cast<const QScrollBar*>(control))
        return false;
    for (const QWidget* widget = control; widget; widget = widget->parentWidget()) {
        if (GUI::IsViewOnly(widget))
            return false;
        if (dynamic_cast<const IProject*>(widget))
            return true;
    }
    return false;
}

void CDocumentEdits::watch(QWidget* control)
{
    if (control->property(kDocumentEditsWatched).toBool())
        return;
    control->setProperty(kDocumentEditsWatched, true);
    // Every change of the control, whoever makes it; only one made while
    // the user works the control counts (changed()).
    const auto changed = [this, control] { this->changed(control); };
    if (auto* slider = qobject_cast<HDRSlider*>(control)) {
        // Its setters are silent; what the user does reports.
        connect(slider, &HDRSlider::valueUpdated, this, changed);
        connect(slider, &HDRSlider::controlUpdated, this, changed);
        connect(slider, &HDRSlider::controlFinished, this, changed);
    } else if (auto* labelled = qobject_cast<GUI::CSlider*>(control)) {
        connect(labelled, &GUI::CSlider::SigValueChanged, this, changed);
        connect(labelled, &GUI::CSlider::SigControlFinished, this, changed);
    } else if (auto* list = qobject_cast<QComboBox*>(control)) {
        connect(list, &QComboBox::currentIndexChanged, this, changed);
        connect(list, &QComboBox::currentTextChanged, this, changed);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        connect(button, &QAbstractButton::toggled, this, changed);
        // A button that is no switch sets what it does by its click.
        connect(button, &QAbstractButton::clicked, this, [this, button] {
            if (!button->isCheckable() && m_working == button)
                noteChange(button);
        });
    } else if (auto* plain = qobject_cast<QAbstractSlider*>(control)) {
        connect(plain, &QAbstractSlider::valueChanged, this, changed);
    } else if (auto* spin = qobject_cast<QSpinBox*>(control)) {
        connect(spin, &QSpinBox::valueChanged, this, changed);
    } else if (auto* fraction = qobject_cast<QDoubleSpinBox*>(control)) {
        connect(fraction, &QDoubleSpinBox::valueChanged, this, changed);
    } else if (auto* text = qobject_cast<QLineEdit*>(control)) {
        connect(text, &QLineEdit::textChanged, this, changed);
    }
}

void CDocumentEdits::changed(QWidget* control)
{
    if (m_working != control)
        return;
    const QVariant now = documentEditsShownValue(control);
    if (now == m_workedValue)
        return;
    m_workedValue = now;
    noteChange(control);
}

void CDocumentEdits::noteChange(const QWidget* control)
{
    if (!IsDocumentControl(control))
        return;
    if (!m_bEdited)
        MainWindowLog("HDRMainWindow -> The user changed the document: " + documentEditsDescribed(control));
    m_bEdited = true;
    if (m_onEdit)
        m_onEdit();
}
