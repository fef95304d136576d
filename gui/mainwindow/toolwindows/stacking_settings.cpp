/*
 * Keeps the stacking answers in an INI file, cleans the chosen file list, derives names and save
 * formats, and turns sum buffers into means. The functions share no changing state, only two
 * constant tables, so they can be called in any order. A stored option that is absent reads as -1,
 * and an unknown ending also gives -1.
 */
#include "gui/mainwindow/toolwindows/stacking_settings.h"

#include "engine/helper/settings_file.h"

#include <QSettings>

#include <algorithm>
#include <iterator>

namespace {

// Only names in this list are counted or read back. A key stored by WriteStackingOption under
// another name stays unseen by ReadStackingOptions.
const char* const kStackingOptionKeys[] = {"darkflatlightmode", "alignMode",     "alignmotivMode",
                                           "sharpnesscheckMode", "sharpnesscheckType", "percentilsharpenMode",
                                           "aberrationMode",    "erosionMode",   "scalefactor",
                                           "darkframeMode",     "flatframeMode", "sigmaclip"};

struct SStackFormatEnding {
    const char* ending;
    const char* filter;
};

// The position in the table is the save-format value, so a new row belongs at the end. Endings
// stay in lower case because StackFormatOfName lowers the name before comparing.
const SStackFormatEnding kStackFormatEndings[] = {
    {".tif", "TIF 8-Bit (*.tif)"},
    {".jpg", "Jpeg 8-Bit (*.jpg)"},
    {".tiff", "TIFF 16-Bit (*.tiff)"},
    {".hdr", "Radiance RGBE (*.hdr)"},
    {".exr", "Open EXR (*.exr)"},
    {".tif32", "TIFF 32-Bit (*.tif32 *.tif)"},
    {".pfm", "Portable Floatmap 32-Bit (*.pfm)"},
    {".png", "PNG 16-Bit (*.png)"},
    {".jp2", "Jpeg 16-Bit (*.jp2)"},
    {".ppm", "PPM 16-Bit (*.ppm)"},
};

}  // namespace

SStackingStoredOptions ReadStackingOptions(const QString& path)
{
    const QSettings settings(Helper::SettingsFileToRead(path), QSettings::IniFormat);
    SStackingStoredOptions options;
    for (const char* key : kStackingOptionKeys) {
        // An absent key leaves its field at -1, which RunStackingSharpnessCheck takes as "ask the
        // user". A present value that is no number reads as 0 and so counts as an answer.
        if (!settings.contains(key))
            continue;
        ++options.keysPresent;
        const QByteArray name(key);
        if (name == "darkflatlightmode")
            options.mode = settings.value(key).toInt();
        else if (name == "sharpnesscheckMode")
            options.sharpnessCheck = settings.value(key).toInt();
        else if (name == "percentilsharpenMode")
            options.sharpnessLimit = settings.value(key).toInt();
    }
    return options;
}

void ClearStackingOptions(const QString& path)
{
    Helper::WriteSettingsFile(path, [](QSettings&) {}, true);
}

void WriteStackingOption(const QString& path, const char* key, int value)
{
    Helper::WriteSettingsFile(path, [&](QSettings& settings) { settings.setValue(key, value); });
}

void CleanStackingFileList(QStringList& files)
{
    // Going from the end keeps the unvisited indices valid after a removal. With "a.txt" and
    // "b.log", the second goes and the first stays as the last entry.
    for (qsizetype i = std::min<qsizetype>(kStackingMaxFrames, files.size()) - 1; i >= 0; --i) {
        files[i].replace('\\', '/');
        const QString& entry = files[i];
        const bool sideFile = entry.endsWith(".txt") || entry.endsWith(".log") || entry.endsWith(".dat");
        if (sideFile && files.size() >= 2)
            files.removeAt(i);
    }
}

QString StackingDefaultName(const QString& firstPath, int count, const QString& suffix)
{
    // With count 5, "C:\pics\img1.cr2" and "_Masterlight" give "img1_plus_4_Masterlight".
    const qsizetype dot = firstPath.lastIndexOf('.');
    QString name = (dot >= 0 ? firstPath.left(dot) : firstPath) + "_plus_" + QString::number(count - 1);
    name.replace('\\', '/');
    return name.mid(name.lastIndexOf('/') + 1) + suffix;
}

int StackFormatOfName(const QString& name)
{
    // Each ending is tried in turn and the last match holds; ".tif32" ends
    // in none of the others.
    const QString lower = name.toLower();
    int value = -1;
    for (int i = 0; i < int(std::size(kStackFormatEndings)); ++i)
        if (lower.endsWith(QLatin1String(kStackFormatEndings[i].ending)))
            value = i;
    return value;
}

QString StackFormatFilterText(int value)
{
    if (value < 0 || value >= int(std::size(kStackFormatEndings)))
        return QString();
    return kStackFormatEndings[value].filter;
}

bool StackingMean(const int32_t* sum, size_t elements, int count, uint16_t* mean16, float* meanFloat)
{
    if (count < 1)
        return false;
    // Dividing unsigned truncates: a sum of 200001 over 4 frames gives 50000, while the float mean
    // keeps the fraction, about 0.76295.
    const uint32_t divisor = uint32_t(count);
    const float floatScale = 1.0f / 65535.0f;
    for (size_t i = 0; i < elements; ++i) {
        const uint32_t s = uint32_t(sum[i]);
        mean16[i] = uint16_t(s / divisor);
        meanFloat[i] = float(s) * floatScale / float(count);
    }
    return true;
}
