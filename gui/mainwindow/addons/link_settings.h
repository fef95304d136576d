#pragma once

// The link settings of the program folder: "settings/link_quorvel.ini".

#include <QString>

QString LinkSettingsFilePath();
