#pragma once

// What a progress session needs of its window. The engine and the layers
// below the windows report through the session alone; the window side
// installs a factory that builds one view per live session. Without a
// factory a session still keeps its categories and fractions but shows
// nothing (programs and tests without windows).

#include <QtGlobal>

#include <functional>

class HDRProgressThread;
class QObject;

class IProgressView
{
public:
    virtual ~IProgressView() = default;

    // Highest message level the view received; above 1 the session waits
    // for the user's continue when it ends.
    virtual int HighestLevel() const = 0;

    // The continue prompt of a session that ends after an error; the view
    // calls the session's continueClicked() when the user continues.
    virtual void showContinueButton() = 0;

    // Hides a visible view or shows a hidden one.
    virtual void SetHidden(bool hide) = 0;

    // Shows the stop button (and the message log when asked); a click calls
    // onStop in the thread of receiver for as long as receiver lives.
    virtual void ShowStop(bool showLog, QObject* receiver, std::function<void()> onStop) = 0;
};

// Builds the view of a live session, hidden, with the session's signals
// (showWindow, repaintWindow, sendMessage, updateWindowTitle) connected
// queued to it. The session owns and deletes the view.
using ProgressViewFactory = IProgressView* (*)(HDRProgressThread* session);

// Null removes the factory.
void SetProgressViewFactory(ProgressViewFactory factory);
ProgressViewFactory GetProgressViewFactory();
