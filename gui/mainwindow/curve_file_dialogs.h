#pragma once

// The file dialogs of the curve editor's load and save buttons. They only
// choose the file and remember its folder; the editor reads and writes it.
// They belong to the main window; they are free functions here so that the
// editor works without one (the presets folder of the options is then unset).

#include <QString>

#include <functional>

// The chosen curve file, or "" when the dialog was cancelled. The dialog
// starts in the options' presets folder when one is set, else in the last
// dialog folder, else in the user folder; a chosen file's folder becomes the
// last dialog folder unless a presets folder is set. Saving proposes the
// translated "My Curve" without an extension.
QString GetCurveFileOpenPath();
QString GetCurveFileSavePath();

// The dialog both run: (caption, start path, filter) -> chosen path or "".
// Tests put their own in; an empty function brings back the file dialogs.
using CurveFileDialog = std::function<QString(const QString&, const QString&, const QString&)>;
void SetCurveFileDialogs(CurveFileDialog open, CurveFileDialog save);
