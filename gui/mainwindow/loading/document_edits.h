#pragma once

// Whether the user has changed a value of the document since it was loaded:
// a slider step, an entry chosen in a list, a button that sets a value, a
// number or text typed, in any panel or window whose state belongs to the
// document (a project participant, model/project_participant.h: the docks,
// the RAW module, the crop window). Many of these changes compute nothing
// yet (the enlargement's size and its photographic settings are used only
// when the result is made), so the document's counters do not see them.
//
// The main window's application-wide filter hands in every input of the
// user's (a press, a drag, a release, a key, a wheel turn) before it is
// delivered. The control it works is watched from then on, and a change of
// the value it shows counts while that input is being handled, so that a
// value the program sets (a load, another control's follow-up) is never
// taken for an edit; a button that is no switch counts by its click. A
// control marked view only (gui/widgets/user_edits.h) and a scroll bar change
// only what is shown; a control of its own kind reports the user's change
// itself (NoteUserEdit there), which this record hears while it lives.

#include <QObject>
#include <QPointer>
#include <QVariant>

#include <functional>

class QEvent;
class QWidget;

class CDocumentEdits : public QObject
{
public:
    explicit CDocumentEdits(QObject* parent = nullptr);
    ~CDocumentEdits() override;

    // An event about to be delivered to `target`: an input of the user's
    // makes the control it works watched, and its change the user's.
    void WatchInput(QObject* target, const QEvent* event);
    // The user changed a value of the document since the last Forget().
    bool IsEdited() const { return m_bEdited; }
    // The document as it stands now is what was loaded (or saved).
    void Forget() { m_bEdited = false; }
    // Called at each of the user's changes of the document.
    void SetEditHandler(std::function<void()> handler) { m_onEdit = std::move(handler); }

    // The control a user's input on `target` works, or null: the nearest
    // slider, button, list, spin box or text field at or above it (the
    // program's labelled sliders as a whole).
    static QWidget* WorkedControl(QWidget* target);
    // A change of `control` is one of the document's: it is not view only
    // and lies in a part whose state the document keeps.
    static bool IsDocumentControl(const QWidget* control);

private:
    void watch(QWidget* control);
    // A change of a watched control: the user's while it is being worked.
    void changed(QWidget* control);
    void noteChange(const QWidget* control);

    bool m_bEdited = false;
    std::function<void()> m_onEdit;
    // The control the input being handled works, and the value it showed
    // before; null once the event loop has turned again.
    QPointer<QWidget> m_working;
    QVariant m_workedValue;
    bool m_bEndPending = false;
};
