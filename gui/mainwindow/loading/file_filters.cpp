// The filter texts of the file dialogs. Only "Alle Dateien" and the project
// type are translated; the format names stay as they are.

#include "gui/mainwindow/loading/loading_manager.h"

#include "gui/mainwindow/main_window.h"

// Fills the window's filter strings in the syntax of Qt's file dialogs: entries joined by ";;",
// each a label followed by its patterns in parentheses. The video and image lists begin with the
// translated all-files entry, so a file with an unlisted extension can still be picked.
// AskForFiles() remembers the chosen entry by its whole text, so rewording one breaks the match
// with what a user's INI file holds.
void CLoadingManager::BuildFileFilters()
{
    m_window.m_strVideoFileFilter = tr("Alle Dateien") + " (*.*)" + ";;MPEG (*.mpg *.mpeg *.mp4 *.mp2 *.mpe)" +
                                    ";;WMV (*.wmv)" + ";;ASF (*.asf)" + ";;WebM (*.webm *.vp8 *.vp9)" +
                                    ";;AVI (*.avi)" + ";;FLV (*.flv)" + ";;DivX (*.divx)" + ";;Quicktime (*.mov)" +
                                    ";;Matroska (*.mkv)" + ";;MXF (*.mxf)";

    m_window.m_strImageFileFilter =
        tr("Alle Dateien") + " (*.*)" + ";;JPEG (*.jpeg *.jpg *.jp2 *.jif)" + ";;TIFF (*.tif *.tiff *.tif32)" +
        ";;Jpeg-XR (*.jxr *.hdp *.wdp)" + ";;BMP (*.bmp)" + ";;PNG (*.png)" + ";;PSD (*.psd)" + ";;PCX (*.pcx)" +
        ";;TARGA (*.tga)" + ";;Open EXR (*.exr)" + ";;Radiance RGBE (*.hdr)" + ";;Portable Floatmap (*.pfm)" +
        ";;Digital Negative (*.dng)" + ";;Canon RAW (*.cr2 *.crw)" + ";;Fuji RAW (*.raf)" +
        ";;Hasselblad RAW (*.fff *.3fr)" + ";;Leica RAW (*.rwl)" + ";;Kodak RAW (*.kdc *.dcr)" +
        ";;Mamiya Leaf RAW (*.iiq)" + ";;Minolta RAW (*.mrw)" + ";;Nikon RAW (*.nef *.nrw *.nrf)" +
        ";;Olympus RAW (*.orf)" + ";;Panasonic RAW (*.rw2 *.raw *.rwl)" + ";;Pentax RAW (*.pef)" +
        ";;Sigma RAW (*.x3f)" + ";;Samsung RAW (*.srw)" + ";;Sony RAW (*.sr2 *.srf *.arw)" + ";;Photo CD (*.pcd)" +
        ";;Portable Pixmap (*.ppm)" + ";;others (*.koa *.iff *.lbm *.pict *.pct *.pic *.sgi)";

    // QString() comes first because two plain literals cannot be joined with +. Within this list
    // the extension tells the depth: .tif is 8-bit and .tiff 16-bit, .jpg is 8-bit and .jp2
    // 16-bit.
    m_window.m_strSaveFileFilter = QString("TIF 8-Bit (*.tif)") + ";;Jpeg 8-Bit (*.jpg)" + ";;TIFF 16-Bit (*.tiff)" +
                                   ";;PNG 16-Bit (*.png)" + ";;PPM 16-Bit (*.ppm)" + ";;Jpeg 16-Bit (*.jp2)";

    // Here *.tif stands for 32 bits, in the list above for 8, so the extension means something
    // only together with its list.
    m_window.m_strHDRSaveFileFilter = QString("Radiance RGBE (*.hdr)") + ";;Open EXR (*.exr)" +
                                      ";;TIFF 32-Bit (*.tif32 *.tif)" + ";;Portable Floatmap 32-Bit (*.pfm)";

    // Only the label is translated, so no translation can alter the pattern.
    m_window.m_strProjectFileFilter = tr("Quorvel-Kaltrin Projektdatei") + "(*" + ".quorvelProject" + ")";
}
