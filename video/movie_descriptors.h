#pragma once

// The value types of a video job: the source description (which file, which
// part of it), the destination description (where to, at which size, flipped,
// at which frame rate, and the write parameters) and the job record that
// holds a copy of both. Plain copyable values, stored in and read from the
// settings group that the caller has opened.

#include "video/movie_handling.h"

#include <QList>
#include <QMetaType>
#include <QSize>
#include <QString>

class QSettings;

struct CMovieHandling::SSrcDesc
{
    QString m_strPath;
    float m_fPosRangeMinRel = 0.0f;
    float m_fPosRangeMaxRel = 1.0f;

    SSrcDesc() = default;
    void Reset();
    // Path set and the file exists.
    bool IsValid() const;
    // The range setters keep the range at least 0.02 wide where the other end allows.
    void SetPosRangeMinRel(float x);
    void SetPosRangeMaxRel(float x);
    // Length of the range, 0..1 (a reversed range gives 0).
    float GetPosRangeRel() const;
    // WMV and ASF sources and partial ranges are converted before a run.
    bool NeedsConversion() const;
    void Save(QSettings& settings) const;
    void Load(QSettings& settings);
};

struct CMovieHandling::SDstDesc
{
    enum ECodec { eCODEC0 = 0, eCODEC1 = 1, eCODEC2 = 2, eCODEC3 = 3 };
    enum EQuality { eLOWEST = 0, eLOW = 1, eNORMAL = 2, eBETTER = 3, eBEST = 4 };
    enum EArtefact { eUNCHANGED = 0, eSLIGHT = 1, eSTRONG = 2, eINTENSIVE = 3, eMAXIMAL = 4 };

    struct SPersistentSettings
    {
        ECodec eCodec = eCODEC0;
        EQuality eQuality = eNORMAL;
        EArtefact eArtefact = eUNCHANGED;
        bool bCopyAudio = true;
        bool bCopyMetadata = true;

        SPersistentSettings() = default;
        void Reset();
        bool operator!=(const SPersistentSettings& other) const;

        static QString CodecToString(ECodec value);
        static QString QualityToString(EQuality value);
        static QString ArtefactToString(EArtefact value);
        static ECodec StringToCodec(const QString& name);
        static EQuality StringToQuality(const QString& name);
        static EArtefact StringToArtefact(const QString& name);

        // The open group has a child group "PersistentSettings".
        static bool IsStored(const QSettings& settings);
        void Save(QSettings& settings) const;
        // Reads the subgroup, or the keys of older stores in the open group.
        void Load(QSettings& settings);
    };

    QString m_strPath;                 // without extension; the codec gives it
    QSize m_iResolution = QSize(-2, -2);  // a side below 1: the source's size
    bool m_bFlipX = false;
    bool m_bFlipY = false;
    bool m_bSrcFPS = true;
    float m_fFPS = -2.0f;
    SPersistentSettings m_PersistentSettings;

    // One entry of the dock's lists: the value it stands for and the source
    // text shown through a translation (context "CVideoDockWidget").
    struct SDisplayKey
    {
        int iValue;
        const char* szKey;
        QString Text() const;
    };
    // The lists in the order the dock shows them: codecs with the default
    // first, quality from the best, artefact reduction from none. The codec
    // list holds every codec; the dock shows the offered ones.
    static const QList<SDisplayKey>& CodecDisplayKeys();
    static const QList<SDisplayKey>& QualityDisplayKeys();
    static const QList<SDisplayKey>& ArtefactDisplayKeys();

    SDstDesc() = default;
    void Reset(bool withWriteParameters);
    bool IsValid() const;
    // Drops an extension of the file name ("." in the folders never counts).
    void SetPath(const QString& path);
    // The path up to its last "/", when that is not the first character.
    QString GetFolder() const;
    // Stores the size reduced to the engine's video resolution modulo.
    void SetResolution(const QSize& requested);
    // CRF of the codec and quality: 37, 31, 23, 13, 1 from lowest to best;
    // -2 for the uncompressed codec, -1 outside the table.
    int QualityParameter() const;
    // 1..4 for eSLIGHT..eMAXIMAL, else 0.
    int ArtefactLevel() const;
    void Save(QSettings& settings) const;
    void Load(QSettings& settings);
};

struct CMovieHandling::SJobDesc
{
    SSrcDesc m_SrcDesc;
    SDstDesc m_DstDesc;

    SJobDesc() = default;
    SJobDesc(const SSrcDesc& src, const SDstDesc& dst) : m_SrcDesc(src), m_DstDesc(dst) {}
    void Reset();
    bool IsValid(bool checkSource, bool checkDestination) const;
};

// The settings-group names shared by the descriptors and the video dock.
extern const char* const kSrcDescGroup;
extern const char* const kDstDescGroup;
extern const char* const kPersistentSettingsGroup;

// Each side reduced to a multiple of the engine's video resolution modulo
// (positive sides round down); unchanged when the modulo is not positive.
QSize NormaliseVideoResolution(const QSize& size);

// Registers the three enumerations with Qt's meta-type system under their
// full names, so that they travel in QVariant values.
void RegisterMovieHandlingMetaTypes();

Q_DECLARE_METATYPE(CMovieHandling::SDstDesc::ECodec)
Q_DECLARE_METATYPE(CMovieHandling::SDstDesc::EQuality)
Q_DECLARE_METATYPE(CMovieHandling::SDstDesc::EArtefact)
