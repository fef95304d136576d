// Least form: the registry store and its entries arrive with the file-type work.
#include "app/windows_registry_helper.h"

void WindowsRegistryHelper::RegisterFileType() {}
