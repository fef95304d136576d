#pragma once

// What the user's work on a control means for the document
// (gui/mainwindow/loading/document_edits.h, which watches the common
// controls by itself):
//
// A control marked view only changes only how the document is shown, never
// the document itself: a fold that opens a section, a filter of what a list
// shows, a button that opens a window of its own, the view of a picture. The
// user working it has made no edit, whatever panel it sits in.
//
// A control of its own kind (a strip whose handles are dragged, a canvas
// painted on) reports the user's change of the document itself, through
// NoteUserEdit, as the user makes it; never for a value the program sets.

#include <QWidget>

#include <functional>

namespace GUI {

inline constexpr char kViewOnlyProperty[] = "quorvelViewOnly";

inline void MarkViewOnly(QWidget* control)
{
    if (control)
        control->setProperty(kViewOnlyProperty, true);
}

inline bool IsViewOnly(const QWidget* control)
{
    return control && control->property(kViewOnlyProperty).toBool();
}

// Who hears NoteUserEdit: the main window's record of the document's edits
// while it lives; empty otherwise.
inline std::function<void(const QWidget*)>& UserEditReceiver()
{
    static std::function<void(const QWidget*)> receiver;
    return receiver;
}

// The user has just changed the document through `control`.
inline void NoteUserEdit(const QWidget* control)
{
    if (UserEditReceiver())
        UserEditReceiver()(control);
}

}  // namespace GUI
