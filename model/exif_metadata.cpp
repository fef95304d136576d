// The exposure's metadata.
//
// Least form: reads nothing yet and marks the metadata as read, so that it is
// asked for once; the EXIF reader completes it here.

#include "model/exposure.h"

std::pair<const QMap<unsigned int, QString>*, const QMap<unsigned int, QString>*> CExposure::GetExifData()
{
    m_bExifRead = true;
    return {&m_mapExifTitle, &m_mapExifTable};
}
