#pragma once

// Loading images, sequences, start arguments and the interchange file into
// the document.
// The window owns it and forwards its members here.

#include <QByteArray>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

#include "model/image_load_entry.h"

class CRefusalNotice;
class HDRMainWindow;
class QDragEnterEvent;
class QDropEvent;
class QEvent;
class QObject;
struct FIBITMAP;

class CLoadingManager
{
    // Texts keep the window's translation context.
    Q_DECLARE_TR_FUNCTIONS(HDRMainWindow)

public:
    explicit CLoadingManager(HDRMainWindow& window);
    ~CLoadingManager();

    // ---- Start arguments, second starts, the interchange file, drops ----
    // The start argument (atStartUp) or a second start's message: a
    // project, an interchange file, one image or several images.
    void LoadFromArgument(const QString& argument, bool atStartUp);
    // A file named by a start, a message or the video dialog that cannot be
    // opened: says so once the event loop runs and no calculation is going
    // on, with `reason` in place of the plain words when it is known.
    void ShowUnreadableArgument(const QString& path, const QString& reason = QString());
    // The notice for a load refused while a calculation runs; it holds
    // nothing up. One notice lists every start refused while it is open
    // (`argument` is added to it), placed beside the progress window so
    // that the progress stays readable.
    void ShowRefusedDuringCalculation(const QString& argument = QString());
    void SetImportApplication(QString application, QString pluginType);
    void dragEnterEvent(QDragEnterEvent* event);
    void dropEvent(QDropEvent* event);
    // The preview's align commands: nothing to do yet.
    void alignScrollClicked();
    void alignRotateClicked();
    void alignZoomClicked();
    void alignDetailClicked();
    void alignMikroClicked();

    // ---- Images and image sequences into the document ----
    void loadImage(QString FilePath, bool bForceNewProject);
    void loadImageFromAction(QString FilePath, bool bForceNewProject);
    void loadExposureLatitudeFromAction(QStringList FilePaths, bool bForceNewProject);
    void loadExposureLatitude(QStringList FilePaths, bool bForceNewProject);
    // The prepared entries into the series (made when missing), then shown.
    void loadExposureLatitudeVecSExp(VecSExp& vSExp, bool bForceNewProject);

    // ---- Open dialogs and their filters ----
    // The five file filter texts of the file dialogs.
    void BuildFileFilters();
    // The open dialog of a load: starts in the options folder when set, else
    // in "lastDialogPath", else in the system folder `fallback`. The chosen
    // type filter is kept in `filterFile`; without an options folder the
    // first choice becomes "lastDialogPath".
    QStringList AskForFiles(const QString& caption, const QString& optionsFolder, const QString& filter,
                            const char* filterFile, bool multiple, int fallback);
    // The files a load opens: `given`, or when there are none those picked in
    // the open dialog (in the options folder for series when `multiple`, for
    // single files otherwise). A forced new project first asks whether the
    // current work may go; `asked` tells whether it did. Empty: no load.
    QStringList ChooseFilesToLoad(const QStringList& given, bool bForceNewProject, const QString& caption,
                                  const QString& filter, const char* filterFile, bool multiple, int fallback,
                                  bool* asked);
    // `FileFilter` of "lastfilefilter.ini"; empty when the file does not exist.
    static QString LoadLastFileFilter();
    static void SaveLastFileFilter(QString filter);

    // ---- Image files into bitmaps and buffers ----
    // FreeImage by path, for the loader threads too (no state of their own).
    static FIBITMAP* FiLoad(int format, QString path, int flags);
    static int FiGetFileType(QString path, int size);
    static int FiGetFIFFromFilename(QString path);
    // Takes the bitmap; gives it back or a turned copy, so that it ends upright.
    static FIBITMAP* RotateByExifOrientation(FIBITMAP* bitmap);
    // An image file into a 16-bit RGB buffer of the target size, stretched
    // (Catmull-Rom) when the file has another size; the file's own size goes
    // to outWidth and outHeight (each may be null). 0; -1 the file could not
    // be read or rescaled (the buffer is untouched); checked first, in this
    // order: -2 no buffer, -7 a size below 1, -8 an empty path.
    int LoadImageToBuffer(const QString& path, int width, int height, uint16_t* buffer, int* outWidth,
                          int* outHeight, bool progress);
    // One file into a new bitmap the caller frees; null on failure. With a
    // RAWPrvLum pointer it receives the RAW preview's luminance or -1.
    FIBITMAP* LoadImageToFiBitmap(QString FilePath, float* RAWPrvLum);

    // The document as it stands is what was loaded: called once a load road
    // (menu, start, drop) has finished everything it does to the window.
    void NoteDocumentLoaded();
    // The document as it stands is what the user saved.
    void NoteDocumentSaved();
    // The document as it stands is kept in no file (a restored one): it is
    // the user's work until it is loaded or saved anew.
    void NoteDocumentUnkept()
    {
        m_loadedState = SDocumentState();
        m_bUnkept = true;
    }
    // The document went (a new project): until a load takes the next one,
    // there is no work of the user's to judge.
    void NoteDocumentGone()
    {
        m_loadedState = SDocumentState();
        m_bUnkept = false;
    }
    // The one judgement of every road that replaces the document (a later
    // start, a menu's load, the image browser, a new project): what the
    // document keeps differs from what it kept after its load (or its last
    // save), so it is the user's work, which goes only when the user agrees.
    // Any change counts, whatever hand made it: a computed one (the series,
    // the effect chain, an undo level) and a value held by a part that
    // computes nothing yet (the enlargement's size and zoom, an open RAW
    // window's values). A document merely loaded, looked at or saved goes
    // unasked.
    bool IsDocumentChangedSinceLoad() const;
    // Every event before it is delivered (the window's application-wide
    // filter): after the user's input the window's save mark is brought in
    // step with the judgement above, once the input has settled.
    void NoteUserInput(const QEvent* event);
    // Held while the document is only looked at or saved (a video save, the
    // variant browser): a document unedited since its load is still so
    // afterwards, as long as it shows the same series and chain. Null when
    // the document was already edited.
    std::shared_ptr<void> KeepDocumentUnedited();

private:
    // What the document keeps: the series and chain it shows, the count of
    // its calculations and its undo level (the pictures' own fingerprint),
    // and every project participant's kept state.
    struct SDocumentState {
        const void* series = nullptr;
        int changes = 0;
        int undoLevel = -1;
        const void* chain = nullptr;
        QByteArray parts;
    };
    SDocumentState CurrentDocumentState() const;
    void TakeLoadedState();
    // The save action and title show unsaved work when the document differs.
    void RefreshSaveMark();

    void LoadArgument(QString argument, bool atStartUp);
    void ImportInterchangeFile(const QString& path, bool atStartUp);
    // The options' "Bildvorbereitung bei Import anzeigen".
    bool IsRawDevelopmentOnImport() const;
    void BringToFront();
    // The warning once the event loop runs and no calculation is going on;
    // held warnings show one after another, in the order they came.
    void ShowWarningLater(const QString& text);
    void ShowHeldWarnings();
    void ShowDropWarning(const QString& text);

    HDRMainWindow& m_window;
    // The document as the last load or save left it.
    SDocumentState m_loadedState;
    bool m_bUnkept = false;
    bool m_bSaveMarkRefreshDue = false;
    // The open notice of refused starts and what it lists.
    QPointer<CRefusalNotice> m_refusalNotice;
    QStringList m_refusedStarts;
    QStringList m_heldWarnings;
    // ShowHeldWarnings() is on its way, waits for a calculation or runs.
    bool m_bHeldWarningsDue = false;
};
