#pragma once

// English words that reach a German or French window: the words the program
// and the toolkit's own dialogs show most (the file dialog's, the standard
// buttons', the system's reasons for a failed call, the names the program
// once gave its commands), found as whole words; those that are also words
// of the window's language stay allowed there, and brand and format names
// are in no list.

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace testsupport {

inline const QStringList& EnglishWindowWords()
{
    static const QStringList words = {
        // The file dialog and the standard buttons.
        "Folder", "Folders", "File", "Files", "Open", "Cancel", "Save", "Close", "Name", "Size", "Type",
        "Date Modified", "Look in", "Files of type", "File name", "Back", "Forward", "Parent Directory",
        "Create New Folder", "New Folder", "List View", "Detail View", "Drive", "Unknown", "Shortcut", "My Computer",
        "Recent Places", "Directory", "Delete", "Rename", "Show hidden files", "Yes", "No", "Apply", "Reset",
        "Help", "Abort", "Retry", "Ignore", "Warning", "Error", "Question", "bytes",
        // The system's reasons.
        "No such file or directory", "Permission denied", "Operation not permitted", "File exists",
        "Not a directory", "Is a directory", "No space left on device", "Read-only file system",
        "Too many open files", "Input/output error", "Directory not empty", "Invalid argument",
        // The program's own.
        "New project", "Save result video", "Nothing was opened", "This name cannot", "This relative name",
        "Exit", "Settings", "Project", "Image", "Images", "Width", "Height", "Quality", "Language", "Preview",
        "Please wait"};
    return words;
}

// Words of the list that are words of the language too.
inline QStringList OwnWindowWords(const QString& locale)
{
    if (locale.startsWith("de"))
        return {"Name"};
    if (locale.startsWith("fr"))
        return {"Type", "Question", "Image", "Images"};
    return {};
}

// The English words of the list that `text` holds, for a window speaking
// `locale` ("de_DE", "fr_FR").
inline QStringList EnglishWordsIn(const QString& text, const QString& locale)
{
    QStringList found;
    const QStringList own = OwnWindowWords(locale);
    for (const QString& word : EnglishWindowWords()) {
        if (own.contains(word))
            continue;
        const QRegularExpression whole("(^|[^\\w])" + QRegularExpression::escape(word) + "($|[^\\w])");
        if (whole.match(text).hasMatch())
            found << word;
    }
    return found;
}

}  // namespace testsupport
