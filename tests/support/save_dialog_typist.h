#pragma once

// Types into the toolkit's save dialog as a user does: the name into its
// name field, then Return. A box the name brings (a question about an
// existing file, a refusal) is read and answered; a dialog still open after
// the last name is cancelled.

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace testsupport {

struct SSaveDialogStep {
    // Typed over what the field holds; a null string presses Return on it.
    QString typed;
    // The button pressed on a box this name brings; a box without it is
    // closed with its escape button.
    QString boxAnswer;
};

struct SSaveDialogSeen {
    bool shown = false;
    // The name field's text when the dialog showed.
    QString proposed;
    // The chosen filter when the dialog showed.
    QString filter;
    // The text of every box, in order.
    QStringList boxTexts;
    // Whether the dialog was still open after each step.
    std::vector<bool> openAfter;
    // Boxes of the save after the dialog closed, closed with their escape
    // button while this lives: a test fails rather than waits on them.
    QStringList laterBoxTexts;
    std::shared_ptr<void> laterHand;
};

// Waits for the next save dialog and types the steps into it; `seen` must
// outlive the dialog. Only one `seen` may hold a later hand at a time.
void TypeIntoNextSaveDialog(std::vector<SSaveDialogStep> steps, SSaveDialogSeen& seen);

}  // namespace testsupport
