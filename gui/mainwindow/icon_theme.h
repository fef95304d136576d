#pragma once

// The application's icon theme "silk": its icons are compiled into the
// resources below ":/icons/silk/". After installing it, QIcon::fromTheme finds
// them by the names the code uses ("ProgressWait", "ProgressStop", ...).
void InstallIconTheme();
