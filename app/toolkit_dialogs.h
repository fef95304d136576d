#pragma once

// The toolkit's own dialogs (the file dialog above all) in the program's
// language and with room for its words: the texts Qt's shipped translations
// lack are carried by the program's translation, and a file dialog's detail
// columns grow to what they show, where Qt sizes them for English words.

class QCoreApplication;

// Watches every file dialog the application shows from now on; the watcher
// is a child of the application. A second call changes nothing.
void GiveToolkitDialogsRoom(QCoreApplication* application);
