#include "gui/raw/raw_profile_controls.h"

#include <QCryptographicHash>

QString CRawModuleProfileControls::GetHash(const QString& fileName)
{
    const QByteArray text = (fileName + QLatin1String(kRawModuleProfileSalt)).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex());
}
